#include "Db.h"
#include "EmployeeBrowse.h"
#include "EmployeeSearch.h"
#include "State.h"
#include "TestSupport.h"

#include <QTest>

using namespace core;
using namespace employees;
using employee_search::Criteria;
using platform::Connection;
using platform::Rows;

namespace {

const QString kTfn = QStringLiteral("111111111111");
const QString kOtherTfn = QStringLiteral("222222222222");

void addEmployee(const QString &tfn, const QString &code, const QVariant &name,
                 const QVariant &family, const QVariant &father = QVariant(),
                 const QVariant &postCode = QVariant(), const QVariant &insuNo = QVariant())
{
    Connection c(gConnStr);
    addEmployeeRow(c, tfn, code, name);
    c.exec("UPDATE ZELtbKarkonan SET Family = ?, FatherName = ?, PostCode = ?, InsuNo = ?, "
           "Semat = '1' WHERE TFN = ? AND MelliCode = ?",
           {family, father, postCode, insuNo, tfn, code});
}

// What the grid shows of the rows: code, names and a coded column's description.
QStringList shown(const Rows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << QStringList{r.value("MelliCode").toString(), r.value("Name").toString(),
                           r.value("Family").toString(), r.value("Semat").toString()}
                   .join('|');
    return out;
}

} // namespace

Q_DECLARE_METATYPE(employee_search::Criteria)

// The searches as the user types (the search window's, the employee window's
// search by name) take their rows from the list loaded before: they must list
// what the full statements list, in the same order.
class tst_employeesearch : public QObject
{
    Q_OBJECT

    TestEnv *m_env = nullptr;

private slots:
    void init()
    {
        m_env = new TestEnv;
        addEmployee(kTfn, "9000000001", "Ali", "Ahmadi", "Reza", "1111111111", "555000");
        addEmployee(kTfn, "0100000002", "ali", "Karimi", "Hasan", "2222222222", "777000");
        addEmployee(kTfn, "55", "Sara", "Ahmadi", "Reza", "3333333333", "555001");
        addEmployee(kTfn, "X1234", QString::fromUtf16(u"\u0643\u0627\u0645"), "O'Neil");
        // The same national code under another payer is another row.
        addEmployee(kOtherTfn, "55", "Sima", "50%_off", QVariant(), QVariant(), "555");
        addEmployee(kTfn, "0000000055", QVariant(), QVariant());
    }
    void cleanup()
    {
        delete m_env;
        m_env = nullptr;
    }

    void sameRowsAsTheFullSearch_data()
    {
        QTest::addColumn<Criteria>("criteria");
        auto make = [](auto set, bool similar = true) {
            Criteria c;
            set(c);
            c.similar = similar;
            return c;
        };
        QTest::addRow("nothing") << make([](Criteria &) {});
        QTest::addRow("blank") << make([](Criteria &c) { c.name = "  "; });
        QTest::addRow("code part") << make([](Criteria &c) { c.melliCode = "55"; });
        QTest::addRow("code exact") << make([](Criteria &c) { c.melliCode = "55"; }, false);
        QTest::addRow("letter case") << make([](Criteria &c) { c.name = "ALI"; });
        QTest::addRow("keheh and yeh")
            << make([](Criteria &c) { c.name = QString::fromUtf16(u"\u06A9\u0627"); });
        QTest::addRow("wildcards literal") << make([](Criteria &c) { c.family = "%_"; });
        QTest::addRow("quote") << make([](Criteria &c) { c.family = "O'"; });
        QTest::addRow("two boxes") << make([](Criteria &c) {
            c.family = "Ahmadi";
            c.fatherName = "Re";
        });
        QTest::addRow("insurance number") << make([](Criteria &c) { c.insuNo = "555"; });
        QTest::addRow("nobody") << make([](Criteria &c) { c.name = "Nobody"; });
    }
    void sameRowsAsTheFullSearch()
    {
        QFETCH(Criteria, criteria);
        const Rows loaded = employee_search::LoadEmployees();
        const Rows full = employee_search::SearchEmployees(criteria);
        QCOMPARE(shown(employee_search::SearchLoadedEmployees(loaded, criteria)), shown(full));
    }

    // The loaded list searched in memory lists what the statement lists, in
    // its order (codes of equal value in the table's order).
    void loadedIndexSameRowsAsTheFullSearch_data() { sameRowsAsTheFullSearch_data(); }
    void loadedIndexSameRowsAsTheFullSearch()
    {
        QFETCH(Criteria, criteria);
        addEmployee(kTfn, "Y0", "ALI", "ahmadi", "reza");
        addEmployee(kTfn, "055", QString::fromUtf16(u"\u06A9\u0627\u06CC"), "Karimi", "Reza");
        employee_search::LoadedIndex index;
        index.build(employee_search::LoadEmployees());
        QCOMPARE(shown(index.search(criteria)), shown(employee_search::SearchEmployees(criteria)));
        criteria.similar = !criteria.similar;
        QCOMPARE(shown(index.search(criteria)), shown(employee_search::SearchEmployees(criteria)));
    }

