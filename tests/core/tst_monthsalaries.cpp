/*
 * Tests the month salary totals, and the copy of one month's salaries to another, against a
 * database file that each test fills again. makeFixture gives one payer five employees with
 * different end dates and one salary row each in 1403/05, plus one row under a second payer.
 * addSalary derives every amount from a base per employee, so a sum shows which employees were
 * counted. The totals tests compare OpenMonthTotals with sums computed from those bases under an
 * optional end-date filter. The copy tests check which employees are carried over, that a refused
 * or failed copy writes nothing, and the single box each failure shows.
 */
#include "CodingHelpers.h"
#include "Db.h"
#include "MonthSalaries.h"
#include "State.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

using namespace core;

using platform::Connection;

namespace {

// The outside condition the duplicate-copy test puts on the database file while the copy runs.
enum Fault { NoFault, Locked, ReadOnly };
// Expected box texts for a refused copy. They are compared exactly, including their leading and
// trailing blanks.
const QString kDuplicate = QStringLiteral("برخي و يا تمام اطلاعات انتخاب شده در مبدا ، در مقصد "
                                          "موجود ميباشد.ادامه عمليات انتقال امکان پذير نميباشد");
const QString kTargetHasRows =
    QStringLiteral(" سال و ماه مقصد انتخاب شده داراي اطلاعات ميباشد.ادامه عمليات انتقال اطلاعات "
                   "امکانپذير نميباشد ");
const QString kNote = QStringLiteral(" تــوجه  ");

// Two payer file numbers. Only kPayer becomes gTFN, so the row under kOtherPayer must stay as it
// is.
const QString kPayer = QStringLiteral("111111111111");
const QString kOtherPayer = QStringLiteral("222222222222");

// The twenty amount columns, in the order addSalary fills them. A column's index is its offset
// from the row's base, and expectedSum relies on that.
const QStringList kAmountColumns = {"NJariHogog",
                                    "JariEzafeKar",
                                    "NJariSayerPardakhtiha",
                                    "NTotalDaramad",
                                    "NJariMoafiate91",
                                    "NDaramadeMashmol",
                                    "GJariHogog",
                                    "MaskanStatus",
                                    "MaskanMablagh",
                                    "OtomobilStatus",
                                    "OtomobilMablagh",
                                    "GTotalDaramad",
                                    "GDaramadeMashmol",
                                    "PJariHogog",
                                    "PDaramadeMashmol",
                                    "NGPTotalDaramadeMashmol",
                                    "SayereMoafiatha",
                                    "FinalDaramadeMashmol",
                                    "JariTax",
                                    "FinalTax"};

// The employee name is derived from the code. endDate may be a Null QVariant or an empty string,
// and the fixture uses both.
void addEmployee(Connection &c, const QString &tfn, const QString &melliCode,
                 const QVariant &endDate)
{
    addEmployeeRow(c, tfn, melliCode, "n" + melliCode, endDate);
}

// A salary row whose amounts are derived from base, so each row differs.
void addSalary(Connection &c, const QString &tfn, const QString &melliCode, const QString &year,
               const QString &month, qint64 base)
{
    QVariantList values = {tfn, melliCode, year, month};
    QStringList marks = {"?", "?", "?", "?"};
    for (int i = 0; i < kAmountColumns.size(); ++i) {
        const QString col = kAmountColumns[i];
        // Columns ending in Status get 1 + i % 2. Every other column gets base plus its index as
        // text, e.g. base 400 gives FinalTax (index 19) the value 419.
        values << (col.endsWith("Status") ? QString::number(1 + i % 2) : QString::number(base + i));
        marks << "?";
    }
    // The placeholders are bound from values in column order, so marks and values must grow
    // together.
    c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth," + kAmountColumns.join(',') +
               ") VALUES (" + marks.join(',') + ")",
           values);
}

