/*
 * Checks how a summary list record moves between its window-box form and the ZELtbKholList table.
 * The box converters for amounts, dates and banks are tested alone. Insert, update, delete and
 * load are then run against a fresh TestEnv, and the stored rows are read back column by column.
 * The Seams object collects every message box, so each test checks both the table and the boxes
 * shown. Failure tests hold a lock from another connection or move the database file away, then
 * expect one box with the statement's text and title and an unchanged table.
 */
#include "BidiText.h"
#include "Db.h"
#include "Error.h"
#include "State.h"
#include "SummaryRecord.h"
#include "SummaryRecordTexts.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace summary;
using platform::Connection;

namespace {

// kTfn is also put in core::gTFN by init. kOtherTfn begins with '2', so its rows sort after kTfn's
// under storedRows' ORDER BY TFN.
const QString kTfn = QStringLiteral("123456789012");
const QString kOtherTfn = QStringLiteral("210987654321");

using Values = QHash<QString, QString>;

// A list paid by cheque, as the window's boxes hold it.
KholRecord chequeList(const QString &month = QStringLiteral("04"))
{
    // Amounts carry thousands separators as typed, and dates and the bank go through the same
    // converters the window uses. A few boxes are left empty so the tests see empty values kept as
    // empty.
    KholRecord r;
    r.TFN = kTfn;
    r.KholListType = QStringLiteral("1");
    r.TaxYear = QStringLiteral("1403");
    r.TaxMonth = month;
    r.JariSumHogog = QStringLiteral("12,500,000");
    r.JariSumMashmol = QStringLiteral("9,000,000");
    r.JariTax = QStringLiteral("450,000");
    r.JariJarimeDo = QStringLiteral("9,000");
    r.JariJarimeBist = QStringLiteral("0");
    r.JariBedehiTax = QString();
    r.GablSumHogog = QStringLiteral("37,500,000");
    r.GablSumMashmol = QStringLiteral("27,000,000");
    r.GablTax = QStringLiteral("1,350,000");
    r.GablJarimeDo = QString();
    r.GablJarimeBist = QString();
    r.GablBedehiTax = QString();
    r.RoznameDate = DateValue("1403", "05", "10");
    r.KarkonanNo = QStringLiteral("1,234");
    r.KharejiNo = QStringLiteral("12");
    r.NahveyePardakht = kPayCheque;
    r.ChequeSeriNo = QStringLiteral("123456789012345");
    r.ChequeDate = DateValue("1403", "05", "12");
    r.BankName = BankValue(QVariant(12));
    r.ShobeName = QStringLiteral("مرکزي");
    r.HesabNo = QStringLiteral("1234567890123");
    r.MablagPardakhti = QStringLiteral("459,000");
    return r;
}

// What the cheque list above is stored as.
Values storedChequeList()
{
    // Matches chequeList only for month 04. Separators are gone, dates are eight digits, and the
    // cheque method is stored as "2". Empty boxes are stored as empty text rather than Null, which
    // storedRows would show as "<null>".
    return {{"TFN", kTfn},
            {"KholListType", "1"},
            {"TaxYear", "1403"},
            {"TaxMonth", "04"},
            {"JariSumHogog", "12500000"},
            {"JariSumMashmol", "9000000"},
            {"JariTax", "450000"},
            {"JariJarimeDo", "9000"},
            {"JariJarimeBist", "0"},
            {"JariBedehiTax", ""},
            {"GablSumHogog", "37500000"},
            {"GablSumMashmol", "27000000"},
            {"GablTax", "1350000"},
            {"GablJarimeDo", ""},
            {"GablJarimeBist", ""},
            {"GablBedehiTax", ""},
            {"RoznameDate", "14030510"},
            {"KarkonanNo", "1234"},
            {"KharejiNo", "12"},
            {"NahveyePardakht", "2"},
            {"ChequeSeriNo", "123456789012345"},
            {"ChequeDate", "14030512"},
            {"BankName", "12"},
            {"ShobeName", QStringLiteral("مرکزي")},
            {"HesabNo", "1234567890123"},
            {"MablagPardakhti", "459000"}};
}

// Each key's position in KholRecord::columns() picks the field pointer at the same position in
// fields(), so both lists must share one order. Every key must be a column name.
void set(KholRecord &r, const Values &changes)
{
    const QStringList &names = KholRecord::columns();
    const auto fields = r.fields();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        *fields[names.indexOf(it.key())] = it.value();
}

// Every stored row of the table, column by column, as text (Null as "<null>").
QList<Values> storedRows()
{
    // Opens its own connection on each call. The sort fixes positions: after insertThreeLists, [0]
    // is the payer's month 03, [1] its month 04 and [2] the other payer. Null is written as
    // "<null>" so a Null cell never equals an expected empty string.
    Connection c(core::gConnStr);
    QList<Values> out;
    for (const platform::Row &row :
         c.select("SELECT * FROM ZELtbKholList ORDER BY TFN, TaxYear, TaxMonth")) {
        Values v;
        for (const QString &name : KholRecord::columns())
            v[name] = row.isNull(name) ? QStringLiteral("<null>") : row.value(name).toString();
        out << v;
    }
    return out;
}

// Scans every row for the three key columns and returns an empty hash when none matches.
Values storedRow(const KholKey &key)
{
    for (const Values &v : storedRows())
        if (v["TFN"] == key.TFN && v["TaxYear"] == key.TaxYear && v["TaxMonth"] == key.TaxMonth)
            return v;
    return {};
}

// InsertKholRow returns the count of rows it affected, which must be exactly one.
void insert(const KholRecord &r)
{
    Connection c(core::gConnStr);
    QCOMPARE(InsertKholRow(c, r), 1);
}

// Months 03 and 04 of the payer, and month 04 of another payer.
void insertThreeLists()
{
    // All three rows share year 1403 and differ only in TFN or month, so each has its own key.
    insert(chequeList("03"));
    insert(chequeList("04"));
    KholRecord other = chequeList("04");
    other.TFN = kOtherTfn;
    insert(other);
}

} // namespace

