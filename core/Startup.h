#pragma once

class QApplication;

namespace core {

// Sets up the application (right to left, Persian font, window titles, the focus
// ring) and opens the login window.
int runVelmar(QApplication &app);

// The windows' Persian font (tests lay windows out with it too).
void setProgramFont();

} // namespace core
