/*
 * Drives the employee entry window frmKarkonan through Qt Test and checks its controls, its two
 * stages, its grid and what it writes to ZELtbKarkonan and ZELtbCoding. The first stage takes a
 * national code or passport number, and the second stage takes the data for that key. Before each
 * test, init builds a fresh TestEnv and Seams, sets gTFN to kTfn and registers the window
 * factories, so open() gets the window from windowInstance; cleanup tears all of it down again.
 * Seams records every message box the window raises (text, style, title) and holds the answer the
 * next question receives. Tests seed rows with storeEmployee or addSalaryRow, act through
 * enterKey, typeInto and fillRequired, and read the results back through employeeRows or the panel
 * that browser() returns.
 */
#include "CodingHelpers.h"
#include "CoreWindows.h"
#include "Db.h"
#include "EmployeeBrowse.h"
#include "EmployeeWindows.h"
#include "FormHelpers.h"
#include "GridSearchPanel.h"
#include "PayerWindows.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmKarkonan.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QTableView>
#include <QTest>

using namespace core;
using namespace payer;
using namespace employees;

using platform::Connection;

namespace {

// kTfn is the payer the window works under, because init copies it into gTFN. kOtherTfn stores
// rows under a second payer, such as the salary row that still blocks a delete, or the employee
// the grid must list next to the window's own.
const QString kTfn = QStringLiteral("111111111111");
const QString kOtherTfn = QStringLiteral("222222222222");
// 0012345678 differs from kCode only in its last digit, and invalidNationalCodeRefused expects
// that code to be refused.
const QString kCode = QStringLiteral("0012345679"); // passes the check digit
// kCode2 is the second stored employee in the grid and auto-search tests. Those tests key
// 0077777778 instead, a code that is never stored, so the data stage opens empty.
const QString kCode2 = QStringLiteral("1234567891");

// Texts as the window must show them.
const QString kRequired =
    QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
// The leading and trailing spaces belong to the expected text, because QCOMPARE matches the
// message box text character for character.
const QString kInvalidCode = QStringLiteral("  کد ملي وارد شده نامعتبر است  ");
// foreignCountryMustBeChosen expects this text when a foreign employee is saved with country code
// 1. In that case no row is stored.
const QString kForeignIran =
    QStringLiteral("نام کشور ايران را براي دريافت کنندگان حقوق خارجي نميتوانيد انتخاب نماييد.لطفا "
                   "نام کشور صحيح را انتخاب نماييد");
// The window never shows kGuard1 or kGuard2 alone. A delete refused because of salary rows shows a
// single box with kGuard1 + "\r\r" + kGuard2.
const QString kGuard1 =
    QStringLiteral(" به علت وجود اين دريافت کننده حقوق در ليست حقوق ، عمليات حذف مقدور نميباشد ");
const QString kGuard2 = QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و "
                                       "سپس نسبت به حذف دريافت کننده حقوق اقدام فرماييد");
// The delete question is asked only after the salary guard has passed. Its reply comes from
// m_seams->answer.
const QString kConfirm = QStringLiteral("  آيا  مطمئن  هستيد ؟");
// Is the title expected on the invalid-code, delete-guard and data-check boxes, each compared
// together with the style 0x90010.
const QString kWarningTitle = QStringLiteral(" اخطار  ");
// lblMelliCode shows kLblIrani while optIrani is checked and kLblKhareji while optKhareji is
// checked, and a fresh opening always shows kLblIrani again.
const QString kLblIrani = QStringLiteral("شماره ملي حقوق بگير :");
const QString kLblKhareji = QStringLiteral("شماره گذرنامه حقوق بگير :");
// With optKhareji checked, both txtMelliCode and lblMelliCode carry this text as their tooltip.
const QString kTipKhareji = QStringLiteral("درصورتيکه شماره گذرنامه بيش از 10 رقم باشد،10 رقم سمت "
                                           "راست شماره مذکور را در اين فيلد وارد نماييد");
// LabelBimeNO shows kLblInsurance for insurance types 0, 1, no choice and the coding entry 4 that
// a user added. It shows kLblEmployee for types 2 and 3.
const QString kLblInsurance = QStringLiteral("شماره بيمه :");
const QString kLblEmployee = QStringLiteral("شماره مستخدم :");
// This is the description the grid shows in column 13 for a stored MelliatCode of 2.
const QString kForeignDesc = QStringLiteral("خارجي");
// The window refuses a postal code that is given but is not ten digits, such as 12345. An empty
// postal code passes this check.
const QString kPostCode =
    QStringLiteral("در صورت ورود کد پستي آنرا بصورت 10 رقمي بايد وارد نماييد");
// A begin year of 1499 triggers this refusal, both in dataChecksRefuse and in
// otherTextKeptAfterRefusal.
const QString kBeginLater = QStringLiteral("تاريخ شروع به کار نميتواند از تاريخ جاري بزرگتر باشد");
// The search panel shows this text when nothing matches the search. All rows come back afterwards.
const QString kNoRecord = QStringLiteral(".چنين رکوردي وجود ندارد");
// These are the 17 header captions in column order, and twips in gridColumnWidths has one width
// for each of them. Other tests use columns by index: 2 for family name searches, 4 and 5 for the
// begin and end dates, 7 for the position description and 13 for the nationality description.
const QStringList kCaptions = {QStringLiteral("کدملي/گذرنامه"),
                               QStringLiteral(" نـــام "),
                               QStringLiteral(" نـــام خانوادگي "),
                               QStringLiteral(" نـــام پدر "),
                               QStringLiteral(" تاريخ شروع "),
                               QStringLiteral(" تاريخ پايان "),
                               QStringLiteral(" کـد پستي "),
                               QStringLiteral(" سمت يا شغل "),
                               QStringLiteral(" سابقه "),
                               QStringLiteral(" مدرک تحصيلي "),
                               QStringLiteral(" رسته شغلي "),
                               QStringLiteral(" شماره بيمه"),
                               QStringLiteral(" نوع معافيت "),
                               QStringLiteral(" مليت "),
                               QStringLiteral(" کشور "),
                               QStringLiteral(" نوع استخدام "),
                               QStringLiteral(" نوع بيمه ")};

// Filters by MelliCode alone and not by TFN, so a row stored under either payer counts. Tests use
// this to see what a save or a delete left behind.
platform::Rows employeeRows(const QString &melliCode)
{
    Connection c(gConnStr);
    return c.select("SELECT * FROM ZELtbKarkonan WHERE MelliCode = ?", {melliCode});
}

// Writes a complete employee row directly, without the window, so that later steps find a stored
// record. Unless the defaults are overridden, the row is Iranian (MelliatCode 1, KeshvarCode 1),
// has position 1 and begins on 13880105.
void storeEmployee(const QString &tfn, const QString &code, const QString &name,
                   const QString &family, const QString &melliat = "1",
                   const QString &keshvar = "1", const QString &semat = "1",
                   const QString &begin = "13880105")
{
    Connection c(gConnStr);
    // The nine parameters fill the placeholders in order: tfn, code, name, family, PostCode
    // 1234567890, semat, melliat, keshvar and begin. Every other column is fixed: InsuNo 123456,
    // BimehType 1, Sabege 5, an empty EndDate, and so on. updateStoresTypedValues relies on this
    // when it reads 13880105 back as year 1388 and day 05.
    c.exec("INSERT INTO ZELtbKarkonan (TFN,MelliCode,Name,Family,FatherName,PostCode,Semat,"
           "Sabege,Madrak,Rasteh,InsuNo,ShakhsMoafCode,MelliatCode,KeshvarCode,BeginDate,"
           "EndDate,EstekhdamType,BimehType,HomeAddress) VALUES "
           "(?,?,?,?,'',?,?,'5','3','2','123456','0',?,?,?,'','1','1','')",
           {tfn, code, name, family, "1234567890", semat, melliat, keshvar, begin});
}

} // namespace

