#pragma once

#include <QFont>
#include <QList>

class QApplication;

namespace core {

// Sets up the application (right to left, Persian font, window titles, the focus
// ring) and opens the login window.
int runVelmar(QApplication &app);

// The windows' Persian font (tests lay windows out with it too).
void setProgramFont();
// The family of the windows' screen face at a size in points (10, 11 or 12;
// another size gets the 10 pt face).
QString programFontFamily(int pointSize);
// The font setProgramFont installs.
QFont programFont();
// The same face at bold weight: bold buttons, grid headers, group titles.
QFont boldFont(const QFont &font);
// Every face, size and weight the windows draw text in: the program's font,
// its bold, and the bold window titles (see makeTitle).
QList<QFont> windowFonts();

// The application's style: Qt's own dialog buttons without icons.
void setProgramStyle();

} // namespace core
