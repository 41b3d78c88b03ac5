/*
 * Drives the frmCodingCalls menu window through its buttons and keys. It checks which editor each
 * button opens and what that editor shows. Modal dialogs are intercepted through Seams:
 * watchEditor installs a handler that copies the frmCoding window's code, title, captions,
 * description limit and grid headings into a Seen record. The handler then closes the editor
 * through its own exit handler and reports Rejected. Each test builds its own TestEnv and Seams,
 * initTestCase registers the payer windows once, and cleanup resets the window instances after
 * every test.
 */
#include "CodingTexts.h"
#include "PayerWindows.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"
#include "frmCoding.h"
#include "frmCodingCalls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace core;
using namespace payer;

class tst_frmCodingCalls : public QObject
{
    Q_OBJECT

    QPushButton *button(QWidget *w, const QString &name)
    {
        // findChild searches all descendants by object name. A missing button ends the whole test
        // run through qFatal rather than failing only the current test.
        auto *b = w->findChild<QPushButton *>(name);
        if (!b)
            qFatal("no button %s", qPrintable(name));
        return b;
    }

    struct Seen
    {
        QString mcode, title, lblForm, lblCode, lblDesc, colCode, colDesc;
        // Stays zero until an editor is recorded, so a comparison against 20 or 50 fails when no
        // frmCoding dialog was shown.
        int descLength = 0;
    };
    // Records what the editor shows when the menu opens it.
    void watchEditor(Seams &seams, Seen &seen)
    {
        // The lambda captures seen by reference, so the Seen must outlive every modal shown while
        // this handler is installed.
        seams.onModal([&seen](QDialog *d) {
            auto *w = qobject_cast<frmCoding *>(d);
            // Any other modal is declined without being read, which leaves seen unchanged.
            if (!w)
                return int(QDialog::Rejected);
            seen.mcode = w->txtMCode->text();
            seen.title = w->txtMDesc->text();
            seen.lblForm = w->lblForm->text();
            seen.lblCode = w->lblCode->text();
            seen.lblDesc = w->lblDesc->text();
            seen.descLength = w->descriptionLimit();
            // Headings come from the grid's model: column 0 holds the code heading and column 1
            // the description heading.
            auto *grid = w->findChild<QTableView *>("dbgCoding");
            seen.colCode = grid->model()->headerData(0, Qt::Horizontal).toString();
            seen.colDesc = grid->model()->headerData(1, Qt::Horizontal).toString();
            // The editor is closed through its own exit handler before the handler returns, so the
            // modal ends the way an operator would end it; the Rejected value is what the seam
            // hands back to the caller.
            w->cmdExit_Click();
            return int(QDialog::Rejected);
        });
    }

private slots:
    // Window factories are registered once for the run, and windowInstance depends on them.
    void initTestCase() { registerPayerWindows(); }
    // Clears the window instances so the next test gets its menu built again.
    void cleanup() { resetWindows(); }

