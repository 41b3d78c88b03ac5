/*
 * Tests the payer record rules against the ZELtbKarfarma table. They cover the number normalizers,
 * the key and data checks, the head-office test, the second signer tags, the one-payer rule,
 * insert, update, find and delete, the delete refusal, and the payer grid's rows and columns. Each
 * check that fails returns a result with text, style, title and the field to focus, and the tests
 * compare all four. Saving functions report through message boxes that the tests read from
 * m_seams->boxes. Stored rows are read back through payerRows with a separate Connection, not
 * through the functions under test.
 */
#include "Db.h"
#include "ExpectedPayerTexts.h"
#include "Messages.h"
#include "PayerBrowse.h"
#include "PayerRecord.h"
#include "State.h"
#include "TestSupport.h"

#include <QTest>

using namespace core;
using namespace payer;

using payer::PayerValues;
using platform::Connection;

namespace {

// Texts and titles as the user sees them.
const QString kMsgNationalCode10 = QStringLiteral(" کد ملي پرداخت کننده حقوق بايد 10 رقمي باشد ");
// These messages are compared for exact equality, so their leading and trailing blanks are part of
// the expected text; a changed blank in the message makes dataChecks fail.
const QString kMsgTin12 = QStringLiteral(" کد اقتصادي بايد 12 رقمي باشد ");
const QString kMsgPostCode10 = QStringLiteral(" کد پستي 10 رقمي ميباشد ");
const QString kMsgNationalCodeInvalid = QStringLiteral("  کد ملي پرداخت کننده حقوق نامعتبر است  ");

// A legal payer (MMoadiType "2") on branch "1", with a 12-digit Tin, a 10-digit postal code and a
// 6-digit tax unit code. Each test starts from these values and changes only the fields it
// examines.
PayerValues legalPayer()
{
    PayerValues v;
    v.TFN = kTfn;
    v.CodeShobe = "1";
    v.MMoadiType = "2";
    v.SMoadiType = "1";
    v.Family = QStringLiteral("شرکت نمونه");
    v.ShobeName = QStringLiteral("دفتر مرکزي");
    v.Tin = kTin;
    v.PostCode = "1234567890";
    v.CodeHozeh = "123456";
    v.TelNo = "02188888888";
    v.Address = QStringLiteral("تهران");
    v.MelliCode1 = kNationalCode;
    v.EmzaName1 = QStringLiteral("علي");
    v.EmzaFamily1 = QStringLiteral("رضايي");
    v.EmzaSemat1 = QStringLiteral("مدير");
    return v;
}

// The natural variant: type "1", no sub-type, and the Tin holds kNationalCode; findAndDelete
// checks that this code comes back with its leading zeros.
PayerValues naturalPayer()
{
    PayerValues v = legalPayer();
    v.MMoadiType = "1";
    v.SMoadiType.clear();
    v.Name = QStringLiteral("علي");
    v.Tin = kNationalCode;
    return v;
}

// Reads the table over a connection of its own, so the assertions see what was actually stored
// rather than what the payer functions return.
platform::Rows payerRows()
{
    Connection c(gConnStr);
    return c.select("SELECT * FROM ZELtbKarfarma");
}

} // namespace

