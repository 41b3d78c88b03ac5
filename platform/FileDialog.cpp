#include "FileDialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace platform {

namespace {
FolderChoiceHook g_folderHook;
FileChoiceHook g_fileHook;
SaveChoiceHook g_saveHook;
DesktopOpenHook g_openHook;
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

QString ChooseOpenFile(QWidget *parent, const QString &startFolder)
{
    if (g_fileHook)
        return g_fileHook(startFolder);
    return QFileDialog::getOpenFileName(parent, QString(), startFolder);
}

void setFileChoiceHook(FileChoiceHook hook)
{
    g_fileHook = std::move(hook);
}

QString ChooseSaveFile(QWidget *parent, const QString &suggestedPath)
{
    if (g_saveHook)
        return g_saveHook(suggestedPath);
    return QFileDialog::getSaveFileName(parent, QString(), suggestedPath);
}

void setSaveChoiceHook(SaveChoiceHook hook)
{
    g_saveHook = std::move(hook);
}

bool OpenWithDesktop(const QString &path)
{
    if (g_openHook)
        return g_openHook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setDesktopOpenHook(DesktopOpenHook hook)
{
    g_openHook = std::move(hook);
}

} // namespace platform
