#pragma once

#include "Db.h"

#include <QString>
#include <optional>

// What the summary window's confirmation computes: this month's totals from the
// salary rows, the earlier months' totals from the lists saved for the year, and
// the payable amount. Amounts are rials summed as 64-bit whole numbers from the
// digit text; a Null sum (no value) is kept apart from 0.
namespace summary {

// This month's salary rows of the payer (every row, whatever the employee).
struct MonthSalaryTotals
{
    qint64 KarkonanNo = 0;                // salary rows, foreign employees included
    std::optional<qint64> JariSumHogog;   // NTotalDaramad + GTotalDaramad + PJariHogog
    std::optional<qint64> JariSumMashmol; // FinalDaramadeMashmol
    std::optional<qint64> JariTax;        // FinalTax

    // A month without salary rows is refused by the confirmation: no row and
    // both sums Null. Rows with empty sums are not refused.
    bool isEmptyMonth() const { return KarkonanNo == 0 && !JariSumHogog && !JariSumMashmol; }
};

// The earlier months of the year, from the saved summary lists.
struct EarlierMonthsTotals
{
    // Month "01": all six earlier-months boxes show 0 and nothing is summed.
    bool firstMonth = false;
    // Months after "01": the sums of the lists saved for the earlier months of
    // the same payer, list type and year; Null when no list is saved before the
    // month. The earlier penalties and tax debt are typed by the user and not
    // summed.
    std::optional<qint64> GablSumHogog, GablSumMashmol, GablTax;
};

// Throws platform::Exception on a database failure.
MonthSalaryTotals LoadMonthSalaryTotals(platform::Connection &c, const QString &tfn,
                                        const QString &taxYear, const QString &taxMonth);
EarlierMonthsTotals LoadEarlierMonthsTotals(platform::Connection &c, const QString &tfn,
                                            const QString &kholListType, const QString &taxYear,
                                            const QString &taxMonth);

// Both sets, as one confirmation reads them on one connection.
struct KholTotals
{
    MonthSalaryTotals current;
    EarlierMonthsTotals earlier;
};
KholTotals LoadKholTotals(platform::Connection &c, const QString &tfn, const QString &kholListType,
                          const QString &taxYear, const QString &taxMonth);
KholTotals LoadKholTotals(const QString &databasePath, const QString &tfn,
                          const QString &kholListType, const QString &taxYear,
                          const QString &taxMonth);

// An amount as its box shows it ("#,##0"); a Null amount gives the empty text.
QString AmountText(const std::optional<qint64> &amount);

// The payable amount from the texts of the current tax, 2% penalty, 20% penalty
// and tax debt boxes: each without separators read as a number (empty or text
// not beginning with a digit reads 0), summed; a sum that is not negative comes
// with one leading blank (" 1500"). Never fails.
QString ComputePayableAmount(const QString &jariTax, const QString &jariJarimeDo,
                             const QString &jariJarimeBist, const QString &jariBedehiTax);

} // namespace summary
