#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace core {

// A whole month of the current payer's (gTFN) salary rows: its totals and its
// copy to another month. Rows count only while their employee is still employed
// in the filter month: an end date on or after its first day, or none.

struct MonthTotals
{
    qint64 KarkonanNo = 0; // joined salary rows
    // Null (no value) when the month has no matching row. Rials.
    std::optional<qint64> SUMNGPTotalDaramadeMashmol; // NTotalDaramad + GTotalDaramad + PJariHogog
    std::optional<qint64> SUMFinalDaramadeMashmol;
    std::optional<qint64> SUMFinalTax;
};

// The column of the totals row by its name (case ignored); a null QVariant for a
// Null sum, so the value can go through NullOrBlankToZero.
QVariant monthTotalsValue(const MonthTotals &totals, const QString &column);

// Count and sums of the month's rows whose employee passes the end-date filter of
// filterYear/filterMonth (both empty: every employee passes). Throws
// platform::Exception on a database failure.
MonthTotals OpenMonthTotals(const QString &taxYear, const QString &taxMonth,
                            const QString &filterYear, const QString &filterMonth);

// Copies the month's rows, with their twenty amount and status columns, to the
// target year and month, leaving out employees who left before the target month.
// All rows or none are written. A target month that holds a salary row of the
// payer is refused and left as it is: a row of a copied employee gets the
// duplicate note, any other row the note that the target month holds rows.
// Failures are shown to the user here.
// Returns true when the copy was made (possibly of no row); rowsCopied, when
// given, receives the number of rows written.
bool CopyMonthSalaries(const QString &sourceYear, const QString &sourceMonth,
                       const QString &targetYear, const QString &targetMonth,
                       int *rowsCopied = nullptr);

} // namespace core