    // Criteria never set (null texts) are no condition either: employees with
    // empty columns are listed, by the numeric value of the code.
    void noCriteriaListsEveryone()
    {
        const Rows rows = employee_search::SearchEmployees(Criteria());
        QStringList codes;
        for (const auto &r : rows)
            codes << r.value("MelliCode").toString();
        QCOMPARE(codes.size(), 6);
        QCOMPARE(codes.first(), QStringLiteral("X1234"));
        QCOMPARE(codes.last(), QStringLiteral("9000000001"));
    }

    // Employees added or removed since the list was loaded.
    void changesSinceTheLoad()
    {
        const Rows loaded = employee_search::LoadEmployees();
        addEmployee(kTfn, "56", "Sara", "Nouri");
        {
            Connection c(gConnStr);
            c.exec("DELETE FROM ZELtbKarkonan WHERE MelliCode = '55' AND TFN = ?", {kTfn});
        }
        Criteria criteria;
        criteria.name = "S";
        const Rows rows = employee_search::SearchLoadedEmployees(loaded, criteria);
        QCOMPARE(shown(rows), shown(employee_search::SearchEmployees(criteria)));
        QCOMPARE(rows.size(), 2);
    }

    // Without a loaded list the rows come from the database.
    void nothingLoaded()
    {
        Criteria criteria;
        criteria.family = "Ahmadi";
        QCOMPARE(shown(employee_search::SearchLoadedEmployees({}, criteria)),
                 shown(employee_search::SearchEmployees(criteria)));
    }

    void aFailingStatementThrows()
    {
        const Rows loaded = employee_search::LoadEmployees();
        const Rows loadedGrid = LoadEmployeeRows(true);
        Connection(gConnStr).exec("DROP TABLE ZELtbKarkonan");
        QVERIFY_THROWS_EXCEPTION(platform::Exception,
                                 employee_search::SearchLoadedEmployees(loaded, Criteria()));
        QVERIFY_THROWS_EXCEPTION(platform::Exception,
                                 SearchLoadedEmployeesByName(loadedGrid, "a", "", true));
    }

    // The employee window's search by name, in the table's own order (stored
    // here out of national code order) and ordered by family name and name.
    void byNameSameRowsAsTheFullStatement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("normalOrder");
        QTest::addColumn<int>("count");
        for (const bool normal : {true, false}) {
            const char *order = normal ? "table order" : "by name";
            QTest::addRow("nothing, %s", order) << ""
                                                << "" << normal << 6;
            QTest::addRow("blanks, %s", order) << "  "
                                               << " " << normal << 6;
            QTest::addRow("name part, %s", order) << "li"
                                                  << "" << normal << 2;
            QTest::addRow("letter case, %s", order) << "ALI"
                                                    << "" << normal << 2;
            QTest::addRow("family, %s", order) << ""
                                               << "Ahmadi" << normal << 2;
            QTest::addRow("both, %s", order) << "Sa"
                                             << "Ahmadi" << normal << 1;
            QTest::addRow("wildcards literal, %s", order) << ""
                                                          << "%_" << normal << 1;
            QTest::addRow("quote, %s", order) << ""
                                              << "O'" << normal << 1;
            QTest::addRow("nobody, %s", order) << "Nobody"
                                               << "" << normal << 0;
        }
    }
    void byNameSameRowsAsTheFullStatement()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(bool, normalOrder);
        QFETCH(int, count);
        const Rows loaded = LoadEmployeeRows(normalOrder);
        const Rows full = SearchEmployeesByName(name, family, normalOrder);
        QCOMPARE(full.size(), count);
        QCOMPARE(shown(SearchLoadedEmployeesByName(loaded, name, family, normalOrder)),
                 shown(full));
    }

    // With both boxes empty the search lists what the load lists, in its
    // order, also among employees who share both names.
    void byNameEmptyBoxesListTheLoadedRows_data()
    {
        QTest::addColumn<bool>("normalOrder");
        QTest::addRow("table order") << true;
        QTest::addRow("by name") << false;
    }
    void byNameEmptyBoxesListTheLoadedRows()
    {
        QFETCH(bool, normalOrder);
        for (const char *code : {"7700000003", "0700000001", "3300000002"})
            addEmployee(kTfn, code, "Sara", "Ahmadi");
        const Rows loaded = LoadEmployeeRows(normalOrder);
        QCOMPARE(shown(SearchLoadedEmployeesByName(loaded, "", "", normalOrder)), shown(loaded));
        if (normalOrder)
            QCOMPARE(loaded.first().value("MelliCode").toString(), QStringLiteral("9000000001"));
    }

    // An employee added since the grid loaded is listed all the same.
    void byNameAddedSinceTheLoad()
    {
        const Rows loaded = LoadEmployeeRows(false);
        addEmployee(kTfn, "56", "Alireza", "Nouri");
        const Rows rows = SearchLoadedEmployeesByName(loaded, "ali", "", false);
        QCOMPARE(shown(rows), shown(SearchEmployeesByName("ali", "", false)));
        QCOMPARE(rows.size(), 3);
    }

    // The loaded rows carry their key; no grid column shows it.
    void rowKeyIsNoColumn()
    {
        const Rows loaded = LoadEmployeeRows(true);
        QVERIFY(!loaded.first().value(kEmployeeRowKey).isNull());
        for (const core::GridColumn &column : EmployeeGridColumns())
            QVERIFY(column.field != kEmployeeRowKey);
    }
};

QTEST_MAIN(tst_employeesearch)
#include "tst_employeesearch.moc"
