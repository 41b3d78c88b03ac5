#pragma once

class QApplication;

namespace core {

// Sets up the application (right to left, Persian font, window titles, the focus
// ring) and opens the login window.
int runVelmar(QApplication &app);

// The windows' Persian font (tests lay windows out with it too).
void setProgramFont();

// The application's style: Qt's own dialog buttons without icons.
void setProgramStyle();

} // namespace core