    // Enter presses the focused button; Esc leaves the window open.
    void keys_data()
    {
        // Each row gives the focused button, the key pressed, the modal class names expected to
        // open and whether the menu is still visible afterwards.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("modals");
        QTest::addColumn<bool>("open");
        QTest::addRow("Enter on positions")
            << "cmdSemat" << int(Qt::Key_Return) << QStringList{"frmCoding"} << true;
        QTest::addRow("Enter on exit")
            << "cmdExit" << int(Qt::Key_Return) << QStringList{} << false;
        QTest::addRow("Esc") << "cmdExit" << int(Qt::Key_Escape) << QStringList{} << true;
    }
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QStringList, modals);
        QFETCH(bool, open);
        TestEnv env;
        Seams seams;
        auto *w = qobject_cast<frmCodingCalls *>(windowInstance("frmCodingCalls"));
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Focus is given with TabFocusReason, as a keyboard move would give it, before the key is
        // sent to the same button.
        button(w, focus)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button(w, focus), Qt::Key(key));
        // seams.modals lists the class names of the modals shown, so an empty list means the key
        // opened nothing.
        QCOMPARE(seams.modals, modals);
        QCOMPARE(w->isVisible(), open);
    }

    void captionsAndStates()
    {
        TestEnv env;
        Seams seams;
        auto *w = qobject_cast<frmCodingCalls *>(windowInstance("frmCodingCalls"));
        QVERIFY(w);
        QCOMPARE(w->findChild<QLabel *>("lblForm")->text(), kCallsForm);
        QCOMPARE(w->findChild<QLabel *>("Label1")->text(), kCallsNote);
        // Four buttons start enabled and the five in the next loop start disabled;
        // changesEndWithTheEditor checks that the five stay disabled.
        for (const char *name : {"cmdSemat", "cmdKeshvar", "cmdMoafiat", "cmdExit"})
            QVERIFY2(button(w, name)->isEnabled(), name);
        for (const char *name : {"cmdMadrak", "cmdEstekhdam", "cmdRasteh", "cmdBank", "Command1"})
            QVERIFY2(!button(w, name)->isEnabled(), name);
        QCOMPARE(button(w, "cmdSemat")->text(), kCallsSemat);
        QCOMPARE(button(w, "cmdBank")->text(), kCallsBank);
        // Visibility is only checked after the window is exposed, because isVisible stays false
        // for children of a window that was never shown.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->findChild<QComboBox *>("dcbMCode")->isVisible());
        QVERIFY(!button(w, "cmdOk")->isVisible());
        QVERIFY(!button(w, "cmdOk")->isEnabled());
        // The hidden list of lists is filled from the table.
        QVERIFY(w->findChild<QComboBox *>("dcbMCode")->count() > 0);
        // No message box was raised while the window was built, shown and filled.
        QVERIFY(seams.boxes.isEmpty());
    }

    void eachButtonOpensItsList_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mcode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lblCode");
        QTest::addColumn<QString>("lblDesc");
        QTest::addColumn<int>("descLength");
        QTest::addColumn<QString>("colCode");
        // mcode is the coding group the editor opens on and descLength is its description limit:
        // 20 for the positions row and 50 for the other two. The annual exemption row also swaps
        // the code and description captions and puts the year heading on the code column.
        QTest::addRow("positions")
            << "cmdSemat"
            << "2" << kTitleSemat << kCodingLblCode << kCodingLblDesc << 20 << kCodingColCode;
        QTest::addRow("countries")
            << "cmdKeshvar"
            << "12" << kTitleKeshvar << kCodingLblCode << kCodingLblDesc << 50 << kCodingColCode;
        QTest::addRow("annual exemption") << "cmdMoafiat"
                                          << "17" << kTitleMoafiat << kCallsMoafiatCode
                                          << kCallsMoafiatDesc << 50 << kCodingColYear;
    }
    void eachButtonOpensItsList()
    {
        QFETCH(QString, button);
        QFETCH(QString, mcode);
        QFETCH(QString, title);
        QFETCH(QString, lblCode);
        QFETCH(QString, lblDesc);
        QFETCH(int, descLength);
        QFETCH(QString, colCode);
        TestEnv env;
        Seams seams;
        Seen seen;
        watchEditor(seams, seen);
        auto *w = windowInstance("frmCodingCalls");
        QTest::mouseClick(this->button(w, button), Qt::LeftButton);
        QCOMPARE(seams.modals, QStringList{"frmCoding"});
        // The click sets the globals gCodingMCode and gCodingTitle before the editor opens, and
        // the editor shows the same values in its boxes, so both pairs must agree.
        QCOMPARE(gCodingMCode, mcode);
        QCOMPARE(gCodingTitle, title);
        QCOMPARE(seen.mcode, mcode);
        QCOMPARE(seen.title, title);
        // The form caption is kCodingFormPrefix followed by the title, e.g. kCodingFormPrefix +
        // kTitleSemat for the positions row.
        QCOMPARE(seen.lblForm, kCodingFormPrefix + title);
        QCOMPARE(seen.lblCode, lblCode);
        QCOMPARE(seen.lblDesc, lblDesc);
        QCOMPARE(seen.descLength, descLength);
        QCOMPARE(seen.colCode, colCode);
    }

    // What one showing changed on the editor lasts only until it closes.
    void changesEndWithTheEditor()
    {
        TestEnv env;
        Seams seams;
        Seen seen;
        auto *w = windowInstance("frmCodingCalls");
        watchEditor(seams, seen);
        // The annual exemption list opens first because it is the one that changes the captions,
        // the code heading and the limit.
        button(w, "cmdMoafiat")->click();
        watchEditor(seams, seen);
        // Positions opened next must show the default captions and code heading again.
        button(w, "cmdSemat")->click();
        QCOMPARE(seen.lblCode, kCodingLblCode);
        QCOMPARE(seen.lblDesc, kCodingLblDesc);
        QCOMPARE(seen.colCode, kCodingColCode);
        watchEditor(seams, seen);
        // Countries opened after positions must report 50, not the 20 that positions used.
        button(w, "cmdKeshvar")->click();
        QCOMPARE(seen.descLength, 50);
        // The other lists stay closed for the life of the window.
        for (const char *name : {"cmdMadrak", "cmdEstekhdam", "cmdRasteh", "cmdBank", "Command1"})
            QVERIFY2(!button(w, name)->isEnabled(), name);
    }
};

QTEST_MAIN(tst_frmCodingCalls)
#include "tst_frmcodingcalls.moc"