class tst_payerrecord : public QObject
{
    Q_OBJECT

private slots:
    // Every test function gets a fresh TestEnv and Seams; the message boxes the tests inspect
    // accumulate in m_seams until clear is called.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
    }
    // Seams are released before the environment, the reverse of the order init creates them in.
    void cleanup()
    {
        m_seams.reset();
        m_env.reset();
    }

    // Key numbers are trimmed and lose their leading zeros, and a value of only zeros becomes
    // empty. A 12-digit TFN with a leading zero shrinks to 11 digits, which keyCheck's "leading
    // zero dropped" row then refuses.
    void keyNumbersLoseLeadingZeros_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addRow("branch 0007") << "0007"
                                     << "7";
        QTest::addRow("only zeros") << "000"
                                    << "";
        QTest::addRow("0012") << "0012"
                              << "12";
        QTest::addRow("12 digits") << "123456789012"
                                   << "123456789012";
        QTest::addRow("blanks") << " 12 "
                                << "12";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("file number with a zero") << "012345678901"
                                                 << "12345678901";
    }
    // Each row's typed value must normalize to exactly its kept value.
    void keyNumbersLoseLeadingZeros()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(payer::NormalizeKeyNumber(typed), kept);
    }

    // The code boxes keep leading zeros (a national code often begins with 0);
    // only a box of zeros becomes empty.
    void codeNumbersKeepLeadingZeros_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addRow("national code") << "0012345679"
                                       << "0012345679";
        QTest::addRow("postal code") << "0123456789"
                                     << "0123456789";
        QTest::addRow("tax unit code") << "012345"
                                       << "012345";
        QTest::addRow("only zeros") << "0000000000"
                                    << "";
        QTest::addRow("blanks") << " 0123 "
                                << "0123";
        QTest::addRow("empty") << ""
                               << "";
        // Only the leading run of digits is kept: "0123-45" stops at the dash and gives "0123",
        // with its zero intact.
        QTest::addRow("digits then other text") << "0123-45"
                                                << "0123";
    }
    void codeNumbersKeepLeadingZeros()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(payer::NormalizeCodeNumber(typed), kept);
    }

    // A TFN must have 12 digits. One that starts with 4 or 5 is refused with kMsgTfnIsTin in the
    // kStopRtl style, and one that starts with 3 passes, for which the style column is unused.
    void keyCheck_data()
    {
        QTest::addColumn<QString>("tfn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addRow("11 digits") << "12345678901" << kMsgTfn12 << kStop;
        QTest::addRow("13 digits") << "1234567890123" << kMsgTfn12 << kStop;
        // Normalizing "012345678901" drops the zero and leaves 11 digits, so the length message is
        // expected.
        QTest::addRow("leading zero dropped")
            << payer::NormalizeKeyNumber("012345678901") << kMsgTfn12 << kStop;
        QTest::addRow("starts with 4") << "412345678901" << kMsgTfnIsTin << kStopRtl;
        QTest::addRow("starts with 5") << "512345678901" << kMsgTfnIsTin << kStopRtl;
        QTest::addRow("valid") << "312345678901" << QString() << 0;
    }
    void keyCheck()
    {
        QFETCH(QString, tfn);
        QFETCH(QString, text);
        QFETCH(int, style);
        // A false result means the key passed; otherwise every message is titled kWarning and
        // focuses txtTFN.
        const auto r = payer::CheckKey(tfn);
        if (text.isEmpty()) {
            QVERIFY(!r);
            return;
        }
        QVERIFY(r);
        QCOMPARE(r->text, text);
        QCOMPARE(r->style, style);
        QCOMPARE(r->title, kWarning);
        QCOMPARE(r->focus, QStringLiteral("txtTFN"));
    }

    // "01" counts as the head office like "1", while "11" and empty do not, so matching on a
    // prefix or a first character would not pass this test.
    void headOffice()
    {
        QVERIFY(payer::IsHeadOffice("1"));
        QVERIFY(payer::IsHeadOffice("01"));
        QVERIFY(!payer::IsHeadOffice("2"));
        QVERIFY(!payer::IsHeadOffice(""));
        QVERIFY(!payer::IsHeadOffice("11"));
    }

    // The data-stage checks in their order: the first that fails is reported.
    void dataChecks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tin");
        QTest::addColumn<QString>("codeHozeh");
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("focus");
        // badDigit has the required ten digits but fails the check-digit predicate given in
        // dataChecks, which accepts only kNationalCode.
        const QString ok10 = kNationalCode, badDigit = "0012345678";
        // The Tin is too short, and so are the tax unit code and the postal code; the Tin message
        // wins, which shows that the Tin is checked first.
        QTest::addRow("natural 9 digits before everything")
            << "1"
            << "012345679"
            << "12345"
            << "123" << kMsgNationalCode10 << kStop << "txtTin";
        QTest::addRow("natural 12 digits") << "1" << kTin << ""
                                           << "" << kMsgNationalCode10 << kStop << "txtTin";
        // A legal Tin must have 12 digits; 11 gives kMsgTin12.
        QTest::addRow("legal 11 digits") << "2"
                                         << "41111111111"
                                         << ""
                                         << "" << kMsgTin12 << kStop << "txtTin";
        // A legal Tin starting with 3 gives kMsgTinIsTfn in the right-to-left stop style.
        QTest::addRow("legal beginning with 3") << "2"
                                                << "311111111111"
                                                << ""
                                                << "" << kMsgTinIsTfn << kStopRtl << "txtTin";
        // Both the 5-digit tax unit code and the 3-digit postal code are wrong; the tax unit
        // message comes first.
        QTest::addRow("tax unit before postal code")
            << "2" << kTin << "12345"
            << "123" << kMsgCodeHozeh6 << kStop << "txtCodeHozeh";
        // An empty tax unit code is accepted, so the short postal code is the first failure.
        QTest::addRow("empty tax unit, short postal code")
            << "2" << kTin << ""
            << "123456789" << kMsgPostCode10 << kStop << "txtPostCode";
        // The check digit is tested last. While the postal code is short, its message hides
        // badDigit's failure, and only the row after this one reaches the check-digit message,
        // focused on txtTin.
        QTest::addRow("postal code before check digit")
            << "1" << badDigit << ""
            << "123456789" << kMsgPostCode10 << kStop << "txtPostCode";
        QTest::addRow("check digit")
            << "1" << badDigit << "123456"
            << "1234567890" << kMsgNationalCodeInvalid << kStop << "txtTin";
        // kNationalCode passes the injected predicate, and an empty tax unit code with a 10-digit
        // postal code is accepted.
        QTest::addRow("natural accepted") << "1" << ok10 << ""
                                          << "1234567890" << QString() << 0 << QString();
        // An empty postal code passes. A legal Tin starting with 5 is accepted here, while
        // keyCheck refuses the same first digit in a TFN.
        QTest::addRow("legal accepted") << "2"
                                        << "511111111111"
                                        << "123456"
                                        << "" << QString() << 0 << QString();
    }
    void dataChecks()
    {
        QFETCH(QString, type);
        QFETCH(QString, tin);
        QFETCH(QString, codeHozeh);
        QFETCH(QString, postCode);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, focus);
        PayerValues v = legalPayer();
        v.MMoadiType = type;
        v.Tin = tin;
        v.CodeHozeh = codeHozeh;
        v.PostCode = postCode;
        // The check-digit rule is passed in as a predicate, so in these rows only kNationalCode
        // counts as a valid national code.
        const auto r =
            payer::CheckPayerData(v, [](const QString &code) { return code == kNationalCode; });
        if (text.isEmpty()) {
            // When a message appears where none was expected, its text is printed with the
            // failure.
            QVERIFY2(!r, qPrintable(r ? r->text : QString()));
            return;
        }
        QVERIFY(r);
        QCOMPARE(r->text, text);
        QCOMPARE(r->style, style);
        QCOMPARE(r->title, kWarning);
        QCOMPARE(r->focus, focus);
    }

    // With "A", the national code tag is exactly +DigitOnly+EN and the name has no +N. With "A1",
    // each of the four tags carries +N and +EN, the national code also keeps +DigitOnly and the
    // name +FA.
    void secondSignerKeepsLatinLetters()
    {
        const auto optional = payer::SecondSignerTagsFor("A");
        QCOMPARE(optional.melliCode, QStringLiteral("+DigitOnly+EN"));
        QVERIFY(!optional.name.contains("+N"));
        const auto required = payer::SecondSignerTagsFor("A1");
        for (const QString &tag :
             {required.melliCode, required.name, required.family, required.semat}) {
            QVERIFY(tag.contains("+N"));
            QVERIFY2(tag.contains("+EN"), qPrintable(tag));
        }
        QVERIFY(required.melliCode.contains("+DigitOnly"));
        QVERIFY(required.name.contains("+FA"));
    }

    // Only a false flag together with an existing payer is refused: (false, 0) and (true, 1) pass,
    // and (false, 1) gives kMsgOnePayer as a stop box.
    void onePayerRule()
    {
        QVERIFY(!payer::CheckOnePayer(false, 0));
        QVERIFY(!payer::CheckOnePayer(true, 1));
        const auto r = payer::CheckOnePayer(false, 1);
        QVERIFY(r);
        QCOMPARE(r->text, kMsgOnePayer);
        QCOMPARE(r->style, kStop);
        QCOMPARE(r->title, kWarning);
    }

    // Blanks around the TFN, names, address and EdareName are trimmed before storing, the branch
    // "007" is stored as "7", and apostrophes in text reach the table unchanged.
    void insertStoresTrimmedValues()
    {
        PayerValues typed = legalPayer();
        typed.TFN = " " + kTfn + " ";
        typed.CodeShobe = "007";
        typed.Family = QStringLiteral("  شرکت O'Brien  ");
        typed.Address = QStringLiteral("خيابان 'آزادي' ");
        typed.EdareName = QStringLiteral(" اداره کل ");
        // A successful insert shows exactly one box, the saved notice.
        QVERIFY(payer::InsertPayer(typed));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgInserted);
        QCOMPARE(m_seams->boxes.at(0).style, kInfo);
        QCOMPARE(m_seams->boxes.at(0).title, kTitleSaved);

        const auto rows = payerRows();
        QCOMPARE(rows.size(), 1);
        const PayerValues stored = PayerValues::fromRecord(rows.at(0));
        // expected starts from legalPayer, so only the fields typed differently need setting;
        // comparing toList then covers every field at once.
        PayerValues expected = legalPayer();
        expected.CodeShobe = "7";
        expected.Family = QStringLiteral("شرکت O'Brien");
        expected.Address = QStringLiteral("خيابان 'آزادي'");
        expected.EdareName = QStringLiteral("اداره کل");
        QCOMPARE(stored.toList(), expected.toList());
        // Stored exactly: no blank kept, empty columns empty (not Null).
        QCOMPARE(rows.at(0).value("Family").toString(), expected.Family);
        QVERIFY(!rows.at(0).value("MelliCode2").isNull());
    }

    void duplicateInsertIsReportedAsAdd()
    {
        // The second insert of the same key fails with one box titled Add in style 0x30, and the
        // table still holds a single row.
        QVERIFY(payer::InsertPayer(legalPayer()));
        // Clearing drops the first insert's saved notice, so only the failure's box is counted.
        m_seams->clear();
        QVERIFY(!payer::InsertPayer(legalPayer()));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("Add"));
        QCOMPARE(m_seams->boxes.at(0).style, 0x30);
        QCOMPARE(payerRows().size(), 1);
    }

    // A payer saved while another program holds the database: the box says so
    // and names the file, and the row waits for another try.
    void insertOnLockedDatabaseNamesIt()
    {
        {
            // The insert runs while the exclusive lock is held; the lock's scope closes before
            // payerRows reads the table.
            ForeignLock lock(gConnStr, ForeignLock::Exclusive);
            QVERIFY(!payer::InsertPayer(legalPayer()));
        }
        QCOMPARE(m_seams->boxes.size(), 1);
        const QString text = m_seams->boxes.at(0).text;
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("Add"));
        QVERIFY2(text.contains(QStringLiteral("در اختيار برنامه ديگري است")), qPrintable(text));
        QVERIFY2(text.contains(gConnStr), qPrintable(text));
        QVERIFY2(!hasLatinBesides(text, gConnStr), qPrintable(text));
        // The failed insert leaves no row behind.
        QVERIFY(payerRows().isEmpty());
    }

    // The message that sends the user to widen the branch code column appears only
    // when the branch code itself overflowed.
    void overflowMessageOnlyForBranchCode()
    {
        {
            Connection c(gConnStr);
            // CodeShobe is narrowed to two characters so that a three-digit branch overflows; the
            // connection closes before InsertPayer runs.
            c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN CodeShobe TEXT(2)");
        }
        PayerValues v = legalPayer();
        v.CodeShobe = "123";
        QVERIFY(!payer::InsertPayer(v));
        QCOMPARE(m_seams->boxes.size(), 1);
        // Overflowing the branch column gives kMsgWidenShobe as a stop box titled kNote.
        QCOMPARE(m_seams->boxes.at(0).text, kMsgWidenShobe);
        QCOMPARE(m_seams->boxes.at(0).style, kStop);
        QCOMPARE(m_seams->boxes.at(0).title, kNote);

        m_seams->clear();
        // The branch now fits, and the 60-character EdareName is the value expected to overflow,
        // so a plain Add failure is expected rather than kMsgWidenShobe.
        v.CodeShobe = "12";
        v.EdareName = QString(60, QChar(0x0627));
        QVERIFY(!payer::InsertPayer(v));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("Add"));
        QVERIFY(m_seams->boxes.at(0).text != kMsgWidenShobe);
        QVERIFY(payerRows().isEmpty());
    }

    void updateReportsSuccessOnlyForOneRow()
    {
        QVERIFY(payer::InsertPayer(legalPayer()));
        m_seams->clear();
        PayerValues v = legalPayer();
        v.Family = QStringLiteral(" شرکت ديگر ");
        v.EmzaName2 = QStringLiteral("حسن");
        // An update trims like an insert: Family is stored without its blanks, and EmzaName2,
        // which the insert left empty, is saved.
        QVERIFY(payer::UpdatePayer(v));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgUpdated);
        QCOMPARE(m_seams->boxes.at(0).style, kInfo);
        QCOMPARE(m_seams->boxes.at(0).title, kTitleSaved);
        const PayerValues stored = PayerValues::fromRecord(payerRows().at(0));
        QCOMPARE(stored.Family, QStringLiteral("شرکت ديگر"));
        QCOMPARE(stored.EmzaName2, QStringLiteral("حسن"));

        // A key that matches no row changes nothing and is not reported as saved.
        m_seams->clear();
        // Branch "2" gives a key that matches no row, so UpdatePayer returns false and shows an
        // Update box in style 0x30 instead of the saved notice.
        v.CodeShobe = "2";
        QVERIFY(!payer::UpdatePayer(v));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("Update"));
        QCOMPARE(m_seams->boxes.at(0).style, 0x30);
    }

    void findAndDelete()
    {
        QVERIFY(payer::InsertPayer(naturalPayer()));
        // FindPayers matches on both TFN and branch, so branch "2" finds nothing.
        const auto found = payer::FindPayers(kTfn, "1");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).Tin, kNationalCode); // leading zeros kept
        QVERIFY(payer::FindPayers(kTfn, "2").isEmpty());
        QVERIFY(payer::DeletePayer(kTfn, "1"));
        QVERIFY(payerRows().isEmpty());
        m_seams->clear();
        // Deleting a row that is already gone returns false and shows a box titled Delete.
        QVERIFY(!payer::DeletePayer(kTfn, "1"));
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("Delete"));
    }

    // Covers five combinations of rows in other tables that refer to the payer, including a
    // summary without employees.
    void deleteGuard_data()
    {
        QTest::addColumn<bool>("employees");
        QTest::addColumn<bool>("salaries");
        QTest::addColumn<bool>("summary");
        QTest::addRow("none") << false << false << false;
        QTest::addRow("employees") << true << false << false;
        QTest::addRow("employees and salary rows") << true << true << false;
        QTest::addRow("summary only") << false << false << true;
        QTest::addRow("all three") << true << true << true;
    }
    void deleteGuard()
    {
        QFETCH(bool, employees);
        QFETCH(bool, salaries);
        QFETCH(bool, summary);
        // Each case starts with the one legal payer; the added rows refer to it through kTfn.
        QVERIFY(payer::InsertPayer(legalPayer()));
        {
            Connection c(gConnStr);
            // Rows of another payer never count.
            addEmployeeRow(c, "999999999999", "1");
            if (employees)
                addEmployeeRow(c, kTfn, kNationalCode);
            if (salaries)
                addSalaryRow(c, kTfn, kNationalCode, "1389", "01");
            if (summary)
                addSummaryRow(c, kTfn, "1389", "01");
        }
        // The refusal lists its lines in the fixed order employees, salaries, summary, each ended
        // by '\r', then one more '\r' and kGuardTail. For employees and salaries it reads
        // kGuardEmployees, '\r', kGuardSalaries, '\r', '\r', kGuardTail; with no dependent rows it
        // is empty.
        QString expected;
        if (employees)
            expected += kGuardEmployees + '\r';
        if (salaries)
            expected += kGuardSalaries + '\r';
        if (summary)
            expected += kGuardSummary + '\r';
        if (!expected.isEmpty())
            expected += '\r' + kGuardTail;
        QCOMPARE(payer::DeleteRefusal(kTfn), expected);
        // DeleteRefusal only builds the text; the payer row is still there.
        QCOMPARE(payerRows().size(), 1);
    }

    // The payer grid lists every row with the descriptions of its three codes.
    void payerGridRows()
    {
        // An empty table gives an empty grid.
        QVERIFY(payer::LoadPayerRows().isEmpty());
        PayerValues v = legalPayer();
        v.SMoadiType = "6";
        v.MohasebeType = "1";
        QVERIFY(payer::InsertPayer(v));
        PayerValues n = naturalPayer();
        n.CodeShobe = "2";
        QVERIFY(payer::InsertPayer(n));
        // Two rows with the same TFN, told apart by the branch code: "1" is legal and "2" is
        // natural.
        const platform::Rows rows = payer::LoadPayerRows();
        QCOMPARE(rows.size(), 2);
        QStringList seen;
        for (const auto &r : rows) {
            const QString branch = r.value("CodeShobe").toString();
            seen << branch;
            QCOMPARE(r.value("TFN").toString(), kTfn);
            // On the legal row, the type, sub-type and MohasebeType codes come back as their
            // descriptions; on the natural row, the empty sub-type comes back Null rather than as
            // a description.
            if (branch == "1") {
                QCOMPARE(r.value("MMoadiType").toString(), QStringLiteral("حقوقي"));
                QCOMPARE(r.value("SMoadiType").toString(), QStringLiteral("بخش خصوصي"));
                QCOMPARE(r.value("MohasebeType").toString(), QStringLiteral("ماهانه"));
                QCOMPARE(r.value("Tin").toString(), kTin);
            } else {
                QCOMPARE(r.value("MMoadiType").toString(), QStringLiteral("حقيقي"));
                QVERIFY(r.value("SMoadiType").isNull());
                QCOMPARE(r.value("Name").toString(), QStringLiteral("علي"));
            }
        }
        // The order of the rows is not asserted, so the branches are sorted before comparing.
        seen.sort();
        QCOMPARE(seen, QStringList({"1", "2"}));
    }

    void payerGridColumns()
    {
        // Thirteen columns in a fixed order. The sub-type column shares the type's caption, and
        // the column at kMohasebeTypeColumn must be MohasebeType with width 0.
        const QList<GridColumn> cols = payer::PayerGridColumns();
        const QStringList fields = {"TFN",          "CodeShobe", "MMoadiType", "SMoadiType",
                                    "MohasebeType", "Name",      "Family",     "ShobeName",
                                    "Tin",          "PostCode",  "CodeHozeh",  "TelNo",
                                    "Address"};
        QCOMPARE(cols.size(), fields.size());
        for (int i = 0; i < cols.size(); ++i)
            QCOMPARE(cols.at(i).field, fields.at(i));
        QCOMPARE(cols.at(0).caption, QStringLiteral("شماره پرونده"));
        QCOMPARE(cols.at(2).caption, QStringLiteral(" نوع مودي "));
        QCOMPARE(cols.at(3).caption, cols.at(2).caption);
        QCOMPARE(cols.at(12).caption, QStringLiteral(" آدرس کارگاه/اداره "));
        QCOMPARE(cols.at(payer::kMohasebeTypeColumn).field, QStringLiteral("MohasebeType"));
        QCOMPARE(cols.at(payer::kMohasebeTypeColumn).width, 0);
    }

private:
    // Each is owned for one test function, created in init and reset in cleanup.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_payerrecord)
#include "tst_payerrecord.moc"
