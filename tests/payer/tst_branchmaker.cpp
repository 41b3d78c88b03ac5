/*
 * Tests branch creation through three entry points: branches::MakeBranch called directly,
 * branches::CountAfterRun, and the frmMakeShobe window, which numbers new branches after the
 * stored ShobeCount setting. Each test opens a TestEnv and a Seams, and reads seams.boxes as the
 * message boxes shown; most tests seed the head-office database with marker rows through
 * fillRecords. checkBranch and checkFolder then judge a numbered branch folder by its copied
 * program, its database emptied of records but keeping lists and accounts, and its desktop entry.
 * StopAt sets a step hook that halts a run after a chosen step, standing in for a killed process,
 * and cleanup clears that hook and the windows after every test.
 */
#include "AppFolder.h"
#include "BranchMaker.h"
#include "BranchTexts.h"
#include "Db.h"
#include "PayerWindows.h"
#include "Settings.h"
#include "State.h"
#include "TestSupport.h"
#include "Ui.h"
#include "Windows.h"
#include "frmMakeShobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace core;
using namespace payer;

using platform::Connection;

// Needed so that addColumn and QFETCH can carry branches::Step values in the data-driven
// killedAtAnyMoment test.
Q_DECLARE_METATYPE(branches::Step)

namespace {

// Text that only the record rows hold, to look for in the copied file's bytes
// (the database stores text as UTF-16).
const QByteArray kMarker = "MARKERPAYERROW";
// Returns the marker's own bytes unchanged; the raw bytes read from a database file are searched
// for exactly this sequence.
QByteArray markerBytes()
{
    // The database stores text as UTF-8.
    return QByteArray(kMarker);
}

// The four tables that fillRecords gives one row each and that checkFolder expects to be empty in
// every branch.
const char *const kRecordTables[] = {"ZELtbKarfarma", "ZELtbKarkonan", "ZELtbHogog",
                                     "ZELtbKholList"};

// Each row belongs to payer "111111111111". Every text column gets the marker plus one letter (N,
// F, E, K), so a branch can be checked both by row counts and by the raw bytes of its file.
void fillRecords()
{
    Connection c(gConnStr);
    addPayerRow(c, "111111111111", "1", QString(kMarker + "N"), QString(kMarker + "F"));
    addEmployeeRow(c, "111111111111", "0012345678", QString(kMarker + "E"));
    // This row carries no marker, so only its count shows whether it was left behind.
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, NJariHogog) "
           "VALUES ('111111111111', '0012345678', '1388', '01', '5000000')");
    // The ? placeholder is bound from the list argument, which puts the marker into ShobeName.
    c.exec("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, ShobeName) "
           "VALUES ('111111111111', '1', '1388', '01', ?)",
           {QString(kMarker + "K")});
}

// Opens a fresh connection on each call. The table name is joined into the SQL as it stands, so
// only fixed names from this file are passed.
int count(const QString &db, const QString &table)
{
    Connection c(db);
    return c.scalar("SELECT count(*) FROM " + table).toInt();
}

// Branch n's database lies in the numbered folder, e.g. n = 2 gives "<application
// folder>/2/DBVelmar.mdb".
QString branchDb(int n)
{
    return platform::applicationFolder() + "/" + QString::number(n) + "/DBVelmar.mdb";
}

// The running test executable's file name is the program a branch copy must hold.
QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// An unopenable file yields an empty array, so a contains() check on a missing file is simply
// false.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A user-visible failure: Persian, naming the path. Only the path and the
// word "Desktop" of the program's own texts may hold Latin letters.
bool persianNaming(const QString &text, const QString &path)
{
    // On Linux, toNativeSeparators leaves '/' unchanged. If the path is absent, the text fails at
    // once.
    const QString native = QDir::toNativeSeparators(path);
    if (!text.contains(native))
        return false;
    // Every occurrence of the path, then every "Desktop", is removed, and any remaining ASCII
    // letter fails. For example, text "X /tmp/d/Desktop" with path "/tmp/d/Desktop" fails on the
    // X.
    QString rest = text;
    rest.remove(native).remove(QStringLiteral("Desktop"));
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return !rest.contains(latin);
}

