/*
 * Tests the database structure upgrade window end to end, both from its own buttons and as frmMain
 * opens it at start-up. Seams record and answer modal windows, message boxes and program exits.
 * writeOldDatabase puts an old-structure database in place, and repairEveryItem answers the repair
 * dialog that opens during the run. The checks cover the window's controls before, during and
 * after the run, the shown and saved log, the rollback when a coding statement fails, and the exit
 * message. That message is shorter when the run changed nothing.
 */
#include "BidiText.h"
#include "Db.h"
#include "ExpectedCodingLines.h"
#include "FileDialog.h"
#include "MaintenanceWindows.h"
#include "OldDatabase.h"
#include "RepairDialogDriver.h"
#include "Settings.h"
#include "State.h"
#include "TestSupport.h"
#include "UpgradeLogLines.h"
#include "UpgradeTexts.h"
#include "Windows.h"
#include "frmMain.h"
#include "frmUpgradeDatabaseStructureAndUpdateUserRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace oldfixture;

namespace {
// Set as core::gVersion in initTestCase; the window's heading label must embed it.
const QString kVersion = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");
const QString kWindow = QStringLiteral("frmUpgradeDatabaseStructureAndUpdateUserRecords");
const QString kRepairDialog = QStringLiteral("frmUpgradeZELtbKarkonan");
// Four parts joined by CR LF; after a run that changed nothing, the exit box shows only section 2,
// the third part.
const QString kExitText = QStringLiteral(
    "با عرض پوزش ، به علت تغيير کلي ساختار جداول و عدم امکان انتقال اطلاعات از ساختار قبلي به "
    "ساختار جديد،کليه اطلاعات مربوط به ليست حقوق و خلاصه ليست موجود در سيستم حذف گرديده است.لطفا "
    "نسبت به ورود اطلاعات مربوطه جهت ليست حقوق و خلاصه ليست اقدام نماييد\r\n"
    "تمامي اطلاعات مربوط به دريافت کنندگان حقوق از ساختار قبلي به ساختار جديد منتقل گرديده است و "
    "تغييرات اعمال شده در اطلاعات پايه،در اطلاعات کارکنان نيز اعمال گرديده است.لطفا جهت حصول "
    "اطمينان بيشتر پس از خروج از برنامه و اجراي مجدد آن ، يکبار اطلاعات مربوط به دريافت کنندکان "
    "حقوق کنترل گردد\r\n"
    "جهت اعمال تغييرات نياز به خروج از برنامه و اجراي مجدد آن ميباشد.با خروج از اين فرم برنامه "
    "بصورت اتوماتيک بسته ميشود.جهت استفاده از برنامه و انجام کنترلهاي قيد شده،لطفا برنامه را "
    "مجددا اجرا نماييد\r\n"
    "جهت دسترسي به اطلاعات قبلي يک نسخه از پايگاه اطلاعاتي قبل از انجام هر گونه حذف يا تغيير در "
    "مسير برنامه کپي گرديده است");

// Runs the upgrade from the window as the user does, then leaves it.
int runAndLeave(QDialog *d)
{
    // Modal hook for the upgrade window when frmMain opens it: runs the upgrade, leaves, and
    // reports Accepted whatever the window's own result.
    child<QPushButton>(d, "cmdUpgradeStructure")->click();
    child<QPushButton>(d, "cmdExit")->click();
    return QDialog::Accepted;
}
} // namespace

class tst_frmupgradedatabasestructure : public QObject
{
    Q_OBJECT

private slots:
    // Runs once: the version must be set and the maintenance windows registered before any test
    // shows them.
    void initTestCase()
    {
        core::gVersion = kVersion;
        maintenance::registerMaintenanceWindows();
    }
    // Resetting windows and clearing the save hook keeps one test's windows and file choice from
    // reaching the next test.
    void cleanup()
    {
        core::resetWindows();
        platform::setSaveChoiceHook({});
    }

