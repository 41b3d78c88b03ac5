/*
 * Exercises FormKeys, the key handler attached to a dialog. Window builds a key frame, a data
 * frame and a browse frame of tagged, tab-ordered controls, attaches a FormKeys and sets an Esc
 * ladder whose callbacks only record action names. Tests type, paste, drop, commit input-method
 * text or press Enter, Esc and Tab. They then check the stored text, which control has focus,
 * which button is default and the recorded actions. Text the user enters is filtered by the
 * control's Tag flags, text the program sets is not, and Esc is handled without closing the
 * dialog.
 */
#include "FormHelpers.h"
#include "FormKeys.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace core;

namespace {

// Unlike the helper in tst_formhelpers, this always stores both Tag and TabIndex, so an empty tag
// is stored explicitly.
template <typename W> W *make(QWidget *parent, const char *name, const QString &tag, int tab)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    setControlTag(w, tag);
    setControlTabIndex(w, tab);
    return w;
}

// A two-stage data window with the full key handling.
struct Window
{
    // The frames, controls and the FormKeys are all children of dlg and are destroyed with it.
    QDialog dlg;
    QFrame *framKey, *framData, *framBrows;
    QLineEdit *txtTFN, *txtCodeShobe, *txtName, *txtEn, *txtAny, *txtReq, *txtMelliCode, *txtSearch;
    QComboBox *dcbType;
    QPushButton *cmdKeyOk, *cmdKeyReturn, *cmdDataOk, *cmdDataReturn, *cmdSearch;
    QTableView *dbgGrid;
    FormKeys *keys;
    // actions lists the callbacks and button clicks in the order they ran; escLadder joins it with
    // commas to compare against one expected name.
    QStringList actions;
    // A separate click counter lets the focus-acting tests count cmdKeyOk presses alone.
    int keyOkClicks = 0;

    Window()
    {
        dlg.setObjectName("frmTest");
        framKey = new QFrame(&dlg);
        framKey->setObjectName("framKey");
        framData = new QFrame(&dlg);
        framData->setObjectName("framData");
        framBrows = new QFrame(&dlg);
        framBrows->setObjectName("framBrows");
        txtTFN = make<QLineEdit>(framKey, "txtTFN", "+N+DigitOnly", 0);
        txtCodeShobe = make<QLineEdit>(framKey, "txtCodeShobe", "+N+DigitOnly", 1);
        cmdKeyOk = make<QPushButton>(framKey, "cmdKeyOk", "", 2);
        cmdKeyReturn = make<QPushButton>(framKey, "cmdKeyReturn", "", 3);
        dcbType = make<QComboBox>(framData, "dcbType", "+N", 4);
        dcbType->addItems({"1", "2"});
        txtName = make<QLineEdit>(framData, "txtName", "+N+FAOnly", 5);
        txtEn = make<QLineEdit>(framData, "txtEn", "+EN", 6);
        txtAny = make<QLineEdit>(framData, "txtAny", "", 7);
        txtReq = make<QLineEdit>(framData, "txtReq", "+N", 8);
        txtMelliCode = make<QLineEdit>(framData, "txtMelliCode", "+DigitOnly", 9);
        cmdDataOk = make<QPushButton>(framData, "cmdDataOk", "", 10);
        cmdDataReturn = make<QPushButton>(framData, "cmdDataReturn", "", 11);
        txtSearch = make<QLineEdit>(framBrows, "txtSearch", "", 12);
        cmdSearch = make<QPushButton>(framBrows, "cmdSearch", "", 13);
        dbgGrid = make<QTableView>(framBrows, "dbgGrid", "", 14);
        // cmdSearch starts hidden, so the Esc ladder's first step, cancelling the search, is off
        // until a test shows it.
        cmdSearch->hide();

        QObject::connect(cmdKeyOk, &QPushButton::clicked, [this] {
            ++keyOkClicks;
            actions << "keyOk";
        });
        QObject::connect(cmdDataOk, &QPushButton::clicked, [this] { actions << "dataOk"; });
        QObject::connect(cmdSearch, &QPushButton::clicked, [this] { actions << "search"; });

        keys = new FormKeys(&dlg);
        // The ladder's three steps are cancel search, return from data and return from key.
        // escLadder shows the first that applies: the search button visible, then cmdDataOk
        // enabled, then cmdKeyOk enabled.
        keys->setEscLadder([this] { actions << "cancelSearch"; },
                           [this] { actions << "dataReturn"; }, [this] { actions << "keyReturn"; });
        // txtMelliCode keeps its own Enter instead of moving focus on (see enterExceptions).
        keys->addEnterException("txtMelliCode");
    }

