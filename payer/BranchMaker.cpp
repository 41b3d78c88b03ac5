#include "BranchMaker.h"

#include "AppFolder.h"
#include "BranchTexts.h"
#include "Db.h"
#include "FileProcs.h"
#include "Settings.h"
#include "State.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace core;

namespace payer {

namespace branches {

namespace {

const QString kDatabaseName = QStringLiteral("DBVelmar.mdb");
const QString kSection = QStringLiteral("ShobeCount");
const QString kKey = QStringLiteral("ShobeCountKey");

BranchResult failed(int number, const QString &reason)
{
    return {number, Outcome::Failed, reason};
}

// True when the desktop entry at path already starts program (an entry left by an
// earlier run whose branch folder was removed since).
bool entryStarts(const QString &path, const QString &program)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || f.size() > 64 * 1024 || !f.open(QIODevice::ReadOnly))
        return false;
    const QString exec = QStringLiteral("Exec=") + desktopExecValue(program);
    bool inEntry = false;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return line == exec;
    }
    return false;
}

} // namespace

Paths CurrentPaths()
{
    return {platform::applicationFolder(), QCoreApplication::applicationFilePath(), gConnStr};
}

QString BranchFolder(const Paths &paths, int number)
{
    return paths.appFolder + '/' + QString::number(number);
}

QString ShortcutName(int number)
{
    return kShobeShortcutPrefix + QString::number(number);
}

QString ShortcutFile(int number)
{
    return platform::desktopFolder() + '/' + ShortcutName(number) + QStringLiteral(".desktop");
}

BranchResult MakeBranch(const Paths &paths, int number)
{
    const QString folder = BranchFolder(paths, number);
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        return {number, Outcome::Existed, {}};
    const QString program = folder + '/' + QFileInfo(paths.programFile).fileName();
    // An entry of that name is never overwritten: one that already starts this
    // branch's program is kept, any other refuses the branch.
    const QString shortcut = ShortcutFile(number);
    const bool entryExists = QFileInfo::exists(shortcut) || QFileInfo(shortcut).isSymLink();
    if (entryExists && !entryStarts(shortcut, program))
        return failed(number, kShobeErrShortcutExists + ShortcutName(number));
    try {
        EnsureFolderExists(folder);
    } catch (const platform::Exception &e) {
        return failed(number,
                      kShobeErrFolder + QDir::toNativeSeparators(folder) + ' ' + e.description());
    }

    // From here on a failure removes the folder made above and all in it.
    auto undo = [&](const QString &reason) {
        QDir(folder).removeRecursively();
        return failed(number, reason);
    };
    // CopyFileTo shows its own error box.
    if (!CopyFileTo(paths.programFile, folder + '/')) {
        BranchResult r = undo(kShobeErrProgram + QDir::toNativeSeparators(paths.programFile));
        r.reported = true;
        return r;
    }
    try {
        platform::backupDatabase(paths.database, folder + '/' + kDatabaseName);
        EmptyBranchDatabase(folder);
    } catch (const platform::Exception &e) {
        return undo(e.description());
    }
    if (entryExists)
        return {number, Outcome::Created, {}};
    try {
        CreateShortcut(program, QStringLiteral("Desktop"), ShortcutName(number), QString(), 1, 0);
    } catch (const platform::Exception &e) {
        QFile::remove(shortcut);
        return undo(kShobeErrShortcut + e.description());
    }
    return {number, Outcome::Created, {}};
}

void EmptyBranchDatabase(const QString &folder)
{
    platform::Connection c(folder + '/' + kDatabaseName);
    {
        platform::Transaction tx(c);
        c.exec(QStringLiteral("DELETE FROM ZELtbKarfarma"));
        c.exec(QStringLiteral("DELETE FROM ZELtbKarkonan"));
        c.exec(QStringLiteral("DELETE FROM ZELtbHogog"));
        c.exec(QStringLiteral("DELETE FROM ZELtbKholList"));
        tx.commit();
    }
    // Deleted rows stay in free pages until the file is rebuilt.
    c.exec(QStringLiteral("VACUUM"));
    const QString check = c.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (check != QLatin1String("ok"))
        throw platform::Exception(platform::kErrFile, QDir::toNativeSeparators(c.path()) +
                                                          QStringLiteral(": ") + check);
}

int StoredBranchCount()
{
    bool ok = false;
    const int n = platform::GetSetting(kSettingsApp, kSection, kKey, QStringLiteral("1"))
                      .trimmed()
                      .toInt(&ok);
    return ok && n >= 1 ? n : 1;
}

void StoreBranchCount(int count)
{
    platform::SaveSetting(kSettingsApp, kSection, kKey, QString::number(count >= 2 ? count : 1));
}

int CountAfterRun(int previousCount, int total, const QList<BranchResult> &results)
{
    int count = total;
    for (const BranchResult &r : results) {
        if (r.outcome == Outcome::Failed) {
            count = r.number - 1;
            break;
        }
    }
    return std::max({count, previousCount, 1});
}

QString CreatedMessage(const QList<int> &created)
{
    QList<int> numbers = created;
    std::sort(numbers.begin(), numbers.end());
    QStringList lines;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        lines << kShobeFrom + QString::number(numbers[i]) + kShobeTo + QString::number(numbers[j]) +
                     kShobeMade;
        i = j + 1;
    }
    if (lines.isEmpty())
        return {};
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + kShobeShortcutsMade +
           QStringLiteral("\r\n") + kShobeDefinePayer;
}

} // namespace branches

} // namespace payer
