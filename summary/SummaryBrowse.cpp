#include "SummaryBrowse.h"

#include "FormHelpers.h"
#include "State.h"

using namespace core;

namespace summary {

namespace {

// Columns the query hands over raw and the grid shows formatted.
const char *const kAmountFields[] = {"JariSumHogog", "JariSumMashmol", "JariTax",
                                     "KarkonanNo",   "KharejiNo",      "MablagPardakhti"};
const char kDateField[] = "RoznameDate";
const char kDatePicture[] = "####/##/##";

// A whole number read as Visual Basic's Format reads text (blanks around it
// allowed); false for empty, Null or any other text.
bool wholeNumber(const QVariant &value, qint64 *n)
{
    if (value.isNull())
        return false;
    bool ok = false;
    *n = value.toString().trimmed().toLongLong(&ok);
    return ok;
}

// A number through a picture of '#' digit places and literal characters:
// digits fill the places from the right, extra digits go before the first
// place, places without a digit stay empty.
QString fillPicture(qint64 n, const QString &picture)
{
    const QString digits = n == 0 ? QString() : QString::number(n < 0 ? -n : n);
    QString out;
    qsizetype next = digits.size();
    for (qsizetype i = picture.size() - 1; i >= 0; --i) {
        if (picture.at(i) != QLatin1Char('#'))
            out.prepend(picture.at(i));
        else if (next > 0)
            out.prepend(digits.at(--next));
    }
    if (next > 0) {
        // Leading digits the picture has no place for belong before its first place.
        const qsizetype first = picture.indexOf(QLatin1Char('#'));
        out.insert(first, digits.left(next));
    }
    return n < 0 ? QLatin1Char('-') + out : out;
}

} // namespace

QString SummaryGridQuery()
{
    // Amounts, counts and the date are formatted after loading: SQLite has no
    // Format, and the values must reach the grid as the text it shows.
    return QStringLiteral(
        "SELECT ZELtbCoding_2.SDesc AS KholListType,ZELtbKholList.TaxYear,ZELtbCoding.SDesc AS "
        "TaxMonth,ZELtbKholList.JariSumHogog,ZELtbKholList.JariSumMashmol,ZELtbKholList.JariTax,"
        "ZELtbKholList.KarkonanNo,ZELtbKholList.KharejiNo,ZELtbKholList.MablagPardakhti,"
        "ZELtbKholList.RoznameDate,ZELtbCoding_1.SDesc AS NahveyePardakht"
        " FROM ((ZELtbKholList LEFT JOIN ZELtbCoding ON ZELtbKholList.TaxMonth = ZELtbCoding.SCode "
        "and (ZELtbCoding.MCode)= '4'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_1 ON ZELtbKholList.NahveyePardakht = "
        "ZELtbCoding_1.SCode  and (ZELtbCoding_1.MCode)='9'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_2 ON ZELtbKholList.KholListType = "
        "ZELtbCoding_2.SCode  and (ZELtbCoding_2.MCode)='14'");
}

platform::Rows LoadSummaryRows()
{
    // The table's own order made explicit: the order the lists were saved.
    platform::Connection c(gConnStr);
    QList<QSqlRecord> rows;
    for (const platform::Row &row :
         c.select(SummaryGridQuery() + QStringLiteral(" ORDER BY ZELtbKholList.rowid")))
        rows.append(row.record());
    // A few rows a year: each shown value is put in place of its stored one.
    for (QSqlRecord &r : rows) {
        for (const char *field : kAmountFields) {
            const QString name = QLatin1String(field);
            r.setValue(name, FormatSummaryAmount(r.value(name)));
        }
        const QString date = QLatin1String(kDateField);
        r.setValue(date, FormatSummaryDate(r.value(date)));
    }
    return platform::rowsFromRecords(rows);
}

QString FormatSummaryAmount(const QVariant &value)
{
    qint64 n = 0;
    if (!wholeNumber(value, &n))
        return value.toString();
    return FormatThousands(n);
}

QString FormatSummaryDate(const QVariant &value)
{
    qint64 n = 0;
    if (!wholeNumber(value, &n))
        return value.toString();
    return fillPicture(n, QLatin1String(kDatePicture));
}

QList<GridColumn> SummaryGridColumns()
{
    // Widths in pixels from the original twips (15 twips a pixel), never too
    // narrow for the widest value the table keeps, shown as loaded.
    auto col = [](const char *field, const QString &caption, int twips,
                  const QString &widest = QString()) {
        return GridColumn{QString::fromLatin1(field), caption, twips / 15, {}, widest};
    };
    auto amount = [](int digits) { return FormatSummaryAmount(QString(digits, u'9')); };
    return {
        col("KholListType", QStringLiteral(" نــوع خلاصه ليست "), 0),
        col("TaxYear", QStringLiteral(" سال "), 1100, QString(4, u'9')),
        col("TaxMonth", QStringLiteral(" مـــــاه "), 1300),
        col("JariSumHogog", QStringLiteral("جمع حقوق و مزاياي پرداختي"), 1500, amount(15)),
        col("JariSumMashmol", QStringLiteral("جمع حقوق و مزاياي مشمول ماليات"), 1700, amount(15)),
        col("JariTax", QStringLiteral("جمع مــاليات  متعلقه"), 1500, amount(15)),
        col("KarkonanNo", QStringLiteral("تعداد کل کارکنان"), 1100, amount(6)),
        col("KharejiNo", QStringLiteral("تعداد کارکنان خارجي"), 1100, amount(4)),
        col("MablagPardakhti", QStringLiteral(" مبلغ ماليات پرداختي "), 1700, amount(15)),
        col("RoznameDate", QStringLiteral(" تاريخ روزنامه (تخصيص يا پرداخت) "), 1600,
            FormatSummaryDate(QString(8, u'9'))),
        col("NahveyePardakht", QStringLiteral("نحوه پرداخت ماليات"), 1600),
    };
}

GridSearchPanel::Options SummaryGridPanelOptions()
{
    // The panel's defaults (lost-focus handlers, every grid key, reload when
    // nothing is found and in normal mode) with this window's two departures.
    GridSearchPanel::Options o;
    o.searchKeyFilter = false;   // every key reaches txtSearch
    o.enterSearchesBlank = true; // Enter in an empty box searches for one empty word
    return o;
}

bool SummaryRowKey::isComplete() const
{
    return !listType.isEmpty() && !taxMonth.isEmpty() && !taxYear.isEmpty();
}

SummaryRowKey SummaryRowKeyOf(const QSqlRecord &row)
{
    if (row.isEmpty())
        return {};
    return {row.value(QStringLiteral("KholListType")).toString(),
            row.value(QStringLiteral("TaxMonth")).toString(),
            row.value(QStringLiteral("TaxYear")).toString()};
}

} // namespace summary