    // Before the run: chkDelete is checked but hidden, exit and save are disabled, the log is
    // empty and the wait message is hidden.
    void runFromTheWindow()
    {
        TestEnv env;
        Seams seams;
        writeOldDatabase(env.dbPath());
        maintenance::frmUpgradeDatabaseStructureAndUpdateUserRecords w;
        w.show();
        QCOMPARE(child<QLabel>(&w, "lblForm")->text(),
                 QStringLiteral("تبديل ساختار بانک اطلاعاتي به ") + kVersion +
                     QStringLiteral(" و ايجاد رکوردهاي جديد در جداول اطلاعات پايه"));
        auto *chkDelete = child<QCheckBox>(&w, "chkDelete");
        QVERIFY(chkDelete->isChecked());
        QVERIFY(!chkDelete->isVisible());
        auto *run = child<QPushButton>(&w, "cmdUpgradeStructure");
        auto *exit = child<QPushButton>(&w, "cmdExit");
        auto *save = child<QPushButton>(&w, "cmdSaveLog");
        auto *log = child<QPlainTextEdit>(&w, "txtLog");
        QVERIFY(!exit->isEnabled());
        QVERIFY(!save->isEnabled());
        QVERIFY(log->toPlainText().isEmpty());
        QVERIFY(!child<QWidget>(&w, "PPICWaitingMessage")->isVisible());
        QCOMPARE(child<QLabel>(&w, "LabelWaitingMessage")->text(),
                 QStringLiteral("در حال انجام عمليات ، لطفا منتظر بمانيد ...  "));

        // The repair dialog opens over the running window, which waits behind it.
        bool dialogSeen = false;
        // While the repair dialog is open it must be parented to the window. The window must show
        // its wait message with all three buttons disabled and an empty log, so the log appears
        // only after the dialog closes.
        seams.onModal(coding_tests::repairEveryItem(seams, [&](QDialog *d) {
            dialogSeen = true;
            QCOMPARE(d->parentWidget(), &w);
            QVERIFY(d->isVisible());
            QVERIFY(!run->isEnabled());
            QVERIFY(!exit->isEnabled());
            QVERIFY(!save->isEnabled());
            QVERIFY(child<QWidget>(&w, "PPICWaitingMessage")->isVisible());
            QVERIFY(log->toPlainText().isEmpty());
        }));
        run->click();
        QVERIFY(dialogSeen);
        QCOMPARE(seams.modals, QStringList{kRepairDialog});
        QVERIFY(!run->isEnabled());
        QVERIFY(exit->isEnabled());
        // Focus goes to exit, or to no widget at all if the test window is not the active one.
        QVERIFY(exit->hasFocus() || QApplication::focusWidget() == nullptr);
        QVERIFY(!child<QWidget>(&w, "PPICWaitingMessage")->isVisible());
        // SkipEmptyParts drops blank lines. The first four lines are the backup banner (start,
        // path, end, separator), so the run's lines start at index 4.
        const QStringList shown = log->toPlainText().split('\n', Qt::SkipEmptyParts);
        // The dialog's repair lines are in the run's log, between the banner and
        // the coding lines.
        QCOMPARE(shown.mid(4), upgradelog::runLines());
        // upgradeLog joins lines with CR LF, as the pair kRecords8 then kDeletion8 shows.
        QVERIFY(w.upgradeLog().contains(expected::kRecords8 + "\r\n" + expected::kDeletion8));
        // Cleared so that the later checks see only boxes raised by saving and by exit.
        seams.boxes.clear();
        QCOMPARE(shown.first(), upgradelog::kBackupStart);
        // The backup's path reads as written in the box (isolated), plain in the log.
        QVERIFY(shown[1].startsWith(upgradelog::kPathPrefix + QChar(0x2066) + env.folder() +
                                    "/CopyDBVelmar-"));
        QVERIFY(w.upgradeLog().contains(upgradelog::kPathPrefix + env.folder() + "/CopyDBVelmar-"));

        // The log saved to a file, as shown, with CR LF after each line.
        const QString target = env.folder() + "/upgrade-log.txt";
        QString suggested;
        // Stands in for the save dialog: records the suggested name and returns the target file.
        platform::setSaveChoiceHook([&](const QString &s) {
            suggested = s;
            return target;
        });
        save->click();
        QVERIFY(suggested.startsWith(env.folder() + "/"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(f.readAll());
        QCOMPARE(saved, w.upgradeLog());
        // The saved file holds no isolate characters, and its lines equal the shown lines once
        // isolates are removed.
        QCOMPARE(platform::withoutIsolates(saved), saved);
        QCOMPARE(saved.split("\r\n", Qt::SkipEmptyParts),
                 platform::withoutIsolates(shown.join(u'\n')).split(u'\n'));
        // A cancelled choice writes nothing.
        platform::setSaveChoiceHook([](const QString &) { return QString(); });
        save->click();
        QVERIFY(seams.boxes.isEmpty());

        exit->click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kExitText);
        QCOMPARE(seams.boxes[0].style, 0x1C0040);
        // Leaving the window ends the program once, with exit code 0.
        QCOMPARE(seams.exits, QList<int>{0});
    }

    // A trigger refuses deletes from list 5, so the coding step fails after the dialog's repairs.
    void codingStepFailureAfterTheDialog()
    {
        // The dialog's repairs are made, then a statement of the coding list
        // step fails: the whole run is rolled back and the log says so without
        // a failure line of its own (the statement logs none).
        TestEnv env;
        Seams seams;
        writeOldDatabase(env.dbPath());
        {
            platform::Connection c(env.dbPath());
            c.exec("CREATE TRIGGER t BEFORE DELETE ON ZELtbCoding WHEN OLD.MCode = '5' BEGIN "
                   "SELECT RAISE(ABORT, 'حذف از اطلاعات پايه ممکن نيست'); END");
        }
        // Byte snapshot of the old database; after the failure the file must be identical, which
        // shows the whole run was rolled back.
        const QByteArray before = fileBytes(env.dbPath());
        maintenance::frmUpgradeDatabaseStructureAndUpdateUserRecords w;
        w.show();
        seams.onModal(coding_tests::repairEveryItem(seams));
        child<QPushButton>(&w, "cmdUpgradeStructure")->click();
        QCOMPARE(seams.modals, QStringList{kRepairDialog});
        QVERIFY(!child<QWidget>(&w, "PPICWaitingMessage")->isVisible());
        QVERIFY(child<QPushButton>(&w, "cmdExit")->isEnabled());
        const QStringList shown =
            child<QPlainTextEdit>(&w, "txtLog")->toPlainText().split('\n', Qt::SkipEmptyParts);
        // Seven lines: backup start, path, backup end, separator, the error label with the
        // trigger's message, kLineNothingChanged and a separator.
        QCOMPARE(shown.size(), 7);
        QCOMPARE(shown[0], upgradelog::kBackupStart);
        QCOMPARE(shown.mid(2, 2), (QStringList{upgradelog::kBackupEnd, upgradelog::kSeparator}));
        QCOMPARE(shown[4], maintenance::kErrDescriptionLabel +
                               QStringLiteral("حذف از اطلاعات پايه ممکن نيست"));
        QCOMPARE(shown[5], maintenance::kLineNothingChanged);
        QCOMPARE(shown[6], upgradelog::kSeparator);
        QCOMPARE(fileBytes(env.dbPath()), before);
        // Nothing was changed: the exit tells only that the program closes.
        seams.boxes.clear();
        child<QPushButton>(&w, "cmdExit")->click();
        QCOMPARE(seams.boxes.size(), 1);
        // Nothing changed, so only the third part of the exit text is shown.
        QCOMPARE(seams.boxes[0].text, kExitText.section(QStringLiteral("\r\n"), 2, 2));
    }

    // No writeOldDatabase here, so the run meets the database as supplied.
    void exitAfterARunThatChangedNothing()
    {
        // The supplied database has the current structure: the run changes
        // nothing, so the exit tells only that the program closes.
        TestEnv env;
        Seams seams;
        maintenance::frmUpgradeDatabaseStructureAndUpdateUserRecords w;
        w.show();
        child<QPushButton>(&w, "cmdUpgradeStructure")->click();
        child<QPushButton>(&w, "cmdExit")->click();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, kExitText.section(QStringLiteral("\r\n"), 2, 2));
        QCOMPARE(seams.exits, QList<int>{0});
    }

