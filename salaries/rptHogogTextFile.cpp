/*
 * Builds the salary list report as a layout description: an A4 portrait definition whose page
 * header carries the caller's month, year, payer name, employee count and print date, whose detail
 * section repeats one two-line block per row with a running row number, and whose report footer
 * sums three amount fields. The small builders item, label, heading and field fill ReportItem
 * values. addPageHeader, addColumns and addTotals append those items to their sections, and
 * KeepOffPaperEdges then adjusts the finished definition. HogogReportRows turns database records
 * into the text rows that the fields bind to by name.
 */
#include "rptHogogTextFile.h"

#include "ReportForms.h"
#include "ShamsiDate.h"

namespace salaries {

using platform::ReportItem;
using platform::ReportItemKind;
using platform::ReportSectionKind;

// Defined at namespace scope, outside the anonymous namespace, so they give the header's extern
// declarations their single definition.
const QString kHogogReportTitle = QStringLiteral("پيش نمايش ليست حقوق");
const QString kMsgNoRecordToPrint = QStringLiteral(" رکوردي جهت چاپ يافت نشد ");
const QString kTitleNoRecordToPrint = QStringLiteral(" توجه ");

namespace {

// Tahoma of the original layout: a Persian sans-serif font from fonts-noto-core.
const QString kReportFont = QStringLiteral("Noto Sans Arabic");
const QColor kDarkRed(192, 0, 0);
const QColor kDarkBlue(0, 0, 192);
// Number format with thousands grouping and no decimals, shared by the amount fields and the
// footer totals.
const QString kAmount = QStringLiteral("#,##0");

// Every item gets the report font and the given size and weight; colour, borders, alignment and
// fit keep ReportItem's defaults unless a caller sets them afterwards.
ReportItem item(ReportItemKind kind, const QString &name, QRectF rect, double size, bool bold,
                const QString &text = QString(), const QString &field = QString())
{
    ReportItem i;
    i.kind = kind;
    i.name = name;
    i.rect = rect;
    i.text = text;
    i.field = field;
    i.fontFamily = kReportFont;
    i.fontSize = size;
    i.bold = bold;
    return i;
}

// Captions are given as a left-to-right engine lays them out.
ReportItem label(const QString &name, const QString &caption, QRectF rect, double size)
{
    // Labels are always bold, and their caption passes through ReportReadingOrder before it
    // becomes the item's text.
    return item(ReportItemKind::Label, name, rect, size, true,
                platform::ReportReadingOrder(caption));
}

// A column heading is a bold dark-blue label, centred and framed on all four sides; its size
// defaults to 7.
ReportItem heading(const QString &name, const QString &caption, QRectF rect, double size = 7)
{
    ReportItem i = label(name, caption, rect, size);
    i.colour = kDarkBlue;
    i.borders = platform::BorderAll;
    i.alignment = Qt::AlignCenter;
    return i;
}

// A value stays in its place, smaller where it is long; a text also on the
// line's two halves. Only what no size holds is cut, with its mark.
constexpr int kFitOneLine = platform::FitShrink | platform::FitElide;
constexpr int kFitText = platform::FitWrap | platform::FitShrink | platform::FitElide;

// Binds the item to the row field named by source, in non-bold type; text adds wrapping to the
// shrink-and-elide fit that numbers get.
ReportItem field(const QString &name, const QString &source, QRectF rect, double size,
                 const QString &format = QString(), bool text = false)
{
    ReportItem i = item(ReportItemKind::Field, name, rect, size, false, QString(), source);
    i.format = format;
    i.fit = text ? kFitText : kFitOneLine;
    return i;
}

// One column of the list: its two headings and its two fields.
struct Column
{
    double left, width;
    const char *upperHeading, *lowerHeading;
    QString upperCaption, lowerCaption;
    const char *upperField, *upperSource;
    double upperSize;
    // A null lowerField means the column has no second value; addColumns then places a fixed
    // asterisk label on the lower line.
    const char *lowerField, *lowerSource;
    double lowerSize;
    bool upperAmount, lowerAmount;
    bool upperText, lowerText; // descriptions and names, not numbers
};

void addColumns(platform::ReportDefinition &d, const HogogReportHeader &header)
{
    // The two heading rows end above the first row (the header's height),
    // with a gap under their border.
    constexpr double kUpperTop = 615, kUpperHeight = 270, kLowerTop = 900, kLowerHeight = 300;
    // The two lines of a block meet at 390 without overlapping.
    constexpr double kUpperLine = 390, kLowerLine = 390, kLowerLineHeight = 405;
    constexpr double kColumnPad = 10;
    // Columns are listed from the rightmost (left 9975) to the leftmost (left 45), and their
    // sources follow the order of HogogReportFields, upper before lower.
    const QList<Column> columns = {
        {9975, 1035, "Label8", "lblVaziat", QStringLiteral("کد ملي"),
         header.blankStatusHeading ? QString() : QStringLiteral("وضعيت"), "Field2", "MelliCode", 9,
         "Field1", "CodeMelliState", 8.5, false, false, false, true},
        {8880, 1095, "Label9", "Label10", QStringLiteral("نام"), QStringLiteral("نام پدر"),
         "Field3", "Name", 7, "Field4", "FatherName", 7, false, false, true, true},
        {7400, 1470, "Label11", "Label12", QStringLiteral("نام خانوادگي"),
         QStringLiteral("نوع استخدام"), "Field5", "Family", 7, "Field6", "EstekhdamType", 7, false,
         false, true, true},
        {6340, 1050, "Label13", "Label14", QStringLiteral("کد پستي"), QStringLiteral("سابقه"),
         "Field7", "PostCode", 9, "Field8", "Sabege", 10, false, false, false, false},
        {4845, 1495, "Label15", "Label16", QStringLiteral("سمت يا شغل"), QStringLiteral("مدرک"),
         "Field9", "Semat", 7, "Field10", "Madrak", 7, false, false, true, true},
        {3500, 1345, "Label17", "Label18", QStringLiteral("رسته"), QStringLiteral("معافيت"),
         "Field11", "Rasteh", 7, "Field12", "ShakhsMoafCode", 7, false, false, true, true},
        {2120, 1365, "Label19", "Label21", QStringLiteral("نوع بيمه"), QStringLiteral("شماره بيمه"),
         "Field13", "BimehType", 9, "Field15", "InsuNo", 9, true, false, true, false},
        {1020, 1100, "Label22", "Label20", QStringLiteral("جمع حقوق"),
         QStringLiteral("درآمد مشمول"), "Field16", "JariSumHogog", 9, "Field14",
         "FinalDaramadeMashmol", 9, true, true, false, false},
        {45, 975, "Label25", "Label26", QStringLiteral("ماليات "), QStringLiteral("*******"),
         "Field19", "FinalTax", 9, nullptr, nullptr, 8.5, true, false, false, false},
    };
    auto &head = d.section(ReportSectionKind::PageHeader).items;
    auto &detail = d.section(ReportSectionKind::Detail).items;
    // The row-number heading spans both heading rows: 900 + 300 − 615 = 585 high, starting at 615.
    // It is turned 90 degrees on the next line.
    head.append(heading(QStringLiteral("Label32"), QStringLiteral(" رديف"),
                        QRectF(11005, kUpperTop, 400, kLowerTop + kLowerHeight - kUpperTop), 8.5));
    head.last().angle = 90;
    // The row number fills the block's full 795 height, so it stands beside both lines of fields.
    ReportItem radif = item(ReportItemKind::RowNumber, QStringLiteral("fldRadif"),
                            QRectF(11005, 0, 400, 795), 9, false);
    radif.alignment = Qt::AlignCenter;
    radif.fit = kFitOneLine;
    detail.append(radif);
    for (const Column &c : columns) {
        head.append(heading(QLatin1String(c.upperHeading), c.upperCaption,
                            QRectF(c.left, kUpperTop, c.width, kUpperHeight)));
        head.append(heading(QLatin1String(c.lowerHeading), c.lowerCaption,
                            QRectF(c.left, kLowerTop, c.width, kLowerHeight),
                            c.lowerField ? 7 : 8.5));
        // A column's texts keep clear of its sides, so two columns' values
        // never read as one word ("1234567891علي").
        const double left = c.left + kColumnPad, width = c.width - 2 * kColumnPad;
        // Example: the first column (left 9975, width 1035) gets fields at left 9985 with width
        // 1015.
        detail.append(field(QLatin1String(c.upperField), QLatin1String(c.upperSource),
                            QRectF(left, 0, width, kUpperLine), c.upperSize,
                            c.upperAmount ? kAmount : QString(), c.upperText));
        const QRectF lower(left, kLowerLine, width, kLowerLineHeight);
        if (c.lowerField)
            detail.append(field(QLatin1String(c.lowerField), QLatin1String(c.lowerSource), lower,
                                c.lowerSize, c.lowerAmount ? kAmount : QString(), c.lowerText));
        else
            detail.append(
                label(QStringLiteral("Field20"), QStringLiteral("********"), lower, c.lowerSize));
    }
}

void addPageHeader(platform::ReportDefinition &d, const HogogReportHeader &header)
{
    auto &head = d.section(ReportSectionKind::PageHeader).items;
    // Unlike label, value puts the caller's text in as given, without ReportReadingOrder; red
    // chooses dark red, and values always shrink or elide to one line.
    auto value = [](const QString &name, const QString &text, QRectF rect, double size, bool bold,
                    bool red) {
        ReportItem i = item(ReportItemKind::Label, name, rect, size, bold, text);
        if (red)
            i.colour = kDarkRed;
        i.fit = kFitOneLine;
        return i;
    };
    const QRectF countCaption(9902, 20, 1512, 264), dateCaption(1361, 302, 2003, 265);
    head.append(
        label(QStringLiteral("Label30"), QStringLiteral(": تعداد کارکنان"), countCaption, 8.5));
    head.append(value(QStringLiteral("txtKarkonanTedad"), header.employeeCount,
                      QRectF(8315, 0, 1550, 265), 10, false, false));
    head.append(label(QStringLiteral("Label28"), QStringLiteral("ليست حقوق "),
                      QRectF(6879, 0, 1436, 265), 9));
    ReportItem month = value(QStringLiteral("txtMonth"), header.month, QRectF(5820, 0, 1059, 265),
                             8.5, true, true);
    // With monthField set, the month becomes a field bound to that row field, so the printed month
    // comes from the rows instead of header.month; it keeps the red colour and bold weight.
    if (!header.monthField.isEmpty()) {
        month.kind = ReportItemKind::Field;
        month.field = header.monthField;
    }
    head.append(month);
    const QRectF monthYear(4951, 0, 869, 265);
    head.append(label(QStringLiteral("Label29"), QStringLiteral("ماه سال"), monthYear, 9));
    // The year ends where the caption before it begins.
    QRectF year(4082, 0, 907, 265);
    // Example: the year box would end at 4082 + 907 = 4989, past the caption's left edge at 4951,
    // so its right edge becomes 4951 and its width 869.
    year.setRight(qMin(year.right(), monthYear.left()));
    head.append(value(QStringLiteral("txtYear"), header.year, year, 9, true, true));
    head.append(label(QStringLiteral("Label27"), QStringLiteral(": صفحه "),
                      QRectF(1361, 0, 1077, 283), 8.5));
    head.append(item(ReportItemKind::PageNumber, QStringLiteral("PageShomare"),
                     QRectF(397, 0, 964, 283), 9, false));
    head.last().fit = kFitOneLine;
    // The payer's name keeps to the part of its line the captions leave free:
    // right of the date's caption, a millimetre apart, and under the count's.
    // A long name prints smaller, at the longest on two lines.
    constexpr double kClear = 60;
    QRectF name(3061, 265, 7484, 302);
    // Example: the date caption ends at 1361 + 2003 = 3364, so the name starts at 3424 instead of
    // 3061. Its top moves from 265 to the count caption's bottom at 284, while its bottom stays at
    // 567.
    name.setLeft(qMax(name.left(), dateCaption.right() + kClear));
    name.setTop(qMax(name.top(), countCaption.bottom()));
    head.append(value(QStringLiteral("txtName"), header.payerName, name, 9, true, true));
    head.last().alignment = Qt::AlignCenter;
    head.last().fit = kFitText;
    head.append(
        label(QStringLiteral("Label31"), QStringLiteral(": تاريخ گزارشگيري"), dateCaption, 8.5));
    // An empty printDate falls back to the text core::ShamsiDate() returns.
    head.append(value(QStringLiteral("txtDate"),
                      header.printDate.isEmpty() ? core::ShamsiDate() : header.printDate,
                      QRectF(113, 283, 1248, 284), 9, false, false));
}

void addTotals(platform::ReportDefinition &d)
{
    struct Total
    {
        const char *caption;
        QString text;
        const char *total, *source;
        double top, height;
    };
    // Each entry pairs a caption with a Total item over the same source, which the footer sums
    // across all rows.
    const Total totals[] = {
        {"Label33", QStringLiteral("  : جمع کل حقوق پرداختي "), "Field23", "JariSumHogog", 0, 416},
        {"Label34", QStringLiteral("  : جمع کل درآمد مشمول "), "Field24", "FinalDaramadeMashmol",
         378, 416},
        {"Label35", QStringLiteral("  : جمع کل ماليات متعلقه"), "Field22", "FinalTax", 794, 415},
    };
    // A caption keeps clear of its box's lines, and its total stops a
    // millimetre short of the box, which it would overlap.
    constexpr double kBox = 2600, kClear = 60;
    auto &footer = d.section(ReportSectionKind::ReportFooter).items;
    for (const Total &t : totals) {
        ReportItem caption =
            label(QLatin1String(t.caption), t.text, QRectF(kBox, t.top, 2646, t.height), 8.5);
        caption.colour = kDarkRed;
        caption.borders = platform::BorderAll;
        caption.fit = platform::FitShrink | platform::FitElide;
        footer.append(caption);
        // Example: each total spans from 45 to 2540 (width 2600 − 60 − 45 = 2495), which leaves 60
        // before the caption box at 2600.
        ReportItem sum = item(ReportItemKind::Total, QLatin1String(t.total),
                              QRectF(45, t.top, kBox - kClear - 45, t.height), 10, false, QString(),
                              QLatin1String(t.source));
        sum.format = kAmount;
        sum.fit = kFitOneLine;
        footer.append(sum);
    }
}

} // namespace

QStringList HogogReportFields()
{
    // Seventeen names, one for each field that addColumns binds, in the same order; the asterisk
    // label of the last column binds nothing.
    return {QStringLiteral("MelliCode"),    QStringLiteral("CodeMelliState"),
            QStringLiteral("Name"),         QStringLiteral("FatherName"),
            QStringLiteral("Family"),       QStringLiteral("EstekhdamType"),
            QStringLiteral("PostCode"),     QStringLiteral("Sabege"),
            QStringLiteral("Semat"),        QStringLiteral("Madrak"),
            QStringLiteral("Rasteh"),       QStringLiteral("ShakhsMoafCode"),
            QStringLiteral("BimehType"),    QStringLiteral("InsuNo"),
            QStringLiteral("JariSumHogog"), QStringLiteral("FinalDaramadeMashmol"),
            QStringLiteral("FinalTax")};
}

QList<platform::ReportRow> HogogReportRows(const QList<QSqlRecord> &records)
{
    // TaxMonth is added because the page header's month can be bound to it through monthField.
    QStringList fields = HogogReportFields();
    fields << QStringLiteral("TaxMonth");
    QList<platform::ReportRow> rows;
    rows.reserve(records.size());
    for (const QSqlRecord &r : records) {
        platform::ReportRow row;
        for (const QString &f : fields)
            row.insert(f, r.isNull(f) ? QString() : r.value(f).toString());
        rows.append(row);
    }
    return rows;
}

platform::ReportDefinition rptHogogTextFile(const HogogReportHeader &header)
{
    platform::ReportDefinition d;
    d.pageSize = QPageSize::A4;
    d.orientation = QPageLayout::Portrait;
    d.margins = QMarginsF(0, 100, 360, 220); // left, top, right, bottom
    d.title = kHogogReportTitle;
    d.section(ReportSectionKind::PageHeader).height = 1290;
    // 795 is the lower line's top plus its height (390 + 405), so the two lines of fields fill the
    // block exactly.
    d.section(ReportSectionKind::Detail).height = 795; // two lines of fields
    d.section(ReportSectionKind::ReportFooter).height = 1065;
    // KeepOffPaperEdges runs after the three builders, so it sees every item they appended.
    addPageHeader(d, header);
    addColumns(d, header);
    addTotals(d);
    platform::KeepOffPaperEdges(d);
    return d;
}

} // namespace salaries