// Qt Test calls init before, and cleanup after, every test function and every data row. Because of
// that, no window, seam state or database row carries over from one case to the next.
class tst_frmkarkonan : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // m_env and m_seams are both replaced on every init. Whatever the previous case stored or
        // recorded is therefore gone.
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        // The window works under this payer. Rows stored under kOtherTfn belong to the other
        // payer.
        gTFN = kTfn;
        // Windows are reset before they are registered here and again in cleanup. Each test
        // therefore starts without a window left over from another test.
        resetWindows();
        // The core, payer and employee windows are all registered before open() asks
        // windowInstance for "frmKarkonan" by name.
        registerCoreWindows();
        registerPayerWindows();
        registerEmployeeWindows();
    }
    void cleanup()
    {
        // Cleanup runs in the reverse order of init: the windows go first, then the seams, then
        // the environment.
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // Names, design Tags, widths, tab indexes and frames of the inputs and buttons.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<QString>("frame");
        // Each entry gives a control's object name, its design tag, its maximum length, its tab
        // index and the name of its container. A width of 0 means that maxLength is not checked.
        // No control has tab index 14.
        const struct
        {
            const char *name, *tag;
            int width, tab;
            const char *frame;
        } rows[] = {
            {"optIrani", "", 0, 0, "picTabeyat"},
            {"optKhareji", "", 0, 1, "picTabeyat"},
            {"txtMelliCode", "+DigitOnly+N", 10, 2, "framKey"},
            {"cmdKeyOk", "", 0, 3, "framKey"},
            {"cmdKeyReturn", "", 0, 4, "framKey"},
            {"txtName", "+FA+N+EN", 15, 5, "framData"},
            {"txtFamily", "+N+FA+EN", 50, 6, "framData"},
            {"txtFatherName", "+N+FA+EN", 15, 7, "framData"},
            {"txtPostCode", "+DigitOnly", 10, 8, "framData"},
            {"txtHomeAddress", "+FA+EN+DigitOnly", 150, 9, "framData"},
            {"dcbEstekhdamType", "+N+FA", 0, 10, "framData"},
            {"dcbSemat", "+N+FA", 0, 11, "framData"},
            {"txtSematSayer", "+FA+N", 50, 12, "framData"},
            {"dcbRasteh", "+FA+N", 0, 13, "framData"},
            {"txtSabege", "+N+DigitOnly", 2, 15, "framData"},
            {"dcbMadrak", "+FA+N", 0, 16, "framData"},
            {"dcbShakhsMoafCode", "+FA+N", 0, 17, "framData"},
            {"dcbMelliatCode", "+FA+N", 0, 18, "framData"},
            {"dcbKeshvarCode", "+FA+N", 0, 19, "framData"},
            {"dcbBimehType", "+FA+N", 0, 20, "framData"},
            {"txtBimehSayer", "+FA+N", 50, 21, "framData"},
            {"txtInsuNo", "+N+DigitOnly", 12, 22, "framData"},
            {"txtBeginDate_Year", "+DigitOnly", 0, 23, "picBeginDate"},
            {"txtBeginDate_Month", "", 0, 24, "picBeginDate"},
            {"txtBeginDate_Day", "", 0, 25, "picBeginDate"},
            {"txtEndDate_Year", "+DigitOnly", 0, 26, "picEndDate"},
            {"txtEndDate_Month", "", 0, 27, "picEndDate"},
            {"txtEndDate_Day", "", 0, 28, "picEndDate"},
            {"cmdDataOk", "", 0, 29, "framData"},
            {"cmdDataReturn", "", 0, 30, "framData"},
        };
        // The data row is named after the control, so a failure names the control it concerns.
        for (const auto &r : rows)
            QTest::addRow("%s", r.name) << r.name << r.tag << r.width << r.tab << r.frame;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QFETCH(int, width);
        QFETCH(int, tabIndex);
        QFETCH(QString, frame);
        frmKarkonan *w = open();
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        // controlTag and controlTabIndex read the values set at design time from the widget and
        // compare them with the table.
        QCOMPARE(controlTag(c), tag);
        QCOMPARE(controlTabIndex(c), tabIndex);
        // Only line edits have a nonzero width in the table. The cast is what reads their
        // maxLength.
        if (width)
            QCOMPARE(qobject_cast<QLineEdit *>(c)->maxLength(), width);
        // containerName must match the frame or picture box that holds the control, such as
        // framKey for the key stage inputs.
        QCOMPARE(containerName(c), frame);
    }

    // Captions of the named labels, options, buttons and the check box.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The expected captions are compared exactly, including leading spaces and the & that
        // marks a mnemonic, as in " &ذخيره".
        QTest::addRow("Label3") << "Label3" << QStringLiteral("مشخصات دريافت کنندگان حقوق");
        QTest::addRow("lblLTabeyat") << "lblLTabeyat" << QStringLiteral("تابعيت حقوق بگير :");
        QTest::addRow("optIrani") << "optIrani" << QStringLiteral("ايراني");
        QTest::addRow("optKhareji") << "optKhareji" << QStringLiteral("خارجي");
        QTest::addRow("cmdKeyOk") << "cmdKeyOk" << QStringLiteral("تاييد");
        QTest::addRow("cmdKeyReturn") << "cmdKeyReturn" << QStringLiteral("انصراف");
        QTest::addRow("Label5") << "Label5"
                                << QStringLiteral("مسئوليت و عواقب ناشي از ورود اشتباه شماره ملي / "
                                                  "شماره گذرنامه به عهده پرداخت کننده حقوق ميباشد");
        QTest::addRow("LabelSematSayer") << "LabelSematSayer" << QStringLiteral("شرح سمت يا شغل :");
        QTest::addRow("LabelBimehSayer")
            << "LabelBimehSayer" << QStringLiteral("شرح يا نام بيمه :");
        QTest::addRow("LabelBimeNO") << "LabelBimeNO" << QStringLiteral("شماره بيمه :");
        QTest::addRow("cmdDataOk") << "cmdDataOk" << QStringLiteral(" &ذخيره");
        QTest::addRow("cmdDataReturn") << "cmdDataReturn" << QStringLiteral("&انصراف");
        QTest::addRow("cmdDelete") << "cmdDelete" << QStringLiteral(" &حذف حقوق بگير");
        QTest::addRow("cmdExit") << "cmdExit" << QStringLiteral("&خروج");
        QTest::addRow("chkAutoSearch") << "chkAutoSearch" << QStringLiteral("جستجوي اتوماتيک");
        // lblGridCount is the caption beside the count. The number itself sits in LabelGridCount,
        // which the other tests read.
        QTest::addRow("lblGridCount") << "lblGridCount" << QStringLiteral("تعداد سطرهاي جدول :");
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        frmKarkonan *w = open();
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        // Labels and buttons (option buttons and the check box included) both expose text(). Any
        // other widget under one of these names fails the row.
        if (auto *l = qobject_cast<QLabel *>(c))
            QCOMPARE(l->text(), text);
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            QCOMPARE(b->text(), text);
        else
            QFAIL("no caption");
    }

    void opensOnKeyStage()
    {
        // One stored employee makes the grid count show 1 at opening. This shows that the grid
        // loads together with the window.
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        // No message box may appear when the window opens. The last text is printed if one did.
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(child<QRadioButton>(w, "optIrani")->isChecked());
        QVERIFY(child<QRadioButton>(w, "optIrani")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->isEnabled());
        // In the key stage every input of the data frame is disabled, and cmdDelete is disabled
        // too. Only the key inputs and cmdExit respond.
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        QVERIFY(!child<QComboBox>(w, "dcbSemat")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtBeginDate_Year")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdExit")->isEnabled());
        auto *chk = child<QCheckBox>(w, "chkAutoSearch");
        QVERIFY(chk->isChecked());
        // chkAutoSearch starts checked but disabled, and it becomes usable only in the data stage.
        QVERIFY(!chk->isEnabled());
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
        // txtSearch stays hidden until the grid panel is switched to search mode and a header is
        // clicked.
        QVERIFY(!child<QLineEdit>(w, "txtSearch")->isVisible());
    }

    // Lists 10, 15 and 16 in descending order of their codes, the others ascending.
    void dropDownOrders_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("descending");
        // The list value is the MCode in ZELtbCoding that fills each drop-down. descending is true
        // only for lists 10, 15 and 16.
        QTest::addRow("madrak") << "dcbMadrak"
                                << "1" << false;
        QTest::addRow("semat") << "dcbSemat"
                               << "2" << false;
        QTest::addRow("rasteh") << "dcbRasteh"
                                << "10" << true;
        QTest::addRow("melliat") << "dcbMelliatCode"
                                 << "11" << false;
        QTest::addRow("keshvar") << "dcbKeshvarCode"
                                 << "12" << false;
        QTest::addRow("moaf") << "dcbShakhsMoafCode"
                              << "13" << false;
        QTest::addRow("estekhdam") << "dcbEstekhdamType"
                                   << "15" << true;
        QTest::addRow("bimeh") << "dcbBimehType"
                               << "16" << true;
    }
    void dropDownOrders()
    {
        QFETCH(QString, combo);
        QFETCH(QString, list);
        QFETCH(bool, descending);
        frmKarkonan *w = open();
        auto *c = w->findChild<QComboBox *>(combo);
        QVERIFY(c);
        Connection db(gConnStr);
        // val(SCode) orders the codes as numbers rather than as text. For example, "2" comes
        // before "10" in ascending order, and "10" comes before "2" in descending order.
        const auto rows = db.select(
            QStringLiteral("SELECT SCode, SDesc FROM ZELtbCoding WHERE MCode = ? ORDER BY "
                           "val(SCode) ") +
                (descending ? "DESC" : "ASC"),
            {list});
        // The counts must be equal, so the combo holds exactly the coding entries of its list and
        // no blank item.
        QCOMPARE(c->count(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            // Each item's data holds the SCode and its text holds the SDesc, both in the same
            // order as the query.
            QCOMPARE(c->itemData(i).toString(), rows[i].value("SCode").toString());
            QCOMPARE(c->itemText(i), rows[i].value("SDesc").toString());
        }
    }

    void foreignOptionChangesKeyBox()
    {
        frmKarkonan *w = open();
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        auto *label = child<QLabel>(w, "lblMelliCode");
        // Choosing optKhareji changes the caption and sets the passport tooltip on both the box
        // and its label.
        QTest::mouseClick(child<QRadioButton>(w, "optKhareji"), Qt::LeftButton);
        QCOMPARE(label->text(), kLblKhareji);
        QCOMPARE(box->toolTip(), kTipKhareji);
        QCOMPARE(label->toolTip(), kTipKhareji);
        box->setFocus();
        // Letters and a space must be accepted while the key is a passport number.
        typeText(box, "AB 12");
        QCOMPARE(box->text(), "AB 12");
        // Switching back to optIrani restores the caption and the digit-only tag, but it does not
        // clear the text already typed.
        QTest::mouseClick(child<QRadioButton>(w, "optIrani"), Qt::LeftButton);
        QCOMPARE(label->text(), kLblIrani);
        QCOMPARE(box->text(), "AB 12");
        QCOMPARE(controlTag(box), "+DigitOnly+N");
    }

    void invalidNationalCodeRefused()
    {
        frmKarkonan *w = open();
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        box->setFocus();
        typeText(box, "0012345678");
        // Enter in the key box runs the national code check. With kCode's last digit changed, the
        // check fails.
        QTest::keyClick(box, Qt::Key_Return);
        // Exactly one warning is shown, and the window stays in the key stage: the data frame
        // stays disabled and the key box stays enabled.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kInvalidCode);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        QVERIFY(box->isEnabled());
    }

    void keyStageOfNewIranian()
    {
        frmKarkonan *w = open();
        // kCode passes the check and is not stored, so Enter opens the data stage of a new Iranian
        // employee.
        enterKey(w, kCode);
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(!w->recordExists());
        QVERIFY(!child<QLineEdit>(w, "txtMelliCode")->isEnabled());
        QVERIFY(!child<QRadioButton>(w, "optKhareji")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtName")->hasFocus());
        // For an Iranian key, nationality and country are both set to code 1 and locked. Only a
        // foreign key unlocks the country.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliatCode")), "1");
        QVERIFY(!child<QComboBox>(w, "dcbMelliatCode")->isEnabled());
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbKeshvarCode")), "1");
        QVERIFY(!child<QComboBox>(w, "dcbKeshvarCode")->isEnabled());
        // chkAutoSearch becomes usable once the data stage is open. cmdDelete stays disabled
        // because no record exists yet.
        QVERIFY(child<QCheckBox>(w, "chkAutoSearch")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
    }

    void foreignCountryMustBeChosen()
    {
        frmKarkonan *w = open();
        QTest::mouseClick(child<QRadioButton>(w, "optKhareji"), Qt::LeftButton);
        // A passport key such as P123 skips the national code check, so no message box appears.
        enterKey(w, "P123");
        QVERIFY(m_seams->boxes.isEmpty());
        auto *country = child<QComboBox>(w, "dcbKeshvarCode");
        // A foreign key sets the nationality to 2 and leaves the country unchosen and editable.
        // fillRequired does not set the country.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbMelliatCode")), "2");
        QVERIFY(country->isEnabled());
        QCOMPARE(BoundValue(country), QString());
        fillRequired(w);
        // Country code 1 is refused for a foreign employee with kForeignIran, and nothing is
        // stored.
        SetBoundValue(country, "1");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QCOMPARE(m_seams->lastText(), kForeignIran);
        QVERIFY(employeeRows("P123").isEmpty());
        // With country code 2 the same save goes through and stores nationality 2 and country 2.
        SetBoundValue(country, "2");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        const auto rows = employeeRows("P123");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value("MelliatCode").toString(), "2");
        QCOMPARE(rows[0].value("KeshvarCode").toString(), "2");
    }

    void insertStoresTypedValues()
    {
        frmKarkonan *w = open();
        enterKey(w, kCode);
        typeInto(w, "txtName", QStringLiteral("مدير"));
        typeInto(w, "txtFamily", QStringLiteral("ايران"));
        typeInto(w, "txtFatherName", QStringLiteral("معاون"));
        typeInto(w, "txtPostCode", "1234567890");
        typeInto(w, "txtHomeAddress", QStringLiteral("تهران 12"));
        SetBoundValue(child<QComboBox>(w, "dcbEstekhdamType"), "3");
        SetBoundValue(child<QComboBox>(w, "dcbSemat"), "4");
        SetBoundValue(child<QComboBox>(w, "dcbRasteh"), "2");
        typeInto(w, "txtSabege", "12");
        SetBoundValue(child<QComboBox>(w, "dcbMadrak"), "5");
        SetBoundValue(child<QComboBox>(w, "dcbShakhsMoafCode"), "2");
        SetBoundValue(child<QComboBox>(w, "dcbBimehType"), "2");
        // The caption switches as soon as insurance type 2 is chosen, before anything is saved.
        QCOMPARE(child<QLabel>(w, "LabelBimeNO")->text(), kLblEmployee);
        typeInto(w, "txtInsuNo", "987654321012");
        typeInto(w, "txtBeginDate_Year", "1388");
        typeInto(w, "txtBeginDate_Month", "05");
        typeInto(w, "txtBeginDate_Day", "12");
        typeInto(w, "txtEndDate_Year", "1390");
        typeInto(w, "txtEndDate_Month", "06");
        typeInto(w, "txtEndDate_Day", "31");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));

        const auto rows = employeeRows(kCode);
        QCOMPARE(rows.size(), 1);
        const QSqlRecord &r = rows[0];
        // The expected values are listed in the same order as columns. For example, index 14
        // BeginDate is 13880512, built from year 1388, month 05 and day 12. Indexes 12 and 13 are
        // 1 because the key stage set nationality and country for an Iranian employee.
        const QStringList expected = {kTfn,
                                      kCode,
                                      QStringLiteral("مدير"),
                                      QStringLiteral("ايران"),
                                      QStringLiteral("معاون"),
                                      "1234567890",
                                      "4",
                                      "12",
                                      "5",
                                      "2",
                                      "987654321012",
                                      "2",
                                      "1",
                                      "1",
                                      "13880512",
                                      "13900631",
                                      "3",
                                      "2",
                                      QStringLiteral("تهران 12")};
        const QStringList columns = {"TFN",           "MelliCode",   "Name",       "Family",
                                     "FatherName",    "PostCode",    "Semat",      "Sabege",
                                     "Madrak",        "Rasteh",      "InsuNo",     "ShakhsMoafCode",
                                     "MelliatCode",   "KeshvarCode", "BeginDate",  "EndDate",
                                     "EstekhdamType", "BimehType",   "HomeAddress"};
        // Every column is compared as text, so the stored codes must be the strings shown here and
        // not the numbers.
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(r.value(columns[i]).toString(), expected[i]);

        // Back in the key stage, both frames empty; the grid lists the new employee.
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->isEnabled());
        // A successful insert clears both frames and returns to the key stage. It also reloads the
        // grid, whose count of 1 is the new employee.
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtName")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        QVERIFY(!child<QCheckBox>(w, "chkAutoSearch")->isEnabled());
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
    }

    void updateStoresTypedValues()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        enterKey(w, kCode);
        // kCode is stored, so entering it loads the existing record. That enables cmdDelete and
        // fills the boxes from the row.
        QVERIFY(w->recordExists());
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtFamily")->text(), "b");
        // The stored BeginDate 13880105 is split into the year 1388, month 01 and day 05 boxes.
        QCOMPARE(child<QLineEdit>(w, "txtBeginDate_Year")->text(), "1388");
        QCOMPARE(child<QLineEdit>(w, "txtBeginDate_Day")->text(), "05");
        auto *family = child<QLineEdit>(w, "txtFamily");
        family->setFocus();
        // Selecting all of the text first makes the typed family name replace "b" instead of being
        // added to it.
        family->selectAll();
        typeText(family, QStringLiteral("ايران"));
        typeInto(w, "txtFatherName", "c");
        // Insurance type 3 disables and empties txtInsuNo, so the update writes an empty InsuNo in
        // place of the stored 123456.
        SetBoundValue(child<QComboBox>(w, "dcbBimehType"), "3");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        const auto rows = employeeRows(kCode);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value("Family").toString(), QStringLiteral("ايران"));
        QCOMPARE(rows[0].value("FatherName").toString(), "c");
        // Boxes that were not touched keep the stored values: the name stays "a" and the begin
        // date is written back unchanged.
        QCOMPARE(rows[0].value("Name").toString(), "a");
        QCOMPARE(rows[0].value("BimehType").toString(), "3");
        QCOMPARE(rows[0].value("InsuNo").toString(), QString());
        QCOMPARE(rows[0].value("BeginDate").toString(), "13880105");
    }

    void requiredComboStopsSave()
    {
        frmKarkonan *w = open();
        enterKey(w, kCode);
        fillRequired(w);
        auto *madrak = child<QComboBox>(w, "dcbMadrak");
        madrak->setFocus();
        // Backspace in a combo clears its bound value. This leaves the required education level
        // empty after fillRequired had set it.
        QTest::keyClick(madrak, Qt::Key_Backspace);
        QCOMPARE(BoundValue(madrak), QString());
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        // An empty required combo blocks the save with kRequired. The window stays in the data
        // stage with cmdDataOk enabled.
        QCOMPARE(m_seams->lastText(), kRequired);
        QVERIFY(employeeRows(kCode).isEmpty());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
    }

    // Insurance type: caption of the number, number box, name box.
    void insuranceType_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("name");
        // Each row gives the insurance code, the caption expected on LabelBimeNO, and whether the
        // number box and the name box are enabled. An empty code means the choice is cleared with
        // the Delete key.
        QTest::addRow("other") << "0" << kLblInsurance << true << true;
        QTest::addRow("insurance") << "1" << kLblInsurance << true << false;
        QTest::addRow("employee") << "2" << kLblEmployee << true << false;
        QTest::addRow("none") << "3" << kLblEmployee << false << false;
        QTest::addRow("no choice") << "" << kLblInsurance << true << false;
    }
    void insuranceType()
    {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(bool, number);
        QFETCH(bool, name);
        frmKarkonan *w = open();
        enterKey(w, kCode);
        auto *type = child<QComboBox>(w, "dcbBimehType");
        // From "0" with both boxes typed in, then "2", whose caption type 3 keeps.
        SetBoundValue(type, "0");
        // Both boxes hold text under type 0. The checks further on can then show that a type which
        // disables a box also empties it.
        typeInto(w, "txtInsuNo", "55");
        typeInto(w, "txtBimehSayer", "x");
        SetBoundValue(type, "2");
        // The cleared choice is reached through FormKeys_clear, which presses Delete in the combo,
        // instead of through SetBoundValue.
        if (code.isEmpty())
            FormKeys_clear(type);
        else
            SetBoundValue(type, code);
        QCOMPARE(child<QLabel>(w, "LabelBimeNO")->text(), caption);
        QCOMPARE(child<QLineEdit>(w, "txtInsuNo")->isEnabled(), number);
        QCOMPARE(child<QLineEdit>(w, "txtBimehSayer")->isEnabled(), name);
        // A disabled box must also be empty. For example, under type 3 the "55" typed earlier in
        // txtInsuNo is gone.
        if (!number)
            QVERIFY(child<QLineEdit>(w, "txtInsuNo")->text().isEmpty());
        if (!name)
            QVERIFY(child<QLineEdit>(w, "txtBimehSayer")->text().isEmpty());
    }

    void otherPositionBecomesCodingEntry()
    {
        frmKarkonan *w = open();
        enterKey(w, kCode);
        fillRequired(w);
        auto *semat = child<QComboBox>(w, "dcbSemat");
        auto *other = child<QLineEdit>(w, "txtSematSayer");
        // A listed position keeps txtSematSayer disabled. Only code 0 enables it for a free text.
        SetBoundValue(semat, "3");
        QVERIFY(!other->isEnabled());
        SetBoundValue(semat, "0");
        QVERIFY(other->isEnabled());
        const QString otherText = QStringLiteral("تهران");
        typeInto(w, "txtSematSayer", otherText);
        Connection c(gConnStr);
        // next is the next code the save is expected to give the new entry in list 2. For example,
        // if the highest code in list 2 is 7, the new text gets code 8.
        const int next =
            c.scalar("SELECT max(val(SCode)) FROM ZELtbCoding WHERE MCode = '2'").toInt() + 1;
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // The typed text must become exactly one entry in list 2, and the employee's Semat must
        // hold that entry's code instead of 0.
        const auto entry =
            c.select("SELECT SCode FROM ZELtbCoding WHERE MCode = '2' AND SDesc = ?", {otherText});
        QCOMPARE(entry.size(), 1);
        QCOMPARE(entry[0].value("SCode").toString(), QString::number(next));
        QCOMPARE(employeeRows(kCode)[0].value("Semat").toString(), QString::number(next));
    }

    void deleteRefusedWhileSalaryRows()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        {
            Connection c(gConnStr);
            // The salary row belongs to kOtherTfn. A salary row under another payer still blocks
            // deleting the employee.
            addSalaryRow(c, kOtherTfn, kCode, "1388", "01");
        }
        frmKarkonan *w = open();
        enterKey(w, kCode);
        QTest::mouseClick(child<QPushButton>(w, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(m_seams->boxes.size(), 1);
        // Both guard texts appear in one box, joined by two carriage returns. No delete question
        // follows.
        QCOMPARE(m_seams->boxes[0].text, kGuard1 + "\r\r" + kGuard2);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        QCOMPARE(employeeRows(kCode).size(), 1);
        // After the refusal the data stage stays open with the loaded values, and the row is still
        // stored.
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), "a");
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        // answer is the reply the seams give to the delete question, and left is the number of
        // rows expected to remain: 0 after yes and 1 after no.
        QTest::addRow("yes") << int(platform::vbYes) << 0;
        QTest::addRow("no") << int(platform::vbNo) << 1;
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        enterKey(w, kCode);
        // The reply has to be set before the click, because the question is answered as soon as it
        // is raised.
        m_seams->answer(answer);
        QTest::mouseClick(child<QPushButton>(w, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kConfirm);
        QCOMPARE(employeeRows(kCode).size(), left);
        // Either answer returns to the key stage with both frames empty.
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtName")->text().isEmpty());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        // The grid is reloaded whatever the answer, so the count equals the rows that remain.
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), QString::number(left));
    }

    // A key box that holds text makes cmdKeyOk the default; typed in and emptied
    // again, cmdKeyOk is disabled and Esc no longer leaves the window.
    void keyBoxDrivesDefaultButtonAndEsc()
    {
        frmKarkonan *w = open();
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        auto *ok = child<QPushButton>(w, "cmdKeyOk");
        box->setFocus();
        typeText(box, "1");
        QVERIFY(ok->isEnabled());
        QVERIFY(ok->isDefault());
        // Two backspaces empty the box whether or not the digit-only box accepted the space after
        // "1".
        typeText(box, " ");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
        QVERIFY(!ok->isDefault());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        // Esc in the empty key box shows no message box either.
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // The data stage's return writes nothing and goes back to an empty key stage.
    void dataReturnWritesNothing()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        enterKey(w, kCode);
        QVERIFY(child<QCheckBox>(w, "chkAutoSearch")->isEnabled());
        // The text typed into the name box is discarded by cmdDataReturn, and the stored name
        // stays "a".
        typeInto(w, "txtName", "zz");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataReturn"), Qt::LeftButton);
        QVERIFY(m_seams->boxes.isEmpty());
        QCOMPARE(employeeRows(kCode)[0].value("Name").toString(), "a");
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        QVERIFY(box->isEnabled());
        QVERIFY(box->text().isEmpty());
        // The focus goes back to the key box, ready for the next key.
        QVERIFY(box->hasFocus());
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtName")->text().isEmpty());
        QVERIFY(!child<QCheckBox>(w, "chkAutoSearch")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(w->isVisible());
    }

    // The job category and the exemption kind show their whole description as tooltip.
    void longDescriptionsInTooltip_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addRow("rasteh") << "dcbRasteh";
        QTest::addRow("moaf") << "dcbShakhsMoafCode";
    }
    void longDescriptionsInTooltip()
    {
        QFETCH(QString, combo);
        frmKarkonan *w = open();
        enterKey(w, kCode);
        auto *c = w->findChild<QComboBox *>(combo);
        QVERIFY(c && c->count() > 1);
        // The last item is chosen so that a description is shown. The tooltip must then equal the
        // full text of the current item.
        c->setCurrentIndex(c->count() - 1);
        QVERIFY(!c->currentText().isEmpty());
        QCOMPARE(c->toolTip(), c->currentText());
    }

    // Each date reads year / month / day from left to right in its picture box,
    // and a completed five-character year shows whole.
    void dateBoxesSideBySide_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addRow("begin") << "txtBeginDate";
        QTest::addRow("end") << "txtEndDate";
    }
    void dateBoxesSideBySide()
    {
        QFETCH(QString, field);
        // The widths below are measured while this ProgramFont object exists, the same way as in
        // gridColumnWidths.
        const ProgramFont font;
        frmKarkonan *w = open();
        enterKey(w, kCode);
        auto *year = child<QLineEdit>(w, qPrintable(field + "_Year"));
        auto *month = child<QLineEdit>(w, qPrintable(field + "_Month"));
        auto *day = child<QLineEdit>(w, qPrintable(field + "_Day"));
        // The year, month and day boxes must run from left to right even though the window's text
        // is right to left.
        QVERIFY(year->x() < month->x() && month->x() < day->x());
        // Exactly two LblDate separators belong to each picture box, and both lie between the year
        // box and the day box.
        const QList<QLabel *> labels = year->parentWidget()->findChildren<QLabel *>("LblDate");
        QCOMPARE(labels.size(), 2);
        for (QLabel *label : labels)
            QVERIFY(year->x() < label->x() && label->x() < day->x());
        year->setText(QStringLiteral("13123"));
        // A five-character year such as 13123 must fit inside the box with a few pixels to spare.
        // Two-digit months must fit as well.
        QVERIFY(year->fontMetrics().horizontalAdvance(year->text()) < year->width() - 4);
        month->setText(QStringLiteral("12"));
        QVERIFY(month->fontMetrics().horizontalAdvance(month->text()) < month->width() - 4);
    }

    // Six boxes select their whole text when they gain the focus.
    void boxesSelectAllOnFocus_data()
    {
        QTest::addColumn<QString>("box");
        for (const char *name : {"txtName", "txtFamily", "txtFatherName", "txtPostCode",
                                 "txtSabege", "txtHomeAddress"})
            QTest::addRow("%s", name) << name;
    }
    void boxesSelectAllOnFocus()
    {
        QFETCH(QString, box);
        frmKarkonan *w = open();
        enterKey(w, kCode);
        auto *b = w->findChild<QLineEdit *>(box);
        QVERIFY(b);
        // Deselecting after the text is set means that any selection found later can only come
        // from gaining the focus.
        b->setText("12");
        b->deselect();
        // The focus moves to another control first, so the box really gains the focus again.
        // processEvents delivers the focus events in between.
        child<QPushButton>(w, "cmdDataReturn")->setFocus();
        QApplication::processEvents();
        // The mouse focus reason checks that a click into the box also selects its whole text, and
        // not only Tab.
        b->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QCOMPARE(b->selectedText(), QStringLiteral("12"));
    }

    // Loading a stored employee narrows the grid to its name; clearing
    // chkAutoSearch in the data stage brings back every employee.
    void loadedEmployeeNarrowsGridUntilAutoSearchCleared()
    {
        storeEmployee(kTfn, kCode, QStringLiteral("مدير"), "b");
        storeEmployee(kTfn, kCode2, QStringLiteral("معاون"), "d");
        frmKarkonan *w = open();
        // Both stored employees are listed at first. Loading kCode then narrows the grid to the
        // one that matches the loaded names.
        QCOMPARE(w->browser()->rowCount(), 2);
        enterKey(w, kCode);
        // Once the pause after the loaded names has passed.
        QTRY_COMPARE(w->browser()->rowCount(), 1);
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
        // The click unchecks chkAutoSearch. That brings back the full list at once and returns the
        // panel to OptNormal.
        QTest::mouseClick(child<QCheckBox>(w, "chkAutoSearch"), Qt::LeftButton);
        QCOMPARE(w->browser()->rowCount(), 2);
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "2");
        QVERIFY(child<QRadioButton>(w, "OptNormal")->isChecked());
    }

    // The window leaves by cmdKeyReturn, cmdExit (also from the data stage) or
    // Esc; nothing survives into the next opening, which starts Iranian.
    void leavingAndReopening_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dataStage");
        // Each row gives the way the window is left and whether the data stage was open at that
        // moment.
        QTest::addRow("key return") << "cmdKeyReturn" << false;
        QTest::addRow("exit") << "cmdExit" << false;
        QTest::addRow("exit from data stage") << "cmdExit" << true;
        QTest::addRow("esc") << "esc" << false;
    }
    void leavingAndReopening()
    {
        QFETCH(QString, how);
        QFETCH(bool, dataStage);
        frmKarkonan *w = open();
        // The passport option is chosen before leaving, so the next opening has to reset it to
        // optIrani.
        QTest::mouseClick(child<QRadioButton>(w, "optKhareji"), Qt::LeftButton);
        if (dataStage) {
            // AB12 and the typed name are left unsaved, so employeeRows must find nothing after
            // the window closes.
            enterKey(w, "AB12");
            typeInto(w, "txtName", "n");
        }
        // Esc is pressed in the key box. The other rows click the named button found by its object
        // name.
        if (how == "esc")
            QTest::keyClick(child<QLineEdit>(w, "txtMelliCode"), Qt::Key_Escape);
        else
            QTest::mouseClick(w->findChild<QPushButton *>(how), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(employeeRows("AB12").isEmpty());

        // The reopened window must show none of the earlier choices or texts, and no message box.
        w = open();
        QVERIFY(child<QRadioButton>(w, "optIrani")->isChecked());
        QCOMPARE(child<QLabel>(w, "lblMelliCode")->text(), kLblIrani);
        QCOMPARE(controlTag(child<QLineEdit>(w, "txtMelliCode")), "+DigitOnly+N");
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtName")->text().isEmpty());
        QVERIFY(!child<QCheckBox>(w, "chkAutoSearch")->isEnabled());
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // Reopening after leaving the data stage loads the grid once: emptying the
    // name boxes left from before runs no search of its own.
    void reopeningLoadsTheGridOnce()
    {
        frmKarkonan *w = open();
        enterKey(w, kCode);
        typeInto(w, "txtName", "n");
        QTest::mouseClick(child<QPushButton>(w, "cmdExit"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        {
            Connection c(gConnStr);
            // With the table renamed, every grid load fails with one message box. The box count
            // then counts the loads: a second search started by emptying the old name boxes would
            // raise a second box.
            c.exec("ALTER TABLE ZELtbKarkonan RENAME TO Gone");
        }
        w = open();
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(m_seams->boxes[0].text.startsWith(QStringLiteral("Unknown Error : ")));
        // chkAutoSearch is checked again after reopening, even though the previous opening left
        // the data stage.
        QVERIFY(child<QCheckBox>(w, "chkAutoSearch")->isChecked());
    }

    // A load that fails on the coding lists shows ShowErrorMessage and stops
    // there; a failing grid query shows "Unknown Error : ".
    void loadFailures_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        // A missing coding table makes filling the drop-downs fail, and the test expects this
        // prefix, style and title. The missing employee table is reported with its own prefix,
        // style 0 and the application title.
        QTest::addRow("coding lists")
            << "ZELtbCoding" << QStringLiteral("خطاي ناشناخته با جزئيات زير رخ داده است : ")
            << 0x180000 << QStringLiteral("اخطار");
        QTest::addRow("employees") << "ZELtbKarkonan" << QStringLiteral("Unknown Error : ") << 0
                                   << platform::applicationTitle();
    }
    void loadFailures()
    {
        QFETCH(QString, table);
        QFETCH(QString, start);
        QFETCH(int, style);
        QFETCH(QString, title);
        {
            Connection c(gConnStr);
            // Renaming the table makes every statement against it fail, without changing anything
            // else the window reads.
            c.exec(QStringLiteral("ALTER TABLE %1 RENAME TO Gone").arg(table));
        }
        frmKarkonan *w = open();
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY2(m_seams->boxes[0].text.startsWith(start), qPrintable(m_seams->boxes[0].text));
        QCOMPARE(m_seams->boxes[0].style, style);
        QCOMPARE(m_seams->boxes[0].title, title);
        // Either failure leaves the window open with an empty grid.
        QVERIFY(w->isVisible());
        QCOMPARE(w->browser()->rowCount(), 0);
    }

    void escInDropDownReturnsToKeyStage()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        enterKey(w, kCode);
        auto *combo = child<QComboBox>(w, "dcbRasteh");
        combo->setFocus();
        // Esc in a drop-down of the data stage returns to an empty key stage and does not close
        // the window.
        QTest::keyClick(combo, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtMelliCode")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtName")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        // A second Esc in the key stage leaves the window.
        QTest::keyClick(child<QLineEdit>(w, "txtMelliCode"), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Leaving with Esc does not delete the loaded employee.
        QVERIFY(employeeRows(kCode).size() == 1);
    }

    // The grid's date columns: " yyyy/mm/dd " of eight digits, other values as stored.
    void gridDateFormat_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // Only a value of exactly eight digits is formatted, and it is padded with one space on
        // each side. Empty and null values show as empty, and seven digits or a value with slashes
        // show unchanged.
        QTest::addRow("eight digits") << QVariant("13880105") << " 1388/01/05 ";
        QTest::addRow("empty") << QVariant("") << "";
        QTest::addRow("null") << QVariant() << "";
        QTest::addRow("seven digits") << QVariant("1388010") << "1388010";
        QTest::addRow("not digits") << QVariant("1388/1/5") << "1388/1/5";
    }
    void gridDateFormat()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        // FormatGridDate is called directly with the stored value, without opening any window.
        QCOMPARE(employees::FormatGridDate(stored), shown);
    }

    void gridListsEveryPayersEmployees()
    {
        storeEmployee(kTfn, kCode, "a", QStringLiteral("ايران"));
        // This employee belongs to kOtherTfn and has position 99, a code with no entry in the
        // coding list.
        storeEmployee(kOtherTfn, kCode2, "c", QStringLiteral("افغانستان"), "1", "1", "99");
        frmKarkonan *w = open();
        GridSearchPanel *p = w->browser();
        // The grid lists the employees of both payers, not only those of gTFN.
        QCOMPARE(p->rowCount(), 2);
        // model() gives the stored values of a record, while proxy() indexes give the text the
        // grid shows, such as the formatted date.
        auto *m = p->model();
        for (int i = 0; i < kCaptions.size(); ++i)
            QCOMPARE(m->headerData(i, Qt::Horizontal).toString(), kCaptions[i]);
        // Normal mode: the table's order.
        QCOMPARE(m->record(0).value("MelliCode").toString(), kCode);
        // Column 4 is the begin date. The stored 13880105 is shown as " 1388/01/05 ", and the
        // empty end date in column 5 is shown as empty.
        const QModelIndex begin = p->proxy()->index(0, 4);
        QCOMPARE(begin.data().toString(), " 1388/01/05 ");
        QCOMPARE(p->proxy()->index(0, 5).data().toString(), QString());
        // A position code without an entry shows an empty description.
        QCOMPARE(p->proxy()->index(1, 7).data().toString(), QString());
    }

    // Each column is at least its designed width (15 twips a pixel) and shows
    // its caption and its dates whole, at the program's font.
    void gridColumnWidths()
    {
        const ProgramFont font;
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        // These are the designed widths in twips, one for each of the 17 columns. At 15 twips per
        // pixel, 1500 twips need at least 100 pixels, and with integer division 680 twips need at
        // least 45.
        const QList<int> twips = {1500, 1200, 2200, 1000, 1100, 1100, 1200, 1600, 680,
                                  1400, 1500, 1100, 1600, 600,  700,  1200, 1800};
        QCOMPARE(grid->model()->columnCount(), twips.size());
        for (int i = 0; i < twips.size(); ++i) {
            const int width = grid->columnWidth(i);
            QVERIFY2(width >= twips[i] / 15, qPrintable(QString::number(i)));
            // A column must also be at least as wide as the header needs to show its caption
            // whole.
            QVERIFY2(width >= grid->horizontalHeader()->sectionSizeHint(i),
                     qPrintable(QStringLiteral("caption of column %1: %2 < %3")
                                    .arg(i)
                                    .arg(width)
                                    .arg(grid->horizontalHeader()->sectionSizeHint(i))));
        }
        const int dateWidth = grid->columnWidth(4);
        // Fitting the begin date column to its contents must not make it wider. A wider fit would
        // mean the dates did not fit at the designed width.
        grid->resizeColumnToContents(4);
        QVERIFY(grid->columnWidth(4) <= dateWidth);
    }

    void autoSearchFollowsNameBoxes()
    {
        storeEmployee(kTfn, kCode, QStringLiteral("مدير"), "b");
        storeEmployee(kTfn, kCode2, QStringLiteral("معاون"), "d");
        frmKarkonan *w = open();
        // 0077777778 is not stored, so the data stage opens empty and the grid follows only what
        // is typed in the name boxes.
        enterKey(w, "0077777778");
        typeInto(w, "txtName", QStringLiteral("دير"));
        // flushPendingSearch runs the waiting search at once instead of waiting for the pause.
        w->flushPendingSearch();
        // The typed text occurs only in the name stored for kCode, so a single row remains.
        QCOMPARE(w->browser()->rowCount(), 1);
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
        child<QLineEdit>(w, "txtName")->clear();
        w->flushPendingSearch();
        // An emptied name box brings back both employees.
        QCOMPARE(w->browser()->rowCount(), 2);
        // Cleared, the box leaves the grid alone.
        QTest::mouseClick(child<QCheckBox>(w, "chkAutoSearch"), Qt::LeftButton);
        QVERIFY(!child<QCheckBox>(w, "chkAutoSearch")->isChecked());
        typeInto(w, "txtName", QStringLiteral("دير"));
        w->flushPendingSearch();
        // With chkAutoSearch unchecked, typing leaves the grid as it was, with both rows.
        QCOMPARE(w->browser()->rowCount(), 2);
    }

    // The name typed quickly is searched once, when the typing pauses.
    void autoSearchWaitsForThePause()
    {
        storeEmployee(kTfn, kCode, QStringLiteral("مدير"), "b");
        storeEmployee(kTfn, kCode2, QStringLiteral("معاون"), "d");
        frmKarkonan *w = open();
        enterKey(w, "0077777778");
        // A pause no busy machine outlasts between two typed letters.
        auto *pause = w->findChild<QTimer *>(QStringLiteral("searchPause"));
        QVERIFY(pause);
        // The designed interval is restored by the scope guard even when a failing QCOMPARE
        // returns from the test early.
        const int designed = pause->interval();
        pause->setInterval(3000);
        const auto restore = qScopeGuard([&] { pause->setInterval(designed); });
        // Each grid load resets the model, so the spy counts how many searches actually ran.
        QSignalSpy loads(w->browser()->model(), &QAbstractItemModel::modelReset);
        typeInto(w, "txtFamily", "b");
        typeInto(w, "txtName", QStringLiteral("دير"));
        // Immediately after typing, nothing has loaded yet: the grid still lists both employees
        // and no reset has happened.
        QCOMPARE(w->browser()->rowCount(), 2);
        QCOMPARE(loads.size(), 0);
        // Within ten seconds exactly one load runs for both boxes. The family "b" together with
        // the typed name leaves only kCode.
        QTRY_COMPARE_WITH_TIMEOUT(w->browser()->rowCount(), 1, 10000);
        QCOMPARE(loads.size(), 1);
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
        QCOMPARE(w->browser()->model()->record(0).value("MelliCode").toString(), kCode);
    }

    // Clearing chkAutoSearch drops a search still waiting: the whole list stays.
    void clearingAutoSearchDropsAWaitingSearch()
    {
        storeEmployee(kTfn, kCode, QStringLiteral("مدير"), "b");
        storeEmployee(kTfn, kCode2, QStringLiteral("معاون"), "d");
        frmKarkonan *w = open();
        enterKey(w, "0077777778");
        typeInto(w, "txtName", QStringLiteral("دير"));
        QTest::mouseClick(child<QCheckBox>(w, "chkAutoSearch"), Qt::LeftButton);
        w->flushPendingSearch(); // runs a search still waiting, if any
        // The full list of two rows stays, which shows that the waiting search did not run.
        QCOMPARE(w->browser()->rowCount(), 2);
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "2");
    }

    // While the grid follows the name boxes its columns keep their widths, also
    // a width the user dragged; a load sets the designed widths again.
    void columnWidthsKeptWhileSearching()
    {
        storeEmployee(kTfn, kCode, QStringLiteral("مدير"), "b");
        storeEmployee(kTfn, kCode2, QStringLiteral("معاون"), "d");
        frmKarkonan *w = open();
        auto *grid = child<QTableView>(w, "dbgLetter_Topic");
        const int designed = grid->columnWidth(2);
        enterKey(w, "0077777778");
        // This stands for a width the user dragged on the family name column.
        grid->setColumnWidth(2, designed + 57);
        typeInto(w, "txtName", QStringLiteral("دير"));
        w->flushPendingSearch();
        QCOMPARE(w->browser()->rowCount(), 1);
        // A search keeps the dragged width, both when it narrows the grid and when it widens it
        // again.
        QCOMPARE(grid->columnWidth(2), designed + 57);
        child<QLineEdit>(w, "txtName")->clear();
        w->flushPendingSearch();
        QCOMPARE(grid->columnWidth(2), designed + 57);
        // A full load sets the designed width again.
        w->LoadEmployeeGrid();
        QCOMPARE(grid->columnWidth(2), designed);
    }

    // A search still waiting when the window closes does not run.
    void closingDropsAWaitingSearch()
    {
        storeEmployee(kTfn, kCode, QStringLiteral("مدير"), "b");
        storeEmployee(kTfn, kCode2, QStringLiteral("معاون"), "d");
        frmKarkonan *w = open();
        enterKey(w, "0077777778");
        typeInto(w, "txtName", QStringLiteral("دير"));
        // The spy starts after typing, so any reset it records would come from the waiting search.
        QSignalSpy loads(w->browser()->model(), &QAbstractItemModel::modelReset);
        QTest::mouseClick(child<QPushButton>(w, "cmdExit"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        w->flushPendingSearch(); // runs a search still waiting, if any
        // No load runs and the grid keeps both rows, even though the pending search was flushed
        // after closing.
        QCOMPARE(loads.size(), 0);
        QCOMPARE(w->browser()->rowCount(), 2);
    }

    void enterOnForeignRowChoosesPassport()
    {
        // The stored row has nationality 2 and country 3, so opening it must select the passport
        // option.
        storeEmployee(kTfn, "AB123", "f", "g", "2", "3");
        frmKarkonan *w = open();
        QTableView *grid = w->browser()->grid();
        grid->setFocus();
        // The current cell is in column 1, not column 0. Enter opens the row from any column.
        grid->setCurrentIndex(w->browser()->proxy()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(child<QRadioButton>(w, "optKhareji")->isChecked());
        QVERIFY(w->recordExists());
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), "f");
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbKeshvarCode")), "3");
        // For a foreign employee, the country is loaded as 3 and stays editable.
        QVERIFY(child<QComboBox>(w, "dcbKeshvarCode")->isEnabled());
        QCOMPARE(child<QLabel>(w, "lblMelliCode")->text(), kLblKhareji);
        QCOMPARE(w->browser()->proxy()->index(0, 13).data().toString(), kForeignDesc);
    }

    void deleteKeyOnRowWithSalaries()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        {
            Connection c(gConnStr);
            // Here the salary row belongs to the window's own payer, kTfn.
            addSalaryRow(c, kTfn, kCode, "1388", "02");
        }
        frmKarkonan *w = open();
        QTableView *grid = w->browser()->grid();
        grid->setFocus();
        grid->setCurrentIndex(w->browser()->proxy()->index(0, 0));
        // Delete on a grid row loads that employee into the data stage. The salary guard then
        // refuses the delete.
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kGuard1 + "\r\r" + kGuard2);
        QCOMPARE(employeeRows(kCode).size(), 1);
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), "a");
    }

    void searchPanelFiltersLoadedRows()
    {
        storeEmployee(kTfn, kCode, "a", QStringLiteral("ايران"));
        storeEmployee(kTfn, kCode2, "c", QStringLiteral("افغانستان"));
        frmKarkonan *w = open();
        GridSearchPanel *p = w->browser();
        // In search mode, clicking header 2 opens the search bar for the family name column. Its
        // label shows the column caption followed by a colon.
        p->setMode(GridSearchPanel::Search);
        p->headClick(2);
        auto *search = child<QLineEdit>(w, "txtSearch");
        QVERIFY(search->isVisible());
        QCOMPARE(child<QLabel>(w, "lblSearch")->text(), kCaptions[2] + ":");
        typeText(search, QStringLiteral("افغان"));
        // Enter filters the loaded rows to those whose family name contains the typed text, then
        // hides the bar.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(p->rowCount(), 1);
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "1");
        QVERIFY(!search->isVisible());
        // Nothing found: the message, then every row again.
        p->headClick(2);
        typeText(search, QStringLiteral("ترکيه"));
        QTest::keyClick(search, Qt::Key_Return);
        // A search that matches nothing shows kNoRecord and restores every row.
        QCOMPARE(m_seams->lastText(), kNoRecord);
        QCOMPARE(p->rowCount(), 2);
        // In sort or search mode the rows come ordered by family name.
        QCOMPARE(p->model()->record(0).value("MelliCode").toString(), kCode2);
    }

    void escWithSearchBarOpenOnlyClosesIt()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        enterKey(w, kCode);
        w->browser()->setMode(GridSearchPanel::Search);
        // The search bar is opened while the data stage of the loaded record is open.
        w->browser()->headClick(1);
        auto *search = child<QLineEdit>(w, "txtSearch");
        QVERIFY(search->isVisible());
        // This Esc closes only the search bar. The window and the data stage with its values stay
        // as they were.
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(!search->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), "a");
    }

    // A stored Iranian opened with the passport option switches back to optIrani.
    void storedNationalityChoosesOption()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        // The passport option chosen before the key does not hold, because the stored nationality
        // decides which option is checked.
        QTest::mouseClick(child<QRadioButton>(w, "optKhareji"), Qt::LeftButton);
        enterKey(w, kCode);
        QVERIFY(w->recordExists());
        QVERIFY(child<QRadioButton>(w, "optIrani")->isChecked());
        QCOMPARE(child<QLabel>(w, "lblMelliCode")->text(), kLblIrani);
        // The stored Iranian row brings back country 1, and the country stays locked.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbKeshvarCode")), "1");
        QVERIFY(!child<QComboBox>(w, "dcbKeshvarCode")->isEnabled());
    }

    void dataChecksRefuse_data()
    {
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("beginYear");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The short postal code 12345 is refused even with a valid year 1388. The empty postal
        // code passes, so that row reaches the begin date check, where 1499 is refused.
        QTest::addRow("short postal code") << "12345"
                                           << "1388" << kPostCode << "txtPostCode";
        QTest::addRow("begin date after today") << ""
                                                << "1499" << kBeginLater << "txtBeginDate_Year";
    }
    void dataChecksRefuse()
    {
        QFETCH(QString, postCode);
        QFETCH(QString, beginYear);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmKarkonan *w = open();
        enterKey(w, kCode);
        fillRequired(w);
        typeInto(w, "txtPostCode", postCode);
        typeInto(w, "txtBeginDate_Year", beginYear);
        typeInto(w, "txtBeginDate_Month", "01");
        typeInto(w, "txtBeginDate_Day", "01");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, message);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        QVERIFY(employeeRows(kCode).isEmpty());
        // After the refusal, the focus is on the box whose value was refused.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
    }

    // An other-text added before a refused check stays, the drop-down takes its
    // code, and the next save stores that code without adding it again.
    void otherTextKeptAfterRefusal()
    {
        frmKarkonan *w = open();
        enterKey(w, kCode);
        fillRequired(w);
        SetBoundValue(child<QComboBox>(w, "dcbSemat"), "0");
        const QString otherText = QStringLiteral("تهران");
        typeInto(w, "txtSematSayer", otherText);
        typeInto(w, "txtBeginDate_Year", "1499");
        typeInto(w, "txtBeginDate_Month", "01");
        typeInto(w, "txtBeginDate_Day", "01");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QCOMPARE(m_seams->lastText(), kBeginLater);
        Connection c(gConnStr);
        // The lambda runs the query again on each call, so every check reads the current state of
        // the table.
        const auto entry = [&] {
            return c.select("SELECT SCode FROM ZELtbCoding WHERE MCode = '2' AND SDesc = ?",
                            {otherText});
        };
        // The other text becomes a coding entry even though the save is then refused because of
        // the begin date.
        QCOMPARE(entry().size(), 1);
        const QString code = entry()[0].value("SCode").toString();
        // After the refusal the combo holds the new code, and the other-text box is disabled and
        // emptied.
        QCOMPARE(BoundValue(child<QComboBox>(w, "dcbSemat")), code);
        QVERIFY(!child<QLineEdit>(w, "txtSematSayer")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtSematSayer")->text().isEmpty());
        auto *year = child<QLineEdit>(w, "txtBeginDate_Year");
        year->setFocus();
        year->selectAll();
        // Replacing the year with 1388 makes the next save pass. It stores the same code and adds
        // no second entry.
        typeText(year, "1388");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QCOMPARE(entry().size(), 1);
        QCOMPARE(employeeRows(kCode)[0].value("Semat").toString(), code);
    }

    // A name typed under insurance type 0 is emptied by a user's insurance type,
    // so the save adds no entry.
    void usersInsuranceEmptiesName()
    {
        {
            // Adds insurance type 4 to list 16, a type that is not among the codes 0 to 3 checked
            // in insuranceType.
            Connection c(gConnStr);
            c.exec("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) VALUES "
                   "('16', 'x', '4', 'y')");
        }
        frmKarkonan *w = open();
        enterKey(w, kCode);
        fillRequired(w);
        auto *type = child<QComboBox>(w, "dcbBimehType");
        SetBoundValue(type, "0");
        typeInto(w, "txtBimehSayer", QStringLiteral("تهران"));
        // SetBoundValue returns whether the combo found the code, so the new entry must be listed
        // in the drop-down.
        QVERIFY(SetBoundValue(type, "4"));
        QVERIFY(child<QLineEdit>(w, "txtBimehSayer")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtInsuNo")->isEnabled());
        QCOMPARE(child<QLabel>(w, "LabelBimeNO")->text(), kLblInsurance);
        Connection c(gConnStr);
        // before is the size of list 16 before the save. The save must not add the emptied text as
        // a new entry.
        const int before = c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = '16'").toInt();
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = '16'").toInt(), before);
        QCOMPARE(employeeRows(kCode)[0].value("BimehType").toString(), "4");
    }

    void enterOnIranianRowChoosesNationalCode()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        // The passport option is chosen, but the row is Iranian, so opening the row must switch
        // back to optIrani.
        QTest::mouseClick(child<QRadioButton>(w, "optKhareji"), Qt::LeftButton);
        QTableView *grid = w->browser()->grid();
        grid->setFocus();
        grid->setCurrentIndex(w->browser()->proxy()->index(0, 0));
        const QPoint at = grid->visualRect(grid->currentIndex()).center();
        // A single click selects the cell. The double click opens the row and puts its code into
        // the key box.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(child<QRadioButton>(w, "optIrani")->isChecked());
        QVERIFY(w->recordExists());
        QCOMPARE(child<QLineEdit>(w, "txtMelliCode")->text(), kCode);
    }

    // A statement that fails keeps the data stage with what was typed.
    void failedInsertKeepsTypedValues()
    {
        frmKarkonan *w = open();
        enterKey(w, kCode);
        fillRequired(w);
        {
            Connection c(gConnStr);
            // The renamed table makes the insert fail while all typed values remain in the boxes.
            c.exec("ALTER TABLE ZELtbKarkonan RENAME TO ZELtbKarkonanOld");
        }
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY(!m_seams->boxes.isEmpty());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        // "n" is the name typed by fillRequired. It is still shown after the failed save, and so
        // is the key.
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), "n");
        QCOMPARE(child<QLineEdit>(w, "txtMelliCode")->text(), kCode);
    }

    // An update that changes no row (the employee vanished meanwhile) is reported
    // under "Update"; the typed values stay and nothing is inserted.
    void failedUpdateKeepsTypedValues()
    {
        storeEmployee(kTfn, kCode, "a", "b");
        frmKarkonan *w = open();
        enterKey(w, kCode);
        QVERIFY(w->recordExists());
        {
            Connection c(gConnStr);
            // The row is deleted after it was loaded. The UPDATE then changes no row, even though
            // the window believes the record exists.
            c.exec("DELETE FROM ZELtbKarkonan");
        }
        typeInto(w, "txtName", "z");
        typeInto(w, "txtFatherName", "p");
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QCOMPARE(m_seams->boxes.size(), 1);
        // The failure is reported in a box titled "Update" with style 0x30, and no row is inserted
        // instead.
        QCOMPARE(m_seams->boxes[0].title, "Update");
        QCOMPARE(m_seams->boxes[0].style, 0x30);
        QVERIFY(employeeRows(kCode).isEmpty());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtName")->text(), "z");
    }

    // Delete on a foreign employee's row takes the passport number as the key,
    // as Enter does: no national-code refusal before the question.
    void deleteKeyOnForeignRow()
    {
        storeEmployee(kTfn, "AB123", "f", "g", "2", "3");
        frmKarkonan *w = open();
        QTableView *grid = w->browser()->grid();
        grid->setFocus();
        grid->setCurrentIndex(w->browser()->proxy()->index(0, 0));
        // yes is set as the reply before Delete is pressed. The single box must be the delete
        // question, since a passport key gets no national code check.
        m_seams->answer(platform::vbYes);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kConfirm);
        QVERIFY(employeeRows("AB123").isEmpty());
        // After the delete the grid is reloaded and shows a count of 0, and the focus stays on the
        // grid.
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), "0");
        QVERIFY(grid->hasFocus());
    }