    void show()
    {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }
};

// Types one character as the keyboard delivers it.
void typeChar(QWidget *w, QChar ch)
{
    // The key is Key_unknown with the character as the event text, so handlers can only go by the
    // text.
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

class TestFormKeys : public QObject
{
    Q_OBJECT
private slots:
    void typedFilter_data();
    void typedFilter();
    void insertedTextFiltered_data();
    void insertedTextFiltered();
    void dropFiltered();
    void contextMenuPasteFiltered();
    void inputMethodFiltered();
    void programTextNotFiltered();
    void reformatInChangeHandlerKept();
    void escLadder_data();
    void escLadder();
    void escNeverClosesDialog();
    void escAction();
    void enterMovesOn();
    void enterExceptions();
    void enterOnButtonPressesIt();
    void defaultButton();
    void focusActingButton();
    void focusActingNotOnActivation();
    void focusActingNotAfterMessageBox();
    void keyDownHook();
    void noAutoDefault();
    void repeatedKeyHandledEachTime();
    void gridKeepsEnterOverDefault();
    void keyPreviewOff();
    void editableComboFiltered();
};

// Each row names the box, the characters typed and the text expected afterwards; the boxes' Tags
// decide what survives.
void TestFormKeys::typedFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addRow("digits drop letters") << "txtTFN"
                                         << "12a3"
                                         << "123";
    QTest::addRow("Persian digits become ASCII") << "txtTFN" << QString::fromUtf8("۱۲۳") << "123";
    QTest::addRow("Arabic-Indic digits become ASCII")
        << "txtTFN" << QString::fromUtf8("٤٥") << "45";
    QTest::addRow("Persian yeh stored as Arabic yeh")
        << "txtName" << QString::fromUtf8("علی") << QString::fromUtf8("علي");
    QTest::addRow("keheh kept") << "txtName" << QString::fromUtf8("ک") << QString::fromUtf8("ک");
    QTest::addRow("Arabic kaf kept")
        << "txtName" << QString::fromUtf8("ك") << QString::fromUtf8("ك");
    QTest::addRow("Persian letters drop Latin and digits")
        << "txtName" << QString::fromUtf8("ab ب1ـ") << QString::fromUtf8(" ب");
    QTest::addRow("Latin box") << "txtEn" << QString::fromUtf8("Ab 1ب") << "Ab ";
    QTest::addRow("open box keeps all") << "txtAny" << QString::fromUtf8("x'y۲") << "x'y2";
    // A "+N" Tag with no character flag drops every letter and digit, so nothing is stored.
    QTest::addRow("required only drops all") << "txtReq"
                                             << "abc1"
                                             << "";
}

void TestFormKeys::typedFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Window w;
    w.show();
    auto *edit = w.dlg.findChild<QLineEdit *>(box);
    edit->setFocus();
    // typeText comes from TestSupport; the box has focus first so the keys go where a user's
    // would.
    typeText(edit, typed);
    QCOMPARE(edit->text(), stored);
}

void TestFormKeys::insertedTextFiltered_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addRow("digits") << "txtTFN"
                            << "12" << QString::fromUtf8("3a۴\n") << "1234";
    QTest::addRow("Persian") << "txtName" << QString::fromUtf8("ب") << QString::fromUtf8("ی'x")
                             << QString::fromUtf8("بي");
    QTest::addRow("all dropped") << "txtReq"
                                 << ""
                                 << "abc"
                                 << "";
}

// The text is pasted through the clipboard, so it takes the insert path rather than key by key.
void TestFormKeys::insertedTextFiltered()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QClipboard *clip = QApplication::clipboard();
    clip->setText(inserted);
    // Some platforms give no working clipboard; if the text does not read back the test is skipped
    // instead of failing.
    if (clip->text() != inserted)
        QSKIP("no clipboard on this platform");
    Window w;
    w.show();
    auto *edit = w.dlg.findChild<QLineEdit *>(box);
    edit->setText(before);
    edit->setFocus();
    // The cursor moves to the end so the paste appends: "12" plus the digits kept from "3a۴\n"
    // gives "1234".
    edit->end(false);
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), after);
}