// Every row of a month of every payer, as text, in key order.
QStringList monthRows(const QString &year, const QString &month)
{
    // Each row's fields are joined with '|' into one string, so two snapshots of a month compare
    // in a single QCOMPARE.
    Connection c(gConnStr);
    QStringList out;
    for (const auto &r : c.select("SELECT * FROM ZELtbHogog WHERE TaxYear = ? AND TaxMonth = ? "
                                  "ORDER BY TFN, MelliCode",
                                  {year, month})) {
        QStringList fields;
        for (int i = 0; i < r.count(); ++i)
            fields << r.value(i).toString();
        out << fields.join('|');
    }
    return out;
}

// Counts rows of every payer and month, so a copy that adds or removes any row anywhere changes
// the result.
int rowCount()
{
    Connection c(gConnStr);
    return c.scalar("SELECT count(*) FROM ZELtbHogog").toInt();
}

// Employees: A (no end date), B (end date empty), C (ended 14030531, the last day
// of month 05), D (ended 14030601, the first day of month 06), E (ended 14021229).
// Month 1403/05 holds A to E; payer 2 has a row for A's code in that month too.
void makeFixture()
{
    Connection c(gConnStr);
    // Both tables are emptied first, so each test starts from the same rows whatever an earlier
    // test left.
    c.exec("DELETE FROM ZELtbHogog");
    c.exec("DELETE FROM ZELtbKarkonan");
    addEmployee(c, kPayer, "0000000001", QVariant());
    addEmployee(c, kPayer, "0000000002", "");
    addEmployee(c, kPayer, "0000000003", "14030531");
    addEmployee(c, kPayer, "0000000004", "14030601");
    addEmployee(c, kPayer, "0000000005", "14021229");
    addSalary(c, kPayer, "0000000001", "1403", "05", 100000);
    addSalary(c, kPayer, "0000000002", "1403", "05", 20000);
    addSalary(c, kPayer, "0000000003", "1403", "05", 3000);
    addSalary(c, kPayer, "0000000004", "1403", "05", 400);
    addSalary(c, kPayer, "0000000005", "1403", "05", 50);
    // A row of the other payer with A's code in the same month. The totals rows below exclude its
    // base 7, and the copy test checks that it stays in place.
    addSalary(c, kOtherPayer, "0000000001", "1403", "05", 7);
    // gTFN picks the payer that the totals and copies work on.
    gTFN = kPayer;
}

// Sum over the chosen employees of the base plus the column's offset.
qint64 expectedSum(const QList<qint64> &bases, const QStringList &columns)
{
    // Example: bases {400} with column FinalTax give 400 + 19 = 419. Callers pass amount columns
    // only, because Status columns do not follow the base-plus-index rule.
    qint64 sum = 0;
    for (qint64 b : bases)
        for (const QString &col : columns)
            sum += b + kAmountColumns.indexOf(col);
    return sum;
}

} // namespace

