/*
 * Tests the salary record functions through a platform::Connection opened on core::gConnStr. The
 * areas covered are column lists, insert, update and delete by key, duplicate-key errors,
 * per-column size checks, monthly employee selection, last-month and guard queries, and exemption
 * code lookup. Each test gets a fresh TestEnv and Seams from init, destroyed in cleanup, and
 * core::gTFN is set to kTfn so the code under test and the rows built here share one payer. Seed
 * data goes in through the record functions or through helpers on a short-lived Connection, scoped
 * in braces before the checks run.
 */
#include "Db.h"
#include "SalaryRecord.h"
#include "State.h"
#include "TestSupport.h"

#include <QTest>
#include <memory>

using namespace salaries;
using platform::Connection;

namespace {

// Payer key shared by sampleRow and init; the other payer used below, "222222222222", has the same
// twelve-character length.
const QString kTfn = QStringLiteral("111111111111");

// Returns a fully populated row for payer kTfn, tax year "1403" and the given month. Status
// columns get "1" and every other data column gets 1000 times its position among the non-status
// columns, counting from 1, because i only advances in the non-status branch. So the values are
// distinct and predictable: the test below expects FinalTax to hold "18000", the eighteenth such
// column.
SalaryRow sampleRow(const QString &melliCode, const QString &month)
{
    SalaryRow r;
    r.TFN = kTfn;
    r.MelliCode = melliCode;
    r.TaxYear = QStringLiteral("1403");
    r.TaxMonth = month;
    int i = 1;
    for (const QString &c : SalaryDataColumns())
        r.data.insert(c, c.endsWith(QLatin1String("Status")) ? QStringLiteral("1")
                                                             : QString::number(1000 * i++));
    return r;
}

// Reads the stored rows of one national code straight from ZELtbHogog, bypassing the record
// functions, with the code bound as a parameter and the rows ordered by month.
platform::Rows rowsOf(const QString &melliCode)
{
    Connection c(core::gConnStr);
    return c.select("SELECT * FROM ZELtbHogog WHERE MelliCode = ? ORDER BY TaxMonth", {melliCode});
}

} // namespace

