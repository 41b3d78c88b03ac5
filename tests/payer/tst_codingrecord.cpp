/*
 * Checks the coding-table functions in the coding namespace against the test database. Each slot
 * creates a TestEnv first. It then seeds ZELtbCoding rows with addEntry, calls one coding function
 * and compares what comes back, mostly as the SCode list built by codesOf, so an expected list
 * fixes both which rows return and their order. Data-driven slots pair a _data function with a
 * slot that QFETCHes the same column names, so names and types in both must stay in step.
 */
#include "CodingRecord.h"
#include "CodingTexts.h"
#include "Db.h"
#include "State.h"
#include "TestSupport.h"

#include <QTest>

using namespace core;
using namespace payer;

namespace {

// A list number the supplied database does not use.
const QString kFreeList = QStringLiteral("20");

// Writes one row straight into ZELtbCoding with bound parameters, without going through the coding
// functions, so the seeded data does not depend on the code under test. MDesc is always "t" here,
// and no slot reads back a seeded MDesc.
void addEntry(const QString &list, const QString &code, const QString &description)
{
    platform::Connection c(gConnStr);
    c.exec(QStringLiteral("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES (?,?,?,?)"),
           {list, QStringLiteral("t"), code, description});
}

// Keeps row order, so a comparison against a QStringList checks both which codes came back and
// their sequence.
QStringList codesOf(const platform::Rows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.value(QStringLiteral("SCode")).toString();
    return out;
}

} // namespace

class tst_CodingRecord : public QObject
{
    Q_OBJECT

private slots:
    void nextFreeCode_data();
    void nextFreeCode();
    void loadListInNumericOrder();
    void similarDescriptions_data();
    void similarDescriptions();
    void exactCodeSearchMatchesWholeValues();
    void lookupAndSearchInNumericOrder();
    void typedWildcardsMatchLiterally();
    void duplicateDescription();
    void insertTrimsAndKeepsApostrophe();
    void deleteGuard_data();
    void deleteGuard();
    void iranIsNeverDeleted();
    void listsWithoutGuardDelete();
    void addWithNextCode();
};

// The next code is the largest numeric code plus one. {"1","2","10"} gives 11, not the text
// maximum "2" plus one. "01" counts as 1, so with "9" the result is 10. A code that is not a
// number, such as "ab", counts as 0, so {"3","ab"} gives 4. listEmpty is true only when the list
// has no rows, even though a list holding just "0" also yields "1".
void tst_CodingRecord::nextFreeCode_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("listEmpty");
    QTest::addRow("empty list") << QStringList{} << "1" << true;
    QTest::addRow("largest code 0") << QStringList{"0"} << "1" << false;
    QTest::addRow("numeric not text order") << QStringList{"1", "2", "10"} << "11" << false;
    QTest::addRow("leading zero") << QStringList{"01", "9"} << "10" << false;
    QTest::addRow("text code counts 0") << QStringList{"3", "ab"} << "4" << false;
}

void tst_CodingRecord::nextFreeCode()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, expected);
    QFETCH(bool, listEmpty);
    TestEnv env;
    for (const QString &c : codes)
        addEntry(kFreeList, c, "d" + c);
    const coding::NextCode next = coding::NextFreeCode(kFreeList);
    QCOMPARE(next.code, expected);
    QCOMPARE(next.listEmpty, listEmpty);
}

// The row in list 21 must not appear. "10" must come third because ordering is numeric. The SDesc
// check shows whole rows are reordered, not just their codes.
void tst_CodingRecord::loadListInNumericOrder()
{
    TestEnv env;
    addEntry(kFreeList, "10", "ten");
    addEntry(kFreeList, "2", "two");
    addEntry(kFreeList, "1", "one");
    addEntry("21", "3", "other list");
    const platform::Rows rows = coding::LoadList(kFreeList);
    QCOMPARE(codesOf(rows), (QStringList{"1", "2", "10"}));
    QCOMPARE(rows.at(2).value("SDesc").toString(), QString("ten"));
}

// With similar true, each word may occur anywhere in SDesc. "red blue" with allWords needs both
// words, so only code 1 matches; with any word, codes 1, 2 and 3 match. An empty text splits into
// one empty word, which matches all four rows. With similar false a word must equal the whole
// description, so "red green" finds only code 2.
void tst_CodingRecord::similarDescriptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("similar");
    QTest::addColumn<bool>("allWords");
    QTest::addColumn<QStringList>("codes");
    QTest::addRow("all words") << "red blue" << true << true << QStringList{"1"};
    QTest::addRow("any word") << "red blue" << true << false << QStringList{"1", "2", "3"};
    QTest::addRow("empty lists all") << "" << true << true << QStringList{"1", "2", "3", "4"};
    QTest::addRow("exact any") << "red green" << false << false << QStringList{"2"};
}

