/*
 * Tests the salary-list report that rptHogogTextFile defines. Fixture rows and header values go
 * through platform::LayoutReport, and the placed items are checked for row numbers, grand totals,
 * page headers, captions, column fit, margins and PDF output. The window tests drive frmHogog1
 * against a TestEnv database. openWindow inserts four employees, confirms month 02 and waits for
 * the print button, and print() catches the preview dialog through Seams to hand back its layout.
 * cleanup drops the windows, seams and environment after every test, so each window test calls
 * openWindow itself.
 */
#include "CodingHelpers.h"
#include "CoreWindows.h"
#include "Db.h"
#include "EmployeeWindows.h"
#include "FormHelpers.h"
#include "GridSearchPanel.h"
#include "PayerWindows.h"
#include "PreviewPage.h"
#include "ReportInk.h"
#include "ReportPreview.h"
#include "ReportSearch.h"
#include "SalaryBrowse.h"
#include "SalaryWindows.h"
#include "ShamsiDate.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmHogog1.h"
#include "frmMain.h"
#include "rptHogogTextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlField>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace core;
using namespace salaries;
using platform::PlacedItem;
using platform::ReportLayout;
using platform::ReportRow;
using platform::ReportSectionKind;

namespace {

// Assigned to gTFN and written as TFN on every employee and salary row openWindow inserts, so the
// window's queries find those rows.
const QString kTfn = QStringLiteral("111111111111");
// Every fixture row carries this in TaxMonth, and header() names TaxMonth as the month field, so
// txtMonth is expected to show it on each page.
const QString kMonthName = QStringLiteral("ارديبهشت");

// Captions of the layout, by control name, as they read: a colon at the
// end, blanks where they print.
const QList<QPair<QString, QString>> kCaptions = {
    {QStringLiteral("Label32"), QStringLiteral("رديف ")},
    {QStringLiteral("Label8"), QStringLiteral("کد ملي")},
    {QStringLiteral("lblVaziat"), QStringLiteral("وضعيت")},
    {QStringLiteral("Label9"), QStringLiteral("نام")},
    {QStringLiteral("Label10"), QStringLiteral("نام پدر")},
    {QStringLiteral("Label11"), QStringLiteral("نام خانوادگي")},
    {QStringLiteral("Label12"), QStringLiteral("نوع استخدام")},
    {QStringLiteral("Label13"), QStringLiteral("کد پستي")},
    {QStringLiteral("Label14"), QStringLiteral("سابقه")},
    {QStringLiteral("Label15"), QStringLiteral("سمت يا شغل")},
    {QStringLiteral("Label16"), QStringLiteral("مدرک")},
    {QStringLiteral("Label17"), QStringLiteral("رسته")},
    {QStringLiteral("Label18"), QStringLiteral("معافيت")},
    {QStringLiteral("Label19"), QStringLiteral("نوع بيمه")},
    {QStringLiteral("Label21"), QStringLiteral("شماره بيمه")},
    {QStringLiteral("Label22"), QStringLiteral("جمع حقوق")},
    {QStringLiteral("Label20"), QStringLiteral("درآمد مشمول")},
    {QStringLiteral("Label25"), QStringLiteral(" ماليات")},
    {QStringLiteral("Label26"), QStringLiteral("*******")},
    {QStringLiteral("Field20"), QStringLiteral("********")},
    {QStringLiteral("Label33"), QStringLiteral(" جمع کل حقوق پرداختي :  ")},
    {QStringLiteral("Label34"), QStringLiteral(" جمع کل درآمد مشمول :  ")},
    {QStringLiteral("Label35"), QStringLiteral("جمع کل ماليات متعلقه :  ")},
    {QStringLiteral("Label30"), QStringLiteral("تعداد کارکنان :")},
    {QStringLiteral("Label28"), QStringLiteral(" ليست حقوق")},
    {QStringLiteral("Label29"), QStringLiteral("ماه سال")},
    {QStringLiteral("Label27"), QStringLiteral(" صفحه :")},
    {QStringLiteral("Label31"), QStringLiteral("تاريخ گزارشگيري :")},
};
// Text and title of the message box the window shows when its grid has no rows; emptyGridRefused
// compares them exactly, blanks included.
const QString kMsgEmpty = QStringLiteral(" رکوردي جهت چاپ يافت نشد ");
const QString kTitleEmpty = QStringLiteral(" توجه ");
// Title the preview dialog carries; captions checks it on the layout's definition and
// windowPrintFollowsGrid checks it on the dialog.
const QString kPreviewTitle = QStringLiteral("پيش نمايش ليست حقوق");

// Employee i: code, names and three amounts that differ from row to row.
ReportRow fixtureRow(int i)
{
    // MelliCode is i padded to ten digits, so i = 7 gives "0000000007". The amounts are offset by
    // i so each row's values differ: row 1 has JariSumHogog 1000001, which the report prints as
    // "1,000,001".
    ReportRow r;
    r["MelliCode"] = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
    r["CodeMelliState"] = QStringLiteral("*****");
    r["Name"] = QStringLiteral("نام %1").arg(i);
    r["Family"] = QStringLiteral("خانواده %1").arg(i);
    r["FatherName"] = QStringLiteral("پدر");
    r["JariSumHogog"] = QString::number(1000000 + i);
    r["FinalDaramadeMashmol"] = QString::number(500000 + i);
    r["FinalTax"] = QString::number(i * 10);
    r["TaxMonth"] = kMonthName;
    return r;
}

// Rows 1 to count in order; a count of 0 gives an empty list.
QList<ReportRow> fixture(int count)
{
    QList<ReportRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(fixtureRow(i));
    return rows;
}

// The English locale groups thousands with commas, as the report prints its totals. For 45 fixture
// rows the JariSumHogog total is 45,000,000 + 1,035 = 45001035, expected as "45,001,035".
QString grouped(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// Every value is fixed so the page-header checks can compare literal texts; monthField names the
// row field the month is read from, and the count is passed as text.
HogogReportHeader header(int count)
{
    HogogReportHeader h;
    h.monthField = QStringLiteral("TaxMonth");
    h.year = QStringLiteral("1403");
    h.payerName = QStringLiteral("شرکت نمونه");
    h.employeeCount = QString::number(count);
    h.printDate = QStringLiteral("1403/02/15");
    return h;
}

// Returns the first item with this name on the given page, or nullptr. The pointer points into
// l.items and is valid only while l lives.
const PlacedItem *find(const ReportLayout &l, const QString &name, int page)
{
    for (const PlacedItem &p : l.items)
        if (p.name == name && p.page == page)
            return &p;
    return nullptr;
}

// A row with each field at the longest value the program stores: the columns'
// widths in digits (8, the widest) or the widest letter, the longest coding
// descriptions, the reader's longest code status; the salaries a sum of two
// ten-digit amounts. Needs a database (a TestEnv).
ReportRow longestRow(const platform::ReportDefinition &d)
{
    // Looks up the detail item bound to the field and builds text as wide as its column allows.
    // qFatal stops the whole run if no item is bound to the field, so a renamed field fails loudly
    // instead of yielding a wrong value.
    auto wide = [&](const char *field, int length) {
        for (const platform::ReportItem &i : d.section(ReportSectionKind::Detail).items)
            if (i.field == QLatin1String(field))
                return reportink::wideText(i, length);
        qFatal("no field %s", field);
    };
    ReportRow r;
    r["MelliCode"] = QString(10, QLatin1Char('8'));
    r["CodeMelliState"] = QStringLiteral("کد ملي نامعتبر");
    r["Name"] = wide("Name", 15);
    r["FatherName"] = wide("FatherName", 15);
    r["Family"] = wide("Family", 50);
    // longestCodingEntry reads the coding lists from the database, which is why this needs a
    // TestEnv.
    r["EstekhdamType"] = longestCodingEntry(QStringLiteral("15")).description;
    r["PostCode"] = QString(10, QLatin1Char('8'));
    r["Sabege"] = QStringLiteral("88");
    r["Semat"] = longestCodingEntry(QStringLiteral("2")).description;
    r["Madrak"] = longestCodingEntry(QStringLiteral("1")).description;
    r["Rasteh"] = longestCodingEntry(QStringLiteral("10")).description;
    r["ShakhsMoafCode"] = longestCodingEntry(QStringLiteral("13")).description;
    r["BimehType"] = longestCodingEntry(QStringLiteral("16")).description;
    r["InsuNo"] = QString(12, QLatin1Char('8'));
    // 19999999998 is 2 × 9999999999, the sum of two ten-digit amounts.
    r["JariSumHogog"] = QStringLiteral("19999999998");
    r["FinalDaramadeMashmol"] = QString(10, QLatin1Char('8'));
    r["FinalTax"] = QString(10, QLatin1Char('8'));
    r["TaxMonth"] = kMonthName;
    return r;
}

} // namespace

class tst_rpthogogtextfile : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. Resetting an empty unique_ptr does nothing, so tests that
    // never call openWindow also pass through here.
    void cleanup()
    {
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // Over several pages: every row once in order, one row number per block
    // spanning both lines, page numbers, the header on each page, and the
    // three grand totals once after the last row.
    void rowsCounterTotalsAndPages()
    {
        // Forty-five rows are enough to spread the list over the three or more pages the next
        // check requires.
        const int count = 45;
        const ReportLayout l =
            platform::LayoutReport(rptHogogTextFile(header(count)), fixture(count));
        QVERIFY(l.pageCount >= 3);

        // Rebuilds the same rows outside the layout, so the expected codes, numbers and sums are
        // worked out independently of the report.
        QStringList codes, numbers;
        qint64 sum = 0, taxable = 0, tax = 0;
        for (int i = 1; i <= count; ++i) {
            const ReportRow r = fixtureRow(i);
            codes << r["MelliCode"].toString();
            numbers << QString::number(i);
            sum += r["JariSumHogog"].toLongLong();
            taxable += r["FinalDaramadeMashmol"].toLongLong();
            tax += r["FinalTax"].toLongLong();
        }
        // texts() lists the texts in layout order, so equality shows that every code prints
        // exactly once and in row order.
        QCOMPARE(l.texts("Field2"), codes);
        QCOMPARE(l.texts("fldRadif"), numbers);
        // The first row's salary, 1000001, must print with thousands grouping.
        QCOMPARE(l.texts("Field16").first(), QStringLiteral("1,000,001"));
        // A one-element list means each grand total prints only once, not once per page.
        QCOMPARE(l.texts("Field23"), QStringList{grouped(sum)});
        QCOMPARE(l.texts("Field24"), QStringList{grouped(taxable)});
        QCOMPARE(l.texts("Field22"), QStringList{grouped(tax)});

        // Expects the page numbers 1, 2, … pageCount, one per page.
        QStringList pages;
        for (int p = 1; p <= l.pageCount; ++p)
            pages << QString::number(p);
        QCOMPARE(l.texts("PageShomare"), pages);
        // QStringList(n, value) holds n copies, so each header field must print once on every page
        // with the same text.
        QCOMPARE(l.texts("txtMonth"), QStringList(l.pageCount, kMonthName));
        QCOMPARE(l.texts("txtYear"), QStringList(l.pageCount, "1403"));
        QCOMPARE(l.texts("txtKarkonanTedad"), QStringList(l.pageCount, "45"));
        QCOMPARE(l.texts("txtName"), QStringList(l.pageCount, QStringLiteral("شرکت نمونه")));
        QCOMPARE(l.texts("txtDate"), QStringList(l.pageCount, "1403/02/15"));

        // The totals come on the last page, below its last block; nothing leaves the page.
        const PlacedItem *total = find(l, "Field23", l.pageCount);
        QVERIFY(total);
        // Bottom of the lowest detail item on the last page; it stays 0 if that page holds only
        // the totals.
        double lastBlock = 0;
        for (const PlacedItem &p : l.onPage(l.pageCount))
            if (p.section == ReportSectionKind::Detail)
                lastBlock = qMax(lastBlock, p.rect.bottom());
        QVERIFY(total->rect.top() >= lastBlock);
        for (const PlacedItem &p : l.items)
            QVERIFY2(p.rect.bottom() <= l.pageSize.height() && p.rect.right() <= l.pageSize.width(),
                     qPrintable(p.name));

        // Each block: its number spans both lines, the lower line 390 of its 795 twips down.
        for (const PlacedItem &p : l.items) {
            if (p.name != "fldRadif")
                continue;
            int codeItems = 0;
            for (const PlacedItem &q : l.onPage(p.page))
                if (q.name == "Field1" &&
                    qAbs(q.rect.top() - p.rect.top() - p.rect.height() * 390 / 795) < 1 &&
                    q.rect.bottom() <= p.rect.bottom() + 15)
                    ++codeItems;
            QCOMPARE(codeItems, 1);
        }
    }

    // The longest description of each coding list, and names as long as their
    // columns, stay inside their column on the rendered page: wrapped onto
    // the line, and cut with its mark where even that is too little.
    void textsStayInTheirColumns_data()
    {
        // For coded fields, list is the MCode of ZELtbCoding; for the three names, list is empty
        // and length gives the column width.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("list"); // coding list; empty: a name
        QTest::addColumn<int>("length");   // a name's column width
        QTest::addRow("position") << "Semat"
                                  << "2" << 0;
        QTest::addRow("education") << "Madrak"
                                   << "1" << 0;
        QTest::addRow("job category") << "Rasteh"
                                      << "10" << 0;
        QTest::addRow("exemption") << "ShakhsMoafCode"
                                   << "13" << 0;
        QTest::addRow("employment type") << "EstekhdamType"
                                         << "15" << 0;
        QTest::addRow("insurance type") << "BimehType"
                                        << "16" << 0;
        QTest::addRow("name") << "Name" << QString() << 15;
        QTest::addRow("father's name") << "FatherName" << QString() << 15;
        QTest::addRow("family name") << "Family" << QString() << 50;
    }
    void textsStayInTheirColumns()
    {
        QFETCH(QString, field);
        QFETCH(QString, list);
        QFETCH(int, length);
        // Two rows: the first holds the long value, the second is a normal neighbour below it.
        const platform::ReportDefinition d = rptHogogTextFile(header(2));
        const platform::ReportItem *item = nullptr;
        // Finds the detail item bound to the field under test; if several are bound to it, the
        // last one is kept.
        for (const platform::ReportItem &i : d.section(ReportSectionKind::Detail).items)
            if (i.field == field)
                item = &i;
        QVERIFY(item);
        QString value;
        // Names get synthetic wide text. Coded fields query the longest SDesc of their list, and
        // only that branch needs a database, so TestEnv lives just inside it.
        if (list.isEmpty()) {
            value = reportink::wideText(*item, length);
        } else {
            TestEnv env;
            platform::Connection c(gConnStr);
            value = c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? "
                             "ORDER BY length(SDesc) DESC LIMIT 1",
                             {list})
                        .toString();
        }
        QVERIFY(!value.isEmpty());
        // Two blocks: the long text in the first, its neighbours filled in both.
        QList<ReportRow> rows = {fixtureRow(1), fixtureRow(2)};
        // Fills every empty report field with a short word, so each neighbouring column has ink
        // the long text could collide with.
        for (ReportRow &r : rows)
            for (const QString &f : HogogReportFields())
                if (r.value(f).toString().isEmpty())
                    r[f] = QStringLiteral("رسمي");
        rows[0][field] = value;
        const ReportLayout l = platform::LayoutReport(d, rows);
        QList<QPair<QString, QRectF>> inks;
        // Checks every text item on page 1. Each reportink helper returns an empty string when its
        // check passes and otherwise a description, which becomes the failure message.
        for (const PlacedItem &p : l.onPage(1)) {
            if (!reportink::isText(p))
                continue;
            const QRectF ink = reportink::inkOf(p);
            const QString outside = reportink::inkOutside(l, p, ink);
            QVERIFY2(outside.isEmpty(), qPrintable(outside));
            const QString cut = reportink::textCut(p);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            // Compares this text's ink with every earlier one; an item with empty ink is never
            // counted as overlapping.
            for (const auto &other : inks)
                QVERIFY2(ink.isEmpty() || !other.second.intersects(ink),
                         qPrintable(p.name + QStringLiteral(" over ") + other.first));
            inks.append({p.name, ink});
        }
        // What is printed is the value, or its beginning and the cut's mark.
        QString printed = l.texts(item->name).first();
        // A cut value ends in U+2026 or three dots. After removing the marks and any U+200D
        // joiners, at least four characters must remain, and they must begin the value: "abcdefgh"
        // printed as "abcd…" leaves "abcd", which passes.
        if (printed != value) {
            QVERIFY2(printed.endsWith(QChar(0x2026)) || printed.endsWith(QLatin1String("...")),
                     qPrintable(printed));
            printed.remove(QChar(0x2026)).remove(QLatin1String("...")).remove(QChar(0x200D));
            QVERIFY(printed.size() >= 4);
            QVERIFY(value.startsWith(printed));
        }
    }

