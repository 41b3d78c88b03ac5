/*
 * Exercises the employee form's logic: the key and nationality checks, lookup by payer and code,
 * and the save path with its ordered refusals and its writes. It also covers turning other-texts
 * into coding entries, the delete guard and confirmation, and the reporting of refused or failed
 * writes. init creates a fresh TestEnv and a Seams object, makes kTfn the current payer and adds
 * its payer row; cleanup releases both. Messages go through the Seams, which records every box
 * shown and supplies the answer to a confirmation, so tests check the recorded text, style and
 * title. Most save tests start from iranian, change a few fields and wrap them with input, which
 * fixes today to kToday.
 */
#include "CodingRecord.h"
#include "Db.h"
#include "EmployeeRecord.h"
#include "Messages.h"
#include "ShamsiDate.h"
#include "State.h"
#include "TestSupport.h"

#include <QDate>
#include <QTest>
#include <memory>

using namespace core;
using namespace payer;
using namespace employees;

using employees::EmployeeValues;
using employees::SaveInput;
using employees::SaveResult;
using platform::Connection;

namespace {

// What the user sees, as the program must show it.
const QString kWarnTitle = QStringLiteral(" اخطار  ");
// Each message keeps its leading and trailing blanks, because the checks compare whole strings.
const QString kMsgInvalidCode = QStringLiteral("  کد ملي وارد شده نامعتبر است  ");
const QString kMsgPostCode =
    QStringLiteral("در صورت ورود کد پستي آنرا بصورت 10 رقمي بايد وارد نماييد");
const QString kMsgForeignIran =
    QStringLiteral("نام کشور ايران را براي دريافت کنندگان حقوق خارجي نميتوانيد انتخاب نماييد.لطفا "
                   "نام کشور صحيح را انتخاب نماييد");
const QString kMsgBeginLater =
    QStringLiteral("تاريخ شروع به کار نميتواند از تاريخ جاري بزرگتر باشد");
// Three pieces joined by two carriage returns. The guard's message must match all of it exactly.
const QString kMsgGuard =
    QStringLiteral(" به علت وجود اين دريافت کننده حقوق در ليست حقوق ، عمليات حذف مقدور نميباشد ") +
    QStringLiteral("\r\r") +
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف "
                   "دريافت کننده حقوق اقدام فرماييد");
const QString kPositionTitle = QStringLiteral("سمت يا شغل");
const QString kInsuranceTitle = QStringLiteral("نوع بيمه");
// The style number every validation warning carries. Failed-write boxes and the delete
// confirmation use other numbers.
constexpr int kWarnStyle = 0x90010;

const QString kTfn = QStringLiteral("123456789012");
const QString kOtherTfn = QStringLiteral("210987654321");
// A national code the check accepts. The same digits with a different last digit are refused in
// keyCheck.
const QString kValidCode = QStringLiteral("0012345679");
// The today value that input passes to the save, so the begin-date check does not depend on the
// clock. beginDateAgainstToday uses the real date instead.
const QString kToday = QStringLiteral("14050923");

// A baseline record that passes every save check. It has Iranian nationality and country '1', a
// ten-digit postal code, a begin date earlier than kToday, and an empty end date.
EmployeeValues iranian()
{
    EmployeeValues v;
    v.TFN = kTfn;
    v.MelliCode = kValidCode;
    v.Name = QStringLiteral("علي");
    v.Family = QStringLiteral("رضايي");
    v.FatherName = QStringLiteral("حسن");
    v.PostCode = QStringLiteral("1234567890");
    v.Semat = QStringLiteral("1");
    v.Sabege = QStringLiteral("12");
    v.Madrak = QStringLiteral("3");
    v.Rasteh = QStringLiteral("2");
    v.InsuNo = QStringLiteral("123456789012");
    v.ShakhsMoafCode = QStringLiteral("1");
    v.MelliatCode = QStringLiteral("1");
    v.KeshvarCode = QStringLiteral("1");
    v.BeginDate = QStringLiteral("13890512");
    v.EndDate = QString();
    v.EstekhdamType = QStringLiteral("1");
    v.BimehType = QStringLiteral("1");
    v.HomeAddress = QStringLiteral("تهران، خيابان آزادي");
    return v;
}

