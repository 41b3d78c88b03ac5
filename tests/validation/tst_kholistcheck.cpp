/*
 * Tests checkKholListFile, which checks a comma-separated list file stored as UTF-16 with CRLF
 * line ends and writes a numbered report. In reports_data each row builds its expected report with
 * Expected, which adds per-line helpers to ExpectedReport. reports writes the row's content to a
 * file in m_dir, runs the check with the fixed stamp, and compares report text, error count and
 * outcome. The remaining tests cover refusal before checking: a bad name or path gives Stopped, an
 * empty file or refused file gives FileError, and a throwing stamp source gives Failed.
 */
#include "CheckFile.h"
#include "CheckFixtures.h"
#include "CheckTexts.h"
#include "KholListCheck.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace validation;
using namespace checkfixtures;

namespace {

// A correct summary line, payment in cash (1).
QStringList correctFields()
{
    // Field n sits at index n-1. Field 19 is "1", so the line is paid in cash and the cheque
    // fields 20 to 24 stay empty, as do fields 7 to 15.
    return {u"411122223333"_s,
            u"1405"_s,
            u"09"_s,
            u"1000000"_s,
            u"900000"_s,
            u"50000"_s,
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            u"14050910"_s,
            u"12"_s,
            u"0"_s,
            u"1"_s,
            {},
            {},
            {},
            {},
            {},
            u"50000"_s};
}

// The expected report, composed line by line as the check must write it.
class Expected : public ExpectedReport
{
public:
    explicit Expected(bool errorsOnly) : ExpectedReport(CheckKind::Khol, errorsOnly) {}

    // A count of exactly 25 gives the ok line with the line number. Any other count gives the
    // count error naming 25 and the count found, for example countError(..., 25, 20) for a line of
    // 20 fields.
    void lineHead(int number, int found)
    {
        lineLines(number);
        if (found == 25)
            ok(kFieldCountOk + QString::number(number) + kFieldCountOkEnd);
        else
            countError(kFieldCountOpeningKhol, 25, found);
    }
    // Writes only the field's header lines; the caller must append that field's ok or error lines
    // right after.
    void field(int number, const QString &header, const QString &value)
    {
        fieldLines(number, header, value);
    }
    // Used for fields a short line lacks, such as 21 to 25 when the line has only 20 fields.
    void missing(int number, const QString &header) { missingLines(number, header); }
};

QString fill(const QString &pattern, const QString &label, int n)
{
    // Works on a copy, so the shared pattern constant is left unchanged. For example, fill(kCash,
    // kKholLabel21, 8) puts field 21's label and the number 8 into the cash message.
    return QString(pattern).replace(u"<label>"_s, label).replace(u"<n>"_s, QString::number(n));
}

// Index 0 is empty so that kHeaders[n] is the header for field n, from 1 to 25.
const QString kHeaders[26] = {
    {},           kKholHeader1,  kKholHeader2, kKholHeader3, kKholLabel4,  kKholLabel5,
    kKholLabel6,  kKholLabel7,   kKholLabel8,  kKholLabel9,  kKholLabel10, kKholLabel11,
    kKholLabel12, kKholLabel13,  kKholLabel14, kKholLabel15, kKholLabel16, kKholLabel17,
    kKholLabel18, kKholHeader19, kKholLabel20, kKholLabel21, kKholLabel22, kKholHeader23,
    kKholLabel24, kKholLabel25};

// Fields 1 to 25 of a line whose every value is right, payment in cash.
void correctFieldsReport(Expected &e, const QStringList &f, int from = 1, int to = 25)
{
    // The from and to bounds let a row take the correct results for some field ranges and write
    // the fields in between by hand.
    for (int n = from; n <= to; ++n) {
        e.field(n, kHeaders[n], f.at(n - 1));
        // Fields 20 to 24 always get one combined length-and-kind line here, whatever their value.
        // Callers therefore use this range only where those fields pass as cash.
        if (n >= 20 && n <= 24) {
            e.ok(kOkLengthAndKind);
        } else if (f.at(n - 1).isEmpty()) {
            e.ok(kOkChars);
        } else {
            e.ok(kOkLength);
            e.ok(kOkChars);
        }
    }
}

} // namespace

