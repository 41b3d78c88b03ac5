/*
 * Reads what the summary window's confirmation shows and computes. One aggregate query sums this
 * month's salary rows of ZELtbHogog, and another sums the lists already saved in ZELtbKholList for
 * earlier months of the same year. A Null sum stays an empty optional through sumOf, so AmountText
 * shows an empty box rather than "0". LoadKholTotals runs both queries in turn on one connection;
 * the overload taking a path opens that connection itself. ComputePayableAmount adds the four
 * payable boxes without touching the database.
 */
#include "SummaryTotals.h"

#include "FormHelpers.h"
#include "SummaryRecord.h"

#include <cmath>
#include <limits>

namespace summary {

namespace {

// Amounts are digit text: val() reads them (Null stays Null, so a sum over no
// value stays Null) and the cast keeps every sum a whole number.
const QString kMonthTotalsSql = QStringLiteral(
    "SELECT count(*) AS KarkonanNo,"
    "CAST(sum(val(NTotalDaramad))+sum(val(GTotalDaramad))+sum(val(PJariHogog)) AS INTEGER) "
    "AS JariSumHogog,"
    "CAST(sum(val(FinalDaramadeMashmol)) AS INTEGER) AS JariSumMashmol,"
    "CAST(sum(val(FinalTax)) AS INTEGER) AS JariTax FROM ZELtbHogog"
    " WHERE  TFN = ? AND TaxYear = ? AND TaxMonth = ?");

// TaxMonth is compared through val() against a number that wholeValue binds, so the order is
// numeric. Example: month "05" binds 5, and the saved lists of months "01" to "04" are summed. As
// text, "10" would sort before "9".
const QString kEarlierTotalsSql =
    QStringLiteral("SELECT CAST(SUM(val(JariSumHogog)) AS INTEGER) AS GablSumHogog,"
                   "CAST(SUM(val(JariSumMashmol)) AS INTEGER) AS GablSumMashmol,"
                   "CAST(SUM(val(JariTax)) AS INTEGER) AS GablTax FROM ZELtbKholList"
                   " WHERE  TFN = ? AND KholListType = ? AND TaxYear = ? AND val(TaxMonth) < ?");

// Gives nullopt when the column is absent or Null, so a sum over no rows stays apart from a real
// 0.
std::optional<qint64> sumOf(const platform::Row &row, const char *name)
{
    const int i = row.indexOf(QLatin1String(name));
    if (i < 0 || row.isNull(i))
        return std::nullopt;
    return row.value(i).toLongLong();
}

// Visual Basic's Val of a whole-number text, as 64 bits.
qint64 wholeValue(const QString &text)
{
    // vbVal can return an integer type or a double. Only a double needs rounding before it becomes
    // 64 bits.
    const QVariant v = platform::vbVal(text);
    if (v.typeId() != QMetaType::Double)
        return v.toLongLong();
    // Rounds to the nearest whole number. A magnitude at or beyond 9.2e18 gives 0, since it would
    // not fit in qint64. NaN also gives 0, because the negated comparison is true for it.
    const double d = std::round(v.toDouble());
    if (!(std::fabs(d) < 9.2e18))
        return 0;
    return static_cast<qint64>(d);
}

} // namespace

// count(*) counts every row of the month, so KarkonanNo is 0 when there is none. The sums are then
// Null.
MonthSalaryTotals LoadMonthSalaryTotals(platform::Connection &c, const QString &tfn,
                                        const QString &taxYear, const QString &taxMonth)
{
    MonthSalaryTotals t;
    const platform::Rows rows = c.select(kMonthTotalsSql, {tfn, taxYear, taxMonth});
    if (rows.isEmpty())
        return t;
    const platform::Row &r = rows.first();
    t.KarkonanNo = r.value(QStringLiteral("KarkonanNo")).toLongLong();
    t.JariSumHogog = sumOf(r, "JariSumHogog");
    t.JariSumMashmol = sumOf(r, "JariSumMashmol");
    t.JariTax = sumOf(r, "JariTax");
    return t;
}

EarlierMonthsTotals LoadEarlierMonthsTotals(platform::Connection &c, const QString &tfn,
                                            const QString &kholListType, const QString &taxYear,
                                            const QString &taxMonth)
{
    EarlierMonthsTotals t;
    // Only the exact text "01" counts as the first month. It returns at once, with every sum left
    // as nullopt.
    if (taxMonth == QLatin1String("01")) {
        t.firstMonth = true;
        return t;
    }
    // An aggregate without GROUP BY still yields one row when nothing matches, with Null sums. The
    // empty check only covers a driver that returns none.
    const platform::Rows rows =
        c.select(kEarlierTotalsSql, {tfn, kholListType, taxYear, wholeValue(taxMonth)});
    if (rows.isEmpty())
        return t;
    const platform::Row &r = rows.first();
    t.GablSumHogog = sumOf(r, "GablSumHogog");
    t.GablSumMashmol = sumOf(r, "GablSumMashmol");
    t.GablTax = sumOf(r, "GablTax");
    return t;
}

KholTotals LoadKholTotals(platform::Connection &c, const QString &tfn, const QString &kholListType,
                          const QString &taxYear, const QString &taxMonth)
{
    // This month's totals are read first, then the earlier months, on the same connection c.
    return {LoadMonthSalaryTotals(c, tfn, taxYear, taxMonth),
            LoadEarlierMonthsTotals(c, tfn, kholListType, taxYear, taxMonth)};
}

KholTotals LoadKholTotals(const QString &databasePath, const QString &tfn,
                          const QString &kholListType, const QString &taxYear,
                          const QString &taxMonth)
{
    // The connection lives only for this call.
    platform::Connection c(databasePath);
    return LoadKholTotals(c, tfn, kholListType, taxYear, taxMonth);
}

QString AmountText(const std::optional<qint64> &amount)
{
    // Formats with thousands separators, for example 1234567 gives "1,234,567". Null gives ""
    // rather than "0".
    return amount ? core::FormatThousands(*amount) : QString();
}

QString ComputePayableAmount(const QString &jariTax, const QString &jariJarimeDo,
                             const QString &jariJarimeBist, const QString &jariBedehiTax)
{
    // Each box loses its separators in AmountValue and is then read by wholeValue. An empty box
    // reads 0.
    qint64 sum = 0;
    for (const QString *box : {&jariTax, &jariJarimeDo, &jariJarimeBist, &jariBedehiTax}) {
        const qint64 v = wholeValue(AmountValue(*box));
        // The overflow is checked before adding. A sum beyond qint64 returns the empty text
        // instead of wrapping.
        if ((v > 0 && sum > std::numeric_limits<qint64>::max() - v) ||
            (v < 0 && sum < std::numeric_limits<qint64>::min() - v))
            return QString(); // beyond any amount box
        sum += v;
    }
    // Example: "1,000" and "500" with two empty boxes give " 1500". A sum of -20 gives "-20", with
    // no blank.
    return sum < 0 ? QString::number(sum) : QLatin1Char(' ') + QString::number(sum);
}

} // namespace summary