// Wraps values for SaveEmployee. foreign is true only for nationality '2', joinedBeginDate repeats
// BeginDate, and today is fixed. exists chooses the update path, reported under the title Update.
SaveInput input(const EmployeeValues &v, bool exists = false)
{
    SaveInput in;
    in.values = v;
    in.recordExists = exists;
    in.foreign = v.MelliatCode == QStringLiteral("2");
    in.joinedBeginDate = v.BeginDate;
    in.today = kToday;
    return in;
}

// Reads every employee row of all payers, sorted by payer and then code. When both payers hold the
// same code, rows[0] is therefore the kTfn row.
platform::Rows employeeRows()
{
    Connection c(gConnStr);
    return c.select("SELECT * FROM ZELtbKarkonan ORDER BY TFN, MelliCode");
}

QString column(const platform::Row &r, const QString &name)
{
    return r.value(name).toString();
}

// Counts the coding entries of one list. In these tests '2' is the position list and '16' the
// insurance list, as the MDesc checks below confirm.
int entryCount(const QString &list)
{
    Connection c(gConnStr);
    return c.scalar("SELECT COUNT(*) FROM ZELtbCoding WHERE MCode = ?", {list}).toInt();
}

} // namespace

class tst_employeerecord : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        // Every test works as payer kTfn, whose payer row is added here.
        gTFN = kTfn;
        Connection c(gConnStr);
        addPayerRow(c, kTfn, "1");
    }
    void cleanup()
    {
        // The seams are released first and the environment second, the reverse of the order in
        // init.
        m_seams.reset();
        m_env.reset();
    }

    // For an Iranian the code must be exactly ten digits with a matching check digit and no
    // blanks. For anyone else any text passes, including the wrong-check-digit code.
    void keyCheck_data()
    {
        QTest::addColumn<bool>("iranian");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("refused");
        QTest::addRow("valid national code") << true << kValidCode << false;
        QTest::addRow("wrong check digit") << true << QStringLiteral("0012345678") << true;
        QTest::addRow("nine digits") << true << QStringLiteral("001234567") << true;
        QTest::addRow("blank around a valid code")
            << true << (QStringLiteral(" ") + kValidCode) << true;
        QTest::addRow("empty") << true << QString() << true;
        QTest::addRow("passport, letters") << false << QStringLiteral("AB 12345") << false;
        QTest::addRow("passport, digits") << false << QStringLiteral("0012345678") << false;
    }
    void keyCheck()
    {
        QFETCH(bool, iranian);
        QFETCH(QString, code);
        QFETCH(bool, refused);
        // CheckKey returns a refusal only when the code fails. The refusal carries a fixed text,
        // style and title, and names txtMelliCode as the control to focus.
        const auto r = employees::CheckKey(iranian, code);
        QCOMPARE(r.has_value(), refused);
        if (r) {
            QCOMPARE(r->text, kMsgInvalidCode);
            QCOMPARE(r->style, kWarnStyle);
            QCOMPARE(r->title, kWarnTitle);
            QCOMPARE(r->focus, QStringLiteral("txtMelliCode"));
        }
        // NationalityFor gives the stored nationality code: '1' for an Iranian and '2' otherwise.
        QCOMPARE(employees::NationalityFor(iranian),
                 iranian ? QStringLiteral("1") : QStringLiteral("2"));
    }

    void lookupIncludesFileNumber()
    {
        {
            Connection c(gConnStr);
            addPayerRow(c, kOtherTfn, "1");
            addEmployeeRow(c, kOtherTfn, kValidCode, QStringLiteral("ديگري"));
            addEmployeeRow(c, kTfn, QStringLiteral("AB123"), QStringLiteral("خارجي"));
        }
        // kValidCode exists only under the other payer, so a lookup under kTfn misses it. The
        // payer is part of the key.
        QVERIFY(!employees::FindEmployee(kTfn, kValidCode));
        QVERIFY(employees::FindEmployee(kOtherTfn, kValidCode));
        // A blank before the payer and after the code still finds the row, so blanks around both
        // keys are trimmed before the lookup.
        const auto found =
            employees::FindEmployee(QStringLiteral(" ") + kTfn, QStringLiteral("AB123 "));
        QVERIFY(found);
        QCOMPARE(found->Name, QStringLiteral("خارجي"));
        QCOMPARE(found->Family, QString()); // Null reads as empty
        // A quote in the key is a value, not SQL.
        QVERIFY(!employees::FindEmployee(kTfn, QStringLiteral("' OR '1'='1")));
    }

    // '01' is accepted as Iranian just as '1' is, while '2' and an empty code are not.
    void isIranian_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("iranian");
        QTest::addRow("1") << "1" << true;
        QTest::addRow("01") << "01" << true;
        QTest::addRow("2") << "2" << false;
        QTest::addRow("empty") << "" << false;
    }
    void isIranian()
    {
        QFETCH(QString, code);
        QFETCH(bool, iranian);
        QCOMPARE(employees::IsIranian(code), iranian);
    }

    // Only insurance type '3' gives the tag without the +N part. Every other type, and no type
    // chosen, gives +N+DigitOnly.
    void insuNoTag_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tag");
        QTest::addRow("no insurance") << "3"
                                      << "+DigitOnly";
        QTest::addRow("other") << "0"
                               << "+N+DigitOnly";
        QTest::addRow("insurance number") << "1"
                                          << "+N+DigitOnly";
        QTest::addRow("employee number") << "2"
                                         << "+N+DigitOnly";
        QTest::addRow("a user's insurance") << "4"
                                            << "+N+DigitOnly";
        QTest::addRow("none chosen") << ""
                                     << "+N+DigitOnly";
    }
    void insuNoTag()
    {
        QFETCH(QString, type);
        QFETCH(QString, tag);
        QCOMPARE(employees::InsuNoTag(type), tag);
    }

    // The save's checks in their order; only the first failing one is shown and
    // nothing is written.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("beginDate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addRow("postal code of 1 digit") << "1"
                                                << "1"
                                                << "1"
                                                << "" << kMsgPostCode << "txtPostCode";
        // Any postal code that is not exactly ten digits is refused. Nine digits fail just as one
        // digit does.
        QTest::addRow("postal code of 9 digits") << "123456789"
                                                 << "1"
                                                 << "1"
                                                 << "" << kMsgPostCode << "txtPostCode";
        // A short postal code together with a foreigner in Iran shows the postal-code message, so
        // the postal check runs before the country check.
        QTest::addRow("postal code before country") << "12"
                                                    << "2"
                                                    << "1"
                                                    << "" << kMsgPostCode << "txtPostCode";
        QTest::addRow("foreigner in Iran") << ""
                                           << "2"
                                           << "1"
                                           << "" << kMsgForeignIran << "dcbKeshvarCode";
        // Country '01' counts as Iran, just as '1' does. Even with a begin date after kToday the
        // country message wins, so the country check runs before the date check.
        QTest::addRow("country before begin date")
            << ""
            << "2"
            << "01"
            << "14100101" << kMsgForeignIran << "dcbKeshvarCode";
        // A begin date one day after kToday is already refused.
        QTest::addRow("begin date tomorrow") << ""
                                             << "1"
                                             << "1"
                                             << "14050924" << kMsgBeginLater << "txtBeginDate_Year";
        QTest::addRow("begin date next year")
            << ""
            << "1"
            << "1"
            << "14060101" << kMsgBeginLater << "txtBeginDate_Year";
    }
    void saveRefusals()
    {
        QFETCH(QString, postCode);
        QFETCH(QString, nationality);
        QFETCH(QString, country);
        QFETCH(QString, beginDate);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        EmployeeValues v = iranian();
        v.PostCode = postCode;
        v.MelliatCode = nationality;
        v.KeshvarCode = country;
        v.BeginDate = beginDate;
        // SaveEmployee both shows the refusal through the seams and returns it. The test checks
        // both.
        const SaveResult r = employees::SaveEmployee(input(v));
        QVERIFY(r.refusal);
        QCOMPARE(r.refusal->focus, focus);
        QVERIFY(!r.written);
        // Only one box appears, because later checks add no messages once one has failed.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, message);
        QCOMPARE(m_seams->boxes[0].style, kWarnStyle);
        QCOMPARE(m_seams->boxes[0].title, kWarnTitle);
        // A refused save writes no employee row.
        QVERIFY(employeeRows().isEmpty());
    }

    void saveAccepted_data()
    {
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("beginDate");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("storedBegin");
        QTest::addColumn<QString>("storedEnd");
        QTest::addRow("empty postal code, no dates") << ""
                                                     << "1"
                                                     << "1"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "";
        QTest::addRow("begin date today") << "1234567890"
                                          << "1"
                                          << "1" << kToday << "" << kToday << "";
        // An end date earlier than the begin date is not checked, and both dates are stored as
        // given.
        QTest::addRow("end before begin") << ""
                                          << "1"
                                          << "1"
                                          << "13890512"
                                          << "13800101"
                                          << "13890512"
                                          << "13800101";
        // A begin date holding only year and month passes the check but is stored as empty text.
        QTest::addRow("incomplete begin date stored empty") << ""
                                                            << "1"
                                                            << "1"
                                                            << "138905"
                                                            << ""
                                                            << ""
                                                            << "";
        // A foreigner with a country other than Iran passes, and an empty postal code is allowed.
        QTest::addRow("foreigner elsewhere") << ""
                                             << "2"
                                             << "5"
                                             << ""
                                             << ""
                                             << ""
                                             << "";
    }
    void saveAccepted()
    {
        QFETCH(QString, postCode);
        QFETCH(QString, nationality);
        QFETCH(QString, country);
        QFETCH(QString, beginDate);
        QFETCH(QString, endDate);
        QFETCH(QString, storedBegin);
        QFETCH(QString, storedEnd);
        EmployeeValues v = iranian();
        v.PostCode = postCode;
        v.MelliatCode = nationality;
        v.KeshvarCode = country;
        v.BeginDate = beginDate;
        v.EndDate = endDate;
        const SaveResult r = employees::SaveEmployee(input(v));
        QVERIFY(!r.refusal);
        QVERIFY(r.written);
        QVERIFY(m_seams->boxes.isEmpty()); // no message confirms the save
        const platform::Rows rows = employeeRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(column(rows[0], "PostCode"), postCode);
        QCOMPARE(column(rows[0], "BeginDate"), storedBegin);
        QCOMPARE(column(rows[0], "EndDate"), storedEnd);
        QVERIFY(!rows[0].isNull("EndDate")); // written as text, never Null
    }

    void insertStoresEveryColumn()
    {
        EmployeeValues v = iranian();
        // Quotes in Name and Family are stored as data. The blanks around Name are trimmed, and
        // the Family text is kept exactly, quotes included.
        v.Name = QStringLiteral(" O'Brien ");
        v.Family = QStringLiteral("x', Name = 'y");
        QVERIFY(employees::SaveEmployee(input(v)).written);
        const platform::Rows rows = employeeRows();
        QCOMPARE(rows.size(), 1);
        const EmployeeValues w = iranian();
        const QStringList expected = w.toList();
        const QStringList names = EmployeeValues::columns();
        // Nineteen columns. toList and columns must keep the same order, because the loop pairs
        // them by index.
        QCOMPARE(names.size(), 19);
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] == "Name")
                QCOMPARE(column(rows[0], "Name"), QStringLiteral("O'Brien"));
            else if (names[i] == "Family")
                QCOMPARE(column(rows[0], "Family"), QStringLiteral("x', Name = 'y"));
            else
                QCOMPARE(column(rows[0], names[i]), expected[i]);
        }
    }

    void foreignEmployeeWithPassport()
    {
        EmployeeValues v = iranian();
        // A passport number with a letter and a blank would fail the Iranian check, but CheckKey
        // is given false, so it passes.
        v.MelliCode = QStringLiteral("K1234 567");
        v.MelliatCode = QStringLiteral("2");
        v.KeshvarCode = QStringLiteral("7");
        QVERIFY(!employees::CheckKey(false, v.MelliCode));
        QVERIFY(employees::SaveEmployee(input(v)).written);
        // The inner blank is kept in the stored key, because a lookup with it finds the row.
        const auto found = employees::FindEmployee(kTfn, QStringLiteral("K1234 567"));
        QVERIFY(found);
        QCOMPARE(found->MelliatCode, QStringLiteral("2"));
        QCOMPARE(found->KeshvarCode, QStringLiteral("7"));
        QVERIFY(!employees::IsIranian(found->MelliatCode));
    }

    void updateKeepsKeyAndChangesTheRest()
    {
        // The first save inserts the row. The second, with exists set, keeps payer and code and
        // replaces the other columns.
        QVERIFY(employees::SaveEmployee(input(iranian())).written);
        {
            // The same code under another payer is another employee.
            Connection c(gConnStr);
            addPayerRow(c, kOtherTfn, "1");
            addEmployeeRow(c, kOtherTfn, kValidCode, QStringLiteral("قبلي"));
        }
        EmployeeValues v = iranian();
        v.Name = QStringLiteral("رضا");
        v.BimehType = QStringLiteral("3");
        // An insurance type of '3', an empty insurance number and a new end date all overwrite the
        // stored values.
        v.InsuNo = QString();
        v.EndDate = QStringLiteral("14000101");
        QVERIFY(employees::SaveEmployee(input(v, true)).written);
        const platform::Rows rows = employeeRows();
        // The update touched only the kTfn row. The same code under kOtherTfn keeps its old name
        // and the empty BimehType that addEmployeeRow gave it.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(column(rows[0], "TFN"), kTfn);
        QCOMPARE(column(rows[0], "MelliCode"), kValidCode);
        QCOMPARE(column(rows[0], "Name"), QStringLiteral("رضا"));
        QCOMPARE(column(rows[1], "Name"), QStringLiteral("قبلي"));
        QCOMPARE(column(rows[1], "BimehType"), QString());
        QCOMPARE(column(rows[0], "BimehType"), QStringLiteral("3"));
        QCOMPARE(column(rows[0], "InsuNo"), QString());
        QCOMPARE(column(rows[0], "EndDate"), QStringLiteral("14000101"));
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // A failed write is reported and not taken for a save.
    void failedWrites_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("title");
        // The insert collides with a row already stored for that key, while the update targets a
        // code that no row has. The box title is the name of the operation.
        QTest::addRow("insert of a stored code") << false << "Add";
        QTest::addRow("update of a row that is gone") << true << "Update";
    }
    void failedWrites()
    {
        QFETCH(bool, exists);
        QFETCH(QString, title);
        EmployeeValues v = iranian();
        if (!exists) {
            Connection c(gConnStr);
            addEmployeeRow(c, kTfn, kValidCode, QStringLiteral("قبلي"));
        } else {
            // No row has this code, so the update finds nothing to change and reports a failure.
            v.MelliCode = QStringLiteral("1234567891");
        }
        const SaveResult r = employees::SaveEmployee(input(v, exists));
        QVERIFY(!r.written);
        QVERIFY(r.failed);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].title, title);
        // Write failures use a box style different from kWarnStyle.
        QCOMPARE(m_seams->boxes[0].style, 0x30);
        const platform::Rows rows = employeeRows();
        // The failed insert leaves the earlier row unchanged.
        QCOMPARE(rows.size(), exists ? 0 : 1);
        if (!exists)
            QCOMPARE(column(rows[0], "Name"), QStringLiteral("قبلي"));
    }

    // A write the database refuses for a cause of the file (here: read-only)
    // says so with the file's path before the fixed text, in Persian.
    void refusedWriteNamesTheFile_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addRow("insert") << "Add";
        QTest::addRow("update") << "Update";
        QTest::addRow("delete") << "Delete";
    }
    void refusedWriteNamesTheFile()
    {
        QFETCH(QString, title);
        const EmployeeValues v = iranian();
        // Update and delete need a stored row to act on, while insert runs against a table without
        // one.
        if (title != "Add") {
            Connection c(gConnStr);
            addEmployeeRow(c, kTfn, kValidCode, QStringLiteral("قبلي"));
        }
        const auto before = employeeRows().size();
        {
            // The refusal happens while readOnly is in scope. Leaving the block ends that before
            // the rows are read again.
            ReadOnlyPath readOnly(gConnStr);
            if (title == "Add")
                QVERIFY(!employees::InsertEmployee(v));
            else if (title == "Update")
                QVERIFY(!employees::UpdateEmployee(v));
            else
                QVERIFY(!employees::DeleteEmployee(kTfn, kValidCode));
        }
        QCOMPARE(m_seams->boxes.size(), 1);
        const QString text = m_seams->boxes[0].text;
        QCOMPARE(m_seams->boxes[0].title, title);
        // The text must contain the Persian read-only wording and the file path, with no Latin
        // text besides that path.
        QVERIFY2(text.contains(QStringLiteral("فقط خواندني")), qPrintable(text));
        QVERIFY2(text.contains(gConnStr), qPrintable(text));
        QVERIFY2(!hasLatinBesides(text, gConnStr), qPrintable(text));
        // The refused write left the row count as it was.
        QCOMPARE(employeeRows().size(), before);
    }

    void valueTooLongIsReported()
    {
        EmployeeValues v = iranian();
        // Sixteen letters are too long for the Name column. The save reports the database refusal
        // in one box titled Add and returns not written, where InsertUser throws for the same kind
        // of overflow.
        v.Name = QString(16, QChar(u'a'));
        const SaveResult r = employees::SaveEmployee(input(v));
        QVERIFY(!r.written);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].title, QStringLiteral("Add"));
        QVERIFY(employeeRows().isEmpty());
    }

    // Other-texts become entries of their list under the next free code, and
    // the row stores the new codes.
    void otherTextsBecomeCodingEntries_data()
    {
        QTest::addColumn<QString>("sematSayer");
        QTest::addColumn<QString>("bimehSayer");
        QTest::addRow("position") << QStringLiteral("مشاور") << QString();
        QTest::addRow("insurance") << QString() << QStringLiteral("بيمه خاص");
        QTest::addRow("both") << QStringLiteral("مشاور") << QStringLiteral("بيمه خاص");
        // A text of blanks only counts as no text and adds no entry.
        QTest::addRow("blank texts add nothing") << QStringLiteral("  ") << QString();
    }
    void otherTextsBecomeCodingEntries()
    {
        QFETCH(QString, sematSayer);
        QFETCH(QString, bimehSayer);
        // The expected codes are read before the save, so they are the codes the save should take.
        const QString nextSemat = coding::NextFreeCode("2").code;
        const QString nextBimeh = coding::NextFreeCode("16").code;
        const int semats = entryCount("2"), bimehs = entryCount("16");
        EmployeeValues v = iranian();
        // Code '0' picks the other-text. When no text is given, the row keeps '0'.
        v.Semat = "0";
        v.BimehType = "0";
        SaveInput in = input(v);
        in.sematSayer = sematSayer;
        in.bimehSayer = bimehSayer;
        const SaveResult r = employees::SaveEmployee(in);
        QVERIFY(r.written);
        const bool addSemat = !sematSayer.trimmed().isEmpty();
        const bool addBimeh = !bimehSayer.trimmed().isEmpty();
        QCOMPARE(entryCount("2"), semats + (addSemat ? 1 : 0));
        QCOMPARE(entryCount("16"), bimehs + (addBimeh ? 1 : 0));
        const platform::Row row = employeeRows().first();
        QCOMPARE(column(row, "Semat"), addSemat ? nextSemat : QStringLiteral("0"));
        QCOMPARE(column(row, "BimehType"), addBimeh ? nextBimeh : QStringLiteral("0"));
        // SaveResult reports each new code in added, and leaves it empty when nothing was added.
        QCOMPARE(r.added.semat.has_value(), addSemat);
        QCOMPARE(r.added.bimehType.has_value(), addBimeh);
        Connection c(gConnStr);
        if (addSemat) {
            QCOMPARE(*r.added.semat, nextSemat);
            // The new entry's SDesc is the typed text, and its MDesc is the fixed title of its
            // list.
            const auto e =
                c.select("SELECT MDesc, SDesc FROM ZELtbCoding WHERE MCode = '2' AND SCode = ?",
                         {nextSemat});
            QCOMPARE(e.size(), 1);
            QCOMPARE(e[0].value("SDesc").toString(), sematSayer);
            QCOMPARE(e[0].value("MDesc").toString(), kPositionTitle);
        }
        if (addBimeh) {
            QCOMPARE(*r.added.bimehType, nextBimeh);
            const auto e =
                c.select("SELECT MDesc, SDesc FROM ZELtbCoding WHERE MCode = '16' AND SCode = ?",
                         {nextBimeh});
            QCOMPARE(e.size(), 1);
            QCOMPARE(e[0].value("SDesc").toString(), bimehSayer);
            QCOMPARE(e[0].value("MDesc").toString(), kInsuranceTitle);
        }
    }

    // The entry stays when the begin date refuses the save; the next save
    // stores its code without adding it again.
    void otherTextStaysAfterRefusal()
    {
        const QString next = coding::NextFreeCode("2").code;
        const int before = entryCount("2");
        EmployeeValues v = iranian();
        v.Semat = "0";
        // A begin date far beyond kToday refuses the save only after the coding entry has been
        // added, so the entry step runs before the date check.
        v.BeginDate = "14991231";
        SaveInput in = input(v);
        in.sematSayer = QStringLiteral("مشاور");
        const SaveResult r = employees::SaveEmployee(in);
        QVERIFY(!r.written);
        QCOMPARE(r.refusal->text, kMsgBeginLater);
        // value_or lets this comparison fail cleanly instead of reading an empty optional.
        QCOMPARE(r.added.semat.value_or(QString()), next);
        QCOMPARE(entryCount("2"), before + 1);
        QVERIFY(employeeRows().isEmpty());

        // The window now holds the new code and an empty other-text.
        v.Semat = *r.added.semat;
        // Clearing the begin date lets the second save pass. With no other-text set, it stores the
        // code without adding another entry.
        v.BeginDate.clear();
        QVERIFY(employees::SaveEmployee(input(v)).written);
        QCOMPARE(entryCount("2"), before + 1);
        QCOMPARE(column(employeeRows().first(), "Semat"), next);
    }

    // Against the real date: today passes, tomorrow is refused, a part-date passes.
    void beginDateAgainstToday_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<bool>("refused");
        QTest::addRow("today") << ShamsiDate(true) << false;
        QTest::addRow("yesterday") << ShamsiDate(QDate::currentDate().addDays(-1), true) << false;
        QTest::addRow("tomorrow") << ShamsiDate(QDate::currentDate().addDays(1), true) << true;
        QTest::addRow("next year") << ShamsiDate(QDate::currentDate().addYears(1), true) << true;
        QTest::addRow("empty") << QString() << false;
        // Today's date cut to its leading part is not refused.
        QTest::addRow("year and month only") << ShamsiDate(true).left(6) << false;
    }
    void beginDateAgainstToday()
    {
        QFETCH(QString, joined);
        QFETCH(bool, refused);
        // CheckBeginDate compares against the real current date, not kToday, so these rows are
        // computed whenever the data function runs.
        const auto r = employees::CheckBeginDate(joined);
        QCOMPARE(r.has_value(), refused);
        if (r) {
            QCOMPARE(r->text, kMsgBeginLater);
            QCOMPARE(r->style, kWarnStyle);
            QCOMPARE(r->title, kWarnTitle);
            QCOMPARE(r->focus, QStringLiteral("txtBeginDate_Year"));
        }
    }

    // The guard counts a salary row of any payer; a trailing blank in the box
    // does not hide the rows.
    void deleteGuard_data()
    {
        QTest::addColumn<QString>("salaryTfn");
        QTest::addColumn<QString>("typed");
        QTest::addRow("own salary row") << kTfn << kValidCode;
        QTest::addRow("another payer's salary row") << kOtherTfn << kValidCode;
        QTest::addRow("typed with a trailing blank") << kTfn << kValidCode + QStringLiteral(" ");
    }
    void deleteGuard()
    {
        QFETCH(QString, salaryTfn);
        QFETCH(QString, typed);
        {
            Connection c(gConnStr);
            addEmployeeRow(c, kTfn, kValidCode);
            // One salary row for the code, under the payer given by the data row.
            addSalaryRow(c, salaryTfn, kValidCode, "1389", "05");
        }
        // A quote in the box is a value, not SQL: it matches no salary row.
        QVERIFY(!employees::CheckDelete(QStringLiteral("' OR '1'='1")));
        const auto r = employees::CheckDelete(typed);
        QVERIFY(r);
        QCOMPARE(r->text, kMsgGuard);
        // A yes answer is queued to show that the guard refuses without asking at all.
        m_seams->answer(platform::vbYes);
        // DeleteEmployeeGuarded stops at the guard, shows its message and returns false.
        QVERIFY(!employees::DeleteEmployeeGuarded(kTfn, typed));
        QCOMPARE(m_seams->boxes.size(), 1); // no confirmation asked
        QCOMPARE(m_seams->boxes[0].text, kMsgGuard);
        QCOMPARE(m_seams->boxes[0].style, kWarnStyle);
        QCOMPARE(m_seams->boxes[0].title, kWarnTitle);
        // The employee row is still there.
        QCOMPARE(employeeRows().size(), 1);
    }

    void deleteConfirmed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addRow("yes") << int(platform::vbYes) << true;
        QTest::addRow("no") << int(platform::vbNo) << false;
    }
    void deleteConfirmed()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        {
            Connection c(gConnStr);
            addEmployeeRow(c, kTfn, kValidCode);
            addEmployeeRow(c, kOtherTfn, kValidCode); // same code, other payer: kept
        }
        // There are no salary rows, so the guard passes and the answer to the confirmation
        // decides.
        QVERIFY(!employees::CheckDelete(kValidCode));
        m_seams->answer(answer);
        // The trailing blank in the code is trimmed. Only the kTfn row goes, and the row with the
        // same code under kOtherTfn stays.
        QCOMPARE(employees::DeleteEmployeeGuarded(kTfn, kValidCode + QStringLiteral(" ")), deleted);
        QCOMPARE(m_seams->boxes.size(), 1);
        // The confirmation box has its own style, its own text and a title padded with 23 blanks.
        QCOMPARE(m_seams->boxes[0].style, 0x24);
        QCOMPARE(m_seams->boxes[0].text, QStringLiteral("  آيا  مطمئن  هستيد ؟"));
        QCOMPARE(m_seams->boxes[0].title, QString(23, QLatin1Char(' ')) + QStringLiteral("حذف "));
        const platform::Rows rows = employeeRows();
        QCOMPARE(rows.size(), deleted ? 1 : 2);
        // Sorting by payer puts the kOtherTfn row last, and it remains whatever the answer.
        QCOMPARE(column(rows.last(), "TFN"), kOtherTfn);
    }

    void columnWidths_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("width");
        QTest::addRow("MelliCode") << "MelliCode" << 10;
        QTest::addRow("Name") << "Name" << 15;
        QTest::addRow("Family") << "Family" << 50;
        QTest::addRow("BeginDate") << "BeginDate" << 8;
        QTest::addRow("HomeAddress") << "HomeAddress" << 150;
    }
    // MelliCode's width of 10 fits a ten-digit national code. Name's width of 15 is one less than
    // the sixteen letters that valueTooLongIsReported writes.
    void columnWidths()
    {
        QFETCH(QString, column);
        QFETCH(int, width);
        QCOMPARE(employees::EmployeeColumnWidth(column), width);
    }

    void deleteOfAMissingRowIsReported()
    {
        // Deleting a code that was never stored returns false and reports it in one box titled
        // Delete.
        QVERIFY(!employees::DeleteEmployee(kTfn, kValidCode));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].title, QStringLiteral("Delete"));
    }

private:
    // Owned for one test at a time: created in init and released in cleanup.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

QTEST_GUILESS_MAIN(tst_employeerecord)
#include "tst_employeerecord.moc"