class TestKholListCheck : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so every fixture written through writeFile shares this one
    // directory.
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        return writeFixture(m_dir, name, bytes);
    }

    CheckResult run(const QString &path, bool errorsOnly)
    {
        // fixedStamp keeps the date and time in the start and end lines fixed, so the expected
        // text can match exactly.
        return checkKholListFile(path, CheckOptions{errorsOnly, fixedStamp});
    }

private slots:
    void reports_data();
    void reports();
    void nameAndPath_data();
    void nameAndPath();
    void emptyFile_data();
    void emptyFile();
    void refusedFiles_data();
    void refusedFiles();
    void unexpectedFailureKeepsReport();
};

void TestKholListCheck::reports_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("errorsOnly");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("errors");

    // The expected error count comes from the same Expected object as the text, so the two cannot
    // drift apart.
    const auto row = [](const char *name, const QString &content, bool errorsOnly,
                        const Expected &e) {
        QTest::addRow("%s", name) << content << errorsOnly << e.text() << e.errors();
    };
    const QStringList good = correctFields();
    const QString goodLine = good.join(u',');

    // The correct line is run in both modes. Only full mode also runs it without a final CRLF, and
    // that case expects the identical report.
    for (bool errorsOnly : {false, true}) {
        Expected e(errorsOnly);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, good);
        e.end();
        row(errorsOnly ? "correct, errors only" : "correct", goodLine + u"\r\n"_s, errorsOnly, e);
        if (!errorsOnly)
            row("correct, no final line end", goodLine, false, e);
    }
    {
        // Payment method 3 is cash too; a cheque date is then an error.
        QStringList f = good;
        // f[18] is field 19 (payment method) and f[20] is field 21 (cheque date). Under cash, a
        // filled field 21 gets the cash error with bound 8.
        f[18] = u"3"_s;
        f[20] = u"14050915"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, f, 1, 20);
        e.field(21, kKholLabel21, f[20]);
        e.err(fill(kCash, kKholLabel21, 8));
        correctFieldsReport(e, f, 22, 25);
        e.end();
        row("cash 3 with cheque date", f.join(u',') + u"\r\n"_s, false, e);
    }
    {
        // Method 2 is non-cash with every cheque field filled. Fields 20 to 24 then each get
        // separate length and character ok lines, and field 23 passes with letters, spaces and
        // digits.
        QStringList f = good;
        f[18] = u"2"_s;
        f[19] = u"123456789012345"_s;
        f[20] = u"14050915"_s;
        f[21] = u"17"_s;
        f[22] = u"شعبه 12 مرکزي"_s;
        f[23] = u"1234567890"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, f, 1, 19);
        for (int n = 20; n <= 24; ++n) {
            e.field(n, kHeaders[n], f[n - 1]);
            e.ok(kOkLength);
            e.ok(kOkChars);
        }
        correctFieldsReport(e, f, 25, 25);
        e.end();
        row("non-cash, correct", f.join(u',') + u"\r\n"_s, false, e);
    }
    {
        QStringList f = good;
        f[18] = u"2"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, f, 1, 19);
        // These are the bounds for fields 20 to 24 in order. Field 23 takes its own length message
        // instead, so its entry of 25 is not passed to fill.
        const int bounds[] = {15, 8, 2, 25, 13};
        for (int n = 20; n <= 24; ++n) {
            e.field(n, kHeaders[n], {});
            if (n == 23) {
                e.err(kKhol23Length);
                e.ok(kOkChars);
            } else {
                e.err(fill(kNonCash, kHeaders[n], bounds[n - 20]));
            }
        }
        correctFieldsReport(e, f, 25, 25);
        e.end();
        row("non-cash, cheque fields empty", f.join(u',') + u"\r\n"_s, false, e);
    }
    {
        // 02 counts as non-cash although its length is wrong; a branch name of digits.
        QStringList f = good;
        // "02" fails field 19's exact length of 1 yet still switches on the non-cash rules. Field
        // 20 with 16 characters exceeds 15 and field 22 with 3 exceeds 2. An all-digit field 23 is
        // refused with code 49 ('1'), and field 24 "12a" with code 97 ('a').
        f[18] = u"02"_s;
        f[19] = u"1234567890123456"_s;
        f[20] = u"14050915"_s;
        f[21] = u"171"_s;
        f[22] = u"1234"_s;
        f[23] = u"12a"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, f, 1, 18);
        e.field(19, kKholHeader19, f[18]);
        e.err(fill(kRequired, kKholLabel19, 1));
        e.ok(kOkChars);
        e.field(20, kKholLabel20, f[19]);
        e.err(fill(kNonCash, kKholLabel20, 15));
        e.ok(kOkChars);
        e.field(21, kKholLabel21, f[20]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.field(22, kKholLabel22, f[21]);
        e.err(fill(kNonCash, kKholLabel22, 2));
        e.ok(kOkChars);
        e.field(23, kKholHeader23, f[22]);
        e.ok(kOkLength);
        e.err(kKhol23Digit + codeTail(u" 49"_s));
        e.field(24, kKholLabel24, f[23]);
        e.ok(kOkLength);
        e.err(fill(kNonDigit, kKholLabel24, 13) + codeTail(u" 97"_s));
        correctFieldsReport(e, f, 25, 25);
        e.end();
        row("non-cash 02, wrong cheque fields", f.join(u',') + u"\r\n"_s, false, e);
    }
    {
        // Each row's code tail is the code of the first offending character: 'a' is 97, ' ' is 32
        // and '/' is 47. An empty value gives -1. Fields 2 and 3 need exact lengths of 4 and 2,
        // fields 16, 17 and 19 need 8, 6 and 1, and fields 4, 11, 18 and 25 allow at most 15, 17,
        // 4 and 15 characters.
        QStringList f = good;
        f[0] = u"41112222333a"_s;
        f[1] = QString();
        f[2] = u"3"_s;
        f[3] = u"1234567890123456"_s; // 16 digits
        f[4] = u"12a"_s;
        f[5] = u"12345678901"_s;         // 11 digits
        f[6] = u"1234567890a"_s;         // 11 characters with a letter
        f[9] = u"12345678901234567"_s;   // 17 digits
        f[10] = u"123456789012345678"_s; // 18 digits
        f[11] = u"1 2"_s;
        f[12] = u"-5"_s;
        f[13] = u"1E3"_s;
        f[15] = u"1405/09/10"_s;
        f[16] = QString();
        f[17] = u"12345"_s;
        f[18] = u"12"_s;
        f[24] = u"1234567890123456"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 25);
        e.field(1, kKholHeader1, f[0]);
        e.ok(kOkLength);
        e.err(fill(kNonDigit, kKholLabel1, 12) + codeTail(u" 97"_s));
        e.field(2, kKholHeader2, f[1]);
        e.err(fill(kLengthExactOpen, kKholLabel2, 4));
        e.err(fill(kNonDigit, kKholLabel2, 4) + codeTail(u"-1"_s));
        e.field(3, kKholHeader3, f[2]);
        e.err(fill(kLengthExactOpen, kKholLabel3, 2));
        e.ok(kOkChars);
        e.field(4, kKholLabel4, f[3]);
        e.err(fill(kLengthMax, kKholLabel4, 15));
        e.ok(kOkChars);
        e.field(5, kKholLabel5, f[4]);
        e.ok(kOkLength);
        e.err(fill(kNonDigit, kKholLabel5, 15) + codeTail(u" 97"_s));
        e.field(6, kKholLabel6, f[5]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.field(7, kKholLabel7, f[6]);
        e.ok(kOkLength);
        e.err(fill(kNonDigit, kKholLabel7, 15) + codeTail(u" 97"_s));
        correctFieldsReport(e, f, 8, 9);
        e.field(10, kKholLabel10, f[9]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.field(11, kKholLabel11, f[10]);
        e.err(fill(kLengthMax, kKholLabel11, 17));
        e.ok(kOkChars);
        e.field(12, kKholLabel12, f[11]);
        e.ok(kOkLength);
        e.err(fill(kNonDigit, kKholLabel12, 17) + codeTail(u" 32"_s));
        correctFieldsReport(e, f, 13, 15); // "-5" and "1E3" pass the digit rule
        e.field(16, kKholLabel16, f[15]);
        e.err(fill(kRequired, kKholLabel16, 8));
        e.err(fill(kNonDigit, kKholLabel16, 8) + codeTail(u" 47"_s));
        e.field(17, kKholLabel17, f[16]);
        e.err(fill(kRequired, kKholLabel17, 6));
        e.err(fill(kNonDigit, kKholLabel17, 6) + codeTail(u"-1"_s));
        e.field(18, kKholLabel18, f[17]);
        e.err(fill(kLengthMax, kKholLabel18, 4));
        e.ok(kOkChars);
        e.field(19, kKholHeader19, f[18]);
        e.err(fill(kRequired, kKholLabel19, 1));
        e.ok(kOkChars);
        correctFieldsReport(e, f, 20, 24);
        e.field(25, kKholLabel25, f[24]);
        e.err(fill(kLengthMax, kKholLabel25, 15));
        e.ok(kOkChars);
        e.end();
        row("field errors", f.join(u',') + u"\r\n"_s, false, e);
    }
    // Errors-only mode. An empty method gets both the required-length error and the non-digit
    // error with -1, while "a" gets only the non-digit error with 97. Both are then taken as cash,
    // so "1" in field 21 is a cash error.
    for (const QString &method : {QString(), u"a"_s}) {
        // Field 19 not a number: reported, counted as cash, and the run goes on.
        QStringList f = good;
        f[18] = method;
        f[20] = u"1"_s;
        Expected e(true);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, f, 1, 18);
        e.field(19, kKholHeader19, method);
        if (method.isEmpty())
            e.err(fill(kRequired, kKholLabel19, 1));
        e.err(fill(kNonDigit, kKholLabel19, 1) + codeTail(method.isEmpty() ? u"-1"_s : u" 97"_s));
        correctFieldsReport(e, f, 20, 20);
        e.field(21, kKholLabel21, f[20]);
        e.err(fill(kCash, kKholLabel21, 8));
        correctFieldsReport(e, f, 22, 25);
        e.end();
        row(method.isEmpty() ? "payment method empty" : "payment method a",
            f.join(u',') + u"\r\n"_s, true, e);
    }
    {
        // Huge numbers read without overflow.
        QStringList f = good;
        // "1E999" breaks only the length rule for field 19, and fields 20 to 24 then get cash
        // results. The 40000 nines in field 25 give only the length error.
        f[18] = u"1E999"_s;
        f[24] = QString(40000, u'9');
        Expected e(true);
        e.start();
        e.lineHead(1, 25);
        correctFieldsReport(e, f, 1, 18);
        e.field(19, kKholHeader19, f[18]);
        e.err(fill(kRequired, kKholLabel19, 1));
        correctFieldsReport(e, f, 20, 24);
        e.field(25, kKholLabel25, f[24]);
        e.err(fill(kLengthMax, kKholLabel25, 15));
        e.end();
        row("huge numbers", f.join(u',') + u"\r\n"_s, true, e);
    }
    {
        // A short first line, then a second line of 24 fields and one of 27.
        const QStringList f = good.mid(0, 20);
        QStringList second = good.mid(0, 24);
        QStringList third = good;
        third << u" "_s << u"x"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 20);
        correctFieldsReport(e, f, 1, 20);
        for (int n = 21; n <= 25; ++n)
            e.missing(n, kHeaders[n]);
        e.lineHead(2, 24);
        e.lineHead(3, 27);
        e.extra(26, 3, kExtraFieldOpen + u" "_s + kExtraFieldCode + u"32"_s + kExtraFieldClose);
        e.extra(27, 3, kExtraFieldOpen + u"x"_s + kExtraFieldCode + u"120"_s + kExtraFieldClose);
        e.end();
        row("short and long lines",
            f.join(u',') + u"\r\n"_s + second.join(u',') + u"\r\n"_s + third.join(u',') + u"\r\n"_s,
            false, e);
    }
    {
        // A long first line with an empty extra field; nothing after an empty line.
        QStringList f = good;
        // An empty extra field is reported with kExtraComma instead of the value form. The empty
        // second line ends the check, so "rest,of,file" adds nothing.
        f << u"x"_s << QString();
        Expected e(false);
        e.start();
        e.lineHead(1, 27);
        correctFieldsReport(e, f);
        e.extra(26, 1, kExtraFieldOpen + u"x"_s + kExtraFieldCode + u"120"_s + kExtraFieldClose);
        e.extra(27, 1, kExtraComma);
        e.end();
        row("long line, then empty line", f.join(u',') + u"\r\n\r\nrest,of,file\r\n"_s, false, e);
    }
    {
        // Control characters in a value are shown and never end a report line.
        QStringList f = good;
        // A lone CR or LF inside a value does not end the file line; only CRLF does. In the
        // report, NUL, CR and LF show as the control pictures U+2400, U+240D and U+240A, and
        // U+202E shows as the text "[U+202E]". A filled field 23 under cash gets the cash error
        // with bound 25.
        f[22] = u"a\u0000b\u202Ec\rd\ne"_s;
        f << u"\u200F\n"_s;
        Expected e(false);
        e.start();
        e.lineHead(1, 26);
        correctFieldsReport(e, f, 1, 22);
        e.field(23, kKholHeader23, u"a\u2400b[U+202E]c\u240Dd\u240Ae"_s);
        e.err(fill(kCash, kKholLabel23, 25));
        correctFieldsReport(e, f, 24, 25);
        e.extra(26, 1,
                kExtraFieldOpen + u"[U+200F]\u240A"_s + kExtraFieldCode + u"254"_s +
                    kExtraFieldClose);
        e.end();
        row("control characters", f.join(u',') + u"\r\n"_s, false, e);
    }
    {
        // A first line that is empty checks nothing.
        Expected e(false);
        e.start();
        e.end();
        // The good line after the empty first line is never checked, so the report holds only
        // start and end lines.
        row("first line empty", u"\r\n"_s + goodLine + u"\r\n"_s, false, e);
    }
}