void TestFormKeys::dropFiltered()
{
    Window w;
    w.show();
    auto *mime = new QMimeData;
    mime->setText(QString::fromUtf8("5z۶"));
    // Drag-enter and drop go to the same point. The dropped "5z۶" keeps 5 and the mapped Persian
    // six, giving "56". The test deletes mime itself after both events.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.txtTFN, &enter);
    QApplication::sendEvent(w.txtTFN, &drop);
    QCOMPARE(w.txtTFN->text(), QString("56"));
    delete mime;
}

void TestFormKeys::contextMenuPasteFiltered()
{
    QClipboard *clip = QApplication::clipboard();
    clip->setText(QString::fromUtf8("4q۵"));
    if (clip->text() != QString::fromUtf8("4q۵"))
        QSKIP("no clipboard on this platform");
    Window w;
    w.show();
    w.txtTFN->setFocus();
    bool triggered = false;
    // sendEvent below does not return until the context menu closes, so this timer is what drives
    // the open menu. It triggers the entry labelled with the native Paste shortcut, which is how
    // QLineEdit names its menu entries, and then closes the menu.
    QTimer::singleShot(50, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                if (a->text().endsWith(
                        QLatin1Char('\t') +
                        QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) {
                    a->trigger();
                    triggered = true;
                }
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            w.txtTFN->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.txtTFN, &event);
    QVERIFY(triggered);
    // "4q۵" pasted through the menu keeps 4 and the mapped Persian five, giving "45".
    QCOMPARE(w.txtTFN->text(), QString("45"));
}

void TestFormKeys::inputMethodFiltered()
{
    Window w;
    w.show();
    w.txtName->setFocus();
    // A commit-only input-method event is how composed text arrives. For the "+FAOnly" box the
    // Persian yeh is mapped and the trailing a is dropped.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(QString::fromUtf8("سلامیa"));
    QApplication::sendEvent(w.txtName, &event);
    QCOMPARE(w.txtName->text(), QString::fromUtf8("سلامي"));
}

void TestFormKeys::programTextNotFiltered()
{
    Window w;
    // Program-set text is stored as given, so the A remains.
    w.txtTFN->setText("A12");
    QCOMPARE(w.txtTFN->text(), QString("A12"));
    // Typing later filters only what is typed.
    w.show();
    w.txtTFN->setFocus();
    w.txtTFN->end(false);
    // Only the typed b is dropped, and 3 is appended to the existing text.
    typeText(w.txtTFN, "b3");
    QCOMPARE(w.txtTFN->text(), QString("A123"));
}

void TestFormKeys::reformatInChangeHandlerKept()
{
    // An amount box reformats itself with separators while the user types.
    Window w;
    // The handler rewrites the text with commas after every change. Typing "1234x5" drops x, and
    // the last change gives digits "12345": i starts at 2, so a comma goes there, giving "12,345".
    // The filter must keep the commas the handler inserts, which were never typed.
    QObject::connect(w.txtTFN, &QLineEdit::textChanged, [&](const QString &text) {
        QString digits = text;
        digits.remove(QLatin1Char(','));
        QString grouped = digits;
        for (qsizetype i = grouped.size() - 3; i > 0; i -= 3)
            grouped.insert(i, QLatin1Char(','));
        if (grouped != text)
            w.txtTFN->setText(grouped);
    });
    w.show();
    w.txtTFN->setFocus();
    typeText(w.txtTFN, "1234x5");
    QCOMPARE(w.txtTFN->text(), QString("12,345"));
}

void TestFormKeys::escLadder_data()
{
    QTest::addColumn<bool>("searchOpen");
    QTest::addColumn<bool>("dataOk");
    QTest::addColumn<bool>("keyOk");
    QTest::addColumn<QString>("action");
    QTest::addRow("search bar open") << true << true << false << "cancelSearch";
    QTest::addRow("data stage") << false << true << false << "dataReturn";
    QTest::addRow("key stage") << false << false << true << "keyReturn";
    QTest::addRow("data stage wins over key stage") << false << true << true << "dataReturn";
    QTest::addRow("nothing open") << false << false << false << "";
}

void TestFormKeys::escLadder()
{
    QFETCH(bool, searchOpen);
    QFETCH(bool, dataOk);
    QFETCH(bool, keyOk);
    QFETCH(QString, action);
    Window w;
    w.show();
    // Visibility of cmdSearch and the enabled state of the two OK buttons are the only inputs the
    // ladder reads in these rows.
    w.cmdSearch->setVisible(searchOpen);
    w.cmdDataOk->setEnabled(dataOk);
    w.cmdKeyOk->setEnabled(keyOk);
    w.txtAny->setFocus();
    QTest::keyClick(w.txtAny, Qt::Key_Escape);
    // With nothing open no callback runs and the joined list is empty.
    QCOMPARE(w.actions.join(","), action);
}

void TestFormKeys::escNeverClosesDialog()
{
    Window w;
    w.show();
    // Empty callbacks check that Esc, sent both to a box and to the dialog itself, still never
    // closes the dialog.
    w.keys->setEscLadder({}, {}, {});
    w.txtTFN->setFocus();
    QTest::keyClick(w.txtTFN, Qt::Key_Escape);
    QTest::keyClick(&w.dlg, Qt::Key_Escape);
    QVERIFY(w.dlg.isVisible());
    QCOMPARE(w.dlg.result(), 0);
}

void TestFormKeys::escAction()
{
    QDialog dlg;
    auto *box = new QLineEdit(&dlg);
    box->setObjectName("txtA");
    int exits = 0;
    auto *keys = new FormKeys(&dlg);
    // A single Esc action replaces the ladder, and one Esc press calls it exactly once.
    keys->setEscAction([&] { ++exits; });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(exits, 1);
}

void TestFormKeys::enterMovesOn()
{
    Window w;
    w.show();
    w.txtTFN->setFocus();
    // Enter moves focus to the next TabIndex: txtTFN (0) to txtCodeShobe (1), then to cmdKeyOk (2)
    // without clicking it.
    QTest::keyClick(w.txtTFN, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txtCodeShobe);
    // Enter in the last key box moves to the OK button; it does not confirm by itself.
    QTest::keyClick(w.txtCodeShobe, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.cmdKeyOk);
    QCOMPARE(w.keyOkClicks, 0);
    // Enter in a Latin box is not typed into it.
    w.txtEn->setFocus();
    // Key_Enter moves from txtEn (6) to txtAny (7) like Return, and the key is not typed into the
    // box.
    QTest::keyClick(w.txtEn, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w.txtAny);
}

void TestFormKeys::enterExceptions()
{
    Window w;
    w.show();
    int returns = 0;
    QObject::connect(w.txtMelliCode, &QLineEdit::returnPressed, [&] { ++returns; });
    w.txtMelliCode->setFocus();
    // The exception box keeps focus and emits returnPressed once, so its own Enter handling still
    // runs.
    QTest::keyClick(w.txtMelliCode, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txtMelliCode);
    QCOMPARE(returns, 1);
    // A grid keeps its Enter too.
    w.dbgGrid->setFocus();
    QTest::keyClick(w.dbgGrid, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.dbgGrid);
}

void TestFormKeys::enterOnButtonPressesIt()
{
    Window w;
    w.show();
    w.cmdDataOk->setFocus();
    // Enter on a focused button clicks it once and leaves focus on it.
    QTest::keyClick(w.cmdDataOk, Qt::Key_Return);
    QCOMPARE(w.actions, QStringList{"dataOk"});
    QCOMPARE(QApplication::focusWidget(), w.cmdDataOk);
}

void TestFormKeys::defaultButton()
{
    Window w;
    w.cmdSearch->show();
    // The binding makes cmdSearch default only while txtSearch holds non-blank text. It is not
    // default after the dialog is shown, and becomes default once "ab" is typed.
    FormKeys::bindDefaultButton({w.txtSearch}, w.cmdSearch);
    w.show();
    QVERIFY(!w.cmdSearch->isDefault());
    w.txtSearch->setFocus();
    typeText(w.txtSearch, "ab");
    QVERIFY(w.cmdSearch->isDefault());
    QVERIFY(w.cmdSearch->isEnabled());
    QCOMPARE(FormKeys::defaultButton(&w.dlg), w.cmdSearch);
    // Enter in the bound box clicks the default button and focus stays in the box.
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    QCOMPARE(w.actions, QStringList{"search"});
    QCOMPARE(QApplication::focusWidget(), w.txtSearch);

    // A blank box: no default, Enter moves on like anywhere else.
    w.txtSearch->setText("   ");
    QVERIFY(!w.cmdSearch->isDefault());
    QVERIFY(!w.cmdSearch->isEnabled());
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    QCOMPARE(w.actions, QStringList{"search"});
    QVERIFY(QApplication::focusWidget() != w.txtSearch);

    // The default button also takes Enter from other boxes; clearDefault ends that.
    w.txtSearch->setText("x");
    w.txtAny->setFocus();
    // With text back in the bound box, Enter in another box also clicks the default button, giving
    // a second action; clearDefault then removes the default from the dialog.
    QTest::keyClick(w.txtAny, Qt::Key_Return);
    QCOMPARE(w.actions.size(), 2);
    FormKeys::clearDefault(w.cmdSearch);
    QCOMPARE(FormKeys::defaultButton(&w.dlg), nullptr);
}

void TestFormKeys::focusActingButton()
{
    Window w;
    // Asking twice still gives one click per focus move, as the counts below show.
    w.keys->actOnFocus(w.cmdKeyOk);
    w.keys->actOnFocus(w.cmdKeyOk); // twice asked, still one action per move
    w.show();
    w.txtCodeShobe->setFocus();
    // Enter moves focus to cmdKeyOk, which clicks it at once. Processing events adds no second
    // click.
    QTest::keyClick(w.txtCodeShobe, Qt::Key_Return); // Enter as Tab
    QCOMPARE(w.keyOkClicks, 1);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 1);

    // Tab and Back-Tab act after the key is handled.
    w.txtCodeShobe->setFocus();
    // Tab clicks it only once events are processed: count 2. Tabbing away to cmdKeyReturn and
    // Back-Tab returning gives 3.
    QTest::keyClick(w.txtCodeShobe, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdKeyOk);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 2);
    QTest::keyClick(w.cmdKeyOk, Qt::Key_Tab);
    QTest::keyClick(w.cmdKeyReturn, Qt::Key_Backtab);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 3);

    // The program's own move acts too; the mouse does not.
    w.txtTFN->setFocus();
    // A program move with OtherFocusReason clicks (4). A mouse move does not, and neither does a
    // move onto the disabled button.
    w.cmdKeyOk->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 4);
    w.txtTFN->setFocus();
    w.cmdKeyOk->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 4);

    // A disabled button never acts.
    w.txtTFN->setFocus();
    w.cmdKeyOk->setEnabled(false);
    w.cmdKeyOk->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 4);
}

