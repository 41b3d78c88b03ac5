#include "MonthSalaries.h"

#include "Db.h"
#include "Messages.h"
#include "RecordHelperTexts.h"
#include "State.h"
#include "Ui.h"

namespace core {

using platform::Connection;

namespace {

// Rows of the payer's month joined to their employees (by national code alone),
// kept while the employee's end date is on or after the bound or empty.
// Parameters: file number, year, month, end-date bound.
const QString kMonthFilter = QStringLiteral(
    " WHERE ZELtbHogog.TFN = ? AND ZELtbHogog.TaxYear = ? AND ZELtbHogog.TaxMonth = ?"
    " AND ZELtbHogog.MelliCode = ZELtbKarkonan.MelliCode"
    " AND (ZELtbKarkonan.EndDate >= ? OR ZELtbKarkonan.EndDate='' OR ZELtbKarkonan.EndDate IS "
    "NULL)");

// The first day of the filter month as eight-digit text; "01" for an empty filter,
// which every date passes.
QString endDateBound(const QString &year, const QString &month)
{
    return year + month + "01";
}

// Amounts are digit text: val() reads them, and the cast keeps "230000" from
// coming back as a real.
const QString kTotalsSql = QStringLiteral(
    "SELECT count(*) AS KarkonanNo,"
    "CAST(sum(val(NTotalDaramad))+sum(val(GTotalDaramad))+sum(val(PJariHogog)) AS INTEGER) "
    "AS SUMNGPTotalDaramadeMashmol,"
    "CAST(sum(val(FinalDaramadeMashmol)) AS INTEGER) AS SUMFinalDaramadeMashmol,"
    "CAST(sum(val(FinalTax)) AS INTEGER) AS SUMFinalTax"
    " FROM ZELtbHogog,ZELtbKarkonan");

const QString kCopyColumns = QStringLiteral(
    "NJariHogog,JariEzafeKar,NJariSayerPardakhtiha,NTotalDaramad,NJariMoafiate91,"
    "NDaramadeMashmol,GJariHogog,MaskanStatus,MaskanMablagh,OtomobilStatus,OtomobilMablagh,"
    "GTotalDaramad,GDaramadeMashmol,PJariHogog,PDaramadeMashmol,NGPTotalDaramadeMashmol,"
    "SayereMoafiatha,FinalDaramadeMashmol,JariTax,FinalTax");

std::optional<qint64> sumOf(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace

QVariant monthTotalsValue(const MonthTotals &totals, const QString &column)
{
    auto opt = [](const std::optional<qint64> &v) {
        return v ? QVariant::fromValue<qint64>(*v) : QVariant();
    };
    if (column.compare(QLatin1String("KarkonanNo"), Qt::CaseInsensitive) == 0)
        return QVariant::fromValue<qint64>(totals.KarkonanNo);
    if (column.compare(QLatin1String("SUMNGPTotalDaramadeMashmol"), Qt::CaseInsensitive) == 0)
        return opt(totals.SUMNGPTotalDaramadeMashmol);
    if (column.compare(QLatin1String("SUMFinalDaramadeMashmol"), Qt::CaseInsensitive) == 0)
        return opt(totals.SUMFinalDaramadeMashmol);
    if (column.compare(QLatin1String("SUMFinalTax"), Qt::CaseInsensitive) == 0)
        return opt(totals.SUMFinalTax);
    return {};
}

MonthTotals OpenMonthTotals(const QString &taxYear, const QString &taxMonth,
                            const QString &filterYear, const QString &filterMonth)
{
    Connection c(gConnStr);
    const auto rows = c.select(kTotalsSql + kMonthFilter,
                               {gTFN, taxYear, taxMonth, endDateBound(filterYear, filterMonth)});
    MonthTotals t;
    if (rows.isEmpty())
        return t;
    const auto &r = rows.first();
    t.KarkonanNo = r.value(QStringLiteral("KarkonanNo")).toLongLong();
    t.SUMNGPTotalDaramadeMashmol = sumOf(r.value(QStringLiteral("SUMNGPTotalDaramadeMashmol")));
    t.SUMFinalDaramadeMashmol = sumOf(r.value(QStringLiteral("SUMFinalDaramadeMashmol")));
    t.SUMFinalTax = sumOf(r.value(QStringLiteral("SUMFinalTax")));
    return t;
}

bool CopyMonthSalaries(const QString &sourceYear, const QString &sourceMonth,
                       const QString &targetYear, const QString &targetMonth, int *rowsCopied)
{
    if (rowsCopied)
        *rowsCopied = 0;
    bool targetHasRows = false;
    int written = 0;
    try {
        Connection c(gConnStr);
        // All rows or none: the insert stands only when the target month was empty.
        platform::Transaction tx(c);
        targetHasRows = !c.select(QStringLiteral("SELECT 1 FROM ZELtbHogog WHERE TFN = ? AND "
                                                 "TaxYear = ? AND TaxMonth = ? LIMIT 1"),
                                  {gTFN, targetYear, targetMonth})
                             .isEmpty();
        // Run even then, so a row of a copied employee meets its duplicate key first.
        written = c.exec(
            QStringLiteral("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,") +
                kCopyColumns + QStringLiteral(") SELECT ZELtbHogog.TFN,ZELtbHogog.MelliCode,?,?,") +
                kCopyColumns + QStringLiteral(" FROM ZELtbHogog,ZELtbKarkonan") + kMonthFilter,
            {targetYear, targetMonth, gTFN, sourceYear, sourceMonth,
             endDateBound(targetYear, targetMonth)});
        if (!targetHasRows)
            tx.commit();
    } catch (const platform::Exception &e) {
        // The transaction and the connection are gone before the box shows.
        // Not by the number alone: a locked or read-only database shares it.
        if (e.isDuplicateKey())
            platform::MsgBox(kMsgCopyDuplicate, 0);
        else
            ShowErrorMessage(e);
        return false;
    }
    if (targetHasRows) {
        platform::MsgBox(kMsgTargetMonthHasRows, kStyleWarning, kTitleNote);
        return false;
    }
    if (rowsCopied)
        *rowsCopied = written;
    return true;
}

} // namespace core
