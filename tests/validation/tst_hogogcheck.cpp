/*
 * Runs checkHogogFile from end to end. Each test writes a UTF-16 fixture into a temporary folder,
 * runs the check and compares its report line by line with one built by Expected. Expected adds
 * Hogog-specific helpers to ExpectedReport, each appending a field's header and then its
 * confirmations or errors in the order the check writes them. legalPayerReport,
 * employeeFieldsReport, amountsReport and employeeReport build the correct parts from those
 * helpers, so each data row spells out only the fields it changes. Other slots cover file names,
 * empty or refused files, a FIFO, and options changed while the run is going.
 */
#include "Base64.h"
#include "CheckFixtures.h"
#include "CheckTexts.h"
#include "HogogCheck.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using namespace validation;
using namespace checkfixtures;

namespace {

// The version the run is given as its own. Its Base64 text is field 22 of legalPayer, so a
// matching stamp passes without comment, while another version's stamp is reported.
const QString kVersion = u"( نسخه 1.1.38 - 89/03/03 )"_s;

// A legal payer whose every field is right, with the running version's stamp.
QStringList legalPayer()
{
    // Index n-1 holds field n. Fields 7 and 18 to 21 are empty, and field 22 is the stamp, one
    // more than the 21 the count check expects.
    return {u"411122223333"_s,
            u"12345"_s,
            u"1405"_s,
            u"09"_s,
            u"2"_s,
            u"1"_s,
            {},
            u"شرکت نمونه"_s,
            u"مرکزي"_s,
            u"411122223333"_s,
            u"1234567890"_s,
            u"02112345678"_s,
            u"تهران، خيابان 5"_s,
            u"0012345678"_s,
            u"علي"_s,
            u"احمدي"_s,
            u"مدير"_s,
            {},
            {},
            {},
            {},
            core::Base64Encode(kVersion)};
}

// An Iranian employee with his own insurance, fields 1 to 16 right; amounts all "0".
QStringList employeeFields()
{
    // Fields 1 to 16 fill the first 16 items, with fields 13 and 15 left empty.
    QStringList f{u"0012345679"_s, u"علي"_s,    u"رضايي"_s, u"حسن"_s, u"1"_s,
                  u"1234567890"_s, u"کارمند"_s, u"5"_s,     u"4"_s,   u"3"_s,
                  u"1"_s,          u"1"_s,      {},         u"1"_s,   {},
                  u"123456"_s};
    // Pads to 34 items so that every amount, fields 17 to 34, is "0", the value amountsReport
    // expects.
    while (f.size() < 34)
        f << u"0"_s;
    return f;
}

// Gives exactly `fields` fields. employeeLine(30) drops amounts 31 to 34, and a count above 34
// adds more "0" fields.
QString employeeLine(int fields)
{
    QStringList f = employeeFields();
    while (f.size() < fields)
        f << u"0"_s;
    f.resize(fields);
    return f.join(u',');
}

// Indexed by field number. Slot 0 is null and only 1 to 16 are set, and employeeHeader
// dereferences without a check, so only numbers 1 to 16 may be passed.
const QString *const kEmployeeLabels[17] = {
    nullptr,           &kEmployeeLabel1,  &kEmployeeLabel2,  &kEmployeeLabel3,  &kEmployeeLabel4,
    &kEmployeeLabel5,  &kEmployeeLabel6,  &kEmployeeLabel7,  &kEmployeeLabel8,  &kEmployeeLabel9,
    &kEmployeeLabel10, &kEmployeeLabel11, &kEmployeeLabel12, &kEmployeeLabel13, &kEmployeeLabel14,
    &kEmployeeLabel15, &kEmployeeLabel16};

// Payer headers for fields 1 to 21. The stamp field, 22, has none.
const QString *const kHeaders[22] = {
    nullptr,         &kPayerHeader1,  &kPayerHeader2,  &kPayerHeader3,  &kPayerHeader4,
    &kPayerHeader5,  &kPayerHeader6,  &kPayerHeader7,  &kPayerHeader8,  &kPayerHeader9,
    &kPayerHeader10, &kPayerHeader11, &kPayerHeader12, &kPayerHeader13, &kPayerHeader14,
    &kPayerHeader15, &kPayerHeader16, &kPayerHeader17, &kPayerHeader18, &kPayerHeader19,
    &kPayerHeader20, &kPayerHeader21};

// <name> and <label> both take the name, since templates use one or the other; <n> takes the
// number and <unit> the unit. Example: named(kPayerTemplateR, kPayerNameFileNumber, 12,
// kUnitDigits).
QString named(const QString &pattern, const QString &name, int n = 0, const QString &unit = {})
{
    return QString(pattern)
        .replace(u"<name>"_s, name)
        .replace(u"<label>"_s, name)
        .replace(u"<n>"_s, QString::number(n))
        .replace(u"<unit>"_s, unit);
}

// Only indices 17 to 34, the amount fields, are set; amountHeader dereferences the entry, so lower
// numbers must not be passed.
const QString *const kAmountLabels[35] = {
    nullptr,         nullptr,         nullptr,         nullptr,         nullptr,
    nullptr,         nullptr,         nullptr,         nullptr,         nullptr,
    nullptr,         nullptr,         nullptr,         nullptr,         nullptr,
    nullptr,         nullptr,         &kAmountLabel17, &kAmountLabel18, &kAmountLabel19,
    &kAmountLabel20, &kAmountLabel21, &kAmountLabel22, &kAmountLabel23, &kAmountLabel24,
    &kAmountLabel25, &kAmountLabel26, &kAmountLabel27, &kAmountLabel28, &kAmountLabel29,
    &kAmountLabel30, &kAmountLabel31, &kAmountLabel32, &kAmountLabel33, &kAmountLabel34};

// Every fixture line ends in CRLF; a file using LF alone is refused (see emptyAndRefusedFiles).
const QString kCrLf = u"\r\n"_s;

QString employeeHeader(int number)
{
    // The header shows the field label in brackets after the field number.
    return u" ("_s + *kEmployeeLabels[number] + u")"_s;
}

// Declared here because Expected::amountField calls it, and its definition comes after Expected.
QString amountHeader(int number);

// Builds the expected Hogog report, with errorsOnly matching the option the row runs the check
// with. Each helper appends lines in the order the check writes them for that field: header first,
// then length, then characters.
class Expected : public ExpectedReport
{
public:
    explicit Expected(bool errorsOnly) : ExpectedReport(CheckKind::Hogog, errorsOnly) {}

