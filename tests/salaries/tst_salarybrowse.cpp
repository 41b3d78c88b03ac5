/*
 * Tests the salary window's browse grid against a test database. LoadSalaryRows selects one
 * payer's rows by year and month, SalaryGridColumns describes the 37 grid columns,
 * RecordTableModel shows them with formatted amounts, and GridSearchPanel filters, sorts and
 * reloads them. Before each test, init builds a fresh TestEnv and Seams, sets gTFN to the tested
 * payer, and seeds five employees and eight salary rows over two payers. Message boxes are
 * recorded in m_seams->boxes, which lets tests read what the user would see. The Browse helper
 * rebuilds the window's browse frame so that panel tests can drive it through the panel's own
 * slots.
 */
#include "Db.h"
#include "Error.h"
#include "GridSearchPanel.h"
#include "SalaryBrowse.h"
#include "State.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace core;
using namespace salaries;
using platform::Connection;

namespace {

// What the user sees, as the program must show it.
const QString kCountCaption = QStringLiteral("تعداد حقوق بگيران :");
// The text and title that a search finding nothing must show; panelSearchFindingNothingReloads
// compares them with the recorded box.
const QString kNoRecordText = QStringLiteral(".چنين رکوردي وجود ندارد");
const QString kNoRecordTitle = QStringLiteral("  توجه");

// Two payer file numbers; rows seeded under kOtherTfn must never appear in kTfn's selections.
const QString kTfn = QStringLiteral("123456789012");
const QString kOtherTfn = QStringLiteral("210987654321");

// An employee with coded columns (ZELtbKarkonan).
void addEmployee(Connection &c, const QString &tfn, const QString &code, const QString &name,
                 const QString &family, const QString &semat = QStringLiteral("1"),
                 const QString &moaf = QStringLiteral("0"))
{
    // Father name, post code and the other codes are fixed, and only Semat and ShakhsMoafCode
    // vary, so a test can pass a code that has a description ("2") or one that has none ("777",
    // "99").
    c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, FatherName, PostCode, Semat, "
           "Sabege, Madrak, Rasteh, InsuNo, ShakhsMoafCode, EstekhdamType, BimehType) "
           "VALUES (?, ?, ?, ?, 'حسن', '1234567890', ?, '12', '3', '1', '998877', ?, '1', '1')",
           {tfn, code, name, family, semat, moaf});
}

// A salary row with the three amounts JariSumHogog adds and the two statuses.
void addSalary(Connection &c, const QString &tfn, const QString &code, const QString &year,
               const QString &month, const QVariant &cash = QStringLiteral("1250000"),
               const QVariant &nonCash = QStringLiteral("300000"),
               const QVariant &bonus = QStringLiteral("0"), const QString &maskan = "1",
               const QString &otomobil = "2")
{
    // NJariHogog is always '1000000' and JariTax '45000'. cash, nonCash and bonus fill
    // NTotalDaramad, GTotalDaramad and PJariHogog, the three amounts JariSumHogog adds: the
    // defaults give 1250000+300000+0=1550000. A null QVariant is how a test leaves an amount
    // missing.
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, NJariHogog, NTotalDaramad, "
           "GTotalDaramad, PJariHogog, MaskanStatus, OtomobilStatus, JariTax) "
           "VALUES (?, ?, ?, ?, '1000000', ?, ?, ?, ?, ?, '45000')",
           {tfn, code, year, month, cash, nonCash, bonus, maskan, otomobil});
}

// Each row becomes MelliCode/TaxYear/TaxMonth. TaxMonth comes back as the month's description
// rather than its code, so the expected keys carry month names.
QStringList keys(const platform::Rows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.value("MelliCode").toString() + QLatin1Char('/') + r.value("TaxYear").toString() +
                   QLatin1Char('/') + r.value("TaxMonth").toString();
    return out;
}

// The salary window's browse part: the standard panel with this grid's options.
struct Browse
{
    // The panel, the controls and the layout are all children of dlg, so they are destroyed along
    // with Browse.
    QDialog dlg;
    GridSearchPanel *panel = nullptr;
    // Counts every call of load(), whether it comes from the constructor, a test or the panel's
    // loader. Tests compare it before and after a step to see whether the panel reloaded.
    int loads = 0;
    QString year = QStringLiteral("1403");
    // An empty month selects every month of the year: four kTfn rows in 1403.
    QString month;