void TestKholListCheck::reports()
{
    QFETCH(QString, content);
    QFETCH(bool, errorsOnly);
    QFETCH(QString, expected);
    QFETCH(int, errors);

    // This name passes the name rule, unlike the WH name used in nameAndPath_data.
    const QString path = writeFile(u"WK140509.TXT"_s, utf16File(content));
    const CheckResult r = run(path, errorsOnly);
    // compareLines runs before the exact comparison to show which lines differ.
    compareLines(r.report, expected);
    QCOMPARE(r.report, expected);
    QCOMPARE(r.errorCount, errors);
    QCOMPARE(r.outcome, CheckOutcome::Finished);
    QVERIFY(r.message.isEmpty());
    // No line of the report is broken by a lone CR or LF.
    QCOMPARE(r.report.count(u'\r'), r.report.count(u"\r\n"_s));
    QCOMPARE(r.report.count(u'\n'), r.report.count(u"\r\n"_s));
}

void TestKholListCheck::nameAndPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addRow("no file") << QString() << kKholNoFile;
    QTest::addRow("salary list name") << u"WH140509.TXT"_s << kKholWrongName;
}

void TestKholListCheck::nameAndPath()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // An empty name stands for no file at all, so an empty path is passed; the content of a
    // written file plays no part.
    const QString path = name.isEmpty() ? QString() : writeFile(name, utf16File(u"x\r\n"_s));
    const CheckResult r = run(path, false);
    QCOMPARE(r.outcome, CheckOutcome::Stopped);
    QCOMPARE(r.errorCount, 1);
    // A Stopped report holds the start line with the fixed date and time and one numbered plain
    // error, with no end line.
    QCOMPARE(r.report, kStartKhol + kStartStamp + kDate + u" - "_s + kTime + u")\r\n"_s +
                           kPlainError + u"1 : "_s + message + u"\r\n"_s);
}