    void lineHead(int number) { lineLines(number); }
    void countOk(int number) { ok(kFieldCountOk + QString::number(number) + kFieldCountOkEnd); }
    void countError(int number, int expected, int found)
    {
        ExpectedReport::countError(
            number == 1 ? kFieldCountOpeningHogog1 : kFieldCountOpeningHogog2, expected, found);
    }
    void field(int number, const QString &value) { fieldLines(number, *kHeaders[number], value); }
    void missing(int number) { missingLines(number, *kHeaders[number]); }
    void employeeField(int lineNo, int number, const QString &value)
    {
        fieldLines(number, employeeHeader(number), value, lineNo);
    }
    void employeeMissing(int number) { missingLines(number, employeeHeader(number)); }
    void employeeGood(int lineNo, int number, const QString &value)
    {
        employeeField(lineNo, number, value);
        ok(kOkLength);
        ok(kOkChars);
    }
    void amountField(int lineNo, int number, const QString &value)
    {
        fieldLines(number, amountHeader(number), value, lineNo);
    }
    void amountMissing(int number) { missingLines(number, amountHeader(number)); }
    // A payer field that passes its length and character rules.
    void good(int number, const QString &value)
    {
        // Length is confirmed before characters, matching the check's order.
        field(number, value);
        ok(kOkLength);
        ok(kOkChars);
    }
    // An empty field that passes gets one combined confirmation instead of the length and
    // character pair.
    void emptyOk(int number, const QString &confirmation)
    {
        field(number, {});
        ok(confirmation);
    }
};

// Fields from..to of the correct legal payer line.
void legalPayerReport(Expected &e, int from = 1, int to = 21)
{
    // Field 7 is empty and passes length and kind. Fields 18 to 21 are empty and pass length and
    // characters. The rest carry legalPayer's values, and the stamp is never included. Rows pass a
    // range to splice these around the fields they change, for example 1 to 4, then custom lines,
    // then 11 to 14.
    const QStringList f = legalPayer();
    for (int n = from; n <= to; ++n) {
        if (n == 7)
            e.emptyOk(7, kOkLengthAndKind);
        else if (n >= 18)
            e.emptyOk(n, kOkLengthAndChars);
        else
            e.good(n, f.at(n - 1));
    }
}

QString amountHeader(int number)
{
    return u" ("_s + *kAmountLabels[number] + u")"_s;
}

// The report of a correct payer line, then the head of a line 2 of 34 fields.
void correctPayerThenLineTwo(Expected &e)
{
    e.start();
    e.lineHead(1);
    e.countOk(1);
    legalPayerReport(e);
    e.lineHead(2);
    e.countOk(2);
}

// Fields from..to of line lineNo, which holds employeeFields() there.
void employeeFieldsReport(Expected &e, int lineNo, int from = 1, int to = 16)
{
    const QStringList f = employeeFields();
    // Empty field 13 passes length and kind, and empty field 15 passes length only. Field 1 passes
    // length and characters, and then also the national-code check. Each value comes from
    // employeeFields, so the line must hold those values in the range asked for.
    for (int n = from; n <= to; ++n) {
        if (n == 13) {
            e.employeeField(lineNo, n, {});
            e.ok(kOkLengthAndKind);
        } else if (n == 15) {
            e.employeeField(lineNo, n, {});
            e.ok(kOkLength);
        } else {
            e.employeeGood(lineNo, n, f.at(n - 1));
            if (n == 1)
                e.ok(kOkMelliCode);
        }
    }
}

// Amounts from..to of line lineNo, each "0".
void amountsReport(Expected &e, int lineNo, int from = 17, int to = 34)
{
    // Every amount is "0", so each passes both its length and its character check.
    for (int n = from; n <= to; ++n) {
        e.amountField(lineNo, n, u"0"_s);
        e.ok(kOkLength);
        e.ok(kOkChars);
    }
}

// The correct employee lines from..to.
void employeeReport(Expected &e, int from, int to)
{
    // Each correct employee line has 34 fields, so its count is confirmed before its fields and
    // amounts.
    for (int n = from; n <= to; ++n) {
        e.lineHead(n);
        e.countOk(n);
        employeeFieldsReport(e, n);
        amountsReport(e, n);
    }
}

} // namespace