void tst_CodingRecord::similarDescriptions()
{
    QFETCH(QString, text);
    QFETCH(bool, similar);
    QFETCH(bool, allWords);
    QFETCH(QStringList, codes);
    TestEnv env;
    addEntry(kFreeList, "1", "dark red and blue");
    addEntry(kFreeList, "2", "red");
    addEntry(kFreeList, "3", "blue");
    addEntry(kFreeList, "4", "yellow");
    // Splitting on single blanks is what turns "" into a list holding one empty word.
    QStringList words = text.split(' ');
    QCOMPARE(codesOf(coding::SimilarDescriptions(kFreeList, words, similar, allWords)), codes);
}

// SearchList's fourth argument switches on partial matching. With it false, "1" matches only the
// whole code "1"; with it true, "10" is found as well.
void tst_CodingRecord::exactCodeSearchMatchesWholeValues()
{
    TestEnv env;
    addEntry(kFreeList, "1", "a");
    addEntry(kFreeList, "10", "b");
    QCOMPARE(codesOf(coding::SearchList(kFreeList, "SCode", {"1"}, false, true)), QStringList{"1"});
    QCOMPARE(codesOf(coding::SearchList(kFreeList, "SCode", {"1"}, true, true)),
             (QStringList{"1", "10"}));
}

// Like the grid's own load: "10" after "9", codes shown as numbers.
void tst_CodingRecord::lookupAndSearchInNumericOrder()
{
    TestEnv env;
    addEntry(kFreeList, "10", "red ten");
    addEntry(kFreeList, "9", "red nine");
    addEntry(kFreeList, "02", "red two");
    // "02" comes back as "2", so both functions return codes converted to numbers and sort 2, 9,
    // 10 numerically rather than as text.
    const QStringList expected{"2", "9", "10"};
    QCOMPARE(codesOf(coding::SimilarDescriptions(kFreeList, {"red"}, true, true)), expected);
    QCOMPARE(codesOf(coding::SearchList(kFreeList, "SDesc", {"red"}, true, false)), expected);
}

// Characters the user types are matched literally, not as LIKE wildcards. "%" finds only "50%
// off", and "_" finds only "a_b". The quoted string in the third search is taken as plain text and
// so matches no row.
void tst_CodingRecord::typedWildcardsMatchLiterally()
{
    TestEnv env;
    addEntry(kFreeList, "1", "50% off");
    addEntry(kFreeList, "2", "plain");
    addEntry(kFreeList, "3", "a_b");
    QCOMPARE(codesOf(coding::SearchList(kFreeList, "SDesc", {"%"}, true, true)), QStringList{"1"});
    QCOMPARE(codesOf(coding::SearchList(kFreeList, "SDesc", {"_"}, true, true)), QStringList{"3"});
    QCOMPARE(codesOf(coding::SearchList(kFreeList, "SDesc", {"x' OR '1'='1"}, true, false)),
             QStringList{});
}

void tst_CodingRecord::duplicateDescription()
{
    TestEnv env;
    addEntry(kFreeList, "1", "first");
    // The description is trimmed before comparison, so "  first " counts as the existing "first".
    // The check is limited to one list, so list 21 reports no duplicate.
    QVERIFY(coding::RecordIsDuplicate(kFreeList, "  first "));
    QVERIFY(!coding::RecordIsDuplicate(kFreeList, "second"));
    QVERIFY(!coding::RecordIsDuplicate("21", "first"));
}

void tst_CodingRecord::insertTrimsAndKeepsApostrophe()
{
    TestEnv env;
    // InsertEntry trims every argument and returns the number of affected rows. The apostrophes in
    // the description must be stored unchanged.
    QCOMPARE(coding::InsertEntry(" 20 ", " title ", " 7 ", " O'Brien's "), 1);
    platform::Connection c(gConnStr);
    const platform::Rows rows =
        c.select("SELECT MCode, MDesc, SCode, SDesc FROM ZELtbCoding WHERE MCode = '20'");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value("MDesc").toString(), QString("title"));
    QCOMPARE(rows[0].value("SCode").toString(), QString("7"));
    QCOMPARE(rows[0].value("SDesc").toString(), QString("O'Brien's"));
    QCOMPARE(coding::FindEntry("20", "7").value_or(QString()), QString("O'Brien's"));
    // SCode is matched as stored text, so "07" does not find the row stored as "7".
    QVERIFY(!coding::FindEntry("20", "07").has_value());

    QCOMPARE(coding::UpdateEntry("20", "new title", "7", "changed"), 1);
    QCOMPARE(
        c.scalar("SELECT MDesc || '/' || SDesc FROM ZELtbCoding WHERE MCode = '20'").toString(),
        QString("new title/changed"));
    // Updating a code that does not exist affects zero rows instead of raising an error.
    QCOMPARE(coding::UpdateEntry("20", "t", "8", "none"), 0);
    QCOMPARE(coding::DeleteEntry("20", "7"), 1);
    QCOMPARE(coding::LoadList("20").size(), 0);

    // A key that exists already is refused by the engine.
    coding::InsertEntry("20", "t", "1", "a");
    QVERIFY_THROWS_EXCEPTION(platform::Exception, coding::InsertEntry("20", "t", "1", "b"));
}

