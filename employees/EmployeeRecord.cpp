/*
 * Implements the checks, the save sequence and the statements for employee rows in ZELtbKarkonan.
 * Checks return an optional Refusal instead of showing anything, and SaveEmployee runs them in a
 * fixed order, shows the first refusal, adds other-text coding entries, then inserts or updates.
 * The *Row functions build parameterized SQL from normalized() values and return the affected
 * count. InsertEmployee, UpdateEmployee and DeleteEmployee turn an exception or a count other than
 * one into DataCommandErrorMessage. Every database call opens its own connection on gConnStr.
 */
#include "EmployeeRecord.h"

#include "CheckDigit.h"
#include "CodingHelpers.h"
#include "CodingRecord.h"
#include "DateEntryBoxes.h"
#include "FormHelpers.h"
#include "ShamsiDate.h"
#include "State.h"
#include "Ui.h"

using namespace core;
using namespace payer;

namespace employees {

namespace {

// Values are written as text: an empty box is stored as the empty text, not Null.
QVariant stored(const QString &s)
{
    // A null QString becomes the empty text, while any other value, blanks included, passes
    // unchanged, so QString() and "" bind the same.
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// A date column holds eight digits or nothing.
QString storedDate(const QString &date)
{
    // The trimmed date is split into year, month and the rest. It is kept only when
    // dates::JoinDate of those parts is non-empty; otherwise the column gets the empty text.
    const QString d = TrimBlanks(date);
    return dates::JoinDate(d.mid(0, 4), d.mid(4, 2), d.mid(6)).isEmpty() ? QStringLiteral("") : d;
}

} // namespace

QString DeleteGuardText()
{
    return kDeleteGuardText1 + QStringLiteral("\r\r") + kDeleteGuardText2;
}

const QStringList &EmployeeValues::columns()
{
    // The order here must match toList and the pointer array in normalized, and UpdateEmployeeRow
    // also relies on TFN and MelliCode being the first two.
    static const QStringList names = {
        "TFN",      "MelliCode",      "Name",        "Family",      "FatherName",
        "PostCode", "Semat",          "Sabege",      "Madrak",      "Rasteh",
        "InsuNo",   "ShakhsMoafCode", "MelliatCode", "KeshvarCode", "BeginDate",
        "EndDate",  "EstekhdamType",  "BimehType",   "HomeAddress"};
    return names;
}

QStringList EmployeeValues::toList() const
{
    return {TFN,      MelliCode,      Name,        Family,      FatherName,
            PostCode, Semat,          Sabege,      Madrak,      Rasteh,
            InsuNo,   ShakhsMoafCode, MelliatCode, KeshvarCode, BeginDate,
            EndDate,  EstekhdamType,  BimehType,   HomeAddress};
}

EmployeeValues EmployeeValues::fromRecord(const platform::Row &row)
{
    auto f = [&row](const char *name) {
        // A column absent from the row and a column holding Null both read as the empty text.
        const int i = row.indexOf(QLatin1String(name));
        if (i < 0 || row.isNull(i))
            return QStringLiteral("");
        return TrimBlanks(row.value(i).toString());
    };
    EmployeeValues v;
    v.TFN = f("TFN");
    v.MelliCode = f("MelliCode");
    v.Name = f("Name");
    v.Family = f("Family");
    v.FatherName = f("FatherName");
    v.PostCode = f("PostCode");
    v.Semat = f("Semat");
    v.Sabege = f("Sabege");
    v.Madrak = f("Madrak");
    v.Rasteh = f("Rasteh");
    v.InsuNo = f("InsuNo");
    v.ShakhsMoafCode = f("ShakhsMoafCode");
    v.MelliatCode = f("MelliatCode");
    v.KeshvarCode = f("KeshvarCode");
    v.BeginDate = f("BeginDate");
    v.EndDate = f("EndDate");
    v.EstekhdamType = f("EstekhdamType");
    v.BimehType = f("BimehType");
    v.HomeAddress = f("HomeAddress");
    return v;
}

EmployeeValues EmployeeValues::normalized() const
{
    EmployeeValues v;
    // Indexed in parallel with toList, so out[i] is the field whose value is in[i]. Adding a
    // column means adding it to all three lists.
    QString *out[] = {&v.TFN,      &v.MelliCode,      &v.Name,        &v.Family,      &v.FatherName,
                      &v.PostCode, &v.Semat,          &v.Sabege,      &v.Madrak,      &v.Rasteh,
                      &v.InsuNo,   &v.ShakhsMoafCode, &v.MelliatCode, &v.KeshvarCode, &v.BeginDate,
                      &v.EndDate,  &v.EstekhdamType,  &v.BimehType,   &v.HomeAddress};
    const QStringList in = toList();
    for (int i = 0; i < in.size(); ++i)
        *out[i] = TrimBlanks(in.at(i));
    v.BeginDate = storedDate(v.BeginDate);
    v.EndDate = storedDate(v.EndDate);
    return v;
}

void ShowRefusal(const Refusal &r)
{
    platform::MsgBox(r.text, r.style, r.title);
}

QString NationalityFor(bool iranian)
{
    return iranian ? kIranian : kForeign;
}

std::optional<Refusal> CheckKey(bool iranian, const QString &melliCode)
{
    // A foreigner's code is never refused here, whatever it holds.
    if (iranian && !platform::IsValidNationalCode(melliCode))
        return Refusal{kInvalidNationalCodeText, kStyleWarning, kTitleWarning,
                       QStringLiteral("txtMelliCode")};
    return std::nullopt;
}

std::optional<EmployeeValues> FindEmployee(const QString &tfn, const QString &melliCode)
{
    platform::Connection c(gConnStr);
    // Both key parts are trimmed and bound, and only the first matching row is read.
    const platform::Rows rows =
        c.select(QStringLiteral("SELECT * FROM ZELtbKarkonan WHERE TFN = ? AND MelliCode = ?"),
                 {stored(TrimBlanks(tfn)), stored(TrimBlanks(melliCode))});
    if (rows.isEmpty())
        return std::nullopt;
    return EmployeeValues::fromRecord(rows.first());
}

bool IsIranian(const QString &melliatCode)
{
    return dates::PartValue(melliatCode) == 1;
}

QString InsuNoTag(const QString &bimehType)
{
    const QString t = TrimBlanks(bimehType);
    // A blank type always gets "+N+DigitOnly" without consulting dates::PartValue.
    return !t.isEmpty() && dates::PartValue(t) == 3 ? QStringLiteral("+DigitOnly")
                                                    : QStringLiteral("+N+DigitOnly");
}

std::optional<Refusal> CheckPostCode(const QString &postCode)
{
    // The box's text as it stands: a blank-only box is not empty, as the original saw it.
    if (!postCode.isEmpty() && postCode.size() < 10)
        return Refusal{kPostCodeLengthText, kStyleWarning, kTitleWarning,
                       QStringLiteral("txtPostCode")};
    return std::nullopt;
}

std::optional<Refusal> CheckCountry(bool foreign, const QString &keshvarCode)
{
    // Only a foreign employee is checked; an Iranian may have any country.
    if (foreign && dates::PartValue(keshvarCode) == 1)
        return Refusal{kForeignIranText, kStyleWarning, kTitleWarning,
                       QStringLiteral("dcbKeshvarCode")};
    return std::nullopt;
}

std::optional<Refusal> CheckBeginDate(const QString &joinedBeginDate, const QString &today)
{
    const QString now = today.isEmpty() ? ShamsiDate(true) : today;
    // Compared as numbers from dates::PartValue, not as text.
    if (dates::PartValue(joinedBeginDate) > dates::PartValue(now))
        return Refusal{kBeginDateLaterText, kStyleWarning, kTitleWarning,
                       QStringLiteral("txtBeginDate_Year")};
    return std::nullopt;
}

void AddOtherTexts(const QString &sematSayer, const QString &bimehSayer, OtherCodes &added)
{
    // The description goes in as typed; the coding record trims it.
    if (!TrimBlanks(sematSayer).isEmpty())
        added.semat = coding::AddWithNextCode(kPositionList, kPositionListTitle, sematSayer);
    if (!TrimBlanks(bimehSayer).isEmpty())
        added.bimehType = coding::AddWithNextCode(kInsuranceList, kInsuranceListTitle, bimehSayer);
}

SaveResult SaveEmployee(const SaveInput &in)
{
    SaveResult result;
    // Shows the box and returns a copy of result, so any codes already added travel with the
    // refusal.
    auto refuse = [&result](const Refusal &r) {
        ShowRefusal(r);
        result.refusal = r;
        return result;
    };
    // Postal code and country are checked before any coding entry is inserted, so those refusals
    // leave the lists untouched. The begin-date check comes after and can leave new entries
    // behind.
    if (auto r = CheckPostCode(in.values.PostCode))
        return refuse(*r);
    if (auto r = CheckCountry(in.foreign, in.values.KeshvarCode))
        return refuse(*r);
    try {
        AddOtherTexts(in.sematSayer, in.bimehSayer, result.added);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        result.failed = true;
        return result;
    }
    if (auto r = CheckBeginDate(in.joinedBeginDate, in.today))
        return refuse(*r);

    EmployeeValues v = in.values;
    // A newly added code replaces the chosen drop-down value for that column.
    if (result.added.semat)
        v.Semat = *result.added.semat;
    if (result.added.bimehType)
        v.BimehType = *result.added.bimehType;
    // Once the checks pass, written and failed are always opposite, and InsertEmployee or
    // UpdateEmployee has already shown any failure box.
    result.written = in.recordExists ? UpdateEmployee(v) : InsertEmployee(v);
    result.failed = !result.written;
    return result;
}

int InsertEmployeeRow(const EmployeeValues &values)
{
    const EmployeeValues v = values.normalized();
    const QStringList names = EmployeeValues::columns();
    QVariantList params;
    // Each of the 19 values is bound in column order, and the placeholder list has one ? per
    // column name.
    for (const QString &s : v.toList())
        params << stored(s);
    const QString sql =
        QStringLiteral("INSERT INTO ZELtbKarkonan (%1) VALUES (%2)")
            .arg(names.join(QLatin1Char(',')),
                 QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    platform::Connection c(gConnStr);
    return c.exec(sql, params);
}

int UpdateEmployeeRow(const EmployeeValues &values)
{
    const EmployeeValues v = values.normalized();
    const QStringList all = EmployeeValues::columns();
    const QStringList list = v.toList();
    QStringList sets;
    QVariantList params;
    // The key columns (the first two) are never set.
    for (int i = 2; i < all.size(); ++i) {
        sets << all.at(i) + QStringLiteral(" = ?");
        params << stored(list.at(i));
    }
    params << stored(v.TFN) << stored(v.MelliCode);
    platform::Connection c(gConnStr);
    return c.exec(QStringLiteral("UPDATE ZELtbKarkonan SET %1 WHERE TFN = ? AND MelliCode = ?")
                      .arg(sets.join(QLatin1Char(','))),
                  params);
}

int DeleteEmployeeRow(const QString &tfn, const QString &melliCode)
{
    platform::Connection c(gConnStr);
    // The key is trimmed and passed through stored() exactly as FindEmployee binds it, so both
    // address the same row.
    return c.exec(QStringLiteral("DELETE FROM ZELtbKarkonan WHERE TFN = ? AND MelliCode = ?"),
                  {stored(TrimBlanks(tfn)), stored(TrimBlanks(melliCode))});
}

bool InsertEmployee(const EmployeeValues &v)
{
    // Stays default when the statement returns a row count other than one without throwing, so the
    // box is still shown.
    platform::Error failure;
    try {
        if (InsertEmployeeRow(v) == 1)
            return true;
    } catch (const platform::Exception &e) {
        failure = e.error();
    }
    DataCommandErrorMessage(DataCommand::Add, failure);
    return false;
}

bool UpdateEmployee(const EmployeeValues &v)
{
    platform::Error failure;
    try {
        if (UpdateEmployeeRow(v) == 1)
            return true;
    } catch (const platform::Exception &e) {
        failure = e.error();
    }
    DataCommandErrorMessage(DataCommand::Update, failure);
    return false;
}

bool DeleteEmployee(const QString &tfn, const QString &melliCode)
{
    platform::Error failure;
    try {
        if (DeleteEmployeeRow(tfn, melliCode) == 1)
            return true;
    } catch (const platform::Exception &e) {
        failure = e.error();
    }
    DataCommandErrorMessage(DataCommand::Delete, failure);
    return false;
}

bool HasSalaryRows(const QString &melliCode)
{
    // Any payer's salary row counts. The code is trimmed as the delete trims it,
    // so a trailing blank can't hide the rows of the employee being deleted.
    return RecordExists(QStringLiteral("SELECT * FROM ZELtbHogog WHERE MelliCode = ?"),
                        {stored(TrimBlanks(melliCode))});
}

std::optional<Refusal> CheckDelete(const QString &melliCode)
{
    if (HasSalaryRows(melliCode))
        return Refusal{DeleteGuardText(), kStyleWarning, kTitleWarning, QString()};
    return std::nullopt;
}

bool DeleteEmployeeGuarded(const QString &tfn, const QString &melliCode)
{
    std::optional<Refusal> refusal;
    try {
        refusal = CheckDelete(melliCode);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return false;
    }
    if (refusal) {
        ShowRefusal(*refusal);
        return false;
    }
    // The confirmation is asked only after the salary guard passes, so a refused employee never
    // reaches it.
    if (!DeleteConfirmation())
        return false;
    return DeleteEmployee(tfn, melliCode);
}

int EmployeeColumnWidth(const QString &column)
{
    platform::Connection c(gConnStr);
    return c.columnWidth(QStringLiteral("ZELtbKarkonan"), column);
}

} // namespace employees
