#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The folder choice of the program (QFileDialog). Returns the chosen folder, or
// an empty text when the user cancelled.
QString ChooseFolder(QWidget *parent, const QString &startFolder, const QString &title = QString());

// Test hook: answers the folder choice in place of the dialog (an empty answer
// is Cancel). It gets the folder the dialog would open on.
using FolderChoiceHook = std::function<QString(const QString &startFolder)>;
void setFolderChoiceHook(FolderChoiceHook hook);

// The choice of an existing file to open (QFileDialog), starting in a folder.
// Returns the file's full path, or an empty text when the user cancelled.
QString ChooseOpenFile(QWidget *parent, const QString &startFolder);

// Test hook: answers the file choice in place of the dialog (an empty answer is
// Cancel). It gets the folder the dialog would open in.
using FileChoiceHook = std::function<QString(const QString &startFolder)>;
void setFileChoiceHook(FileChoiceHook hook);

// The choice of a file to write (QFileDialog), starting at a suggested path.
// Returns the chosen path, or an empty text when the user cancelled.
QString ChooseSaveFile(QWidget *parent, const QString &suggestedPath);

// Test hook: answers the save choice in place of the dialog (an empty answer is
// Cancel). It gets the path the dialog would suggest.
using SaveChoiceHook = std::function<QString(const QString &suggestedPath)>;
void setSaveChoiceHook(SaveChoiceHook hook);

// Opens a file with the desktop's default application for its kind
// (QDesktopServices); false when the desktop could not open it.
bool OpenWithDesktop(const QString &path);

// Test hook: sees the file in place of the desktop and gives the answer.
using DesktopOpenHook = std::function<bool(const QString &path)>;
void setDesktopOpenHook(DesktopOpenHook hook);

} // namespace platform
