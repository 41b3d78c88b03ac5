#pragma once

#include <QString>

namespace platform {

// The folder of the running program, without a trailing separator.
QString applicationFolder();
// Tests point the program at a folder of their own.
void setApplicationFolder(const QString &folder);

// The user's desktop folder (where shortcuts go), as the desktop's user folders
// name it; it may not exist yet on a fresh account. Tests may redirect it.
QString desktopFolder();
void setDesktopFolder(const QString &folder);

} // namespace platform
