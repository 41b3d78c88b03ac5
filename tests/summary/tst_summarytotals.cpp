/*
 * Tests the payer's monthly salary totals, the totals of lists saved for earlier months of the tax
 * year, how those totals format as text, and the payable sum of four amount boxes. Before each
 * test, init builds a fresh TestEnv and fills its database through core::gConnStr with employees,
 * salary rows and saved lists for kTfn, plus decoys for another payer and other years. cleanup
 * drops all of it after the test. Each data-driven test fetches its row's year and month, loads
 * totals through a new Connection and compares every field, so this one fixture backs every
 * expectation below.
 */
#include "Db.h"
#include "State.h"
#include "SummaryRecord.h"
#include "SummaryTotals.h"
#include "TestSupport.h"

#include <QTest>
#include <memory>
#include <optional>

using namespace summary;
using platform::Connection;

namespace {

// The payer under test; init also makes it core::gTFN.
const QString kTfn = QStringLiteral("123456789012");
// A second payer whose salary row and list share months with kTfn, so any total that took them in
// would be off by 7,777,777 or 999.
const QString kOtherTfn = QStringLiteral("210987654321");
using Amount = std::optional<qint64>;

// endDate defaults to a null QVariant, so only employee 0000000004 is given an end date.
void addEmployee(Connection &c, const QString &tfn, const QString &code, const QString &melliat,
                 const QVariant &endDate = QVariant())
{
    c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, MelliatCode, EndDate) VALUES (?, ?, ?, ?)",
           {tfn, code, melliat, endDate});
}

// A salary row with the amounts the totals read.
void addSalary(Connection &c, const QString &tfn, const QString &code, const QString &month,
               const QVariant &cash, const QVariant &nonCash, const QVariant &bonus,
               const QVariant &mashmol, const QVariant &tax, const QString &year = "1403")
{
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, NTotalDaramad, "
           "GTotalDaramad, PJariHogog, FinalDaramadeMashmol, FinalTax, JariTax) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '1')",
           {tfn, code, year, month, cash, nonCash, bonus, mashmol, tax});
}

// A saved list with this month's three totals.
void addList(Connection &c, const QString &tfn, const QString &month, const QString &hogog,
             const QString &mashmol, const QString &tax, const QString &year = "1403")
{
    // Every amount is a string, so an empty string saves a list with blank amounts; the 1404 list
    // relies on this.
    KholRecord r;
    r.TFN = tfn;
    r.KholListType = kKholListType;
    r.TaxYear = year;
    r.TaxMonth = month;
    r.JariSumHogog = hogog;
    r.JariSumMashmol = mashmol;
    r.JariTax = tax;
    r.JariJarimeDo = QStringLiteral("111"); // typed penalties are never summed
    r.NahveyePardakht = kPayCash;
    InsertKholRow(c, r);
}

} // namespace

