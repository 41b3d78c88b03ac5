#include "HogogCheck.h"

#include "Base64.h"
#include "CheckFile.h"
#include "CheckTexts.h"
#include "Db.h"

#include <QStringList>

#include <array>
#include <climits>
#include <exception>

namespace validation {

namespace {

inline constexpr int kPayerFields = 21;
inline constexpr int kEmployeeFields = 34;
inline constexpr double kLegalPayer = 2;

enum class Length {
    Exact,       // exactly n characters
    Required,    // not empty, at most n
    Optional,    // empty, or at most n
    MustBeEmpty, // nothing allowed
    Any,         // no rule: always confirmed
};

enum class Chars { Digit, NoDigit, ConfirmOnly };

struct PayerRule
{
    Length length;
    int bound;
    QString lengthError;
    Chars chars;
    QString charError;
};

QString named(const QString &pattern, const QString &name, int bound = 0, const QString &unit = {})
{
    QString s = pattern;
    s.replace(u"<name>"_s, name);
    s.replace(u"<n>"_s, QString::number(bound));
    s.replace(u"<unit>"_s, unit);
    return s;
}

QString required(const QString &name, int bound, const QString &unit)
{
    return named(kPayerTemplateR, name, bound, unit);
}

QString nonDigit(const QString &name)
{
    return named(kPayerTemplateN, name);
}

PayerRule payerRule(int field, bool legal)
{
    switch (field) {
    case 1:
        return {Length::Exact, 12, required(kPayerNameFileNumber, 12, kUnitDigits), Chars::Digit,
                nonDigit(kPayerNameFileNumber)};
    case 2:
        return {Length::Required, 5, required(kPayerNameBranchCode, 5, kUnitDigits), Chars::Digit,
                nonDigit(kPayerNameBranchCode)};
    case 3:
        return {Length::Exact, 4, required(kPayerNameYear, 4, kUnitDigits), Chars::Digit,
                nonDigit(kPayerNameYear)};
    case 4:
        return {Length::Exact, 2, required(kPayerNameMonth, 2, kUnitDigits), Chars::Digit,
                nonDigit(kPayerNameMonth)};
    case 5:
        return {Length::Exact, 1, required(kPayerNameMainType, 1, kUnitDigits), Chars::Digit,
                nonDigit(kPayerNameMainType)};
    case 6:
        if (legal)
            return {Length::Exact, 1, kPayerMessage6a, Chars::Digit, nonDigit(kPayerNameSubType)};
        return {Length::MustBeEmpty, 0, kPayerMessage6b, Chars::ConfirmOnly, {}};
    case 7:
        if (!legal)
            return {Length::Required, 15, kPayerMessage7a, Chars::NoDigit,
                    named(kPayerTemplateD, kPayerNameFirstName)};
        return {Length::MustBeEmpty, 0, kPayerMessage7b, Chars::ConfirmOnly, {}};
    case 8:
        return {Length::Required, 50, required(kPayerNameFamilyName, 50, kUnitChars),
                Chars::NoDigit, kPayerMessage8};
    case 9:
        return {Length::Required, 30, required(kPayerNameBranchName, 30, kUnitChars),
                Chars::NoDigit, named(kPayerTemplateD, kPayerNameBranchName)};
    case 10:
        if (legal)
            return {Length::Exact, 12, named(kPayerTemplateE, kPayerNameEconomicNumberLong, 12),
                    Chars::Digit, nonDigit(kPayerNameEconomicNumber)};
        return {Length::Exact, 10, named(kPayerTemplateE, kPayerNameNationalCode, 10), Chars::Digit,
                nonDigit(kPayerNameEconomicNumber)};
    case 11:
        return {Length::Exact, 10, named(kPayerTemplateE, kPayerNamePostCodeJoined, 10),
                Chars::Digit, nonDigit(kPayerNamePostCode)};
    case 12:
        return {Length::Required, 20, required(kPayerNamePhone, 20, kUnitDigits), Chars::Digit,
                nonDigit(kPayerNamePhone)};
    case 13:
        return {Length::Required,
                150,
                required(kPayerNameAddress, 150, kUnitChars),
                Chars::ConfirmOnly,
                {}};
    case 14:
        return {Length::Any, 0, {}, Chars::ConfirmOnly, {}};
    case 15:
        return {Length::Required, 15, named(kPayerTemplateX, kPayerNameSigner1Name, 15),
                Chars::NoDigit, named(kPayerTemplateF, kPayerNameSigner1Name)};
    case 16:
        return {Length::Required, 50, required(kPayerNameSigner1Family, 50, kUnitChars),
                Chars::NoDigit, named(kPayerTemplateF, kPayerNameSigner1Family)};
    case 17:
        return {Length::Required, 30, required(kPayerNameSigner1Position, 30, kUnitChars),
                Chars::NoDigit, kPayerMessage17};
    case 18:
        return {Length::Optional, INT_MAX, {}, Chars::ConfirmOnly, {}};
    case 19:
        return {Length::Optional, 15, named(kPayerTemplateX, kPayerNameSigner2Name, 15),
                Chars::NoDigit, named(kPayerTemplateF, kPayerNameSigner2Name)};
    case 20:
        return {Length::Optional, 50, named(kPayerTemplateX, kPayerNameSigner2Family, 50),
                Chars::NoDigit, named(kPayerTemplateF, kPayerNameSigner2Family)};
    default:
        return {Length::Optional, 30, named(kPayerTemplateX, kPayerNameSigner2Position, 30),
                Chars::NoDigit, named(kPayerTemplateF, kPayerNameSigner2Position)};
    }
}

const std::array<const QString *, kPayerFields> kPayerHeaders{
    &kPayerHeader1,  &kPayerHeader2,  &kPayerHeader3,  &kPayerHeader4,  &kPayerHeader5,
    &kPayerHeader6,  &kPayerHeader7,  &kPayerHeader8,  &kPayerHeader9,  &kPayerHeader10,
    &kPayerHeader11, &kPayerHeader12, &kPayerHeader13, &kPayerHeader14, &kPayerHeader15,
    &kPayerHeader16, &kPayerHeader17, &kPayerHeader18, &kPayerHeader19, &kPayerHeader20,
    &kPayerHeader21};

// The length rule, then the character rule of a value that is not empty.
void applyPayerRule(CheckReport &report, const PayerRule &rule, const QString &value)
{
    const qsizetype length = value.size();
    switch (rule.length) {
    case Length::Exact:
    case Length::Required: {
        const bool failed = rule.length == Length::Exact ? length != rule.bound
                                                         : (value.isEmpty() || length > rule.bound);
        if (failed)
            report.error(rule.lengthError);
        else
            report.confirm(kOkLength);
        break;
    }
    case Length::Optional:
        if (value.isEmpty()) {
            report.confirm(kOkLengthAndChars);
            return;
        }
        if (length > rule.bound)
            report.error(rule.lengthError);
        else
            report.confirm(kOkLength);
        break;
    case Length::MustBeEmpty:
        if (value.isEmpty())
            report.confirm(kOkLengthAndKind);
        else
            report.error(rule.lengthError);
        return;
    case Length::Any:
        report.confirm(kOkLength);
        break;
    }
    if (value.isEmpty())
        return;
    switch (rule.chars) {
    case Chars::Digit:
        report.digitRule(value, rule.charError, kOkChars);
        break;
    case Chars::NoDigit:
        report.noDigitRule(value, rule.charError, kOkChars);
        break;
    case Chars::ConfirmOnly:
        report.confirm(kOkChars);
        break;
    }
}

// Base64Decode of the field with its blanks trimmed; an error text when it is no stamp.
QString decodedStamp(const QString &field)
{
    qsizetype from = 0;
    qsizetype to = field.size();
    while (from < to && field.at(from) == u' ')
        ++from;
    while (to > from && field.at(to - 1) == u' ')
        --to;
    return core::Base64Decode(field.mid(from, to - from));
}

bool isDecodeError(const QString &decoded)
{
    return decoded == core::kBase64BadLength || decoded == core::kBase64BadCharacter;
}

void payerFieldCount(CheckReport &report, const QStringList &fields, const QString &version)
{
    const int found = int(fields.size());
    if (found != kPayerFields + 1) {
        report.fieldCount(1, kFieldCountOpeningHogog1, kPayerFields, found);
        return;
    }
    const QString decoded = decodedStamp(fields.at(kPayerFields));
    if (decoded == version) {
        report.fieldCount(1, kFieldCountOpeningHogog1, found, found);
    } else if (isDecodeError(decoded)) {
        report.fieldCount(1, kFieldCountOpeningHogog1, kPayerFields, found);
    } else {
        report.error(kFieldCountOpeningHogog1 + QString::number(kPayerFields) + kFieldCountMiddle +
                     QString::number(found) + kStampNoteOpen + version + kStampNoteMiddle +
                     visibleValue(decoded) + kStampNoteClose + u"\r\n"_s + kFieldCountRetry);
    }
}

void checkPayerLine(CheckReport &report, const QStringList &fields)
{
    bool legal = false;
    for (int field = 1; field <= kPayerFields; ++field) {
        report.fieldHeader(field, *kPayerHeaders.at(field - 1));
        if (fields.size() < field) {
            report.missingField();
            continue;
        }
        const QString &value = fields.at(field - 1);
        report.valueLine(value, 1);
        applyPayerRule(report, payerRule(field, legal), value);
        if (field == 5)
            legal = platform::vbVal(value).toDouble() == kLegalPayer;
    }
    // Beyond the 21st: every field but a stamp in the 22nd is an extra field.
    for (int field = kPayerFields + 1; field <= fields.size(); ++field) {
        const QString &value = fields.at(field - 1);
        if (field == kPayerFields + 1 && !isDecodeError(decodedStamp(value)))
            continue;
        report.extraField(field, value, 1, true);
    }
}

void checkEmployeeLine(CheckReport &report, const QStringList &fields, int line)
{
    for (int field = kEmployeeFields + 1; field <= fields.size(); ++field)
        report.extraField(field, fields.at(field - 1), line);
}

bool textFollows(const QList<QStringView> &lines, qsizetype index)
{
    for (qsizetype i = index + 1; i < lines.size(); ++i)
        if (!lines.at(i).isEmpty())
            return true;
    return false;
}

void checkLines(CheckReport &report, const QString &text, const HogogCheckOptions &options)
{
    const QList<QStringView> lines = QStringView(text).split(u"\r\n"_s);
    qsizetype index = 0;
    for (; index < lines.size(); ++index) {
        const QStringView line = lines.at(index);
        if (line.isEmpty()) {
            // Fewer than two records, or an empty line between records.
            if (index < 2 || textFollows(lines, index))
                report.error(kTwoRecords);
            return;
        }
        if (options.firstTwoLinesOnly && index == 2)
            return;
        const int number = int(index) + 1;
        report.lineProgress(number);
        const QStringList fields = line.toString().split(u',');
        report.fieldCountLine(number);
        if (index == 0) {
            payerFieldCount(report, fields, options.version);
            checkPayerLine(report, fields);
        } else {
            report.fieldCount(number, kFieldCountOpeningHogog2, kEmployeeFields,
                              int(fields.size()));
            checkEmployeeLine(report, fields, number);
        }
    }
    // The text ended after the payer line without a line end.
    if (index < 2)
        report.error(kTwoRecords);
}

bool hasHogogFileName(const QString &path)
{
    return path.right(12).toUpper().startsWith(u"WH"_s);
}

} // namespace

CheckResult checkHogogFile(const QString &path, const HogogCheckOptions &options)
{
    CheckReport report(CheckKind::Hogog, options.errorsOnly, options.stamp);
    const auto result = [&report](CheckOutcome outcome, const QString &message = {}) {
        return CheckResult{report.text(), report.errorCount(), outcome, message};
    };
    try {
        report.startLine();
        if (path.isEmpty()) {
            report.plainError(kHogogNoFile);
            return result(CheckOutcome::Stopped);
        }
        if (!hasHogogFileName(path)) {
            report.plainError(kHogogWrongName);
            return result(CheckOutcome::Stopped);
        }
        report.nameNote();
        report.readingNote();

        const CheckedFileText file = readCheckedFile(path, kNotFoundHogog);
        if (file.empty) {
            report.newLine();
            report.plainError(kEmptyHogog);
            return result(CheckOutcome::FileError);
        }
        if (!file.error.isEmpty())
            return result(CheckOutcome::FileError, file.error);

        checkLines(report, file.text, options);
        report.endLine();
        return result(CheckOutcome::Finished);
    } catch (const std::exception &) {
        return result(CheckOutcome::Failed, kUnexpectedFailure + path);
    } catch (...) {
        return result(CheckOutcome::Failed, kUnexpectedFailure + path);
    }
}

} // namespace validation