class tst_salaryrecord : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        core::gTFN = kTfn;
    }
    // Releases Seams before TestEnv, the reverse of the order init created them.
    void cleanup()
    {
        m_seams.reset();
        m_env.reset();
    }

    void columns()
    {
        // Total columns 24, data columns 20 and amount columns 18; the table check below compares
        // lists element by element, so order matters as well as content.
        QCOMPARE(SalaryColumns().size(), 24);
        QCOMPARE(SalaryDataColumns().size(), 20);
        QCOMPARE(SalaryAmountColumns().size(), 18);
        Connection c(core::gConnStr);
        QCOMPARE(c.columns("ZELtbHogog"), SalaryColumns());
    }

    // Insert, update and delete write exactly the row's values, by its key.
    void statements()
    {
        SalaryRow r = sampleRow("0012345679", "01");
        // A key containing a quote would break SQL built by splicing text, so finding the row
        // again under this key shows the value reached the statement intact.
        r.MelliCode = QStringLiteral("O'Neil");
        QCOMPARE(InsertSalaryRow(r), 1);
        QCOMPARE(InsertSalaryRow(sampleRow("0012345679", "02")), 1);
        auto stored = FindSalaryRow(kTfn, r.MelliCode, "1403", "01");
        QVERIFY(stored);
        for (const QString &c : SalaryDataColumns())
            QCOMPARE(stored->value(c), r.value(c));

        r.data[QStringLiteral("FinalTax")] = QStringLiteral("77");
        QCOMPARE(UpdateSalaryRow(r), 1);
        QCOMPARE(FindSalaryRow(kTfn, r.MelliCode, "1403", "01")->value("FinalTax"), "77");
        // The month-02 row still holds its sampleRow value, so the update touched only the key of
        // r.
        QCOMPARE(FindSalaryRow(kTfn, "0012345679", "1403", "02")->value("FinalTax"), "18000");

        QCOMPARE(DeleteSalaryRow(kTfn, r.MelliCode, "1403", "01"), 1);
        QVERIFY(!FindSalaryRow(kTfn, r.MelliCode, "1403", "01"));
        // The remaining row is the month-02 one under the other code, which the delete of "O'Neil"
        // must leave alone.
        QCOMPARE(rowsOf("0012345679").size(), 1);
    }

    void duplicateInsertThrows()
    {
        // The second insert repeats TFN, code, year and month. It must throw a platform::Exception
        // flagged as a duplicate key. Reaching QFAIL means nothing was thrown, and any other
        // exception type escapes and fails the test.
        InsertSalaryRow(sampleRow("0012345679", "01"));
        try {
            InsertSalaryRow(sampleRow("0012345679", "01"));
            QFAIL("no error");
        } catch (const platform::Exception &e) {
            QVERIFY(e.isDuplicateKey());
        }
    }

    void oversized_data()
    {
        // Each row sets one column and names what OversizedColumn must return, empty meaning
        // accepted. Ten digits pass and eleven fail, and a separator or a minus sign is refused. A
        // status column is not checked at any length.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refused");
        QTest::addRow("ten digits") << "NJariHogog"
                                    << "9999999999"
                                    << "";
        QTest::addRow("eleven digits") << "NJariHogog"
                                       << "10000000000"
                                       << "NJariHogog";
        QTest::addRow("derived too long") << "NGPTotalDaramadeMashmol"
                                          << "29999999997"
                                          << "NGPTotalDaramadeMashmol";
        QTest::addRow("separator") << "FinalTax"
                                   << "1,000"
                                   << "FinalTax";
        QTest::addRow("sign") << "JariTax"
                              << "-5"
                              << "JariTax";
        QTest::addRow("status ignored") << "MaskanStatus"
                                        << "12345678901"
                                        << "";
    }
    void oversized()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, refused);
        // Every other column keeps its sampleRow value, at most 18000, so any refusal comes from
        // the edited column.
        SalaryRow r = sampleRow("0012345679", "01");
        r.data[column] = value;
        QCOMPARE(OversizedColumn(r), refused);
    }

    // Employees still employed on the first day of the month, of any payer.
    void monthEmployees()
    {
        {
            Connection c(core::gConnStr);
            // Judging by the expected codes, the last argument is compared with the month's first
            // day, 14030201. Code 2, ending on that day, stays in. Code 3, a day earlier, drops
            // out. Codes 1 and 4 have NULL and empty values and are kept, and code 4 belongs to
            // another payer.
            addEmployeeRow(c, kTfn, "0000000001", "a", QVariant());
            addEmployeeRow(c, kTfn, "0000000002", "b", "14030201");
            addEmployeeRow(c, kTfn, "0000000003", "c", "14030131");
            addEmployeeRow(c, "222222222222", "0000000004", "d", "");
        }
        QStringList codes;
        for (const auto &r : MonthEmployees("1403", "02", true))
            codes << r.value("MelliCode").toString();
        // Sorting makes the check independent of the order MonthEmployees returns rows in.
        codes.sort();
        QCOMPARE(codes, QStringList({"0000000001", "0000000002", "0000000004"}));
        // By month 01 of 1404 only the two rows without a last value remain.
        QCOMPARE(MonthEmployees("1404", "01", false).size(), 2);
    }

    void lastMonthAndGuards()
    {
        // With no rows for the payer and year the result compares equal to an empty QString.
        QCOMPARE(GetLastSalaryMonth(kTfn, "1403"), QString());
        {
            Connection c(core::gConnStr);
            addSalaryRow(c, kTfn, "0000000001", "1403", "03");
            addSalaryRow(c, kTfn, "0000000001", "1403", "11");
            // Month 12 belongs to another payer, so the last month for kTfn is 11.
            addSalaryRow(c, "222222222222", "0000000001", "1403", "12");
            addSummaryRow(c, kTfn, "1403", "03");
        }
        QVERIFY(GetLastSalaryMonth(kTfn, "1403").startsWith("11"));
        // The result carries more than the two-digit month.
        QVERIFY(GetLastSalaryMonth(kTfn, "1403").size() > 2);
        QVERIFY(MonthHasRows(kTfn, "1403", "03"));
        QVERIFY(!MonthHasRows(kTfn, "1403", "04"));
        QVERIFY(MonthSummaryExists(kTfn, "1403", "03"));
        // Month 11 has salary rows but no summary row, so the summary guard does not follow from
        // the row guard.
        QVERIFY(!MonthSummaryExists(kTfn, "1403", "11"));
    }

    void exemptionCode()
    {
        {
            Connection c(core::gConnStr);
            addEmployeeRow(c, kTfn, "0000000001", "a", QVariant());
            // Sets the code on every row of ZELtbKarkonan, which at this point holds only the row
            // just added.
            c.exec("UPDATE ZELtbKarkonan SET ShakhsMoafCode = '1'");
        }
        QCOMPARE(EmployeeExemptionCode("0000000001")->toString(), "1");
        // An unknown code yields an empty result, tested for truthiness, rather than a default
        // value.
        QVERIFY(!EmployeeExemptionCode("0000000009"));
    }

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(tst_salaryrecord)
#include "tst_salaryrecord.moc"
