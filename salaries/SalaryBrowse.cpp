/*
 * Supplies the salary browse grid: SalaryGridQuery joins each ZELtbHogog row to its employee in
 * ZELtbKarkonan and to nine descriptions in ZELtbCoding, and LoadSalaryRows narrows that query to
 * a payer, year and month with bound parameters and then orders the result. SalaryGridColumns
 * describes the same 37 result columns in the same order, so the SELECT list, the column list and
 * the header's SalaryGridColumn numbers must change together. Amount columns are shown through
 * FormatGridAmount, and SalaryGridPanelOptions fixes how the search panel over this grid behaves.
 */
#include "SalaryBrowse.h"

#include "FormHelpers.h"
#include "State.h"

using namespace core;

namespace salaries {

// Defined here and declared extern in the header, so every user shares this one object.
const QString kLblSalaryGridCount = QStringLiteral("تعداد حقوق بگيران :");

QString SalaryGridQuery()
{
    // Nine aliases of ZELtbCoding are each tied to their own MCode list inside the ON clause
    // rather than in a WHERE, so a code missing from its list only leaves that description empty
    // and never drops the salary row. CodeMelliState is the fixed text '*****' rather than a
    // stored column. JariSumHogog adds NTotalDaramad, GTotalDaramad and PJariHogog, each passed
    // through val(): 10000000 + 2000000 + 500000 gives 12500000. The FROM opens nine parentheses
    // for ten joins and each join but the last closes one, so adding a lookup needs one more
    // opening parenthesis.
    return QStringLiteral(
        "SELECT ZELtbHogog.TaxYear,ZELtbCoding.SDesc AS TaxMonth,ZELtbHogog.MelliCode,'*****' AS "
        "CodeMelliState,ZELtbKarkonan.Name,ZELtbKarkonan.Family,ZELtbKarkonan.FatherName,"
        "ZELtbKarkonan.PostCode,ZELtbCoding_2.SDesc AS "
        "Semat,ZELtbKarkonan.Sabege,ZELtbCoding_1.SDesc AS Madrak,ZELtbCoding_3.SDesc AS "
        "Rasteh,ZELtbCoding_4.SDesc AS ShakhsMoafCode,ZELtbCoding_5.SDesc AS "
        "EstekhdamType,ZELtbCoding_8.SDesc AS "
        "BimehType,ZELtbKarkonan.InsuNo,ZELtbHogog.NJariHogog,ZELtbHogog.JariEzafeKar,ZELtbHogog."
        "NJariSayerPardakhtiha,ZELtbHogog.NTotalDaramad,ZELtbHogog.NJariMoafiate91,ZELtbHogog."
        "NDaramadeMashmol,ZELtbHogog.GJariHogog,ZELtbCoding_6.SDesc AS "
        "MaskanStatus,ZELtbHogog.MaskanMablagh,ZELtbCoding_7.SDesc AS "
        "OtomobilStatus,ZELtbHogog.OtomobilMablagh"
        ",ZELtbHogog.GTotalDaramad,ZELtbHogog.GDaramadeMashmol,ZELtbHogog.PJariHogog,ZELtbHogog."
        "PDaramadeMashmol,ZELtbHogog.NGPTotalDaramadeMashmol,ZELtbHogog.SayereMoafiatha,ZELtbHogog."
        "FinalDaramadeMashmol,ZELtbHogog.JariTax,ZELtbHogog.FinalTax,val(ZELtbHogog.NTotalDaramad)+"
        "val(ZELtbHogog.GTotalDaramad)+val(ZELtbHogog.PJariHogog) AS JariSumHogog "
        " FROM (((((((((ZELtbHogog LEFT JOIN ZELtbKarkonan ON ZELtbHogog.MelliCode = "
        "ZELtbKarkonan.MelliCode"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding   ON ZELtbHogog.TaxMonth = ZELtbCoding.SCode and "
        "(ZELtbCoding.MCode)='4'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_1 ON ZELtbKarkonan.Madrak = ZELtbCoding_1.SCode  "
        "and (ZELtbCoding_1.MCode)='1' "
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_2 ON ZELtbKarkonan.Semat = ZELtbCoding_2.SCode and "
        "(ZELtbCoding_2.MCode)='2'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_3 ON ZELtbKarkonan.Rasteh = ZELtbCoding_3.SCode "
        "and (ZELtbCoding_3.MCode)='10'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_4 ON ZELtbKarkonan.ShakhsMoafCode = "
        "ZELtbCoding_4.SCode and (ZELtbCoding_4.MCode)='13'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_5 ON ZELtbKarkonan.EstekhdamType = "
        "ZELtbCoding_5.SCode and (ZELtbCoding_5.MCode)='15'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_6 ON ZELtbHogog.MaskanStatus = ZELtbCoding_6.SCode "
        "and (ZELtbCoding_6.MCode)='18'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_7 ON ZELtbHogog.OtomobilStatus = "
        "ZELtbCoding_7.SCode and (ZELtbCoding_7.MCode)='19'"
        ") LEFT JOIN ZELtbCoding AS ZELtbCoding_8 ON ZELtbKarkonan.BimehType = ZELtbCoding_8.SCode "
        "and (ZELtbCoding_8.MCode)='16'");
}

platform::Rows LoadSalaryRows(const QString &tfn, const QString &year, const QString &monthCode,
                              bool normalOrder)
{
    // The payer is always a condition; the year and month are appended after it, so params stays
    // in placeholder order.
    QString sql = SalaryGridQuery() + QStringLiteral(" WHERE ZELtbHogog.TFN = ?");
    QVariantList params{tfn};
    // The year is matched as typed; only an empty one is no condition.
    if (!TrimBlanks(year).isEmpty()) {
        sql += QStringLiteral(" AND ZELtbHogog.TaxYear = ?");
        params << year;
    }
    // Unlike the year, the month code is not trimmed: only a truly empty code adds no condition.
    if (!monthCode.isEmpty()) {
        sql += QStringLiteral(" AND ZELtbHogog.TaxMonth = ?");
        params << monthCode;
    }
    platform::Rows rows;
    {
        platform::Connection c(gConnStr);
        rows = c.select(sql, params);
    }
    // By family name and name as the PERSIAN collation orders them, sorted here.
    if (!normalOrder)
        platform::SortByPersian(rows, {QStringLiteral("Family"), QStringLiteral("Name")});
    return rows;
}

// Only text that QString::toLongLong reads as a whole number is reformatted, with one space on
// each side: "1550000" gives " 1,550,000 ". A Null value turns into empty text, which fails the
// conversion and comes back empty; "12.5" or "abc" also fail and are returned unchanged.
QString FormatGridAmount(const QVariant &value)
{
    const QString s = value.toString();
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    if (!ok)
        return s;
    return QLatin1Char(' ') + FormatThousands(n) + QLatin1Char(' ');
}

QString FormatGridCount(int rows)
{
    return FormatThousands(rows);
}

QList<GridColumn> SalaryGridColumns()
{
    // Widths in pixels from the original twips (15 twips a pixel), never too
    // narrow for the widest value of a code, a year or an amount: the amounts
    // the table keeps take ten digits.
    const bool amount = true;
    // Builds one column. The width is twips / 15 with integer division, so 800 gives 53 pixels,
    // 2500 gives 166, and 0 gives 0 for the hidden CodeMelliState column. widest holds digits
    // nines, the sample text the column must fit; text columns get digits 0 and so an empty
    // sample.
    auto col = [](const char *field, const QString &caption, int twips, bool isAmount = false,
                  int digits = 0) {
        GridColumn c{QString::fromLatin1(field), caption, twips / 15, {}};
        if (isAmount) {
            c.format = &FormatGridAmount;
            // An amount column without its own count takes ten digits; only JariSumHogog asks for
            // 11.
            digits = digits ? digits : 10;
        }
        // QString(int, QChar) repeats the character: digits 4 gives "9999" for TaxYear.
        c.widest = QString(digits, u'9');
        return c;
    };
    // This order must match the SELECT list of SalaryGridQuery one for one, field names included,
    // and the 37 entries that kSalaryGridColumnCount states.
    return {
        col("TaxYear", QStringLiteral(" ســال "), 800, false, 4),
        col("TaxMonth", QStringLiteral(" مــاه "), 1200),
        col("MelliCode", QStringLiteral(" کــد ملي "), 1200, false, 10),
        col("CodeMelliState", QStringLiteral(" وضعيت ملي "), 0),
        col("Name", QStringLiteral(" نـــام "), 1200),
        col("Family", QStringLiteral(" نـــام خانوادگي "), 2200),
        col("FatherName", QStringLiteral(" نـــام پدر "), 1000),
        col("PostCode", QStringLiteral("کد پستي"), 1200, false, 10),
        col("Semat", QStringLiteral("   سمت "), 1500),
        col("Sabege", QStringLiteral("سابقه"), 800, false, 2),
        col("Madrak", QStringLiteral("مدرک تحصيلي"), 1400),
        col("Rasteh", QStringLiteral("رسته"), 1300),
        col("ShakhsMoafCode", QStringLiteral("نوع معافيت"), 1400),
        col("EstekhdamType", QStringLiteral("نوع استخدام"), 1200),
        col("BimehType", QStringLiteral("نوع بيمه"), 1800),
        col("InsuNo", QStringLiteral("شماره بيمه"), 1500, false, 12),
        col("NJariHogog", QStringLiteral("حقوق و مزايـــاي مستمر پرداختي/تخصيصي در ماه جاري"), 2500,
            amount),
        col("JariEzafeKar",
            QStringLiteral("اضافه کار و مزايايي غير مستمر پرداختي/تخصيصي در ماه جاري"), 2500,
            amount),
        col("NJariSayerPardakhtiha",
            QStringLiteral(
                "ساير پرداختهاي ماه جاري(در صورتيکه مالياتهاي آن قبلا پرداخت نشده باشد)"),
            2500, amount),
        col("NTotalDaramad", QStringLiteral("جمع کل مبالغ پرداختي/تخصيصي نقدي در ماه جاري"), 2500,
            amount),
        col("NJariMoafiate91",
            QStringLiteral("کسر ميشود معافيت موضوع ماده 91 (به استثنا بندهاي 10 و 13)"), 2500,
            amount),
        col("NDaramadeMashmol",
            QStringLiteral("مانده پرداختي/تخصيصي نقدي ماه جاري پس از کسر معافيت ماده 91"), 2500,
            amount),
        col("GJariHogog", QStringLiteral("مبلغ پرداختي/تخصيصي غير نقدي در ماه جاري"), 2500, amount),
        col("MaskanStatus", QStringLiteral("وضعيت استفاده از مسکـن"), 2500),
        col("MaskanMablagh", QStringLiteral("مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"), 2500,
            amount),
        col("OtomobilStatus", QStringLiteral("وضعيت استفاده از اتـومبيل"), 2500),
        col("OtomobilMablagh", QStringLiteral("مبلغ قابل احتساب بابت اتـومبيل (بند ب ماده 83)"),
            2500, amount),
        col("GTotalDaramad", QStringLiteral("جمع کل مبالغ پرداختي/تخصيصي غير نقدي در ماه جاري"),
            2500, amount),
        col("GDaramadeMashmol",
            QStringLiteral("مانده پرداختي/تخصيصي غير نقدي پس از کسر معافيت بند 13 ماده 91"), 2500,
            amount),
        col("PJariHogog",
            QStringLiteral("مبلغ پرداختي/تخصيصي پـاداش يــا عيدي پايان سال درماه جاري "), 2500,
            amount),
        col("PDaramadeMashmol",
            QStringLiteral("مانده پرداختي/تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91"),
            2500, amount),
        col("NGPTotalDaramadeMashmol",
            QStringLiteral("جمع کل مانده حقوق و مزاياي نقدي، غير نقدي و عيدي و پاداش (انتقالي از "
                           "ستونهاي الف و ب و ج)"),
            3000, amount),
        col("SayereMoafiatha", QStringLiteral("کسر ميشود ساير معافيت ها"), 2500, amount),
        col("FinalDaramadeMashmol", QStringLiteral("درآمد مشمول ماليات حقوق"), 2500, amount),
        col("JariTax", QStringLiteral("ماليات ماه جاري"), 2000, amount),
        col("FinalTax", QStringLiteral("ماليات قابل پرداخت"), 2000, amount),
        // The sum of three amounts of ten digits.
        col("JariSumHogog", QStringLiteral("جمع حقوق و مزاياي دريافتي"), 2000, amount, 11),
    };
}

GridSearchPanel::Options SalaryGridPanelOptions()
{
    // The panel's defaults are this grid's behaviour; spelled out so a change of
    // the defaults does not change the salary window unnoticed.
    GridSearchPanel::Options o;
    o.searchKeyFilter = true;
    o.lostFocusHandlers = true;
    o.gridKeys = true;
    o.deleteKey = true;
    o.searchBar = true;
    o.sortAllowed = true;
    o.flipSortAfterClick = false;
    o.resetFlagsOnStart = true;
    o.noRow = GridSearchPanel::NoRowAction::Reload;
    o.normalReloads = true;
    o.enterSearchesBlank = false;
    return o;
}

} // namespace salaries
