/*
 * Tests the report engine from value formatting to printed output. A fixed list report and
 * generated rows, whose amounts sum in closed form, feed LayoutReport; the tests then check the
 * placed items, page by page, against the sections' heights. Other tests check caption reading
 * order against ICU's bidirectional algorithm and Qt's own drawing, check forms kept off the
 * paper's edges, turned text, Code 128 bars and text fitting by rendering pages and measuring
 * their ink, and check PDF output and the preview window. Tests using Seams intercept the modal
 * preview that ShowReport opens, inspect it inside the callback, and return a value that
 * ShowReport passes back.
 */
#include "Report.h"
#include "ReportForms.h"
#include "ReportInk.h"
#include "ReportPreview.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <unicode/ubidi.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// A list report: page header and footer, a counter field and an amount field per
// row, a grand total of the amounts in the report footer.
ReportDefinition listReport()
{
    // Heights and rects are in twips (1440 per inch). These heights drive the page counts in
    // layout(): report header 600, page header 500, detail row 300, page footer 400, report footer
    // 500.
    ReportDefinition d;
    d.section(ReportSectionKind::ReportHeader).height = 600;
    d.section(ReportSectionKind::ReportHeader).items = {
        {ReportItemKind::Label, "title", QRectF(0, 0, 6000, 400), "فهرست"}};
    ReportSection &ph = d.section(ReportSectionKind::PageHeader);
    ph.height = 500;
    ReportItem page{ReportItemKind::PageNumber, "page", QRectF(0, 0, 800, 300)};
    // A field in the page header bound to Name; rowsKeepTheirOrderAcrossPages expects it to show
    // the Name of the first row on each page.
    ReportItem firstName{ReportItemKind::Field, "first", QRectF(6000, 0, 3000, 300), {}, "Name"};
    ph.items = {
        {ReportItemKind::Label, "head", QRectF(1000, 0, 4000, 300), "نام"}, page, firstName};
    ReportSection &det = d.section(ReportSectionKind::Detail);
    det.height = 300;
    // Two picture sections: the first for positive values, the second for negatives, which print
    // in parentheses without the sign.
    ReportItem amount{ReportItemKind::Field, "amount", QRectF(0, 0, 2000, 300), {}, "Amount",
                      "#,##0;(#,##0)"};
    ReportItem name{ReportItemKind::Field, "name", QRectF(2000, 0, 4000, 300), {}, "Name"};
    // A row counter in the detail band numbers the rows 1, 2, 3…; the RowNumber in the report
    // footer below prints the final count instead.
    ReportItem counter{ReportItemKind::RowNumber, "radif", QRectF(6000, 0, 600, 300)};
    det.items = {amount, name, counter};
    d.section(ReportSectionKind::PageFooter).height = 400;
    d.section(ReportSectionKind::PageFooter).items = {
        {ReportItemKind::Line, "rule", QRectF(0, 0, 10000, 0)}};
    ReportSection &rf = d.section(ReportSectionKind::ReportFooter);
    rf.height = 500;
    rf.items = {
        {ReportItemKind::Total, "total", QRectF(0, 0, 2000, 300), {}, "Amount", "#,##0;(#,##0)"},
        {ReportItemKind::RowNumber, "count", QRectF(2000, 0, 2000, 300), {}, {}, "#,##0"}};
    return d;
}

// The glyphs ICU's bidirectional algorithm draws for a one-line text, from left
// to right and mirrored where drawn right to left, without the marks that are
// not drawn (ZWNJ, ZWJ, direction marks, isolates).
QString standardGlyphs(const QString &text, UBiDiLevel paragraph)
{
    // The error code is threaded through every ICU call and checked only once at the end; ICU
    // calls return at once when it already holds a failure, so a failed open falls through to
    // "(ICU failed)".
    UErrorCode error = U_ZERO_ERROR;
    UBiDi *bidi = ubidi_openSized(int32_t(text.size()), 0, &error);
    ubidi_setPara(bidi, reinterpret_cast<const UChar *>(text.constData()), int32_t(text.size()),
                  paragraph, nullptr, &error);
    // Without inserted marks the reordered text is never longer than the input, so an output of
    // the input's size is enough; resize then trims it to the length ICU wrote.
    QString out(text.size(), Qt::Uninitialized);
    out.resize(ubidi_writeReordered(bidi, reinterpret_cast<UChar *>(out.data()),
                                    int32_t(out.size()), UBIDI_DO_MIRRORING, &error));
    ubidi_close(bidi);
    if (U_FAILURE(error))
        return QStringLiteral("(ICU failed)");
    // Drops the Cf characters (ZWNJ, ZWJ, direction marks, isolates), which draw nothing, so the
    // two orders compare glyph for glyph.
    out.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return out;
}

// A line as Qt's painter draws it in the reports' face, in a paragraph of the
// given direction, from the left edge.
QImage drawnLine(const QString &text, Qt::LayoutDirection direction)
{
    // AlignAbsolute below keeps AlignLeft on the left even for a right-to-left painter, so both
    // images start their text at the same x and can be compared pixel for pixel.
    QImage image(1600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPixelSize(60);
    painter.setFont(font);
    painter.setLayoutDirection(direction);
    painter.drawText(QRectF(10, 0, 1580, 120), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                     text);
    return image;
}

// Row i has Amount i*1000 and Name "کارمند i", so the amounts of n rows sum to 1000*n*(n+1)/2.
QList<ReportRow> rowsOf(int count)
{
    QList<ReportRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(
            {{"Amount", QString::number(i * 1000)}, {"Name", QStringLiteral("کارمند %1").arg(i)}});
    return rows;
}

// For 100 rows: 100*101/2*1000 = 5,050,000. The 64-bit cast matters for large counts: 6000 rows
// give 18,003,000,000, past the int range. n*(n+1) is always even, so the division is exact.
QString groupedSum(int count)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(qint64(count) * (count + 1) / 2 * 1000);
}

