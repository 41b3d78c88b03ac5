/*
 * Tests the coding list upgrade step and its three repair helpers, each against a new test
 * database. Each test opens a connection to the TestEnv database and reshapes ZELtbCoding,
 * ZELtbKarfarma, ZELtbKarkonan or ZELtbKholList with SQL or helper rows. It then hands an
 * UpgradeRun bound to that connection, sometimes with a current payer in tfn, to one maintenance
 * function. Afterwards it compares the tables and run.log with the expected texts. Failures are
 * provoked with triggers that raise ABORT, and the tests check that run.failure is set and what
 * the log holds by then.
 */
#include "CodeRepair.h"
#include "CodingTestRows.h"
#include "CodingUpgrade.h"
#include "Db.h"
#include "ExpectedCodingLines.h"
#include "TestSupport.h"
#include "UpgradeRun.h"

#include <QtTest>

using maintenance::UpgradeRun;
using namespace coding_tests;

namespace {

// The MCode values the coding list step is judged on: codingRows over these lists gives the
// snapshot that is taken before the step and compared after it.
const QStringList kStepLists = {"5", "6", "9", "10", "13", "15", "16", "17", "18", "19"};

// The whole log of the coding list step, as one text.
QString expectedLog(const std::function<bool(int number)> &exists, int lastStatement = 43)
{
    // The expected log is built statement by statement: exists tells, for each statement number,
    // whether its entry was already present. The default lastStatement of 43 covers the whole
    // step, and the insert failure test passes 34 to stop where its failing statement is.
    return lines(expected::codingStepLines(exists, lastStatement));
}

} // namespace

class tst_CodingUpgrade : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new TestEnv, so database changes made by one test are not read by the next.
    void init() { m_env.reset(new TestEnv); }
    void cleanup() { m_env.reset(); }

    void suppliedListsLogExistingEntriesAndStayAsSupplied();
    void oldListsGetTheNewEntriesTitlesAndDescriptions();
    void userEditedListKeepsItsEntriesAndGetsOfficialTexts();
    void subTypeRemap_data();
    void subTypeRemap();
    void remapWithoutCurrentPayerChangesNothing();
    void insertFailureEndsTheStepAndFailsTheRun();

    void deleteUserAddedRecords_data();
    void deleteUserAddedRecords();
    void updateEmployees_data();
    void updateEmployees();
    void updateSummaryListBanks();
    void repairMethodFailureShowsItsBoxAndLogsNothing_data();
    void repairMethodFailureShowsItsBoxAndLogsNothing();

private:
    // Created in init and dropped in cleanup; dbPath() gives the database file each test connects
    // to.
    std::unique_ptr<TestEnv> m_env;
};

// A database as supplied already holds every entry, so every statement logs as existing and the
// step leaves the listed rows exactly as they were.
void tst_CodingUpgrade::suppliedListsLogExistingEntriesAndStayAsSupplied()
{
    platform::Connection db(m_env->dbPath());
    const QStringList supplied = codingRows(db, kStepLists);
    UpgradeRun run{db};
    maintenance::InsertNewCodingRecords(run);

    QCOMPARE(run.log, expectedLog([](int) { return true; }));
    QVERIFY(run.failure.isEmpty());
    QCOMPARE(codingRows(db, kStepLists), supplied);
}

