/*
 * Exercises the frmKarfarma window, which enters, saves and deletes the payer row in
 * ZELtbKarfarma, checking both its widgets and the database. The window works in two stages. The
 * key stage (TFN and branch code in framKey) enables the data stage in framData once it is
 * confirmed. In the data stage, cmdDataOk inserts or updates the row, and cmdDelete removes it
 * after guard checks and a question. init gives each test a fresh TestEnv, Seams and window
 * registry. Seams records every message box and returns scripted answers, while payerRows reads
 * the table back. storePayer writes a legal payer without the window, and open, typeKey and
 * fillLegal repeat the operator's steps.
 */
#include "CodingHelpers.h"
#include "CoreWindows.h"
#include "Db.h"
#include "ExpectedPayerTexts.h"
#include "FormHelpers.h"
#include "PayerRecord.h"
#include "PayerWindows.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmKarfarma.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace core;
using namespace payer;

using platform::Connection;

namespace {

// Branch name the window puts, read-only, into txtShobeName for branch code 1 when no stored name
// replaces it.
const QString kHeadOffice = QStringLiteral("دفتر مرکزي");
// Message a save stops with when a required box is empty. Several tests expect it as the last box
// text.
const QString kRequired =
    QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
// Text of the question asked before a payer is deleted.
const QString kConfirm = QStringLiteral("  آيا  مطمئن  هستيد ؟");
// Captions of LabelTIN_CodeMelli for type 1 (natural) and type 2 (legal), switched by
// dcbMMoadiType.
const QString kLblTinNatural = QStringLiteral("کد ملي :");
const QString kLblTinLegal = QStringLiteral("شماره اقتصادي(TIN):");
// Separator that panel 2 of the main window puts between the payer's names and the branch name.
const QString kPanelShobe = QStringLiteral(" - شعبه ");
// Stop message expected when the coding rows with MCode '6' have been deleted.
const QString kMsgEmptyTypeList = QStringLiteral(" اطلاعات پايه مربوط به نوع مودي خالي ميباشد ");

// Help text expected line by line in txtHelpMessage. The panel's text ends with a newline after
// the last entry, which helpPanel strips before comparing.
const QStringList kHelp = {
    QStringLiteral("کاربر گرامي،کد شعبه جهت تفکيک شعب و دفاتر مختلف يک پرداخت کننده حقوق ميباشد که "
                   "داراي شروط زير باشد :"),
    QStringLiteral("1- پرداخت کننده حقوق به ازاي تمامي شعب و دفاتر خود از سازمان کوبارسي يک شماره "
                   "پرونده دريافت نموده باشد(TFN)"),
    QStringLiteral("2- پرداخت کننده حقوق در آن شعب يا دفاتر داراي حقوق بگير بوده و ليست هاي حقوق  "
                   "ايشان را جداگانه تهيه و در اختيار اداره يا ادارات کوبارس ميگذارد"),
    QStringLiteral("در صورت برقراري هر دو شرط فوق کارفرما بايد نسبت به تعريف کد شعبه منحصر بفرد در "
                   "خصوص تمامي دفاتر و شعب موجود در سطح کشور اقدام نمايد"),
    QStringLiteral("به عنوان مثال اگر يک شرکت توليدي داراي يک دفترمرکزي در تهران و يک دفتر فروش در "
                   "محل ديگري از شهر تهران و يک کارخانه در شهر مشهد باشد و در تمامي اين شعب حقوق "
                   "بگير داشته و ليست حقوق مجزا براي هر شعبه تسليم ادارات کوبارس مربوطه مينمايد "
                   "بايد به روش زير جهت تعريف کد شعبه اقدام نمايد"),
    QStringLiteral(
        "براي دفتر مرکزي از عدد يک(1) و براي دفتر فروش تهران از عدد دو(2) و براي کارخانه مشهد از "
        "عدد سه(3) به عنوان کد شعبه در هنکام تعريف پرداخت کننده حقوق استفاده نمايد."),
    QStringLiteral("با اين تعريف اين شرکت توليدي براي تمامي شعب خود در کل کشور کد شعبه منحصربفرد "
                   "تعريف نموده است."),
    QStringLiteral("توجه 1: پرداخت کنندگان خقوقي که داراي شعبه نميباشند و فقط يک ليست حقوق ارائه "
                   "مينمايند از عدد يک به عنوان کد شعبه استفاده نمايند."),
    QStringLiteral("توجه 2: پرداخت کنندگان حقوقي که خود از قبل داراي شعب داراي کد منحصر بفرد بوده "
                   "اند(نظير بانکها) از همان کدهاي شعبه تعريف شده توسط خودشان که در سطح کشور منحصر "
                   "بفرد ميباشد،استفاده نمايند."),
    QStringLiteral("توجه 3: کد شعبه هيچ ارتباطي به به کد واحد مالياتي و يا کد حوزه مالياتي و يا کد "
                   "اداره کوبارس ندارد."),
    QStringLiteral("توجه 4: در صورتيکه کارفرما را قبلا با کد اشتباه تعريف نموده ايد،جهت اصلاح از "
                   "منوي سوپروايزر واقع در فرم اصلي برنامه گزينه(بروزرساني ساختار بانک اطلاعاتي) "
                   "را انتخاب و کد شعبه قديم را با کد شعبه جديد جايگزين نماييد."),
    QStringLiteral("توجه 5: پرداخت کنندگان حقوقي که داراي چندين شعبه ميباشند و قصد نصب و استفاده "
                   "از اين نرم افزار براي تمامي شعب و بر روي يک کامپيوتر را دارند،از امکان ايجاد "
                   "اتوماتيک شعب واقع در منوي سوپروايزر استفاده نمايند."),
};

// Reads every column of every payer row through a new connection, so each call sees the table as
// it is at that moment.
platform::Rows payerRows()
{
    Connection c(gConnStr);
    return c.select("SELECT * FROM ZELtbKarfarma");
}

// A legal payer stored directly.
void storePayer(const QString &codeShobe = "1")
{
    // Fields left unset, such as Name, MohasebeType, CodeHozeh and the second signer, stay null
    // QStrings and are written below as empty text rather than NULL.
    payer::PayerValues v;
    v.TFN = kTfn;
    v.CodeShobe = codeShobe;
    v.MMoadiType = "2";
    v.SMoadiType = "6";
    v.Family = QStringLiteral("شرکت نمونه");
    v.ShobeName = QStringLiteral("دفتر مرکزي");
    v.Tin = kTin;
    v.PostCode = "1234567890";
    v.TelNo = "02188888888";
    v.Address = QStringLiteral("تهران");
    v.MelliCode1 = kNationalCode;
    v.EmzaName1 = QStringLiteral("علي");
    v.EmzaFamily1 = QStringLiteral("رضايي");
    v.EmzaSemat1 = QStringLiteral("مدير");
    Connection c(gConnStr);
    QVariantList params;
    // Values are bound in toList() order, which has to match the order of columns() and the number
    // of placeholders.
    for (const QString &s : v.toList())
        params << (s.isNull() ? QStringLiteral("") : s);
    c.exec("INSERT INTO ZELtbKarfarma (" + payer::PayerValues::columns().join(',') +
               ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
           params);
}

} // namespace