// Each row ties a list number to the column that holds its codes and to the refusal line. The slot
// checks list 8 in ZELtbKholList and every other list in ZELtbKarkonan.
void tst_CodingRecord::deleteGuard_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("message");
    QTest::addRow("education") << "1"
                               << "Madrak" << kCodingInUseMadrak;
    QTest::addRow("position") << "2"
                              << "Semat" << kCodingInUseSemat;
    QTest::addRow("job category") << "10"
                                  << "Rasteh" << kCodingInUseRasteh;
    QTest::addRow("country") << "12"
                             << "KeshvarCode" << kCodingInUseKeshvar;
    QTest::addRow("exemption kind") << "13"
                                    << "ShakhsMoafCode" << kCodingInUseMoaf;
    QTest::addRow("employment type") << "15"
                                     << "EstekhdamType" << kCodingInUseEstekhdam;
    QTest::addRow("bank") << "8"
                          << "BankName" << kCodingInUseBank;
}

void tst_CodingRecord::deleteGuard()
{
    QFETCH(QString, list);
    QFETCH(QString, column);
    QFETCH(QString, message);
    TestEnv env;
    // An empty string from DeleteRefusal means the delete is allowed, and nothing references code
    // 5 yet.
    QCOMPARE(coding::DeleteRefusal(list, "5"), QString());

    // A record of another payer than the current one counts; "05" is another code.
    gTFN = "111111111111";
    platform::Connection c(gConnStr);
    if (list == "8")
        c.exec(QString("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, %1) "
                       "VALUES ('222222222222', '1', '1388', '01', '05')")
                   .arg(column));
    else
        c.exec(QString("INSERT INTO ZELtbKarkonan (TFN, MelliCode, %1) "
                       "VALUES ('222222222222', '0012345678', '05')")
                   .arg(column));
    // References are compared as text, so the stored "05" does not block code "5".
    QCOMPARE(coding::DeleteRefusal(list, "5"), QString());
    // Once the reference reads "5", the refusal appears even though the row's TFN differs from
    // gTFN. Its text is the list's line, two carriage returns, then kCodingInUseTail. Code 6 stays
    // unblocked.
    c.exec(list == "8" ? QString("UPDATE ZELtbKholList SET %1 = '5'").arg(column)
                       : QString("UPDATE ZELtbKarkonan SET %1 = '5'").arg(column));
    QCOMPARE(coding::DeleteRefusal(list, "5"), message + "\r\r" + kCodingInUseTail);
    QCOMPARE(coding::DeleteRefusal(list, "6"), QString());
}

void tst_CodingRecord::iranIsNeverDeleted()
{
    TestEnv env;
    // Code 1 of list 12 is refused with kCodingIran and one carriage return even with no
    // referencing rows, while code 2 of the same list is allowed.
    QCOMPARE(coding::DeleteRefusal("12", "1"), kCodingIran + "\r");
    QCOMPARE(coding::DeleteRefusal("12", "2"), QString());
}

void tst_CodingRecord::listsWithoutGuardDelete()
{
    TestEnv env;
    platform::Connection c(gConnStr);
    // Insurance type 5 used by an employee: list 16 has no guard.
    c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, BimehType) VALUES ('1', '2', '5')");
    QCOMPARE(coding::DeleteRefusal("16", "5"), QString());
    // List 17 likewise has no guard, so code 1388 is not refused.
    QCOMPARE(coding::DeleteRefusal("17", "1388"), QString());
}

void tst_CodingRecord::addWithNextCode()
{
    TestEnv env;
    addEntry(kFreeList, "0", "other");
    addEntry(kFreeList, "3", "three");
    // The largest code is 3, so the next code is 4; the description is stored trimmed and the new
    // code is returned. A blank description returns no value and inserts nothing, so the list
    // keeps its three rows.
    QCOMPARE(coding::AddWithNextCode(kFreeList, "title", "  typed  ").value_or(""), QString("4"));
    QCOMPARE(coding::FindEntry(kFreeList, "4").value_or(""), QString("typed"));
    QVERIFY(!coding::AddWithNextCode(kFreeList, "title", "   ").has_value());
    QCOMPARE(coding::LoadList(kFreeList).size(), 3);
}

QTEST_GUILESS_MAIN(tst_CodingRecord)
#include "tst_codingrecord.moc"
