#include "HogogCheck.h"

#include "Base64.h"
#include "CheckDigit.h"
#include "CheckFile.h"
#include "CheckTexts.h"
#include "Db.h"

#include <QList>
#include <QStringView>

#include <array>
#include <climits>

namespace validation {

namespace {

// The payer line holds 21 fields. A 22nd field may carry the Base64 stamp of the writing program's
// version.
inline constexpr int kPayerFields = 21;
// Passed to runFileCheck inside checkHogogFile's CheckFrame.
const QString kHogogPrefix = u"WH"_s;
inline constexpr int kEmployeeFields = 34;
// The value of payer field 5, as read by readsAs, that marks a legal payer and switches the rules
// of fields 6, 7 and 10.
inline constexpr double kLegalPayer = 2;

// A line's fields, views into the file's text.
using Fields = QList<QStringView>;

// The field read as a number, as the runtime's Val reads it.
bool readsAs(QStringView value, double number)
{
    // A few digits, the usual case, are read here; anything else as Val reads it.
    const QStringView digits = trimmedBlanks(value);
    // Fast path for 1 to 9 digits after trimming. The largest, 999999999, stays below INT_MAX, so
    // read cannot overflow. For example, " 02 " trims to "02" and reads as 2.
    if (!digits.isEmpty() && digits.size() <= 9) {
        int read = 0;
        for (const QChar c : digits) {
            // A sign, a point or a letter marks the value with -1, so it falls through to vbVal.
            if (c < u'0' || c > u'9') {
                read = -1;
                break;
            }
            read = read * 10 + (c.unicode() - u'0');
        }
        // Only an all-digit value is judged here. An empty value, or one of ten or more
        // characters, also goes to vbVal, which is given the untrimmed value.
        if (read >= 0)
            return read == number;
    }
    return platform::vbVal(value.toString()).toDouble() == number;
}

// Length rules of a field. The meaning of FieldRule::bound depends on which of these is chosen.
enum class Length {
    Exact,        // exactly n characters
    Required,     // not empty, at most n
    Optional,     // empty, or at most n
    MustBeEmpty,  // nothing allowed
    Any,          // no rule: always confirmed
    EmptyOrExact, // empty, or exactly n
    AtMost,       // at most n, empty included
};

// Character rules. applyRule runs them only on a value that is not empty, except NoDigitEvenEmpty.
enum class Chars {
    Digit,
    NoDigit,
    NoDigitEvenEmpty, // the no-digit rule runs on an empty value too
    ConfirmOnly,      // no test: a value that is not empty is confirmed
};

// One field's rule. lengthError is reported when the length rule fails; charError goes to
// digitRule or noDigitRule.
struct FieldRule
{
    Length length;
    int bound;
    QString lengthError;
    Chars chars;
    QString charError;
    // Read only by Length::MustBeEmpty. Employee field 15 sets it to kOkLength.
    QString emptyConfirmation = kOkLengthAndKind; // of a value that must be empty
};

// Replaces all four placeholders wherever they occur; a placeholder missing from the pattern is
// simply not there. For example, named(kPayerTemplateE, kPayerNameNationalCode, 10) puts the name
// in the brackets and 10 for <n>. <n> becomes "0" when no bound is given.
QString named(const QString &pattern, const QString &name, int bound = 0, const QString &unit = {})
{
    QString s = pattern;
    s.replace(u"<name>"_s, name);
    s.replace(u"<label>"_s, name);
    s.replace(u"<n>"_s, QString::number(bound));
    s.replace(u"<unit>"_s, unit);
    return s;
}

// Fills template R with a name, a bound and a unit.
QString required(const QString &name, int bound, const QString &unit)
{
    return named(kPayerTemplateR, name, bound, unit);
}

// Fills template N, which has neither bound nor unit.
QString nonDigit(const QString &name)
{
    return named(kPayerTemplateN, name);
}

// Rule of payer field 1 to 21. legal must already reflect field 5; the default branch covers field
// 21.
FieldRule payerRule(int field, bool legal)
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
        // Legal payer: a one-digit subtype is required. Otherwise the subtype must be empty.
        if (legal)
            return {Length::Exact, 1, kPayerMessage6a, Chars::Digit, nonDigit(kPayerNameSubType)};
        return {Length::MustBeEmpty, 0, kPayerMessage6b, Chars::ConfirmOnly, {}};
    case 7:
        // Natural payer: the first name is required, at most 15 characters, with no digits. A
        // legal payer must leave it empty.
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
        // Legal payer: a 12-digit economic number. Otherwise a 10-digit national code is required.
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
        // Address: required and at most 150 characters. Its characters are only confirmed.
        return {Length::Required,
                150,
                required(kPayerNameAddress, 150, kUnitChars),
                Chars::ConfirmOnly,
                {}};
    case 14:
        // Field 14 passes on any value. An empty value gets only kOkLength; a value with content
        // also gets kOkChars.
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
        // An INT_MAX bound means the length never fails, so the empty lengthError is never
        // reported.
        return {Length::Optional, INT_MAX, {}, Chars::ConfirmOnly, {}};
    case 19:
        // Second signer's fields may be empty; when present they are bounded and may hold no
        // digit.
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

// Indexed by field - 1, so the order must follow the field numbers.
const std::array<const QString *, kPayerFields> kPayerHeaders{
    &kPayerHeader1,  &kPayerHeader2,  &kPayerHeader3,  &kPayerHeader4,  &kPayerHeader5,
    &kPayerHeader6,  &kPayerHeader7,  &kPayerHeader8,  &kPayerHeader9,  &kPayerHeader10,
    &kPayerHeader11, &kPayerHeader12, &kPayerHeader13, &kPayerHeader14, &kPayerHeader15,
    &kPayerHeader16, &kPayerHeader17, &kPayerHeader18, &kPayerHeader19, &kPayerHeader20,
    &kPayerHeader21};

// The length rule, then the character rule of a value that is not empty.
void applyRule(CheckReport &report, const FieldRule &rule, QStringView value)
{
    const qsizetype length = value.size();
    switch (rule.length) {
    // Exact fails on any other length, including an empty value; Required fails on an empty value
    // or one over the bound. For example, Exact 4 with "140" gives 3 != 4 and reports lengthError.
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
    // An empty optional value gets one combined confirmation and skips the character rule.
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
    // Returns either way, so no character rule follows a value that must be empty.
    case Length::MustBeEmpty:
        if (value.isEmpty())
            report.confirm(rule.emptyConfirmation);
        else
            report.error(rule.lengthError);
        return;
    case Length::Any:
    // Any never fails. AtMost allows an empty value: for example, a bound of 12 with 13 characters
    // fails, while empty passes.
    case Length::AtMost:
        if (rule.length == Length::AtMost && length > rule.bound)
            report.error(rule.lengthError);
        else
            report.confirm(kOkLength);
        break;
    // Like Optional, except that a value with content must match the bound exactly, as field 6's
    // 10 digits must.
    case Length::EmptyOrExact:
        if (value.isEmpty()) {
            report.confirm(kOkLengthAndChars);
            return;
        }
        if (length != rule.bound)
            report.error(rule.lengthError);
        else
            report.confirm(kOkLength);
        break;
    }
    // An empty value that reached this point (Exact, Required, Any or AtMost) gets no character
    // rule, unless the rule is NoDigitEvenEmpty.
    if (value.isEmpty() && rule.chars != Chars::NoDigitEvenEmpty)
        return;
    switch (rule.chars) {
    case Chars::Digit:
        report.digitRule(value, rule.charError, kOkChars);
        break;
    case Chars::NoDigit:
    case Chars::NoDigitEvenEmpty:
        report.noDigitRule(value, rule.charError, kOkChars);
        break;
    // Confirms a value with content without testing its characters.
    case Chars::ConfirmOnly:
        report.confirm(kOkChars);
        break;
    }
}

// Base64Decode of the field with its blanks trimmed; an error text when it is no stamp.
QString decodedStamp(QStringView field)
{
    // Blanks are trimmed first, so a padded stamp still decodes.
    return core::Base64Decode(trimmedBlanks(field).toString());
}

bool isDecodeError(const QString &decoded)
{
    // Base64Decode returns one of these two texts when the field is not valid Base64; comparing
    // against them is how a non-stamp is recognized.
    return decoded == core::kBase64BadLength || decoded == core::kBase64BadCharacter;
}

void payerFieldCount(CheckReport &report, const Fields &fields, const QString &version)
{
    const int found = int(fields.size());
    // Any count other than 22 is reported as 21 expected against the found count. A 21-field line
    // with no stamp thus passes the equal pair 21 and 21, the same kind of pair as the
    // matching-stamp case.
    if (found != kPayerFields + 1) {
        report.fieldCount(1, kFieldCountOpeningHogog1, kPayerFields, found);
        return;
    }
    const QString decoded = decodedStamp(fields.at(kPayerFields));
    // The stamp matches the version: 22 against 22.
    if (decoded == version) {
        report.fieldCount(1, kFieldCountOpeningHogog1, found, found);
    } else if (isDecodeError(decoded)) {
        report.fieldCount(1, kFieldCountOpeningHogog1, kPayerFields, found);
    } else {
        // A stamp of another version: the message names the expected version and the decoded one,
        // shown through visibleValue, then appends the retry advice after a CR LF.
        report.error(kFieldCountOpeningHogog1 + QString::number(kPayerFields) + kFieldCountMiddle +
                     QString::number(found) + kStampNoteOpen + version + kStampNoteMiddle +
                     visibleValue(decoded) + kStampNoteClose + u"\r\n"_s + kFieldCountRetry);
    }
}

void checkPayerLine(CheckReport &report, const Fields &fields)
{
    // legal is set only after field 5's rule has run, so fields 6, 7 and 10 see it. If field 5 is
    // missing, legal stays false.
    bool legal = false;
    for (int field = 1; field <= kPayerFields; ++field) {
        report.fieldHeader(field, *kPayerHeaders.at(field - 1));
        if (fields.size() < field) {
            report.missingField();
            continue;
        }
        const QStringView value = fields.at(field - 1);
        // The payer line is always record 1.
        report.valueLine(value, 1);
        applyRule(report, payerRule(field, legal), value);
        if (field == 5)
            legal = readsAs(value, kLegalPayer);
    }
    // Beyond the 21st: every field but a stamp in the 22nd is an extra field.
    for (int field = kPayerFields + 1; field <= fields.size(); ++field) {
        const QStringView value = fields.at(field - 1);
        // Only the 22nd field is skipped, and only when it decodes. Every field from the 23rd on
        // is reported as extra.
        if (field == kPayerFields + 1 && !isDecodeError(decodedStamp(value)))
            continue;
        report.extraField(field, value, 1, true);
    }
}

// Fields 1 to 16 are the identity fields. Field 12 reading as 1 marks an Iranian payee; field 14
// reading as 0 marks other insurance.
inline constexpr int kIdentityFields = 16;
inline constexpr int kNationalityField = 12;
inline constexpr int kInsuranceField = 14;
// Bounds of field 8, and of field 15 when it is required.
inline constexpr int kWorkHistoryWidth = 2;
inline constexpr int kInsuranceNameWidth = 15;

const std::array<const QString *, kIdentityFields> kEmployeeLabels{
    &kEmployeeLabel1,  &kEmployeeLabel2,  &kEmployeeLabel3,  &kEmployeeLabel4,
    &kEmployeeLabel5,  &kEmployeeLabel6,  &kEmployeeLabel7,  &kEmployeeLabel8,
    &kEmployeeLabel9,  &kEmployeeLabel10, &kEmployeeLabel11, &kEmployeeLabel12,
    &kEmployeeLabel13, &kEmployeeLabel14, &kEmployeeLabel15, &kEmployeeLabel16};

// What the rules of fields 1, 13, 15 and 16 depend on.
struct Payee
{
    bool iranian = true;
    bool otherInsurance = false;
};

FieldRule employeeRule(int field, const Payee &payee)
{
    // field must be 1 to 16; std::array::at throws std::out_of_range otherwise.
    const QString &label = *kEmployeeLabels.at(field - 1);
    const auto req = [&label](int bound, const QString &unit) {
        return named(kPayerTemplateR, label, bound, unit);
    };
    // All three texts are composed on every call, used or not, which is why cachedEmployeeRule
    // keeps the results.
    const QString digits = named(kPayerTemplateN, label);
    const QString noDigits = named(kEmployeeTemplateNoDigit, label);
    const QString noDigitsJoined = named(kEmployeeTemplateNoDigitJoined, label);
    switch (field) {
    case 1:
        // Iranian: exactly 10 characters, then the digit rule. Foreign: a passport of 1 to 10
        // characters with no character test.
        if (payee.iranian)
            return {Length::Exact, 10, kEmployee1IranianLength, Chars::Digit, kEmployee1NonDigit};
        return {Length::Required, 10, kEmployee1ForeignLength, Chars::ConfirmOnly, {}};
    case 2:
    case 4:
        return {Length::Required, 15, req(15, kUnitChars), Chars::NoDigit, noDigits};
    case 3:
        return {Length::Required, 50, req(50, kUnitChars), Chars::NoDigit, noDigits};
    // Fills only <name>, <n> and <unit>, with the word kEmployeeWordTwo standing in for the bound
    // 2.
    case 5: {
        // The bound is written as a word.
        QString message = kPayerTemplateR;
        message.replace(u"<name>"_s, label)
            .replace(u"<n>"_s, kEmployeeWordTwo)
            .replace(u"<unit>"_s, kUnitDigits);
        return {Length::Required, 2, message, Chars::Digit, digits};
    }
    case 6:
        return {Length::EmptyOrExact, 10, kEmployee6Length, Chars::Digit, digits};
    case 7:
        // An empty field 7 reports the length error and then also runs the no-digit rule.
        return {Length::Required, 20, req(20, kUnitChars), Chars::NoDigitEvenEmpty, noDigitsJoined};
    case 8:
        return {Length::Required, kWorkHistoryWidth, req(kWorkHistoryWidth, kUnitDigits),
                Chars::Digit, digits};
    case 9:
    case 10:
    case 11:
        return {Length::Required, 2, req(2, kUnitDigits), Chars::Digit, digits};
    case 12:
    case 14:
        // Nationality and insurance type must each be exactly one digit.
        return {Length::Exact, 1, req(1, kUnitDigits), Chars::Digit, digits};
    case 13:
        // Iranian: the country name must be empty. Foreign: it is required, at most 20 characters,
        // with no digits.
        if (payee.iranian)
            return {Length::MustBeEmpty, 0, kEmployee13Iranian, Chars::ConfirmOnly, {}};
        return {Length::Required, 20, kEmployee13ForeignLength, Chars::NoDigit, noDigitsJoined};
    case 15:
        // Other insurance: the insurance name is required. Otherwise it must be empty, and is
        // confirmed with kOkLength instead of the default.
        if (payee.otherInsurance)
            return {Length::Required, kInsuranceNameWidth,
                    named(kEmployee15OtherLength, label, kInsuranceNameWidth), Chars::NoDigit,
                    noDigitsJoined};
        return {Length::MustBeEmpty, 0, kEmployee15NotOther, Chars::ConfirmOnly, {}, kOkLength};
    // Field 16. With other insurance it must be empty; otherwise it takes at most 12 digits, empty
    // allowed.
    default:
        if (payee.otherInsurance)
            return {Length::MustBeEmpty, 0, kEmployee16Other, Chars::ConfirmOnly, {}};
        return {Length::AtMost, 12, kEmployee16Length, Chars::Digit, digits};
    }
}

// The rules of every field for every kind of payee, built once: composing their
// messages for each line would cost more than the whole check.
const FieldRule &cachedEmployeeRule(int field, const Payee &payee)
{
    // Built on the first call, 16 rules for each of 4 payee kinds. Bit 0 of kind is iranian and
    // bit 1 is otherInsurance; Payee{...} fills the members in their declared order.
    static const std::array<FieldRule, kIdentityFields * 4> rules = [] {
        std::array<FieldRule, kIdentityFields * 4> all;
        for (int kind = 0; kind < 4; ++kind)
            for (int field = 1; field <= kIdentityFields; ++field)
                all.at(kind * kIdentityFields + field - 1) =
                    employeeRule(field, Payee{(kind & 1) != 0, (kind & 2) != 0});
        return all;
    }();
    // Must encode the kind exactly as the builder above. For example, an Iranian payee with other
    // insurance is kind 3, so field 15 sits at 3 * 16 + 14 = 62.
    const int kind = (payee.iranian ? 1 : 0) | (payee.otherInsurance ? 2 : 0);
    return rules.at(kind * kIdentityFields + field - 1);
}

const QString &employeeHeader(int field)
{
    // Each header is composed once from the field number and the bracketed label.
    static const std::array<QString, kIdentityFields> headers = [] {
        std::array<QString, kIdentityFields> all;
        for (int n = 1; n <= kIdentityFields; ++n)
            all.at(n - 1) = CheckReport::headerText(n, u" ("_s + *kEmployeeLabels.at(n - 1) + u')');
        return all;
    }();
    return headers.at(field - 1);
}

void checkIdentityFields(CheckReport &report, const Fields &fields, int line)
{
    // A fresh Payee for each line, so nothing carries over from the previous employee.
    Payee payee;
    for (int field = 1; field <= kIdentityFields; ++field) {
        // The header is written even for a missing field, ahead of the missing-field note.
        report.header(employeeHeader(field));
        if (fields.size() < field) {
            report.missingField();
            continue;
        }
        const QStringView value = fields.at(field - 1);
        report.valueLine(value, line);
        // Field 1 looks ahead at the nationality; a line too short to hold it is
        // judged as an Iranian payee's.
        if (field == 1 && fields.size() >= kNationalityField)
            payee.iranian = readsAs(fields.at(kNationalityField - 1), 1);
        applyRule(report, cachedEmployeeRule(field, payee), value);
        // Runs after the length and character rules, whatever their outcome, on the trimmed value.
        if (field == 1 && payee.iranian) {
            if (platform::IsValidNationalCode(trimmedBlanks(value).toString()))
                report.confirm(kOkMelliCode);
            else
                report.error(kEmployee1CheckDigit);
        }
        // Fields 13 onward use the nationality read here.
        if (field == kNationalityField)
            payee.iranian = readsAs(value, 1);
        // Fields 15 and 16 use the insurance type read here.
        if (field == kInsuranceField)
            payee.otherInsurance = readsAs(value, 0);
    }
}

inline constexpr int kFirstAmountField = 17;
inline constexpr int kAmountWidth = 10;
// An empty field 26 is confirmed with kOkLength; every other empty amount is confirmed with
// kOkChars.
inline constexpr int kTotalNonCashField = 26;

// Indexed by field - 17.
const std::array<const QString *, kEmployeeFields - kIdentityFields> kAmountLabels{
    &kAmountLabel17, &kAmountLabel18, &kAmountLabel19, &kAmountLabel20, &kAmountLabel21,
    &kAmountLabel22, &kAmountLabel23, &kAmountLabel24, &kAmountLabel25, &kAmountLabel26,
    &kAmountLabel27, &kAmountLabel28, &kAmountLabel29, &kAmountLabel30, &kAmountLabel31,
    &kAmountLabel32, &kAmountLabel33, &kAmountLabel34};

struct AmountTexts
{
    QString header, lengthError, charError;
};

// The amounts' header labels and messages, composed once.
const std::array<AmountTexts, kEmployeeFields - kIdentityFields> &amountTexts()
{
    // Headers and messages of fields 17 to 34, composed on the first call only.
    static const std::array<AmountTexts, kEmployeeFields - kIdentityFields> texts = [] {
        std::array<AmountTexts, kEmployeeFields - kIdentityFields> all;
        for (int field = kFirstAmountField; field <= kEmployeeFields; ++field) {
            const QString &label = *kAmountLabels.at(field - kFirstAmountField);
            AmountTexts &t = all.at(field - kFirstAmountField);
            t.header = CheckReport::headerText(field, u" ("_s + label + u')');
            t.lengthError = named(kAmountLength, label);
            t.charError = named(kAmountNonDigit, label);
            // These three fields take their whole texts from dedicated constants instead of the
            // template filled with their labels.
            if (field == 31) {
                t.lengthError = kAmount31Length;
                t.charError = kAmount31NonDigit;
            } else if (field == 33) {
                t.lengthError = kAmount33Length;
                t.charError = kAmount33NonDigit;
            } else if (field == 34) {
                t.lengthError = kAmount34Length;
                t.charError = kAmount34NonDigit;
            }
        }
        return all;
    }();
    return texts;
}

// An amount may be empty; else at most ten characters and a number.
void checkAmountFields(CheckReport &report, const Fields &fields, int line)
{
    for (int field = kFirstAmountField; field <= kEmployeeFields; ++field) {
        const AmountTexts &texts = amountTexts().at(field - kFirstAmountField);
        report.header(texts.header);
        if (fields.size() < field) {
            report.missingField();
            continue;
        }
        const QStringView value = fields.at(field - 1);
        report.valueLine(value, line);
        // An empty amount gets one confirmation and no digit rule.
        if (value.isEmpty()) {
            report.confirm(field == kTotalNonCashField ? kOkLength : kOkChars);
            continue;
        }
        // A value over 10 characters reports the length error, and the digit rule still runs. For
        // example, "12345678901" gets both a length error and a digit check.
        if (value.size() > kAmountWidth)
            report.error(texts.lengthError);
        else
            report.confirm(kOkLength);
        report.digitRule(value, texts.charError, kOkChars);
    }
}

void checkEmployeeLine(CheckReport &report, const Fields &fields, int line)
{
    checkIdentityFields(report, fields, line);
    checkAmountFields(report, fields, line);
    // Every field after the 34th is reported as extra, with the line's record number.
    for (int field = kEmployeeFields + 1; field <= fields.size(); ++field)
        report.extraField(field, fields.at(field - 1), line);
}

// Something other than line ends follows from position at on.
bool textFollows(QStringView text, qsizetype at)
{
    // Steps through the rest in pairs, so trailing CR LF pairs count as nothing. A lone final
    // character differs from "\r\n" and counts as text.
    for (; at < text.size(); at += 2)
        if (text.mid(at, 2) != u"\r\n")
            return true;
    return false;
}

// Lines are taken one at a time by offset, with no list of lines built, so each line is a view
// into text.
void checkLines(CheckReport &report, const QString &text, const HogogCheckOptions &options)
{
    const QStringView all(text);
    qsizetype from = 0;
    int index = 0;
    // The lines as a split at every CR LF gives them, one at a time.
    for (;; ++index) {
        const qsizetype end = nextLineEnd(all, from);
        // A last line with no CR LF runs to the end of the text.
        const QStringView line = end < 0 ? all.mid(from) : all.mid(from, end - from);
        // For example, "P\r\n\r\nE" stops at index 1 with an error, while "P\r\nE\r\n" ends at
        // index 2 with nothing following and reports none.
        if (line.isEmpty()) {
            // Fewer than two records, or an empty line between records.
            if (index < 2 || (end >= 0 && textFollows(all, end + 2)))
                report.error(kTwoRecords);
            return;
        }
        // The callback, when set, is asked again before each line, so its answer may change during
        // the run; otherwise the fixed flag is used.
        const bool twoLines = options.firstTwoLinesOnlyNow ? options.firstTwoLinesOnlyNow()
                                                           : options.firstTwoLinesOnly;
        // In two-line mode only the payer line and the first employee line are checked.
        if (twoLines && index == 2)
            return;
        report.beginLine();
        // Records the line's offset, length and index, with the error count taken before the line
        // is checked, so the line can be checked again through hogogLineRenderer.
        const CheckedLine checked{from, line.size(), index, report.errorCount(),
                                  report.errorsOnly()};
        checkHogogLine(report, line, index, options.version);
        report.lineDone(checked);
        // Passes the number of lines checked so far.
        if (options.progress)
            options.progress(index + 1);
        if (end < 0)
            break;
        // Skips the two characters of the CR LF.
        from = end + 2;
    }
    // The text ended after the payer line without a line end.
    if (index < 1)
        report.error(kTwoRecords);
}

} // namespace

void checkHogogLine(CheckReport &report, QStringView line, int index, const QString &version)
{
    // Line numbers in the report start at 1.
    const int number = index + 1;
    report.lineProgress(number);
    // Splits at every comma and keeps empty parts, so "a,,b" gives three fields, the middle one
    // empty.
    const Fields fields = line.split(u',');
    report.fieldCountLine(number);
    if (index == 0) {
        payerFieldCount(report, fields, version);
        checkPayerLine(report, fields);
    } else {
        // Employee lines must hold 34 fields, since they take no stamp.
        report.fieldCount(number, kFieldCountOpeningHogog2, kEmployeeFields, int(fields.size()));
        checkEmployeeLine(report, fields, number);
    }
}

CheckResult checkHogogFile(const QString &path, const HogogCheckOptions &options, ReportSink *sink)
{
    CheckReport report(CheckKind::Hogog, options.errorsOnly, options.stamp, options.errorsOnlyNow);
    // The sink is set before the run, so it receives output from the start.
    report.setSink(sink);
    // The first line of text is judged by the two-record rule, not as an empty file.
    const CheckFrame frame{kHogogNoFile,   kHogogWrongName, kHogogPrefix,
                           kNotFoundHogog, kEmptyHogog,     false};
    // runFileCheck passes the file's text to the callback; options.whileReading is handed on
    // unchanged.
    return runFileCheck(
        report, path, frame, [&](const QString &text) { checkLines(report, text, options); },
        options.whileReading);
}

LineRenderer hogogLineRenderer(const QString &version)
{
    // version is captured by value, so the renderer does not depend on the caller's string
    // outliving it.
    return [version](const QString &text, const CheckedLine &line) {
        return renderLine(CheckKind::Hogog, text, line, [&](CheckReport &r, QStringView l) {
            // The recorded index is passed on, so index 0 is checked again as the payer line.
            checkHogogLine(r, l, line.index, version);
        });
    };
}

} // namespace validation