private:
    frmKarkonan *open()
    {
        // windowInstance returns the registered window for the name "frmKarkonan", and the cast
        // relies on that.
        auto *w = static_cast<frmKarkonan *>(windowInstance("frmKarkonan"));
        w->show();
        w->activateWindow();
        // A window that does not become active only produces a warning, and the test carries on.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        // processEvents lets the work queued at opening finish before the test inspects the
        // window.
        QApplication::processEvents();
        return w;
    }

    // Types the key and confirms it with Enter (the default button takes it).
    void enterKey(frmKarkonan *w, const QString &code)
    {
        auto *box = child<QLineEdit>(w, "txtMelliCode");
        box->setFocus();
        typeText(box, code);
        // Enter goes to the default button, so the key is confirmed the same way a user would
        // confirm it.
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Looks up the box by its object name, gives it the focus, types the text and delivers the
    // resulting events.
    void typeInto(frmKarkonan *w, const char *name, const QString &text)
    {
        auto *box = child<QLineEdit>(w, name);
        box->setFocus();
        typeText(box, text);
        QApplication::processEvents();
    }

    // The Delete key clears the combo's bound value. insuranceType uses this for its no-choice
    // row.
    static void FormKeys_clear(QComboBox *combo)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Delete);
    }

    // Every required field of a new Iranian employee, valid.
    void fillRequired(frmKarkonan *w)
    {
        // The postal code and the dates are left empty, and both pass the checks. Insurance type 1
        // keeps txtInsuNo enabled for "123". Tests that need a refusal change one field after this
        // call.
        typeInto(w, "txtName", "n");
        typeInto(w, "txtFamily", "f");
        typeInto(w, "txtFatherName", "p");
        typeInto(w, "txtSabege", "3");
        SetBoundValue(child<QComboBox>(w, "dcbEstekhdamType"), "1");
        SetBoundValue(child<QComboBox>(w, "dcbSemat"), "1");
        SetBoundValue(child<QComboBox>(w, "dcbRasteh"), "1");
        SetBoundValue(child<QComboBox>(w, "dcbMadrak"), "1");
        SetBoundValue(child<QComboBox>(w, "dcbShakhsMoafCode"), "0");
        SetBoundValue(child<QComboBox>(w, "dcbBimehType"), "1");
        typeInto(w, "txtInsuNo", "123");
    }

    // Both pointers are set in init and reset in cleanup, so each test case gets its own
    // environment and seams.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

// QTEST_MAIN builds the application object and runs every private slot as a test, calling init
// before and cleanup after each one.
QTEST_MAIN(tst_frmkarkonan)
#include "tst_frmkarkonan.moc"
