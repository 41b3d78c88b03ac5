/*
 * Checks that the grid's name search over rows already loaded by LoadEmployeeRows lists the same
 * employees, in the same order, as the full statement SearchEmployeesByName, for both row orders.
 * init gives each test a fresh TestEnv holding eight seeded employee rows, and cleanup deletes it.
 * Rows are compared through shown, which turns each row into one joined string. Equal lists
 * therefore mean equal grid text in the same order. Further tests cover a row added after the
 * load, the row key that no column shows, and a statement that fails.
 */
#include "Db.h"
#include "EmployeeBrowse.h"
#include "State.h"
#include "TestSupport.h"

#include <QTest>

using namespace core;
using namespace employees;
using platform::Connection;
using platform::Rows;

namespace {

// Two payer numbers let the same national code exist twice, once under each payer.
const QString kTfn = QStringLiteral("111111111111");
const QString kOtherTfn = QStringLiteral("222222222222");

// addEmployeeRow writes the row with its name. The family and Semat are then set by an update with
// bound values, keyed on payer and code, so a null QVariant stores Null.
void addEmployee(const QString &tfn, const QString &code, const QVariant &name,
                 const QVariant &family)
{
    Connection c(gConnStr);
    addEmployeeRow(c, tfn, code, name);
    c.exec("UPDATE ZELtbKarkonan SET Family = ?, Semat = '1' WHERE TFN = ? AND MelliCode = ?",
           {family, tfn, code});
}

// What the grid shows of the rows: code, names and a coded column's description.
QStringList shown(const Rows &rows)
{
    QStringList out;
    // Joining the fields with '|' makes each row a single string, so comparing two lists checks
    // both content and order.
    for (const auto &r : rows)
        out << QStringList{r.value("MelliCode").toString(), r.value("Name").toString(),
                           r.value("Family").toString(), r.value("Semat").toString()}
                   .join('|');
    return out;
}

} // namespace

// The automatic search by name takes its rows from the list the grid loaded:
// it must list what the full statement lists, in the same order.
class tst_employeebrowse : public QObject
{
    Q_OBJECT

    TestEnv *m_env = nullptr;

private slots:
    void init()
    {
        m_env = new TestEnv;
        // Stored out of national code order, so that the table's own order
        // differs from the order of its national code index; several employees
        // share both names.
        const QString ahmadi = QStringLiteral("احمدي"), karimi = QStringLiteral("کريمي");
        const QString ali = QStringLiteral("علي"), sara = QStringLiteral("سارا");
        addEmployee(kTfn, "9000000001", ali, karimi);
        addEmployee(kTfn, "0100000002", ali, ahmadi);
        addEmployee(kTfn, "5500000003", sara, ahmadi);
        addEmployee(kTfn, "0300000004", ali, ahmadi);
        // A Latin name and a family containing '%' and '_' cover case handling and literal
        // matching of SQL wildcard characters.
        addEmployee(kTfn, "7700000005", "Ali", "50%_off");
        // This is the same code as an earlier row but under kOtherTfn. It is counted in the totals
        // below, so the search is not limited to one payer.
        addEmployee(kOtherTfn, "0100000002", sara, karimi);
        // This row has Null name and family, yet the empty and blank searches still list it, which
        // is how they reach eight rows.
        addEmployee(kTfn, "0000000055", QVariant(), QVariant());
        addEmployee(kTfn, "2200000006", ali, ahmadi);
    }
    void cleanup()
    {
        delete m_env;
        m_env = nullptr;
    }

