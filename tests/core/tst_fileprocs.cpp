/*
 * Qt Test cases for the file procedures: checking and making folders, copying files, quoting the
 * Exec value of a desktop entry, and writing shortcuts. Each test builds a fresh TestEnv whose
 * folder already holds the database file at dbPath, which the data rows name DBVelmar.mdb. The
 * copy tests that inspect error boxes also hold a Seams, which collects boxes in seams.boxes.
 * EnsureFolderExists and CreateShortcut report failure by throwing platform::Exception, while
 * CopyFileTo returns false and records a box. Every failure text must pass persianNaming, and
 * afterwards the tests check that the disk was left as it was.
 */
#include "AppFolder.h"
#include "Error.h"
#include "FileProcs.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace core;

namespace {

// Persian text that ends in a space, used unchanged as a path segment and as a shortcut name to
// show that non-Latin text and a trailing blank pass through.
const QString kBranchShortcut = QStringLiteral("ماليات حقوق شعبه ");

// If the open fails, QVERIFY records the failure and returns from this helper only, so the calling
// test keeps running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failure the user sees: Persian, naming the path (the only Latin text).
bool persianNaming(const QString &text, const QString &path)
{
    // Messages show paths in native form, so on Windows the expected path is converted to
    // backslashes before the search.
    const QString native = QDir::toNativeSeparators(path);
    if (!text.contains(native))
        return false;
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // Strips every occurrence of the path from a copy of the text, then fails on any ASCII letter
    // that is left. Digits and punctuation may remain, but an English word next to the path fails.
    return !QString(text).remove(native).contains(latin);
}

} // namespace