class tst_monthsalaries : public QObject
{
    Q_OBJECT

private slots:
    void totals_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("filterYear");
        QTest::addColumn<QString>("filterMonth");
        QTest::addColumn<QList<qint64>>("bases"); // the employees counted
        // The bases of A to E in the fixture order.
        const QList<qint64> all = {100000, 20000, 3000, 400, 50};
        QTest::addRow("no end filter") << "1403"
                                       << "05"
                                       << ""
                                       << "" << all;
        // With a filter, the counted employees are those without an end date or ending on or after
        // the filter month's first day. So 05 drops E, 06 also drops C (14030531) but keeps D
        // (14030601), and 1404/01 keeps only A and B.
        QTest::addRow("filter month 05") << "1403"
                                         << "05"
                                         << "1403"
                                         << "05" << QList<qint64>{100000, 20000, 3000, 400};
        QTest::addRow("filter month 06") << "1403"
                                         << "05"
                                         << "1403"
                                         << "06" << QList<qint64>{100000, 20000, 400};
        QTest::addRow("filter next year") << "1403"
                                          << "05"
                                          << "1404"
                                          << "01" << QList<qint64>{100000, 20000};
        // A month with no rows counts no employees.
        QTest::addRow("month without rows") << "1403"
                                            << "07"
                                            << ""
                                            << "" << QList<qint64>{};
        // A year holding a quote and an always-true clause must match no rows. This holds only if
        // the year is compared as a value rather than pasted into the query.
        QTest::addRow("quote in the year") << "1403' OR '1'='1"
                                           << "05"
                                           << ""
                                           << "" << QList<qint64>{};
    }
    void totals()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, filterYear);
        QFETCH(QString, filterMonth);
        QFETCH(QList<qint64>, bases);
        TestEnv env;
        makeFixture();
        const MonthTotals t = OpenMonthTotals(year, month, filterYear, filterMonth);
        QCOMPARE(t.KarkonanNo, qint64(bases.size()));
        // With nothing counted, the three sums test false rather than holding zero, yet
        // monthTotalsValue passed through NullOrBlankToZero still reads "0".
        if (bases.isEmpty()) {
            QVERIFY(!t.SUMNGPTotalDaramadeMashmol && !t.SUMFinalDaramadeMashmol && !t.SUMFinalTax);
            QCOMPARE(NullOrBlankToZero(monthTotalsValue(t, "SUMFinalTax")), QString("0"));
            return;
        }
        // The NGP total is the sum of three columns per counted employee.
        QCOMPARE(t.SUMNGPTotalDaramadeMashmol,
                 expectedSum(bases, {"NTotalDaramad", "GTotalDaramad", "PJariHogog"}));
        QCOMPARE(t.SUMFinalDaramadeMashmol, expectedSum(bases, {"FinalDaramadeMashmol"}));
        QCOMPARE(t.SUMFinalTax, expectedSum(bases, {"FinalTax"}));
        // The lower-case name must find the same total as "SUMFinalTax".
        QCOMPARE(NullOrBlankToZero(monthTotalsValue(t, "sumfinaltax")),
                 QString::number(expectedSum(bases, {"FinalTax"})));
    }

    // Digit text sums to whole numbers; empty amounts count 0, Null ones nothing.
    void totalsOfText()
    {
        TestEnv env;
        makeFixture();
        {
            Connection c(gConnStr);
            // FinalTax becomes the text 230000 in all five kPayer rows, so its total is 5 × 230000
            // = 1150000.
            c.exec("UPDATE ZELtbHogog SET FinalTax = '230000', NTotalDaramad = '', "
                   "GTotalDaramad = ' 5', PJariHogog = NULL WHERE TFN = ? AND TaxMonth = '05'",
                   {kPayer});
        }
        const MonthTotals t = OpenMonthTotals("1403", "05", "", "");
        QCOMPARE(NullOrBlankToZero(monthTotalsValue(t, "SUMFinalTax")), QString("1150000"));
        QVERIFY(!t.SUMNGPTotalDaramadeMashmol); // a sum of Nulls makes the total Null
        // KarkonanNo is also read through monthTotalsValue, as the text 5.
        QCOMPARE(monthTotalsValue(t, "KarkonanNo").toString(), QString("5"));
    }

    void copyKeepsEmployedOnly()
    {
        TestEnv env;
        Seams seams;
        makeFixture();
        int copied = -1;
        // Copying 05 to 06 keeps A and B (no end date) and D (ending 14030601), and drops C and E:
        // three rows. A successful copy shows no box.
        QVERIFY(CopyMonthSalaries("1403", "05", "1403", "06", &copied));
        QCOMPARE(copied, 3);
        QVERIFY(seams.boxes.isEmpty());

        Connection c(gConnStr);
        const auto rows = c.select("SELECT MelliCode FROM ZELtbHogog WHERE TFN = ? AND "
                                   "TaxYear = '1403' AND TaxMonth = '06' ORDER BY MelliCode",
                                   {kPayer});
        QStringList codes;
        for (const auto &r : rows)
            codes << r.value(0).toString();
        // The first day of the month is still employed; the last day before is not.
        QCOMPARE(codes, QStringList({"0000000001", "0000000002", "0000000004"}));
        // The twenty columns are carried unchanged.
        const QString cols = kAmountColumns.join(',');
        // D's copied FinalTax must equal its source value, base 400 plus index 19.
        QCOMPARE(c.select("SELECT " + cols +
                              " FROM ZELtbHogog WHERE MelliCode = '0000000004' "
                              "AND TFN = ? AND TaxMonth = '06'",
                          {kPayer})
                     .first()
                     .value("FinalTax")
                     .toString(),
                 QString::number(400 + 19));
        // EXCEPT over all twenty columns finds no target row without an identical source row.
        QCOMPARE(c.scalar("SELECT count(*) FROM (SELECT " + cols +
                              " FROM ZELtbHogog WHERE TFN = ? AND TaxMonth = '06' EXCEPT SELECT " +
                              cols + " FROM ZELtbHogog WHERE TFN = ? AND TaxMonth = '05')",
                          {kPayer, kPayer})
                     .toInt(),
                 0);
        // The other payer's row stays where it was.
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbHogog WHERE TFN = ?", {kOtherPayer}).toInt(),
                 1);
    }

    void copyOfLeaversOnlyCopiesNothing()
    {
        TestEnv env;
        Seams seams;
        makeFixture();
        {
            Connection c(gConnStr);
            // After this, A and B also have an end date, so no one is employed in 1405/01. The
            // copy then carries nothing yet still succeeds, with no box.
            c.exec("UPDATE ZELtbKarkonan SET EndDate = '14041230' WHERE EndDate IS NULL OR "
                   "EndDate = ''");
        }
        const int before = rowCount();
        int copied = -1;
        QVERIFY(CopyMonthSalaries("1403", "05", "1405", "01", &copied));
        QCOMPARE(copied, 0);
        QCOMPARE(rowCount(), before);
        QVERIFY(seams.boxes.isEmpty());
    }

    void copyRefusesTargetWithRows_data()
    {
        QTest::addColumn<QString>("melliCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        // A target row whose code the copy would insert is reported as a duplicate, with style 0
        // and the application title. A target row for any other code is refused by the check for a
        // target that already has rows.
        QTest::addRow("row of a copied employee")
            << "0000000001" << kDuplicate << 0 << platform::applicationTitle();
        QTest::addRow("row of an employee not copied")
            << "0000000009" << kTargetHasRows << 0x90010 << kNote;
    }
    void copyRefusesTargetWithRows()
    {
        QFETCH(QString, melliCode);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, title);
        TestEnv env;
        Seams seams;
        makeFixture();
        {
            Connection c(gConnStr);
            addSalary(c, kPayer, melliCode, "1403", "06", 9);
        }
        // A snapshot of the target month, so the test shows that no row in it changed, not only
        // that the count held.
        const QStringList target = monthRows("1403", "06");
        const int before = rowCount();
        int copied = -1;
        QVERIFY(!CopyMonthSalaries("1403", "05", "1403", "06", &copied));
        // copied is set to 0 on refusal rather than left at -1.
        QCOMPARE(copied, 0);
        QCOMPARE(monthRows("1403", "06"), target);
        QCOMPARE(rowCount(), before);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, text);
        QCOMPARE(seams.boxes[0].style, style);
        QCOMPARE(seams.boxes[0].title, title);

        // The same month as source and target: every row collides, none is added.
        QVERIFY(!CopyMonthSalaries("1403", "05", "1403", "05"));
        QCOMPARE(rowCount(), before);
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[1].text, kDuplicate);
    }

    // An employee code held under two file numbers joins twice: the second insert
    // of the same key fails after the first rows were written, and none stay.
    // A database another program holds, or a read-only one, is told as such with
    // its path, never as the duplicate the copy would also have met.
    void copyFailingOnDuplicateLeavesNothing_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("expected");
        QTest::addRow("duplicate") << int(NoFault) << kDuplicate;
        QTest::addRow("locked by another program")
            << int(Locked) << QStringLiteral("در اختيار برنامه ديگري است");
        QTest::addRow("read-only file") << int(ReadOnly) << QStringLiteral("فقط خواندني است");
    }
    void copyFailingOnDuplicateLeavesNothing()
    {
        QFETCH(int, fault);
        QFETCH(QString, expected);
        TestEnv env;
        Seams seams;
        makeFixture();
        {
            Connection c(gConnStr);
            // The same code for D under the other file number, with no end date, is what makes the
            // join yield D twice.
            addEmployee(c, kOtherPayer, "0000000004", QVariant());
        }
        const int before = rowCount();
        {
            // The lock or read-only holder goes out of scope at the end of this block, before the
            // checks below read the database.
            std::optional<ForeignLock> lock;
            std::optional<ReadOnlyPath> readOnly;
            if (fault == Locked)
                lock.emplace(gConnStr, ForeignLock::Exclusive);
            else if (fault == ReadOnly)
                readOnly.emplace(gConnStr);
            QVERIFY(!CopyMonthSalaries("1403", "05", "1403", "06"));
        }
        QCOMPARE(rowCount(), before);
        QVERIFY(monthRows("1403", "06").isEmpty());
        QCOMPARE(seams.boxes.size(), 1);
        const QString text = seams.boxes[0].text;
        if (fault == NoFault) {
            QCOMPARE(text, kDuplicate);
            QCOMPARE(seams.boxes[0].style, 0);
            QCOMPARE(seams.boxes[0].title, platform::applicationTitle());
        } else {
            // For a locked or read-only file, the box must differ from the duplicate text, use the
            // error style, name the file path, and carry no Latin text other than that path.
            QVERIFY(text != kDuplicate);
            QCOMPARE(seams.boxes[0].style, 0x180000);
            QVERIFY2(text.contains(expected), qPrintable(text));
            QVERIFY2(text.contains(gConnStr), qPrintable(text));
            QVERIFY2(!hasLatinBesides(text, gConnStr), qPrintable(text));
        }
    }

    // Any other failure midway: the error box, and nothing written.
    void copyFailingMidwayLeavesNothing()
    {
        TestEnv env;
        Seams seams;
        makeFixture();
        {
            Connection c(gConnStr);
            // The trigger aborts any insert once the target month holds two rows. The third copied
            // row therefore fails after two were written, and the unchanged count shows neither
            // stayed.
            c.exec("CREATE TRIGGER stop_third BEFORE INSERT ON ZELtbHogog WHEN "
                   "(SELECT count(*) FROM ZELtbHogog WHERE TaxMonth = NEW.TaxMonth AND "
                   "TaxYear = NEW.TaxYear) >= 2 BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
        }
        const int before = rowCount();
        QVERIFY(!CopyMonthSalaries("1403", "05", "1403", "06"));
        QCOMPARE(rowCount(), before);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].title, QString("اخطار"));
        QCOMPARE(seams.boxes[0].style, 0x180000);
        // The box keeps the database's own message text.
        QVERIFY(seams.boxes[0].text.contains("disk trouble"));
    }

    // No usable database: the message names the file, and nothing is created or changed.
    void copyWithoutDatabase_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("not a database") << QByteArray("Standard Jet DB\0\0\0 old format");
    }
    void copyWithoutDatabase()
    {
        QFETCH(QByteArray, content);
        TestEnv env;
        Seams seams;
        // Points the connection at a file in the test folder that either does not exist or holds
        // the given bytes.
        gConnStr = env.folder() + "/other.mdb";
        if (!content.isEmpty()) {
            QFile f(gConnStr);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(!CopyMonthSalaries("1403", "05", "1403", "06"));
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].style, 0x180000);
        // The path must appear with native separators.
        QVERIFY(seams.boxes[0].text.contains(QDir::toNativeSeparators(gConnStr)));
        if (content.isEmpty()) {
            // The failed copy must not create the missing file.
            QVERIFY(!QFile::exists(gConnStr));
        } else {
            QFile f(gConnStr);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
        // CopyMonthSalaries reports through a box and returns false, while OpenMonthTotals throws
        // platform::Exception on the same unusable file.
        QVERIFY_THROWS_EXCEPTION(platform::Exception, OpenMonthTotals("1403", "05", "", ""));
    }
};

QTEST_MAIN(tst_monthsalaries)
#include "tst_monthsalaries.moc"