// Mimics older lists by removing entries, giving titles and descriptions stale texts and adding
// extra entries. The step must bring the rows back to the supplied snapshot exactly, and every
// statement logs as not existing.
void tst_CodingUpgrade::oldListsGetTheNewEntriesTitlesAndDescriptions()
{
    platform::Connection db(m_env->dbPath());
    const QStringList supplied = codingRows(db, kStepLists);
    // The lists as an earlier version held them.
    db.exec("DELETE FROM ZELtbCoding WHERE (MCode = '9' AND SCode = '3') OR (MCode = '10' AND "
            "val(SCode) >= 10) OR (MCode = '15' AND val(SCode) >= 7) OR (MCode = '16' AND SCode "
            "= '3') OR (MCode = '6' AND val(SCode) >= 3) OR MCode IN ('17', '18', '19')");
    db.exec("UPDATE ZELtbCoding SET MDesc = 'old title' WHERE MCode IN ('5', '6', '16')");
    // List 5 gets entries 3 and 4, which are not in the snapshot, so the final comparison shows
    // the step removes them.
    db.exec("INSERT INTO ZELtbCoding VALUES ('5', 'old title', '3', 'a'), ('5', 'old title', '4', "
            "'b')");
    db.exec("UPDATE ZELtbCoding SET SDesc = 'old' WHERE (MCode = '6' AND SCode IN ('1', '2')) OR "
            "(MCode = '13' AND SCode IN ('1', '3', '4', '5', '6', '7', '8'))");
    UpgradeRun run{db};
    maintenance::InsertNewCodingRecords(run);

    QCOMPARE(run.log, expectedLog([](int) { return false; }));
    QVERIFY(run.failure.isEmpty());
    QCOMPARE(codingRows(db, kStepLists), supplied);
}

// Checks a list the user changed. List 10 keeps the user's extra entry 19, but its edited entry 10
// gets the supplied description back. The entry deleted from list 13 and entry 2 of list 19
// return. Only statement 39 logs as not existing.
void tst_CodingUpgrade::userEditedListKeepsItsEntriesAndGetsOfficialTexts()
{
    platform::Connection db(m_env->dbPath());
    const QStringList supplied10 = codingRows(db, {"10"});
    const QStringList supplied13 = codingRows(db, {"13"});
    db.exec("UPDATE ZELtbCoding SET SDesc = 'guards of my own' WHERE MCode = '10' AND SCode = "
            "'10'");
    // The extra entry uses list 10's own title, so the only difference from the supplied rows is
    // the user's code and description.
    db.exec("INSERT INTO ZELtbCoding VALUES ('10', 'رسته شغلي', '19', 'my category')");
    db.exec("DELETE FROM ZELtbCoding WHERE MCode = '13' AND SCode = '7'");
    db.exec("DELETE FROM ZELtbCoding WHERE MCode = '19' AND SCode = '2'");
    UpgradeRun run{db};
    maintenance::InsertNewCodingRecords(run);

    QCOMPARE(run.log, expectedLog([](int n) { return n != 39; }));
    QCOMPARE(codingRows(db, {"10"}),
             supplied10 + QStringList{QString::fromUtf8("10|رسته شغلي|19|my category")});
    QCOMPARE(codingRows(db, {"13"}), supplied13);
    // Entry 2 of list 19, deleted above, is present again.
    QCOMPARE(codes(db, "19"), (QStringList{"1", "2", "3"}));
}

// Each row gives the current payer's SMoadiType before and after the step, and kept marks values
// the mapping leaves alone and reports in the log. For example, 2 becomes 6 and 1 becomes 3, while
// 4 and 7 stay as they are. The value 9 is kept and logged. The value '02' is also kept, so the
// match is on text: it does not count as 2. A null stays null with no log line.
void tst_CodingUpgrade::subTypeRemap_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<bool>("kept");
    QTest::addRow("2 becomes 6, not 3") << QVariant("2") << QVariant("6") << false;
    QTest::addRow("1 becomes 3") << QVariant("1") << QVariant("3") << false;
    QTest::addRow("new code 4 stays") << QVariant("4") << QVariant("4") << false;
    QTest::addRow("new code 7 stays") << QVariant("7") << QVariant("7") << false;
    QTest::addRow("unmapped 9 kept") << QVariant("9") << QVariant("9") << true;
    QTest::addRow("unmapped 02 kept") << QVariant("02") << QVariant("02") << true;
    QTest::addRow("none stays none") << QVariant() << QVariant() << false;
}