    Browse()
    {
        // The controls are created inside framBrows under the grid's name before the panel is
        // attached. Tests later find LabelGridCount, lblGridCount and txtSearch by object name
        // among the dialog's children.
        dlg.setObjectName("frmHogog1");
        auto *layout = new QVBoxLayout(&dlg);
        auto *framBrows = new QFrame(&dlg);
        framBrows->setObjectName("framBrows");
        layout->addWidget(framBrows);
        GridSearchPanel::createControls(framBrows, "dbgLetter_Topic", false, kLblSalaryGridCount);
        panel = new GridSearchPanel(&dlg, "dbgLetter_Topic", SalaryGridPanelOptions());
        // The loader reruns this same selection whenever the panel asks for fresh rows. Because
        // the panel is a child of dlg, this stays valid for as long as the panel lives.
        panel->setLoader([this] { load(); });
        panel->start(GridSearchPanel::Normal);
        // Fills the grid once after start(). Tests only compare loads with its value after
        // construction, so they do not depend on whether start() also loads.
        load();
    }
    void load()
    {
        ++loads;
        // The rows keep the table's own order only in Normal mode; Sort and Search modes get them
        // ordered by family name, then name.
        panel->setRows(SalaryGridColumns(),
                       LoadSalaryRows(kTfn, year, month, panel->mode() == GridSearchPanel::Normal));
    }
    // Reads the count label, which holds the number of rows currently shown: "4" for 1403, or
    // fewer after a filter.
    QString count() { return dlg.findChild<QLabel *>("LabelGridCount")->text(); }
    QStringList column(int c)
    {
        QStringList out;
        // Reads through the proxy, so only the rows left by the search or sort are listed, in the
        // order shown.
        for (int r = 0; r < panel->proxy()->rowCount(); ++r)
            out << panel->proxy()->index(r, c).data().toString();
        return out;
    }
    void search(int column, const QString &text)
    {
        // Follows the steps a user takes: switch to Search mode, click the header to choose the
        // column, type the text, then press the search button.
        panel->setMode(GridSearchPanel::Search);
        panel->headClick(column);
        dlg.findChild<QLineEdit *>("txtSearch")->setText(text);
        panel->cmdSearch_Click();
    }
};

} // namespace