// Each private slot is one test, and a slot with a _data partner runs once for each row that
// partner adds.
class tst_fileprocs : public QObject
{
    Q_OBJECT

private slots:
    void folderExists_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("expected");
        QTest::addRow("folder") << "ERSAL" << true;
        // A trailing separator of either kind still names the same folder.
        QTest::addRow("folder, trailing slash") << "ERSAL/" << true;
        QTest::addRow("folder, trailing backslash") << "ERSAL\\" << true;
        QTest::addRow("missing") << "2" << false;
        // The database file exists, but it is a file, so it does not count as a folder.
        QTest::addRow("a file") << "DBVelmar.mdb" << false;
    }
    void folderExists()
    {
        QFETCH(QString, relative);
        QFETCH(bool, expected);
        TestEnv env;
        QDir(env.folder()).mkdir("ERSAL");
        QCOMPARE(FolderExists(env.folder() + "/" + relative), expected);
        // An empty path counts as missing and is not taken as the current directory.
        QVERIFY(!FolderExists(QString()));
    }

    void ensureFolderExists()
    {
        TestEnv env;
        const QString ersal = env.folder() + "/ERSAL";
        EnsureFolderExists(ersal);
        QVERIFY(QFileInfo(ersal).isDir());
        writeFile(ersal + "/keep.txt", "x");
        // A second call on an existing folder must not empty it, and keep.txt proves its contents
        // survived.
        EnsureFolderExists(ersal); // exists: nothing happens
        QCOMPARE(readFile(ersal + "/keep.txt"), QByteArray("x"));
        // One new level under an existing folder can be made.
        EnsureFolderExists(ersal + "/140305");
        QVERIFY(QFileInfo(ersal + "/140305").isDir());
    }

    void ensureFolderExistsFailures_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("named");
        // Only the last level is created, so A/B fails while A is missing, and the message names A
        // rather than the full path.
        QTest::addRow("parent missing") << "A/B" << qint64(76) << "A";
        QTest::addRow("a file of that name") << "DBVelmar.mdb" << qint64(58) << "DBVelmar.mdb";
    }
    void ensureFolderExistsFailures()
    {
        QFETCH(QString, relative);
        QFETCH(qint64, number);
        QFETCH(QString, named);
        TestEnv env;
        try {
            EnsureFolderExists(env.folder() + "/" + relative);
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QCOMPARE(e.number(), number);
            QVERIFY2(persianNaming(e.description(), env.folder() + "/" + named),
                     qPrintable(e.description()));
        }
        // A failed call leaves no folder behind, and the database file is still a file, not turned
        // into a folder.
        QVERIFY(!QFileInfo::exists(env.folder() + "/A"));
        QVERIFY(QFileInfo(env.dbPath()).isFile());
    }

    void copyFileTo_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("written");
        QTest::addRow("to a new file") << "CopyDBVelmar.mdb"
                                       << "CopyDBVelmar.mdb";
        // An existing destination file is overwritten without complaint.
        QTest::addRow("over an existing file") << "old.mdb"
                                               << "old.mdb";
        // A destination that ends in a separator means a folder, and the copy goes inside it under
        // the source's file name.
        QTest::addRow("into a folder, slash") << "2/"
                                              << "2/DBVelmar.mdb";
        QTest::addRow("into a folder, backslash") << "2\\"
                                                  << "2/DBVelmar.mdb";
    }
    void copyFileTo()
    {
        QFETCH(QString, destination);
        QFETCH(QString, written);
        TestEnv env;
        Seams seams;
        QDir(env.folder()).mkdir("2");
        writeFile(env.folder() + "/old.mdb", "old content");
        QVERIFY(CopyFileTo(env.dbPath(), env.folder() + "/" + destination));
        QCOMPARE(readFile(env.folder() + "/" + written), readFile(env.dbPath()));
        // A successful copy shows no box.
        QVERIFY(seams.boxes.isEmpty());
    }

    void copyKeepsExecutable()
    {
        TestEnv env;
        const QString program = env.folder() + "/velmar";
        writeFile(program, "#!/bin/sh\n");
        // Owner-only read, write and execute, so the test can tell whether the copy carried the
        // execute bit across.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(env.folder()).mkdir("2");
        QVERIFY(CopyFileTo(program, env.folder() + "/2/"));
        QVERIFY(QFileInfo(env.folder() + "/2/velmar").isExecutable());
    }

    // A failed copy says so, shows the error box and leaves the destination alone.
    void copyFileToFailures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("named");
        QTest::addRow("missing source") << "nothing.mdb"
                                        << "old.mdb" << qint64(53) << "nothing.mdb";
        QTest::addRow("source is a folder") << "2"
                                            << "old.mdb" << qint64(53) << "2";
        QTest::addRow("missing destination folder") << "DBVelmar.mdb"
                                                    << "3/x.mdb" << qint64(76) << "3";
        // A folder named without a trailing separator is refused instead of being copied into, and
        // the check on folder 2 below confirms it stays empty.
        QTest::addRow("destination is a folder") << "DBVelmar.mdb"
                                                 << "2" << qint64(70) << "2";
    }
    void copyFileToFailures()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(qint64, number);
        QFETCH(QString, named);
        TestEnv env;
        Seams seams;
        QDir(env.folder()).mkdir("2");
        writeFile(env.folder() + "/old.mdb", "old content");
        QVERIFY(!CopyFileTo(env.folder() + "/" + source, env.folder() + "/" + destination));
        QCOMPARE(seams.boxes.size(), 1);
        // The box style must match exactly, and the text must contain the expected error number
        // written in decimal.
        QCOMPARE(seams.boxes[0].style, 0x180000);
        QVERIFY(seams.boxes[0].text.contains(QString::number(number)));
        QVERIFY2(persianNaming(seams.boxes[0].text, env.folder() + "/" + named),
                 qPrintable(seams.boxes[0].text));
        QCOMPARE(readFile(env.folder() + "/old.mdb"), QByteArray("old content"));
        // A missing destination folder is not created as a side effect.
        QVERIFY(!QFileInfo::exists(env.folder() + "/3"));
        QCOMPARE(QDir(env.folder() + "/2").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void execValue_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // The value is always wrapped in double quotes, even when the path has no blanks.
        QTest::addRow("plain") << "/opt/velmar/2/velmar"
                               << "\"/opt/velmar/2/velmar\"";
        QTest::addRow("blank") << "/opt/a b/velmar"
                               << "\"/opt/a b/velmar\"";
        QTest::addRow("dollar") << "/x/$HOME"
                                << "\"/x/\\\\$HOME\"";
        QTest::addRow("double quote") << "/x/\"q\""
                                      << "\"/x/\\\\\"q\\\\\"\"";
        QTest::addRow("backtick") << "/x/a`b"
                                  << "\"/x/a\\\\`b\"";
        // By the same two levels, a single backslash in the path becomes four backslashes in the
        // file.
        QTest::addRow("backslash, four in the file") << "/x/a\\b"
                                                     << "\"/x/a\\\\\\\\b\"";
        // Percent signs are doubled, so 100% is written as 100%%.
        QTest::addRow("percent") << "/x/100%"
                                 << "\"/x/100%%\"";
        // Non-ASCII letters and the trailing blank stay unescaped inside the quotes.
        QTest::addRow("Persian folder")
            << "/home/u/" + kBranchShortcut << "\"/home/u/" + kBranchShortcut + "\"";
    }
    void execValue()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(desktopExecValue(program), exec);
    }

    void createShortcut()
    {
        TestEnv env;
        const QString name = kBranchShortcut + "2";
        const QString target = env.folder() + "/2/velmar";
        const QString path = CreateShortcut(target, "Desktop", name, "", 1, 0);
        // The returned path is the desktop folder plus the name plus .desktop.
        QCOMPARE(path, platform::desktopFolder() + "/" + name + ".desktop");
        const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
        QCOMPARE(lines.first(), QString("[Desktop Entry]"));
        QVERIFY(lines.contains("Type=Application"));
        QVERIFY(lines.contains("Name=" + name));
        QVERIFY(lines.contains("Exec=\"" + target + "\""));
        // An empty working folder writes no Path= line at all.
        QVERIFY(!lines.join('\n').contains("Path="));
        // The written entry must itself be executable.
        QVERIFY(QFileInfo(path).isExecutable());

        // Written again: replaced, with the working folder this time.
        CreateShortcut(target, "desktop", name, env.folder() + "/2", 1, 0);
        const QStringList again = QString::fromUtf8(readFile(path)).split('\n');
        // The second call spelled the folder as lower-case desktop and was still accepted, and
        // this time the Path line carries the working folder.
        QVERIFY(again.contains("Path=" + env.folder() + "/2"));
        // Writing again replaced the entry rather than adding a second file.
        QCOMPARE(QDir(platform::desktopFolder()).entryList(QDir::Files).size(), 1);
    }

    // A fresh account has no desktop folder yet: it is made, parents too.
    void createShortcutMakesTheDesktopFolder()
    {
        TestEnv env;
        const QString desktop = env.folder() + "/home/Desktop";
        // Points the desktop folder at a path that does not exist, two levels deep.
        platform::setDesktopFolder(desktop);
        const QString path = CreateShortcut("/x/velmar", "Desktop", "x", "", 1, 0);
        QCOMPARE(path, desktop + "/x.desktop");
        QVERIFY(QFileInfo(path).isFile());
    }

    void desktopFolderThatCannotBeMade()
    {
        TestEnv env;
        // Nothing can be made beneath a file, so creating this folder must fail.
        const QString desktop = env.dbPath() + "/Desktop"; // below a file
        platform::setDesktopFolder(desktop);
        try {
            CreateShortcut("/x/velmar", "Desktop", "x", "", 1, 0);
            QFAIL("written");
        } catch (const platform::Exception &e) {
            // Expects the same number as the missing-parent case of EnsureFolderExists, with the
            // message naming the desktop folder.
            QCOMPARE(e.number(), qint64(76));
            QVERIFY2(persianNaming(e.description(), desktop), qPrintable(e.description()));
        }
    }

    void createShortcutRefuses_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // A special folder other than Desktop is refused.
        QTest::addRow("unknown special folder") << "Programs"
                                                << "x";
        // Names that climb out of the folder, contain a backslash or are empty are all refused
        // before anything is written.
        QTest::addRow("name leaving the folder") << "Desktop"
                                                 << "../x";
        QTest::addRow("name with a backslash") << "Desktop"
                                               << "a\\b";
        QTest::addRow("parent") << "Desktop"
                                << "..";
        QTest::addRow("empty name") << "Desktop"
                                    << "";
    }
    void createShortcutRefuses()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        TestEnv env;
        try {
            CreateShortcut("/x/velmar", folder, name, "", 1, 0);
            QFAIL("written");
        } catch (const platform::Exception &e) {
            // Each refusal throws with the same number.
            QCOMPARE(e.number(), qint64(5));
        }
        QCOMPARE(QDir(platform::desktopFolder()).entryList(QDir::Files), QStringList());
        // The ../x case must not have written an entry into the test folder either.
        QVERIFY(!QFileInfo::exists(env.folder() + "/x.desktop"));
    }
};

// Generates main, which runs every private slot of tst_fileprocs in turn.
QTEST_MAIN(tst_fileprocs)
#include "tst_fileprocs.moc"