// Only the payer named in run.tfn is remapped; the other payer's '2' must still be '2' afterwards.
void tst_CodingUpgrade::subTypeRemap()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);
    QFETCH(bool, kept);
    platform::Connection db(m_env->dbPath());
    addPayerRow(db, kPayer, "00000");
    addPayerRow(db, kOtherPayer, "00000");
    // The before value is bound as is, so a null QVariant sets SMoadiType to NULL.
    db.exec("UPDATE ZELtbKarfarma SET SMoadiType = ? WHERE TFN = ?", {before, kPayer});
    db.exec("UPDATE ZELtbKarfarma SET SMoadiType = '2' WHERE TFN = ?", {kOtherPayer});
    UpgradeRun run{db};
    run.tfn = kPayer;
    maintenance::InsertNewCodingRecords(run);

    const QVariant now = db.scalar("SELECT SMoadiType FROM ZELtbKarfarma WHERE TFN = ?", {kPayer});
    // A null and an empty text both give an empty toString, so nullness is compared separately
    // from the text.
    QCOMPARE(now.isNull(), after.isNull());
    QCOMPARE(now.toString(), after.toString());
    QCOMPARE(db.scalar("SELECT SMoadiType FROM ZELtbKarfarma WHERE TFN = ?", {kOtherPayer}),
             QVariant("2"));
    QString log = expectedLog([](int) { return true; });
    if (kept)
        log += lines({expected::kSubTypeKept.arg(before.toString())});
    QCOMPARE(run.log, log);
}

// With run.tfn left unset, no payer's SMoadiType is remapped, not even '2', and the log has no
// kept line.
void tst_CodingUpgrade::remapWithoutCurrentPayerChangesNothing()
{
    platform::Connection db(m_env->dbPath());
    addPayerRow(db, kPayer, "00000");
    db.exec("UPDATE ZELtbKarfarma SET SMoadiType = '2'");
    UpgradeRun run{db};
    maintenance::InsertNewCodingRecords(run);
    QCOMPARE(db.scalar("SELECT SMoadiType FROM ZELtbKarfarma"), QVariant("2"));
    QCOMPARE(run.log, expectedLog([](int) { return true; }));
}

// List 18 is emptied so the step must insert into it, and a trigger refuses those inserts. The log
// then ends with statement 34's failed line, with no line after it, and run.failure is set.
void tst_CodingUpgrade::insertFailureEndsTheStepAndFailsTheRun()
{
    platform::Connection db(m_env->dbPath());
    db.exec("DELETE FROM ZELtbCoding WHERE MCode = '18'");
    db.exec("CREATE TRIGGER refuse18 BEFORE INSERT ON ZELtbCoding WHEN NEW.MCode = '18' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    UpgradeRun run{db};
    maintenance::InsertNewCodingRecords(run);

    QString log = expectedLog([](int) { return true; }, 34);
    log += lines({QString::fromUtf16(expected::kStatementLines[34].failed)});
    QCOMPARE(run.log, log);
    QVERIFY(!run.failure.isEmpty());
}

// Each row fills one list with the before codes and expects the after codes once the deletion runs
// with the given limit. Here codes compare as numbers: for list 1 with limit 8, '08' and '8' stay,
// while '9', '010' and '12' go. A list with nothing to delete still logs its line, and an empty
// logLine (list 17) expects an empty log.
void tst_CodingUpgrade::deleteUserAddedRecords_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("logLine");
    QTest::addRow("education: 08 kept, 9 and 010 deleted")
        << "1"
        << "8" << QStringList{"0", "1", "8", "08", "9", "010", "12"}
        << QStringList{"0", "1", "08", "8"} << expected::kDeletion1;
    QTest::addRow("nothing to delete still logs")
        << "1"
        << "8" << QStringList{"1", "2"} << QStringList{"1", "2"} << expected::kDeletion1;
    QTest::addRow("job categories") << "10"
                                    << "9" << QStringList{"0", "9", "10", "18"}
                                    << QStringList{"0", "9"} << expected::kDeletion10;
    QTest::addRow("exemption kinds above 8 name 11")
        << "13"
        << "8" << QStringList{"0", "8", "9", "11"} << QStringList{"0", "8"}
        << expected::kDeletion13;
    QTest::addRow("employment types")
        << "15"
        << "6" << QStringList{"6", "7"} << QStringList{"6"} << expected::kDeletion15;
    QTest::addRow("banks") << "8"
                           << "17" << QStringList{"0", "17", "18", "99"} << QStringList{"0", "17"}
                           << expected::kDeletion8;
    QTest::addRow("annual exemptions log nothing")
        << "17"
        << "1387" << QStringList{"1386", "1387", "1388", "1390"} << QStringList{"1386", "1387"}
        << QString();
}

