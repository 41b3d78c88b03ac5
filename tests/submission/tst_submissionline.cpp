/*
 * Exercises the submission writer stack, from the field formatters up to files on disk.
 * Table-driven values go through the text, padded, amount and raw field rules and are compared as
 * strings. SubmissionLineWriter is pointed at a QBuffer or at FailingDevice to check the UTF-16
 * byte stream, its single leading mark, the CRLF endings and how it stops after the first failure.
 * SubmissionFile is opened, written and committed in temporary folders to show that an earlier
 * file survives any failure and that no stray entries remain. Path building, year/month validation
 * and month folder creation close the suite, and error texts must name the path and carry no other
 * Latin text.
 */
#include "SubmissionLine.h"

#include "Error.h"
#include "SubmissionTestFiles.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace submission;
using namespace submissiontest;

namespace {

// A device that takes a number of bytes and then refuses every write.
class FailingDevice : public QIODevice
{
public:
    // Opened write-only at construction so the writer can use it directly; room is the byte budget
    // for the device's whole life.
    explicit FailingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    // Every accepted byte in order, which tests compare against the expected stream.
    QByteArray taken;

protected:
    // Reads are refused; only writing is under test here.
    qint64 readData(char *, qint64) override { return -1; }
    // All or nothing: a chunk larger than the remaining room is rejected whole and never partly
    // taken, so taken holds exactly the chunks that fitted. With room 12, chunks totalling 12
    // bytes leave 0, and any later non-empty chunk returns -1.
    qint64 writeData(const char *data, qint64 size) override
    {
        if (size > m_room)
            return -1;
        m_room -= size;
        taken.append(data, size);
        return size;
    }

private:
    qint64 m_room;
};

} // namespace

class TestSubmissionLine : public QObject
{
    Q_OBJECT

private slots:
    void fieldRules_data();
    void fieldRules();
    void linesAreUtf16WithOneMarkAndCrLf();
    void emptyWriterWritesNothing();
    void failingDeviceStopsTheWriter();
    void fileReplacesEarlierOnlyWhenWhole();
    void failureAfterFirstLinesKeepsEarlierFile();
    void abandonedFileLeavesNoTemporaryFile();
    void writeFailureOnDiskKeepsEarlierFile_data();
    void writeFailureOnDiskKeepsEarlierFile();
    void openFailuresNameThePath_data();
    void openFailuresNameThePath();
    void paths();
    void yearAndMonth_data();
    void yearAndMonth();
    void monthFolderIsMadeOuterFirst();
    void monthFolderInTheWayOfAFile();
};

void TestSubmissionLine::fieldRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // A null QVariant that still carries the QString type, so the rules see a typed null rather
    // than an invalid value.
    const QVariant null{QMetaType::fromType<QString>()};
    QTest::addRow("text: null") << "text" << null << 6 << "";
    QTest::addRow("text: blanks only") << "text" << QVariant("   ") << 6 << "";
    // The text rule trims first and then cuts: '   12345678' loses its three leading blanks before
    // six units are kept, giving 123456.
    QTest::addRow("text: trimmed before the cut")
        << "text" << QVariant("   12345678") << 6 << "123456";
    // After the cut to five units, 'abc  ' is trimmed again, so the trailing blanks the cut left
    // behind are dropped.
    QTest::addRow("text: cut ends in blanks") << "text" << QVariant("abc   defg") << 5 << "abc";
    // Only the space character counts as a blank for trimming; tabs and the no-break space in the
    // next row survive.
    QTest::addRow("text: tab is not a blank") << "text" << QVariant("\tab\t") << 6 << "\tab\t";
    QTest::addRow("text: no-break space stays")
        << "text" << QVariant(QStringLiteral("\u00a0ab")) << 6 << QStringLiteral("\u00a0ab");
    // Width counts UTF-16 units: the three letters before the space are one unit each, so width 3
    // stops just before the space.
    QTest::addRow("text: width in UTF-16 units")
        << "text" << QVariant(QStringLiteral("کيش ملک")) << 3 << QStringLiteral("کيش");
    QTest::addRow("text: line break kept for the line")
        << "text" << QVariant("a\r\nb") << 10 << "a\r\nb";
    // Padded fills on the right with spaces to exactly the width: 10 digits at width 12 gain two
    // blanks.
    QTest::addRow("padded: short") << "padded" << QVariant("1234567890") << 12 << "1234567890  ";
    QTest::addRow("padded: trimmed first") << "padded" << QVariant("  89 ") << 4 << "89  ";
    QTest::addRow("padded: cut") << "padded" << QVariant("123456789012345") << 12 << "123456789012";
    // Trimming comes before the cut, so '12 4' cut to three keeps its inner blank as the last
    // character and is not trimmed again.
    QTest::addRow("padded: cut keeps inner blanks") << "padded" << QVariant("12 4") << 3 << "12 ";
    // A null value pads to a full-width run of blanks.
    QTest::addRow("padded: null") << "padded" << null << 2 << "  ";
    QTest::addRow("left: short") << "left" << QVariant("7") << 3 << "  7";
    // Amount turns null, empty and all-blank input into 0.
    QTest::addRow("amount: null") << "amount" << null << 15 << "0";
    QTest::addRow("amount: empty") << "amount" << QVariant("") << 15 << "0";
    QTest::addRow("amount: blanks") << "amount" << QVariant("    ") << 15 << "0";
    QTest::addRow("amount: blanks around") << "amount" << QVariant(" 12 ") << 15 << "12";
    // Amount and raw cut before they trim, the reverse of text: the first 15 units are three
    // blanks and 12 digits, so only 123456789012 remains.
    QTest::addRow("amount: cut with its blanks")
        << "amount" << QVariant("   123456789012345") << 15 << "123456789012";
    QTest::addRow("amount: cut") << "amount" << QVariant("1234567890123456") << 15
                                 << "123456789012345";
    QTest::addRow("raw: null") << "raw" << null << 10 << "";
    // The first ten units '  12345678' are trimmed to eight digits; a null raw value gives an
    // empty string.
    QTest::addRow("raw: cut with its blanks")
        << "raw" << QVariant("  123456789") << 10 << "12345678";
}