int pdfPages(const QByteArray &pdf)
{
    // Each suffix (newline, carriage return, slash, '>') ends the name right after "Page", so the
    // "/Type /Pages" tree node is never counted as a page.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

} // namespace

class tst_report : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("expected");
        QTest::addRow("thousands") << QVariant("1234567") << "#,##0"
                                   << "1,234,567";
        QTest::addRow("zero") << QVariant("0") << "#,##0"
                              << "0";
        QTest::addRow("below a thousand") << QVariant(999) << "#,##0"
                                          << "999";
        QTest::addRow("negative, one section") << QVariant("-1234") << "#,##0"
                                               << "-1,234";
        QTest::addRow("negative in parentheses") << QVariant("-1234") << "#,##0;(#,##0)"
                                                 << "(1,234)";
        QTest::addRow("positive, two sections") << QVariant("25000000") << "#,##0;(#,##0)"
                                                << "25,000,000";
        // Blanks around the digits are dropped before the number is grouped.
        QTest::addRow("blanks around digits") << QVariant(" 4500 ") << "#,##0"
                                              << "4,500";
        // A mask without grouping fills its '#' positions with the characters in order and keeps
        // the literal slashes.
        QTest::addRow("date mask") << QVariant("14020115") << "####/##/##"
                                   << "1402/01/15";
        // Six characters fill "####/##" and the slash after it; the '#' positions left over print
        // nothing.
        QTest::addRow("short date text") << QVariant("140201") << "####/##/##"
                                         << "1402/01/";
        QTest::addRow("empty") << QVariant("") << "#,##0"
                               << "";
        QTest::addRow("null") << QVariant() << "#,##0"
                              << "";
        // A value that is not a number passes through a number picture unchanged.
        QTest::addRow("text under a number picture") << QVariant("نامعلوم") << "#,##0"
                                                     << "نامعلوم";
        QTest::addRow("no picture") << QVariant("0012") << ""
                                    << "0012";
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, picture);
        QFETCH(QString, expected);
        QCOMPARE(FormatPicture(value, picture), expected);
    }

    // A4 portrait, 720 twips margins: the first page holds 46 rows under the
    // report header (44 with the report footer), each later page 48.
    void layout_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::addRow("no rows") << 0 << 1;
        QTest::addRow("one row") << 1 << 1;
        // On A4 (about 16838 twips tall) with 720-twip margins, 15398 twips are usable. Page 1
        // loses 600 + 500 + 400 to the headers and footer: 13898 / 300 = 46 rows, or (13898 - 500)
        // / 300 = 44 with the report footer. Later pages lose 900: 14498 / 300 = 48 rows.
        QTest::addRow("44 rows leave room for the footer") << 44 << 1;
        QTest::addRow("45 rows push the footer over") << 45 << 2;
        // 45 rows take 13500 twips, more than the 13398 left beside the report footer, so the
        // total moves to page 2.
        QTest::addRow("46 rows fill the first page") << 46 << 2;
        QTest::addRow("47 rows flow to a second page") << 47 << 2;
        // 94 = 46 + 48 fills two pages exactly, so the report footer takes a third page.
        QTest::addRow("two full pages") << 94 << 3;
        QTest::addRow("100 rows") << 100 << 3;
    }
    void layout()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        const ReportDefinition d = listReport();
        const ReportLayout l = LayoutReport(d, rowsOf(rows));
        QCOMPARE(l.pageCount, pages);

        QStringList numbers;
        for (int p = 1; p <= pages; ++p)
            numbers << QString::number(p);
        // Each page prints its own number once, from 1 up to the page count.
        QCOMPARE(l.texts("page"), numbers);
        // Page header and page footer repeat on every page; the report header appears once, on
        // page 1.
        QCOMPARE(l.texts("head").size(), pages);
        QCOMPARE(l.texts("rule").size(), pages);
        QCOMPARE(l.texts("title").size(), 1);
        QCOMPARE(l.texts("total"), QStringList{groupedSum(rows)});

        QStringList counted;
        for (int i = 1; i <= rows; ++i)
            counted << QString::number(i);
        QCOMPARE(l.texts("radif"), counted);
        QCOMPARE(l.texts("count"), QStringList{QString::number(rows)});

        const QStringList amounts = l.texts("amount");
        QCOMPARE(amounts.size(), rows);
        if (rows > 0)
            QCOMPARE(amounts.last(),
                     QLocale(QLocale::English, QLocale::UnitedStates).toString(rows * 1000));

        // The lowest y any item may reach; the half-twip allowances absorb floating-point
        // rounding.
        const double bottom = l.pageSize.height() - d.margins.bottom();
        for (const PlacedItem &p : l.items) {
            QVERIFY(p.page >= 1 && p.page <= pages);
            QVERIFY2(p.rect.bottom() <= bottom + 0.5, qPrintable(p.name));
            QVERIFY(p.rect.left() >= d.margins.left());
            if (p.name == "title") { // above the page header of the first page
                QCOMPARE(p.page, 1);
                QCOMPARE(p.rect.top(), d.margins.top());
            }
            if (p.name == "head")
                QCOMPARE(p.rect.top(), d.margins.top() + (p.page == 1 ? 600 : 0));
            if (p.name == "total")
                QCOMPARE(p.page, pages);
            if (p.name == "rule") // the page footer sits on the bottom margin
                QCOMPARE(p.rect.top(), bottom - 400);
            if (p.section == ReportSectionKind::Detail) {
                // Below the page header of its page, above its footer.
                const double headerEnd = d.margins.top() + 500 + (p.page == 1 ? 600 : 0);
                QVERIFY(p.rect.top() >= headerEnd - 0.5);
                QVERIFY(p.rect.bottom() <= bottom - 400 + 0.5);
            }
        }
    }

    void rowsKeepTheirOrderAcrossPages()
    {
        // With 60 rows page 1 holds rows 1 to 46, and page 2 holds rows 47 to 60 (14 rows) and the
        // report footer.
        const ReportLayout l = LayoutReport(listReport(), rowsOf(60));
        const QList<PlacedItem> second = l.onPage(2);
        QStringList names;
        for (const PlacedItem &p : second)
            if (p.name == "name")
                names << p.text;
        QCOMPARE(names.size(), 14);
        QCOMPARE(names.first(), QStringLiteral("کارمند 47"));
        QCOMPARE(names.last(), QStringLiteral("کارمند 60"));
        // The page header's field shows the row each page starts with.
        QCOMPARE(l.texts("first"),
                 (QStringList{QStringLiteral("کارمند 1"), QStringLiteral("کارمند 47")}));
    }

    void totalOfNegativesAndText()
    {
        ReportDefinition d = listReport();
        // The total is 1000 - 4500 = -3500, printed "(3,500)" by the negative section; the empty
        // and null amounts add nothing to it and print empty.
        const QList<ReportRow> rows{{{"Amount", "1000"}},
                                    {{"Amount", "-4500"}},
                                    {{"Amount", ""}},
                                    {{"Amount", QVariant()}}};
        QCOMPARE(LayoutReport(d, rows).texts("total"), QStringList{"(3,500)"});
        QCOMPARE(LayoutReport(d, rows).texts("amount"), (QStringList{"1,000", "(4,500)", "", ""}));
    }

    void checkBoxState()
    {
        ReportDefinition d;
        d.section(ReportSectionKind::Detail).height = 300;
        d.section(ReportSectionKind::Detail).items = {
            {ReportItemKind::CheckBox, "chk", QRectF(0, 0, 1500, 300), "دارد", "Flag"}};
        const QList<ReportRow> rows{
            {{"Flag", "1"}}, {{"Flag", "0"}}, {{"Flag", ""}}, {{"Flag", true}}};
        // "1" and true count as checked; "0" and an empty value do not.
        QCOMPARE(LayoutReport(d, rows).texts("chk"), (QStringList{"1", "0", "0", "1"}));
    }

    // A caption given in a left-to-right engine's order, in reading order: its
    // final mark last, parentheses opening before they close, blanks moved
    // with their marks; a caption without marks as it was.
    void readingOrder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("read");
        // The caption arrives mark first; in reading order the mark goes last, taking its blank
        // with it.
        QTest::addRow("colon") << QStringLiteral(": ماه") << QStringLiteral("ماه :");
        QTest::addRow("full stop")
            << QStringLiteral(". ثبت گرديد") << QStringLiteral("ثبت گرديد .");
        QTest::addRow("Latin value in parentheses")
            << QStringLiteral(": (TFN) شماره  پرونده") << QStringLiteral("شماره  پرونده (TFN) :");
        QTest::addRow("parenthesis closing at the start")
            << QStringLiteral(": (مبلغ پرداختي (ريال") << QStringLiteral("مبلغ پرداختي (ريال) :");
        QTest::addRow("parentheses inside")
            << QStringLiteral(": (تاريخ ثبت روزنامه (تخصيص يا پرداخت")
            << QStringLiteral("تاريخ ثبت روزنامه (تخصيص يا پرداخت) :");
        QTest::addRow("blanks round the mark") << QStringLiteral("  : جمع کل حقوق پرداختي ")
                                               << QStringLiteral(" جمع کل حقوق پرداختي :  ");
        QTest::addRow("Latin value at the end")
            << QStringLiteral(": شماره TFN") << QStringLiteral("TFN شماره :");
        QTest::addRow("no mark")
            << QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2% - موضوع ماده 197")
            << QStringLiteral("جريمه عدم تسليم به موقع خلاصه ليست 2% - موضوع ماده 197");
        // A trailing blank in the given order becomes a leading blank in reading order.
        QTest::addRow("blank at the end")
            << QStringLiteral("ليست حقوق ") << QStringLiteral(" ليست حقوق");
        QTest::addRow("Latin alone") << QStringLiteral("Total:") << QStringLiteral(":Total");
        QTest::addRow("ZWNJ after a year")
            << QStringLiteral("1390\u200C/11 : ماه") << QStringLiteral("ماه : 1390\u200C/11");
        // A ZWNJ between a digit and a colon leaves the caption as it was.
        QTest::addRow("ZWNJ between digit and colon")
            << QStringLiteral("1\u200C:۱") << QStringLiteral("1\u200C:۱");
        QTest::addRow("empty") << QString() << QString();
    }
    void readingOrder()
    {
        QFETCH(QString, given);
        QFETCH(QString, read);
        QCOMPARE(ReportReadingOrder(given), read);
    }

    // Drawn right to left, the text in reading order shows the glyphs the given
    // text shows drawn left to right, as the Unicode bidirectional algorithm
    // (ICU) and Qt's own drawing place them: marks not drawn (ZWNJ, ZWJ) beside
    // digits and separators, Arabic-Indic digits, brackets, blanks at the end,
    // and a text whose order cannot be turned, kept as given.
    void readingOrderAsTheStandardDraws_data()
    {
        QTest::addColumn<QString>("given");
        const QString zwnj(QChar(0x200C)), zwj(QChar(0x200D));
        QTest::addRow("ZWNJ after a year") << u"1390"_s + zwnj + u"/11 : ماه"_s;
        QTest::addRow("ZWNJ between digit and colon") << u"1"_s + zwnj + u":۱"_s;
        QTest::addRow("ZWNJ after a colon") << u"1:"_s + zwnj + u"۱ : روز"_s;
        QTest::addRow("ZWJ after a slash") << u": 1390/"_s + zwj + u"11 تاريخ"_s;
        QTest::addRow("ZWNJ in a word") << u": مي"_s + zwnj + u"شود 12/05"_s;
        QTest::addRow("Arabic-Indic digits") << u": ١٣٩٠/١١ ماه"_s;
        QTest::addRow("Persian digits with ZWNJ") << u"۱۳۹۰"_s + zwnj + u"/۱۱ : ماه"_s;
        QTest::addRow("brackets") << u": (مبلغ پرداختي (ريال"_s;
        QTest::addRow("brackets round a number") << u": (1390"_s + zwnj + u"/11) ماه"_s;
        QTest::addRow("blanks at the end") << u"  : جمع کل حقوق پرداختي "_s;
        QTest::addRow("Latin and signs") << u"Total: 12%"_s;
        QTest::addRow("kept as given, blank at the end") << u"1[:(a "_s;
        QTest::addRow("kept as given, ZWNJ and blank at the end") << u"۱:"_s + zwnj + u"+%a "_s;
    }
    void readingOrderAsTheStandardDraws()
    {
        QFETCH(QString, given);
        const QString read = ReportReadingOrder(given);
        // Read with a right-to-left paragraph (level 1), the result must yield the same glyph
        // sequence as the given text with a left-to-right paragraph (level 0).
        QCOMPARE(standardGlyphs(read, 1), standardGlyphs(given, 0));
        // Qt's drawing must agree pixel for pixel too, not only ICU's order.
        QVERIFY(drawnLine(read, Qt::RightToLeft) == drawnLine(given, Qt::LeftToRight));
    }

    // A form that reaches past the paper's printable part is shifted in, or,
    // wider than the paper leaves, scaled evenly and centred: every item's
    // place, size and font alike, and its ink where the layout places it.
    void keptOffPaperEdges_data()
    {
        QTest::addColumn<double>("left"); // margin, twips
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("margin");                              // the left margin after
        // Each item must end up at least kPrintableEdge + 15 twips inside each side of the paper.
        const double paper = ReportDefinition().pageSizeTwips().width(); // A4 portrait
        const double room = paper - 2 * (kPrintableEdge + 15);
        // A form already inside the printable part keeps its margin and its scale.
        QTest::addRow("inside") << 1000.0 << 6000.0 << 1.0 << 1000.0;
        QTest::addRow("at the left edge") << 0.0 << 6000.0 << 1.0 << kPrintableEdge + 15;
        // 6000 margin + 6000 width passes A4's width, so the form is shifted left until its right
        // side sits kPrintableEdge + 15 inside the edge.
        QTest::addRow("past the right edge")
            << 6000.0 << 6000.0 << 1.0 << paper - kPrintableEdge - 15 - 6000;
        // 11800 twips is more than the room between the two edges, so everything is scaled by room
        // / 11800 and the left margin becomes the minimum.
        QTest::addRow("wider than the paper")
            << 0.0 << 11800.0 << room / 11800 << kPrintableEdge + 15;
    }
    void keptOffPaperEdges()
    {
        QFETCH(double, left);
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(double, margin);
        ReportDefinition d;
        d.margins = QMarginsF(left, 0, 0, 0);
        d.section(ReportSectionKind::Detail).height = 600;
        ReportItem frame{ReportItemKind::Label, "frame", QRectF(0, 0, width, 600), "جمع کل"};
        frame.borders = BorderAll;
        frame.fontSize = 20;
        d.section(ReportSectionKind::Detail).items = {frame};
        // Changes the definition in place: margins, item rects, font sizes and section heights.
        KeepOffPaperEdges(d);
        const ReportItem &kept = d.section(ReportSectionKind::Detail).items.first();
        // Only width and height scale; the rect keeps its origin in the section, and the margin
        // carries the shift.
        QCOMPARE(kept.rect, QRectF(0, 0, width * scale, 600 * scale));
        QCOMPARE(kept.fontSize, 20 * scale);
        QCOMPARE(d.section(ReportSectionKind::Detail).height, 600 * scale);
        QCOMPARE(d.margins.left(), margin);
        // The definition's top margin was 0, so it too must be raised to the minimum.
        QVERIFY(d.margins.top() >= kPrintableEdge + 15);
        const ReportLayout l = LayoutReport(d, rowsOf(1));
        const QImage page = RenderReportPage(l, 1, 300);
        const QString near = reportink::inkNearEdge(page, 300);
        QVERIFY2(near.isEmpty(), qPrintable(near));
        // The frame's lines are where the layout puts the item.
        const QRectF placed = l.items.first().rect;
        const QRect ink = reportink::inkPixels(page);
        // Pixels per twip at 300 dpi: 1440 twips (an inch) become 300 pixels. The frame's border
        // ink must lie within 3 pixels of the placed rect's sides.
        const double k = 300 / 1440.0;
        QVERIFY(qAbs(ink.left() - placed.left() * k) <= 3);
        QVERIFY(qAbs(ink.right() - placed.right() * k) <= 3);
    }

    // Text turned 90° runs upwards: its ink is taller than wide.
    void turnedText()
    {
        ReportDefinition d;
        d.section(ReportSectionKind::Detail).height = 4000;
        ReportItem upright{ReportItemKind::Label, "flat", QRectF(0, 0, 3000, 400), "بيمه شده"};
        ReportItem turned = upright;
        turned.name = "turned";
        turned.angle = 90;
        // The turned item's rect is the upright one's swapped, 400 wide and 3000 tall.
        turned.rect = QRectF(5000, 0, 400, 3000);
        d.section(ReportSectionKind::Detail).items = {upright, turned};
        const ReportLayout l = LayoutReport(d, rowsOf(1));
        const QImage image = RenderReportPage(l, 1, 144);
        auto inkOf = [&](const QString &name) {
            QRectF r;
            for (const PlacedItem &p : l.items)
                if (p.name == name)
                    r = p.rect;
            // At 144 dpi a twip is 0.1 pixel, so the 3000-twip label spans 300 pixels.
            const double k = 144 / 1440.0;
            const QRect area(qRound(r.left() * k), qRound(r.top() * k), qRound(r.width() * k),
                             qRound(r.height() * k));
            QRect ink;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        const QRect flat = inkOf("flat");
        const QRect up = inkOf("turned");
        QVERIFY(!flat.isEmpty());
        QVERIFY(!up.isEmpty());
        QVERIFY(flat.width() > flat.height());
        QVERIFY(up.height() > up.width());
        // The same text turned 90° must run as far upward as it runs across when upright, within 3
        // pixels.
        QVERIFY(qAbs(up.height() - flat.width()) <= 3);
    }

    void barcodeBars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("summary key") << "1234567890,1402,01";
        QTest::addRow("digits only") << "4111";
        QTest::addRow("letters") << "Velmar";
    }
    // Code 128: a start, the symbols and a check symbol of 11 modules and 3 bars
    // each, then a stop of 13 modules and 4 bars.
    void barcodeBars()
    {
        QFETCH(QString, text);
        // Widths are in modules, and each bar is a (start, width) pair. With k symbols counting
        // start and check, the width is 11k + 13 and there are 3k + 4 bars; k = 4 gives 57 modules
        // and 16 bars.
        const BarcodeBars b = Code128Bars(text);
        QVERIFY(b.width > 13);
        QCOMPARE((b.width - 13) % 11, 0);
        QCOMPARE(b.bars.size(), 3 * ((b.width - 13) / 11) + 4);
        // The bars cover the whole symbol: the first starts at module 0 and the last ends at the
        // full width.
        QCOMPARE(b.bars.first().first, 0);
        QCOMPARE(b.bars.last().first + b.bars.last().second, b.width);
        for (const auto &bar : b.bars)
            QVERIFY(bar.second >= 1 && bar.second <= 4);
    }

    void barcodeItem()
    {
        ReportDefinition d;
        d.section(ReportSectionKind::ReportHeader).height = 1000;
        d.section(ReportSectionKind::ReportHeader).items = {
            {ReportItemKind::Barcode, "bar", QRectF(100, 100, 4000, 600), {}, "Key"}};
        const ReportLayout l = LayoutReport(d, {{{"Key", "1234567890,1402,01"}}});
        QCOMPARE(l.items.size(), 1);
        const PlacedItem &p = l.items.first();
        QCOMPARE(p.text, QStringLiteral("1234567890,1402,01"));
        // One rect per bar, scaled into the item's rect; the 0.01-twip allowance absorbs rounding
        // at its sides.
        QCOMPARE(p.bars.size(), Code128Bars(p.text).bars.size());
        for (const QRectF &bar : p.bars)
            QVERIFY(p.rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bar));
        // An empty value places the item but draws no bars.
        QVERIFY(LayoutReport(d, {{{"Key", ""}}}).items.first().bars.isEmpty());
    }

    void pdfFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.pdf");
        const ReportLayout l = LayoutReport(listReport(), rowsOf(100));
        QString error;
        QVERIFY2(RenderReportToPdf(l, path, &error), qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // 100 rows take 46 + 48 + 6 rows plus the footer: 3 pages.
        QCOMPARE(pdfPages(pdf), 3);

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // pdftotext is optional here: without it the test passes after the file checks alone.
        if (pdftotext.isEmpty())
            return;
        QProcess p;
        p.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so three form feeds mean three pages of text.
        QCOMPARE(text.count(QChar('\f')), 3);
        QVERIFY(text.contains(groupedSum(100)));
        // 100,000 is the last row's amount and 1,000 the first's.
        QVERIFY(text.contains("100,000"));
        QVERIFY(text.contains("1,000"));
        // Persian comes out shaped (presentation forms) and in reading order.
        QString plain = text.normalized(QString::NormalizationForm_KC);
        plain.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
        QVERIFY(plain.contains(QStringLiteral("کارمند 100")));
        QVERIFY(plain.contains(QStringLiteral("فهرست")));
    }

    void pdfFailureNamesThePath()
    {
        // The folder does not exist, so writing must fail and report it.
        const QString path = "/nonexistent-folder/list.pdf";
        QString error;
        QVERIFY(!RenderReportToPdf(LayoutReport(listReport(), rowsOf(1)), path, &error));
        QVERIFY(error.contains(path));
        // The message must name the path, and hasLatinBesides must find no Latin beyond the path.
        QVERIFY(!hasLatinBesides(error, path));
    }

    void toolbar()
    {
        Seams seams;
        QStringList captions;
        QStringList tips;
        bool exitShown = false;
        QStringList latin;
        // The callback takes the place of the modal run: it inspects the preview while open, and
        // its return value becomes ShowReport's result.
        seams.onModal([&](QDialog *dlg) {
            auto *r = qobject_cast<ReportPreview *>(dlg);
            // Returning -1 when any tool id is missing makes the comparison with 7 below fail.
            for (int id : {2, 11, 12, 15, 16, 8, 9}) {
                QAction *a = r->toolById(id);
                if (!a)
                    return -1;
                tips << a->toolTip();
            }
            captions << r->toolById(2)->text() << r->toolById(kReportExitToolId)->text();
            exitShown = r->toolById(kReportExitToolId)->isVisible();
            // No English text of the preview reaches a visible tool.
            for (QAction *a : r->toolBar()->actions()) {
                QWidget *w = r->toolBar()->widgetForAction(a);
                if (a->isVisible() && !a->isSeparator() &&
                    (hasLatinBesides(a->text(), "F9") || hasLatinBesides(a->toolTip(), "F9") ||
                     (w && hasLatinBesides(w->toolTip(), "F9"))))
                    latin << a->text() + "|" + a->toolTip() + "|" + (w ? w->toolTip() : QString());
            }
            return 7;
        });
        QCOMPARE(ShowReport(listReport(), rowsOf(3)), 7);
        // Only one modal, of class ReportPreview, may have been opened.
        QCOMPARE(seams.modals, QStringList{"ReportPreview"});
        QCOMPARE(captions, (QStringList{QStringLiteral(" چاپ "), QStringLiteral("F9 خروج")}));
        QCOMPARE(tips, (QStringList{QStringLiteral(" چاپ "), QStringLiteral("کوچک نمايي"),
                                    QStringLiteral("بزرگ نمايي"), QStringLiteral("صفحه قبل"),
                                    QStringLiteral("صفحه بعد"), QStringLiteral("تک صفحه"),
                                    QStringLiteral("چند صفحه")}));
        QVERIFY(exitShown);
        QCOMPARE(latin.join("\n"), QString());
    }

    void twoToolsAppended()
    {
        ReportPreview r(LayoutReport(listReport(), rowsOf(1)));
        const QList<QAction *> before = r.toolBar()->actions();
        // The customization must only append: the existing actions stay in order, followed by one
        // separator and the exit tool.
        CustomizeReportToolbar(&r);
        const QList<QAction *> after = r.toolBar()->actions();
        QCOMPARE(after.size(), before.size() + 2);
        QCOMPARE(after.mid(0, before.size()), before);
        QVERIFY(after.at(before.size())->isSeparator());
        QCOMPARE(after.last(), r.toolById(kReportExitToolId));
    }

    void previewShowsEveryPage()
    {
        Seams seams;
        int pages = -1;
        seams.onModal([&](QDialog *dlg) {
            // The dialog is shown so that the preview widget has laid out its pages before they
            // are counted.
            dlg->show();
            pages = dlg->findChild<QPrintPreviewWidget *>()->pageCount();
            dlg->hide();
            return 0;
        });
        ShowReport(listReport(), rowsOf(100));
        QCOMPARE(pages, 3);
    }

    // The preview opens on the pages about the first and paints others as the
    // view comes to them.
    void previewPaintsPagesInView()
    {
        // 2000 rows: 46 on page 1, then 40 full pages of 48 (1920 rows), and the last 34 rows with
        // the footer on page 42.
        ReportPreview r(LayoutReport(listReport(), rowsOf(2000)));
        const int pages = r.layout().pageCount;
        QVERIFY(pages > 40);
        r.show();
        QApplication::processEvents();
        auto *view = r.findChild<QPrintPreviewWidget *>();
        QCOMPARE(view->pageCount(), pages);
        // Opening paints only a range starting at page 1, fewer than 20 pages.
        QCOMPARE(r.paintedPages().first, 1);
        QVERIFY(r.paintedPages().second < 20);

        view->setCurrentPage(pages);
        // QTRY waits on the event loop until the pages near the last one have been painted.
        QTRY_COMPARE(r.paintedPages().second, pages);
        QVERIFY(r.paintedPages().first > 20);
        view->setCurrentPage(pages / 2);
        QTRY_VERIFY(r.paintedPages().first <= pages / 2 && r.paintedPages().second >= pages / 2);
        QCOMPARE(view->currentPage(), pages / 2);
        r.hide();
    }

    // Printing from the preview prints every page, not only those painted.
    void previewPrintsEveryPage()
    {
        ReportPreview r(LayoutReport(listReport(), rowsOf(2000)));
        r.show();
        QApplication::processEvents();
        QTemporaryDir dir;
        const QString path = dir.filePath("printed.pdf");
        r.printer()->setOutputFormat(QPrinter::PdfFormat);
        r.printer()->setOutputFileName(path);
        // Printing goes through the preview widget, yet the PDF must hold every page of the
        // layout.
        r.findChild<QPrintPreviewWidget *>()->print();
        r.hide();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(pdfPages(f.readAll()), r.layout().pageCount);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess p;
        // "-f" starts at the last page, where the grand total is printed.
        p.start(pdftotext, {"-f", QString::number(r.layout().pageCount), path, "-"});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(groupedSum(2000)));
    }

    // Opening the preview of a long report costs a few pages, not the whole
    // report: well under the time of writing all of it.
    void previewOpensQuickly()
    {
        // 6000 rows make a long report: about 125 pages.
        const ReportLayout layout = LayoutReport(listReport(), rowsOf(6000));
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(RenderReportToPdf(layout, dir.filePath("all.pdf")));
        const qint64 whole = timer.elapsed();
        timer.start();
        {
            ReportPreview r(layout);
            CustomizeReportToolbar(&r);
            r.show();
            QApplication::processEvents();
            r.hide();
        }
        const qint64 open = timer.elapsed();
        // The preview must open in under a third of the full PDF's time, with 100 ms of slack, and
        // under 5 s at most; a 1200 ms PDF allows up to 499 ms.
        QVERIFY2(open * 3 < whole + 300 && open < 5000,
                 qPrintable(QStringLiteral("open %1 ms, whole %2 ms").arg(open).arg(whole)));
    }

    // A right-to-left text sits where its alignment says, not mirrored.
    void alignmentAsGiven_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("fit");
        QTest::addRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << int(FitNone);
        QTest::addRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << int(FitNone);
        QTest::addRow("centre") << int(Qt::AlignCenter) << int(FitNone);
        QTest::addRow("right, fitted") << int(Qt::AlignRight | Qt::AlignVCenter) << int(FitShrink);
        QTest::addRow("left, fitted") << int(Qt::AlignLeft | Qt::AlignVCenter) << int(FitWrap);
    }
    void alignmentAsGiven()
    {
        QFETCH(int, alignment);
        QFETCH(int, fit);
        // 6000 twips wide, far more than the text needs, so its place in the rect shows the
        // alignment.
        ReportItem label{ReportItemKind::Label, "label", QRectF(0, 0, 6000, 400), "جمع حقوق 1402"};
        label.fontFamily = "Noto Sans Arabic";
        label.alignment = Qt::Alignment(alignment);
        label.fit = fit;
        ReportDefinition d;
        d.section(ReportSectionKind::Detail).height = 400;
        d.section(ReportSectionKind::Detail).items = {label};
        const ReportLayout l = LayoutReport(d, rowsOf(1));
        const PlacedItem &p = l.items.first();
        const QRectF ink = reportink::inkOf(p);
        QVERIFY(!ink.isEmpty());
        const double left = ink.left() - p.rect.left();
        const double right = p.rect.right() - ink.right();
        // Right aligned: ink within 200 twips of the right side and over 3000 twips from the left,
        // and the other way round for left; centred: the gaps on both sides differ by less than
        // 200.
        if (alignment & Qt::AlignRight)
            QVERIFY2(right < 200 && left > 3000, qPrintable(QString::number(right)));
        else if (alignment & Qt::AlignLeft)
            QVERIFY2(left < 200 && right > 3000, qPrintable(QString::number(left)));
        else
            QVERIFY2(qAbs(left - right) < 200, qPrintable(QString::number(left - right)));
    }

    // A text longer than its place is wrapped, made smaller or cut as its
    // item's flags say; it prints inside its rect, and the layout holds what
    // was printed: the lines, their size, the text with its cut.
    void textFit_data()
    {
        const QString medium = QStringLiteral("کارشناسي ارشد حسابداري و مديريت مالي");
        const QString longer = medium + QStringLiteral(" در دانشگاه علامه طباطبايي تهران");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fit");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("cut");
        QTest::addRow("wrapped") << medium << int(FitWrap) << true << false << false;
        QTest::addRow("made smaller") << medium << int(FitShrink) << false << true << false;
        QTest::addRow("cut") << medium << int(FitElide) << false << false << true;
        QTest::addRow("wrapped, then cut")
            << longer << int(FitWrap | FitElide) << true << false << true;
        QTest::addRow("smaller, on more lines")
            << longer << int(FitWrap | FitShrink) << true << true << false;
        QTest::addRow("short text as it is")
            << QStringLiteral("ديپلم") << int(FitWrap | FitShrink | FitElide) << false << false
            << false;
    }
    void textFit()
    {
        QFETCH(QString, text);
        QFETCH(int, fit);
        QFETCH(bool, wrapped);
        QFETCH(bool, smaller);
        QFETCH(bool, cut);
        ReportItem field{ReportItemKind::Field, "field", QRectF(500, 0, 2000, 800), {}, "Text"};
        field.fontFamily = "Noto Sans Arabic";
        field.fit = fit;
        ReportDefinition d;
        d.section(ReportSectionKind::Detail).height = 600;
        d.section(ReportSectionKind::Detail).items = {field};
        const ReportLayout l = LayoutReport(d, {{{"Text", text}}});
        const PlacedItem &p = l.items.first();
        // Wrapped means more than one line, smaller means a font size below the item's; the joined
        // lines are the printed text.
        QCOMPARE(p.lines.size() > 1, wrapped);
        QCOMPARE(p.fontSize < field.fontSize, smaller);
        QCOMPARE(p.text, p.lines.join(QString()));
        if (cut) {
            // Qt's mark of the cut: an ellipsis, or three dots where the font has none.
            QString kept = p.text;
            if (kept.endsWith(QChar(0x2026)))
                kept.chop(1);
            else if (kept.endsWith(QLatin1String("...")))
                kept.chop(3);
            else
                QFAIL(qPrintable(p.text));
            // A ZWJ after the cut keeps its last letter joined; it is removed before comparing
            // with the value.
            kept.remove(QChar(0x200D)); // keeps the cut letter joined
            QVERIFY(kept.size() > 5);
            QVERIFY(text.startsWith(kept));
        } else {
            QCOMPARE(p.text, text);
        }
        const QRectF ink = reportink::inkOf(p);
        const QString outside = reportink::inkOutside(l, p, ink);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        const QString hidden = reportink::textCut(p);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        // Each line of a wrapped text has its own band of ink.
        if (wrapped)
            QVERIFY(ink.height() > 1.6 * p.fontSize * 20);
    }

    // A value is cut only with the cut's mark after what is kept, at every
    // length, with and without blanks, and with its place and size scaled a
    // little (as a form made to fit the paper is); a value its place holds
    // prints whole, a long word on two lines too.
    void cutOnlyWithItsMark_data()
    {
        const QString word = QStringLiteral("عبدالحسينزادهقزوينياصفهانيتبريزيشيرازيمازندرانيي");
        const QString payer = QStringLiteral("شرکت توليدي و صنعتي پارس الکتريک و ماشين سازي "
                                             "نوين - شعبه دفتر مرکزي شماره 2 Tehran");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSizeF>("place");
        QTest::addColumn<bool>("whole"); // the whole text fits
        const QSizeF column(1450, 390), line(2600, 300);
        QTest::addRow("a word on two lines")
            << word << int(FitWrap | FitShrink | FitElide) << column << true;
        QTest::addRow("a word at its size") << word << int(FitWrap | FitElide) << column << false;
        QTest::addRow("a word, smaller") << word << int(FitShrink | FitElide) << column << false;
        QTest::addRow("a word, one line") << word << int(FitElide) << column << false;
        QTest::addRow("a word, three times")
            << word + word + word << int(FitWrap | FitElide) << column << false;
        QTest::addRow("words ending in Latin") << payer << int(FitElide) << line << false;
        QTest::addRow("words on lines")
            << payer << int(FitWrap | FitElide) << QSizeF(2600, 600) << false;
    }
    void cutOnlyWithItsMark()
    {
        QFETCH(QString, text);
        QFETCH(int, fit);
        QFETCH(QSizeF, place);
        QFETCH(bool, whole);
        // Every prefix of the text, at full size and scaled by 0.995 and 0.98, is fitted on its
        // own; a prefix that prints whole is never checked further.
        for (double scale : {1.0, 0.995, 0.98}) {
            ReportItem field{ReportItemKind::Field, "field", QRectF(QPointF(0, 0), place * scale)};
            field.fontFamily = "Noto Sans Arabic";
            field.fontSize = 7 * scale;
            field.fit = fit;
            for (qsizetype n = 1; n <= text.size(); ++n) {
                const QString value = text.left(n).trimmed();
                const FittedText fitted = FitReportText(field, field.rect, value);
                const QString printed = fitted.lines.join(QString());
                if (printed == value)
                    continue;
                const QString at = QStringLiteral("scale %1, %2 letters: ").arg(scale).arg(n);
                // When the whole text should fit, only shorter prefixes may print changed, and
                // only if marked as cut.
                QVERIFY2(n < text.size() || !whole, qPrintable(at + printed));
                const QString wrong = reportink::notWholeNorMarked(printed, value);
                QVERIFY2(wrong.isEmpty(), qPrintable(at + wrong));
            }
        }
    }

    void paintedStyles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("expected");
        QTest::addRow("label fill") << int(ReportItemKind::Label) << QColor(0xFF, 0xFF, 0xC0);
        QTest::addRow("picture") << int(ReportItemKind::Picture) << QColor(Qt::red);
        QTest::addRow("rectangle keeps its inside")
            << int(ReportItemKind::Rect) << QColor(Qt::white);
    }
    // The colour in the middle of a large item, away from its text and edges.
    void paintedStyles()
    {
        QFETCH(int, kind);
        QFETCH(QColor, expected);
        // 2880 twips is two inches; with one-inch margins at 96 dpi the item spans pixels 96 to
        // 288 and its middle is pixel (192, 192).
        ReportItem item{ReportItemKind(kind), "item", QRectF(0, 0, 2880, 2880)};
        if (item.kind == ReportItemKind::Label)
            item.fill = QColor(0xFF, 0xFF, 0xC0);
        // Every kind gets the red picture, but only a Picture should show it; a Rect must keep a
        // white inside.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        item.picture = picture;
        item.borders = BorderAll;
        ReportDefinition d;
        d.margins = QMarginsF(1440, 1440, 1440, 1440);
        d.section(ReportSectionKind::Detail).height = 3000;
        d.section(ReportSectionKind::Detail).items = {item};
        const QImage image = RenderReportPage(LayoutReport(d, rowsOf(1)), 1, 96);
        QCOMPARE(QColor(image.pixel(96 * 2, 96 * 2)), expected);
        // The left border lies on x = 96, one inch in; y = 144 is half an inch below the item's
        // top.
        QVERIFY(qGray(image.pixel(96, 96 + 48)) < 160); // the left border, an inch in
    }

    void exitToolAndF9CloseEveryReportWindow_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("exit tool") << false;
        QTest::addRow("F9") << true;
    }
    void exitToolAndF9CloseEveryReportWindow()
    {
        QFETCH(bool, byKey);
        const ReportDefinition d = listReport();
        // A second preview, opened outside ShowReport, must be closed by the same exit as well.
        ReportPreview other(LayoutReport(d, rowsOf(2)));
        CustomizeReportToolbar(&other);
        other.show();
        Seams seams;
        bool closedAll = false;
        seams.onModal([&](QDialog *dlg) {
            auto *r = qobject_cast<ReportPreview *>(dlg);
            r->show();
            if (byKey)
                QTest::keyClick(r->toolBar(), Qt::Key_F9);
            else
                r->toolById(kReportExitToolId)->trigger();
            closedAll = !r->isVisible() && !other.isVisible();
            return r->result();
        });
        // Closing by the exit tool or by F9 makes the preview return Rejected.
        QCOMPARE(ShowReport(d, rowsOf(3)), int(QDialog::Rejected));
        QVERIFY(closedAll);
    }

    void otherKeysKeepTheWindow()
    {
        ReportPreview r(LayoutReport(listReport(), rowsOf(2)));
        CustomizeReportToolbar(&r);
        r.show();
        // F8 has no exit binding, so the window stays open.
        QTest::keyClick(r.toolBar(), Qt::Key_F8);
        QVERIFY(r.isVisible());
        r.hide();
    }
};

QTEST_MAIN(tst_report)
#include "tst_report.moc"
