/*
 * Builds the employee grid's SQL and reads its rows. The base query joins eight coding lookups
 * onto ZELtbKarkonan, and the keyed variant adds each row's rowid under kEmployeeRowKey. Name
 * searches append a bound LIKE condition and the same family-then-name order a full load uses.
 * SearchLoadedEmployeesByName asks the database only for matching rowids and reuses already loaded
 * rows through RowsByKey, falling back to the full joined search. Each query call opens its own
 * platform::Connection on gConnStr.
 */
#include "EmployeeBrowse.h"

#include "EmployeeWindowTexts.h"
#include "FormHelpers.h"
#include "State.h"

#include <QHash>

#include <algorithm>

using namespace core;

namespace employees {

namespace {

// Shared by the full load and the name search so both sort alike when normalOrder is false.
const QString kOrder = QStringLiteral(
    " ORDER BY ZELtbKarkonan.Family COLLATE PERSIAN,ZELtbKarkonan.Name COLLATE PERSIAN");

// The automatic search's condition (with its parameters) and order.
QString nameConditionAndOrder(const QString &name, const QString &family, bool normalOrder,
                              QVariantList &params)
{
    QStringList conditions;
    // LIKE's own wildcards in a typed name are matched as themselves.
    auto add = [&](const char *column, const QString &text) {
        const QString t = TrimBlanks(text);
        if (t.isEmpty())
            return;
        QString escaped = t;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        conditions
            << QStringLiteral("ZELtbKarkonan.%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(column));
        params << QStringLiteral("%") + escaped + QStringLiteral("%");
    };
    add("Name", name);
    add("Family", family);
    QString sql;
    // Conditions are joined with AND, and two blank texts give no WHERE at all.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!normalOrder)
        sql += kOrder;
    return sql;
}

} // namespace

QString EmployeeGridQuery()
{
    // Each coded column is matched by SCode within one MCode list ('1', '2', '10', '13', '11',
    // '12', '15', '16' in join order).
    return QStringLiteral(
        "SELECT MelliCode, ZELtbKarkonan.Name, ZELtbKarkonan.Family, "
        "ZELtbKarkonan.FatherName,ZELtbKarkonan.BeginDate,ZELtbKarkonan.EndDate,"
        "ZELtbKarkonan.PostCode,ZELtbCoding_2.SDesc AS Semat,ZELtbKarkonan.Sabege,"
        "ZELtbCoding_1.SDesc AS Madrak,ZELtbCoding_3.SDesc AS Rasteh,ZELtbKarkonan.InsuNo,"
        "ZELtbCoding_4.SDesc AS ShakhsMoafCode,ZELtbCoding_5.SDesc AS MelliatCode,"
        "ZELtbCoding_6.SDesc AS KeshvarCode,ZELtbCoding_7.SDesc AS EstekhdamType,"
        "ZELtbCoding_8.SDesc AS BimehType"
        " FROM (((((((ZELtbKarkonan LEFT JOIN ZELtbCoding AS ZELtbCoding_1 ON "
        "ZELtbKarkonan.Madrak = ZELtbCoding_1.SCode  and (ZELtbCoding_1.MCode)='1'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_2 ON ZELtbKarkonan.Semat = ZELtbCoding_2.SCode "
        "and (ZELtbCoding_2.MCode)='2'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_3 ON ZELtbKarkonan.Rasteh = ZELtbCoding_3.SCode "
        "and (ZELtbCoding_3.MCode)='10'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_4 ON ZELtbKarkonan.ShakhsMoafCode = "
        "ZELtbCoding_4.SCode and (ZELtbCoding_4.MCode)='13'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_5 ON ZELtbKarkonan.MelliatCode = "
        "ZELtbCoding_5.SCode and (ZELtbCoding_5.MCode)='11'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_6 ON ZELtbKarkonan.KeshvarCode = "
        "ZELtbCoding_6.SCode and (ZELtbCoding_6.MCode)='12'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_7 ON ZELtbKarkonan.EstekhdamType = "
        "ZELtbCoding_7.SCode and (ZELtbCoding_7.MCode)='15'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_8 ON ZELtbKarkonan.BimehType = "
        "ZELtbCoding_8.SCode and (ZELtbCoding_8.MCode)='16'");
}

QString KeyedEmployeeGridQuery()
{
    const QString select = QStringLiteral("SELECT ");
    // mid(select.size()) drops the leading "SELECT " (seven characters), so the result reads
    // "SELECT ZELtbKarkonan.rowid AS KarkonanRowKey, MelliCode, ...". The base query must keep
    // starting with exactly that text.
    return select + QStringLiteral("ZELtbKarkonan.rowid AS ") + kEmployeeRowKey +
           QStringLiteral(", ") + EmployeeGridQuery().mid(select.size());
}

std::optional<platform::Rows> RowsByKey(const platform::Rows &loaded, const platform::Rows &keys)
{
    QHash<qint64, qsizetype> byKey;
    // Maps each row key to its index in loaded. Rows without a key are skipped, and a repeated key
    // keeps the last row's index.
    byKey.reserve(loaded.size());
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        const QVariant key = loaded.at(i).value(kEmployeeRowKey);
        if (!key.isNull())
            byKey.insert(key.toLongLong(), i);
    }
    platform::Rows rows;
    rows.reserve(keys.size());
    for (const platform::Row &r : keys) {
        // The key comes from the first column of each key row, and a single unmatched key gives up
        // on the whole list.
        const auto at = byKey.constFind(r.value(0).toLongLong());
        if (at == byKey.cend())
            return std::nullopt;
        rows.append(loaded.at(*at));
    }
    return rows;
}

platform::Rows LoadEmployeeRows(bool normalOrder)
{
    platform::Connection c(gConnStr);
    return c.select(KeyedEmployeeGridQuery() + (normalOrder ? QString() : kOrder));
}

platform::Rows SearchEmployeesByName(const QString &name, const QString &family, bool normalOrder)
{
    QVariantList params;
    const QString tail = nameConditionAndOrder(name, family, normalOrder, params);
    platform::Connection c(gConnStr);
    return c.select(KeyedEmployeeGridQuery() + tail, params);
}

platform::Rows SearchLoadedEmployeesByName(const platform::Rows &loaded, const QString &name,
                                           const QString &family, bool normalOrder)
{
    QVariantList params;
    // The WHERE built here names only ZELtbKarkonan columns, so it fits both the joined grid query
    // and the rowid query below.
    QString tail = nameConditionAndOrder(name, family, normalOrder, params);
    // The joined query reads the employee table in its own (row key) order;
    // alone, the table could be read through its national code index instead.
    if (normalOrder)
        tail += QStringLiteral(" ORDER BY ZELtbKarkonan.rowid");
    platform::Rows keys;
    {
        // The braces end this connection object's life before RowsByKey runs or the fallback
        // search opens another.
        platform::Connection c(gConnStr);
        keys = c.select(QStringLiteral("SELECT ZELtbKarkonan.rowid FROM ZELtbKarkonan") + tail,
                        params);
    }
    // A rowid missing from loaded sends the search back to the full joined query with the same
    // texts and order.
    if (std::optional<platform::Rows> rows = RowsByKey(loaded, keys))
        return *rows;
    return SearchEmployeesByName(name, family, normalOrder);
}

QString FormatGridDate(const QVariant &value)
{
    const QString s = value.toString();
    // Only exactly eight ASCII digits are reformatted: "13880105" gives " 1388/01/05 ", while
    // "1388015" or "1388-1-5" come back unchanged.
    if (s.size() != 8 || !std::all_of(s.cbegin(), s.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return s;
    return QStringLiteral(" %1/%2/%3 ").arg(s.left(4), s.mid(4, 2), s.mid(6, 2));
}

QList<GridColumn> EmployeeGridColumns()
{
    // Widths in pixels from the original twips (15 twips a pixel), never too
    // narrow for a code or a date at the length the table keeps.
    auto col = [](const char *field, const QString &caption, int twips, int digits = 0) {
        return GridColumn{
            QString::fromLatin1(field), caption, twips / 15, {}, QString(digits, u'9')};
    };
    QList<GridColumn> columns = {col("MelliCode", kColMelliCode, 1500, 10),
                                 col("Name", kColName, 1200),
                                 col("Family", kColFamily, 2200),
                                 col("FatherName", kColFatherName, 1000),
                                 col("BeginDate", kColBeginDate, 1100, 8),
                                 col("EndDate", kColEndDate, 1100, 8),
                                 col("PostCode", kColPostCode, 1200, 10),
                                 col("Semat", kColSemat, 1600),
                                 col("Sabege", kColSabege, 680, 2),
                                 col("Madrak", kColMadrak, 1400),
                                 col("Rasteh", kColRasteh, 1500),
                                 col("InsuNo", kColInsuNo, 1100, 12),
                                 col("ShakhsMoafCode", kColShakhsMoafCode, 1600),
                                 col("MelliatCode", kColMelliatCode, 600),
                                 col("KeshvarCode", kColKeshvarCode, 700),
                                 col("EstekhdamType", kColEstekhdamType, 1200),
                                 col("BimehType", kColBimehType, 1800)};
    // Indexes 4 and 5 are BeginDate and EndDate in the list above, so reordering the columns must
    // move these two lines with them.
    columns[4].format = &FormatGridDate;
    columns[5].format = &FormatGridDate;
    return columns;
}

} // namespace employees