void TestSubmissionLine::fieldRules()
{
    QFETCH(QString, rule);
    QFETCH(QVariant, value);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QString got;
    // The rule column picks the formatter; any name not matched above falls through to rawField.
    if (rule == "text")
        got = textField(value, width);
    else if (rule == "padded")
        got = paddedField(value, width);
    else if (rule == "left")
        got = paddedField(value, width, Pad::Left);
    else if (rule == "amount")
        got = amountField(value, width);
    else
        got = rawField(value, width);
    QCOMPARE(got, expected);
}

void TestSubmissionLine::linesAreUtf16WithOneMarkAndCrLf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SubmissionLineWriter lines(&buffer);
    // One writeFields call counts as one line. Its fields include an empty string, an apostrophe,
    // an embedded CRLF, quotes and a comma, and the reference file fixes how each is written.
    QVERIFY(lines.writeFields({paddedField(QString("1234567890"), 12), QString(),
                               QStringLiteral("کيش'ي"), "a\r\nb", "\"q\"", "x,y"}));
    QVERIFY(lines.writeLine(QStringLiteral("۱۲ ملک")));
    QVERIFY(lines.writeLine("z\r"));
    QVERIFY(lines.ok());
    QCOMPARE(lines.linesWritten(), 3);
    // Compared byte for byte with the stored reference, so any change to encoding, mark or
    // separators shows here.
    QCOMPARE(buffer.data(), readFile(QFINDTESTDATA("data/lines.txt")));
}

void TestSubmissionLine::emptyWriterWritesNothing()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SubmissionLineWriter lines(&buffer);
    QVERIFY(lines.ok());
    QCOMPARE(buffer.data().size(), 0); // the mark comes with the first line
}

void TestSubmissionLine::failingDeviceStopsTheWriter()
{
    // Room for the mark and the first line only.
    FailingDevice device(2 + 2 * 5);
    // Mark (2 bytes) plus 'abc' and CRLF as UTF-16 (10 bytes) use up all 12 bytes of room.
    SubmissionLineWriter lines(&device);
    QVERIFY(lines.writeLine("abc"));
    // The second line needs ten more bytes with no room left, so it fails and the writer's state
    // turns bad.
    QVERIFY(!lines.writeLine("def"));
    QVERIFY(!lines.ok());
    QVERIFY(!lines.errorString().isEmpty());
    // The error text may contain no Latin letters at all, since the only allowed Latin text is the
    // empty string.
    QVERIFY(!hasLatinBesides(lines.errorString(), QString()));
    QVERIFY(!lines.writeLine("")); // nothing more after a failure
    QCOMPARE(lines.linesWritten(), 1);
    // Only the mark FF FE and 'abc' with CRLF in UTF-16LE reached the device; nothing of 'def' was
    // taken.
    QCOMPARE(device.taken, QByteArray("\xff\xfe"
                                      "a\0b\0c\0\r\0\n\0",
                                      12));
}