class tst_summarytotals : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before every test function and cleanup after it, so each test sees exactly
    // this data and nothing another test wrote.
    void init()
    {
        // The environment is made before the Connection below opens core::gConnStr, and it lives
        // in m_env until cleanup.
        m_env = std::make_unique<TestEnv>();
        core::gTFN = kTfn;
        Connection c(core::gConnStr);
        addEmployee(c, kTfn, "0000000001", "1");
        addEmployee(c, kTfn, "0000000002", "2");             // foreign
        addEmployee(c, kTfn, "P123456", "2");                // foreign, by passport number
        // This employee ended in 1402 yet still counts in month 04 of 1403, since the expected
        // count is 4.
        addEmployee(c, kTfn, "0000000004", "1", "14020101"); // left before the month
        addEmployee(c, kOtherTfn, "0000000009", "1");
        // Month 04: four rows, among them two foreign employees and one who left.
        addSalary(c, kTfn, "0000000001", "04", "1000000", "200000", "0", "900000", "45000");
        // The empty non-cash amount adds nothing, so this row's share of hogog is 2,000,000 +
        // 500,000 = 2,500,000.
        addSalary(c, kTfn, "0000000002", "04", "2000000", "", "500000", "2000000", "100000");
        addSalary(c, kTfn, "P123456", "04", "300000", "0", "0", "0", "0");
        // These small amounts show up in the totals' last digits: 10 + 20 + 30 = 60 of hogog, 40
        // of mashmol and 50 of tax.
        addSalary(c, kTfn, "0000000004", "04", "10", "20", "30", "40", "50");
        // Another payer and another year in the same month are never counted.
        addSalary(c, kOtherTfn, "0000000009", "04", "7777777", "0", "0", "7777777", "777777");
        // This 1402 row alone makes the "another year" case: count 1, with 5,555,555 and 55,555.
        addSalary(c, kTfn, "0000000001", "04", "5555555", "0", "0", "5555555", "55555", "1402");
        // Month 08: a row whose amounts were never filled.
        addSalary(c, kTfn, "0000000001", "08", QVariant(), QVariant(), QVariant(), QVariant(),
                  QVariant());
        // Month 09: sums beyond 32 bits.
        for (const char *code : {"0000000001", "0000000002", "P123456"})
            addSalary(c, kTfn, code, "09", "9999999999", "9999999999", "9999999999", "9999999999",
                      "9999999999");

        // Saved lists: months 02 and 03 of 1,000 tax each, then 05; none for 04.
        addList(c, kTfn, "02", "20000", "10000", "1000");
        addList(c, kTfn, "03", "30000", "15000", "1000");
        // This list's 300 of tax shows in month 07's earlier total: 1,000 + 1,000 + 300 = 2,300.
        addList(c, kTfn, "05", "50000", "25000", "300");
        // All amounts are blank here, yet a list exists, so month 02 of 1404 expects earlier
        // totals of 0 rather than absent ones.
        addList(c, kTfn, "01", "", "", "", "1404");
        addList(c, kOtherTfn, "02", "999", "999", "999");
        // This list is for month 03 but year 1402, so month 04 of 1403 still sums only 50,000 of
        // hogog.
        addList(c, kTfn, "03", "888", "888", "888", "1402");
    }
    void cleanup() { m_env.reset(); }

    void monthTotals_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<Amount>("hogog");
        QTest::addColumn<Amount>("mashmol");
        QTest::addColumn<Amount>("tax");
        // The expected isEmptyMonth(); the 06 and 08 rows show it follows the row count, not
        // whether the sums are null.
        QTest::addColumn<bool>("refused");
        // Every salary row counts, foreign employees and those who left included.
        QTest::addRow("month with rows")
            << "1403"
            << "04" << qint64(4) << Amount(1200000 + 2500000 + 300000 + 60) << Amount(2900040)
            << Amount(145050) << false;
        QTest::addRow("empty month")
            << "1403"
            << "06" << qint64(0) << Amount() << Amount() << Amount() << true;
        // One row whose amounts are all NULL gives count 1 and absent sums rather than 0, and the
        // month is still not empty.
        QTest::addRow("rows without amounts")
            << "1403"
            << "08" << qint64(1) << Amount() << Amount() << Amount() << false;
        // There are three rows of 9,999,999,999. Hogog sums three columns, 9 × 9,999,999,999 =
        // 89,999,999,991, while mashmol and tax each give 29,999,999,997; all are past 32-bit
        // range.
        QTest::addRow("beyond 32 bits") << "1403"
                                        << "09" << qint64(3) << Amount(89999999991)
                                        << Amount(29999999997) << Amount(29999999997) << false;
        QTest::addRow("another year")
            << "1402"
            << "04" << qint64(1) << Amount(5555555) << Amount(5555555) << Amount(55555) << false;
    }
    void monthTotals()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(qint64, count);
        QFETCH(Amount, hogog);
        QFETCH(Amount, mashmol);
        QFETCH(Amount, tax);
        QFETCH(bool, refused);
        Connection c(core::gConnStr);
        // Only rows of kTfn in the given year and month are totalled.
        const MonthSalaryTotals t = LoadMonthSalaryTotals(c, kTfn, year, month);
        QCOMPARE(t.KarkonanNo, count);
        QCOMPARE(t.JariSumHogog, hogog);
        QCOMPARE(t.JariSumMashmol, mashmol);
        QCOMPARE(t.JariTax, tax);
        QCOMPARE(t.isEmptyMonth(), refused);
    }

    void earlierMonths_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("firstMonth");
        QTest::addColumn<Amount>("hogog");
        QTest::addColumn<Amount>("mashmol");
        QTest::addColumn<Amount>("tax");
        // Before month 04 of 1403 lie the lists of 02 and 03: 20,000 + 30,000 of hogog, 10,000 +
        // 15,000 of mashmol and 1,000 + 1,000 of tax.
        QTest::addRow("two lists of 1,000 tax")
            << "1403"
            << "04" << false << Amount(50000) << Amount(25000) << Amount(2000);
        // Month 07 adds the 05 list, giving 50,000 + 50,000 = 100,000 of hogog; months 04 and 06
        // have no list.
        QTest::addRow("a month without a list adds nothing")
            << "1403"
            << "07" << false << Amount(100000) << Amount(50000) << Amount(2300);
        QTest::addRow("only the month before")
            << "1403"
            << "03" << false << Amount(20000) << Amount(10000) << Amount(1000);
        // Month 02 has no list before it yet is not the first month, so its totals are absent
        // while firstMonth stays false.
        QTest::addRow("no list before the month")
            << "1403"
            << "02" << false << Amount() << Amount() << Amount();
        QTest::addRow("first month") << "1403"
                                     << "01" << true << Amount() << Amount() << Amount();
        QTest::addRow("a list of empty amounts")
            << "1404"
            << "02" << false << Amount(0) << Amount(0) << Amount(0);
    }
    void earlierMonths()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(bool, firstMonth);
        QFETCH(Amount, hogog);
        QFETCH(Amount, mashmol);
        QFETCH(Amount, tax);
        Connection c(core::gConnStr);
        const EarlierMonthsTotals t = LoadEarlierMonthsTotals(c, kTfn, kKholListType, year, month);
        QCOMPARE(t.firstMonth, firstMonth);
        QCOMPARE(t.GablSumHogog, hogog);
        QCOMPARE(t.GablSumMashmol, mashmol);
        QCOMPARE(t.GablTax, tax);
    }

    // The confirmation's figures as the boxes show them.
    void confirmationTexts()
    {
        // This call takes the connection string and returns the current and earlier totals
        // together. Its 4,000,060 of hogog is 1,200,000 + 2,500,000 + 300,000 + 60.
        const KholTotals t = LoadKholTotals(core::gConnStr, kTfn, kKholListType, "1403", "04");
        QCOMPARE(AmountText(t.current.JariSumHogog), QStringLiteral("4,000,060"));
        QCOMPARE(AmountText(t.current.JariSumMashmol), QStringLiteral("2,900,040"));
        QCOMPARE(AmountText(t.current.JariTax), QStringLiteral("145,050"));
        QCOMPARE(t.current.KarkonanNo, qint64(4));
        QCOMPARE(AmountText(t.earlier.GablSumHogog), QStringLiteral("50,000"));
        QCOMPARE(AmountText(t.earlier.GablTax), QStringLiteral("2,000"));
        // Absent and zero format differently: empty text against "0".
        QCOMPARE(AmountText(std::nullopt), QString());
        QCOMPARE(AmountText(0), QStringLiteral("0"));
    }

    void payableAmount_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("payable");
        // Each expected result begins with a space, and commas in the boxes are dropped before
        // summing.
        QTest::addRow("tax alone") << QStringList{"145,050", "", "", ""} << " 145050";
        QTest::addRow("all four") << QStringList{"1,000", "200", "30", "4"} << " 1234";
        QTest::addRow("all empty") << QStringList{"", "", "", ""} << " 0";
        // "abc" counts as 0 and "12abc" as 12, so the sum is 12.
        QTest::addRow("letters read as 0") << QStringList{"abc", "12abc", "", ""} << " 12";
        // 999,999,999,999,999 + 1 = 1,000,000,000,000,000, a sixteen-digit sum.
        QTest::addRow("fifteen digits")
            << QStringList{"999,999,999,999,999", "1", "", ""} << " 1000000000000000";
    }
    void payableAmount()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, payable);
        QCOMPARE(ComputePayableAmount(boxes[0], boxes[1], boxes[2], boxes[3]), payable);
    }

private:
    std::unique_ptr<TestEnv> m_env;
};

// Generates the main function that runs each private slot, once for every row of its _data slot.
QTEST_MAIN(tst_summarytotals)
#include "tst_summarytotals.moc"