// The chosen list is replaced by rows with the before codes; list 2's snapshot confirms that rows
// of other lists are left alone.
void tst_CodingUpgrade::deleteUserAddedRecords()
{
    QFETCH(QString, list);
    QFETCH(QString, limit);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, logLine);
    platform::Connection db(m_env->dbPath());
    const QStringList otherList = codingRows(db, {"2"});
    db.exec("DELETE FROM ZELtbCoding WHERE MCode = ?", {list});
    for (const QString &code : before)
        db.exec("INSERT INTO ZELtbCoding VALUES (?, 't', ?, 'd')", {list, code});
    UpgradeRun run{db};
    maintenance::DeleteZELtbCodingUserAddedRecords(run, list, limit);
    QCOMPARE(codes(db, list), after);
    QCOMPARE(codingRows(db, {"2"}), otherList);
    QCOMPARE(run.log, logLine.isEmpty() ? QString() : lines({logLine}));
}

// Each row names a coding list, the employee column that holds its codes, the limit, the code that
// replaces values above the limit, and the log line.
void tst_CodingUpgrade::updateEmployees_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("logLine");
    QTest::addRow("education") << "1"
                               << "Madrak"
                               << "8"
                               << "1" << expected::kRecords1;
    QTest::addRow("job category") << "10"
                                  << "Rasteh"
                                  << "9"
                                  << "0" << expected::kRecords10;
    QTest::addRow("exemption kind") << "13"
                                    << "ShakhsMoafCode"
                                    << "11"
                                    << "0" << expected::kRecords13;
    QTest::addRow("employment type") << "15"
                                     << "EstekhdamType"
                                     << "6"
                                     << "0" << expected::kRecords15;
}

// The current payer gets four employees: one at the limit, one at the limit with a leading zero,
// one just above and one zero-padded far above. With education and limit 8 the values are "8",
// "08", "9" and "011". The first two stay and the last two become "1", so '08' counts as 8 and
// '011' as 11. The other payer's value and a null code stay as they are.
void tst_CodingUpgrade::updateEmployees()
{
    QFETCH(QString, list);
    QFETCH(QString, column);
    QFETCH(QString, limit);
    QFETCH(QString, replacement);
    QFETCH(QString, logLine);
    platform::Connection db(m_env->dbPath());
    const int l = limit.toInt();
    // Current payer: at the limit, the limit with a leading zero, one above, far above.
    const QStringList values = {QString::number(l), "0" + QString::number(l),
                                QString::number(l + 1), "0" + QString::number(l + 3)};
    for (int i = 0; i < values.size(); ++i) {
        // Distinct MelliCode keys, starting at 1000000000, let the checks below find each
        // employee.
        const QString melli = QString::number(1000000000 + i);
        addEmployee(db, kPayer, melli, column, values[i]);
    }
    addEmployee(db, kOtherPayer, "2000000000", column, QString::number(l + 1));
    addEmployeeRow(db, kPayer, "3000000000"); // no code at all

    UpgradeRun run{db};
    run.tfn = kPayer;
    maintenance::UpdateZELtbKarkonan(run, list, limit, replacement);

    QCOMPARE(employeeCode(db, column, kPayer, "1000000000").toString(), values[0]);
    QCOMPARE(employeeCode(db, column, kPayer, "1000000001").toString(), values[1]);
    QCOMPARE(employeeCode(db, column, kPayer, "1000000002").toString(), replacement);
    QCOMPARE(employeeCode(db, column, kPayer, "1000000003").toString(), replacement);
    QCOMPARE(employeeCode(db, column, kOtherPayer, "2000000000").toString(),
             QString::number(l + 1));
    QVERIFY(employeeCode(db, column, kPayer, "3000000000").isNull());
    QCOMPARE(run.log, lines({logLine}));
}

