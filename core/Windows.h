#pragma once

#include <QString>
#include <functional>

class QDialog;

namespace core {

// Single-instance windows by name. Each subsystem registers the windows it builds
// (register...Windows(), called by the program's entry and by tests); a window is
// created on first use and kept for the rest of the run. The main window opens
// windows by name, so a window that does not exist yet simply opens nothing.
using WindowFactory = std::function<QDialog *()>;

void registerWindow(const QString &name, WindowFactory factory);
bool windowRegistered(const QString &name);
// The single instance, created on first use; nullptr when no such window is registered.
QDialog *windowInstance(const QString &name);
// The instance if it was created already, else nullptr.
QDialog *existingWindow(const QString &name);
// Shows the window modally through the seam; returns false when none is registered.
bool showWindow(const QString &name);
// Forgets all instances (tests start each case with fresh windows).
void resetWindows();

} // namespace core
