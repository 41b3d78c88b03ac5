#pragma once

class QApplication;

// Sets up the application (right to left, Persian font, window titles, the focus
// ring) and opens the login window.
int runVelmar(QApplication &app);