void TestSubmissionLine::fileReplacesEarlierOnlyWhenWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("WK138901.TXT");
    writeBytes(path, "earlier");
    SubmissionFile file(path);
    // open succeeds while the earlier file still exists, and the written line stays out of path
    // until commit.
    QVERIFY(file.open());
    QVERIFY(file.lines().writeLine("abc"));
    QCOMPARE(readFile(path), QByteArray("earlier")); // untouched until committed
    QVERIFY(file.commit());
    // After commit the target holds the mark and the line, and the listing shows no extra entry
    // left over from writing.
    QCOMPARE(readFile(path), QByteArray("\xff\xfe"
                                        "a\0b\0c\0\r\0\n\0",
                                        12));
    QCOMPARE(entries(dir.path()), QStringList{"WK138901.TXT"});
}

void TestSubmissionLine::failureAfterFirstLinesKeepsEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("WH138901.TXT");
    writeBytes(path, "earlier");
    SubmissionFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.lines().writeLine("header"));
    QVERIFY(file.lines().writeLine("first employee"));
    // The caller meets a failure (a database error, a refused row) midway.
    file.lines().setError(QStringLiteral("خواندن رديفها ناتمام ماند"));
    QVERIFY(!file.lines().writeLine("second employee"));
    QVERIFY(!file.commit());
    // commit reports the message given to setError unchanged.
    QCOMPARE(file.errorString(), QStringLiteral("خواندن رديفها ناتمام ماند"));
    QCOMPARE(readFile(path), QByteArray("earlier"));
    QCOMPARE(entries(dir.path()), QStringList{"WH138901.TXT"});
}

void TestSubmissionLine::abandonedFileLeavesNoTemporaryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("WK138901.TXT");
    {
        SubmissionFile file(path);
        QVERIFY(file.open());
        // 20000 characters make 40000 bytes of UTF-16, enough to push data out to the file system
        // before the scope ends without a commit.
        QVERIFY(file.lines().writeLine(QString(20000, QLatin1Char('x')))); // past any buffer
    } // an exception took the writer away
    // Destroying an uncommitted file removes whatever it had written, so the folder is left empty.
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestSubmissionLine::writeFailureOnDiskKeepsEarlierFile_data()
{
    QTest::addColumn<int>("room");  // bytes a file may hold
    QTest::addColumn<int>("lines"); // lines of 40 digits offered
    // Each line is 40 digits plus CRLF, 84 bytes, so 4000 lines come to 336000 bytes. That is well
    // past 65536, so a write fails before commit.
    QTest::addRow("past the write buffer") << 64 * 1024 << 4000;
    // 2 + 3 × 84 = 254 bytes exceed 100, yet all three writes succeed into the buffer; the limit
    // is met only when commit flushes.
    QTest::addRow("within the write buffer") << 100 << 3; // fails only at the last flush
}

void TestSubmissionLine::writeFailureOnDiskKeepsEarlierFile()
{
    QFETCH(int, room);
    QFETCH(int, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("WH138901.TXT");
    writeBytes(path, "earlier");
    bool committed = true;
    QString error;
    {
        // The limit lives inside the block, so it no longer applies when the checks below read and
        // list files.
        const FileSizeLimit limit{rlim_t(room)};
        SubmissionFile file(path);
        QVERIFY(file.open());
        // Stops at the first refused line, so the case past the buffer never offers all 4000.
        for (int i = 0; i < lines && file.lines().writeLine(QString(40, QLatin1Char('9'))); ++i) {
        }
        committed = file.commit();
        error = file.errorString();
    }
    QVERIFY(!committed);
    // The message must name the target path in native separators and carry no other Latin text.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(!hasLatinBesides(error, QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("earlier"));
    QCOMPARE(entries(dir.path()), QStringList{"WH138901.TXT"});
}

void TestSubmissionLine::openFailuresNameThePath_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("named"); // the part of the path the message names
    // Each setup puts a different obstacle on the path; named is the part of it that the message
    // must point at.
    QTest::addRow("missing folder") << "missing"
                                    << "/nothere";
    QTest::addRow("folder is a file") << "file"
                                      << "/plain";
    QTest::addRow("folder in the file's place") << "dir"
                                                << "/WK138901.TXT";
}