    // Saves kVersion as the previous version and writes the old database. The two modal hooks are
    // registered in the order the modals open: first the upgrade window, then the repair dialog.
    void mainWindowOffersTheUpgradeAndOpensAfterIt()
    {
        TestEnv env;
        Seams seams;
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kVersion);
        writeOldDatabase(env.dbPath());
        seams.onModal(runAndLeave);
        seams.onModal(coding_tests::repairEveryItem(seams));
        {
            frmMain w;
            w.show();
            // The modals open from the event loop after frmMain shows, so the test waits until
            // both have been recorded.
            QTRY_COMPARE(seams.modals.size(), 2);
            QCOMPARE(seams.modals, (QStringList{kWindow, kRepairDialog}));
            QCOMPARE(seams.boxes[0].title, QStringLiteral("توجه"));
            QCOMPARE(seams.exits, QList<int>{0});
            QCOMPARE(seams.boxes.last().text, kExitText);
            w.hide();
        }
        // Windows and seams are reset so the second start's checks see only what the new frmMain
        // does.
        core::resetWindows();
        seams.clear();
        // The next start opens the upgraded database as it is.
        platform::closeKeptConnection();
        frmMain again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(waitUntilIdle()); // the first activation has run
        QVERIFY(seams.modals.isEmpty());
        QVERIFY2(seams.boxes.isEmpty(), qPrintable(seams.lastText()));
        // gTFN is set during activation, so the comparison is retried until it matches.
        QTRY_COMPARE(core::gTFN, kTfn);
        QVERIFY(child<QPushButton>(&again, "cmdHogog")->isEnabled());
        // The upgrade that was committed is the one with the dialog's repairs.
        platform::Connection c(env.dbPath());
        // Entry 9 of list 1 is gone and employee 0000000001's Madrak is now '1', so the committed
        // data carries the dialog's repairs.
        QCOMPARE(
            c.scalar("SELECT COUNT(*) FROM ZELtbCoding WHERE MCode = '1' AND SCode = '9'").toInt(),
            0);
        QCOMPARE(
            c.scalar("SELECT Madrak FROM ZELtbKarkonan WHERE MelliCode = '0000000001'").toString(),
            QStringLiteral("1"));
    }
};

QTEST_MAIN(tst_frmupgradedatabasestructure)
#include "tst_frmupgradedatabasestructure.moc"