// Summary rows for the current payer carry banks 0, 17, 18, 099 and null. Afterwards 0 and 17
// stay, 18 and 099 become 0 and null stays null, so 17 is the highest bank kept. The other payer's
// 18 is not touched.
void tst_CodingUpgrade::updateSummaryListBanks()
{
    platform::Connection db(m_env->dbPath());
    const QVariantList banks = {"0", "17", "18", "099", QVariant()};
    for (int i = 0; i < banks.size(); ++i)
        addSummary(db, kPayer, QString("0%1").arg(i + 1), banks[i]);
    addSummary(db, kOtherPayer, "01", "18");
    UpgradeRun run{db};
    run.tfn = kPayer;
    maintenance::UpdateZELtbKholList(run);

    QStringList now;
    for (const platform::Row &r :
         db.select("SELECT BankName FROM ZELtbKholList WHERE TFN = ? ORDER BY TaxMonth", {kPayer}))
        now << (r.isNull(0) ? QString("null") : r.value(0).toString());
    QCOMPARE(now, (QStringList{"0", "17", "0", "0", "null"}));
    QCOMPARE(bank(db, kOtherPayer, "01"), QVariant("18"));
    QCOMPARE(run.log, lines({expected::kRecords8}));
}

// method selects which repair function runs; title is the message box title that function is
// expected to show.
void tst_CodingUpgrade::repairMethodFailureShowsItsBoxAndLogsNothing_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("title");
    QTest::addRow("deletion") << 0 << "DeleteZELtbCodingUserAddedRecords";
    QTest::addRow("employees") << 1 << "Update";
    QTest::addRow("summary lists") << 2 << "Update";
}

// All three tables refuse the change their function would make. Each method must show exactly one
// box with its title and style, add nothing to the log and set run.failure, and the employee's
// code stays '12'.
void tst_CodingUpgrade::repairMethodFailureShowsItsBoxAndLogsNothing()
{
    QFETCH(int, method);
    QFETCH(QString, title);
    platform::Connection db(m_env->dbPath());
    // Seeds values above each method's limit so that every method has a row to delete or update.
    addEmployee(db, kPayer, "1000000000", "Madrak", "12");
    addSummary(db, kPayer, "01", "18");
    db.exec("INSERT INTO ZELtbCoding VALUES ('1', 't', '12', 'd')");
    // The deletion method deletes from ZELtbCoding and the other two update their tables, so each
    // trigger refuses the statement kind that its table would receive.
    for (const char *table : {"ZELtbCoding", "ZELtbKarkonan", "ZELtbKholList"}) {
        const char *verb = QByteArray(table) == "ZELtbCoding" ? "DELETE" : "UPDATE";
        db.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON %1 BEGIN SELECT "
                               "RAISE(ABORT, 'refused'); END")
                    .arg(QLatin1String(table), QLatin1String(verb)));
    }
    Seams seams;
    UpgradeRun run{db};
    run.tfn = kPayer;
    if (method == 0)
        maintenance::DeleteZELtbCodingUserAddedRecords(run, "1", "8");
    else if (method == 1)
        maintenance::UpdateZELtbKarkonan(run, "1", "8", "1");
    else
        maintenance::UpdateZELtbKholList(run);

    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].title, title);
    QCOMPARE(seams.boxes[0].style, 0x30);
    QVERIFY(!hasLatinBesides(seams.boxes[0].text, QString()));
    QCOMPARE(run.log, QString());
    QVERIFY(!run.failure.isEmpty());
    QCOMPARE(employeeCode(db, "Madrak", kPayer, "1000000000"), QVariant("12"));
}

QTEST_MAIN(tst_CodingUpgrade)
#include "tst_codingupgrade.moc"
