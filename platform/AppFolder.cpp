/*
 * Gives the program's folder and the user's desktop folder, each of which can be overridden by a
 * setter that keeps the value in a file-level string. An empty stored value means there is no
 * override.
 */
#include "AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString g_folder;
QString g_desktop;
} // namespace

QString applicationFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    QString dir = QCoreApplication::applicationDirPath();
    // Trailing slashes are chopped but a lone "/" is kept: "/opt/app//" gives "/opt/app".
    while (dir.size() > 1 && dir.endsWith('/'))
        dir.chop(1);
    return dir;
}

void setApplicationFolder(const QString &folder)
{
    g_folder = folder;
    while (g_folder.size() > 1 && g_folder.endsWith('/'))
        g_folder.chop(1);
}

QString desktopFolder()
{
    if (!g_desktop.isEmpty())
        return g_desktop;
    QString d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // When Qt names no desktop location, the Desktop folder under the home folder is used.
    return d.isEmpty() ? QDir::homePath() + QStringLiteral("/Desktop") : d;
}

void setDesktopFolder(const QString &folder) { g_desktop = folder; }

} // namespace platform
