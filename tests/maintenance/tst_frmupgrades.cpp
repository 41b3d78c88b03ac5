/*
 * Drives the corrections window through its widgets over a fresh test database and checks three
 * things: what the window shows, what message boxes, exits and modals the Seams record, and
 * whether any payer-table key moved. init and cleanup build and destroy the environment, seams and
 * window for every test function and data row. Each test calls open() to seed payers and rows and
 * set the current file number and branch code before the window is built. typeNew picks an option
 * and types into its box, and start presses Start. keys() snapshots the four tables before and
 * after, so a refused or failed correction can be shown to have written nothing. Options are found
 * by their Index property, 0 to 4.
 */
#include "Db.h"
#include "MaintenanceWindows.h"
#include "OneOffCorrections.h"
#include "OneOffExpected.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmUpgrades.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <memory>

using platform::Connection;

namespace {

// The file number of the seeded payer, employee, salary and summary rows, and the current number
// open() puts in core::gTFN.
const QString kOld = QStringLiteral("111111111111");
// Help text and messages join lines with CR LF, while the log widget shows the same lines with
// plain newlines, so tests compare against both forms.
const QString kCrLf = QStringLiteral("\r\n");

// Every file number and branch code of the four tables, to see nothing moved.
QStringList keys()
{
    // Reads the database named by core::gConnStr through its own connection, which closes when the
    // function returns.
    Connection c(core::gConnStr);
    QStringList out;
    // Payers are keyed by file number and branch code together, e.g. "111111111111/01", so a
    // branch change shows up as well as a file-number change.
    for (const auto &r : c.select("SELECT TFN || '/' || CodeShobe FROM ZELtbKarfarma"))
        out << r.value(0).toString();
    // The other three tables carry their table name as a prefix, e.g. "ZELtbHogog:111111111111",
    // so rows from different tables never compare equal.
    for (const char *table : {"ZELtbKarkonan", "ZELtbHogog", "ZELtbKholList"})
        for (const auto &r : c.select(QStringLiteral("SELECT TFN FROM %1").arg(table)))
            out << QString::fromLatin1(table) + ':' + r.value(0).toString();
    // Sorting makes before-and-after comparisons independent of the order the queries return rows.
    out.sort();
    return out;
}

} // namespace

// Qt Test fixture; every private slot other than init and cleanup is a test case.
class tst_frmupgrades : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Tests read the message boxes (text, style, title), exit codes and modal window names it
    // records, in place of real dialogs.
    std::unique_ptr<Seams> m_seams;
    // Reset first in cleanup, before the seams and environment.
    std::unique_ptr<frmUpgrades> m_w;

    // The window as the menu opens it, over a payer of kOld with branch 01.
    frmUpgrades *open(int payers = 1)
    {
        {
            // Scoped to this block so the seeding connection closes before the window is created.
            Connection c(m_env->dbPath());
            // With payers 2 the second payer has another file number but the same branch 01; with
            // 0, only the employee, salary and summary rows are seeded.
            for (int i = 0; i < payers; ++i)
                addPayerRow(c, i == 0 ? kOld : QStringLiteral("999999999999"),
                            QStringLiteral("01"));
            addEmployeeRow(c, kOld, QStringLiteral("0012345678"));
            addSalaryRow(c, kOld, QStringLiteral("0012345678"), QStringLiteral("1403"),
                         QStringLiteral("01"));
            addSummaryRow(c, kOld, QStringLiteral("1403"), QStringLiteral("01"));
        }
        // opening checks that lblOldTFN and lblOldCodeShobe show these two values.
        core::gTFN = kOld;
        core::gCodeShobe = QStringLiteral("01");
        m_w = std::make_unique<frmUpgrades>();
        m_w->show();
        m_w->activateWindow();
        // Only a warning, so the run goes on; keyboard-driven steps may then act on an inactive
        // window.
        if (!QTest::qWaitForWindowActive(m_w.get()))
            qWarning("window not active");
        return m_w.get();
    }
    QRadioButton *option(int i)
    {
        // All five options share the object name optUpgrades, so the Index property tells them
        // apart.
        const auto all = m_w->findChildren<QRadioButton *>("optUpgrades");
        for (QRadioButton *o : all)
            if (o->property("Index").toInt() == i)
                return o;
        // qFatal ends the whole run, so the function never falls off its end without a return.
        qFatal("no option %d", i);
    }
    // Types into the box of the option, then leaves it as the keyboard does.
    void typeNew(int index, const QString &text)
    {
        // Clicking the option enables its box; index 2 targets the file-number box and any other
        // index the branch-code box.
        option(index)->click();
        auto *box = child<QLineEdit>(m_w.get(), index == 2 ? "txtNewTFN" : "txtNewCodeShobe");
        // Focus and clear first so the typed text replaces, rather than adds to, what the box
        // held.
        box->setFocus();
        box->clear();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return); // Enter moves on as Tab does
    }
    void start() { child<QPushButton>(m_w.get(), "cmdUpgrades")->click(); }

