/*
 * Carries out folder checks, folder creation, file copies and desktop shortcuts with Qt. Failures
 * raise platform::Exception with an old-style error number and a message that names the path,
 * isolated for right-to-left text. CopyFileTo alone catches these, shows them and returns false;
 * the others let them reach the caller. Writes go through QSaveFile without a direct-write
 * fallback, so a target is replaced only once its new content is complete. CreateShortcut builds a
 * desktop entry using EnsureDesktopFolder and two escaping helpers, one for string values and one
 * for the Exec line.
 */
#include "FileProcs.h"

#include "AppFolder.h"
#include "BidiText.h"
#include "Error.h"
#include "Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

using platform::Exception;

namespace {

// Error numbers of the old file services.
constexpr qint64 kErrBadCall = 5;
constexpr qint64 kErrFileNotFound = 53;
constexpr qint64 kErrFileExists = 58;
constexpr qint64 kErrPermission = 70;
constexpr qint64 kErrPathNotFound = 76;

bool endsWithSeparator(const QString &path)
{
    // Both separators count on every platform.
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

QString withoutTrailingSeparators(QString path)
{
    // Keeps at least one character, so "/" stays the root while "a//" becomes "a".
    while (path.size() > 1 && endsWithSeparator(path))
        path.chop(1);
    return path;
}

// A path as a message shows it inside its Persian sentence.
QString native(const QString &path)
{
    return platform::isolatePath(path);
}

// A value of type string in a desktop entry.
QString escapeDesktopString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // These are the string escapes of the desktop-entry format; a space is escaped only as the
    // first character, where a reader would otherwise drop it. Example: "a\nb" with a real newline
    // becomes "a\nb" with a backslash and an n.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

// Failures, each naming its path.
const QString kNoPath = QStringLiteral("مسير پوشه مشخص نشده است");
const QString kFileInTheWay = QStringLiteral("فايلي با اين نام وجود دارد : ");
const QString kPathNotFound = QStringLiteral("مسير پيدا نشد : ");
const QString kFolderNotMade = QStringLiteral("پوشه ايجاد نگرديد : ");
const QString kFileNotFound = QStringLiteral("فايل پيدا نشد : ");
const QString kTargetIsFolder = QStringLiteral("مقصد کپي يک پوشه است : ");
const QString kNotReadable = QStringLiteral("فايل خوانده نشد : ");
const QString kNotWritten = QStringLiteral("فايل نوشته نشد : ");
const QString kBadSpecialFolder = QStringLiteral("پوشه ويژه نامعتبر است : ");
const QString kBadShortcutName = QStringLiteral("نام ميانبر نامعتبر است : ");
const QString kDesktopNotMade = QStringLiteral("پوشه ميز کار ايجاد نگرديد : ");

} // namespace

bool FolderExists(const QString &folder)
{
    // Example: "data/" is checked as "data"; an empty folder is never an existing one.
    return !folder.isEmpty() && QFileInfo(withoutTrailingSeparators(folder)).isDir();
}

void EnsureFolderExists(const QString &folder)
{
    // Order: no path, already a folder (accepted), a file in the way, missing parent, then the
    // make itself. mkdir makes only the last level, so a missing parent is reported and not
    // created.
    const QString path = withoutTrailingSeparators(folder);
    const QFileInfo fi(path);
    if (path.isEmpty())
        throw Exception(kErrPathNotFound, kNoPath);
    if (fi.isDir())
        return;
    if (fi.exists())
        throw Exception(kErrFileExists, kFileInTheWay + native(path));
    if (!QFileInfo(fi.absolutePath()).isDir())
        throw Exception(kErrPathNotFound, kPathNotFound + native(fi.absolutePath()));
    if (!QDir().mkdir(path))
        throw Exception(platform::kErrFile, kFolderNotMade + native(path));
}

bool CopyFileTo(const QString &source, const QString &destination)
{
    try {
        const QFileInfo src(source);
        if (source.isEmpty() || !src.isFile())
            throw Exception(kErrFileNotFound, kFileNotFound + native(source));
        QString target = destination;
        // A trailing separator names a folder: "out/" with source "a.txt" targets "out/a.txt".
        if (endsWithSeparator(destination))
            target = withoutTrailingSeparators(destination) + QLatin1Char('/') + src.fileName();
        const QFileInfo dst(target);
        if (target.isEmpty() || !QFileInfo(dst.absolutePath()).isDir())
            throw Exception(kErrPathNotFound, kPathNotFound + native(dst.absolutePath()));
        if (dst.isDir())
            throw Exception(kErrPermission, kTargetIsFolder + native(target));
        // Canonical paths resolve links, so a copy onto the same file through another name also
        // returns true without opening it.
        if (dst.exists() && dst.canonicalFilePath() == src.canonicalFilePath())
            return true; // a file copied onto itself stays as it is

        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            throw Exception(kErrPermission, kNotReadable + native(source));
        // Written beside the target and renamed over it only when whole.
        QSaveFile out(target);
        // With no fallback, a folder where no temporary file can be made fails the open instead of
        // writing over the target in place.
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly))
            throw Exception(kErrPermission, kNotWritten + native(target));
        QByteArray chunk;
        // Reads 1 MiB at a time; an empty read ends the loop both at end of file and on error, so
        // the error check follows.
        while (!(chunk = in.read(1 << 20)).isEmpty()) {
            if (out.write(chunk) != chunk.size())
                throw Exception(platform::kErrFile, kNotWritten + native(target));
        }
        if (in.error() != QFileDevice::NoError)
            throw Exception(platform::kErrFile, kNotReadable + native(source));
        // commit renames the temporary file over the target; any throw before it leaves the old
        // target as it was, since QSaveFile discards an uncommitted file.
        if (!out.commit())
            throw Exception(platform::kErrFile, kNotWritten + native(target));
        // Done after the rename, because the temporary file has its own permissions; a failure
        // here is not reported.
        QFile::setPermissions(target, in.permissions());
        return true;
    } catch (const Exception &e) {
        ShowErrorMessage(e);
        return false;
    }
}

