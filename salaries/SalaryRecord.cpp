/*
 * Reads and writes ZELtbHogog rows, keyed by payer, national code, year and month, and answers the
 * lookups of the salary window. The column lists are function-local statics built on first call.
 * SalaryColumns puts the four key columns before the 20 data columns, and dataValues reads a
 * SalaryRow in that same data order. The insert, the update and the lists stay aligned only while
 * every statement is built from these lists. OversizedColumn checks a row's amounts without
 * touching the database.
 */
#include "SalaryRecord.h"

#include "CodingHelpers.h"
#include "FormHelpers.h"
#include "SalaryAmounts.h"
#include "State.h"

namespace salaries {

using platform::Connection;

namespace {

// Shared by update, delete and find; its placeholders take TFN, MelliCode, TaxYear and TaxMonth in
// this order, and every caller binds them so.
const QString kKeyCondition =
    QStringLiteral(" WHERE TFN = ? AND MelliCode = ? AND TaxYear = ? AND TaxMonth = ?");

// The two status columns are the data columns left out of SalaryAmountColumns, so the digit check
// of OversizedColumn skips them.
bool isStatus(const QString &column)
{
    return column == QLatin1String("MaskanStatus") || column == QLatin1String("OtomobilStatus");
}

// Values follow SalaryDataColumns order; a column missing from row.data binds as an empty string,
// since QHash::value returns a default QString.
QVariantList dataValues(const SalaryRow &row)
{
    QVariantList values;
    for (const QString &c : SalaryDataColumns())
        values << row.value(c);
    return values;
}

} // namespace

const QStringList &SalaryColumns()
{
    // The 4 key columns plus the 20 data columns give 24 names, and InsertSalaryRow also uses this
    // list to count its placeholders.
    static const QStringList columns =
        QStringList{QStringLiteral("TFN"), QStringLiteral("MelliCode"), QStringLiteral("TaxYear"),
                    QStringLiteral("TaxMonth")} +
        SalaryDataColumns();
    return columns;
}

const QStringList &SalaryDataColumns()
{
    static const QStringList columns = {QStringLiteral("NJariHogog"),
                                        QStringLiteral("JariEzafeKar"),
                                        QStringLiteral("NJariSayerPardakhtiha"),
                                        QStringLiteral("NTotalDaramad"),
                                        QStringLiteral("NJariMoafiate91"),
                                        QStringLiteral("NDaramadeMashmol"),
                                        QStringLiteral("GJariHogog"),
                                        QStringLiteral("MaskanStatus"),
                                        QStringLiteral("MaskanMablagh"),
                                        QStringLiteral("OtomobilStatus"),
                                        QStringLiteral("OtomobilMablagh"),
                                        QStringLiteral("GTotalDaramad"),
                                        QStringLiteral("GDaramadeMashmol"),
                                        QStringLiteral("PJariHogog"),
                                        QStringLiteral("PDaramadeMashmol"),
                                        QStringLiteral("NGPTotalDaramadeMashmol"),
                                        QStringLiteral("SayereMoafiatha"),
                                        QStringLiteral("FinalDaramadeMashmol"),
                                        QStringLiteral("JariTax"),
                                        QStringLiteral("FinalTax")};
    return columns;
}

const QStringList &SalaryAmountColumns()
{
    // Filtered once from the data columns, keeping their order: 20 less the two statuses leaves
    // 18.
    static const QStringList columns = [] {
        QStringList l;
        for (const QString &c : SalaryDataColumns())
            if (!isStatus(c))
                l << c;
        return l;
    }();
    return columns;
}

const QStringList &DerivedColumns()
{
    static const QStringList columns = {
        QStringLiteral("NTotalDaramad"), QStringLiteral("NDaramadeMashmol"),
        QStringLiteral("GTotalDaramad"), QStringLiteral("NGPTotalDaramadeMashmol")};
    return columns;
}

SalaryRow SalaryRow::fromRecord(const platform::Row &record)
{
    SalaryRow r;
    r.TFN = record.value(QStringLiteral("TFN")).toString();
    r.MelliCode = record.value(QStringLiteral("MelliCode")).toString();
    r.TaxYear = record.value(QStringLiteral("TaxYear")).toString();
    r.TaxMonth = record.value(QStringLiteral("TaxMonth")).toString();
    // Each data column becomes text; a Null value turns into an empty string, the same as a value
    // never entered.
    for (const QString &c : SalaryDataColumns())
        r.data.insert(c, record.value(c).toString());
    return r;
}

QString OversizedColumn(const SalaryRow &row)
{
    for (const QString &c : SalaryAmountColumns()) {
        const QString v = row.value(c);
        // An empty amount passes, since empty counts as 0.
        if (v.isEmpty())
            continue;
        bool digitsOnly = true;
        // Any character outside ASCII 0-9 fails, so a minus sign, a space, a thousands comma or
        // non-ASCII digits make this column the answer; "1,000" fails even though it has only four
        // digits.
        for (QChar ch : v)
            digitsOnly = digitsOnly && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        // Length is checked after the characters, and the first failing column in
        // SalaryAmountColumns order is returned.
        if (!digitsOnly || v.size() > kMaxAmountDigits)
            return c;
    }
    return QString();
}

int InsertSalaryRow(const SalaryRow &row)
{
    Connection c(core::gConnStr);
    QStringList marks;
    for (int i = 0; i < SalaryColumns().size(); ++i)
        marks << QStringLiteral("?");
    // Only TFN and TaxYear are trimmed here; MelliCode and TaxMonth go in as given, and so does
    // every key that update, delete and find bind.
    return c.exec(QStringLiteral("INSERT INTO ZELtbHogog (") + SalaryColumns().join(',') +
                      QStringLiteral(") VALUES (") + marks.join(',') + ')',
                  QVariantList{core::TrimBlanks(row.TFN), row.MelliCode,
                               core::TrimBlanks(row.TaxYear), row.TaxMonth} +
                      dataValues(row));
}

int UpdateSalaryRow(const SalaryRow &row)
{
    QStringList sets;
    for (const QString &c : SalaryDataColumns())
        sets << QStringLiteral(" ") + c + QStringLiteral(" = ?");
    Connection c(core::gConnStr);
    // The data values come first and the key last, matching the SET placeholders and then
    // kKeyCondition.
    return c.exec(QStringLiteral("UPDATE ZELtbHogog Set") + sets.join(',') + kKeyCondition,
                  dataValues(row) +
                      QVariantList{row.TFN, row.MelliCode, row.TaxYear, row.TaxMonth});
}

int DeleteSalaryRow(const QString &tfn, const QString &melliCode, const QString &taxYear,
                    const QString &taxMonth)
{
    Connection c(core::gConnStr);
    return c.exec(QStringLiteral("DELETE From ZELtbHogog") + kKeyCondition,
                  {tfn, melliCode, taxYear, taxMonth});
}

std::optional<SalaryRow> FindSalaryRow(const QString &tfn, const QString &melliCode,
                                       const QString &taxYear, const QString &taxMonth)
{
    Connection c(core::gConnStr);
    // Only the first row is used when several share the key.
    const auto rows = c.select(QStringLiteral("SELECT * FROM ZELtbHogog") + kKeyCondition,
                               {tfn, melliCode, taxYear, taxMonth});
    if (rows.isEmpty())
        return std::nullopt;
    return SalaryRow::fromRecord(rows.first());
}

bool MonthHasRows(const QString &tfn, const QString &taxYear, const QString &taxMonth)
{
    return core::RecordExists(QStringLiteral("SELECT 1 FROM ZELtbHogog WHERE TFN = ? AND "
                                             "TaxYear = ? AND TaxMonth = ? LIMIT 1"),
                              {tfn, taxYear, taxMonth});
}

bool MonthSummaryExists(const QString &tfn, const QString &taxYear, const QString &taxMonth)
{
    return core::RecordExists(
        QStringLiteral(
            "SELECT * FROM ZELtbKholList WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?"),
        {tfn, taxYear, taxMonth});
}

platform::Rows MonthEmployees(const QString &taxYear, const QString &taxMonth, bool normalOrder)
{
    QString sql = QStringLiteral(
        "SELECT MelliCode,Family || ' ' || Name || ' (' || MelliCode || ')' as FN FROM "
        "ZELtbKarkonan WHERE (EndDate >= ? OR EndDate='' OR EndDate IS NULL)");
    // Sorted by the database with the PERSIAN collation, whereas LoadSalaryRows sorts in code.
    if (!normalOrder)
        sql += QStringLiteral(" ORDER BY Family COLLATE PERSIAN,Name COLLATE PERSIAN");
    Connection c(core::gConnStr);
    // The bound value is the year, the month and "01" joined as text, a first-of-month key
    // compared with EndDate. An empty or Null EndDate is also accepted, so employees without an
    // end date always appear.
    return c.select(sql, {taxYear + taxMonth + QStringLiteral("01")});
}

QString GetLastSalaryMonth(const QString &tfn, const QString &taxYear)
{
    Connection c(core::gConnStr);
    // MAX(TaxMonth) of the payer's year is joined to the month list (MCode '4', the same list the
    // grid uses for TaxMonth). A year without rows gives a Null maximum that matches no SCode, and
    // so no row.
    const auto rows = c.select(
        QStringLiteral("SELECT SCode,SDesc FROM ZELtbCoding,(SELECT MAX(TaxMonth) as maxMonth "
                       "FROM ZELtbHogog WHERE TFN = ? AND TaxYear = ?) as SQ1 WHERE MCode = '4' "
                       "AND SQ1.maxMonth = SCode"),
        {tfn, taxYear});
    if (rows.isEmpty())
        return QString();
    // The code and the description are joined with no separator.
    return rows.first().value(0).toString() + rows.first().value(1).toString();
}

std::optional<QVariant> EmployeeExemptionCode(const QString &melliCode)
{
    Connection c(core::gConnStr);
    const auto rows =
        c.select(QStringLiteral("SELECT ShakhsMoafCode FROM ZELtbKarkonan WHERE MelliCode = ?"),
                 {melliCode});
    // No row means no such employee; a row with a Null code still returns, as a null QVariant.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0);
}

} // namespace salaries
