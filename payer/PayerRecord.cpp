/*
 * Implements the payer record of ZELtbKarfarma. It maps the 22 fields of PayerValues to and from
 * rows and parameter lists, runs the key and data checks that return a Refusal describing the box
 * to show, and issues the insert, update and delete statements. Every write first passes through
 * normalized(), so the key boxes lose leading zeros and every other value is only trimmed;
 * stored() then writes null strings as empty text. InsertPayer, UpdatePayer and DeletePayer wrap
 * the statements, catch platform::Exception and turn failures or unexpected row counts into
 * message boxes.
 */
#include "PayerRecord.h"

#include "CodingHelpers.h"
#include "Messages.h"
#include "PayerTexts.h"
#include "State.h"
#include "Ui.h"

using namespace core;

namespace payer {

namespace {

// Used only for the two file-number versus economic-code mix-up messages; every other refusal
// keeps the default kStyleWarning.
constexpr int kStyleWarningRtl = 0x190010; // stop icon, right-aligned, right-to-left reading
// Style of the success boxes after an insert or update.
constexpr int kStyleInformation = 0x90040;

// Values are written as text: an empty box is stored as the empty text, not Null.
QVariant stored(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// Numeric value of the first character, as the original read it (Val).
qint64 firstDigitValue(const QString &s)
{
    // Only the first character after trimming is read; for "412345678901" it is "4", which gives
    // 4.
    return platform::vbVal(s.trimmed().left(1)).toLongLong();
}

// focus is the object name of the control that should take the focus after the box; an empty name
// gives no control the focus.
Refusal warning(const QString &message, const QString &focus, int style = kStyleWarning)
{
    return Refusal{message, style, kTitleWarning, focus};
}

// The ASCII digits the trimmed text begins with.
QString leadingDigits(const QString &text)
{
    const QString t = text.trimmed();
    // Stops at the first character outside ASCII '0'..'9', so " 0012ab3 " gives "0012". Persian
    // digits also stop the scan, since they lie outside that range.
    int end = 0;
    while (end < t.size() && t.at(end) >= QLatin1Char('0') && t.at(end) <= QLatin1Char('9'))
        ++end;
    return t.left(end);
}

} // namespace

const QStringList &PayerValues::columns()
{
    // Built once. fromRecord, normalized and toList pair names with fields by index, so all four
    // lists must keep the same order.
    static const QStringList names = {
        "TFN",       "CodeShobe",   "MMoadiType", "SMoadiType",  "MohasebeType", "Name",
        "Family",    "ShobeName",   "Tin",        "PostCode",    "CodeHozeh",    "TelNo",
        "Address",   "MelliCode1",  "EmzaName1",  "EmzaFamily1", "EmzaSemat1",   "MelliCode2",
        "EmzaName2", "EmzaFamily2", "EmzaSemat2", "EdareName"};
    return names;
}

QStringList PayerValues::toList() const
{
    return {TFN,       CodeShobe,   MMoadiType, SMoadiType,  MohasebeType, Name,
            Family,    ShobeName,   Tin,        PostCode,    CodeHozeh,    TelNo,
            Address,   MelliCode1,  EmzaName1,  EmzaFamily1, EmzaSemat1,   MelliCode2,
            EmzaName2, EmzaFamily2, EmzaSemat2, EdareName};
}

PayerValues PayerValues::fromRecord(const platform::Row &r)
{
    PayerValues v;
    // Same field order as columns(), so fields[i] receives the column names.at(i).
    QString *fields[] = {
        &v.TFN,       &v.CodeShobe,   &v.MMoadiType, &v.SMoadiType,  &v.MohasebeType, &v.Name,
        &v.Family,    &v.ShobeName,   &v.Tin,        &v.PostCode,    &v.CodeHozeh,    &v.TelNo,
        &v.Address,   &v.MelliCode1,  &v.EmzaName1,  &v.EmzaFamily1, &v.EmzaSemat1,   &v.MelliCode2,
        &v.EmzaName2, &v.EmzaFamily2, &v.EmzaSemat2, &v.EdareName};
    const QStringList &names = columns();
    // A column missing from the row leaves its field as a null QString instead of failing, so a
    // row with fewer columns can still be read.
    for (int i = 0; i < names.size(); ++i)
        *fields[i] = r.indexOf(names.at(i)) >= 0 ? TrimOrEmpty(r.value(names.at(i))) : QString();
    return v;
}

PayerValues PayerValues::normalized() const
{
    PayerValues v;
    QString *out[] = {&v.TFN,         &v.CodeShobe,  &v.MMoadiType, &v.SMoadiType, &v.MohasebeType,
                      &v.Name,        &v.Family,     &v.ShobeName,  &v.Tin,        &v.PostCode,
                      &v.CodeHozeh,   &v.TelNo,      &v.Address,    &v.MelliCode1, &v.EmzaName1,
                      &v.EmzaFamily1, &v.EmzaSemat1, &v.MelliCode2, &v.EmzaName2,  &v.EmzaFamily2,
                      &v.EmzaSemat2,  &v.EdareName};
    const QStringList values = toList();
    // Every value is trimmed first; the two key fields are then overwritten from the untrimmed
    // originals, which leadingDigits trims itself.
    for (int i = 0; i < values.size(); ++i)
        *out[i] = values.at(i).trimmed();
    // Example: a file number of " 000123456789 " is saved as "123456789", nine characters.
    v.TFN = NormalizeKeyNumber(TFN);
    v.CodeShobe = NormalizeKeyNumber(CodeShobe);
    return v;
}

QString NormalizeKeyNumber(const QString &text)
{
    QString digits = leadingDigits(text);
    // Strips every leading zero one at a time; text with no leading digits, such as "abc", stays
    // empty.
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits;
}

QString NormalizeCodeNumber(const QString &text)
{
    const QString digits = leadingDigits(text);
    // Any non-zero digit keeps the whole run unchanged, leading zeros included: "0012345678" stays
    // as it is, while "000" and "abc" both give an empty string.
    for (QChar ch : digits)
        if (ch != QLatin1Char('0'))
            return digits;
    return QString();
}

bool IsHeadOffice(const QString &codeShobe)
{
    // Compared by numeric value rather than as text, so the decision rests on what vbVal makes of
    // the code.
    return platform::vbVal(codeShobe).toDouble() == 1.0;
}

std::optional<Refusal> CheckKey(const QString &tfn)
{
    const QString t = tfn.trimmed();
    // The length counts characters after trimming, not digits, so this test alone does not reject
    // non-digit text.
    if (t.size() != 12)
        return warning(kMsgTfn12, QStringLiteral("txtTFN"));
    const qint64 first = firstDigitValue(t);
    // A first digit of 4 or 5 marks an economic code typed into the file-number box.
    if (first == 4 || first == 5)
        return warning(kMsgTfnIsTin, QStringLiteral("txtTFN"), kStyleWarningRtl);
    return std::nullopt;
}

SecondSignerTags SecondSignerTagsFor(const QString &melliCode2)
{
    // The length is measured without trimming, so " 1" already counts as two characters. The
    // required set differs from the other only by the leading "+N" on each of the four tags.
    if (melliCode2.size() >= 2)
        return {QStringLiteral("+N+DigitOnly+EN"), QStringLiteral("+N+FA+EN"),
                QStringLiteral("+N+FA+EN"), QStringLiteral("+N+FA+EN")};
    return {QStringLiteral("+DigitOnly+EN"), QStringLiteral("+FA+EN"), QStringLiteral("+FA+EN"),
            QStringLiteral("+FA+EN")};
}

std::optional<Refusal> CheckPayerData(const PayerValues &values,
                                      const std::function<bool(const QString &)> &nationalCodeValid)
{
    // Checks run on the normalized values, where Tin is only trimmed and keeps its leading zeros.
    const PayerValues v = values.normalized();
    const QString txtTin = QStringLiteral("txtTin");
    // Any main type whose value is not 1 is treated as a legal person.
    const bool natural = platform::vbVal(v.MMoadiType).toDouble() == 1.0;
    if (natural) {
        if (!v.Tin.isEmpty() && v.Tin.size() != 10)
            return warning(kMsgNationalCode10, txtTin);
    } else {
        if (!v.Tin.isEmpty() && v.Tin.size() != 12)
            return warning(kMsgTin12, txtTin);
        // The first-digit test runs even when the Tin is empty, unlike the length test above. A
        // 12-character "411111111111" passes.
        const qint64 first = firstDigitValue(v.Tin);
        if (first != 4 && first != 5)
            return warning(kMsgTinIsTfn, txtTin, kStyleWarningRtl);
    }
    // The tax unit code and postal code are optional; only a non-empty value must have the exact
    // length.
    if (!v.CodeHozeh.isEmpty() && v.CodeHozeh.size() != 6)
        return warning(kMsgCodeHozeh6, QStringLiteral("txtCodeHozeh"));
    if (!v.PostCode.isEmpty() && v.PostCode.size() != 10)
        return warning(kMsgPostCode10, QStringLiteral("txtPostCode"));
    // Runs last, so a wrong length is reported before an invalid check digit. Without a callback
    // every natural person is refused, and an empty Tin is passed to the callback as well.
    if (natural && !(nationalCodeValid && nationalCodeValid(v.Tin)))
        return warning(kMsgNationalCodeInvalid, txtTin);
    return std::nullopt;
}

std::optional<Refusal> CheckOnePayer(bool recordExists, int payerCount)
{
    // An existing record can always be saved; only a new one is refused once payerCount is 1 or
    // more.
    if (!recordExists && payerCount >= 1)
        return warning(kMsgOnePayer, QString());
    return std::nullopt;
}

QList<PayerValues> FindPayers(const QString &tfn, const QString &codeShobe)
{
    platform::Connection c(gConnStr);
    const auto rows = c.select(QStringLiteral("SELECT * FROM ZELtbKarfarma WHERE TFN = ? AND "
                                              "CodeShobe = ?"),
                               {tfn.trimmed(), codeShobe.trimmed()});
    QList<PayerValues> result;
    for (const auto &r : rows)
        result << PayerValues::fromRecord(r);
    return result;
}

int InsertPayerRow(const PayerValues &values)
{
    const PayerValues v = values.normalized();
    const QStringList names = PayerValues::columns();
    QVariantList params;
    for (const QString &s : v.toList())
        params << stored(s);
    // Builds one placeholder per column, 22 in all, joined as "?,?,…"; the parameters come from
    // toList in the same order.
    const QString sql =
        QStringLiteral("INSERT INTO ZELtbKarfarma (%1) VALUES (%2)")
            .arg(names.join(QLatin1Char(',')),
                 QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    platform::Connection c(gConnStr);
    return c.exec(sql, params);
}

int UpdatePayerRow(const PayerValues &values)
{
    const PayerValues v = values.normalized();
    // The update's column order, as the original statement listed them.
    const QStringList names = {"MMoadiType", "SMoadiType",  "MohasebeType", "Name",
                               "Family",     "ShobeName",   "Tin",          "PostCode",
                               "CodeHozeh",  "TelNo",       "Address",      "MelliCode1",
                               "EmzaName1",  "EmzaFamily1", "MelliCode2",   "EmzaSemat1",
                               "EmzaName2",  "EmzaFamily2", "EmzaSemat2",   "EdareName"};
    const QStringList all = PayerValues::columns();
    const QStringList list = v.toList();
    QStringList sets;
    QVariantList params;
    for (const QString &n : names) {
        sets << n + QStringLiteral(" = ?");
        // Each value is looked up by name in the full column list, because this order differs from
        // columns().
        params << stored(list.at(all.indexOf(n)));
    }
    // The key parameters come last to fill the WHERE placeholders, and are taken trimmed from the
    // values as given, not normalized.
    params << values.TFN.trimmed() << values.CodeShobe.trimmed();
    platform::Connection c(gConnStr);
    return c.exec(QStringLiteral("UPDATE ZELtbKarfarma SET %1 WHERE TFN = ? AND CodeShobe = ?")
                      .arg(sets.join(QLatin1Char(','))),
                  params);
}

int DeletePayerRow(const QString &tfn, const QString &codeShobe)
{
    platform::Connection c(gConnStr);
    return c.exec(QStringLiteral("DELETE FROM ZELtbKarfarma WHERE TFN = ? AND CodeShobe = ?"),
                  {tfn.trimmed(), codeShobe.trimmed()});
}

bool InsertPayer(const PayerValues &v)
{
    try {
        // A count other than 1 does not throw and falls through to the add message, which then
        // carries no database error.
        if (InsertPayerRow(v) == 1) {
            platform::MsgBox(kMsgInserted, kStyleInformation, kTitleNoteInfo);
            return true;
        }
    } catch (const platform::Exception &e) {
        // Only an overflowing branch code points at the maintenance option that
        // widens its column; any other failure is the plain insert error.
        if (e.number() == platform::kErrValueTooLong &&
            e.error().column.compare(QLatin1String("CodeShobe"), Qt::CaseInsensitive) == 0) {
            platform::MsgBox(kMsgWidenShobe, kStyleWarning, kTitleNote);
            return false;
        }
        DataCommandErrorMessage(DataCommand::Add, e.error());
        return false;
    }
    DataCommandErrorMessage(DataCommand::Add);
    return false;
}

bool UpdatePayer(const PayerValues &v)
{
    // Stays default-constructed when no exception occurs, so an update that matched 0 rows, or
    // more than 1, shows the update box without database detail.
    platform::Error failure;
    try {
        if (UpdatePayerRow(v) == 1) {
            platform::MsgBox(kMsgUpdated, kStyleInformation, kTitleNoteInfo);
            return true;
        }
    } catch (const platform::Exception &e) {
        failure = e.error();
    }
    DataCommandErrorMessage(DataCommand::Update, failure);
    return false;
}

bool DeletePayer(const QString &tfn, const QString &codeShobe)
{
    platform::Error failure;
    try {
        // Unlike insert and update, a successful delete shows no box.
        if (DeletePayerRow(tfn, codeShobe) == 1)
            return true;
    } catch (const platform::Exception &e) {
        failure = e.error();
    }
    DataCommandErrorMessage(DataCommand::Delete, failure);
    return false;
}

QString DeleteRefusal(const QString &tfn)
{
    // Holds a reference to the namespace-scope text constants, which outlive the loop.
    struct Guard
    {
        const char *table;
        const QString &line;
    };
    // Array order fixes the order of the lines in the message.
    const Guard guards[] = {{"ZELtbKarkonan", kGuardEmployees},
                            {"ZELtbHogog", kGuardSalaries},
                            {"ZELtbKholList", kGuardSummary}};
    // Dependent rows carry no branch code: the file number alone matches them.
    QString refusal;
    // Every table is queried even after a hit, so the message lists each kind of dependent record
    // found.
    for (const Guard &g : guards) {
        const QString sql =
            QStringLiteral("SELECT * FROM %1 WHERE TFN = ?").arg(QLatin1String(g.table));
        if (RecordExists(sql, {tfn.trimmed()}))
            refusal += g.line + QLatin1Char('\r');
    }
    if (refusal.isEmpty())
        return refusal;
    // Lines end with '\r', and a blank line comes before the tail. Example: employees and salaries
    // found gives "employees\rsalaries\r\rtail".
    return refusal + QLatin1Char('\r') + kGuardTail;
}

int PayerColumnWidth(const QString &column)
{
    platform::Connection c(gConnStr);
    return c.columnWidth(QStringLiteral("ZELtbKarfarma"), column);
}

} // namespace payer