class tst_frmkarfarma : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with a new environment and new seams. The registry is cleared before the
    // core and payer windows are registered again, so no window instance from an earlier test is
    // reused.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        resetWindows();
        registerCoreWindows();
        registerPayerWindows();
    }
    // Windows are reset before the seams and the environment are released, the reverse of the
    // order init creates them in.
    void cleanup()
    {
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // An empty table gives the window nothing to load, so it starts in the key stage and raises no
    // message.
    void opensOnEmptyKeyStage()
    {
        frmKarfarma *w = open();
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtTFN")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdKeyOk")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtFamily")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtEmzaName1")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdExit")->isEnabled());
        // The key box carries the key-stage background, while disabled data boxes take
        // disabledBackColor().
        QCOMPARE(backColor(child<QLineEdit>(w, "txtTFN")), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(backColor(child<QLineEdit>(w, "txtFamily")), disabledBackColor());
        QCOMPARE(w->payerCount(), 0);
        QVERIFY(!w->findChild<QWidget *>("framBrows")->isVisibleTo(w));
    }

    // A stored payer is loaded as the window opens, skipping the key stage: the TFN is shown but
    // locked, and the data stage and delete are live.
    void opensOnFirstPayer()
    {
        storePayer();
        frmKarfarma *w = open();
        QVERIFY(m_seams->boxes.isEmpty());
        QCOMPARE(w->payerCount(), 1);
        QVERIFY(w->recordExists());
        QCOMPARE(child<QLineEdit>(w, "txtTFN")->text(), kTfn);
        QVERIFY(!child<QLineEdit>(w, "txtTFN")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtFamily")->text(), QStringLiteral("شرکت نمونه"));
        // The stored sub-type code 6 is selected by item data, not by index.
        QCOMPARE(child<QComboBox>(w, "dcbSMoadiType")->currentData().toString(), "6");
        QCOMPARE(child<QLabel>(w, "LabelTIN_CodeMelli")->text(), kLblTinLegal);
        // The stored MMoadiType 2 makes this a legal payer, so the first-name box is disabled and
        // the TIN caption is the legal one.
        QVERIFY(!child<QLineEdit>(w, "txtName")->isEnabled());
        // Enabled data boxes that must be filled take this background, which differs from the key
        // boxes' colour.
        QCOMPARE(backColor(child<QLineEdit>(w, "txtFamily")), QColor(0xFD, 0xFC, 0xD2));
    }

    // Two rows are stored directly, outside the window's one-payer check. The test accepts either
    // branch code, so it does not depend on which row the window loads first.
    void opensOnFirstOfTwoPayers()
    {
        storePayer("1");
        storePayer("2");
        frmKarfarma *w = open();
        QCOMPARE(w->payerCount(), 2);
        QVERIFY(w->recordExists());
        QCOMPARE(child<QLineEdit>(w, "txtTFN")->text(), kTfn);
        QVERIFY(QStringList({"1", "2"}).contains(child<QLineEdit>(w, "txtCodeShobe")->text()));
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
    }

    // Names, design Tags, widths and tab indexes of the inputs and buttons.
    void controls_data()
    {
        // Each row gives a control's name, its design Tag string, its maxLength and its tab index.
        // A width of 0 is used for buttons and drop-downs and means no length is checked.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tabIndex");
        const struct
        {
            const char *name, *tag;
            int width, tab;
        } rows[] = {
            {"txtTFN", "+DigitOnly+N", 12, 0},
            {"txtCodeShobe", "+DigitOnly+N", 5, 1},
            {"cmdKeyOk", "", 0, 2},
            {"cmdKeyReturn", "", 0, 3},
            {"dcbMMoadiType", "+N+FA", 0, 4},
            {"dcbSMoadiType", "+FA+N", 0, 5},
            {"txtName", "+FA", 15, 6},
            {"txtFamily", "+N+FA+EN+DigitOnly", 50, 7},
            {"txtShobeName", "+N+FA+EN+DigitOnly", 30, 8},
            {"txtTin", "+DigitOnly+N", 12, 9},
            {"txtPostCode", "+DigitOnly+N", 10, 10},
            {"txtTelNo", "+DigitOnly+N", 20, 11},
            {"txtCodeHozeh", "+DigitOnly", 6, 12},
            // The directorate box takes no more than its column (50) holds.
            {"txtEdareName", "+FA+EN+DigitOnly", 50, 13},
            {"txtAddress", "+FA+EN+DigitOnly+N", 150, 14},
            {"txtMelliCode1", "+DigitOnly+N+EN", 10, 15},
            {"txtEmzaName1", "+N+FA+EN", 15, 16},
            {"txtEmzaFamily1", "+N+FA+EN", 50, 17},
            {"txtEmzaSemat1", "+N+FA+EN", 30, 18},
            {"txtMelliCode2", "+DigitOnly+N+EN", 10, 19},
            {"txtEmzaName2", "+FA+EN", 15, 20},
            {"txtEmzaFamily2", "+FA+EN", 50, 21},
            {"txtEmzaSemat2", "+FA+EN", 30, 22},
            {"dcbMohasebeType", "+N+FA", 0, 23},
            {"cmdDataOk", "", 0, 24},
            {"cmdDataReturn", "", 0, 25},
        };
        for (const auto &r : rows)
            QTest::addRow("%s", r.name) << r.name << r.tag << r.width << r.tab;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QFETCH(int, width);
        QFETCH(int, tabIndex);
        frmKarfarma *w = open();
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(controlTag(c), tag);
        QCOMPARE(controlTabIndex(c), tabIndex);
        // Only line edits have a non-zero width here. For any other widget qobject_cast would
        // return null.
        if (width)
            QCOMPARE(qobject_cast<QLineEdit *>(c)->maxLength(), width);
        // Every control of the data stage belongs to framData, the signers' boxes included.
        if (tabIndex >= 4)
            QCOMPARE(containerName(c), QStringLiteral("framData"));
        else
            QCOMPARE(containerName(c), QStringLiteral("framKey"));
    }

    // Number boxes on losing the focus: the key boxes drop their leading zeros,
    // the code boxes keep them; a box of zeros becomes empty.
    void numberBoxesLoseFocus_data()
    {
        // Each row gives the box, the typed text and what the box holds after Tab takes the focus
        // away. For example, txtTFN turns 0012345678 into 12345678, txtCodeShobe turns 0007 into 7
        // and 000 into an empty box, and txtPostCode keeps 0123456789 but empties 0000000000.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addRow("file number") << "txtTFN"
                                     << "0012345678"
                                     << "12345678";
        QTest::addRow("branch code") << "txtCodeShobe"
                                     << "0007"
                                     << "7";
        QTest::addRow("branch code of zeros") << "txtCodeShobe"
                                              << "000"
                                              << "";
        QTest::addRow("national code") << "txtTin" << kNationalCode << kNationalCode;
        QTest::addRow("national code of zeros") << "txtTin"
                                                << "0000000000"
                                                << "";
        QTest::addRow("postal code") << "txtPostCode"
                                     << "0123456789"
                                     << "0123456789";
        QTest::addRow("postal code of zeros") << "txtPostCode"
                                              << "0000000000"
                                              << "";
        QTest::addRow("tax unit code") << "txtCodeHozeh"
                                       << "012345"
                                       << "012345";
        QTest::addRow("tax unit code of zeros") << "txtCodeHozeh"
                                                << "000000"
                                                << "";
        // A box without the rule keeps what was typed.
        QTest::addRow("telephone") << "txtTelNo"
                                   << "0211"
                                   << "0211";
    }
    void numberBoxesLoseFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        frmKarfarma *w = open();
        // Data-stage boxes stay disabled until a key is confirmed. The test therefore takes a key
        // with branch 2 and picks type 1, which enables txtName and limits txtTin to 10
        // characters.
        if (!box.startsWith("txtTFN") && box != "txtCodeShobe") {
            typeKey(w, kTfn, "2");
            SetBoundValue(child<QComboBox>(w, "dcbMMoadiType"), "1");
        }
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->setFocus();
        // Until the focus leaves, the box still holds exactly what was typed; the rule is applied
        // only on leaving.
        typeText(edit, typed);
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), kept);
        // None of these cases raises a message box.
        QVERIFY(m_seams->boxes.isEmpty());
    }

    // A national code of zeros would pass the check digit: the box empties on
    // leaving it, and the save stops at the required check.
    void nationalCodeOfZerosIsRequired()
    {
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        fillLegal(w);
        SetBoundValue(child<QComboBox>(w, "dcbMMoadiType"), "1");
        auto *name = child<QLineEdit>(w, "txtName");
        name->setFocus();
        typeText(name, QStringLiteral("علي"));
        auto *tin = child<QLineEdit>(w, "txtTin");
        tin->clear();
        tin->setFocus();
        typeText(tin, "0000000000");
        // The click on cmdDataOk takes the focus from txtTin, which empties the zeros. The save
        // then finds the required TIN empty and stops.
        QTest::mouseClick(child<QPushButton>(w, "cmdDataOk"), Qt::LeftButton);
        QVERIFY(tin->text().isEmpty());
        QCOMPARE(m_seams->lastText(), kRequired);
        // The refused save wrote nothing.
        QVERIFY(payerRows().isEmpty());
    }

    void selectAllOnFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("selects");
        // Sixteen boxes select their whole text when the focus arrives by Tab, and the three in
        // the second loop do not.
        for (const char *n :
             {"txtTFN", "txtName", "txtFamily", "txtTin", "txtPostCode", "txtTelNo", "txtCodeHozeh",
              "txtEdareName", "txtMelliCode1", "txtEmzaName1", "txtEmzaFamily1", "txtEmzaSemat1",
              "txtMelliCode2", "txtEmzaName2", "txtEmzaFamily2", "txtEmzaSemat2"})
            QTest::addRow("%s", n) << n << true;
        for (const char *n : {"txtCodeShobe", "txtShobeName", "txtAddress"})
            QTest::addRow("%s", n) << n << false;
    }
    void selectAllOnFocus()
    {
        QFETCH(QString, box);
        QFETCH(bool, selects);
        frmKarfarma *w = open();
        // As in numberBoxesLoseFocus, data boxes need a confirmed key, and txtName needs type 1 to
        // be enabled.
        if (box != "txtTFN" && box != "txtCodeShobe") {
            typeKey(w, kTfn, "2");
            SetBoundValue(child<QComboBox>(w, "dcbMMoadiType"), "1");
        }
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // The text is set with the cursor at 0 and nothing selected, so any selection seen later
        // comes from the focus change.
        edit->setText("12");
        edit->setCursorPosition(0);
        // The focus is moved away first, so the following setFocus is a real focus-in with
        // TabFocusReason.
        child<QPushButton>(w, "cmdExit")->setFocus();
        edit->setFocus(Qt::TabFocusReason);
        // Pending events run before the selection is read, so any work queued by the focus-in has
        // taken effect.
        QApplication::processEvents();
        QCOMPARE(edit->selectedText(), selects ? QStringLiteral("12") : QString());
    }

    void captions()
    {
        frmKarfarma *w = open();
        // Pairs of object name and expected text. Reading the text property through QObject covers
        // labels and buttons alike.
        const std::pair<const char *, QString> texts[] = {
            {"Label3", QStringLiteral("مشخصات  پرداخت کننده حقوق")},
            {"lblLTCode", QStringLiteral("شماره پرونده (TFN) :")},
            {"lblShobeCode", QStringLiteral("کد شعبه :")},
            {"cmdKeyOk", QStringLiteral("تاييد")},
            {"cmdKeyReturn", QStringLiteral("انصراف")},
            {"cmdHelp", QStringLiteral("راهنما")},
            {"llblLTDescription", QStringLiteral("نام :")},
            {"Label1", QStringLiteral("نام خانوادگي / نام شرکت :")},
            {"Label6", QStringLiteral("نوع مودي :")},
            {"LabelTIN_CodeMelli", QStringLiteral("شماره اقتصادي(TIN) :")},
            {"Label19", QStringLiteral("نام شعبه :")},
            {"Label4", QStringLiteral("کد پستي :")},
            {"Label12", QStringLiteral("کد واحد مالياتي :")},
            {"Label5", QStringLiteral("شماره تلفن :")},
            {"Label10", QStringLiteral("نشاني :")},
            {"Label18", QStringLiteral("نام اداره کل :")},
            {"Label2", QStringLiteral("نحوه محاسبه ماليات :")},
            {"cmdDataOk", QStringLiteral(" &ذخيره")},
            {"cmdDataReturn", QStringLiteral("&انصراف")},
            {"cmdDelete", QStringLiteral(" &حذف پرداخت کننده حقوق")},
            {"cmdExit", QStringLiteral("&خروج")},
            {"cmdExitHelp", QStringLiteral("&خروج")},
        };
        for (const auto &[name, text] : texts) {
            QObject *c = w->findChild<QObject *>(QLatin1String(name));
            QVERIFY2(c, name);
            QCOMPARE(c->property("text").toString(), text);
        }
        QCOMPARE(child<QGroupBox>(w, "Frame1")->title(),
                 QStringLiteral("مشخصات صاحبان امضا مجاز  (نفر اول) "));
        QCOMPARE(child<QGroupBox>(w, "Frame2")->title(),
                 QStringLiteral("مشخصات صاحبان امضا مجاز  (نفر دوم) "));
        const QString tip =
            QStringLiteral("در صورت ايراني بودن صاحب امضا کد ملي 10 رقمي و در صورت خارجي بودن صاحب "
                           "امضا شماره گذرنامه وي را در اين قسمت وارد نماييد");
        QCOMPARE(child<QLineEdit>(w, "txtMelliCode1")->toolTip(), tip);
        QCOMPARE(child<QLineEdit>(w, "txtMelliCode2")->toolTip(), tip);
        // Label2 has its caption but is hidden within the window, like dcbMohasebeType in
        // typeDropDowns.
        QVERIFY(!child<QLabel>(w, "Label2")->isVisibleTo(w));
        // containerName of each of the five frames is framAll.
        for (const char *frame : {"framKey", "framData", "picButtons", "framBrows", "frmHelp"})
            QCOMPARE(containerName(child<QWidget>(w, frame)), QStringLiteral("framAll"));
    }

    // Without its database the window says so, naming the file, and stays usable.
    void missingDatabase()
    {
        // With the file gone, opening raises exactly one warning box whose text includes the path,
        // and the key boxes stay usable.
        QVERIFY(QFile::remove(m_env->dbPath()));
        frmKarfarma *w = open();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("اخطار"));
        QVERIFY(m_seams->boxes.at(0).text.contains(m_env->dbPath()));
        QVERIFY(child<QLineEdit>(w, "txtTFN")->isEnabled());
        // The seams are cleared so the next count covers only the key confirmation, which tries
        // the database again and warns again.
        m_seams->clear();
        typeKey(w, kTfn, "1");
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(m_seams->boxes.at(0).text.contains(m_env->dbPath()));
        QVERIFY(!QFile::exists(m_env->dbPath())); // never created
    }

    void typeDropDowns()
    {
        frmKarfarma *w = open();
        // Collects the item data of every entry, in list order.
        auto codes = [](QComboBox *c) {
            QStringList out;
            for (int i = 0; i < c->count(); ++i)
                out << c->itemData(i).toString();
            return out;
        };
        QCOMPARE(codes(child<QComboBox>(w, "dcbMMoadiType")), QStringList({"1", "2"}));
        // dcbSMoadiType is checked by its count of 7 entries only.
        QCOMPARE(child<QComboBox>(w, "dcbSMoadiType")->count(), 7);
        QCOMPARE(codes(child<QComboBox>(w, "dcbMohasebeType")), QStringList({"1", "2"}));
        // dcbMohasebeType is filled with codes 1 and 2 but is not shown.
        QVERIFY(!child<QComboBox>(w, "dcbMohasebeType")->isVisibleTo(w));
    }

    void emptyTypeListIsReported()
    {
        {
            // Only the coding rows with MCode '6' are removed. The braces close this connection
            // before the window opens.
            Connection c(gConnStr);
            c.exec("DELETE FROM ZELtbCoding WHERE MCode = '6'");
        }
        open();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgEmptyTypeList);
        QCOMPARE(m_seams->boxes.at(0).style, kStop);
        QCOMPARE(m_seams->boxes.at(0).title, kNote);
    }

    void keyStageChecks_data()
    {
        // Each row is a key that fails confirmation, with the expected message, style and what
        // txtTFN holds afterwards. 012345678901 loses its zero on leaving the box and, at 11
        // digits, fails with kMsgTfn12 like 12345678901. TFNs starting with 4 or 5 get
        // kMsgTfnIsTin with kStopRtl. A branch of 000 empties and fails as required.
        QTest::addColumn<QString>("tfn");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("keptTfn");
        QTest::addRow("11 digits") << "12345678901"
                                   << "1" << kMsgTfn12 << kStop << "12345678901";
        QTest::addRow("starts with 4") << "412345678901"
                                       << "1" << kMsgTfnIsTin << kStopRtl << "412345678901";
        QTest::addRow("starts with 5") << "512345678901"
                                       << "1" << kMsgTfnIsTin << kStopRtl << "512345678901";
        QTest::addRow("leading zero dropped, then too short")
            << "012345678901"
            << "1" << kMsgTfn12 << kStop << "12345678901";
        QTest::addRow("branch of zeros is empty") << kTfn << "000" << kRequired << kStop << kTfn;
    }
    void keyStageChecks()
    {
        QFETCH(QString, tfn);
        QFETCH(QString, branch);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, keptTfn);
        frmKarfarma *w = open();
        typeKey(w, tfn, branch);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, text);
        QCOMPARE(m_seams->boxes.at(0).style, style);
        QCOMPARE(m_seams->boxes.at(0).title, kWarning);
        // keptTfn is the TFN after the leading-zero rule, not necessarily the typed text.
        QCOMPARE(child<QLineEdit>(w, "txtTFN")->text(), keptTfn);
        // The key stage stays open.
        QVERIFY(child<QLineEdit>(w, "txtTFN")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
    }

    // After the key is taken the focus waits before the data stage's first box:
    // an Enter moves on there and never presses the exit button.
    void focusAfterKeyStage()
    {
        frmKarfarma *w = open();
        typeKey(w, kTfn, "2");
        auto *type = child<QComboBox>(w, "dcbMMoadiType");
        QCOMPARE(QApplication::focusWidget(), type);
        QTest::keyClick(type, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w, "dcbSMoadiType"));
    }

    void branchCodeLosesLeadingZeros()
    {
        // The branch 0007 is confirmed as 7. Any branch other than 1 gets no fixed name, so
        // txtShobeName is empty and editable.
        frmKarfarma *w = open();
        typeKey(w, kTfn, "0007");
        QCOMPARE(child<QLineEdit>(w, "txtCodeShobe")->text(), "7");
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtShobeName")->isReadOnly());
        QVERIFY(child<QLineEdit>(w, "txtShobeName")->text().isEmpty());
    }

    void headOfficeNameLocked()
    {
        // Branch 1 on a new key fills txtShobeName with kHeadOffice and makes it read-only, so
        // typing into it changes nothing. The key is new, so recordExists is false and delete
        // stays disabled.
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        auto *name = child<QLineEdit>(w, "txtShobeName");
        QCOMPARE(name->text(), kHeadOffice);
        QVERIFY(name->isReadOnly());
        name->setFocus();
        typeText(name, QStringLiteral("تست"));
        QCOMPARE(name->text(), kHeadOffice);
        QVERIFY(!w->recordExists());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
    }

    // A stored branch name replaces the fixed one; a head office row without one
    // (its column added by an upgrade) keeps the fixed name and can be saved.
    void headOfficeStoredName_data()
    {
        // Each row gives the ShobeName put into the stored branch-1 row and the name the window
        // shows for it. A null QString stands for a NULL column.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("stored name") << QStringLiteral("شعبه دو") << QStringLiteral("شعبه دو");
        QTest::addRow("empty name") << QString() << kHeadOffice;
    }
    void headOfficeStoredName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // storePayer writes branch 1. The UPDATE then sets its name, binding an invalid QVariant
        // in the empty case so the column holds NULL.
        storePayer();
        {
            Connection c(gConnStr);
            c.exec("UPDATE ZELtbKarfarma SET ShobeName = ?",
                   {stored.isNull() ? QVariant() : QVariant(stored)});
        }
        frmKarfarma *w = open();
        auto *name = child<QLineEdit>(w, "txtShobeName");
        QCOMPARE(name->text(), shown);
        QVERIFY(name->isReadOnly());
        // Saving the loaded row is an update that writes back the name shown, so a NULL name
        // becomes kHeadOffice in the table.
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgUpdated);
        QCOMPARE(payerRows().at(0).value("ShobeName").toString(), shown);
    }

    // dcbMMoadiType 2 (legal) and 1 (natural) decide the name box, the sub-type drop-down, the TIN
    // length and the TIN caption.
    void naturalLegalSwitch()
    {
        frmKarfarma *w = open();
        typeKey(w, kTfn, "2");
        auto *type = child<QComboBox>(w, "dcbMMoadiType");
        auto *sub = child<QComboBox>(w, "dcbSMoadiType");
        auto *name = child<QLineEdit>(w, "txtName");
        auto *tin = child<QLineEdit>(w, "txtTin");
        auto *label = child<QLabel>(w, "LabelTIN_CodeMelli");

        // The result of SetBoundValue is checked, so the test fails here if code 2 cannot be
        // selected.
        QVERIFY(SetBoundValue(type, "2"));
        SetBoundValue(sub, "3");
        // For a legal payer the name tag has no +N and the box is disabled with the disabled
        // background, the sub-type is enabled, and txtTin allows 12 characters.
        QCOMPARE(controlTag(name), "+FAOnly");
        QVERIFY(!name->isEnabled());
        QVERIFY(sub->isEnabled());
        QCOMPARE(tin->maxLength(), 12);
        QCOMPARE(label->text(), kLblTinLegal);
        QCOMPARE(backColor(name), disabledBackColor());
        QCOMPARE(backColor(sub), QColor(0xFD, 0xFC, 0xD2));

        // Switching to natural adds +N to the name tag and enables the name box. It also clears
        // the sub-type to index -1, disables it and cuts txtTin to 10 characters.
        QVERIFY(SetBoundValue(type, "1"));
        QCOMPARE(controlTag(name), "+N+FAOnly");
        QVERIFY(name->isEnabled());
        QCOMPARE(backColor(name), QColor(0xFD, 0xFC, 0xD2));
        QVERIFY(!sub->isEnabled());
        QCOMPARE(sub->currentIndex(), -1);
        QCOMPARE(backColor(sub), disabledBackColor());
        QCOMPARE(tin->maxLength(), 10);
        QCOMPARE(label->text(), kLblTinNatural);

        // A name typed while the payer is natural is cleared when the type goes back to legal.
        name->setFocus();
        typeText(name, QStringLiteral("علي"));
        QVERIFY(SetBoundValue(type, "2"));
        QVERIFY(name->text().isEmpty());
        QVERIFY(!name->isEnabled());
    }

    // Switching between a natural and a legal person changes a caption and
    // enables boxes; no box of the data stage moves or changes size, whatever
    // the widths of the other captions in its column.
    void naturalLegalSwitchMovesNoBox_data()
    {
        QTest::addColumn<bool>("shortNeighbours");
        QTest::addRow("as built") << false;
        QTest::addRow("short captions beside") << true;
    }
    void naturalLegalSwitchMovesNoBox()
    {
        QFETCH(bool, shortNeighbours);
        const ProgramFont font;
        frmKarfarma *w = open();
        typeKey(w, kTfn, "2");
        auto *type = child<QComboBox>(w, "dcbMMoadiType");
        auto *framData = child<QWidget>(w, "framData");
        // The caption column's width then comes from the changing caption alone.
        if (shortNeighbours)
            for (const char *name : {"Label1", "Label4", "Label12"})
                child<QLabel>(w, name)->setText(QStringLiteral(":"));
        // Records the window-relative rectangle of every visible, named line edit and drop-down in
        // framData, after pending layout events have run.
        auto geometry = [&] {
            QApplication::processEvents();
            QMap<QString, QRect> rects;
            for (QWidget *c : framData->findChildren<QWidget *>())
                if (c->isVisible() && !c->objectName().isEmpty() &&
                    (qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c)))
                    rects.insert(c->objectName(), QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
            return rects;
        };
        // The legal layout is the reference. It must contain txtTin, so two empty maps cannot pass
        // the comparison. Natural and then legal again must both give the same rectangles.
        QVERIFY(SetBoundValue(type, "2"));
        const auto legal = geometry();
        QVERIFY(legal.contains("txtTin"));
        QVERIFY(SetBoundValue(type, "1"));
        QCOMPARE(geometry(), legal);
        QVERIFY(SetBoundValue(type, "2"));
        QCOMPARE(geometry(), legal);
    }

    void helpPanel()
    {
        frmKarfarma *w = open();
        auto *tfn = child<QLineEdit>(w, "txtTFN");
        // The typed 123 must survive showing and hiding the help panel.
        tfn->setText("123");
        child<QPushButton>(w, "cmdHelp")->click();
        QVERIFY(w->helpShown());
        QVERIFY(child<QPlainTextEdit>(w, "txtHelpMessage")->isVisible());
        // The help text ends with a newline, so splitting gives a trailing empty entry, which is
        // removed and checked before the comparison with kHelp.
        QStringList lines = child<QPlainTextEdit>(w, "txtHelpMessage")->toPlainText().split('\n');
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines, kHelp);
        // Leaving help returns to the key stage as it was: txtTFN is visible, enabled and still
        // holds 123.
        child<QPushButton>(w, "cmdExitHelp")->click();
        QVERIFY(!w->helpShown());
        QVERIFY(tfn->isVisible());
        QCOMPARE(tfn->text(), "123");
        QVERIFY(tfn->isEnabled());
    }

    void threeStepEsc()
    {
        frmKarfarma *w = open();
        // Esc in a data box resets to an empty key stage and clears the typed family name, without
        // closing the window.
        typeKey(w, kTfn, "1");
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        auto *family = child<QLineEdit>(w, "txtFamily");
        family->setFocus();
        typeText(family, QStringLiteral("نمونه"));
        QTest::keyClick(family, Qt::Key_Escape);
        // Back to an empty key stage.
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtTFN")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtTFN")->text().isEmpty());
        QVERIFY(family->text().isEmpty());
        QVERIFY(w->isVisible());

        // Esc in a type drop-down steps back once, like Esc elsewhere.
        typeKey(w, kTfn, "1");
        auto *type = child<QComboBox>(w, "dcbMMoadiType");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Escape);
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(w->isVisible());

        // In the key stage Esc closes the window.
        auto *tfn = child<QLineEdit>(w, "txtTFN");
        tfn->setFocus();
        // A third Esc, now in the key stage, hides the window without any message.
        QTest::keyClick(tfn, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(m_seams->boxes.isEmpty());

        // Opening again starts afresh.
        w = open();
        QVERIFY(child<QLineEdit>(w, "txtTFN")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdKeyOk")->isEnabled());
    }

    void deleteKeyEmptiesDropDown()
    {
        // Delete on a focused drop-down clears its selection to -1. The data stage remains, with
        // cmdDataOk enabled.
        frmKarfarma *w = open();
        typeKey(w, kTfn, "2");
        auto *type = child<QComboBox>(w, "dcbMMoadiType");
        SetBoundValue(type, "2");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Delete);
        QCOMPARE(type->currentIndex(), -1);
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
    }

    void insertLegalPayer()
    {
        // The main window is built first so its buttons, panel and gTFN can be checked after the
        // save. The static_cast relies on the registry building a frmMain for that name.
        frmMain *main = static_cast<frmMain *>(windowInstance("frmMain"));
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        fillLegal(w);
        // The first save of a new branch-1 key is an insert, reported in one info box titled
        // kTitleSaved.
        child<QPushButton>(w, "cmdDataOk")->click();

        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgInserted);
        QCOMPARE(m_seams->boxes.at(0).style, kInfo);
        QCOMPARE(m_seams->boxes.at(0).title, kTitleSaved);

        // Text boxes are stored trimmed: the family and signer's position typed with blanks at an
        // end, "Smith " and the address lose them. Boxes left empty (Name, CodeHozeh, EdareName,
        // the second signer) and the hidden MohasebeType are stored as empty text, and ShobeName
        // holds kHeadOffice.
        const auto rows = payerRows();
        QCOMPARE(rows.size(), 1);
        const auto &r = rows.at(0);
        QCOMPARE(r.value("TFN").toString(), kTfn);
        QCOMPARE(r.value("CodeShobe").toString(), "1");
        QCOMPARE(r.value("MMoadiType").toString(), "2");
        QCOMPARE(r.value("SMoadiType").toString(), "6");
        QCOMPARE(r.value("MohasebeType").toString(), "");
        QCOMPARE(r.value("Name").toString(), "");
        QCOMPARE(r.value("Family").toString(), QStringLiteral("شرکت نمونه"));
        QCOMPARE(r.value("ShobeName").toString(), kHeadOffice);
        QCOMPARE(r.value("Tin").toString(), kTin);
        QCOMPARE(r.value("PostCode").toString(), "1234567890");
        QCOMPARE(r.value("CodeHozeh").toString(), "");
        QCOMPARE(r.value("TelNo").toString(), "02188888888");
        QCOMPARE(r.value("Address").toString(), QStringLiteral("تهران خيابان آزادي"));
        QCOMPARE(r.value("MelliCode1").toString(), "A1234");
        QCOMPARE(r.value("EmzaName1").toString(), QStringLiteral("علي"));
        QCOMPARE(r.value("EmzaFamily1").toString(), "Smith");
        QCOMPARE(r.value("EmzaSemat1").toString(), QStringLiteral("مدير عامل"));
        for (const char *c : {"MelliCode2", "EmzaName2", "EmzaFamily2", "EmzaSemat2", "EdareName"})
            QCOMPARE(r.value(c).toString(), "");

        // Panel 2 takes the boxes' texts: the empty first name, a blank, the family
        // name as typed (blanks included), " - شعبه " and the branch name.
        QCOMPARE(MainPayerLine(), " " + QStringLiteral(" شرکت نمونه ") + kPanelShobe + kHeadOffice);
        // After the insert the window treats the row as existing, counts one payer and enables
        // delete.
        QVERIFY(w->recordExists());
        QCOMPARE(w->payerCount(), 1);
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled()); // stays in the data stage

        // The main window's next activation enables its work functions.
        main->Form_Activate();
        QVERIFY(child<QPushButton>(main, "cmdKarkonan")->isEnabled());
        QVERIFY(child<QPushButton>(main, "cmdHogog")->isEnabled());
        QCOMPARE(gTFN, kTfn);
    }

    void secondPayerRefused()
    {
        // The first save inserts. cmdDataReturn then goes back to the key stage within the same
        // window.
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        fillLegal(w);
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(payerRows().size(), 1);
        m_seams->clear();

        // A second new key in the same window.
        child<QPushButton>(w, "cmdDataReturn")->click();
        // A different TFN with branch 2 is refused with kMsgOnePayer, nothing is written, and the
        // data stage stays.
        typeKey(w, "312345678901", "2");
        fillLegal(w);
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgOnePayer);
        QCOMPARE(m_seams->boxes.at(0).style, kStop);
        QCOMPARE(m_seams->boxes.at(0).title, kWarning);
        QCOMPARE(payerRows().size(), 1);
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());

        // And after opening again with the payer counted by the grid.
        w->cmdExit_Click();
        w = open();
        m_seams->clear();
        child<QPushButton>(w, "cmdDataReturn")->click();
        typeKey(w, "312345678901", "2");
        fillLegal(w);
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgOnePayer);
        QCOMPARE(payerRows().size(), 1);
    }

    void secondSaveUpdatesTheInsertedRow()
    {
        frmKarfarma *w = open();
        // The key is set with setText and confirmed by a click, without moving the focus through
        // the boxes. The confirmation still turns 007 into 7 before the insert.
        child<QLineEdit>(w, "txtTFN")->setText(kTfn);
        child<QLineEdit>(w, "txtCodeShobe")->setText("007");
        child<QPushButton>(w, "cmdKeyOk")->click();
        fillLegal(w);
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgInserted);
        QCOMPARE(payerRows().at(0).value("CodeShobe").toString(), "7");
        m_seams->clear();
        // A second save in the same window updates the row just inserted rather than inserting
        // again.
        child<QLineEdit>(w, "txtTelNo")->setText("0211");
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->lastText(), kMsgUpdated);
        QCOMPARE(payerRows().size(), 1);
        QCOMPARE(payerRows().at(0).value("TelNo").toString(), "0211");
        QCOMPARE(w->payerCount(), 1);
    }

    void failedInsertLeavesWindowAsBefore()
    {
        frmMain *main = static_cast<frmMain *>(windowInstance("frmMain"));
        // Panel 2 gets a marker text, so finding it unchanged shows the failed save left the panel
        // alone.
        main->setPanelText(2, "before");
        {
            Connection c(gConnStr);
            // Narrowing CodeShobe to two characters makes the three-character branch 123 fail on
            // insert.
            c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN CodeShobe TEXT(2)");
        }
        frmKarfarma *w = open();
        typeKey(w, kTfn, "123");
        fillLegal(w);
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        // The failed insert reports kMsgWidenShobe. Row state, count, delete button and panel all
        // stay as they were.
        QCOMPARE(m_seams->boxes.at(0).text, kMsgWidenShobe);
        QCOMPARE(m_seams->boxes.at(0).style, kStop);
        QCOMPARE(m_seams->boxes.at(0).title, kNote);
        QVERIFY(payerRows().isEmpty());
        QVERIFY(!w->recordExists());
        QCOMPARE(w->payerCount(), 0);
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QCOMPARE(MainPayerLine(), "before");

        // Saving again (a new key after widening) is still an insert.
        {
            Connection c(gConnStr);
            // Once the column is widened back to five, the same click inserts, because the window
            // still treats the key as new.
            c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN CodeShobe TEXT(5)");
        }
        m_seams->clear();
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgInserted);
        QCOMPARE(payerRows().size(), 1);
    }

    void directorateBoxTakesItsColumnWidth()
    {
        // maxLength follows the column width read each time the window opens: 50 at first, and 150
        // after the column is widened between two openings.
        frmKarfarma *w = open();
        QCOMPARE(child<QLineEdit>(w, "txtEdareName")->maxLength(), 50);
        w->cmdExit_Click();
        {
            Connection c(gConnStr);
            c.exec("ALTER TABLE ZELtbKarfarma ALTER COLUMN EdareName TEXT(150)");
        }
        w = open();
        QCOMPARE(child<QLineEdit>(w, "txtEdareName")->maxLength(), 150);
    }

    void updateExistingPayer()
    {
        storePayer();
        frmKarfarma *w = open();
        auto *family = child<QLineEdit>(w, "txtFamily");
        // The family ends with a blank and contains a single quote, and the address holds quotes.
        // The stored values keep the quotes and lose the trailing blank.
        family->setText(QStringLiteral("شرکت O'Brien "));
        auto *address = child<QLineEdit>(w, "txtAddress");
        address->setText(QStringLiteral("کوچه 'بهار'"));
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kMsgUpdated);
        QCOMPARE(m_seams->boxes.at(0).style, kInfo);
        QCOMPARE(m_seams->boxes.at(0).title, kTitleSaved);
        QCOMPARE(payerRows().at(0).value("Family").toString(), QStringLiteral("شرکت O'Brien"));
        QCOMPARE(payerRows().at(0).value("Address").toString(), QStringLiteral("کوچه 'بهار'"));
        QCOMPARE(w->payerCount(), 1);

        // Shown as stored when the window opens again.
        w->cmdExit_Click();
        // After reopening, the boxes show the stored, trimmed values.
        w = open();
        QCOMPARE(child<QLineEdit>(w, "txtFamily")->text(), QStringLiteral("شرکت O'Brien"));
        QCOMPARE(child<QLineEdit>(w, "txtAddress")->text(), QStringLiteral("کوچه 'بهار'"));
    }

    void dataStageChecksInWindow()
    {
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        fillLegal(w);
        auto *tin = child<QLineEdit>(w, "txtTin");
        // Each failing check stops the save with its own message and puts the focus on the failing
        // box. A TIN of 311111111111 gets kMsgTinIsTfn with kStopRtl, a five-digit CodeHozeh gets
        // kMsgCodeHozeh6, and an emptied family gets kRequired.
        tin->setText("311111111111");
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgTinIsTfn);
        QCOMPARE(m_seams->boxes.last().style, kStopRtl);
        QCOMPARE(QApplication::focusWidget(), tin);
        tin->setText(kTin);
        child<QLineEdit>(w, "txtCodeHozeh")->setText("12345");
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgCodeHozeh6);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtCodeHozeh"));
        child<QLineEdit>(w, "txtFamily")->clear();
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kRequired);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtFamily"));
        // None of the three refused saves wrote a row.
        QVERIFY(payerRows().isEmpty());
    }

    void naturalPersonKeepsLeadingZeros()
    {
        // The main window is built before the payer window, as in insertLegalPayer, because
        // MainPayerLine is read at the end.
        windowInstance("frmMain");
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        fillLegal(w);
        // Switching the filled legal payer to natural enables txtName and applies the
        // national-code rules to txtTin. Leaving the box keeps kNationalCode unchanged, and the
        // insert stores it that way, with an empty SMoadiType.
        SetBoundValue(child<QComboBox>(w, "dcbMMoadiType"), "1");
        auto *name = child<QLineEdit>(w, "txtName");
        name->setFocus();
        typeText(name, QStringLiteral("علي"));
        auto *tin = child<QLineEdit>(w, "txtTin");
        tin->clear();
        tin->setFocus();
        typeText(tin, kNationalCode);
        QTest::keyClick(tin, Qt::Key_Tab);
        QCOMPARE(tin->text(), kNationalCode);
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgInserted);
        QCOMPARE(payerRows().at(0).value("Tin").toString(), kNationalCode);
        QCOMPARE(payerRows().at(0).value("SMoadiType").toString(), "");
        // Panel 2 now starts with the first name, then a blank and the family as typed.
        QCOMPARE(MainPayerLine(), QStringLiteral("علي") + " " + QStringLiteral(" شرکت نمونه ") +
                                      kPanelShobe + kHeadOffice);
    }

    void secondSignerKeepsLatinLetters()
    {
        frmKarfarma *w = open();
        typeKey(w, kTfn, "1");
        fillLegal(w);
        auto *code2 = child<QLineEdit>(w, "txtMelliCode2");
        code2->setFocus();
        // A three-character code in txtMelliCode2 makes the second signer required, so the save
        // stops with kRequired and the focus on txtEmzaName2.
        typeText(code2, "P12");
        child<QPushButton>(w, "cmdDataOk")->click();
        // The second signer is now required.
        QCOMPARE(m_seams->lastText(), kRequired);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtEmzaName2"));
        QCOMPARE(code2->text(), "P12");
        // The second signer's boxes accept Latin letters, and txtMelliCode2 keeps appending them,
        // so P12 followed by X gives P12X.
        for (const char *n : {"txtEmzaName2", "txtEmzaFamily2", "txtEmzaSemat2"}) {
            auto *box = child<QLineEdit>(w, n);
            box->setFocus();
            typeText(box, "John");
            QCOMPARE(box->text(), "John");
        }
        code2->setFocus();
        typeText(code2, "X");
        QCOMPARE(code2->text(), "P12X");
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->lastText(), kMsgInserted);
        QCOMPARE(payerRows().at(0).value("EmzaFamily2").toString(), "John");

        // A one-character code leaves the second signer optional.
        QCOMPARE(payer::SecondSignerTagsFor("P").name.contains("+N"), false);
    }

    void deleteGuardNamesDependants()
    {
        // A stored payer with one employee row, one salary row and one summary row for its TFN.
        storePayer();
        {
            Connection c(gConnStr);
            addEmployeeRow(c, kTfn, kNationalCode);
            addSalaryRow(c, kTfn, kNationalCode, "1389", "01");
            addSummaryRow(c, kTfn, "1389", "01");
        }
        frmKarfarma *w = open();
        // Yes is scripted, but the guard stops first. Its single box lists the guard lines
        // separated by carriage returns, with an empty line before kGuardTail, and no question is
        // asked.
        m_seams->answer(platform::vbYes);
        child<QPushButton>(w, "cmdDelete")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kGuardEmployees + '\r' + kGuardSalaries + '\r' +
                                                kGuardSummary + '\r' + '\r' + kGuardTail);
        QCOMPARE(m_seams->boxes.at(0).style, kStop);
        QCOMPARE(m_seams->boxes.at(0).title, kWarning);
        // The payer and all three dependant rows remain.
        QCOMPARE(payerRows().size(), 1);
        Connection c(gConnStr);
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbKarkonan").toInt(), 1);
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbHogog").toInt(), 1);
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbKholList").toInt(), 1);
        // Nothing else changes: the data stage stays.
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtTFN")->text(), kTfn);
    }

    // A guard that cannot look deletes nothing: the error is shown, no question asked.
    void deleteGuardFailureDeletesNothing()
    {
        storePayer();
        frmKarfarma *w = open();
        {
            Connection c(gConnStr);
            // ZELtbHogog is dropped after the window has opened, so the guard's look-up fails when
            // delete is clicked.
            c.exec("DROP TABLE ZELtbHogog");
        }
        m_seams->answer(platform::vbYes);
        child<QPushButton>(w, "cmdDelete")->click();
        // The failure gives one box whose text starts with the fixed prefix before the error
        // details. The row stays and the data stage is kept.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).title, QStringLiteral("اخطار"));
        QCOMPARE(m_seams->boxes.at(0).style, 0x180000);
        QVERIFY(m_seams->boxes.at(0).text.startsWith(
            QStringLiteral("خطاي ناشناخته با جزئيات زير رخ داده است : ")));
        QCOMPARE(payerRows().size(), 1);
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
    }

    void deleteAfterConfirmation_data()
    {
        // Yes deletes the row and leaves 0; No keeps it and leaves 1.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsLeft");
        QTest::addRow("yes") << int(platform::vbYes) << 0;
        QTest::addRow("no") << int(platform::vbNo) << 1;
    }
    void deleteAfterConfirmation()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsLeft);
        storePayer();
        frmKarfarma *w = open();
        // With no dependant rows, the confirmation question is the only box, and it receives the
        // scripted answer.
        m_seams->answer(answer);
        child<QPushButton>(w, "cmdDelete")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes.at(0).text, kConfirm);
        QCOMPARE(m_seams->boxes.at(0).style, 0x24);
        QCOMPARE(payerRows().size(), rowsLeft);
        QCOMPARE(w->payerCount(), rowsLeft);
        // The window resets to an empty key stage either way.
        QVERIFY(child<QLineEdit>(w, "txtTFN")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtTFN")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtFamily")->text().isEmpty());
        QVERIFY(!child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
    }