// Names in the program's folder left by an unfinished branch.
QStringList leftovers(const QString &folder)
{
    // QDir::Hidden is needed because leftovers are dot-named, like ".3.partial". Names without a
    // leading dot, such as "mine.partial", are listed too, so a test can prove they are kept.
    return QDir(folder).entryList({"*.partial"}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot);
}

// Sets environment variables for a scope and puts the old values back.
class EnvScope
{
public:
    // Each call records the name, whether it was set, and its old value before changing it.
    // Setting the same name twice records two entries.
    void set(const char *name, const QByteArray &value)
    {
        m_old.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, value);
    }
    // Restoring in reverse order means the value saved first, the true original, is put back last
    // when a name was set more than once.
    ~EnvScope()
    {
        for (auto it = m_old.crbegin(); it != m_old.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Old
    {
        // Not owned; the string must outlive the scope, which holds for the literals passed here.
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Old> m_old;
};

// Stops the run after a chosen step of a chosen branch, for a scope.
class StopAt
{
public:
    // The hook returns false only for the pair (number, step) and true for every other branch and
    // step; it captures both by value.
    StopAt(int number, branches::Step step)
    {
        branches::setStepHook([=](int n, branches::Step s) { return !(n == number && s == step); });
    }
    // Clearing the hook on scope exit lets a later run in the same test go through to the end.
    ~StopAt() { branches::setStepHook({}); }
};

} // namespace

class tst_BranchMaker : public QObject
{
    Q_OBJECT

    // Checks branch n: program and database copied, records gone, lists and
    // accounts kept, desktop entry written.
    void checkBranch(int n)
    {
        // A failed QVERIFY inside checkFolder returns only from checkFolder, so this check keeps
        // the entry checks from piling more failures onto the first one.
        checkFolder(n);
        if (QTest::currentTestFailed())
            return;
        const QString folder = platform::applicationFolder() + "/" + QString::number(n);
        // For example, n = 2 gives "<desktop>/<prefix>2.desktop", which ShortcutFile must return.
        const QString entry = platform::desktopFolder() + "/" + kShobeShortcutPrefix +
                              QString::number(n) + ".desktop";
        QCOMPARE(branches::ShortcutFile(n), entry);
        const QByteArray text = readAll(entry);
        QVERIFY2(text.contains("Exec="), qPrintable(entry));
        // The entry must start the program copied into the branch folder, not the head office's
        // program, so its encoded path must appear in the file.
        QVERIFY(text.contains(QFile::encodeName(folder + "/" + programName())));
    }

    // The branch folder n holds a whole branch.
    void checkFolder(int n)
    {
        const QString folder = platform::applicationFolder() + "/" + QString::number(n);
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        // An equal size stands as the sign that the program was copied whole.
        QCOMPARE(QFileInfo(folder + "/" + programName()).size(),
                 QFileInfo(QCoreApplication::applicationFilePath()).size());
        for (const char *t : kRecordTables)
            QCOMPARE(count(branchDb(n), t), 0);
        // Lists and user accounts are copied, so their counts must equal the head office's.
        QCOMPARE(count(branchDb(n), "ZELtbCoding"), count(gConnStr, "ZELtbCoding"));
        QCOMPARE(count(branchDb(n), "User_Defination"), count(gConnStr, "User_Defination"));
        // Even with the rows deleted, the marker must not be found anywhere in the file's bytes.
        QVERIFY(!readAll(branchDb(n)).contains(markerBytes()));
    }

    frmMakeShobe *window()
    {
        // The result is not null-checked; it relies on registerPayerWindows having registered this
        // name.
        auto *w = qobject_cast<frmMakeShobe *>(windowInstance("frmMakeShobe"));
        // Form_Load runs on every call, so tests calling window() again see the window reloaded
        // from the stored count, as on a new showing.
        w->Form_Load();
        return w;
    }

private slots:
    // Registers the payer windows once, before any test needs windowInstance.
    void initTestCase() { registerPayerWindows(); }
    // Runs after every test, failed ones too, so a leftover hook or window state cannot reach the
    // next test.
    void cleanup()
    {
        branches::setStepHook({});
        resetWindows();
    }

    void makeBranchCopiesAndEmpties()
    {
        TestEnv env;
        Seams seams;
        fillRecords();
        // This precondition makes the byte check in checkFolder meaningful: the marker must first
        // be present in the head-office file.
        QVERIFY(readAll(gConnStr).contains(markerBytes()));
        const branches::BranchResult r = branches::MakeBranch(branches::CurrentPaths(), 2);
        QCOMPARE(r.outcome, branches::Outcome::Created);
        checkBranch(2);
        // The head office keeps its records.
        for (const char *t : kRecordTables)
            QCOMPARE(count(gConnStr, t), 1);
        // A direct MakeBranch call that succeeds shows no message box.
        QVERIFY(seams.boxes.isEmpty());
    }

    void existingFolderIsLeftUntouched()
    {
        TestEnv env;
        Seams seams;
        const QString folder = env.folder() + "/2";
        QDir().mkdir(folder);
        QFile marker(folder + "/mine.txt");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("keep");
        marker.close();
        // A folder already named 2 gives Existed. Its files are left as they were, and no desktop
        // entry is written for it.
        const branches::BranchResult r = branches::MakeBranch(branches::CurrentPaths(), 2);
        QCOMPARE(r.outcome, branches::Outcome::Existed);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"mine.txt"});
        QVERIFY(!QFileInfo::exists(branches::ShortcutFile(2)));
    }

    void existingDesktopEntryIsNotOverwritten()
    {
        TestEnv env;
        Seams seams;
        QFile entry(branches::ShortcutFile(2));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("user's own");
        entry.close();
        // Unlike the case further down, this entry does not start branch 2. The run fails with the
        // entry's bytes unchanged and no folder 2 left behind.
        const branches::BranchResult r = branches::MakeBranch(branches::CurrentPaths(), 2);
        QCOMPARE(r.outcome, branches::Outcome::Failed);
        QVERIFY(r.error.startsWith(kShobeErrShortcutExists));
        QCOMPARE(readAll(branches::ShortcutFile(2)), QByteArray("user's own"));
        QVERIFY(!QFileInfo::exists(env.folder() + "/2"));
    }

    // The entry left by an earlier run of a branch whose folder was removed since.
    void entryThatStartsTheBranchIsKept()
    {
        TestEnv env;
        Seams seams;
        fillRecords();
        QCOMPARE(branches::MakeBranch(branches::CurrentPaths(), 2).outcome,
                 branches::Outcome::Created);
        QVERIFY(QDir(env.folder() + "/2").removeRecursively());
        QFile entry(branches::ShortcutFile(2));
        QVERIFY(entry.open(QIODevice::Append));
        entry.write("Comment=the user's own line\n");
        entry.close();
        const QByteArray before = readAll(branches::ShortcutFile(2));

        // The same entry from the first run, with a user line appended, is accepted; the branch is
        // remade and the entry stays byte for byte as it was.
        const branches::BranchResult r = branches::MakeBranch(branches::CurrentPaths(), 2);
        QCOMPARE(r.outcome, branches::Outcome::Created);
        checkBranch(2);
        QCOMPARE(readAll(branches::ShortcutFile(2)), before);
        QVERIFY(seams.boxes.isEmpty());
    }

    void failedStepLeavesNothing_data()
    {
        QTest::addColumn<QString>("what");
        // Each row makes exactly one step fail: the program copy, the database copy, or making the
        // desktop folder.
        QTest::newRow("program missing") << "program";
        QTest::newRow("database unreadable") << "database";
        QTest::newRow("desktop cannot be made") << "desktop";
    }
    void failedStepLeavesNothing()
    {
        QFETCH(QString, what);
        TestEnv env;
        Seams seams;
        branches::Paths paths = branches::CurrentPaths();
        QString named; // the path the message names
        if (what == "program") {
            // Points at a file that does not exist.
            paths.programFile = env.folder() + "/no-such-program";
            named = paths.programFile;
        } else if (what == "database") {
            paths.database = env.folder() + "/notadb.mdb";
            QFile f(paths.database);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 4096 'x' bytes, which are not a database.
            f.write(QByteArray(4096, 'x'));
            named = paths.database;
        } else {
            // A file stands where the desktop folder would be made.
            named = env.dbPath() + "/Desktop";
            platform::setDesktopFolder(named);
        }
        const branches::BranchResult r = branches::MakeBranch(paths, 2);
        QCOMPARE(r.outcome, branches::Outcome::Failed);
        QVERIFY2(persianNaming(r.error, named), qPrintable(r.error));
        // Whatever failed, no branch folder, ".partial" leftover or desktop entry remains.
        QVERIFY(!QFileInfo::exists(env.folder() + "/2"));
        QCOMPARE(leftovers(env.folder()), QStringList());
        QVERIFY(!QFileInfo::exists(branches::ShortcutFile(2)));
        // A failed program copy is reported by the copy itself, in Persian.
        QCOMPARE(r.reported, what == "program");
        // Only the program case shows a box, and it is the only one counted as reported.
        QCOMPARE(seams.boxes.size(), what == "program" ? 1 : 0);
        if (r.reported)
            QVERIFY2(persianNaming(seams.boxes[0].text, named), qPrintable(seams.boxes[0].text));
    }

    // A fresh account has no desktop folder: it is made where the desktop's
    // user folders say (XDG), and the branch with its entry is made.
    void branchWithoutDesktopFolder_data()
    {
        QTest::addColumn<QString>("userDirs"); // user-dirs.dirs, empty for none
        QTest::addColumn<QString>("desktop");  // below HOME
        // With no user-dirs.dirs file, the desktop falls back to HOME/Desktop.
        QTest::addRow("default") << QString() << "Desktop";
        QTest::addRow("named by user-dirs")
            << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/میز کار\"\n") << QStringLiteral("میز کار");
        // The nested row needs the folders a and b made on the way to Desktop.
        QTest::addRow("nested") << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/a/b/Desktop\"\n")
                                << "a/b/Desktop";
    }
    void branchWithoutDesktopFolder()
    {
        QFETCH(QString, userDirs);
        QFETCH(QString, desktop);
        TestEnv env;
        Seams seams;
        fillRecords();
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Declared after home, so the variables are restored before the temporary folder is
        // removed.
        EnvScope vars;
        vars.set("HOME", QFile::encodeName(home.path()));
        // Points the user-dirs.dirs lookup at the temporary home rather than the real account's
        // configuration.
        vars.set("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
        QDir(home.path()).mkdir(".config");
        if (!userDirs.isEmpty()) {
            QFile f(home.path() + "/.config/user-dirs.dirs");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userDirs.toUtf8());
        }
        // An empty folder makes desktopFolder() derive the path from the account. The next two
        // lines check that the path is the expected one and does not exist yet.
        platform::setDesktopFolder(QString()); // the account's own desktop
        const QString expected = home.path() + "/" + desktop;
        QCOMPARE(platform::desktopFolder(), expected);
        QVERIFY(!QFileInfo::exists(expected));

        frmMakeShobe *w = window();
        // One more branch after the one existing gives branch 2, hence "from 2 to 2" in the
        // closing text, whose lines are joined with "\r\n".
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText("1");
        w->cmdUpgrades_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kShobeFrom + "2" + kShobeTo + "2" + kShobeMade + "\r\n" +
                                          kShobeShortcutsMade + "\r\n" + kShobeDefinePayer);
        QVERIFY(QFileInfo(expected).isDir());
        checkBranch(2);
        QVERIFY(QFileInfo::exists(expected + "/" + kShobeShortcutPrefix + "2.desktop"));
    }

    // The run is killed after each step of branch 3 (of 2 to 4): no folder
    // of a branch's own name is ever half made or holds the head office's
    // records, no entry starts a missing branch, and the next run clears what
    // was left and makes every branch.
    void killedAtAnyMoment_data()
    {
        using branches::Step;
        // The rows follow the enum's order; the test compares steps with >=, so Renamed and
        // EntryWritten must come after the database steps.
        QTest::addColumn<branches::Step>("step");
        QTest::addRow("folder made") << Step::FolderMade;
        QTest::addRow("program copied") << Step::ProgramCopied;
        QTest::addRow("database copied") << Step::DatabaseCopied;
        QTest::addRow("database emptied") << Step::DatabaseEmptied;
        QTest::addRow("database compacted") << Step::DatabaseCompacted;
        QTest::addRow("database checked") << Step::DatabaseChecked;
        QTest::addRow("renamed") << Step::Renamed;
        QTest::addRow("entry written") << Step::EntryWritten;
    }
    void killedAtAnyMoment()
    {
        QFETCH(branches::Step, step);
        TestEnv env;
        Seams seams;
        fillRecords();
        {
            // Existing 1 plus 3 needed makes branches 2 to 4. The run stops after step of branch
            // 3, and the hook is cleared when the block ends, before the second run.
            StopAt stop(3, step);
            frmMakeShobe *w = window();
            w->findChild<QLineEdit *>("txtNeededShoeb")->setText("3");
            w->cmdUpgrades_Click();
        }
        // As the killed process left it.
        QVERIFY(seams.boxes.isEmpty());
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString());
        checkBranch(2);
        // Until the Renamed step, branch 3 lives only as ".3.partial"; from then on it has its
        // final name and must already be whole.
        const bool renamed = step >= branches::Step::Renamed;
        QCOMPARE(QFileInfo::exists(env.folder() + "/3"), renamed);
        QCOMPARE(leftovers(env.folder()), renamed ? QStringList() : QStringList{".3.partial"});
        if (renamed)
            checkFolder(3);
        QCOMPARE(QFileInfo::exists(branches::ShortcutFile(3)),
                 step == branches::Step::EntryWritten);
        QVERIFY(!QFileInfo::exists(env.folder() + "/4"));
        QVERIFY(!QFileInfo::exists(branches::ShortcutFile(4)));
        // After DatabaseCopied, the half-made copy still holds the head-office records, which is
        // why that copy must not carry the final name yet.
        if (step == branches::Step::DatabaseCopied) // the danger a final name must never hold
            QVERIFY(readAll(env.folder() + "/.3.partial/DBVelmar.mdb").contains(markerBytes()));

        // The next run, asked the same.
        frmMakeShobe *w = window();
        // Still 1, because the stopped run stored no count.
        QCOMPARE(w->findChild<QLineEdit *>("txtMojodShobe")->text(), QString("1"));
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText("3");
        w->cmdUpgrades_Click();
        QCOMPARE(seams.boxes.size(), 1);
        // A renamed folder 3 counts as existing, so the second run starts from 4; otherwise it
        // starts again from 3. In both cases branches 2 to 4 end up whole with their entries.
        QCOMPARE(seams.boxes[0].text, kShobeFrom + (renamed ? "4" : "3") + kShobeTo + "4" +
                                          kShobeMade + "\r\n" + kShobeShortcutsMade + "\r\n" +
                                          kShobeDefinePayer);
        QCOMPARE(leftovers(env.folder()), QStringList());
        for (int n = 2; n <= 4; ++n)
            checkBranch(n);
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString("4"));
    }

    // A run removes every leftover, never following one: a link of that name
    // goes, what it points at stays; a folder of another name is not a leftover.
    void leftoversAreRemovedNotFollowed()
    {
        TestEnv env;
        Seams seams;
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        QFile keep(outside.path() + "/keep.txt");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        // A symbolic link with a leftover's name points at a folder outside; removing the link
        // must not delete keep.txt.
        QVERIFY(QFile::link(outside.path(), env.folder() + "/.9.partial"));
        QDir(env.folder()).mkpath(".7.partial/sub");
        // "mine.partial" has no leading dot and number, so it is not a leftover and must survive
        // the run.
        QDir(env.folder()).mkpath("mine.partial");
        // The leftover for branch 7 holds a real database copy, yet no folder 7 may appear from
        // it.
        QVERIFY(QFile::copy(env.dbPath(), env.folder() + "/.7.partial/DBVelmar.mdb"));
        frmMakeShobe *w = window();
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText("1");
        w->cmdUpgrades_Click();
        QCOMPARE(leftovers(env.folder()), QStringList{"mine.partial"});
        QVERIFY(QFileInfo::exists(outside.path() + "/keep.txt"));
        checkBranch(2);
        QVERIFY(!QFileInfo::exists(env.folder() + "/7"));
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString("2"));
    }

    void countAfterRun_data()
    {
        using branches::Outcome;
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("failed");
        QTest::addColumn<int>("expected");
        // all made: branches 2 and 3 are created, giving 3. middle failed: 2 is created and 3
        // fails, so the count stops at 2. first failed: 2 fails, so the count stays 1. never below
        // previous: a failure at 3 would give 2, but the previous count of 5 is kept.
        QTest::addRow("all made") << 1 << 3 << QList<int>{} << 3;
        QTest::addRow("middle failed") << 1 << 4 << QList<int>{3} << 2;
        QTest::addRow("first failed") << 1 << 3 << QList<int>{2} << 1;
        QTest::addRow("never below previous") << 5 << 6 << QList<int>{3} << 5;
    }
    void countAfterRun()
    {
        QFETCH(int, previous);
        QFETCH(int, total);
        QFETCH(QList<int>, failed);
        QFETCH(int, expected);
        QList<branches::BranchResult> results;
        // One result per branch from 2 to total, Failed when listed; the third field, the error
        // text, is left empty.
        for (int i = 2; i <= total; ++i)
            results << branches::BranchResult{
                i, failed.contains(i) ? branches::Outcome::Failed : branches::Outcome::Created, {}};
        QCOMPARE(branches::CountAfterRun(previous, total, results), expected);
    }

    void windowCreatesBranchesFromNeverSetCount()
    {
        TestEnv env;
        Seams seams;
        fillRecords();
        frmMakeShobe *w = window();
        auto *existing = w->findChild<QLineEdit *>("txtMojodShobe");
        auto *needed = w->findChild<QLineEdit *>("txtNeededShoeb");
        auto *total = w->findChild<QLabel *>("lblTotalCount");
        // With no count ever stored, the window shows 1, the head office alone, in a disabled
        // field.
        QCOMPARE(existing->text(), QString("1"));
        QVERIFY(!existing->isEnabled());
        QCOMPARE(w->findChild<QLabel *>("lblForm")->text(), kShobeForm);
        // The total label is existing plus needed: "2" gives 3, "20" gives 21, and a backspace
        // brings it back to 3.
        QTest::keyClicks(needed, "2");
        QCOMPARE(total->text(), QString("3"));
        QTest::keyClicks(needed, "0");
        QCOMPARE(total->text(), QString("21"));
        QTest::keyClick(needed, Qt::Key_Backspace);
        QCOMPARE(total->text(), QString("3"));

        // Clicking the button checks that the click is wired to the handler, not only that the
        // handler itself works.
        w->findChild<QPushButton *>("cmdUpgrades")->click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kShobeFrom + "2" + kShobeTo + "3" + kShobeMade + "\r\n" +
                                          kShobeShortcutsMade + "\r\n" + kShobeDefinePayer);
        QCOMPARE(seams.boxes[0].style, 0x180040);
        QCOMPARE(seams.boxes[0].title, platform::applicationTitle());
        checkBranch(2);
        checkBranch(3);
        QVERIFY(!QFileInfo::exists(env.folder() + "/4"));
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString("3"));
        // The waiting message is hidden again once the run ends.
        QVERIFY(!w->findChild<QWidget *>("PPICWaitingMessage")->isVisible());

        // The next showing starts from the stored count.
        w = window();
        QCOMPARE(existing->text(), QString("3"));
        QVERIFY(needed->text().isEmpty());
    }

    void windowNamesOnlyTheBranchesItCreated()
    {
        TestEnv env;
        Seams seams;
        // Folder 3 exists already (empty); the entry of branch 5 is the user's.
        QDir().mkdir(env.folder() + "/3");
        QFile entry(branches::ShortcutFile(5));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("x");
        entry.close();
        frmMakeShobe *w = window();
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText("5");
        w->cmdUpgrades_Click();
        // Branch 5 failed and was reported; the closing message names 2, 4 and 6.
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[0].style, 0x180010);
        QCOMPARE(seams.boxes[0].title, kShobeTitleWarning);
        QVERIFY(seams.boxes[0].text.startsWith(kShobeErrHead + "5" + kShobeErrNotMade));
        QVERIFY2(persianNaming(seams.boxes[0].text, branches::ShortcutFile(5)),
                 qPrintable(seams.boxes[0].text));
        QCOMPARE(seams.boxes[1].text, kShobeFrom + "2" + kShobeTo + "2" + kShobeMade + "\r\n" +
                                          kShobeFrom + "4" + kShobeTo + "4" + kShobeMade + "\r\n" +
                                          kShobeFrom + "6" + kShobeTo + "6" + kShobeMade + "\r\n" +
                                          kShobeShortcutsMade + "\r\n" + kShobeDefinePayer);
        // The existing folder 3 is left empty and gets no entry, and it is not named in the
        // closing message.
        QVERIFY(QDir(env.folder() + "/3").isEmpty());
        QVERIFY(!QFileInfo::exists(branches::ShortcutFile(3)));
        QVERIFY(!QFileInfo::exists(env.folder() + "/5"));
        QCOMPARE(readAll(branches::ShortcutFile(5)), QByteArray("x"));
        checkBranch(2);
        checkBranch(4);
        checkBranch(6);
        // Counted up to the branch before the failure; 5 is tried again next time.
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString("4"));
    }

    void nothingNewWhenAllExist()
    {
        TestEnv env;
        Seams seams;
        // Branch 2 already exists, so the only branch asked for is created by nobody.
        QDir().mkdir(env.folder() + "/2");
        frmMakeShobe *w = window();
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText("1");
        w->cmdUpgrades_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kShobeNoneMade);
        // The count is still stored as 2, even though nothing new was made.
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString("2"));
    }

    void zeroOrEmptyCountIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
    }
    void zeroOrEmptyCountIsRefused()
    {
        QFETCH(QString, typed);
        TestEnv env;
        Seams seams;
        frmMakeShobe *w = window();
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText(typed);
        // Both the empty and the zero input are refused before any folder is made or any count is
        // stored.
        w->cmdUpgrades_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kShobeNeedCount);
        QCOMPARE(seams.boxes[0].style, 0x100010);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("اخطار"));
        QVERIFY(!QFileInfo::exists(env.folder() + "/2"));
        QCOMPARE(platform::GetSetting(kSettingsApp, "ShobeCount", "ShobeCountKey"), QString());
    }

    void totalAboveTheLimitIsRefused()
    {
        TestEnv env;
        Seams seams;
        // A stored 32767 plus 1 needed gives 32768, one past the largest 16-bit signed value, and
        // the run is refused before branch 2 is made.
        platform::SaveSetting(kSettingsApp, "ShobeCount", "ShobeCountKey", "32767");
        frmMakeShobe *w = window();
        w->findChild<QLineEdit *>("txtNeededShoeb")->setText("1");
        w->cmdUpgrades_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kShobeTooMany);
        QVERIFY(!QFileInfo::exists(env.folder() + "/2"));
    }

    void needBoxTakesDigitsOnly()
    {
        TestEnv env;
        Seams seams;
        frmMakeShobe *w = window();
        // Key presses go to a real, exposed window, so the box's input filtering is exercised
        // rather than setText.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *needed = w->findChild<QLineEdit *>("txtNeededShoeb");
        needed->setFocus();
        QTest::keyClicks(needed, "a1b2");
        // The letters are dropped, leaving "12", so the total is 1 + 12 = 13.
        QCOMPARE(needed->text(), QString("12"));
        QCOMPARE(w->findChild<QLabel *>("lblTotalCount")->text(), QString("13"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_BranchMaker)
#include "tst_branchmaker.moc"
