/*
 * Exercises the main window frmMain and the about window through Qt Test, with a test database and
 * settings prepared by TestEnv. Seams records every message box, modal window and process exit the
 * code asks for, and supplies the replies the tests choose. Windows are made through a global
 * name-to-factory registry, which registerCoreWindows fills once per run. Each test sets up the
 * settings and payer rows, then shows or activates the window and checks button and menu states,
 * status panels and the recorded boxes. The last test checks the pure layout computation directly.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "Keyboard.h"
#include "MainState.h"
#include "Settings.h"
#include "ShamsiDate.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace core;

using platform::Connection;

namespace {
// Also saved under PrevSoftVersionKey in most tests, so the stored and current versions match and
// activation raises no new-version offer.
const QString kVersion = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");
const QString kWarning = QStringLiteral(" اخطار  ");
const QString kAppTitle = QStringLiteral("ماليات بر حقوق");
// These seven buttons open only once a payer exists. The mismatch test shows the difference: they
// enable after the upgrade, while cmdKarfarma and cmdReadTextFiles do not.
const QStringList kSevenButtons{"cmdCodin_Semat", "cmdCreatTextFiles", "cmdHogog", "cmdKholList",
                                "cmdKarkonan",    "cmdSrcMoadi",       "cmdUsres"};
// The seven plus the payer button and the file reader. These are the nine enabled together when a
// payer exists.
const QStringList kNineButtons = kSevenButtons + QStringList{"cmdKarfarma", "cmdReadTextFiles"};

// Opens its own connection for each row. shobeName is a QVariant so a null value can leave the
// branch name missing. The branch code " 01 " carries spaces, which activation trims before
// storing it in gCodeShobe ("01").
void insertPayer(const QString &tfn, const QVariant &shobeName, const QString &name = "شركت",
                 const QString &family = "نمونه")
{
    Connection c(gConnStr);
    addPayerRow(c, tfn, QStringLiteral(" 01 "), name, family, shobeName);
}

// A window of a later subsystem, standing in for it.
void registerStub(const QString &name)
{
    // The lambda copies the name, so each call of the factory makes a fresh dialog whose object
    // name is what the tests compare with seams.modals.
    registerWindow(name, [name] {
        auto *d = new QDialog;
        d->setObjectName(name);
        return d;
    });
}
} // namespace

// Slots run in order as separate tests, and init and cleanup wrap each one. Global state such as
// gTFN, gVersion and the window registry is shared across them, which is why it is reset around
// every test.
class tst_frmmain : public QObject
{
    Q_OBJECT

    QPushButton *button(QWidget *w, const QString &name)
    {
        // Returns null when no child has that name. checkButtons dereferences the result directly,
        // so the names passed to it must exist.
        return w->findChild<QPushButton *>(name);
    }
    QMenu *menu(QWidget *w, const QString &name) { return w->findChild<QMenu *>(name); }
    // The first showing: the activation runs once the window is up.
    void showMain(frmMain &w)
    {
        // The window must be exposed before waiting, since activation only runs once it is on
        // screen.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Waits for queued work to finish, so the activation and any boxes or modals it raises are
        // recorded before the caller asserts.
        QVERIFY(waitUntilIdle());
    }
    void checkButtons(QWidget *w, const QStringList &names, bool enabled)
    {
        // The button's name is the failure message, so a failing row says which button was wrong.
        for (const QString &n : names)
            QVERIFY2(button(w, n)->isEnabled() == enabled, qPrintable(n));
    }

private slots:
    // Registers the core window factories once for the whole run; the registry is not cleared
    // between tests.
    void initTestCase() { registerCoreWindows(); }
    void init()
    {
        // Activation compares gVersion with the saved previous version and reads the user globals,
        // so each test starts from the same values. gTFN and gCodeShobe are cleared because
        // activation writes them.
        gVersion = kVersion;
        gUserFullName = QStringLiteral("مدير سيستم");
        gUserAccessLevel = QStringLiteral("1");
        gTFN.clear();
        gCodeShobe.clear();
    }
    // Drops the window instances created during the test, such as the one windowInstance returns.
    void cleanup() { resetWindows(); }

    // Every button and menu caption, buttons from top to bottom.
    void captions_data()
    {
        // kind selects how the name is looked up: button, menu title or QAction text. Texts are
        // compared exactly, so leading and trailing spaces matter.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("cmdKarfarma") << "button" << QStringLiteral("تعريف پرداخت کننده حقوق");
        QTest::addRow("cmdKarkonan") << "button" << QStringLiteral(" تعريف دريافت کننده حقوق");
        QTest::addRow("cmdHogog") << "button" << QStringLiteral("ليست حقوق");
        QTest::addRow("cmdKholList") << "button" << QStringLiteral("خلاصه ليست حقوق");
        QTest::addRow("cmdCreatTextFiles")
            << "button" << QStringLiteral("ايجاد  فايل هاي مورد نياز  واحد مالياتي");
        QTest::addRow("cmdReadTextFiles")
            << "button" << QStringLiteral("کنترل و نمايش محتواي فايلهاي الکترونيکي");
        QTest::addRow("cmdSrcMoadi") << "button" << QStringLiteral("جستجوي دريافت کنندگان حقوق");
        QTest::addRow("cmdReports") << "button" << QStringLiteral("گزارشات");
        QTest::addRow("cmdUsres") << "button" << QStringLiteral("تعريف کاربران سيستم");
        QTest::addRow("cmdCodin_Semat") << "button" << QStringLiteral("تعريف اطلاعات پايه");
        QTest::addRow("cmdExit") << "button" << QStringLiteral("خروج");
        QTest::addRow("mnuAmaliat") << "menu" << QStringLiteral("&عمليات  ");
        QTest::addRow("mnusubfrmKarfarma")
            << "item" << QStringLiteral("ايجاد و ويرايش اطلاعات پرداخت کننده حقوق");
        QTest::addRow("mnusubfrmKarkonan")
            << "item" << QStringLiteral("ايجاد و ويرايش اطلاعات دريافت کنندگان حقوق");
        QTest::addRow("mnusubfrmHogog")
            << "item" << QStringLiteral("ايجاد و ويرايش ليست  حقوق  ماهانه");
        QTest::addRow("mnusubfrmKholList")
            << "item" << QStringLiteral("ايجاد و ويرايش خلاصه  ليست  حقوق ");
        QTest::addRow("mnusubfrmTransferData")
            << "item" << QStringLiteral("عمليات انتقال سالانه اطلاعات");
        QTest::addRow("mnuExit") << "item" << QStringLiteral("خـروج");
        QTest::addRow("mnuBaseInformation") << "menu" << QStringLiteral("&اطلاعات پايه  ");
        QTest::addRow("mnusubfrmCoding_Semat")
            << "item" << QStringLiteral("ايجاد و ويرايش اطلاعات پايه");
        QTest::addRow("mnuAdmin") << "menu" << QStringLiteral("سوپروايزر");
        QTest::addRow("mnusubUpgrades")
            << "item" << QStringLiteral("بروزرساني ساختار بانک اطلاعاتي");
        QTest::addRow("mnusubMakeShobe")
            << "item" << QStringLiteral("ايجاد اتوماتيک شعبه هاي پرداخت کننده حقوق");
        QTest::addRow("mnusubUpgradeDatabaseStructure")
            << "item" << QStringLiteral("بروزرساني ساختار بانک اطلاعاتي به نسخه جديد");
        QTest::addRow("mnuHelp") << "menu" << QStringLiteral("راهنما ");
        QTest::addRow("mnuAbout") << "item" << QStringLiteral("درباره ...");
        QTest::addRow("mnusubVersionsFacilities")
            << "item" << QStringLiteral("فهرست تغييرات ايجاد شده در نسخ برنامه");
    }
    void captions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        TestEnv env;
        Seams seams;
        frmMain w;
        // The row's data tag doubles as the widget's object name.
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        if (kind == "button") {
            auto *b = button(&w, name);
            QVERIFY(b);
            QCOMPARE(b->text(), text);
            // The column's order: each button below the one before it.
            static const QStringList order{
                "cmdKarfarma",       "cmdKarkonan",      "cmdHogog",    "cmdKholList",
                "cmdCreatTextFiles", "cmdReadTextFiles", "cmdSrcMoadi", "cmdReports",
                "cmdUsres",          "cmdCodin_Semat",   "cmdExit"};
            // indexOf gives -1 for a name not in the list, and the first entry has index 0; both
            // skip the order check. For cmdHogog, i is 2, so its layout index must exceed
            // cmdKarkonan's.
            QLayout *column = w.findChild<QWidget *>("framButtons")->layout();
            const int i = int(order.indexOf(name));
            if (i > 0)
                QVERIFY(column->indexOf(b) > column->indexOf(button(&w, order.at(i - 1))));
        } else if (kind == "menu") {
            QVERIFY(menu(&w, name));
            QCOMPARE(menu(&w, name)->title(), text);
        } else {
            // Menu items are QActions, not widgets, so they are looked up by their own type.
            auto *a = w.findChild<QAction *>(name);
            QVERIFY(a);
            QCOMPARE(a->text(), text);
        }
    }

    void captionPanelsAndPayer()
    {
        TestEnv env;
        Seams seams;
        // Matching versions keep the new-version offer out, so boxes stays empty.
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        insertPayer("111111111111", QStringLiteral("مركزي"));
        frmMain w;
        // The title is set at construction, before the window is shown: a fixed prefix followed by
        // gVersion.
        QCOMPARE(w.windowTitle(), QStringLiteral("ورود  به  سيستم  ماليات  بر حقوق ") + kVersion);
        showMain(w);
        QVERIFY(seams.boxes.isEmpty());
        // Panel 1 holds the current date in the Shamsi calendar, trimmed.
        QCOMPARE(w.panelText(1), ShamsiDateText(QDate::currentDate(), false).trimmed());
        // Panel 2 is the payer's name and family joined by a space, then the branch separator and
        // the branch name.
        QCOMPARE(w.panelText(2), QStringLiteral("شركت نمونه") + QStringLiteral(" - شعبه ") +
                                     QStringLiteral("مركزي"));
        QCOMPARE(w.panelText(3), QString());
        QCOMPARE(w.panelText(4), QStringLiteral("کاربر : ") + QStringLiteral("مدير سيستم"));
        QCOMPARE(w.panelText(5), QStringLiteral("سازمان کوبارس کشور "));
        QCOMPARE(gTFN, QStringLiteral("111111111111"));
        // The " 01 " code inserted by insertPayer comes back trimmed.
        QCOMPARE(gCodeShobe, QStringLiteral("01"));
        checkButtons(&w, kNineButtons, true);
        // The reports button stays disabled even with a payer, unlike the nine others.
        QVERIFY(!button(&w, "cmdReports")->isEnabled());
        QVERIFY(menu(&w, "mnuAmaliat")->isEnabled());
        QVERIFY(menu(&w, "mnuBaseInformation")->isEnabled());
        auto *upgrade = w.findChild<QAction *>("mnusubUpgradeDatabaseStructure");
        // The item stays hidden and disabled on this path. Its caption gets the current version
        // appended, and that text is reused in the upgrade warning.
        QVERIFY(!upgrade->isVisible());
        QVERIFY(!upgrade->isEnabled());
        QCOMPARE(upgrade->text(), QStringLiteral("بروزرساني ساختار بانک اطلاعاتي به ") + kVersion);
        // The payer window's save writes the payer line.
        SetMainPayerLine("x");
        // Compare noPayerThenPayerDefined, where the window comes from windowInstance and the line
        // reads back.
        QCOMPARE(MainPayerLine(), QString()); // not the registered instance
    }

    // At 1024 x 768 the five panels read right to left, each inside the bar; a
    // usual payer line shows whole, the longest one the columns allow keeps the
    // window on the screen and is still read back whole.
    void statusBarPanelsRightToLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shobeName");
        // whole marks rows whose payer line must fit its panel; only panel 2 is excused from the
        // width check when it is false.
        QTest::addColumn<bool>("whole");
        QTest::addRow("usual") << QStringLiteral("شركت") << QStringLiteral("صنايع غذايي البرز شمال")
                               << QStringLiteral("شعبه مركزي تهران") << true;
        // Runs of 15, 50 and 30 of one letter fill name, family and branch.
        QTest::addRow("longest") << QString(15, QChar(0x0645)) << QString(50, QChar(0x0645))
                                 << QString(30, QChar(0x0645)) << false;
    }
    void statusBarPanelsRightToLeft()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(QString, shobeName);
        QFETCH(bool, whole);
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        insertPayer("141414141414", shobeName, name, family);
        frmMain w;
        // Clears any maximized state, so the resize to 1024 by 768 takes effect and the width
        // check holds.
        w.setWindowState(Qt::WindowNoState);
        w.resize(1024, 768);
        showMain(w);
        QCOMPARE(w.width(), 1024);
        QCOMPARE(w.panelText(2), name + ' ' + family + QStringLiteral(" - شعبه ") + shobeName);
        auto *bar = w.findChild<QWidget *>("StatusBar1");
        QVERIFY(bar);
        // Starts at the bar's width, so Panel1 must end left of the bar's right edge. Each later
        // panel must end left of where the previous one began, giving right-to-left order.
        int previousLeft = bar->width();
        for (int i = 1; i <= 5; ++i) {
            auto *panel = bar->findChild<QLabel *>(QStringLiteral("Panel%1").arg(i));
            QVERIFY(panel);
            const QRect r = panel->geometry();
            const QByteArray which = QByteArray::number(i);
            // Also requires each panel to start inside the bar (left at least 0).
            QVERIFY2(r.left() >= 0 && r.right() < previousLeft, which);
            if (whole || i != 2)
                QVERIFY2(r.width() >= panel->sizeHint().width(), which);
            previousLeft = r.left();
        }
    }

    void noPayerThenPayerDefined()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        registerStub("frmKarfarma");
        // Uses the registered instance rather than a local window, so SetMainPayerLine later
        // reaches it and the line reads back.
        auto *w = static_cast<frmMain *>(windowInstance("frmMain"));
        showMain(*w);
        // With no payer row, activation shows exactly one warning.
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text,
                 QStringLiteral(".کاربر گرامي جهت استفاده از برنامه  و فعال شدن تمامي قسمت هاي آن، "
                                "تعريف پرداخت کننده حقوق الزامي ميباشد.جهت تعريف پرداخت کننده حقوق "
                                "لطفا دکمه (تعريف پرداخت کننده حقوق) را کليک نماييد") +
                     "\r" +
                     QStringLiteral(
                         "توجه : درصورتيکه فقط جهت کنترل صحت ساختار و محتوي اطلاعات موجود در "
                         "فايلهاي متني از سيستم استفاده مينماييد ، نيازي به تعريف پرداخت کننده "
                         "حقوق نميباشد.جهت کنترل ساختار و مشاهده محتوي فايلهاي الکترونيکي که از "
                         "بانک اطلاعاتي موجود در سيستم هاي مالي خود استخراج نموده ايد،دکمه (کنترل "
                         "و نمايش محتواي فايلهاي الکترونيکي) را کليک نماييد"));
        QCOMPARE(seams.boxes[0].style, 0x90040);
        QCOMPARE(seams.boxes[0].title, kWarning);
        // Without a payer the seven payer-dependent buttons and reports are off. Only the payer
        // button, file reader and exit remain usable.
        checkButtons(w, kSevenButtons + QStringList{"cmdReports"}, false);
        checkButtons(w, {"cmdKarfarma", "cmdReadTextFiles", "cmdExit"}, true);
        QVERIFY(!menu(w, "mnuAmaliat")->isEnabled());
        QVERIFY(!menu(w, "mnuBaseInformation")->isEnabled());
        QVERIFY(menu(w, "mnuAdmin")->isEnabled());
        QVERIFY(menu(w, "mnuHelp")->isEnabled());
        // No payer means panel 2 is empty.
        QVERIFY(w->panelText(2).isEmpty());
        // The message box closing is no activation: the message comes once.
        QVERIFY(waitUntilIdle());
        QCOMPARE(seams.boxes.size(), 1);

        // The payer window saves a payer and closes: everything opens.
        seams.onModal([](QDialog *) {
            insertPayer("222222222222", QStringLiteral("شعبه يك"));
            return 1;
        });
        QTest::mouseClick(button(w, "cmdKarfarma"), Qt::LeftButton);
        QCOMPARE(seams.modals, QStringList{"frmKarfarma"});
        // Re-reading the table after the modal raises no further box.
        QCOMPARE(seams.boxes.size(), 1);
        checkButtons(w, kNineButtons, true);
        QVERIFY(menu(w, "mnuAmaliat")->isEnabled());
        // gTFN now comes from the payer inserted inside the modal.
        QCOMPARE(gTFN, QStringLiteral("222222222222"));
        SetMainPayerLine(QStringLiteral("خط پرداخت كننده"));
        QCOMPARE(MainPayerLine(), QStringLiteral("خط پرداخت كننده"));
    }

    void twoPayersWarnAndUseTheFirst()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        // The family defaults, so panel 2 begins with the name given here, "A" or "B".
        insertPayer("333333333333", QStringLiteral("اول"), "A");
        insertPayer("444444444444", QStringLiteral("دوم"), "B");
        frmMain w;
        showMain(w);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text,
                 QStringLiteral(" بيش از يک پرداخت کننده حقوق در جدول مربوطه تعريف گرديده است.لطفا "
                                "با برنامه نويس تماس بگيريد "));
        QCOMPARE(seams.boxes[0].style, 0x90010);
        QCOMPARE(seams.boxes[0].title, kWarning);
        // The test expects the first inserted payer's TFN, with a warning raised for the
        // duplicate.
        QCOMPARE(gTFN, QStringLiteral("333333333333"));
        QVERIFY(w.panelText(2).startsWith("A "));
    }

    void missingBranchName()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        // A null branch name leaves panel 2 ending at the separator with nothing after it.
        insertPayer("555555555555", QVariant());
        frmMain w;
        showMain(w);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text,
                 QStringLiteral(
                     "کد شعبه و نام شعبه جزو اقلام الزامي در تعريف پرداخت کننده حقوق ميباشد.لطفا "
                     "از منوي سوپروايزري جهت اضافه نمودن رکوردهاي اطلاعات پايه اقدام نماييد"));
        // This box uses style 0 and the application title, unlike the other warnings.
        QCOMPARE(seams.boxes[0].style, 0);
        QCOMPARE(seams.boxes[0].title, platform::applicationTitle());
        QVERIFY(w.panelText(2).endsWith(QStringLiteral(" - شعبه ")));
    }

    void olderDatabaseStructure()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        insertPayer("666666666666", QStringLiteral("مركزي"));
        {
            Connection c(gConnStr);
            c.exec("ALTER TABLE ZELtbKarfarma DROP COLUMN TelNo");
        }
        registerStub("frmUpgradeDatabaseStructureAndUpdateUserRecords");
        // The upgrade runs and its window closes without ending the process.
        seams.onModal([](QDialog *) {
            Connection c(gConnStr);
            c.exec("ALTER TABLE ZELtbKarfarma ADD COLUMN TelNo TEXT(20)");
            return 0;
        });
        frmMain w;
        // The upgrade window opens during activation, so the test polls with QTRY for the modal
        // instead of using showMain.
        w.show();
        QTRY_COMPARE(seams.modals.size(), 1);
        QCOMPARE(seams.modals[0],
                 QStringLiteral("frmUpgradeDatabaseStructureAndUpdateUserRecords"));
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text,
                 QStringLiteral(
                     "نسخه اجرا شده برنامه با ديتابيس موجود سازگاري ندارد.لطفا نسبت به بروزرساني "
                     "پايگاه اطلاعاتي از طريق فرمي که نمايش داده خواهد شد، اقدام نماييد"));
        QCOMPARE(seams.boxes[0].style, 0x180010);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("توجه"));
        // While the structure mismatches, every working button, reports included, is disabled;
        // exit, admin and help remain.
        checkButtons(&w, kNineButtons + QStringList{"cmdReports"}, false);
        QVERIFY(!menu(&w, "mnuAmaliat")->isEnabled());
        QVERIFY(!menu(&w, "mnuBaseInformation")->isEnabled());
        QVERIFY(button(&w, "cmdExit")->isEnabled());
        QVERIFY(menu(&w, "mnuAdmin")->isEnabled());
        QVERIFY(menu(&w, "mnuHelp")->isEnabled());
        // The activation after the upgrade window finds the payer; the payer and
        // file reader buttons stay as the mismatch left them.
        QTRY_COMPARE(gTFN, QStringLiteral("666666666666"));
        QVERIFY(waitUntilIdle());
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.modals.size(), 1);
        // The payer-dependent seven enable again, but the two the mismatch turned off are not
        // re-enabled.
        checkButtons(&w, kSevenButtons, true);
        QVERIFY(!button(&w, "cmdKarfarma")->isEnabled());
        QVERIFY(!button(&w, "cmdReadTextFiles")->isEnabled());
    }

    void versionOfferOncePerVersion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("yes") << int(platform::vbYes);
        QTest::addRow("no") << int(platform::vbNo);
    }
    void versionOfferOncePerVersion()
    {
        QFETCH(int, answer);
        TestEnv env;
        Seams seams;
        // No previous version is saved here, so activation raises the new-version offer.
        registerStub("frmVersionsFacilities");
        insertPayer("777777777777", QStringLiteral("مركزي"));
        // The reply the offer receives: yes opens the change history window, no opens nothing.
        seams.answer(answer);
        frmMain w;
        showMain(w);
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(
            seams.boxes[0].text,
            QStringLiteral("کاربر محترم،با توجه به اينکه شما براي اولين بار نسخه جديد نرم افزار را "
                           "اجرا مينماييد،به شما توصيه ميگردد جهت رويت امکانات جديد اظافه شده به "
                           "برنامه و استفاده صحيح از انها،از منوي راهنماي موجود در فرم اصلي برنامه "
                           "گزينه(فهرست تغييرات ايجاد شده در نسخ برنامه) را انتخاب نماييد.آيا مايل "
                           "به نمايش اتوماتيک امکانات مذکور ميباشيد؟"));
        QCOMPARE(seams.boxes[0].style, 4);
        QCOMPARE(seams.boxes[0].title, kAppTitle);
        // The current version is stored whichever answer is given, so the offer is not repeated
        // for it.
        QCOMPARE(platform::GetSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey"),
                 kVersion);
        QCOMPARE(seams.modals,
                 answer == platform::vbYes ? QStringList{"frmVersionsFacilities"} : QStringList{});
        // The history closing and later activations offer nothing more.
        QVERIFY(waitUntilIdle());
        // Calling the activation handler directly runs the same version check without re-showing
        // the window.
        w.Form_Activate();
        QCOMPARE(seams.boxes.size(), 1);
        // A new version offers again.
        gVersion = "( other )";
        w.Form_Activate();
        QCOMPARE(seams.boxes.size(), 2);
    }

    void closingAsks()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        insertPayer("888888888888", QStringLiteral("مركزي"));
        frmMain w;
        showMain(w);
        QVERIFY(seams.boxes.isEmpty());
        // With no answer set, the reply to the exit question is not yes, so the window stays.
        w.close(); // the close box
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, QStringLiteral("آيا ميخواهيد از سيستم خارج شويد؟    "));
        QCOMPARE(seams.boxes[0].style, 4);
        QCOMPARE(seams.boxes[0].title, kAppTitle);
        QVERIFY(w.isVisible());
        // Clears earlier keyboard requests, so the next check sees only the one the exit button
        // makes.
        platform::resetKeyboardRequests();
        QTest::mouseClick(button(&w, "cmdExit"), Qt::LeftButton);
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[1].text, QStringLiteral("آيا ميخواهيد از سيستم خارج شويد؟    "));
        QVERIFY(w.isVisible());
        // Pressing exit asks for the English keyboard layout as well as asking the question.
        QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::English);
        // Escape on the window asks the same question.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(seams.boxes.size(), 3);
        QVERIFY(w.isVisible());
        QVERIFY(seams.exits.isEmpty());
        // With yes as the reply, closing exits the process with code 0 and records no other exit.
        seams.answer(platform::vbYes);
        w.close();
        QCOMPARE(seams.exits, QList<int>{0});
    }

    void ordinaryUser()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        // "0" is a non-supervisor level, which disables the users button and the two admin items.
        gUserAccessLevel = "0";
        insertPayer("999999999999", QStringLiteral("مركزي"));
        frmMain w;
        showMain(w);
        QVERIFY(!button(&w, "cmdUsres")->isEnabled());
        QVERIFY(!w.findChild<QAction *>("mnusubUpgrades")->isEnabled());
        QVERIFY(!w.findChild<QAction *>("mnusubMakeShobe")->isEnabled());
        checkButtons(&w, {"cmdKarkonan", "cmdHogog", "cmdCodin_Semat"}, true);
        button(&w, "cmdUsres")->click(); // even a forced click opens nothing
        QVERIFY(seams.modals.isEmpty());
        // A supervisor's next activation opens them.
        gUserAccessLevel = "1";
        // Activation re-reads gUserAccessLevel, so raising it and activating enables the users
        // button.
        w.Form_Activate();
        QVERIFY(button(&w, "cmdUsres")->isEnabled());
        button(&w, "cmdUsres")->click();
        QCOMPARE(seams.modals, QStringList{"frmUser_Defination"});
    }

    void unregisteredWindowOpensNothing()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        insertPayer("121212121212", QStringLiteral("مركزي"));
        frmMain w;
        showMain(w);
        // frmTransferData and frmHogog are not in the registry: triggering them opens nothing and
        // shows no error box.
        w.findChild<QAction *>("mnusubfrmTransferData")->trigger();
        button(&w, "cmdHogog")->click();
        QVERIFY(seams.modals.isEmpty());
        QVERIFY(seams.boxes.isEmpty());
        w.findChild<QAction *>("mnuAbout")->trigger();
        // frmAbout is registered by registerCoreWindows, so the about item does open it.
        QCOMPARE(seams.modals, QStringList{"frmAbout"});
    }

    // A window that fails to open reports the error; the main window carries on,
    // also when the failure comes from inside the payer reload.
    void failingWindowIsReported()
    {
        TestEnv env;
        Seams seams;
        insertPayer("151515151515", QStringLiteral("مركزي"));
        // The factory throws instead of returning a dialog, which the opening code must catch and
        // report.
        auto failing = []() -> QDialog * {
            throw platform::Exception(platform::kErrFile, QStringLiteral("broken"));
        };
        registerWindow("frmKholList", failing);
        registerWindow("frmVersionsFacilities", failing);
        // With yes, activation tries to open the failing history window, giving boxes[0] for the
        // offer and boxes[1] for the error.
        seams.answer(platform::vbYes); // the version offer: show the history
        frmMain w;
        showMain(w);
        QCOMPARE(seams.boxes.size(), 2);
        QCOMPARE(seams.boxes[1].title, QStringLiteral("اخطار"));
        // The error text ends with the exception's message.
        QVERIFY(seams.boxes[1].text.endsWith(QStringLiteral("broken")));
        QVERIFY(w.isVisible());
        // A failing button click adds one more error box and leaves the main window up.
        button(&w, "cmdKholList")->click();
        QCOMPARE(seams.boxes.size(), 3);
        QCOMPARE(seams.boxes[2].title, QStringLiteral("اخطار"));
        QVERIFY(w.isVisible());
        registerStub("frmKholList"); // the registry outlives this test
        registerStub("frmVersionsFacilities");
    }

    void hiddenUpgradeItemAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("yes") << int(platform::vbYes);
        QTest::addRow("no") << int(platform::vbNo);
    }
    void hiddenUpgradeItemAsks()
    {
        QFETCH(int, answer);
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        insertPayer("131313131313", QStringLiteral("مركزي"));
        registerStub("frmUpgradeDatabaseStructureAndUpdateUserRecords");
        frmMain w;
        showMain(w);
        seams.answer(answer);
        // The item is hidden and disabled, so its slot is called directly.
        w.mnusubUpgradeDatabaseStructure_Click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text,
                 QStringLiteral("اخطار!!!!!! : اجراي اين گزينه فقط براي آن دسته از کاربراني که از "
                                "نسخه هاي قبل از : ") +
                     kVersion +
                     QStringLiteral(
                         "استفاده مينمايند ضروري بوده(اين دسته از کاربران نيز فقط يک بار نياز به "
                         "اجرا دارند) و اجراي آن در اطلاعات ساير کاربران اخلال ايجاد مينمايد. ") +
                     "\r\n" + QStringLiteral("آيا مايل به ادامه عمليات ميباشيد ؟"));
        // The warning's text embeds the current version between its two sentences.
        QCOMPARE(seams.boxes[0].style, 0x180024);
        QCOMPARE(seams.boxes[0].title, QStringLiteral("اخطار!!!!!! "));
        // Only a yes reply goes on to open the upgrade window.
        QCOMPARE(seams.modals.size(), answer == platform::vbYes ? 1 : 0);
    }

    void aboutWindow()
    {
        TestEnv env;
        Seams seams;
        // Built directly, not through the registry. The version label reads gVersion, set in init.
        frmAbout a;
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QCOMPARE(a.findChild<QLabel *>("LabelVersion")->text(), kVersion);
        QCOMPARE(a.findChild<QLabel *>("lblForm")->text(),
                 QStringLiteral("فــــرم  دربــاره  سيستم  و  تماس  با  ما"));
        QCOMPARE(a.findChild<QLabel *>("lblAuthority")->text(),
                 QStringLiteral("سازمان کوبارس کشور "));
        QCOMPARE(
            a.findChild<QLabel *>("lblWeb")->text(),
            QStringLiteral("آدرس پايگاه اينترنتي جهت دريافت و دانلود نسخه هاي جديد نرم افزار "));
        QCOMPARE(a.findChild<QLabel *>("lblVersion")->text(), QStringLiteral("ويرايش نرم افزار :"));
        QCOMPARE(a.findChild<QPushButton *>("cmdExit")->text(), QStringLiteral("خــروج"));
        // The phone label stays hidden.
        QVERIFY(!a.findChild<QLabel *>("lblPhone")->isVisible());
        QTest::mouseClick(a.findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
        // Clicking its exit button closes the dialog.
        QVERIFY(!a.isVisible());
    }

    // A keyboard-only user leaves the about window by Esc, or by Enter on its
    // exit button (the button it opens with).
    void aboutWindowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Esc") << int(Qt::Key_Escape);
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void aboutWindowKeys()
    {
        QFETCH(int, key);
        TestEnv env;
        frmAbout a;
        a.show();
        // The window must be active for focus to land on its default widget.
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QCOMPARE(QApplication::focusWidget(), a.findChild<QPushButton *>("cmdExit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!a.isVisible());
        // Each of the three keys closes the dialog with an Accepted result.
        QCOMPARE(a.result(), int(QDialog::Accepted));
    }

    // Enter on a focused button presses it: the window opens, or the exit
    // question comes; Enter elsewhere does nothing.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addRow("payer") << "cmdKarfarma"
                               << "frmKarfarma";
        QTest::addRow("employees") << "cmdKarkonan"
                                   << "frmKarkonan";
        QTest::addRow("search") << "cmdSrcMoadi"
                                << "frmSrcKarkonan";
        QTest::addRow("users") << "cmdUsres"
                               << "frmUser_Defination";
        QTest::addRow("exit") << "cmdExit"
                              << "";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        registerStub("frmKarfarma");
        registerStub("frmKarkonan");
        registerStub("frmSrcKarkonan");
        insertPayer("161616161616", QStringLiteral("مركزي"));
        frmMain w;
        showMain(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The local QString named button hides the member function, hence this->.
        QPushButton *b = this->button(&w, button);
        // Tab focus reason puts the focus on the button as a keyboard user would.
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        if (window.isEmpty()) {
            QVERIFY(seams.modals.isEmpty());
            QCOMPARE(seams.boxes.size(), 1);
            QCOMPARE(seams.boxes[0].text, QStringLiteral("آيا ميخواهيد از سيستم خارج شويد؟    "));
            QCOMPARE(seams.boxes[0].title, kAppTitle);
        } else {
            QCOMPARE(seams.modals, QStringList{window});
            QVERIFY(seams.boxes.isEmpty());
        }
        // The key goes to the button once: nothing more follows it.
        QVERIFY(waitUntilIdle());
        // Exactly one modal or one box in total: the key press produced no second action once the
        // event queue drained.
        QCOMPARE(seams.modals.size() + seams.boxes.size(), 1);
    }

    void layout_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("background");
        QTest::addColumn<QRect>("buttons");
        // In both rows the buttons' left is the window width less 2900 (15360 − 2900 = 12460; 2500
        // − 2900 = −400). The background's width is that left plus 50, which in the narrow row
        // would be −350 and so clamps to 0.
        QTest::addRow("1024 x 768") << QRect(0, 0, 15360, 10500) << QRect(0, 0, 12510, 9920)
                                    << QRect(12460, 130, 2800, 9310);
        QTest::addRow("narrow: width clamped at 0")
            << QRect(0, 0, 2500, 3000) << QRect(0, 0, 0, 2420) << QRect(-400, 130, 2800, 1810);
    }
    void layout()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, background);
        QFETCH(QRect, buttons);
        // A pure function of the window rectangle and the second argument, so it is checked
        // without any window or database.
        const MainLayout l = ComputeMainLayout(window, 400);
        QCOMPARE(l.background, background);
        QCOMPARE(l.buttons, buttons);
    }
};

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
