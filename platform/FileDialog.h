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

} // namespace platform
