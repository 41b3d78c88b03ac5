#include "FileDialog.h"

#include <QFileDialog>

namespace platform {

namespace {
FolderChoiceHook g_folderHook;
} // namespace

QString ChooseFolder(QWidget *parent, const QString &startFolder, const QString &title)
{
    if (g_folderHook)
        return g_folderHook(startFolder);
    return QFileDialog::getExistingDirectory(parent, title, startFolder, QFileDialog::ShowDirsOnly);
}

void setFolderChoiceHook(FolderChoiceHook hook)
{
    g_folderHook = std::move(hook);
}

} // namespace platform