class tst_summaryrecord : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and data row, so each starts with a new environment, an
    // empty box list and the test payer as core::gTFN.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        core::gTFN = kTfn;
    }
    void cleanup()
    {
        // Drops the seams before the environment, the reverse of the order init made them in.
        m_seams.reset();
        m_env.reset();
    }

    // Examples: "1,234,567" is stored as "1234567". " 0012 " is trimmed and loses its leading
    // zeros to give "12". Blanks give "". A one-digit month makes the whole date "" rather than
    // being padded. A bank code of 0 stays "0", while no selection gives "".
    void boxValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("stored");
        QTest::addRow("amount with separators")
            << "amount" << QStringList{"1,234,567"} << "1234567";
        QTest::addRow("amount zero") << "amount" << QStringList{"0"} << "0";
        QTest::addRow("amount empty") << "amount" << QStringList{""} << "";
        QTest::addRow("amount blanks") << "amount" << QStringList{"  "} << "";
        QTest::addRow("amount leading zeros") << "amount" << QStringList{" 0012 "} << "12";
        QTest::addRow("count with separator") << "amount" << QStringList{"1,234"} << "1234";
        QTest::addRow("fifteen digits")
            << "amount" << QStringList{"999,999,999,999,999"} << "999999999999999";
        QTest::addRow("date of eight") << "date" << QStringList{"1389", "01", "15"} << "13890115";
        QTest::addRow("month of one digit") << "date" << QStringList{"1389", "1", "15"} << "";
        QTest::addRow("date with blanks")
            << "date" << QStringList{" 1389", "01 ", "15"} << "13890115";
        QTest::addRow("no date") << "date" << QStringList{"", "", ""} << "";
        QTest::addRow("bank 0") << "bank" << QStringList{"0"} << "0";
        QTest::addRow("bank 12") << "bank" << QStringList{"12"} << "12";
        QTest::addRow("no bank") << "bank" << QStringList{} << "";
    }
    void boxValues()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, input);
        QFETCH(QString, stored);
        // kind picks the converter, and each input entry is one box.
        if (kind == "amount")
            QCOMPARE(AmountValue(input[0]), stored);
        else if (kind == "date")
            QCOMPARE(DateValue(input[0], input[1], input[2]), stored);
        else // the bank list's items carry their code as a number
            QCOMPARE(BankValue(input.isEmpty() ? QVariant() : QVariant(input[0].toInt())), stored);
    }

    // The same cases stored by an insert and by an update of a saved list.
    void storedRecord_data()
    {
        // typed holds the boxes changed on chequeList through set, and stored holds the columns
        // changed on storedChequeList. An empty pair means the plain cheque list.
        QTest::addColumn<bool>("byUpdate");
        QTest::addColumn<Values>("typed");
        QTest::addColumn<Values>("stored");
        const QList<std::tuple<const char *, Values, Values>> cases = {
            {"cheque", {}, {}},
            {"bank 0", {{"BankName", BankValue(QVariant(0))}}, {{"BankName", "0"}}},
            {"no bank", {{"BankName", BankValue(QVariant())}}, {{"BankName", ""}}},
            {"apostrophes",
             {{"ShobeName", QStringLiteral("شعبه 'مرکزي'")}, {"HesabNo", "12'34"}},
             {{"ShobeName", QStringLiteral("شعبه 'مرکزي'")}, {"HesabNo", "12'34"}}},
            {"seven-character journal date", {{"RoznameDate", "1389115"}}, {{"RoznameDate", ""}}},
            {"empty amounts",
             {{"JariJarimeDo", ""}, {"KharejiNo", ""}, {"GablTax", "  "}},
             {{"JariJarimeDo", ""}, {"KharejiNo", ""}, {"GablTax", ""}}},
            {"method 3 clears the cheque and pays 0",
             {{"NahveyePardakht", kPayNone}},
             {{"NahveyePardakht", "3"},
              {"ChequeSeriNo", ""},
              {"ChequeDate", ""},
              {"BankName", ""},
              {"ShobeName", ""},
              {"HesabNo", ""},
              {"MablagPardakhti", "0"}}},
            {"cash has no cheque",
             {{"NahveyePardakht", kPayCash}},
             {{"NahveyePardakht", "1"},
              {"ChequeSeriNo", ""},
              {"ChequeDate", ""},
              {"BankName", ""},
              {"ShobeName", ""},
              {"HesabNo", ""}}},
        };
        // Each case runs twice, once by insert and once by update, and the row name is prefixed
        // with the mode.
        for (bool byUpdate : {false, true})
            for (const auto &[name, typed, stored] : cases)
                QTest::addRow("%s %s", byUpdate ? "update" : "insert", name)
                    << byUpdate << typed << stored;
    }
    void storedRecord()
    {
        QFETCH(bool, byUpdate);
        QFETCH(Values, typed);
        QFETCH(Values, stored);
        // In update mode a row with the same key is saved first, with JariTax, KarkonanNo and the
        // method changed to cash. The expected row then shows that the update replaced these
        // columns.
        KholRecord r = chequeList();
        set(r, typed);
        if (byUpdate) {
            KholRecord first = chequeList();
            set(first, {{"JariTax", "1"}, {"KarkonanNo", "1"}, {"NahveyePardakht", kPayCash}});
            insert(first);
            QVERIFY(UpdateKholRecord(r));
        } else {
            QVERIFY(InsertKholRecord(r));
        }
        // A successful statement shows no box.
        QVERIFY(m_seams->boxes.isEmpty());
        Values expected = storedChequeList();
        for (auto it = stored.begin(); it != stored.end(); ++it)
            expected[it.key()] = it.value();
        const QList<Values> rows = storedRows();
        // One row shows the update replaced the saved row instead of adding one.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), expected);

        // The load gives back what is stored.
        Connection c(core::gConnStr);
        // LoadKholRecord returns the stored form of each column, so its toList is compared with
        // the expected texts in column order, not with the separator form typed.
        const std::optional<KholRecord> loaded = LoadKholRecord(c, r.key());
        QVERIFY(loaded);
        QCOMPARE(loaded->toList(), [&] {
            QStringList l;
            for (const QString &name : KholRecord::columns())
                l << expected[name];
            return l;
        }());
    }

    // Only the row with the record's key may change, and its key columns keep their values.
    // JariTax "7,000" comes back as "7000".
    void updateChangesNoKeyColumn()
    {
        insertThreeLists();
        const QList<Values> before = storedRows();

        KholRecord r = chequeList("04");
        r.JariTax = QStringLiteral("7,000");
        Connection c(core::gConnStr);
        QCOMPARE(UpdateKholRow(c, r), 1);
        QList<Values> after = storedRows();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after[0], before[0]); // month 03 of the payer
        QCOMPARE(after[2], before[2]); // the other payer's month 04
        QCOMPARE(after[1]["JariTax"], QStringLiteral("7000"));
        for (const char *key : {"TFN", "KholListType", "TaxYear", "TaxMonth"})
            QCOMPARE(after[1][key], before[1][key]);

        // A key without a row: nothing changes, nothing is reported.
        QCOMPARE(UpdateKholRow(c, chequeList("05")), 0);
        QVERIFY(UpdateKholRecord(chequeList("05")));
        QVERIFY(m_seams->boxes.isEmpty());
        QCOMPARE(storedRows(), after);
    }

    // The second insert has the same key but different values. It must be refused, not merged or
    // replaced.
    void secondInsertIsADuplicate()
    {
        insert(chequeList());
        const QList<Values> before = storedRows();
        KholRecord again = chequeList();
        again.JariTax = QStringLiteral("1");
        again.ShobeName = QStringLiteral("ديگر");
        {
            // The connection lives only inside this block, so it is gone before the table is read
            // again.
            Connection c(core::gConnStr);
            try {
                InsertKholRow(c, again);
                QFAIL("the second insert was taken");
            } catch (const platform::Exception &e) {
                QVERIFY(e.isDuplicateKey());
                QCOMPARE(e.error().kind, platform::ErrorKind::DuplicateKey);
            }
        }
        QCOMPARE(storedRows(), before);

        // InsertKholRecord takes the same refusal without throwing, returns false and shows the
        // add box.
        QVERIFY(!InsertKholRecord(again));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kKholAddFailedText);
        QCOMPARE(m_seams->boxes[0].title, QStringLiteral("Add"));
        QCOMPARE(m_seams->boxes[0].style, 0x30);
        QCOMPARE(storedRows(), before);
    }

    // Of the three lists only the payer's month 04 goes. Afterwards a load of that key is empty,
    // and a second delete affects 0 rows.
    void deleteRemovesOnlyItsKey()
    {
        insertThreeLists();

        QVERIFY(DeleteKholRecord(chequeList("04").key()));
        QVERIFY(m_seams->boxes.isEmpty());
        const QList<Values> rows = storedRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]["TaxMonth"], QStringLiteral("03"));
        QCOMPARE(rows[1]["TFN"], kOtherTfn);
        Connection c(core::gConnStr);
        QVERIFY(!LoadKholRecord(c, chequeList("04").key()));
        QCOMPARE(DeleteKholRow(c, chequeList("04").key()), 0);
    }

    // A database that refuses the statement: the box of the statement, in
    // Persian with the path, and the table as it was.
    void failureIsReported_data()
    {
        // command selects the statement: 0 insert, 1 update, 2 delete.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addRow("insert") << 0 << kKholAddFailedText << "Add";
        QTest::addRow("update") << 1 << kKholUpdateFailedText << "Update";
        QTest::addRow("delete") << 2 << kKholDeleteFailedText << "Delete";
    }
    void failureIsReported()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        QFETCH(QString, title);
        insert(chequeList("04"));
        const QList<Values> before = storedRows();
        // The insert uses month 05 so its key is new and only the lock can make it fail. Update
        // and delete target the stored month 04.
        KholRecord r = chequeList(command == 0 ? "05" : "04");
        r.JariTax = QStringLiteral("1");
        bool done = true;
        {
            // The lock is held only for the call and is released at the end of the block, before
            // the table is read.
            ForeignLock lock(core::gConnStr, ForeignLock::Read);
            done = command == 0   ? InsertKholRecord(r)
                   : command == 1 ? UpdateKholRecord(r)
                                  : DeleteKholRecord(r.key());
        }
        QVERIFY(!done);
        QCOMPARE(m_seams->boxes.size(), 1);
        // The box text ends with the statement's text and contains the database path.
        // hasLatinBesides checks that no other Latin text appears.
        QVERIFY(m_seams->boxes[0].text.endsWith(text));
        QVERIFY(m_seams->boxes[0].text.contains(core::gConnStr));
        QVERIFY(!hasLatinBesides(m_seams->boxes[0].text, core::gConnStr));
        QCOMPARE(m_seams->boxes[0].title, title);
        QCOMPARE(m_seams->boxes[0].style, 0x30);
        QCOMPARE(storedRows(), before);
    }

    // The database file is gone: the box says so and names the file, as for
    // every other fault of the file.
    void missingDatabaseIsNamed_data() { failureIsReported_data(); }
    // Each statement is tried with the database file moved away, after one row was stored.
    void missingDatabaseIsNamed()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        QFETCH(QString, title);
        insert(chequeList("04"));
        // Closes the kept connection so the call has to reach the database through its path.
        platform::closeKeptConnection();
        const QString moved = core::gConnStr + QStringLiteral(".away");
        QVERIFY(QFile::rename(core::gConnStr, moved));
        const KholRecord r = chequeList(command == 0 ? "05" : "04");
        const bool done = command == 0   ? InsertKholRecord(r)
                          : command == 1 ? UpdateKholRecord(r)
                                         : DeleteKholRecord(r.key());
        // The file is renamed back before any check, so a failed check does not leave it moved.
        QVERIFY(QFile::rename(moved, core::gConnStr));
        QVERIFY(!done);
        QCOMPARE(m_seams->boxes.size(), 1);
        // The expected text is a fixed Persian line with the path passed through
        // platform::isolatePath, then CRLF, then the statement's own text.
        QCOMPARE(m_seams->boxes[0].text, QStringLiteral("پايگاه اطلاعاتي يافت نشد: ") +
                                             platform::isolatePath(core::gConnStr) +
                                             QStringLiteral("\r\n") + text);
        QCOMPARE(m_seams->boxes[0].title, title);
        QCOMPARE(m_seams->boxes[0].style, 0x30);
    }

private:
    // Both are made by init for each test and released by cleanup.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

// The test class is declared in this source file, so its moc output is included here.
QTEST_MAIN(tst_summaryrecord)
#include "tst_summaryrecord.moc"
