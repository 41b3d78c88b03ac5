#include "BranchMaker.h"

#include "AppFolder.h"
#include "BidiText.h"
#include "BranchTexts.h"
#include "Db.h"
#include "FileProcs.h"
#include "Settings.h"
#include "State.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// A path as a message shows it inside its Persian sentence.
QString native(const QString &path)
{
    return platform::isolatePath(path);
}

StepHook g_stepHook;

// True when the test hook stops the run after this step.
bool stopsAfter(int number, Step step)
{
    return g_stepHook && !g_stepHook(number, step);
}

bool existsOrLink(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

// Removes a temporary folder; a link or file of that name goes, never what it
// points at. True when nothing is left.
bool removeLeftover(const QString &path)
{
    const QFileInfo fi(path);
    if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        QFile::remove(path);
    else if (fi.isDir())
        QDir(path).removeRecursively();
    return !existsOrLink(path);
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

// The temporary folders of branches a stopped run left, whatever their number.
void removeLeftovers(const Paths &paths)
{
    static const QRegularExpression partial(QStringLiteral("^\\.[0-9]+\\.partial$"));
    const QDir dir(paths.appFolder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (partial.match(name).hasMatch())
            removeLeftover(dir.filePath(name));
    }
}

void writeEntry(const QString &program, int number)
{
    CreateShortcut(program, QStringLiteral("Desktop"), ShortcutName(number), QString(), 1, 0);
}

// A whole branch folder whose entry is missing: a run stopped between the
// rename and the entry. Any failure leaves it for the next run.
void restoreEntry(const QString &folder, const QString &program, int number)
{
    const QFileInfo fi(folder);
    if (fi.isSymLink() || !fi.isDir() || !QFileInfo(program).isFile() ||
        !QFileInfo(folder + '/' + kDatabaseName).isFile() || existsOrLink(ShortcutFile(number)))
        return;
    try {
        writeEntry(program, number);
    } catch (const platform::Exception &) {
    }
}

// The branch's own records: payer, employees, salary rows and summaries.
const char *const kRecordTables[] = {"ZELtbKarfarma", "ZELtbKarkonan", "ZELtbHogog",
                                     "ZELtbKholList"};

void emptyRecords(platform::Connection &c)
{
    platform::Transaction tx(c);
    for (const char *table : kRecordTables)
        c.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    tx.commit();
}

// Deleted rows stay in free pages until the file is rebuilt.
void compact(platform::Connection &c)
{
    c.exec(QStringLiteral("VACUUM"));
}

void checkEmptied(platform::Connection &c)
{
    bool sound = c.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    for (const char *table : kRecordTables) {
        const QString sql = QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table);
        sound = sound && c.scalar(sql).toLongLong() == 0;
    }
    if (!sound)
        throw platform::Exception(platform::kErrFile, kShobeErrCheck + native(c.path()));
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

QString PartialFolder(const Paths &paths, int number)
{
    return paths.appFolder + QStringLiteral("/.") + QString::number(number) +
           QStringLiteral(".partial");
}

QString ShortcutName(int number)
{
    return kShobeShortcutPrefix + QString::number(number);
}

QString ShortcutFile(int number)
{
    return platform::desktopFolder() + '/' + ShortcutName(number) + QStringLiteral(".desktop");
}

void setStepHook(StepHook hook)
{
    g_stepHook = std::move(hook);
}

BranchResult MakeBranch(const Paths &paths, int number)
{
    const QString folder = BranchFolder(paths, number);
    const QString program = folder + '/' + QFileInfo(paths.programFile).fileName();
    if (existsOrLink(folder)) {
        restoreEntry(folder, program, number);
        return {number, Outcome::Existed, {}};
    }
    // An entry of that name is never overwritten: one that already starts this
    // branch's program is kept, any other refuses the branch.
    const QString shortcut = ShortcutFile(number);
    const bool entryExists = existsOrLink(shortcut);
    if (entryExists && !entryStarts(shortcut, program))
        return failed(number, kShobeErrShortcutExists + native(shortcut));
    // The entry is written last; its folder must be there before anything is made.
    try {
        EnsureDesktopFolder();
    } catch (const platform::Exception &e) {
        return failed(number, e.description());
    }

    const QString partial = PartialFolder(paths, number);
    const QString database = partial + '/' + kDatabaseName;
    if (!removeLeftover(partial))
        return failed(number, kShobeErrLeftover + native(partial));
    try {
        EnsureFolderExists(partial);
    } catch (const platform::Exception &) {
        return failed(number, kShobeErrFolder + native(partial));
    }
    const BranchResult stopped{number, Outcome::Stopped, {}};
    if (stopsAfter(number, Step::FolderMade))
        return stopped;

    // From here on a failure removes the temporary folder and all in it.
    auto undo = [&](const QString &reason) {
        removeLeftover(partial);
        return failed(number, reason);
    };
    // CopyFileTo shows its own error box.
    if (!CopyFileTo(paths.programFile, partial + '/')) {
        BranchResult r = undo(kShobeErrProgram + native(paths.programFile));
        r.reported = true;
        return r;
    }
    if (stopsAfter(number, Step::ProgramCopied))
        return stopped;
    try {
        platform::backupDatabase(paths.database, database);
    } catch (const platform::Exception &) {
        return undo(kShobeErrDatabase + native(paths.database));
    }
    if (stopsAfter(number, Step::DatabaseCopied))
        return stopped;
    bool checking = false;
    try {
        platform::Connection c(database);
        emptyRecords(c);
        if (stopsAfter(number, Step::DatabaseEmptied))
            return stopped;
        compact(c);
        if (stopsAfter(number, Step::DatabaseCompacted))
            return stopped;
        checking = true;
        checkEmptied(c);
        if (stopsAfter(number, Step::DatabaseChecked))
            return stopped;
    } catch (const platform::Exception &) {
        return undo((checking ? kShobeErrCheck : kShobeErrEmpty) + native(database));
    }

    if (!QDir().rename(partial, folder))
        return undo(kShobeErrRename + native(folder));
    if (stopsAfter(number, Step::Renamed))
        return stopped;
    if (entryExists)
        return {number, Outcome::Created, {}};
    try {
        writeEntry(program, number);
    } catch (const platform::Exception &) {
        // Back to its temporary name, so no branch stands without its entry.
        if (QDir().rename(folder, partial))
            removeLeftover(partial);
        return failed(number, kShobeErrShortcut + native(shortcut));
    }
    if (stopsAfter(number, Step::EntryWritten))
        return stopped;
    return {number, Outcome::Created, {}};
}

QList<BranchResult> MakeBranches(const Paths &paths, int total,
                                 const std::function<void(const BranchResult &)> &after)
{
    removeLeftovers(paths);
    QList<BranchResult> results;
    for (int i = 2; i <= total; ++i) {
        results << MakeBranch(paths, i);
        if (after)
            after(results.last());
        if (results.last().outcome == Outcome::Stopped)
            break;
    }
    return results;
}

void EmptyBranchDatabase(const QString &folder)
{
    platform::Connection c(folder + '/' + kDatabaseName);
    emptyRecords(c);
    compact(c);
    checkEmptied(c);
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