void TestFormKeys::focusActingNotOnActivation()
{
    Window w;
    w.keys->actOnFocus(w.cmdKeyOk);
    w.show();
    w.txtTFN->setFocus();
    // Focus arriving through window activation or after a popup closes never clicks the button.
    w.cmdKeyOk->setFocus(Qt::ActiveWindowFocusReason);
    w.txtTFN->setFocus();
    w.cmdKeyOk->setFocus(Qt::PopupFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(w.keyOkClicks, 0);
}

void TestFormKeys::focusActingNotAfterMessageBox()
{
    // The action shows a box; when the box closes the window is activated again
    // and the focus comes back to the button, which must not act again.
    Window w;
    w.keys->actOnFocus(w.cmdKeyOk);
    // The click shows and hides another dialog, then activates this one again, so focus returns to
    // cmdKeyOk; the count staying 1 shows that return does not click it.
    QObject::connect(w.cmdKeyOk, &QPushButton::clicked, [&] {
        QDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        w.dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    });
    w.show();
    w.txtCodeShobe->setFocus();
    QTest::keyClick(w.txtCodeShobe, Qt::Key_Return);
    // waitUntilIdle comes from TestSupport and lets the activation and focus events settle before
    // the checks.
    QVERIFY(waitUntilIdle());
    QCOMPARE(QApplication::focusWidget(), w.cmdKeyOk);
    QCOMPARE(w.keyOkClicks, 1);
}

void TestFormKeys::keyDownHook()
{
    Window w;
    // The hook sees each key with the control it went to before the Esc ladder does. Returning
    // true consumes the key, so only "comboEsc" is recorded even though the enabled cmdDataOk
    // would have made the ladder add "dataReturn".
    w.keys->setKeyDownHook([&](QWidget *control, QKeyEvent *e) {
        if (control == w.dcbType && e->key() == Qt::Key_Escape) {
            w.actions << "comboEsc";
            return true;
        }
        if (control == w.dcbType && e->key() == Qt::Key_Delete) {
            // clearBoundValue leaves the combo with index -1 and empty text.
            FormKeys::clearBoundValue(w.dcbType);
            return true;
        }
        return false;
    });
    w.show();
    w.dcbType->setCurrentIndex(1);
    w.dcbType->setFocus();
    QTest::keyClick(w.dcbType, Qt::Key_Escape);
    QCOMPARE(w.actions, QStringList{"comboEsc"}); // one Esc, one step back
    QTest::keyClick(w.dcbType, Qt::Key_Delete);
    QCOMPARE(w.dcbType->currentIndex(), -1);
    QCOMPARE(w.dcbType->currentText(), QString());
}

void TestFormKeys::noAutoDefault()
{
    Window w;
    w.show();
    // Focusing a dialog button must not leave it as default: defaultButton reports none, and Enter
    // in txtAny clicks nothing.
    w.cmdDataOk->setFocus(); // Qt would make a focused dialog button the default
    QCOMPARE(FormKeys::defaultButton(&w.dlg), nullptr);
    w.txtAny->setFocus();
    QTest::keyClick(w.txtAny, Qt::Key_Return);
    QVERIFY(w.actions.isEmpty());
}

void TestFormKeys::repeatedKeyHandledEachTime()
{
    // A held key repeats as presses without releases: each press is one key.
    Window w;
    w.show();
    w.cmdDataOk->setEnabled(true);
    w.txtAny->setFocus();
    // Three presses then a single release: each press runs the ladder, giving three "dataReturn"
    // entries, and the dialog stays open.
    for (int i = 0; i < 3; ++i)
        QTest::sendKeyEvent(QTest::Press, w.txtAny, Qt::Key_Escape, QString(QChar(27)),
                            Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w.txtAny, Qt::Key_Escape, QString(QChar(27)),
                        Qt::NoModifier);
    QCOMPARE(w.actions, (QStringList{"dataReturn", "dataReturn", "dataReturn"}));
    QVERIFY(w.dlg.isVisible());
    QCOMPARE(w.dlg.result(), 0);
}

void TestFormKeys::gridKeepsEnterOverDefault()
{
    Window w;
    w.cmdSearch->show();
    // With non-blank text in the bound box, cmdSearch is default. Enter in the grid still stays
    // with the grid: no action is recorded and focus does not move.
    FormKeys::bindDefaultButton({w.txtSearch}, w.cmdSearch);
    w.txtSearch->setText("x");
    int activated = 0;
    QObject::connect(w.dbgGrid, &QAbstractItemView::activated, [&] { ++activated; });
    w.show();
    w.dbgGrid->setFocus();
    QTest::keyClick(w.dbgGrid, Qt::Key_Return);
    QVERIFY(w.actions.isEmpty()); // the default button did not take it
    QCOMPARE(QApplication::focusWidget(), w.dbgGrid);
}

void TestFormKeys::keyPreviewOff()
{
    // Without key preview the window sees only the keys that reach it.
    Window w;
    // Key preview and the Tag filter are both off, so "ab" is stored unfiltered.
    w.keys->setKeyPreview(false);
    w.keys->setTagFilter(false);
    int returns = 0;
    QObject::connect(w.txtAny, &QLineEdit::returnPressed, [&] { ++returns; });
    w.show();
    w.txtAny->setFocus();
    typeText(w.txtAny, "ab");
    QCOMPARE(w.txtAny->text(), QString("ab"));
    // The box sees its Enter first, then leaves it to the window.
    QTest::keyClick(w.txtAny, Qt::Key_Return);
    QCOMPARE(returns, 1);
    QCOMPARE(QApplication::focusWidget(), w.txtReq);
    // Esc reaches the window too, and never closes it.
    w.cmdDataOk->setEnabled(true);
    // Esc still reaches the ladder, which records "dataReturn" because cmdDataOk is enabled, and
    // the dialog stays visible.
    QTest::keyClick(w.txtReq, Qt::Key_Escape);
    QCOMPARE(w.actions, QStringList{"dataReturn"});
    QVERIFY(w.dlg.isVisible());
}

void TestFormKeys::editableComboFiltered()
{
    // A combo that takes typed text filters it by the combo's own Tag.
    QDialog dlg;
    auto *combo = new QComboBox(&dlg);
    combo->setObjectName("cmbYear");
    combo->setEditable(true);
    setControlTag(combo, "+DigitOnly");
    // The FormKeys is owned by the dialog and needs no pointer kept. The editable combo uses its
    // own "+DigitOnly" Tag, so "1a۲" becomes "12".
    new FormKeys(&dlg);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    combo->setFocus();
    typeText(combo, QString::fromUtf8("1a۲"));
    QCOMPARE(combo->currentText(), QString("12"));
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot in turn.
QTEST_MAIN(TestFormKeys)
#include "tst_formkeys.moc"
