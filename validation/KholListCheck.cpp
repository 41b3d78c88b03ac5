/*
 * Checks a summary list file: runFileCheck handles the file and calls checkLines with its text,
 * checkLines walks the CR LF lines up to the first empty one, and checkKholLine counts each line's
 * fields against 25, checks every field of the first line, and reports any field past the 25th.
 * Each line's part is framed by beginLine and lineDone with a CheckedLine record. With that
 * record, kholLineRenderer can write the same part again later by running checkKholLine once more
 * on the line. Field checks read fieldRules, whose entry n-1 holds field n's header, label, rule
 * and bound, and fill message patterns with the label and bound.
 */
#include "KholListCheck.h"

#include "CheckFile.h"
#include "CheckTexts.h"

#include <QStringList>

#include <array>

namespace validation {

namespace {

// Fields are numbered from 1, so field n sits at index n-1 of the split list and of fieldRules.
inline constexpr int kKholFields = 25;
const QString kKholPrefix = u"WK"_s;
// Field 19 holds the payment method; the value 2 marks non-cash payment, which makes fields 20 to
// 24 required instead of empty.
inline constexpr int kPaymentField = 19;
inline constexpr double kNonCashPayment = 2;

enum class Rule {
    Exact,          // fields 1 to 3
    OptionalAmount, // fields 4 to 15
    Required,       // fields 16 and 17: not empty, at most n
    ExactlyOne,     // field 19
    OptionalCount,  // field 18
    NonCash,        // fields 20 to 24: required under non-cash payment, else empty
    Paid,           // field 25
};

// One field's entry: bound is the exact, maximum or required length, depending on rule; the two
// strings are references to the text constants.
struct FieldRule
{
    const QString &header;
    const QString &label;
    Rule rule;
    int bound;
};

const std::array<FieldRule, kKholFields> &fieldRules()
{
    // Built once, on the first call; entry n-1 is field n.
    static const std::array<FieldRule, kKholFields> rules{{
        {kKholHeader1, kKholLabel1, Rule::Exact, 12},
        {kKholHeader2, kKholLabel2, Rule::Exact, 4},
        {kKholHeader3, kKholLabel3, Rule::Exact, 2},
        {kKholLabel4, kKholLabel4, Rule::OptionalAmount, 15},
        {kKholLabel5, kKholLabel5, Rule::OptionalAmount, 15},
        {kKholLabel6, kKholLabel6, Rule::OptionalAmount, 15},
        {kKholLabel7, kKholLabel7, Rule::OptionalAmount, 15},
        {kKholLabel8, kKholLabel8, Rule::OptionalAmount, 15},
        {kKholLabel9, kKholLabel9, Rule::OptionalAmount, 15},
        {kKholLabel10, kKholLabel10, Rule::OptionalAmount, 17},
        {kKholLabel11, kKholLabel11, Rule::OptionalAmount, 17},
        {kKholLabel12, kKholLabel12, Rule::OptionalAmount, 17},
        {kKholLabel13, kKholLabel13, Rule::OptionalAmount, 17},
        {kKholLabel14, kKholLabel14, Rule::OptionalAmount, 17},
        {kKholLabel15, kKholLabel15, Rule::OptionalAmount, 17},
        {kKholLabel16, kKholLabel16, Rule::Required, 8},
        {kKholLabel17, kKholLabel17, Rule::Required, 6},
        {kKholLabel18, kKholLabel18, Rule::OptionalCount, 4},
        {kKholHeader19, kKholLabel19, Rule::ExactlyOne, 1},
        {kKholLabel20, kKholLabel20, Rule::NonCash, 15},
        {kKholLabel21, kKholLabel21, Rule::NonCash, 8},
        {kKholLabel22, kKholLabel22, Rule::NonCash, 2},
        {kKholHeader23, kKholLabel23, Rule::NonCash, 25},
        {kKholLabel24, kKholLabel24, Rule::NonCash, 13},
        {kKholLabel25, kKholLabel25, Rule::Paid, 15},
    }};
    return rules;
}

// Every occurrence of each placeholder is replaced: with label X and bound 15, "<label>" becomes
// "X" and "<n>" becomes "15".
QString filled(const QString &pattern, const QString &label, int bound)
{
    QString s = pattern;
    s.replace(u"<label>"_s, label);
    s.replace(u"<n>"_s, QString::number(bound));
    return s;
}

// Field 19 read as a number equals 2. A text that is not a number counts as cash:
// field 19's own check reports it.
bool isNonCashPayment(const QStringList &fields)
{
    // Keeps the index in range for any list; checkField reaches this only with at least 20 fields.
    if (fields.size() < kPaymentField)
        return false;
    const QString &method = fields.at(kPaymentField - 1);
    // A non-numeric text fails isNumeric first, so numericValue is not asked for it.
    return isNumeric(method) && numericValue(method) == kNonCashPayment;
}

// A length test: its error, or the length confirmation.
void lengthRule(CheckReport &report, bool failed, const QString &message)
{
    if (failed)
        report.error(message);
    else
        report.confirm(kOkLength);
}

void checkField(CheckReport &report, const QStringList &fields, int number)
{
    // The header is written before the presence test, so a missing field shows its header, then
    // the missing-field line, and nothing more.
    const FieldRule &f = fieldRules().at(number - 1);
    report.fieldHeader(number, f.header);
    if (fields.size() < number) {
        report.missingField();
        return;
    }
    const QString &value = fields.at(number - 1);
    report.valueLine(value, 1);
    const qsizetype length = value.size();
    const QString nonDigit = filled(kNonDigit, f.label, f.bound);

    switch (f.rule) {
    // Fields 1 to 3 need exactly bound characters: field 2 passes with 4, fails with 3 or 5;
    // digits are tested whatever the length.
    case Rule::Exact:
        lengthRule(report, length != f.bound, filled(kLengthExactOpen, f.label, f.bound));
        report.digitRule(value, nonDigit, kOkChars);
        break;
    case Rule::OptionalAmount:
    case Rule::Paid:
        // An empty amount gets only the character confirmation and no length line; a 16-character
        // field 4 (bound 15) fails its length and still gets the digit test.
        if (value.isEmpty()) {
            report.confirm(kOkChars);
            break;
        }
        lengthRule(report, length > f.bound, filled(kLengthMax, f.label, f.bound));
        report.digitRule(value, nonDigit, kOkChars);
        break;
    case Rule::Required:
    case Rule::ExactlyOne:
        // Field 16 fails when empty or over 8 characters; field 19 fails unless it has exactly
        // one. The digit test runs even on an empty value.
        lengthRule(report,
                   f.rule == Rule::Required ? (value.isEmpty() || length > f.bound) : length != 1,
                   filled(kRequired, f.label, f.bound));
        report.digitRule(value, nonDigit, kOkChars);
        break;
    case Rule::OptionalCount:
        // An empty field 18 passes its length test, since 0 is not over 4, and gets no character
        // line.
        lengthRule(report, length > f.bound, filled(kLengthMax, f.label, f.bound));
        if (!value.isEmpty())
            report.digitRule(value, nonDigit, kOkChars);
        break;
    case Rule::NonCash: {
        // Field 23 takes noDigitRule and a fixed length message instead of the digit rule.
        const bool branchName = number == 23;
        // Without non-cash payment each of fields 20 to 24 must be empty; a filled one is one
        // error and no further test.
        if (!isNonCashPayment(fields)) {
            if (value.isEmpty())
                report.confirm(kOkLengthAndKind);
            else
                report.error(filled(kCash, f.label, f.bound));
            break;
        }
        // Under non-cash payment an empty field fails too, so field 22 needs 1 or 2 characters.
        lengthRule(report, value.isEmpty() || length > f.bound,
                   branchName ? kKhol23Length : filled(kNonCash, f.label, f.bound));
        if (branchName)
            report.noDigitRule(value, kKhol23Digit, kOkChars);
        else if (!value.isEmpty())
            report.digitRule(value, nonDigit, kOkChars);
        break;
    }
    }
}

void checkLines(CheckReport &report, const QString &text, const std::function<void(int)> &progress)
{
    const QStringView all(text);
    qsizetype from = 0;
    // The lines as a split at every CR LF gives them, one at a time, to the first empty one.
    for (int index = 0;; ++index) {
        // A negative end means no CR LF is left and the line runs to the end of the text;
        // otherwise the next line starts two characters past end.
        const qsizetype end = nextLineEnd(all, from);
        const QStringView line = end < 0 ? all.mid(from) : all.mid(from, end - from);
        // The empty text after a final CR LF also stops here: "a\r\nb\r\n" checks two lines, then
        // finds nothing at offset 6.
        if (line.isEmpty())
            break;
        report.beginLine();
        // Taken before the check runs: the line's offset and length in the text, its index, the
        // error count so far and the errors-only setting.
        const CheckedLine checked{from, line.size(), index, report.errorCount(),
                                  report.errorsOnly()};
        checkKholLine(report, line, index);
        report.lineDone(checked);
        if (progress)
            progress(index + 1);
        if (end < 0)
            break;
        from = end + 2;
    }
}

} // namespace

void checkKholLine(CheckReport &report, QStringView line, int index)
{
    const int number = index + 1;
    report.lineProgress(number);
    // Empty parts are kept, so "1,,3" gives three fields and a trailing comma adds an empty last
    // field.
    const QStringList fields = line.toString().split(u',');
    const int found = int(fields.size());
    report.fieldCountLine(number);
    report.fieldCount(number, kFieldCountOpeningKhol, kKholFields, found);
    // Only the first line has its fields checked; every line still gets its count and its extra
    // fields.
    if (index == 0)
        for (int field = 1; field <= kKholFields; ++field)
            checkField(report, fields, field);
    // A line with 27 fields reports fields 26 and 27 with their values; none when found is 25 or
    // fewer.
    for (int field = kKholFields + 1; field <= found; ++field)
        report.extraField(field, fields.at(field - 1), number);
}

CheckResult checkKholListFile(const QString &path, const CheckOptions &options, ReportSink *sink)
{
    CheckReport report(CheckKind::Khol, options.errorsOnly, options.stamp, options.errorsOnlyNow);
    report.setSink(sink);
    const CheckFrame frame{kKholNoFile,   kKholWrongName, kKholPrefix,
                           kNotFoundKhol, kEmptyKhol,     true};
    // The lambda writes into the same report that this function set up with the sink.
    return runFileCheck(
        report, path, frame,
        [&](const QString &text) { checkLines(report, text, options.progress); },
        options.whileReading);
}

LineRenderer kholLineRenderer()
{
    // The part is made again by checking the line anew into the report renderLine passes, using
    // the index kept in the CheckedLine.
    return [](const QString &text, const CheckedLine &line) {
        return renderLine(CheckKind::Khol, text, line,
                          [&](CheckReport &r, QStringView l) { checkKholLine(r, l, line.index); });
    };
}

} // namespace validation