private:
    // Gets the registered frmKarfarma instance, then shows and activates it. A failed wait for
    // activation only warns, so the test goes on. Pending events are processed so the window's
    // opening work has run before any check.
    frmKarfarma *open()
    {
        auto *w = static_cast<frmKarfarma *>(windowInstance("frmKarfarma"));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        QApplication::processEvents();
        return w;
    }

    // Types the key as the operator does: Enter moves on, Enter on cmdKeyOk confirms.
    void typeKey(frmKarfarma *w, const QString &tfn, const QString &branch)
    {
        // Each Enter is followed by a focus check, so a failure shows which step did not move on:
        // TFN to branch, then branch to cmdKeyOk.
        auto *tfnBox = child<QLineEdit>(w, "txtTFN");
        auto *branchBox = child<QLineEdit>(w, "txtCodeShobe");
        tfnBox->setFocus();
        typeText(tfnBox, tfn);
        QTest::keyClick(tfnBox, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), branchBox);
        typeText(branchBox, branch);
        QTest::keyClick(branchBox, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(w, "cmdKeyOk"));
        // The last Enter goes to the focused widget, cmdKeyOk, which confirms the key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // A legal payer with one signer, typed with blanks at the ends.
    void fillLegal(frmKarfarma *w)
    {
        // Type 2 with sub-type 6 makes a legal payer. Each box is cleared before typing, so loaded
        // text or text from an earlier call is replaced.
        SetBoundValue(child<QComboBox>(w, "dcbMMoadiType"), "2");
        SetBoundValue(child<QComboBox>(w, "dcbSMoadiType"), "6");
        const std::pair<const char *, QString> typed[] = {
            {"txtFamily", QStringLiteral(" شرکت نمونه ")},
            {"txtTin", kTin},
            {"txtPostCode", "1234567890"},
            {"txtTelNo", "02188888888"},
            {"txtAddress", QStringLiteral("تهران خيابان آزادي ")},
            {"txtMelliCode1", "A1234"},
            {"txtEmzaName1", QStringLiteral("علي")},
            {"txtEmzaFamily1", "Smith "},
            {"txtEmzaSemat1", QStringLiteral(" مدير عامل")},
        };
        for (const auto &[name, text] : typed) {
            auto *box = child<QLineEdit>(w, name);
            box->clear();
            box->setFocus();
            typeText(box, text);
        }
        // Only a branch other than 1 leaves the branch name empty. It is then given a name so the
        // save does not stop on that box.
        if (child<QLineEdit>(w, "txtShobeName")->text().isEmpty())
            child<QLineEdit>(w, "txtShobeName")->setText(QStringLiteral("شعبه دو"));
    }

    // Owned per test: created in init and released in cleanup.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
};

QTEST_MAIN(tst_frmkarfarma)
#include "tst_frmkarfarma.moc"