QString EnsureDesktopFolder()
{
    // A fresh account often has no desktop folder until a desktop makes one.
    const QString folder = withoutTrailingSeparators(platform::desktopFolder());
    const QFileInfo fi(folder);
    // mkpath creates every missing level, unlike EnsureFolderExists; an empty desktop path throws
    // as well.
    if (folder.isEmpty() || (!fi.isDir() && !QDir().mkpath(folder)))
        throw Exception(kErrPathNotFound, kDesktopNotMade + native(folder));
    return folder;
}

QString desktopExecValue(const QString &program)
{
    QString quoted;
    quoted.reserve(program.size() + 2);
    quoted += QLatin1Char('"');
    for (QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The whole quoted value is then escaped again as a string, so a backslash doubles twice.
    // Example: a$b becomes "a\$b", then "a\\$b".
    return escapeDesktopString(quoted);
}

QString CreateShortcut(const QString &target, const QString &specialFolder, const QString &name,
                       const QString &workingFolder, int windowStyle, int iconIndex)
{
    // windowStyle and iconIndex have no counterpart in a desktop entry and are ignored.
    Q_UNUSED(windowStyle);
    Q_UNUSED(iconIndex);
    // Only the desktop is supported, in any letter case.
    if (specialFolder.compare(QLatin1String("Desktop"), Qt::CaseInsensitive) != 0)
        throw Exception(kErrBadCall, kBadSpecialFolder + platform::isolateLtr(specialFolder));
    // The name becomes a file name: it must stay inside the folder.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)))
        throw Exception(kErrBadCall, kBadShortcutName + platform::isolateLtr(name));
    // Can throw when no desktop folder can be made.
    const QString folder = EnsureDesktopFolder();
    // An entry of the same name is replaced by the commit below.
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".desktop");

    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Version=1.0\n");
    entry += QStringLiteral("Name=") + escapeDesktopString(name) + QLatin1Char('\n');
    entry += QStringLiteral("Exec=") + desktopExecValue(target) + QLatin1Char('\n');
    // Path is written only when a working folder is given.
    if (!workingFolder.isEmpty())
        entry += QStringLiteral("Path=") + escapeDesktopString(workingFolder) + QLatin1Char('\n');
    entry += QStringLiteral("Terminal=false\n");

    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    const QByteArray bytes = entry.toUtf8();
    // Open, write and commit short-circuit, so the first failure throws naming the path.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw Exception(platform::kErrFile, kNotWritten + native(path));
    // Desktops start only entries that are executable by their owner.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    return path;
}

} // namespace core