class tst_salarybrowse : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh environment for each test, so rows added by one test never reach the next.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        // The payer the browse selections use.
        gTFN = kTfn;
        Connection c(gConnStr);
        addEmployee(c, kTfn, "0000000001", QStringLiteral("علي"), QStringLiteral("تهراني"));
        // The second employee has Semat and ShakhsMoafCode "2", whose descriptions rowValues
        // checks.
        addEmployee(c, kTfn, "0000000002", QStringLiteral("رضا"), QStringLiteral("پاکزاد"), "2",
                    "2");
        // These two employees share a family name, so the first name decides their order in the
        // sorted modes.
        addEmployee(c, kTfn, "0000000003", QStringLiteral("بهرام"), QStringLiteral("بهرامي"));
        addEmployee(c, kTfn, "0000000004", QStringLiteral("اکبر"), QStringLiteral("بهرامي"));
        addEmployee(c, kOtherTfn, "0000000009", QStringLiteral("نادر"), QStringLiteral("ديگري"));
        // Rows in the order the table holds them.
        addSalary(c, kTfn, "0000000001", "1403", "01");
        addSalary(c, kTfn, "0000000002", "1403", "01");
        // kTfn ends up with six rows: four in 1403 (two in month 01, two in 02) and two in 1402.
        addSalary(c, kTfn, "0000000003", "1403", "02");
        // The bonus row: 2000000+0+500000 gives a JariSumHogog of 2,500,000, unique among the
        // seeded rows.
        addSalary(c, kTfn, "0000000004", "1403", "02", "2000000", "0", "500000");
        addSalary(c, kTfn, "0000000001", "1402", "12");
        addSalary(c, kTfn, "0000000003", "1402", "01");
        // kOtherTfn also has a row for an employee code used under kTfn, so rows must be selected
        // by payer and not by employee code.
        addSalary(c, kOtherTfn, "0000000009", "1403", "01");
        addSalary(c, kOtherTfn, "0000000001", "1403", "01");
    }
    void cleanup()
    {
        // Released in the reverse of init's order.
        m_seams.reset();
        m_env.reset();
    }

    void columns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("twips");
        QTest::addColumn<bool>("amount");
        struct Column
        {
            int index;
            const char *field;
            QString caption;
            int twips;
            bool amount;
        };
        // The expected field, caption, width in twips and amount flag for all 37 columns, in grid
        // order. CodeMelliState has width 0, and panelSearches expects it hidden.
        const QList<Column> table = {
            {0, "TaxYear", QStringLiteral(" ســال "), 800, false},
            {1, "TaxMonth", QStringLiteral(" مــاه "), 1200, false},
            {2, "MelliCode", QStringLiteral(" کــد ملي "), 1200, false},
            {3, "CodeMelliState", QStringLiteral(" وضعيت ملي "), 0, false},
            {4, "Name", QStringLiteral(" نـــام "), 1200, false},
            {5, "Family", QStringLiteral(" نـــام خانوادگي "), 2200, false},
            {6, "FatherName", QStringLiteral(" نـــام پدر "), 1000, false},
            {7, "PostCode", QStringLiteral("کد پستي"), 1200, false},
            {8, "Semat", QStringLiteral("   سمت "), 1500, false},
            {9, "Sabege", QStringLiteral("سابقه"), 800, false},
            {10, "Madrak", QStringLiteral("مدرک تحصيلي"), 1400, false},
            {11, "Rasteh", QStringLiteral("رسته"), 1300, false},
            {12, "ShakhsMoafCode", QStringLiteral("نوع معافيت"), 1400, false},
            {13, "EstekhdamType", QStringLiteral("نوع استخدام"), 1200, false},
            {14, "BimehType", QStringLiteral("نوع بيمه"), 1800, false},
            {15, "InsuNo", QStringLiteral("شماره بيمه"), 1500, false},
            {16, "NJariHogog", QStringLiteral("حقوق و مزايـــاي مستمر پرداختي/تخصيصي در ماه جاري"),
             2500, true},
            {17, "JariEzafeKar",
             QStringLiteral("اضافه کار و مزايايي غير مستمر پرداختي/تخصيصي در ماه جاري"), 2500,
             true},
            {18, "NJariSayerPardakhtiha",
             QStringLiteral(
                 "ساير پرداختهاي ماه جاري(در صورتيکه مالياتهاي آن قبلا پرداخت نشده باشد)"),
             2500, true},
            {19, "NTotalDaramad", QStringLiteral("جمع کل مبالغ پرداختي/تخصيصي نقدي در ماه جاري"),
             2500, true},
            {20, "NJariMoafiate91",
             QStringLiteral("کسر ميشود معافيت موضوع ماده 91 (به استثنا بندهاي 10 و 13)"), 2500,
             true},
            {21, "NDaramadeMashmol",
             QStringLiteral("مانده پرداختي/تخصيصي نقدي ماه جاري پس از کسر معافيت ماده 91"), 2500,
             true},
            {22, "GJariHogog", QStringLiteral("مبلغ پرداختي/تخصيصي غير نقدي در ماه جاري"), 2500,
             true},
            {23, "MaskanStatus", QStringLiteral("وضعيت استفاده از مسکـن"), 2500, false},
            {24, "MaskanMablagh", QStringLiteral("مبلغ قابل احتساب بابت مسکن (بند الف ماده 83)"),
             2500, true},
            {25, "OtomobilStatus", QStringLiteral("وضعيت استفاده از اتـومبيل"), 2500, false},
            {26, "OtomobilMablagh",
             QStringLiteral("مبلغ قابل احتساب بابت اتـومبيل (بند ب ماده 83)"), 2500, true},
            {27, "GTotalDaramad",
             QStringLiteral("جمع کل مبالغ پرداختي/تخصيصي غير نقدي در ماه جاري"), 2500, true},
            {28, "GDaramadeMashmol",
             QStringLiteral("مانده پرداختي/تخصيصي غير نقدي پس از کسر معافيت بند 13 ماده 91"), 2500,
             true},
            {29, "PJariHogog",
             QStringLiteral("مبلغ پرداختي/تخصيصي پـاداش يــا عيدي پايان سال درماه جاري "), 2500,
             true},
            {30, "PDaramadeMashmol",
             QStringLiteral("مانده پرداختي/تخصيصي عيدي يا پاداش پس از کسر معافيت بند 10 ماده 91"),
             2500, true},
            {31, "NGPTotalDaramadeMashmol",
             QStringLiteral("جمع کل مانده حقوق و مزاياي نقدي، غير نقدي و عيدي و پاداش (انتقالي از "
                            "ستونهاي الف و ب و ج)"),
             3000, true},
            {32, "SayereMoafiatha", QStringLiteral("کسر ميشود ساير معافيت ها"), 2500, true},
            {33, "FinalDaramadeMashmol", QStringLiteral("درآمد مشمول ماليات حقوق"), 2500, true},
            {34, "JariTax", QStringLiteral("ماليات ماه جاري"), 2000, true},
            {35, "FinalTax", QStringLiteral("ماليات قابل پرداخت"), 2000, true},
            {36, "JariSumHogog", QStringLiteral("جمع حقوق و مزاياي دريافتي"), 2000, true},
        };
        // Checks the table itself, so a dropped or doubled row cannot slip past.
        QCOMPARE(table.size(), 37);
        for (const Column &c : table)
            QTest::addRow("%d %s", c.index, c.field)
                << c.index << QString::fromLatin1(c.field) << c.caption << c.twips << c.amount;
    }
    void columns()
    {
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(int, twips);
        QFETCH(bool, amount);
        const QList<GridColumn> columns = SalaryGridColumns();
        QCOMPARE(columns.size(), 37);
        const GridColumn &c = columns.at(index);
        QCOMPARE(c.field, field);
        QCOMPARE(c.caption, caption);
        // Widths are given in twips and compared at 15 twips per pixel with integer division: 800
        // becomes 53.
        QCOMPARE(c.width, twips / 15);
        // Only amount columns carry a format function. It groups the digits and pads a blank on
        // each side.
        QCOMPARE(bool(c.format), amount);
        if (amount)
            QCOMPARE(c.format(QStringLiteral("1234567")), QStringLiteral(" 1,234,567 "));
    }

    // Every column of the query is a column of the grid, in the grid's order.
    void queryGivesTheColumns()
    {
        const platform::Rows rows = LoadSalaryRows(kTfn, "1403", "01", true);
        QVERIFY(!rows.isEmpty());
        const QList<GridColumn> columns = SalaryGridColumns();
        // The query's fields match the grid's columns by position and by name.
        QCOMPARE(rows.first().count(), columns.size());
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(rows.first().fieldName(i), columns.at(i).field);
        // The base query carries no filter and no order of its own; LoadSalaryRows adds both, as
        // the selection and order tests show.
        QVERIFY(!SalaryGridQuery().contains(QLatin1String("||")));
        QVERIFY(!SalaryGridQuery().contains(QLatin1String("WHERE")));
        QVERIFY(!SalaryGridQuery().contains(QLatin1String("ORDER")));
    }

    // The payer's rows by year and month; another payer's rows never.
    void rowsSelected_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("a month") << "1403"
                                 << "01"
                                 << QStringList{"0000000001/1403/فروردين",
                                                "0000000002/1403/فروردين"};
        QTest::addRow("a year, all months")
            << "1403"
            << ""
            << QStringList{"0000000001/1403/فروردين", "0000000002/1403/فروردين",
                           "0000000003/1403/ارديبهشت", "0000000004/1403/ارديبهشت"};
        const QStringList all{"0000000001/1403/فروردين",  "0000000002/1403/فروردين",
                              "0000000003/1403/ارديبهشت", "0000000004/1403/ارديبهشت",
                              "0000000001/1402/اسفند",    "0000000003/1402/فروردين"};
        // An empty year and an empty month apply no condition: all six kTfn rows come back, and
        // none of kOtherTfn's.
        QTest::addRow("all years") << ""
                                   << "" << all;
        // A year of blanks alone also means no condition, yet " 1403" below is compared as given
        // and finds nothing.
        QTest::addRow("blank year is no condition") << "    "
                                                    << "" << all;
        // Month 01 of every year: two rows in 1403 and one in 1402.
        QTest::addRow("a month of every year")
            << ""
            << "01"
            << QStringList{"0000000001/1403/فروردين", "0000000002/1403/فروردين",
                           "0000000003/1402/فروردين"};
        QTest::addRow("a year without rows") << "1399"
                                             << "" << QStringList{};
        QTest::addRow("a month without rows") << "1403"
                                              << "07" << QStringList{};
        // The year is matched as given, not trimmed.
        QTest::addRow("year with a blank") << " 1403"
                                           << "" << QStringList{};
        // The quote and everything after it are part of the compared value, so these rows select
        // nothing instead of widening the selection.
        QTest::addRow("quote in the year") << "1403' OR '1'='1"
                                           << "" << QStringList{};
        QTest::addRow("quote in the month") << "1403"
                                            << "01' OR TaxMonth<>'" << QStringList{};
    }
    void rowsSelected()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QStringList, expected);
        // Which rows, not their order: normal order is the database's own.
        QStringList got = keys(LoadSalaryRows(kTfn, year, month, true));
        // Both lists are sorted, so the comparison ignores order.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    void otherPayerSeesOnlyItsRows()
    {
        // kOtherTfn gets just its two 1403/01 rows, one of them under an employee code that kTfn
        // also uses. An unknown file number gets no rows at all.
        QCOMPARE(keys(LoadSalaryRows(kOtherTfn, "1403", "01", true)),
                 (QStringList{"0000000009/1403/فروردين", "0000000001/1403/فروردين"}));
        QCOMPARE(LoadSalaryRows(QStringLiteral("999999999999"), "", "", true).size(), 0);
    }

    // A file number with a quote is a value like any other.
    void quotedFileNumber()
    {
        // A file number containing a quote is stored and selected like any other text.
        const QString tfn = QStringLiteral("1234'678901");
        {
            // The connection goes out of scope before LoadSalaryRows runs.
            Connection c(gConnStr);
            addSalary(c, tfn, "0000000001", "1403", "03");
        }
        QCOMPARE(keys(LoadSalaryRows(tfn, "1403", "03", true)),
                 QStringList{"0000000001/1403/خرداد"});
        // The quoted condition is only a value, and no payer has it, so nothing comes back.
        QCOMPARE(LoadSalaryRows(QStringLiteral("' OR '1'='1"), "", "", true).size(), 0);
    }

    // Employee's data and the descriptions of the codes.
    void rowValues()
    {
        const platform::Rows rows = LoadSalaryRows(kTfn, "1403", "01", true);
        QCOMPARE(rows.size(), 2);
        // Normal order follows the table, where 0000000002 was inserted after 0000000001, so it is
        // the second row.
        const QSqlRecord &r = rows.at(1);
        QCOMPARE(r.value("TaxYear").toString(), "1403");
        QCOMPARE(r.value("MelliCode").toString(), "0000000002");
        // CodeMelliState is a fixed mask, not a value taken from the employee.
        QCOMPARE(r.value("CodeMelliState").toString(), "*****");
        QCOMPARE(r.value("Name").toString(), QStringLiteral("رضا"));
        QCOMPARE(r.value("Family").toString(), QStringLiteral("پاکزاد"));
        QCOMPARE(r.value("FatherName").toString(), QStringLiteral("حسن"));
        // Coded columns come back as descriptions: Semat, ShakhsMoafCode, MaskanStatus "1" and
        // OtomobilStatus "2" are all replaced by text.
        QCOMPARE(r.value("Semat").toString(), QStringLiteral("عضو هيات مديره"));
        QCOMPARE(r.value("ShakhsMoafCode").toString(), QStringLiteral("آزادگان"));
        QCOMPARE(r.value("MaskanStatus").toString(), QStringLiteral("عدم استفاده از مسکن"));
        QCOMPARE(r.value("OtomobilStatus").toString(),
                 QStringLiteral("استفاده از اتومبيل با راننده"));
        QCOMPARE(r.value("InsuNo").toString(), "998877");
        QCOMPARE(r.value("JariTax").toString(), "45000");
        // For these codes the test only checks that some description is present.
        QVERIFY(!r.value("Madrak").toString().isEmpty());
        QVERIFY(!r.value("Rasteh").toString().isEmpty());
        QVERIFY(!r.value("EstekhdamType").toString().isEmpty());
        QVERIFY(!r.value("BimehType").toString().isEmpty());
    }

    // A row without its employee, or with codes missing from their lists, is kept.
    void leftJoinsKeepRows()
    {
        {
            Connection c(gConnStr);
            // An employee code with no employee row, and status codes "9" that have no
            // description.
            addSalary(c, kTfn, "0000000077", "1403", "05", "5", "6", "7", "9", "9");
            // An employee whose Semat "777" and exemption code "99" are absent from their lists.
            addEmployee(c, kTfn, "0000000078", QStringLiteral("مينا"), QStringLiteral("کريمي"),
                        "777", "99");
            addSalary(c, kTfn, "0000000078", "1403", "05");
            // A row holding only its keys, with month code "13".
            c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth) "
                   "VALUES (?, '0000000079', '1403', '13')",
                   {kTfn});
        }
        const platform::Rows rows = LoadSalaryRows(kTfn, "1403", "05", true);
        QCOMPARE(rows.size(), 2);
        // In table order the row without an employee was inserted first, so it sits at index 0.
        const QSqlRecord &alone = rows.at(0);
        QCOMPARE(alone.value("MelliCode").toString(), "0000000077");
        QCOMPARE(alone.value("TaxMonth").toString(), QStringLiteral("مرداد"));
        QVERIFY(alone.value("Name").isNull());
        QVERIFY(alone.value("Family").isNull());
        QVERIFY(alone.value("Semat").isNull());
        QVERIFY(alone.value("MaskanStatus").isNull());
        QVERIFY(alone.value("OtomobilStatus").isNull());
        // Its amounts are read as numbers: 5+6+7=18.
        QCOMPARE(alone.value("JariSumHogog").toLongLong(), 18);
        const QSqlRecord &uncoded = rows.at(1);
        QCOMPARE(uncoded.value("Family").toString(), QStringLiteral("کريمي"));
        QVERIFY(uncoded.value("Semat").isNull());
        QVERIFY(uncoded.value("ShakhsMoafCode").isNull());
        // Madrak "3" has a description, so only the unknown codes turn null.
        QVERIFY(!uncoded.value("Madrak").isNull());
        // A month code outside list 4 keeps the row, with an empty month.
        const platform::Rows odd = LoadSalaryRows(kTfn, "1403", "13", true);
        QCOMPARE(odd.size(), 1);
        QVERIFY(odd.first().value("TaxMonth").isNull());
    }

    // Cash, non-cash and bonus totals of the row, read as numbers.
    void jariSumHogog_data()
    {
        // Each row adds one salary in 1404/06, a month no seeded row uses, so exactly one row is
        // selected.
        QTest::addColumn<QVariant>("cash");
        QTest::addColumn<QVariant>("nonCash");
        QTest::addColumn<QVariant>("bonus");
        QTest::addColumn<QString>("shown");
        QTest::addRow("1250000+300000+0")
            << QVariant("1250000") << QVariant("300000") << QVariant("0") << " 1,550,000 ";
        QTest::addRow("all zero") << QVariant("0") << QVariant("0") << QVariant("0") << " 0 ";
        // Empty texts count as 0: 0+300000+0.
        QTest::addRow("empty texts read 0")
            << QVariant("") << QVariant("300000") << QVariant("") << " 300,000 ";
        // Three ten-digit amounts add up past ten digits and are still shown, grouped.
        QTest::addRow("three full columns") << QVariant("9999999999") << QVariant("9999999999")
                                            << QVariant("9999999999") << " 29,999,999,997 ";
        // A null amount leaves the whole sum empty, rather than giving the sum of the other two.
        QTest::addRow("a missing amount")
            << QVariant() << QVariant("300000") << QVariant("0") << "";
    }
    void jariSumHogog()
    {
        QFETCH(QVariant, cash);
        QFETCH(QVariant, nonCash);
        QFETCH(QVariant, bonus);
        QFETCH(QString, shown);
        {
            Connection c(gConnStr);
            addSalary(c, kTfn, "0000000001", "1404", "06", cash, nonCash, bonus);
        }
        RecordTableModel model;
        // The tester watches the model's signals and indexes during setRows and fails the test on
        // any inconsistency.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(SalaryGridColumns(), LoadSalaryRows(kTfn, "1404", "06", true));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, kColJariSumHogog).data().toString(), shown);
    }

    // The model shows the captions, the hidden column's stars and the formatted amounts.
    void modelShowsTheRows()
    {
        RecordTableModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(SalaryGridColumns(), LoadSalaryRows(kTfn, "", "", true));
        // All six kTfn rows in normal order; row 0 is 0000000001's row for 1403/01.
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.columnCount(), kSalaryGridColumnCount);
        QCOMPARE(model.headerData(kColTaxYear, Qt::Horizontal).toString(),
                 SalaryGridColumns().at(0).caption);
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(model.index(r, kColCodeMelliState).data().toString(), "*****");
        QCOMPARE(model.index(0, 16).data().toString(), " 1,000,000 ");         // NJariHogog
        // EditRole gives the stored digits, while the display role adds grouping and blanks.
        QCOMPARE(model.index(0, 16).data(Qt::EditRole).toString(), "1000000"); // as stored
        QCOMPARE(model.index(0, 34).data().toString(), " 45,000 ");            // JariTax
        QCOMPARE(model.index(0, 23).data().toString(), QStringLiteral("عدم استفاده از مسکن"));
        for (int r = 0; r < model.rowCount(); ++r) {
            // Rows are identified by MelliCode, since the expected sum depends on which employee
            // the row belongs to.
            const bool bonusRow = model.value(r, kColMelliCode).toString() == "0000000004";
            QCOMPARE(model.index(r, kColJariSumHogog).data().toString(),
                     bonusRow ? " 2,500,000 " : " 1,550,000 ");
        }
        // A column without a stored amount stays empty.
        QCOMPARE(model.index(0, 17).data().toString(), QString());
    }

    // Family name, then name, in Persian alphabetical order; the table's own
    // order when normalOrder.
    void order()
    {
        // Outside normal order rows sort by family name, then name: the two rows of the shared
        // family come first, ordered by first name.
        QCOMPARE(keys(LoadSalaryRows(kTfn, "1403", "", false)),
                 (QStringList{"0000000004/1403/ارديبهشت", "0000000003/1403/ارديبهشت",
                              "0000000002/1403/فروردين", "0000000001/1403/فروردين"}));
        // Normal order here is the order in which the rows were inserted.
        QCOMPARE(keys(LoadSalaryRows(kTfn, "1403", "", true)),
                 (QStringList{"0000000001/1403/فروردين", "0000000002/1403/فروردين",
                              "0000000003/1403/ارديبهشت", "0000000004/1403/ارديبهشت"}));
    }

    void failureThrows()
    {
        // gConnStr points at a file that does not exist in the test folder, so opening fails and
        // LoadSalaryRows throws platform::Exception.
        gConnStr = m_env->folder() + QStringLiteral("/missing.mdb");
        QVERIFY_THROWS_EXCEPTION(platform::Exception, LoadSalaryRows(kTfn, "1403", "01", true));
    }

    void amountFormat_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        // Digit texts and numbers get commas every three digits and a blank on each side.
        QTest::addRow("zero") << QVariant("0") << " 0 ";
        QTest::addRow("three digits") << QVariant("999") << " 999 ";
        QTest::addRow("four digits") << QVariant("1000") << " 1,000 ";
        QTest::addRow("ten digits") << QVariant("9999999999") << " 9,999,999,999 ";
        QTest::addRow("a number") << QVariant(qint64(1550000)) << " 1,550,000 ";
        // Empty and null values give an empty text, with no blanks.
        QTest::addRow("empty") << QVariant("") << "";
        QTest::addRow("null") << QVariant() << "";
        // A text that is not a number is shown unchanged, with no blanks.
        QTest::addRow("not a number") << QVariant("12a") << "12a";
    }
    void amountFormat()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(FormatGridAmount(value), shown);
    }

    void countFormat()
    {
        // Counts are grouped like amounts but get no padding blanks.
        QCOMPARE(FormatGridCount(0), "0");
        QCOMPARE(FormatGridCount(999), "999");
        QCOMPARE(FormatGridCount(10000), "10,000");
        QCOMPARE(FormatGridCount(1234567), "1,234,567");
    }

    // The panel on this grid: count caption, hidden column, search on a month
    // description and on stored digits.
    void panelSearches()
    {
        // Four rows: year 1403, all months, kTfn only.
        Browse b;
        QCOMPARE(b.dlg.findChild<QLabel *>("lblGridCount")->text(), kCountCaption);
        QCOMPARE(b.count(), "4");
        // CodeMelliState is hidden while its neighbour MelliCode stays visible.
        QVERIFY(b.panel->grid()->isColumnHidden(kColCodeMelliState));
        QVERIFY(!b.panel->grid()->isColumnHidden(kColMelliCode));
        QCOMPARE(b.panel->grid()->columnWidth(kColTaxYear), 800 / 15);

        // Part of the month's description is enough to match, so both month-02 rows are found.
        b.search(kColTaxMonth, QStringLiteral("ارديب"));
        QCOMPARE(b.column(kColMelliCode), (QStringList{"0000000003", "0000000004"}));
        QCOMPARE(b.count(), "2");
        // A search that finds rows shows no message.
        QVERIFY(m_seams->boxes.isEmpty());

        // Amounts are searched as stored, without separators.
        b.search(kColJariSumHogog, QStringLiteral("2500000"));
        QCOMPARE(b.column(kColMelliCode), QStringList{"0000000004"});
        QCOMPARE(b.count(), "1");
        // "1550" is part of "1550000", so the three rows summing to 1,550,000 match and the bonus
        // row does not.
        b.search(kColJariSumHogog, QStringLiteral("1550"));
        QCOMPARE(b.column(kColMelliCode), (QStringList{"0000000001", "0000000002", "0000000003"}));
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // Nothing found: the message, then the whole selection again.
    void panelSearchFindingNothingReloads()
    {
        Browse b;
        const int loads = b.loads;
        // No kTfn row in 1403 falls in that month, so the search finds nothing.
        b.search(kColTaxMonth, QStringLiteral("مهر"));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.first().text, kNoRecordText);
        QCOMPARE(m_seams->boxes.first().title, kNoRecordTitle);
        // The box style is compared as the number the code passes.
        QCOMPARE(m_seams->boxes.first().style, 16);
        // After the message the panel calls the loader once, which brings back all four rows.
        QCOMPARE(b.loads, loads + 1);
        QCOMPARE(b.panel->rowCount(), 4);
        QCOMPARE(b.count(), "4");
    }

    // Cancel keeps the filter and the rows; normal mode reloads.
    void panelCancelAndNormal()
    {
        Browse b;
        b.search(kColTaxMonth, QStringLiteral("فروردين"));
        QCOMPARE(b.panel->rowCount(), 2);
        const int loads = b.loads;
        b.panel->setMode(GridSearchPanel::Search);
        // Choosing another column and then cancelling keeps the month filter: there is no reload,
        // and two rows remain.
        b.panel->headClick(kColName);
        b.panel->cmdCancel_Search_Click();
        QCOMPARE(b.loads, loads);
        QCOMPARE(b.panel->rowCount(), 2);
        // Returning to normal mode reloads through the loader and restores all four rows.
        b.panel->OptNormal_Click();
        QCOMPARE(b.loads, loads + 1);
        QCOMPARE(b.panel->rowCount(), 4);
        QCOMPARE(b.count(), "4");
    }

    // The month step: the grid shows the month alone, ordered outside normal mode.
    void panelFollowsTheMonth()
    {
        Browse b;
        // Browse does not watch the month field, so load() must be called after changing it.
        b.month = QStringLiteral("02");
        // In Sort mode load passes normalOrder false, so the two month-02 rows come back sorted by
        // family name, then name.
        b.panel->setMode(GridSearchPanel::Sort);
        b.load();
        QCOMPARE(b.column(kColFamily),
                 (QStringList{QStringLiteral("بهرامي"), QStringLiteral("بهرامي")}));
        QCOMPARE(b.column(kColName),
                 (QStringList{QStringLiteral("اکبر"), QStringLiteral("بهرام")}));
        QCOMPARE(b.count(), "2");
    }

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

// QTEST_MAIN creates the application object that the dialogs and widgets in these tests need.
QTEST_MAIN(tst_salarybrowse)
#include "tst_salarybrowse.moc"
