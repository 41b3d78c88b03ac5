/*
 * Checks the version-history dialog and how the main window offers it. The dialog's versions and
 * lines come from expected::kVersions, and init sets gVersion to kCurrent, the newest entry.
 * initTestCase registers the windows once, and cleanup clears them after each test. The frmMain
 * tests answer every box Yes and replace modal dialogs with a hook that captures what they show
 * through shownBy. They then check that the PrevSoftVersion setting stops a second offer of the
 * same version.
 */
#include "CoreWindows.h"
#include "Db.h"
#include "MaintenanceWindows.h"
#include "OneOffExpected.h"
#include "Settings.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmMain.h"
#include "frmVersionsFacilities.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace core;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Must equal the last entry of expected::kVersions; opensOnTheNewestVersion checks this.
const QString kCurrent = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");

// Item texts of the combo in list order.
QStringList listed(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// What the history shows when it opens: the chosen version and its lines.
struct Shown
{
    QString version;
    QString text;
};

// Called inside the modal hook, while the dialog is open, to capture its chosen version and log.
Shown shownBy(QDialog *d)
{
    return {child<QComboBox>(d, "cmbVersionsList")->currentText(),
            child<QPlainTextEdit>(d, "txtLog")->toPlainText()};
}

} // namespace

class tst_frmversionsfacilities : public QObject
{
    Q_OBJECT

private slots:
    // Registered once for the whole run; cleanup clears them after each test.
    void initTestCase()
    {
        registerCoreWindows();
        maintenance::registerMaintenanceWindows();
    }
    void init()
    {
        // opensOnTheNewestVersion expects the combo to open on this value.
        gVersion = kCurrent;
        gUserFullName = QStringLiteral("مدير سيستم");
        gUserAccessLevel = QStringLiteral("1");
    }
    void cleanup() { resetWindows(); }

    void opensOnTheNewestVersion()
    {
        frmVersionsFacilities w;
        w.show();
        QCOMPARE(w.windowTitle(), expected::kVersionsForm);
        QCOMPARE(child<QLabel>(&w, "lblForm")->text(), expected::kVersionsForm);
        QCOMPARE(child<QLabel>(&w, "lablLTCode")->text(), expected::kVersionsLabel);
        auto *combo = child<QComboBox>(&w, "cmbVersionsList");
        QStringList versions;
        for (const auto &v : expected::kVersions)
            versions << v.first;
        QCOMPARE(listed(combo), versions);
        QCOMPARE(combo->currentText(), kCurrent);
        QCOMPARE(versions.last(), kCurrent);
        // The current version has 15 lines, each ending in CR LF.
        QCOMPARE(w.versionText().count(kCrLf), 15);
        QCOMPARE(w.versionText(), expected::kVersions.last().second.join(kCrLf) + kCrLf);
    }

    // Every version in list order shows its lines in order, each ending in CR LF.
    void everyVersionsLines_data()
    {
        QTest::addColumn<int>("index");
        // One row per listed version, named by its version text.
        for (int i = 0; i < expected::kVersions.size(); ++i)
            QTest::addRow("%s", qPrintable(expected::kVersions.at(i).first)) << i;
    }
    void everyVersionsLines()
    {
        QFETCH(int, index);
        frmVersionsFacilities w;
        w.show();
        auto *combo = child<QComboBox>(&w, "cmbVersionsList");
        combo->setCurrentIndex(index);
        const QStringList want = expected::kVersions.at(index).second;
        const QString text = w.versionText();
        QVERIFY(text.endsWith(kCrLf));
        // chopped(2) removes the final CR LF so split gives no trailing empty line.
        const QStringList lines = text.chopped(2).split(kCrLf);
        QCOMPARE(lines.size(), want.size());
        for (int i = 0; i < want.size(); ++i) {
            // A null expected line is checked only for being non-blank.
            if (want.at(i).isNull())
                QVERIFY(!lines.at(i).trimmed().isEmpty()); // told in words
            else
                QCOMPARE(lines.at(i), want.at(i));
        }
        // The log shows the same lines joined with newlines, plus a final newline.
        QCOMPARE(child<QPlainTextEdit>(&w, "txtLog")->toPlainText(), lines.join('\n') + '\n');
    }

    // Yes to the offer of a new version opens the history on that version, once.
    void offerOpensTheHistoryOncePerVersion()
    {
        TestEnv env;
        Seams seams;
        {
            platform::Connection c(gConnStr);
            addPayerRow(c, QStringLiteral("777777777777"), QStringLiteral("1"),
                        QStringLiteral("شرکت"), QStringLiteral("نمونه"), QStringLiteral("مرکزي"));
        }
        QList<Shown> shown;
        // Every message box is answered Yes, so the new-version offer is accepted.
        seams.answer(platform::vbYes);
        // Stands in for the dialog's run: records what it shows and returns Rejected.
        seams.onModal([&](QDialog *d) {
            shown << shownBy(d);
            return int(QDialog::Rejected);
        });
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // QTRY_ because the offer arrives through the event loop after the window is shown.
        QTRY_COMPARE(seams.modals, QStringList{"frmVersionsFacilities"});
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].style, 4);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].version, kCurrent);
        // 15 newlines in the log match the 15 lines of the current version.
        QCOMPARE(shown[0].text.count('\n'), 15);
        // Later activations of the same version offer nothing.
        QVERIFY(waitUntilIdle());
        // Two more activations of the same version raise no box and no modal, because the setting
        // now holds kCurrent.
        w.Form_Activate();
        w.Form_Activate();
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.modals.size(), 1);
        QCOMPARE(platform::GetSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey"),
                 kCurrent);
        // The help menu item opens it whenever asked.
        seams.onModal([&](QDialog *d) {
            shown << shownBy(d);
            return int(QDialog::Rejected);
        });
        // The help menu action opens the history again without any offer box.
        w.findChild<QAction *>(QStringLiteral("mnusubVersionsFacilities"))->trigger();
        QCOMPARE(seams.modals.size(), 2);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].version, kCurrent);
        QCOMPARE(seams.boxes.size(), 1);
    }

    // The supervisor's item opens the corrections window.
    void supervisorItemOpensTheCorrections()
    {
        TestEnv env;
        Seams seams;
        // Saving the current version beforehand means no offer appears, so the only modal recorded
        // is the corrections window.
        platform::SaveSetting("RegZELClient", "PrevSoftVersion", "PrevSoftVersionKey", kCurrent);
        {
            platform::Connection c(gConnStr);
            addPayerRow(c, QStringLiteral("777777777777"), QStringLiteral("1"),
                        QStringLiteral("شرکت"), QStringLiteral("نمونه"), QStringLiteral("مرکزي"));
        }
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(waitUntilIdle());
        w.findChild<QAction *>(QStringLiteral("mnusubUpgrades"))->trigger();
        QCOMPARE(seams.modals, QStringList{"frmUpgrades"});
    }
};

QTEST_MAIN(tst_frmversionsfacilities)
#include "tst_frmversionsfacilities.moc"