    // Under the column headings' border, on every page, a gap before the first row.
    void firstRowClearOfTheHeadings()
    {
        // Forty-five rows give at least two pages, so the gap is checked on continuation pages
        // too.
        const ReportLayout l = platform::LayoutReport(rptHogogTextFile(header(45)), fixture(45));
        QVERIFY(l.pageCount >= 2);
        for (int page = 1; page <= l.pageCount; ++page) {
            // headings is the lowest bottom of the page-header items and rows the highest top of
            // the detail items; 1e9 marks a page without detail items.
            double headings = 0, rows = 1e9;
            for (const PlacedItem &p : l.onPage(page)) {
                if (p.section == ReportSectionKind::PageHeader)
                    headings = qMax(headings, p.rect.bottom());
                else if (p.section == ReportSectionKind::Detail)
                    rows = qMin(rows, p.rect.top());
            }
            // Pages with no row, such as a last page holding only totals, are skipped. The 60-unit
            // gap is about 1.06 mm in twips.
            if (rows < 1e9)
                QVERIFY2(rows - headings >= 60, qPrintable(QString::number(rows - headings)));
        }
    }

    // Neighbouring columns of the list, at the longest values and at every
    // description of the coding lists (short ones sit at their column's
    // edge): between the texts of two columns a visible gap of a millimetre
    // at least. A value prints whole unless even its longest line cannot:
    // the numbers, the names and the descriptions that did before.
    void neighbouringColumnsApart()
    {
        // Needed for the ZELtbCoding queries and for longestCodingEntry inside longestRow.
        TestEnv env;
        const platform::ReportDefinition d = rptHogogTextFile(header(2));
        const QList<std::pair<const char *, const char *>> coded = {
            {"Semat", "2"},          {"Madrak", "1"},          {"Rasteh", "10"},
            {"EstekhdamType", "15"}, {"ShakhsMoafCode", "13"}, {"BimehType", "16"}};
        // Collects every description of each coding list in SCode order; rowCount becomes the
        // length of the longest list, so every description of every list appears at least once.
        QMap<QString, QStringList> descriptions;
        qsizetype rowCount = 0;
        {
            platform::Connection c(gConnStr);
            for (const auto &[field, list] : coded) {
                for (const platform::Row &r :
                     c.select("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? ORDER BY SCode",
                              {QLatin1String(list)}))
                    descriptions[QLatin1String(field)] << r.value(0).toString();
                rowCount = qMax(rowCount, descriptions[QLatin1String(field)].size());
            }
        }
        // The first row is longestRow. Each further row cycles through every list with i modulo
        // its size, so a list of 3 uses index 1 when i = 4.
        QList<ReportRow> rows = {longestRow(d)};
        for (qsizetype i = 0; i < rowCount; ++i) {
            ReportRow r = rows.first();
            for (auto it = descriptions.cbegin(); it != descriptions.cend(); ++it)
                r[it.key()] = it.value().at(i % it.value().size());
            // Even-indexed rows put short names, a short status and numbers with narrow edge
            // digits beside the descriptions. Odd-indexed rows keep longestRow's widest values.
            if (i % 2 == 0) {
                for (const char *name : {"Name", "FatherName", "Family"})
                    r[QLatin1String(name)] = QStringLiteral("علي");
                r["CodeMelliState"] = QStringLiteral("*****");
                // Numbers beginning and ending with a 1, the narrowest digit.
                for (const char *number :
                     {"MelliCode", "PostCode", "FinalDaramadeMashmol", "FinalTax"})
                    r[QLatin1String(number)] = QStringLiteral("1234567891");
                r["InsuNo"] = QStringLiteral("123456789121");
                r["JariSumHogog"] = QStringLiteral("11234567891");
            }
            rows << r;
        }
        // Values allowed to print cut: the first row's family name and status, plus three
        // descriptions picked by list and code.
        QStringList tooLong = {rows.first().value("Family").toString(),
                               rows.first().value("CodeMelliState").toString()};
        {
            platform::Connection c(gConnStr);
            for (const auto &[list, code] : {std::pair{"10", "18"}, {"13", "1"}, {"13", "5"}})
                tooLong << c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? AND SCode = ?",
                                    {QLatin1String(list), QLatin1String(code)})
                               .toString();
        }
        const ReportLayout l = platform::LayoutReport(d, rows);
        // 1440 twips to an inch over 25.4 mm to an inch gives about 56.69 units per millimetre.
        const double mm = 1440 / 25.4;
        QStringList faults;
        for (int number = 1; number <= l.pageCount; ++number) {
            const QList<PlacedItem> page = l.onPage(number);
            // Each row block is found through its fldRadif item, and the rest of the block is
            // located relative to it.
            for (const PlacedItem &radif : page) {
                if (radif.name != QLatin1String("fldRadif"))
                    continue;
                // The block's two lines: the texts of each from left to right, the row number last.
                QMap<int, QList<std::pair<double, const PlacedItem *>>> lines;
                // Groups the detail items lying inside the number's vertical span by their rounded
                // top, so each key is one line of the block.
                for (const PlacedItem &p : page)
                    if (p.section == ReportSectionKind::Detail && &p != &radif &&
                        p.rect.top() >= radif.rect.top() - 1 &&
                        p.rect.bottom() <= radif.rect.bottom() + 1)
                        lines[qRound(p.rect.top())].append({p.rect.left(), &p});
                // Exactly two lines of nine items each. The pairs sort by their left edge first,
                // and the row number is appended as the rightmost text.
                QCOMPARE(lines.size(), 2);
                for (auto &line : lines) {
                    QCOMPARE(line.size(), 9);
                    std::sort(line.begin(), line.end());
                    line.append({radif.rect.left(), &radif});
                    for (int i = 0; i + 1 < line.size(); ++i) {
                        const PlacedItem &left = *line[i].second, &right = *line[i + 1].second;
                        // Measures the gap between inked pixels, not between boxes. Gaps under a
                        // millimetre are collected rather than failing at once, so one run reports
                        // every narrow pair.
                        const double gap =
                            reportink::inkOf(right).left() - reportink::inkOf(left).right();
                        if (gap < mm)
                            faults << QStringLiteral("%1 \"%2\" and %3 \"%4\": %5 mm apart")
                                          .arg(left.name, left.text, right.name, right.text)
                                          .arg(gap / mm, 0, 'f', 2);
                    }
                }
                // Cut only what was cut before: a family name of 50 wide letters,
                // the reader's "invalid code" status and three long descriptions.
                const ReportRow &row = rows.at(radif.text.toInt() - 1);
                for (const PlacedItem &p : page) {
                    // Only detail items that are bound to a field and lie inside this block are
                    // compared with their row's value.
                    if (p.section != ReportSectionKind::Detail || p.source->field.isEmpty() ||
                        p.rect.top() < radif.rect.top() - 1 ||
                        p.rect.bottom() > radif.rect.bottom() + 1)
                        continue;
                    const QString value = row.value(p.source->field).toString();
                    // The printed text must equal the value passed through the item's format
                    // picture, unless the value is one of those allowed to be cut.
                    if (p.text != platform::FormatPicture(value, p.source->format) &&
                        !tooLong.contains(value))
                        faults << QStringLiteral("%1 \"%2\" cut").arg(p.name, value);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A long list at its longest values, its last page with the totals, and the
    // same list as the reader prints it: nothing prints within 5 mm of the
    // paper's edge, on the rendered pages and on the PDF's.
    void nothingNearThePaperEdge_data()
    {
        QTest::addColumn<bool>("reader");
        QTest::addRow("salary window") << false;
        QTest::addRow("reader") << true;
    }
    void nothingNearThePaperEdge()
    {
        QFETCH(bool, reader);
        TestEnv env;
        HogogReportHeader h = header(45);
        // The reader variant passes the month directly instead of naming a row field, and keeps
        // the status heading.
        if (reader) {
            h.monthField.clear();
            h.month = kMonthName;
            h.blankStatusHeading = false;
        }
        const platform::ReportDefinition d = rptHogogTextFile(h);
        // Forty-five copies of the widest row give at least three pages, and the last of them must
        // hold the totals.
        const ReportLayout l = platform::LayoutReport(d, QList<ReportRow>(45, longestRow(d)));
        QVERIFY(l.pageCount >= 3);
        QVERIFY(find(l, "Field23", l.pageCount));
        // Converts the page size from twips to millimetres; it must round to A4, 210 × 297.
        QCOMPARE(QSizeF(l.pageSize / 1440 * 25.4).toSize(), QSize(210, 297));
        for (int page = 1; page <= l.pageCount; ++page) {
            // Renders each page at 300 dpi; inkNearEdge describes any ink within the margin it
            // checks and returns empty when there is none.
            const QString near =
                reportink::inkNearEdge(platform::RenderReportPage(l, page, 300), 300);
            QVERIFY2(near.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + near));
        }
        // The PDF half needs pdftoppm. QSKIP ends the test here, after the rendered pages have
        // already been checked.
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed (poppler-utils; scripts/setup.sh installs it)");
        QTemporaryDir dir;
        QVERIFY(platform::RenderReportToPdf(l, dir.filePath("hogog.pdf")));
        QProcess p;
        // Rasterises the PDF at 100 dpi in gray, one file per page, each named with the prefix
        // "page".
        p.start(pdftoppm, {"-r", "100", "-gray", dir.filePath("hogog.pdf"), dir.filePath("page")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        // Sorted by file name; one image is expected per laid-out page.
        const QStringList pages = QDir(dir.path()).entryList({"page*"}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), l.pageCount);
        for (const QString &file : pages) {
            const QImage image(dir.filePath(file));
            // At 100 dpi, 210 mm is about 827 pixels, and 827 × 25.4 / 100 ≈ 210.06 rounds back to
            // 210.
            QCOMPARE(qRound(image.width() * 25.4 / 100), 210);
            const QString near =
                reportink::inkNearEdge(image.convertToFormat(QImage::Format_RGB32), 100);
            QVERIFY2(near.isEmpty(), qPrintable(file + QStringLiteral(": ") + near));
        }
    }

    // Printing the same list twice numbers both prints from 1.
    void numberingStartsAtOneEachRun()
    {
        const auto d = rptHogogTextFile(header(3));
        // This first layout is thrown away; running it first lets the second show that numbering
        // does not carry over between runs.
        platform::LayoutReport(d, fixture(3));
        QCOMPARE(platform::LayoutReport(d, fixture(3)).texts("fldRadif"),
                 (QStringList{"1", "2", "3"}));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // One data row per caption, tagged with the control's name so a failure names it.
        for (const auto &c : kCaptions)
            QTest::addRow("%s", qPrintable(c.first)) << c.first << c.second;
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        HogogReportHeader h = header(1);
        const ReportLayout l = platform::LayoutReport(rptHogogTextFile(h), fixture(1));
        const QStringList texts = l.texts(name);
        // With a one-row list, each caption must appear exactly once and read exactly as in
        // kCaptions, blanks and colon included.
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first(), caption);
        QCOMPARE(l.definition->title, kPreviewTitle);
    }

    // The salary window's rows have no code status: the heading is blank.
    void statusHeadingBlanked()
    {
        HogogReportHeader h = header(1);
        h.blankStatusHeading = true;
        // A blanked heading still places the item, as one empty text, rather than dropping it.
        QCOMPARE(platform::LayoutReport(rptHogogTextFile(h), fixture(1)).texts("lblVaziat"),
                 QStringList{QString()});
    }

    // Rows keep the bound fields and the month; a missing or Null field is empty.
    void rowsFromRecords()
    {
        // Five string fields; Name is left unset, so its value stays Null.
        QSqlRecord r;
        for (const char *f : {"TaxYear", "MelliCode", "Name", "JariSumHogog", "TaxMonth"})
            r.append(QSqlField(QLatin1String(f), QMetaType(QMetaType::QString)));
        r.setValue("TaxYear", "1403");
        r.setValue("MelliCode", "0012345678");
        // An integer stored in the record must reach the row as the text "2500000".
        r.setValue("JariSumHogog", 2500000);
        r.setValue("TaxMonth", kMonthName);
        const QList<ReportRow> rows = HogogReportRows({r});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value("MelliCode").toString(), "0012345678");
        QCOMPARE(rows[0].value("JariSumHogog").toString(), "2500000");
        QCOMPARE(rows[0].value("TaxMonth").toString(), kMonthName);
        // An unset (Null) field and a field missing from the record both come out as empty text.
        QCOMPARE(rows[0].value("Name").toString(), QString());
        QCOMPARE(rows[0].value("Family").toString(), QString());
        // TaxYear is in the record but not a report field, so it is dropped.
        QVERIFY(!rows[0].contains("TaxYear"));
        // Each row holds every report field plus one more entry, the month.
        QCOMPARE(rows[0].size(), HogogReportFields().size() + 1);
    }

    // The PDF has every page and carries the totals and the rows' codes.
    void rendersPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hogog.pdf");
        const int count = 45;
        const ReportLayout l =
            platform::LayoutReport(rptHogogTextFile(header(count)), fixture(count));
        QString error;
        QVERIFY2(platform::RenderReportToPdf(l, path, &error), qPrintable(error));
        QProcess p;
        // pdftotext with "-" writes to standard output and ends each page with a form feed, so
        // counting '\f' counts pages.
        p.start("pdftotext", {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(text.count(QLatin1Char('\f')), l.pageCount);
        // The grand totals as laid out, and the codes of the first and last rows, must be findable
        // in the PDF's text.
        QVERIFY(text.contains(l.texts("Field23").first()));
        QVERIFY(text.contains(l.texts("Field22").first()));
        QVERIFY(text.contains(fixtureRow(1)["MelliCode"].toString()));
        QVERIFY(text.contains(fixtureRow(count)["MelliCode"].toString()));
    }

    // The preview shows a page of the list as it prints: the captions with
    // their colons and the names with their numbers read in the same order,
    // at the same places, on screen and on paper.
    void previewShowsWhatPrints()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm is not installed (poppler-utils; scripts/setup.sh installs it)");
        // Sixty rows; shownAndPrinted runs the callback under these seams and returns what the
        // preview showed and what printed, or an error.
        m_seams = std::make_unique<Seams>();
        const int count = 60;
        const previewpage::ShownAndPrinted page = previewpage::shownAndPrinted(*m_seams, 2, [&] {
            platform::ShowReport(rptHogogTextFile(header(count)), fixture(count));
        });
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        const previewpage::InkDifference d = previewpage::inkDifference(page.shown, page.printed);
        // The ink must match pixel for pixel; describe() explains any difference.
        QVERIFY2(d.pixels == 0, qPrintable(d.describe()));
    }

    // The window prints the grid's rows in its order and under its search,
    // with the count, the year and the main window's payer line.
    void windowPrintFollowsGrid()
    {
        QVERIFY(openWindow());
        GridSearchPanel *panel = m_window->browser();
        // In sort mode, clicking the Family heading sorts the grid by family name.
        panel->setMode(GridSearchPanel::Sort);
        panel->headClick(kColFamily);
        QStringList shown = gridColumn(kColMelliCode);
        // Family names in Persian order: الف, ب, پ, ت.
        QCOMPARE(shown, (QStringList{"0000000002", "0000000001", "0000000004", "0000000003"}));
        // The printout follows the grid's order, not the order of insertion.
        QCOMPARE(print().texts("Field2"), shown);

        // In search mode on the Name column, "علي" matches employees 1 and 3, leaving two rows.
        panel->setMode(GridSearchPanel::Search);
        panel->headClick(kColName);
        child<QLineEdit>(m_window, "txtSearch")->setText(QStringLiteral("علي"));
        panel->cmdSearch_Click();
        shown = gridColumn(kColMelliCode);
        QCOMPARE(shown.size(), 2);
        const ReportLayout l = print();
        QCOMPARE(l.texts("Field2"), shown);
        // The printed rows are renumbered from 1, and the employee count is that of the printed
        // rows, not of the table.
        QCOMPARE(l.texts("fldRadif"), (QStringList{"1", "2"}));
        QCOMPARE(l.texts("txtKarkonanTedad"), QStringList{"2"});
        QCOMPARE(l.texts("txtYear"), QStringList{"1403"});
        QCOMPARE(l.texts("txtName"), QStringList{QStringLiteral("کارفرما - شعبه")});
        QCOMPARE(l.texts("txtMonth"), QStringList{m_monthName});
        // The salary window blanks the status heading, and each row's status prints as "*****".
        QCOMPARE(l.texts("lblVaziat"), QStringList{QString()});
        QCOMPARE(l.texts("Field1"), (QStringList{"*****", "*****"}));
        qint64 sum = 0;
        // The grid may show amounts with commas or blanks, so they are stripped before summing.
        for (const QString &s : gridColumn(kColJariSumHogog))
            sum += QString(s).remove(',').trimmed().toLongLong();
        QCOMPARE(l.texts("Field23"), QStringList{grouped(sum)});
        QCOMPARE(m_preview, kPreviewTitle);
        // A successful print must raise no message box.
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // The list printed from the salary window with each value at its longest,
    // names with and without blanks and the payer line of the payer's longest
    // name, family name and branch: no text prints over another or over a
    // line, and each value prints whole or marked where it was cut.
    void windowPrintAtLongest_data()
    {
        QTest::addColumn<QString>("payer");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("name");
        // A default header is used only to look up the items whose widths drive the generated
        // text.
        const platform::ReportDefinition form = rptHogogTextFile(HogogReportHeader());
        const platform::ReportItem payer = reportink::item(form, QStringLiteral("txtName"));
        const platform::ReportItem family = reportink::item(form, QStringLiteral("Field5"));
        const platform::ReportItem name = reportink::item(form, QStringLiteral("Field3"));
        const QString branch = QStringLiteral(" - شعبه ");
        // Each row gives a payer line shaped like the main window's, name and family, then " -
        // شعبه ", then the branch, plus a family name and a first name.
        QTest::addRow("names seen")
            << QStringLiteral("شرکت توليدي و صنعتي پارس الکتريک و ماشين سازي نوين - شعبه دفتر "
                              "مرکزي شماره 2 Tehran")
            << QStringLiteral("عبدالحسينزادهقزوينياصفهانيتبريزيشيرازيمازندرانيي")
            << QStringLiteral("محمدعليرضاحسين");
        QTest::addRow("widest letters, no blanks")
            << reportink::wideWords(payer, 15, 0) + QLatin1Char(' ') +
                   reportink::wideWords(payer, 50, 0) + branch + reportink::wideWords(payer, 30, 0)
            << reportink::wideWords(family, 50, 0) << reportink::wideWords(name, 15, 0);
        QTest::addRow("widest letters, in words")
            << reportink::wideWords(payer, 15, 4) + QLatin1Char(' ') +
                   reportink::wideWords(payer, 50, 4) + branch + reportink::wideWords(payer, 30, 4)
            << reportink::wideWords(family, 50, 4) << reportink::wideWords(name, 15, 4);
    }
    void windowPrintAtLongest()
    {
        QFETCH(QString, payer);
        QFETCH(QString, family);
        QFETCH(QString, name);
        openWindow();
        // Every employee at the longest values; the month confirmed again to show them.
        QMap<QString, QString> stored = {
            {"MelliCode", QString()},
            {"Name", name},
            {"Family", family},
            {"FatherName", name},
            {"PostCode", QString(10, QLatin1Char('8'))},
            {"Sabege", QStringLiteral("88")},
            {"InsuNo", QString(12, QLatin1Char('8'))},
            {"FinalDaramadeMashmol", QString(10, QLatin1Char('8'))},
            {"FinalTax", QString(10, QLatin1Char('8'))},
            {"JariSumHogog", QStringLiteral("29999999997")},
        };
        const QList<std::pair<const char *, const char *>> coded = {
            {"Semat", "2"},          {"Madrak", "1"},          {"Rasteh", "10"},
            {"EstekhdamType", "15"}, {"ShakhsMoafCode", "13"}, {"BimehType", "16"}};
        {
            platform::Connection c(gConnStr);
            // The UPDATE has no WHERE clause, so all four employees get the same long values.
            c.exec("UPDATE ZELtbKarkonan SET Name = ?, Family = ?, FatherName = ?, PostCode = ?, "
                   "Sabege = ?, InsuNo = ?",
                   {name, family, name, stored["PostCode"], stored["Sabege"], stored["InsuNo"]});
            // Each coded column gets the code of its list's longest entry, and that entry's
            // description becomes the expected text.
            for (const auto &[field, list] : coded) {
                const CodingEntry entry = longestCodingEntry(QLatin1String(list));
                c.exec(QStringLiteral("UPDATE ZELtbKarkonan SET %1 = ?").arg(QLatin1String(field)),
                       {entry.code});
                stored[QLatin1String(field)] = entry.description;
            }
            c.exec("UPDATE ZELtbHogog SET NTotalDaramad = '9999999999', GTotalDaramad = "
                   "'9999999999', PJariHogog = '9999999999', FinalDaramadeMashmol = ?, "
                   "FinalTax = ?",
                   {stored["FinalDaramadeMashmol"], stored["FinalTax"]});
        }
        // cmdKeyReturn1 reopens the month step (see printEnabledByTheMonthStep). Entering the year
        // and month again and pressing Return reloads the grid with the updated rows.
        child<QPushButton>(m_window, "cmdKeyReturn1")->click();
        child<QLineEdit>(m_window, "txtTaxYear")->setText(QStringLiteral("1403"));
        auto *month = child<QComboBox>(m_window, "dcbTaxMonth");
        SetBoundValue(month, "02");
        month->setFocus();
        QTest::keyClick(month, Qt::Key_Return);
        QTRY_VERIFY(child<QPushButton>(m_window, "cmdPrintHogh")->isEnabled());
        // All four rows must show the long family name before printing.
        QCOMPARE(gridColumn(kColFamily), QStringList(4, family));
        // The payer line is read from the main window's second panel, so setting it here puts the
        // test's payer into txtName.
        static_cast<frmMain *>(windowInstance("frmMain"))->setPanelText(2, payer);

        m_seams->clear();
        const ReportLayout l = print();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // Even at the longest values, four rows must fit one page.
        QCOMPARE(l.pageCount, 1);
        // Four rows of 29999999997 total 119999999988, grouped by the "#,##0" picture.
        const QString sum = platform::FormatPicture(4 * 29999999997LL, QStringLiteral("#,##0"));
        const QStringList faults =
            reportink::pageFaults(l, 1, [&](const PlacedItem &p) -> std::optional<QString> {
                if (p.name == QLatin1String("txtName"))
                    return payer;
                if (p.name == QLatin1String("Field23"))
                    return sum;
                if (p.section != ReportSectionKind::Detail || !stored.contains(p.source->field) ||
                    p.source->field == QLatin1String("MelliCode"))
                    return std::nullopt;
                return platform::FormatPicture(stored.value(p.source->field), p.source->format);
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The preview's search finds the family name of each row, and the payer.
        const platform::ReportDocument document(l);
        QCOMPARE(platform::ReportMatches(document, family).size(), 4);
        QCOMPARE(platform::ReportMatches(document, payer).size(), 1);
    }

    // A grid without rows: the message, and no preview.
    void emptyGridRefused()
    {
        // Year 1402 has no salary rows, so the grid is empty while the print button is still
        // enabled.
        QVERIFY(openWindow(QStringLiteral("1402")));
        QVERIFY(child<QPushButton>(m_window, "cmdPrintHogh")->isEnabled());
        QCOMPARE(m_window->browser()->rowCount(), 0);
        m_seams->clear();
        child<QPushButton>(m_window, "cmdPrintHogh")->click();
        // Exactly one box with the empty-list message; style is compared as the raw value the
        // window passes. No modal preview was opened.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kMsgEmpty);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, kTitleEmpty);
        QVERIFY(m_seams->modals.isEmpty());
    }

    // A failure while the report is shown gets the error box, and the window goes on.
    void failureWhileShowing()
    {
        QVERIFY(openWindow());
        m_seams->clear();
        // Every modal dialog throws platform::Exception, so the window's print path must turn the
        // failure into an error box and stay usable.
        m_seams->onModal([](QDialog *) -> int {
            throw platform::Exception(-1, QStringLiteral("چاپگر پاسخ نداد"));
        });
        child<QPushButton>(m_window, "cmdPrintHogh")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(m_seams->boxes[0].text.contains(QStringLiteral("چاپگر پاسخ نداد")));
        QVERIFY(m_window->isVisible());
        QVERIFY(child<QPushButton>(m_window, "cmdPrintHogh")->isEnabled());
    }

    // The print button waits for a confirmed month.
    void printEnabledByTheMonthStep()
    {
        QVERIFY(openWindow());
        QVERIFY(child<QPushButton>(m_window, "cmdPrintHogh")->isEnabled());
        // Clicking cmdKeyReturn1 returns to the month step and disables printing until a month is
        // confirmed again.
        child<QPushButton>(m_window, "cmdKeyReturn1")->click();
        QVERIFY(!child<QPushButton>(m_window, "cmdPrintHogh")->isEnabled());
    }

private:
    // Four employees with salaries in month 02 of 1403; the window on that month.
    [[nodiscard]] bool openWindow(const QString &year = QStringLiteral("1403"))
    {
        // Each call replaces any earlier environment and seams with fresh ones.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        // Clears the window registry before registering the windows, so windowInstance builds new
        // instances.
        resetWindows();
        registerCoreWindows();
        payer::registerPayerWindows();
        employees::registerEmployeeWindows();
        registerSalaryWindows();
        // The main window's second panel holds the payer line the report prints as txtName.
        static_cast<frmMain *>(windowInstance("frmMain"))
            ->setPanelText(2, QStringLiteral("کارفرما - شعبه"));
        const QStringList names = {QStringLiteral("علي"), QStringLiteral("رضا"),
                                   QStringLiteral("علي"), QStringLiteral("مريم")};
        const QStringList families = {QStringLiteral("ب"), QStringLiteral("الف"),
                                      QStringLiteral("ت"), QStringLiteral("پ")};
        {
            platform::Connection c(gConnStr);
            // Codes run from "0000000001" to "0000000004". cash is 1000000 × (i + 1) + 7, e.g.
            // 1000007 for the first employee, used as both NTotalDaramad and FinalDaramadeMashmol.
            for (int i = 0; i < 4; ++i) {
                const QString code = QStringLiteral("000000000%1").arg(i + 1);
                c.exec("INSERT INTO ZELtbKarkonan (TFN,MelliCode,Name,Family,ShakhsMoafCode) "
                       "VALUES (?,?,?,?,'0')",
                       {kTfn, code, names[i], families[i]});
                const QString cash = QString::number(1000000 * (i + 1) + 7);
                c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NTotalDaramad,"
                       "GTotalDaramad,PJariHogog,FinalDaramadeMashmol,FinalTax,MaskanStatus,"
                       "OtomobilStatus) VALUES (?,?,'1403','02',?,'100','0',?,'10','1','1')",
                       {kTfn, code, cash, cash});
            }
        }
        m_window = static_cast<frmHogog1 *>(windowInstance("frmHogog1"));
        m_window->show();
        // Focus moves and Enter act only in the active window: on a desktop the
        // window manager activates it some time after it is shown.
        m_window->activateWindow();
        // Returns false when the window does not become active within QTest's default timeout.
        if (!QTest::qWaitForWindowActive(m_window))
            return false;
        child<QLineEdit>(m_window, "txtTaxYear")->setText(year);
        auto *month = child<QComboBox>(m_window, "dcbTaxMonth");
        SetBoundValue(month, "02");
        // The month's display name is read after its bound value is set to "02", so tests compare
        // with the combo's own text.
        m_monthName = month->currentText();
        month->setFocus();
        // Queues a No answer for the question raised when the month is confirmed.
        m_seams->answer(platform::vbNo); // no copy of an earlier month
        QTest::keyClick(month, Qt::Key_Return);
        // The confirmed month enables the print button.
        return QTest::qWaitFor(
            [&] { return child<QPushButton>(m_window, "cmdPrintHogh")->isEnabled(); });
    }

    // Reads through the panel's proxy, so the current sort and search apply; the values come from
    // the EditRole.
    QStringList gridColumn(int column) const
    {
        QStringList out;
        const auto *proxy = m_window->browser()->proxy();
        for (int r = 0; r < proxy->rowCount(); ++r)
            out << proxy->index(r, column).data(Qt::EditRole).toString();
        return out;
    }

    // Prints and hands back what the preview showed.
    ReportLayout print()
    {
        // Any dialog other than a ReportPreview is answered with -1. The preview's layout and
        // title are copied and the dialog returns 0.
        ReportLayout shown;
        m_seams->onModal([&](QDialog *d) {
            auto *preview = qobject_cast<platform::ReportPreview *>(d);
            if (!preview)
                return -1;
            shown = preview->layout();
            m_preview = preview->windowTitle();
            return 0;
        });
        child<QPushButton>(m_window, "cmdPrintHogh")->click();
        // The driver captures shown by reference, so it is forgotten before shown goes out of
        // scope. If no preview appeared, the returned layout is empty.
        m_seams->forgetModalDrivers();
        return shown;
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
    // Set by openWindow from the window registry; cleanup's resetWindows drops the instances, and
    // this pointer is reassigned on the next openWindow.
    frmHogog1 *m_window = nullptr;
    // The month's display text captured in openWindow, expected in the printed txtMonth.
    QString m_monthName;
    QString m_preview;
};

// Creates the application and runs the private slots in order, each data-driven test once per data
// row, with cleanup after each.
QTEST_MAIN(tst_rpthogogtextfile)
#include "tst_rpthogogtextfile.moc"