private slots:
    // Runs before every test function and every data row, so no seams or database rows carry over.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
    }
    // The window goes before the seams and environment; core::resetWindows then clears window
    // state such as the registrations openedByName makes.
    void cleanup()
    {
        m_w.reset();
        m_seams.reset();
        m_env.reset();
        core::resetWindows();
    }

    // On opening, option 0 is checked, its help fills the log, and both new-value boxes are
    // disabled.
    void opening()
    {
        frmUpgrades *w = open();
        QCOMPARE(w->windowTitle(), expected::kUpgradesForm);
        QCOMPARE(child<QLabel>(w, "lblForm")->text(), expected::kUpgradesForm);
        QCOMPARE(child<QPushButton>(w, "cmdUpgrades")->text(), expected::kUpgradesStart);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(option(i)->text(), expected::kOptionCaptions.at(i));
        QVERIFY(option(0)->isChecked());
        QCOMPARE(child<QLabel>(w, "lblOldTFN")->text(), kOld);
        QCOMPARE(child<QLabel>(w, "lblOldCodeShobe")->text(), QStringLiteral("01"));
        QVERIFY(!child<QLineEdit>(w, "txtNewTFN")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtNewCodeShobe")->isEnabled());
        // helpText ends with CR LF, while the log shows the same text ending in a single newline.
        QCOMPARE(w->helpText(), expected::kOptionHelps.at(0) + kCrLf);
        QCOMPARE(child<QPlainTextEdit>(w, "txtLog")->toPlainText(),
                 expected::kOptionHelps.at(0) + '\n');
    }

    void optionsChangeHelpAndBoxes()
    {
        frmUpgrades *w = open();
        // Going from 0 to 4, the help follows the option; the file-number box is enabled only at 2
        // and the branch-code box only at 3.
        for (int i = 0; i < 5; ++i) {
            option(i)->click();
            QCOMPARE(w->selectedOption(), i);
            QCOMPARE(w->helpText(), expected::kOptionHelps.at(i) + kCrLf);
            QCOMPARE(child<QLineEdit>(w, "txtNewTFN")->isEnabled(), i == 2);
            QCOMPARE(child<QLineEdit>(w, "txtNewCodeShobe")->isEnabled(), i == 3);
        }
    }

    // The option shown ticked is the one whose help shows and whose correction
    // Start runs, however it was chosen: by the program, by assistive technology
    // (a screen reader's toggle or press), by the mouse or the arrow keys.
    void chosenOptionRuns_data()
    {
        // Five ways times five options gives 25 rows.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("index");
        for (const char *way : {"program", "toggle action", "press action", "mouse", "arrow key"})
            for (int i = 0; i < 5; ++i)
                QTest::addRow("%s, option %d", way, i) << QString::fromLatin1(way) << i;
    }
    void chosenOptionRuns()
    {
        QFETCH(QString, way);
        QFETCH(int, index);
        frmUpgrades *w = open();
        // What each correction says on this database (the widenings change nothing
        // on the supplied one, so asking first changes nothing either).
        const QStringList says{expected::kMsgShortened,
                               maintenance::WidenCodeShobeColumn(core::gConnStr).message,
                               expected::kMsgTfnNot12, expected::kMsgCodeShobeEmpty,
                               maintenance::WidenChequeSeriNoColumn(core::gConnStr).message};
        // The five expected messages must all differ, or the wrong option running could still
        // match.
        QCOMPARE(QSet<QString>(says.begin(), says.end()).size(), 5);
        // Another option chosen first, the one just above or below.
        const int before = index == 4 ? 3 : index + 1;
        option(before)->click();
        QCOMPARE(w->selectedOption(), before);
        QRadioButton *chosen = option(index);
        if (way == "program") {
            // setChecked sends no click, so this row checks that the window follows the checked
            // state and not only clicks.
            chosen->setChecked(true);
        } else if (way == "mouse") {
            QTest::mouseClick(chosen, Qt::LeftButton);
        } else if (way == "arrow key") {
            option(before)->setFocus(Qt::TabFocusReason);
            // Up from index+1 lands on index; at 4, Down from 3 lands on 4.
            QTest::keyClick(option(before), index == 4 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            // The assistive-technology path: the radio button's accessible interface must offer an
            // action interface for doAction.
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(chosen);
            QVERIFY(a && a->actionInterface());
            a->actionInterface()->doAction(way == "press action"
                                               ? QAccessibleActionInterface::pressAction()
                                               : QAccessibleActionInterface::toggleAction());
        }
        // QTRY_ because key and accessible actions may take effect through the event loop.
        QTRY_VERIFY(chosen->isChecked());
        QTRY_COMPARE(w->selectedOption(), index);
        QCOMPARE(child<QPlainTextEdit>(w, "txtLog")->toPlainText(),
                 expected::kOptionHelps.at(index) + '\n');
        QCOMPARE(child<QLineEdit>(w, "txtNewTFN")->isEnabled(), index == 2);
        QCOMPARE(child<QLineEdit>(w, "txtNewCodeShobe")->isEnabled(), index == 3);
        // With both new-value boxes empty, options 2 and 3 stop at their refusal, so every option
        // gives exactly one box and none ends the program.
        start();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, says.at(index));
        QVERIFY(m_seams->exits.isEmpty());
    }

    // A press on the option already chosen shows its help afresh, dropping the
    // error line a failed correction added.
    void pressOnChosenOptionShowsHelpAgain()
    {
        frmUpgrades *w = open();
        {
            Connection c(m_env->dbPath());
            // A second payer row kOld/"1" makes shortening 01 to 1 collide, so option 0 fails and
            // its error line joins the help.
            addPayerRow(c, kOld, QStringLiteral("1"));
        }
        start();
        QVERIFY(w->helpText().size() > (expected::kOptionHelps.at(0) + kCrLf).size());
        // Option 0 is already checked, so the click changes nothing in the group yet still resets
        // the help.
        QTest::mouseClick(option(0), Qt::LeftButton);
        QCOMPARE(w->helpText(), expected::kOptionHelps.at(0) + kCrLf);
    }

    // Each refusal: its box, the focus back in the box, nothing changed, no end.
    void refusals_data()
    {
        // Columns: payers seeded, option index, text typed, expected box text, style, title, and
        // the widget that should hold focus ("" means focus is not checked).
        QTest::addColumn<int>("payers");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString warn = expected::kTitleWarning;
        QTest::addRow("11 digits")
            << 1 << 2 << "12345678901" << expected::kMsgTfnNot12 << 0x90010 << warn << "txtNewTFN";
        QTest::addRow("first digit 4") << 1 << 2 << "412345678901" << expected::kMsgTfnIsTin
                                       << 0x190010 << warn << "txtNewTFN";
        QTest::addRow("first digit 5") << 1 << 2 << "512345678901" << expected::kMsgTfnIsTin
                                       << 0x190010 << warn << "txtNewTFN";
        // The leading zero is dropped, leaving eleven digits, so the result is the same refusal as
        // typing 11 digits.
        QTest::addRow("leading zero lost")
            << 1 << 2 << "012345678901" << expected::kMsgTfnNot12 << 0x90010 << warn << "txtNewTFN";
        QTest::addRow("empty file number")
            << 1 << 2 << "" << expected::kMsgTfnNot12 << 0x90010 << warn << "txtNewTFN";
        QTest::addRow("empty branch code")
            << 1 << 3 << "" << expected::kMsgCodeShobeEmpty << 0x90010 << warn << "txtNewCodeShobe";
        // "000" keeps nothing once its zeros are dropped, so it is refused as empty.
        QTest::addRow("zero branch code") << 1 << 3 << "000" << expected::kMsgCodeShobeEmpty
                                          << 0x90010 << warn << "txtNewCodeShobe";
        // With two payers, values that would otherwise pass are refused under the info title, and
        // focus is not checked.
        QTest::addRow("two payers, file number")
            << 2 << 2 << "223456789012" << expected::kMsgTwoPayers << 0x190010
            << expected::kTitleInfo << "";
        QTest::addRow("two payers, branch code")
            << 2 << 3 << "7" << expected::kMsgTwoPayers << 0x190010 << expected::kTitleInfo << "";
    }
    void refusals()
    {
        QFETCH(int, payers);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        frmUpgrades *w = open(payers);
        // Snapshot taken after seeding, so the comparison at the end shows the refusal wrote
        // nothing.
        const QStringList before = keys();
        typeNew(index, typed);
        start();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, text);
        QCOMPARE(m_seams->boxes[0].style, style);
        QCOMPARE(m_seams->boxes[0].title, title);
        // Only rows that name a widget check where focus went.
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget()->objectName(), focus);
        QCOMPARE(keys(), before);
        QVERIFY(m_seams->exits.isEmpty());
        QVERIFY(w->isVisible());
    }

    void noPayerOnlyItsWarning()
    {
        // No payer row is seeded; only the warning's style and title are compared, and the window
        // stays open.
        frmUpgrades *w = open(0);
        typeNew(2, QStringLiteral("223456789012"));
        start();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].style, 0x90040);
        QCOMPARE(m_seams->boxes[0].title, expected::kTitleWarning);
        QVERIFY(m_seams->exits.isEmpty());
        QVERIFY(w->isVisible());
    }

    void fileNumberChangeEndsTheProgram()
    {
        open();
        typeNew(2, QStringLiteral("223456789012"));
        start();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text,
                 expected::kTfnTableLines.join(kCrLf) + kCrLf + expected::kMsgRestart);
        QCOMPARE(m_seams->boxes[0].style, 0x90040);
        QCOMPARE(m_seams->boxes[0].title, expected::kTitleInfo);
        // Success ends the program with exit code 0, after a single information box.
        QCOMPARE(m_seams->exits, QList<int>{0});
        // All four tables now use the new number and the branch stays 01.
        QCOMPARE(keys(), (QStringList{"223456789012/01", "ZELtbHogog:223456789012",
                                      "ZELtbKarkonan:223456789012", "ZELtbKholList:223456789012"}));
    }

    void fileNumberFailureKeepsTheProgram()
    {
        frmUpgrades *w = open();
        {
            Connection c(m_env->dbPath());
            // The trigger aborts every update of ZELtbHogog, the third statement of the change;
            // unchanged keys show the earlier statements were undone too.
            c.exec("CREATE TRIGGER lockHogog BEFORE UPDATE ON ZELtbHogog "
                   "BEGIN SELECT RAISE(ABORT, 'ليست حقوق قفل است'); END");
        }
        const QStringList before = keys();
        typeNew(2, QStringLiteral("223456789012"));
        start();
        QCOMPARE(m_seams->boxes.size(), 1);
        // The message starts with the error heading, then the database's abort text, then more
        // lines.
        QVERIFY(m_seams->boxes[0].text.startsWith(expected::kErrTfn + kCrLf +
                                                  QStringLiteral("ليست حقوق قفل است") + kCrLf));
        QCOMPARE(m_seams->boxes[0].title, expected::kTitleInfo);
        QVERIFY(m_seams->exits.isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(keys(), before);
    }

    void branchCodeChangeEndsTheProgram()
    {
        open();
        typeNew(3, QStringLiteral("007"));
        // After Enter leaves the box, "007" shows as "7", and that is the value stored.
        QCOMPARE(child<QLineEdit>(m_w.get(), "txtNewCodeShobe")->text(), QStringLiteral("7"));
        start();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text,
                 expected::kMsgCodeShobeChanged + kCrLf + expected::kMsgRestart);
        QCOMPARE(m_seams->exits, QList<int>{0});
        // The payer's key now ends in /7 rather than /01.
        QVERIFY(keys().contains(kOld + "/7"));
    }

    // A failed correction adds its error line to the help text the log shows.
    void errorLineJoinsTheHelpText()
    {
        frmUpgrades *w = open();
        {
            // Shortening 01 meets the payer's existing branch 1: a duplicate key.
            Connection c(m_env->dbPath());
            addPayerRow(c, kOld, QStringLiteral("1"));
        }
        option(0)->click();
        start();
        // A failed correction shows no box; its error goes into the help text instead.
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(w->helpText().startsWith(expected::kOptionHelps.at(0) + kCrLf +
                                         expected::kErrShorten + kCrLf));
        // Something follows the heading, namely the database's own error text.
        QVERIFY(w->helpText().size() >
                (expected::kOptionHelps.at(0) + kCrLf + expected::kErrShorten + kCrLf).size());
        // The log is helpText with each CR LF shown as a newline.
        QCOMPARE(child<QPlainTextEdit>(w, "txtLog")->toPlainText(),
                 QString(w->helpText()).replace(kCrLf, QStringLiteral("\n")));
        QVERIFY(keys().contains(kOld + "/01"));
    }

    // The supplied database's columns are already wide, so neither widening reports itself as
    // done, and nothing exits.
    void widenOnSuppliedDatabaseSaysNothingChanged()
    {
        open();
        option(1)->click();
        start();
        option(4)->click();
        start();
        QCOMPARE(m_seams->boxes.size(), 2);
        QVERIFY(m_seams->boxes[0].text != expected::kMsgCodeShobeWidened);
        QVERIFY(m_seams->boxes[1].text != expected::kMsgChequeWidened);
        QVERIFY(m_seams->exits.isEmpty());
    }

    // The supervisor's menu item opens the window.
    void openedByName()
    {
        // Registration maps the name to the window, so showWindow by name opens it as a modal the
        // seams record.
        maintenance::registerMaintenanceWindows();
        QVERIFY(core::showWindow(QStringLiteral("frmUpgrades")));
        QCOMPARE(m_seams->modals, QStringList{"frmUpgrades"});
    }
};

QTEST_MAIN(tst_frmupgrades)
#include "tst_frmupgrades.moc"