void TestSubmissionLine::openFailuresNameThePath()
{
    QFETCH(QString, setup);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QString path;
    if (setup == "missing") {
        path = dir.path() + "/nothere/WK138901.TXT";
    } else if (setup == "file") {
        writeBytes(dir.filePath("plain"), "x");
        path = dir.path() + "/plain/WK138901.TXT";
    } else {
        QVERIFY(QDir(dir.path()).mkdir("WK138901.TXT"));
        path = dir.path() + "/WK138901.TXT";
    }
    SubmissionFile file(path);
    QVERIFY(!file.open());
    // After a failed open, writing and committing are refused too.
    QVERIFY(!file.lines().writeLine("abc"));
    QVERIFY(!file.commit());
    const QString shown = QDir::toNativeSeparators(dir.path() + named);
    QVERIFY2(file.errorString().contains(shown), qPrintable(file.errorString()));
    QVERIFY2(!hasLatinBesides(file.errorString(), shown), qPrintable(file.errorString()));
    // No file appears at the path; in the third case it is still a directory.
    QVERIFY(!QFileInfo(path).isFile());
}

void TestSubmissionLine::paths()
{
    // Layout: root/ERSAL/ then year and month joined, and the file name is the prefix plus year
    // plus month with .TXT.
    QCOMPARE(monthFolderPath("/opt/velmar", "1389", "01"), QString("/opt/velmar/ERSAL/138901"));
    QCOMPARE(submissionFilePath("/opt/velmar", "WK", "1389", "01"),
             QString("/opt/velmar/ERSAL/138901/WK138901.TXT"));
    QCOMPARE(submissionFilePath("/opt/velmar", "WH", "1390", "12"),
             QString("/opt/velmar/ERSAL/139012/WH139012.TXT"));
}

void TestSubmissionLine::yearAndMonth_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("valid");
    // Among these cases only four ASCII digits for the year and two for the month are accepted.
    // Anything that could alter a path, such as '..', a slash or a blank, is refused.
    QTest::addRow("1389 01") << "1389"
                             << "01" << true;
    QTest::addRow("short year") << "139"
                                << "01" << false;
    QTest::addRow("five digits") << "13890"
                                 << "01" << false;
    QTest::addRow("letters") << "13a9"
                             << "01" << false;
    QTest::addRow("climbing up") << ".."
                                 << "01" << false;
    QTest::addRow("slash") << "13/9"
                           << "01" << false;
    QTest::addRow("apostrophe") << "138'"
                                << "01" << false;
    QTest::addRow("Persian digits") << QStringLiteral("۱۳۸۹") << "01" << false;
    QTest::addRow("blank") << "1389 "
                           << "01" << false;
    QTest::addRow("one-digit month") << "1389"
                                     << "1" << false;
    QTest::addRow("empty month") << "1389"
                                 << "" << false;
}

void TestSubmissionLine::yearAndMonth()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(bool, valid);
    QCOMPARE(isValidYearMonth(year, month), valid);
}

void TestSubmissionLine::monthFolderIsMadeOuterFirst()
{
    QTemporaryDir dir;
    // ERSAL does not exist yet, so the call must create it before the month folder.
    ensureMonthFolder(dir.path(), "1389", "01");
    QVERIFY(QFileInfo(dir.path() + "/ERSAL/138901").isDir());
    ensureMonthFolder(dir.path(), "1389", "01"); // again: nothing to do
    QCOMPARE(entries(dir.path() + "/ERSAL"), QStringList{"138901"});
}

void TestSubmissionLine::monthFolderInTheWayOfAFile()
{
    QTemporaryDir dir;
    // A plain file named ERSAL blocks the outer folder.
    writeBytes(dir.filePath("ERSAL"), "x");
    try {
        ensureMonthFolder(dir.path(), "1389", "01");
        QFAIL("no failure");
    } catch (const platform::Exception &e) {
        const QString shown = QDir::toNativeSeparators(dir.filePath("ERSAL"));
        QVERIFY2(e.description().contains(shown), qPrintable(e.description()));
        QVERIFY(!hasLatinBesides(e.description(), shown));
    }
}

// No GUI application object is needed: only devices, files and folders are used.
QTEST_GUILESS_MAIN(TestSubmissionLine)
#include "tst_submissionline.moc"