void TestKholListCheck::emptyFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("no byte") << QByteArray();
    // FF FE is the UTF-16 little-endian byte order mark; the third row adds an encoded CRLF. All
    // three rows count as empty.
    QTest::addRow("mark alone") << QByteArray("\xFF\xFE", 2);
    QTest::addRow("mark and line end") << QByteArray("\xFF\xFE\r\0\n\0", 6);
}

void TestKholListCheck::emptyFile()
{
    QFETCH(QByteArray, bytes);
    // Small letters pass the name rule.
    const CheckResult r = run(writeFile(u"wk140509.txt"_s, bytes), false);
    QCOMPARE(r.outcome, CheckOutcome::FileError);
    QCOMPARE(r.errorCount, 1);
    QVERIFY(r.message.isEmpty());
    Expected e(false);
    e.start();
    e.line(QString());
    e.line(kPlainError + u"1 : "_s + kEmptyKhol);
    QCOMPARE(r.report, e.text());
}

void TestKholListCheck::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("messageStart");
    QTest::addRow("utf-8 with LF") << u"utf8"_s << kFileNotUnicode;
    QTest::addRow("utf-16 with LF") << u"lf"_s << kFileLineEnds;
    QTest::addRow("odd byte count") << u"odd"_s << kFileNotUnicode;
    QTest::addRow("folder") << u"folder"_s << kFileNotRegular;
    QTest::addRow("fifo") << u"fifo"_s << kFileNotRegular;
    QTest::addRow("device") << u"device"_s << kFileNotRegular;
    QTest::addRow("over the largest size") << u"large"_s << fileTooLargeText();
    QTest::addRow("not found") << u"missing"_s << kNotFoundKhol;
}

