#pragma once

#include "Db.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The monthly salary row ZELtbHogog, keyed by (TFN, MelliCode, TaxYear, TaxMonth),
// and the queries of the salary window. Every statement takes its values as
// bound parameters and throws platform::Exception on failure.
namespace salaries {

// The 24 columns in the order of the insert.
const QStringList &SalaryColumns();
// The 20 columns after the key, NJariHogog to FinalTax.
const QStringList &SalaryDataColumns();
// The 18 amount columns (the data columns but the two statuses).
const QStringList &SalaryAmountColumns();
// The four columns the window derives from the others.
const QStringList &DerivedColumns();

struct SalaryRow
{
    QString TFN, MelliCode, TaxYear, TaxMonth;
    QHash<QString, QString> data; // data column -> stored text

    QString value(const QString &column) const { return data.value(column); }
    // The row read from a record; Null as empty.
    static SalaryRow fromRecord(const platform::Row &record);
};

// Before anything is written: every amount is plain digits of at most ten
// (empty counts as "0"). The first column that is not, empty when all are.
QString OversizedColumn(const SalaryRow &row);

int InsertSalaryRow(const SalaryRow &row);
// Rewrites the 20 data columns of the row's key; the rows changed.
int UpdateSalaryRow(const SalaryRow &row);
int DeleteSalaryRow(const QString &tfn, const QString &melliCode, const QString &taxYear,
                    const QString &taxMonth);

std::optional<SalaryRow> FindSalaryRow(const QString &tfn, const QString &melliCode,
                                       const QString &taxYear, const QString &taxMonth);
// Whether the payer's month holds salary rows.
bool MonthHasRows(const QString &tfn, const QString &taxYear, const QString &taxMonth);
// Whether the month's summary record exists (the delete guard).
bool MonthSummaryExists(const QString &tfn, const QString &taxYear, const QString &taxMonth);

// The month's employee list: MelliCode and FN ("Family Name (MelliCode)") of
// every employee still employed on the first day of the month (end date on or
// after it, empty or Null); ordered by family name and name unless normalOrder.
platform::Rows MonthEmployees(const QString &taxYear, const QString &taxMonth, bool normalOrder);

// The latest month of the year with rows of the payer: its code followed by its
// description; empty when the year has none.
QString GetLastSalaryMonth(const QString &tfn, const QString &taxYear);

// The employee's exemption code (ShakhsMoafCode, Null as a null QVariant); none
// when no employee has this national code.
std::optional<QVariant> EmployeeExemptionCode(const QString &melliCode);

} // namespace salaries
