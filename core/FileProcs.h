#pragma once

#include <QString>

namespace core {

// Folders, file copies and desktop shortcuts. Failures carry a Persian
// description naming the path.

// True when the folder exists.
bool FolderExists(const QString &folder);

// Creates the one folder when it does not exist (callers create a deeper path
// one level per call, the parent first). Throws platform::Exception when it
// cannot: 76 (path not found) for a missing parent, 75 otherwise.
void EnsureFolderExists(const QString &folder);

// Copies a file, replacing an existing destination. A destination ending in a
// separator ("/" or "\") is a folder that receives the file under its own name.
// The destination is replaced only by a whole copy. A failure shows
// ShowErrorMessage and returns false; the destination is then left as it was.
bool CopyFileTo(const QString &source, const QString &destination);

// The user's desktop folder, made when missing (with its parents). Throws
// platform::Exception (76) naming the folder when it cannot be made.
QString EnsureDesktopFolder();

// Writes a freedesktop desktop entry "<name>.desktop" that starts target, in the
// special folder ("Desktop": EnsureDesktopFolder()). The working folder is
// written when not empty; window style and icon index have no counterpart in the
// format. An existing entry of that name is replaced. Throws platform::Exception
// on failure (5 for an unknown special folder or a name that would leave the
// folder, 76 when the desktop folder cannot be made, 75 when the file cannot be
// written). Returns the entry's path.
QString CreateShortcut(const QString &target, const QString &specialFolder, const QString &name,
                       const QString &workingFolder, int windowStyle, int iconIndex);

// The Exec value of a desktop entry that runs program without arguments: quoted
// and escaped as the desktop entry format requires.
QString desktopExecValue(const QString &program);

} // namespace core