class TestHogogCheck : public QObject
{
    Q_OBJECT

private:
    // Holds every fixture written by this test object and lives as long as the object.
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        return writeFixture(m_dir, name, bytes);
    }

private slots:
    void reports_data();
    void reports();
    void nameAndPath_data();
    void nameAndPath();
    void emptyAndRefusedFiles_data();
    void emptyAndRefusedFiles();
    void fifoAndFinalBox();
    void optionsChangedDuringRun();
};

// Columns: the file text, the errors-only and first-two-lines options, and the expected report
// text and error count, both taken from the Expected built for the row.
void TestHogogCheck::reports_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("errorsOnly");
    QTest::addColumn<bool>("twoLines");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("errors");

    const auto row = [](const char *name, const QString &content, bool errorsOnly, bool twoLines,
                        const Expected &e) {
        QTest::addRow("%s", name) << content << errorsOnly << twoLines << e.text() << e.errors();
    };
    const QString payer = legalPayer().join(u',');
    const QString employee = employeeLine(34);
    // A payer line and two identical employee lines, each ending in CRLF.
    const QString threeLines = payer + kCrLf + employee + kCrLf + employee + kCrLf;

    for (bool errorsOnly : {false, true}) {
        Expected e(errorsOnly);
        e.start();
        e.lineHead(1);
        e.countOk(1);
        legalPayerReport(e);
        employeeReport(e, 2, 2);
        e.end();
        row(errorsOnly ? "correct, errors only" : "correct, two lines", threeLines, errorsOnly,
            true, e);
    }
    {
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countOk(1);
        legalPayerReport(e);
        employeeReport(e, 2, 3);
        e.end();
        // With every line checked, a missing last CRLF or extra CRLFs after the last line must
        // give the same report as threeLines.
        row("correct, every line", threeLines, false, false, e);
        row("correct, no final line end", payer + kCrLf + employee + kCrLf + employee, false, false,
            e);
        row("correct, line ends after the last line", threeLines + kCrLf + kCrLf, false, false, e);
    }
    {
        // A payer line of 21 fields, no stamp.
        QStringList f = legalPayer();
        // Dropping the stamp leaves 21 fields, which still passes the count, so the stamp is
        // optional.
        f.removeLast();
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countOk(1);
        legalPayerReport(e);
        employeeReport(e, 2, 2);
        e.end();
        row("payer line without stamp", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    {
        QStringList f = legalPayer();
        // Each change pairs with the expected lines below it. A 1 in field 5 that is too long
        // ("02") still reads as 2, so the legal-person rules still apply to fields 6 and 7. A
        // 10-character field 10 then fails the 12-character rule. Field 14 is empty and gets its
        // length confirmation only.
        f[0] = u"41112222333"_s;    // 11 digits
        f[1] = QString();           // required
        f[2] = u"14O5"_s;           // a letter O
        f[4] = u"02"_s;             // too long, still a legal person
        f[5] = QString();           // a legal person's sub-type is required
        f[6] = u"x"_s;              // no first name for a legal person
        f[7] = u"123"_s;            // digits only
        f[9] = u"1234567890"_s;     // a national code's length
        f[10] = u"12345abcde"_s;    // letters
        f[11] = u"1-2"_s;           // a dash
        f[12] = QString(151, u'x'); // too long
        f[13] = QString();          // anything goes
        f[14] = QString();          // required
        f[16] = u"12"_s;            // digits
        f[17] = u"x"_s;             // anything goes
        f[18] = u"12"_s;            // digits
        f[19] = QString(51, u'ن');  // too long
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countOk(1);
        e.field(1, f[0]);
        e.err(named(kPayerTemplateR, kPayerNameFileNumber, 12, kUnitDigits));
        e.ok(kOkChars);
        e.field(2, f[1]);
        e.err(named(kPayerTemplateR, kPayerNameBranchCode, 5, kUnitDigits));
        e.field(3, f[2]);
        e.ok(kOkLength);
        // "14O5" passes its length but fails on the letter O, whose code is 79.
        e.err(named(kPayerTemplateN, kPayerNameYear) + codeTail(u" 79"_s));
        e.good(4, f[3]);
        e.field(5, f[4]);
        e.err(named(kPayerTemplateR, kPayerNameMainType, 1, kUnitDigits));
        e.ok(kOkChars);
        e.field(6, f[5]);
        e.err(kPayerMessage6a);
        e.field(7, f[6]);
        e.err(kPayerMessage7b);
        e.field(8, f[7]);
        e.ok(kOkLength);
        e.err(kPayerMessage8 + codeTail(u" 49"_s));
        e.good(9, f[8]);
        e.field(10, f[9]);
        e.err(named(kPayerTemplateE, kPayerNameEconomicNumberLong, 12));
        e.ok(kOkChars);
        e.field(11, f[10]);
        e.ok(kOkLength);
        e.err(named(kPayerTemplateN, kPayerNamePostCode) + codeTail(u" 97"_s));
        e.field(12, f[11]);
        e.ok(kOkLength);
        e.err(named(kPayerTemplateN, kPayerNamePhone) + codeTail(u" 45"_s));
        e.field(13, f[12]);
        e.err(named(kPayerTemplateR, kPayerNameAddress, 150, kUnitChars));
        e.ok(kOkChars);
        e.field(14, f[13]);
        e.ok(kOkLength);
        e.field(15, f[14]);
        e.err(named(kPayerTemplateX, kPayerNameSigner1Name, 15));
        e.good(16, f[15]);
        e.field(17, f[16]);
        e.ok(kOkLength);
        e.err(kPayerMessage17 + codeTail(u" 49"_s));
        e.good(18, f[17]);
        e.field(19, f[18]);
        e.ok(kOkLength);
        e.err(named(kPayerTemplateF, kPayerNameSigner2Name) + codeTail(u" 49"_s));
        e.field(20, f[19]);
        e.err(named(kPayerTemplateX, kPayerNameSigner2Family, 50));
        e.ok(kOkChars);
        e.emptyOk(21, kOkLengthAndChars);
        employeeReport(e, 2, 2);
        e.end();
        row("legal payer with errors", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    {
        QStringList f = legalPayer();
        // Field 5 is 1, so the natural-person rules apply. Field 6 may not have a sub-type, and
        // digits in fields 7 and 9 fail with code 49. A 12-character field 10 fails the
        // 10-character rule. "علي 2" in field 15 passes, and 31 characters in field 21 exceed its
        // 30.
        f[4] = u"1"_s;                                // a natural person
        f[5] = u"3"_s;                                // no sub-type allowed
        f[6] = u"123"_s;                              // digits in the first name
        f[8] = u"12"_s;                               // digits in the branch name
        f[9] = u"411122223333"_s;                     // an economic number's length
        f[14] = u"علي 2"_s;                           // a digit among letters passes
        f[20] = u"مدير مالي خيلي خيلي خيلي طولاني"_s; // 31 characters
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countOk(1);
        legalPayerReport(e, 1, 4);
        e.good(5, f[4]);
        e.field(6, f[5]);
        e.err(kPayerMessage6b);
        e.field(7, f[6]);
        e.ok(kOkLength);
        e.err(named(kPayerTemplateD, kPayerNameFirstName) + codeTail(u" 49"_s));
        e.good(8, f[7]);
        e.field(9, f[8]);
        e.ok(kOkLength);
        e.err(named(kPayerTemplateD, kPayerNameBranchName) + codeTail(u" 49"_s));
        e.field(10, f[9]);
        e.err(named(kPayerTemplateE, kPayerNameNationalCode, 10));
        e.ok(kOkChars);
        legalPayerReport(e, 11, 14);
        e.good(15, f[14]);
        legalPayerReport(e, 16, 20);
        e.field(21, f[20]);
        e.err(named(kPayerTemplateX, kPayerNameSigner2Position, 30));
        e.ok(kOkChars);
        employeeReport(e, 2, 2);
        e.end();
        row("natural payer with errors", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    {
        // A huge number in field 5 is no legal person and does not end the run.
        QStringList f = legalPayer();
        // "2E999" reads as numeric, infinity, so it fails the one-digit length. Fields 6, 7 and 10
        // are then checked by natural-person rules: no sub-type, a required first name and a
        // 10-character code. The run still finishes.
        f[4] = u"2E999"_s;
        Expected e(true);
        e.start();
        e.lineHead(1);
        legalPayerReport(e, 1, 4);
        e.field(5, f[4]);
        e.err(named(kPayerTemplateR, kPayerNameMainType, 1, kUnitDigits));
        e.field(6, f[5]);
        e.err(kPayerMessage6b);
        e.field(7, {});
        e.err(kPayerMessage7a);
        legalPayerReport(e, 8, 9);
        e.field(10, f[9]);
        e.err(named(kPayerTemplateE, kPayerNameNationalCode, 10));
        legalPayerReport(e, 11, 21);
        employeeReport(e, 2, 2);
        e.end();
        row("payer type beyond the number range", f.join(u',') + kCrLf + employeeLine(34) + kCrLf,
            true, true, e);
    }
    {
        // A natural person with an empty first name, errors only.
        QStringList f = legalPayer();
        f[4] = u"1"_s;
        f[5] = QString();
        f[9] = u"0012345678"_s;
        Expected e(true);
        e.start();
        e.lineHead(1);
        // In errors-only mode a passing field adds only its header line here; the one error is
        // field 7's missing first name.
        e.field(1, f[0]);
        for (int n = 2; n <= 6; ++n)
            e.field(n, f[n - 1]);
        e.field(7, {});
        e.err(kPayerMessage7a);
        for (int n = 8; n <= 21; ++n)
            e.field(n, f[n - 1]);
        employeeReport(e, 2, 2);
        e.end();
        row("natural payer without first name", f.join(u',') + kCrLf + employee + kCrLf, true, true,
            e);
    }
    {
        QStringList f = legalPayer();
        f.resize(10);
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countError(1, 21, 10);
        legalPayerReport(e, 1, 10);
        for (int n = 11; n <= 21; ++n)
            e.missing(n);
        employeeReport(e, 2, 2);
        e.end();
        row("short payer line", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    {
        QStringList f = legalPayer();
        // Twenty-four fields: "abc" in field 22 is not a stamp, so it is an extra field shown with
        // its first character's code, 97. The empty field 23 is reported as an extra comma, and
        // the yeh in field 24 gets code 237.
        f[21] = u"abc"_s;
        f << QString() << u"ي"_s;
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countError(1, 21, 24);
        legalPayerReport(e);
        e.extra(22, 1,
                kExtraFieldOpen + u"abc"_s + kExtraFieldCodeFirst + u"97"_s + kExtraFieldClose);
        e.extra(23, 1, kExtraComma);
        e.extra(24, 1,
                kExtraFieldOpen + u"ي"_s + kExtraFieldCodeFirst + u"237"_s + kExtraFieldClose);
        employeeReport(e, 2, 2);
        e.end();
        row("long payer line", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    {
        QStringList f = legalPayer();
        f[21] = u"abc"_s;
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countError(1, 21, 22);
        legalPayerReport(e);
        e.extra(22, 1,
                kExtraFieldOpen + u"abc"_s + kExtraFieldCodeFirst + u"97"_s + kExtraFieldClose);
        employeeReport(e, 2, 2);
        e.end();
        row("22nd field not a stamp", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    {
        QStringList f = legalPayer();
        // A stamp from another version, with blanks around it, still counts as a stamp. Its note,
        // naming both versions, goes into the single count error, which replaces the count error
        // and the extra-field error; the payer's fields are then checked as usual.
        f[21] = u" "_s + core::Base64Encode(u"( نسخه 1.1.30 )"_s) + u" "_s;
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.err(kFieldCountOpeningHogog1 + u"21"_s + kFieldCountMiddle + u"22"_s + kStampNoteOpen +
              kVersion + kStampNoteMiddle + u"( نسخه 1.1.30 )"_s + kStampNoteClose + kCrLf +
              kFieldCountRetry);
        legalPayerReport(e);
        employeeReport(e, 2, 2);
        e.end();
        row("stamp of another version", f.join(u',') + kCrLf + employee + kCrLf, false, true, e);
    }
    const auto employeeRow = [&row, &payer](const char *name, const QStringList &f,
                                            const std::function<void(Expected &)> &fields) {
        Expected e(false);
        e.start();
        e.lineHead(1);
        e.countOk(1);
        legalPayerReport(e);
        e.lineHead(2);
        if (f.size() == 34)
            e.countOk(2);
        else
            e.countError(2, 34, int(f.size()));
        fields(e);
        for (int n = 17; n <= 34; ++n) {
            if (n > f.size()) {
                e.amountMissing(n);
            } else {
                amountsReport(e, 2, n, n);
            }
        }
        e.end();
        row(name, payer + kCrLf + f.join(u',') + kCrLf, false, true, e);
    };
    {
        // Field 12 is 2, so field 1 may hold a non-national code and fields 13 to 15 are checked
        // by the foreign and other-insurance rules. Field 1 gets no national-code confirmation,
        // and the empty field 16 passes length and kind.
        QStringList f = employeeFields();
        f[0] = u"A1234567"_s;
        f[11] = u"2"_s;
        f[12] = u"آلمان"_s;
        f[13] = u"0"_s;
        f[14] = u"بيمه آلمان"_s;
        f[15] = QString();
        employeeRow("foreign employee with another insurance", f, [&f](Expected &e) {
            for (int n = 1; n <= 15; ++n)
                if (n == 1 || n >= 12)
                    e.employeeGood(2, n, f[n - 1]);
                else
                    employeeFieldsReport(e, 2, n, n);
            e.employeeField(2, 16, {});
            e.ok(kOkLengthAndKind);
        });
    }
    {
        QStringList f = employeeFields();
        f[0] = QString();
        // An empty nationality reads as 0, which takes the foreign branch, and an empty field 14
        // takes the other-insurance branch; each required field then reports its own error.
        f[11] = QString(); // foreign, as it reads as 0
        f[12] = QString();
        f[13] = QString(); // another insurance
        f[14] = QString();
        f[15] = u"12"_s;
        employeeRow("foreign employee, empty fields", f, [&f](Expected &e) {
            e.employeeField(2, 1, {});
            e.err(kEmployee1ForeignLength);
            employeeFieldsReport(e, 2, 2, 11);
            e.employeeField(2, 12, {});
            e.err(named(kPayerTemplateR, kEmployeeLabel12, 1, kUnitDigits));
            e.employeeField(2, 13, {});
            e.err(kEmployee13ForeignLength);
            e.employeeField(2, 14, {});
            e.err(named(kPayerTemplateR, kEmployeeLabel14, 1, kUnitDigits));
            e.employeeField(2, 15, {});
            e.err(named(kEmployee15OtherLength, {}, 15));
            e.employeeField(2, 16, f[15]);
            e.err(kEmployee16Other);
        });
    }
    // The first code differs from the valid one only in its last digit, the second is one digit
    // short, and the third holds an 'x' (code 120). The check-digit error appears in every case,
    // even after a length or character error.
    for (const QString &code : {u"0012345678"_s, u"001234567"_s, u"12345678x9"_s}) {
        QStringList f = employeeFields();
        f[0] = code;
        const QByteArray name = "wrong national code " + code.toLatin1();
        employeeRow(name.constData(), f, [&code](Expected &e) {
            e.employeeField(2, 1, code);
            if (code.size() == 10)
                e.ok(kOkLength);
            else
                e.err(kEmployee1IranianLength);
            if (code.contains(u'x'))
                e.err(kEmployee1NonDigit + codeTail(u" 120"_s));
            else
                e.ok(kOkChars);
            e.err(kEmployee1CheckDigit);
            employeeFieldsReport(e, 2, 2);
        });
    }
    {
        QStringList f = employeeFields();
        // Field 2 as a whole number fails the no-digit rule, while a digit among letters in field
        // 3 passes. Fields 10 and 12 keep their leading blank, so they exceed their widths of 2
        // and 1. A country in field 13 is an error for an Iranian, and so is an insurance name in
        // field 15 for kind 1.
        f[1] = u"123"_s;            // a number as a whole
        f[2] = u"رضايي 2"_s;        // a digit among letters
        f[4] = QString();           // required
        f[5] = u"12345"_s;          // five digits
        f[6] = QString();           // required, no-digit passes
        f[7] = u"123"_s;            // wider than the file's field
        f[9] = u" 12"_s;            // not trimmed
        f[11] = u" 1"_s;            // too long, still Iranian
        f[12] = u"ايران"_s;         // no country for an Iranian
        f[14] = u"x"_s;             // no insurance name for kind 1
        f[15] = u"1234567890123"_s; // thirteen digits
        employeeRow("Iranian employee with errors", f, [&f](Expected &e) {
            employeeFieldsReport(e, 2, 1, 1);
            e.employeeField(2, 2, f[1]);
            e.ok(kOkLength);
            e.err(named(kEmployeeTemplateNoDigit, kEmployeeLabel2) + codeTail(u" 49"_s));
            e.employeeGood(2, 3, f[2]);
            employeeFieldsReport(e, 2, 4, 4);
            e.employeeField(2, 5, {});
            // The template is filled by hand because its number must be the word kEmployeeWordTwo,
            // which named's number argument cannot give.
            e.err(QString(kPayerTemplateR)
                      .replace(u"<name>"_s, kEmployeeLabel5)
                      .replace(u"<n>"_s, kEmployeeWordTwo)
                      .replace(u"<unit>"_s, kUnitDigits));
            e.employeeField(2, 6, f[5]);
            e.err(kEmployee6Length);
            e.ok(kOkChars);
            e.employeeField(2, 7, {});
            e.err(named(kPayerTemplateR, kEmployeeLabel7, 20, kUnitChars));
            e.ok(kOkChars);
            e.employeeField(2, 8, f[7]);
            e.err(named(kPayerTemplateR, kEmployeeLabel8, 2, kUnitDigits));
            e.ok(kOkChars);
            employeeFieldsReport(e, 2, 9, 9);
            e.employeeField(2, 10, f[9]);
            e.err(named(kPayerTemplateR, kEmployeeLabel10, 2, kUnitDigits));
            e.ok(kOkChars);
            employeeFieldsReport(e, 2, 11, 11);
            e.employeeField(2, 12, f[11]);
            e.err(named(kPayerTemplateR, kEmployeeLabel12, 1, kUnitDigits));
            e.ok(kOkChars);
            e.employeeField(2, 13, f[12]);
            e.err(kEmployee13Iranian);
            employeeFieldsReport(e, 2, 14, 14);
            e.employeeField(2, 15, f[14]);
            e.err(kEmployee15NotOther);
            e.employeeField(2, 16, f[15]);
            e.err(kEmployee16Length);
            e.ok(kOkChars);
        });
    }
    {
        QStringList f = employeeFields();
        // Each amount field has its own rules. Empty field 17 gets a character confirmation only,
        // and empty field 26 gets a length confirmation only. Ten digits pass while 11 fail, and
        // "-5" and " 12345678 " pass. An inner blank fails with code 32, and Persian digits give
        // 63 because they are outside the code page. Fields 31, 33 and 34 have their own messages.
        f[16] = QString();
        f[17] = u"1234567890"_s;
        f[18] = u"12345678901"_s;
        f[19] = u"1234567890a"_s;
        f[20] = u"12a"_s;
        f[21] = u"-5"_s;
        f[22] = u" 12345678 "_s;
        f[23] = u"1 2"_s;
        f[25] = QString();
        f[30] = u"x"_s;
        f[32] = u"12345678901"_s;
        f[33] = u"۱۲"_s; // Persian digits, outside the code page
        Expected e(false);
        correctPayerThenLineTwo(e);
        employeeFieldsReport(e, 2);
        const auto length = [](int n) { return named(kAmountLength, *kAmountLabels[n]); };
        const auto chars = [](int n, const QString &code) {
            return named(kAmountNonDigit, *kAmountLabels[n]) + codeTail(code);
        };
        e.amountField(2, 17, {});
        e.ok(kOkChars);
        e.amountField(2, 18, f[17]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.amountField(2, 19, f[18]);
        e.err(length(19));
        e.ok(kOkChars);
        e.amountField(2, 20, f[19]);
        e.err(length(20));
        e.err(chars(20, u" 97"_s));
        e.amountField(2, 21, f[20]);
        e.ok(kOkLength);
        e.err(chars(21, u" 97"_s));
        e.amountField(2, 22, f[21]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.amountField(2, 23, f[22]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.amountField(2, 24, f[23]);
        e.ok(kOkLength);
        e.err(chars(24, u" 32"_s));
        amountsReport(e, 2, 25, 25);
        e.amountField(2, 26, {});
        e.ok(kOkLength);
        amountsReport(e, 2, 27, 30);
        e.amountField(2, 31, f[30]);
        e.ok(kOkLength);
        e.err(kAmount31NonDigit + codeTail(u" 120"_s));
        amountsReport(e, 2, 32, 32);
        e.amountField(2, 33, f[32]);
        e.err(kAmount33Length);
        e.ok(kOkChars);
        e.amountField(2, 34, f[33]);
        e.ok(kOkLength);
        e.err(kAmount34NonDigit + codeTail(u" 63"_s));
        e.end();
        row("amounts", payer + kCrLf + f.join(u',') + kCrLf, false, true, e);
    }
    {
        // Values that no reading may overflow, and characters that must not break the
        // report's layout.
        QStringList f = employeeFields();
        // A NUL, a direction override, a CR and an LF in field 3 must show in their visible forms
        // inside the header line. The 40,000-digit amounts must give a length error, and the
        // trailing 'x' must still be found with code 120.
        f[2] = u"a\u0000b\u202Ec\rd\ne"_s;
        f[16] = u"1E999"_s;
        f[17] = QString(40000, u'9');
        f[18] = QString(40000, u'9') + u'x';
        Expected e(false);
        correctPayerThenLineTwo(e);
        employeeFieldsReport(e, 2, 1, 2);
        e.employeeGood(2, 3, u"a\u2400b[U+202E]c\u240Dd\u240Ae"_s);
        employeeFieldsReport(e, 2, 4);
        e.amountField(2, 17, f[16]);
        e.ok(kOkLength);
        e.ok(kOkChars);
        e.amountField(2, 18, f[17]);
        e.err(named(kAmountLength, *kAmountLabels[18]));
        e.ok(kOkChars);
        e.amountField(2, 19, f[18]);
        e.err(named(kAmountLength, *kAmountLabels[19]));
        e.err(named(kAmountNonDigit, *kAmountLabels[19]) + codeTail(u" 120"_s));
        amountsReport(e, 2, 20, 34);
        e.end();
        row("huge amounts and control characters", payer + kCrLf + f.join(u',') + kCrLf, false,
            true, e);
    }
    {
        // Too short to hold the nationality: field 1 is an Iranian's, field 2 is there.
        QStringList f = employeeFields();
        // Eleven fields: field 1 holds an Iranian code, so fields 1 to 11 read as correct, fields
        // 12 to 16 are reported missing, and employeeRow reports amounts 17 to 34 as missing.
        f.resize(11);
        employeeRow("employee line of 11 fields", f, [](Expected &e) {
            employeeFieldsReport(e, 2, 1, 11);
            for (int n = 12; n <= 16; ++n)
                e.employeeMissing(n);
        });
    }
    {
        Expected e(true);
        e.start();
        e.lineHead(1);
        legalPayerReport(e);
        e.lineHead(2);
        e.countError(2, 34, 36);
        employeeFieldsReport(e, 2);
        amountsReport(e, 2);
        e.extra(35, 2, kExtraComma);
        e.extra(36, 2, kExtraFieldOpen + u"x"_s + kExtraFieldCode + u"120"_s + kExtraFieldClose);
        e.lineHead(3);
        e.countError(3, 34, 30);
        employeeFieldsReport(e, 3);
        amountsReport(e, 3, 17, 30);
        for (int n = 31; n <= 34; ++n)
            e.amountMissing(n);
        e.end();
        row("long and short employee lines",
            payer + kCrLf + employee + u",,x"_s + kCrLf + employeeLine(30) + kCrLf, true, false, e);
    }
    {
        Expected e(true);
        e.start();
        e.lineHead(1);
        legalPayerReport(e);
        e.err(kTwoRecords);
        e.end();
        row("payer line alone", payer + kCrLf, true, true, e);
        row("payer line alone, no line end", payer, true, true, e);
    }
    {
        // An empty first line ends the check at once: no line head is written, only the
        // two-records error.
        Expected e(true);
        e.start();
        e.err(kTwoRecords);
        e.end();
        row("first line empty", kCrLf + payer + kCrLf + employee + kCrLf, true, true, e);
        row("line end alone", kCrLf, true, true, e);
    }
    {
        Expected e(true);
        e.start();
        e.lineHead(1);
        legalPayerReport(e);
        e.lineHead(2);
        employeeFieldsReport(e, 2);
        amountsReport(e, 2);
        e.lineHead(3);
        employeeFieldsReport(e, 3);
        amountsReport(e, 3);
        e.err(kTwoRecords);
        e.end();
        row("empty line between records", threeLines + kCrLf + employee + kCrLf, true, false, e);
    }
}

void TestHogogCheck::reports()
{
    QFETCH(QString, content);
    QFETCH(bool, errorsOnly);
    QFETCH(bool, twoLines);
    QFETCH(QString, expected);
    QFETCH(int, errors);

    // Every row uses this accepted name and checks the same way: the run finishes with no message.
    const QString path = writeFile(u"WH140509.TXT"_s, utf16File(content));
    const CheckResult r = checkHogogFile(path, {errorsOnly, twoLines, kVersion, fixedStamp});
    compareLines(r.report, expected);
    QCOMPARE(r.errorCount, errors);
    QCOMPARE(r.outcome, CheckOutcome::Finished);
    QVERIFY(r.message.isEmpty());
}

// Lower-case letters are accepted, while another prefix or a shortened name stops the run at the
// name.
void TestHogogCheck::nameAndPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("small letters") << u"wh140509.txt"_s << true;
    QTest::addRow("summary name") << u"WK140509.TXT"_s << false;
    QTest::addRow("shortened") << u"WH1405.TXT"_s << false;
}

void TestHogogCheck::nameAndPath()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString content = legalPayer().join(u',') + kCrLf + employeeLine(34) + kCrLf;
    const QString path = writeFile(name, utf16File(content));
    const CheckResult r = checkHogogFile(path, {true, true, kVersion, fixedStamp});
    // The start line is built from its parts, with kDate and kTime as the stamp's values.
    const QString start = kStartHogog + kStartStamp + kDate + u" - "_s + kTime + u")"_s + kCrLf;
    if (accepted) {
        QCOMPARE(r.outcome, CheckOutcome::Finished);
        QCOMPARE(r.errorCount, 0);
    } else {
        QCOMPARE(r.outcome, CheckOutcome::Stopped);
        QCOMPARE(r.report, start + kPlainError + u"1 : "_s + kHogogWrongName + kCrLf);
    }
    // An empty path also stops the run, with the no-file error.
    const CheckResult none = checkHogogFile({}, {true, true, kVersion, fixedStamp});
    QCOMPARE(none.outcome, CheckOutcome::Stopped);
    QCOMPARE(none.report, start + kPlainError + u"1 : "_s + kHogogNoFile + kCrLf);
}

// No bytes, or the FF FE byte-order mark alone, gives the empty-file report with one error and no
// message. A missing mark, an odd byte count (which cannot be whole UTF-16 units) or LF line ends
// is refused instead: the message names the path and the report holds only the start line.
void TestHogogCheck::emptyAndRefusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // empty: the empty-file report
    QTest::addRow("no byte") << QByteArray() << QString();
    QTest::addRow("mark alone") << QByteArray("\xFF\xFE", 2) << QString();
    QTest::addRow("no mark") << QByteArray("1,2,3\r\n") << kFileNotUnicode;
    QTest::addRow("odd size") << QByteArray("\xFF\xFE\x31\x00\x32", 5) << kFileNotUnicode;
    QTest::addRow("LF line ends") << utf16File(u"1,2\n3,4\n"_s) << kFileLineEnds;
}

void TestHogogCheck::emptyAndRefusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = writeFile(u"WH140509.TXT"_s, bytes);
    const CheckResult r = checkHogogFile(path, {false, true, kVersion, fixedStamp});
    QCOMPARE(r.outcome, CheckOutcome::FileError);
    Expected e(false);
    e.start();
    if (message.isEmpty()) {
        // The empty-file report has a blank line before its error line.
        e.line({});
        e.line(kPlainError + u"1 : "_s + kEmptyHogog);
        QVERIFY(r.message.isEmpty());
        QCOMPARE(r.errorCount, 1);
    } else {
        QCOMPARE(r.message, message + isolated(path));
        QCOMPARE(r.errorCount, 0);
    }
    compareLines(r.report, e.text());
}

void TestHogogCheck::fifoAndFinalBox()
{
    QVERIFY(validation::finalBox(CheckKind::Hogog, 0).text.startsWith(kBoxEndHogog));
    const QString fifo = m_dir.filePath(u"WHFIFO09.TXT"_s);
    // A named pipe opened for reading waits for a writer, so the check must refuse it as not a
    // regular file for this slot to end at all.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CheckResult r = checkHogogFile(fifo, {true, true, kVersion, fixedStamp});
    QCOMPARE(r.outcome, CheckOutcome::FileError);
    QCOMPARE(r.message, kFileNotRegular + isolated(fifo));
}

// The user unticks errors-only after line 1 and the two-line option after line 2:
// the confirmations stop from line 2 on, and line 3 is checked.
void TestHogogCheck::optionsChangedDuringRun()
{
    const QString employee = employeeLine(34);
    const QString path =
        writeFile(u"WH140509.TXT"_s,
                  utf16File(legalPayer().join(u',') + kCrLf + employee + kCrLf + employee + kCrLf));
    bool errorsOnly = false, twoLines = true;
    HogogCheckOptions options{true, false, kVersion, fixedStamp};
    options.errorsOnlyNow = [&] { return errorsOnly; };
    options.firstTwoLinesOnlyNow = [&] { return twoLines; };
    options.progress = [&](int lines) {
        errorsOnly = lines >= 1;
        twoLines = lines < 2;
    };
    const CheckResult r = checkHogogFile(path, options);

    Expected details(false);
    details.start();
    details.lineHead(1);
    details.countOk(1);
    legalPayerReport(details);
    Expected errorsOnlyPart(true);
    employeeReport(errorsOnlyPart, 2, 3);
    errorsOnlyPart.end();
    // The end line comes from errorsOnlyPart, so the two texts joined together form the whole
    // report.
    compareLines(r.report, details.text() + errorsOnlyPart.text());
    QCOMPARE(r.errorCount, 0);
}

QTEST_GUILESS_MAIN(TestHogogCheck)
#include "tst_hogogcheck.moc"