void TestKholListCheck::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, messageStart);
    // Each row gets its own directory, so every kind starts from a fresh path. The "missing" kind
    // creates nothing there.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"WK140509.TXT"_s);
    if (kind == u"utf8") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(correctFields().join(u',').toUtf8() + "\n");
    } else if (kind == u"lf") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            utf16File(correctFields().join(u',') + u"\n"_s + correctFields().join(u',') + u"\n"_s));
    } else if (kind == u"odd") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(utf16File(u"1,2\r\n"_s) + "x");
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(u"WK140509.TXT"_s));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"device") {
        // A symbolic link to the character device /dev/zero.
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"large") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is made larger than the size limit by resizing alone, without writing any
        // content.
        QVERIFY(f.resize(kMaxCheckedFileSize + 2));
    }
    const CheckResult r = run(path, false);
    QCOMPARE(r.outcome, CheckOutcome::FileError);
    QCOMPARE(r.errorCount, 0);
    // A refused file counts no errors. The reason goes into the message, which must start with the
    // row's text and end with the isolated path, while the report holds only the start lines.
    QVERIFY2(r.message.startsWith(messageStart), qPrintable(r.message));
    QVERIFY(r.message.endsWith(isolated(path)));
    Expected e(false);
    e.start();
    QCOMPARE(r.report, e.text());
}

void TestKholListCheck::unexpectedFailureKeepsReport()
{
    // The clock fails at the end line: the report made so far is kept.
    int calls = 0;
    // The first call, for the start line, returns the fixed stamp; the next call, for the end
    // line, throws.
    const StampSource failingAtEnd = [&calls]() -> ReportStamp {
        if (++calls > 1)
            throw std::runtime_error("clock");
        return fixedStamp();
    };
    const QString path =
        writeFile(u"WK140510.TXT"_s, utf16File(correctFields().join(u',') + u"\r\n"_s));
    // Errors-only mode. The expected report holds everything up to the end line, with no end line,
    // and the outcome is Failed.
    const CheckResult r = checkKholListFile(path, CheckOptions{true, failingAtEnd});
    QCOMPARE(r.outcome, CheckOutcome::Failed);
    QVERIFY(r.message.startsWith(kUnexpectedFailure));
    Expected e(true);
    e.start();
    e.lineHead(1, 25);
    correctFieldsReport(e, correctFields());
    QCOMPARE(r.report, e.text());
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestKholListCheck)
#include "tst_kholistcheck.moc"