    // Every case runs in both orders. The counts follow from the seeded rows. Eight rows exist in
    // all. The fragment 'لي' occurs in four names, 'احمد' in four families, and both together in
    // three rows. 'ALI' finds only the Latin 'Ali', so case is ignored. '%_' matches only the
    // family that contains those two characters, so they are not wildcards. Blank boxes act as no
    // filter.
    void sameRowsAsTheFullStatement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("normalOrder");
        QTest::addColumn<int>("count");
        for (const bool normal : {true, false}) {
            const char *order = normal ? "table order" : "by name";
            QTest::addRow("nothing, %s", order) << ""
                                                << "" << normal << 8;
            QTest::addRow("blanks, %s", order) << "  "
                                               << " " << normal << 8;
            QTest::addRow("name part, %s", order) << QStringLiteral("لي") << "" << normal << 4;
            QTest::addRow("family, %s", order) << "" << QStringLiteral("احمد") << normal << 4;
            QTest::addRow("both, %s", order)
                << QStringLiteral("علي") << QStringLiteral("احمدي") << normal << 3;
            QTest::addRow("letter case, %s", order) << "ALI"
                                                    << "" << normal << 1;
            QTest::addRow("wildcards literal, %s", order) << ""
                                                          << "%_" << normal << 1;
            QTest::addRow("nobody, %s", order) << "Nobody"
                                               << "" << normal << 0;
        }
    }
    void sameRowsAsTheFullStatement()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(bool, normalOrder);
        QFETCH(int, count);
        // The load happens first, as in the grid, and then both searches run against the same
        // unchanged table.
        const Rows loaded = LoadEmployeeRows(normalOrder);
        const Rows full = SearchEmployeesByName(name, family, normalOrder);
        // Fixing the count of the full statement means the comparison below cannot pass with both
        // sides wrong in the same way.
        QCOMPARE(full.size(), count);
        QCOMPARE(shown(SearchLoadedEmployeesByName(loaded, name, family, normalOrder)),
                 shown(full));
    }

    // With both boxes empty the search lists what the load lists, in its order.
    void emptyBoxesListTheLoadedRows_data()
    {
        QTest::addColumn<bool>("normalOrder");
        QTest::addRow("table order") << true;
        QTest::addRow("by name") << false;
    }
    void emptyBoxesListTheLoadedRows()
    {
        QFETCH(bool, normalOrder);
        const Rows loaded = LoadEmployeeRows(normalOrder);
        QCOMPARE(shown(SearchLoadedEmployeesByName(loaded, "", "", normalOrder)), shown(loaded));
        // In table order the first loaded row is the first one inserted, not the lowest national
        // code, so the load does not sort by the code index.
        if (normalOrder)
            QCOMPARE(loaded.first().value("MelliCode").toString(), QStringLiteral("9000000001"));
    }

    // An employee added since the load is listed all the same.
    void addedSinceTheLoad()
    {
        const Rows loaded = LoadEmployeeRows(false);
        addEmployee(kTfn, "0400000007", QStringLiteral("علي"), QStringLiteral("نوري"));
        // The new row is found even though it is missing from the loaded list, so the search reads
        // the table. That gives five rows: the four seeded with that name plus the new one.
        const Rows rows = SearchLoadedEmployeesByName(loaded, QStringLiteral("علي"), "", false);
        QCOMPARE(shown(rows), shown(SearchEmployeesByName(QStringLiteral("علي"), "", false)));
        QCOMPARE(rows.size(), 5);
    }

    // The loaded rows carry their key; no grid column shows it.
    void rowKeyIsNoColumn()
    {
        const Rows loaded = LoadEmployeeRows(true);
        // Each loaded row carries a non-Null value under kEmployeeRowKey, while no column from
        // EmployeeGridColumns is bound to that field.
        QVERIFY(!loaded.first().value(kEmployeeRowKey).isNull());
        for (const GridColumn &column : EmployeeGridColumns())
            QVERIFY(column.field != kEmployeeRowKey);
    }

    void aFailingStatementThrows()
    {
        const Rows loaded = LoadEmployeeRows(true);
        // Dropping the table after the load shows that the search over loaded rows still runs a
        // statement. Its failure surfaces as platform::Exception rather than an empty list.
        Connection(gConnStr).exec("DROP TABLE ZELtbKarkonan");
        QVERIFY_THROWS_EXCEPTION(platform::Exception,
                                 SearchLoadedEmployeesByName(loaded, "a", "", true));
    }
};

QTEST_MAIN(tst_employeebrowse)
#include "tst_employeebrowse.moc"
