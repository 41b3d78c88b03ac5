/*
 * Exercises the form helper functions through Qt Test slots. Each slot builds a small dialog of
 * named widgets and calls a frame walker (enable, disable, clear, button adjustment,
 * required-field check) or a text helper. It then checks enabled state, background colour, text,
 * focus or the helpers' global state. The walkers pick controls by the frame name passed in and by
 * each control's object-name prefix, and they read the Tag and TabIndex stored through
 * setControlTag and setControlTabIndex. The required-field checks keep gFirstEmptyControl and
 * gMinRequiredTabIndex between calls, so tests reset them with CheckRequiredFields(QString(),
 * nullptr, true) before and after use.
 */
#include "FormHelpers.h"
#include "Keyboard.h"
#include "State.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace core;

namespace {

// Creates a W under parent with the given object name. A null tag leaves the Tag unset and a
// negative tab leaves the TabIndex unset, so controls the tests never look up by Tag or tab order
// keep the unset state that controlTabIndex reports as -1.
template <typename W>
W *make(QWidget *parent, const char *name, const QString &tag = QString(), int tab = -1)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    // isNull rather than isEmpty: the default QString() is null, so only a tag the caller passes,
    // even an empty one, is stored.
    if (!tag.isNull())
        setControlTag(w, tag);
    if (tab >= 0)
        setControlTabIndex(w, tab);
    return w;
}

// A small data window: key frame, data frame with a nested frame and picture
// box, button strip, and the controls every walker must pass over.
struct Window
{
    // The dialog owns every widget below through Qt parenting, so the raw pointers stay valid for
    // the Window's lifetime and are never deleted here.
    QDialog dlg;
    QFrame *framKey, *picButtons;
    QGroupBox *framData;
    // TXTcase has the right letters in the wrong case; the enable walk is expected to leave it
    // alone because prefixes match case-sensitively.
    QLineEdit *txtTFN, *txtCodeShobe, *txtName, *txtFamily, *txtInner, *txtPic, *TXTcase;
    // lblKey and LblKey differ only in case, and the enable walk treats the two prefixes
    // differently: the first keeps its colour, the second takes the active colour.
    QLabel *lblKey, *LblKey, *lbDValue, *LBlInner;
    QPushButton *cmdKeyOk, *cmdExit, *cmdDelete, *cmdDataOk;
    QComboBox *cmbList, *cmbInner, *dcbType;
    QCheckBox *chkFirst, *chkInner;
    QListWidget *lstWords;
    QFrame *fraInner, *picInner;
    // Prefixes tmr, CheckDigit, Data and mnu are ones the walkers are expected to pass over; they
    // sit in the data frame so a walk that touched them would show up.
    QLineEdit *tmrTick, *CheckDigit1, *DataX, *mnuItem;
    QTableView *dbgGrid;
    QRadioButton *optA;

    // Tab indices 0 to 2 go to the key frame and 4 to 9 to the data frame, so key controls come
    // first in focus order. Controls no test looks up by Tag or order get neither.
    Window()
    {
        dlg.setObjectName("frmTest");
        framKey = make<QFrame>(&dlg, "framKey");
        // "+N" marks a required box for CheckRequiredFields and "+DigitOnly" restricts typed
        // characters to digits (see filterKey).
        txtTFN = make<QLineEdit>(framKey, "txtTFN", "+N+DigitOnly", 0);
        txtCodeShobe = make<QLineEdit>(framKey, "txtCodeShobe", "+N+DigitOnly", 1);
        cmdKeyOk = make<QPushButton>(framKey, "cmdKeyOk", QString(), 2);
        lblKey = make<QLabel>(framKey, "lblKey");
        LblKey = make<QLabel>(framKey, "LblKey");

        framData = make<QGroupBox>(&dlg, "framData");
        txtName = make<QLineEdit>(framData, "txtName", "+N+FAOnly", 4);
        txtFamily = make<QLineEdit>(framData, "txtFamily", "+N+FA", 5);
        cmbList = make<QComboBox>(framData, "cmbList");
        cmbList->addItems({"a", "b"});
        // Index 1 is set so that clearWalk can see the clear drop it to -1 while the two items
        // stay.
        cmbList->setCurrentIndex(1);
        dcbType = make<QComboBox>(framData, "dcbType", "+N", 6);
        // Adding items to an empty QComboBox makes index 0 current, so dcbType starts filled;
        // requiredFields sets -1 to make it empty.
        dcbType->addItems({"x", "y"});
        chkFirst = make<QCheckBox>(framData, "chkFirst");
        lstWords = make<QListWidget>(framData, "lstWords");
        // The single item lets clearWalk show that list boxes are not emptied.
        lstWords->addItem("kept");
        lbDValue = make<QLabel>(framData, "lbDValue");
        dbgGrid = make<QTableView>(framData, "dbgGrid");
        optA = make<QRadioButton>(framData, "optA");
        TXTcase = make<QLineEdit>(framData, "TXTcase");
        tmrTick = make<QLineEdit>(framData, "tmrTick");
        CheckDigit1 = make<QLineEdit>(framData, "CheckDigit1");
        DataX = make<QLineEdit>(framData, "DataX");
        mnuItem = make<QLineEdit>(framData, "mnuItem");
        // fraInner is a second-level frame inside framData, and picInner a third level inside it,
        // so walks can be checked for recursion depth and for the nested combo colour.
        fraInner = make<QFrame>(framData, "fraInner");
        txtInner = make<QLineEdit>(fraInner, "txtInner");
        cmbInner = make<QComboBox>(fraInner, "cmbInner");
        cmbInner->addItems({"1", "2"});
        chkInner = make<QCheckBox>(fraInner, "chkInner");
        LBlInner = make<QLabel>(fraInner, "LBlInner");
        picInner = make<QFrame>(fraInner, "picInner");
        txtPic = make<QLineEdit>(picInner, "txtPic");
        cmdDataOk = make<QPushButton>(framData, "cmdDataOk", QString(), 9);

        picButtons = make<QFrame>(&dlg, "picButtons");
        cmdDelete = make<QPushButton>(picButtons, "cmdDelete");
        cmdExit = make<QPushButton>(picButtons, "cmdExit");
    }
};

} // namespace

// Each _data slot supplies rows that Qt Test feeds, one run per row, to the slot of the same name
// through QFETCH.
class TestFormHelpers : public QObject
{
    Q_OBJECT
private slots:
    void colours();
    void enableColourByFrameName_data();
    void enableColourByFrameName();
    void enableWalk();
    void disableWalk();
    void disableDropsFocus_data();
    void disableDropsFocus();
    void clearWalk();
    void adjustButtons();
    void requiredFields();
    void requiredLowestTabIndex_data();
    void requiredLowestTabIndex();
    void requiredSkipsDisabledAndHidden();
    void requiredKeepsLowestOverTwoCalls();
    void requireFieldsMessage();
    void requiredNestedFrame();
    void filterKey_data();
    void filterKey();
    void filterText();
    void trimBlanks_data();
    void trimBlanks();
    void formatThousands_data();
    void formatThousands();
    void searchBar();
    void tabIndexOrdersFocusChain();
    void containerOverride();
    void keyboardRequests();
    void selectAllOnFocus_data();
    void selectAllOnFocus();
};

// bgrColor reads its argument as 0xBBGGRR. For 0xC0FFFF the low byte FF is red, the next FF is
// green and the high C0 is blue, giving #FFFFC0. The four named colours are pinned to those
// values.
void TestFormHelpers::colours()
{
    QCOMPARE(bgrColor(0xC0FFFF), QColor("#FFFFC0"));
    QCOMPARE(bgrColor(0xD2FCFD), QColor("#FDFCD2"));
    QCOMPARE(bgrColor(0x80C0FF), QColor("#FFC080"));
    QCOMPARE(bgrColor(0xD7F9EA), QColor("#EAF9D7"));
    QCOMPARE(kKeyFrameColor, bgrColor(0xC0FFFF));
    QCOMPARE(kDataFrameColor, bgrColor(0xD2FCFD));
    QCOMPARE(kRequiredEmptyColor, bgrColor(0x80C0FF));
    QCOMPARE(kNestedComboColor, bgrColor(0xD7F9EA));
}

// Names beginning with framKey (any suffix), FramKey or picKey select the key colour. Every other
// name, including the all-capitals FRAMKEY, selects the data colour.
void TestFormHelpers::enableColourByFrameName_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("framKey") << "framKey" << kKeyFrameColor;
    QTest::addRow("framKey1") << "framKey1" << kKeyFrameColor;
    QTest::addRow("FramKey") << "FramKey" << kKeyFrameColor;
    QTest::addRow("picKeyStrip") << "picKeyStrip" << kKeyFrameColor;
    QTest::addRow("framData") << "framData" << kDataFrameColor;
    QTest::addRow("framAll") << "framAll" << kDataFrameColor;
    QTest::addRow("PicOperation") << "PicOperation" << kDataFrameColor;
    QTest::addRow("FRAMKEY is not a key frame") << "FRAMKEY" << kDataFrameColor;
}

// The single disabled text box shows that EnableFrameControls both enables it and paints it with
// the colour it also stores in gActiveBackColor.
void TestFormHelpers::enableColourByFrameName()
{
    QFETCH(QString, frame);
    QFETCH(QColor, colour);
    QDialog dlg;
    auto *f = new QFrame(&dlg);
    f->setObjectName(frame);
    auto *txt = make<QLineEdit>(f, "txtA");
    txt->setEnabled(false);
    EnableFrameControls(frame, &dlg);
    QCOMPARE(gActiveBackColor, colour);
    QVERIFY(txt->isEnabled());
    QCOMPARE(backColor(txt), colour);
}

// Both frames are disabled first so every control starts disabled and grey. Two controls are then
// painted red: they must be skipped, and any touch would replace the red.
void TestFormHelpers::enableWalk()
{
    Window w;
    DisableFrameControls("framData", &w.dlg);
    DisableFrameControls("framKey", &w.dlg);
    // The grey is read after the disable walk, because lblKey is expected to keep exactly this
    // colour once the key frame is enabled again.
    const QColor grey = disabledBackColor();
    setBackColor(w.TXTcase, Qt::red);
    setBackColor(w.tmrTick, Qt::red);

    EnableFrameControls("framKey", &w.dlg);
    QVERIFY(w.txtTFN->isEnabled());
    QCOMPARE(backColor(w.txtTFN), kKeyFrameColor);
    // "lbl" is enabled and keeps its colour; "Lbl" takes the active colour.
    QVERIFY(w.lblKey->isEnabled());
    QCOMPARE(backColor(w.lblKey), grey);
    QCOMPARE(backColor(w.LblKey), kKeyFrameColor);
    QVERIFY(w.cmdKeyOk->isEnabled());

    // Enabling the data frame also changes gActiveBackColor, which later colour checks depend on.
    EnableFrameControls("framData", &w.dlg);
    QCOMPARE(gActiveBackColor, kDataFrameColor);
    QCOMPARE(backColor(w.txtName), kDataFrameColor);
    QCOMPARE(backColor(w.dcbType), kDataFrameColor);
    QCOMPARE(backColor(w.cmbList), kDataFrameColor);
    QCOMPARE(backColor(w.lstWords), kDataFrameColor);
    QCOMPARE(backColor(w.optA), kDataFrameColor);
    QVERIFY(w.dbgGrid->isEnabled());
    QCOMPARE(backColor(w.dbgGrid), kDataFrameColor);
    QVERIFY(w.chkFirst->isEnabled());
    // Second level inside fraInner, third inside its picture box.
    QVERIFY(w.fraInner->isEnabled());
    QCOMPARE(backColor(w.txtInner), kDataFrameColor);
    // The combo one level down takes kNestedComboColor, while first-level combos such as dcbType
    // and cmbList take the frame colour.
    QCOMPARE(backColor(w.cmbInner), kNestedComboColor);
    QVERIFY(w.LBlInner->isEnabled());
    QCOMPARE(backColor(w.picInner), kDataFrameColor);
    QCOMPARE(backColor(w.txtPic), kDataFrameColor);
    // Exact-case prefixes and skipped names are left alone.
    QCOMPARE(backColor(w.TXTcase), QColor(Qt::red));
    QCOMPARE(backColor(w.tmrTick), QColor(Qt::red));
}

// Both frames are enabled first so that the disable walk has coloured, enabled controls to change,
// and so the key frame's state can show it was not touched.
void TestFormHelpers::disableWalk()
{
    Window w;
    EnableFrameControls("framKey", &w.dlg);
    EnableFrameControls("framData", &w.dlg);
    const QColor active = gActiveBackColor;
    const QColor grey = disabledBackColor();
    DisableFrameControls("framData", &w.dlg);
    // Disabling never changes gActiveBackColor; only EnableFrameControls sets it.
    QCOMPARE(gActiveBackColor, active);
    for (QWidget *c : QList<QWidget *>{w.txtName, w.cmbList, w.dcbType, w.lstWords, w.dbgGrid,
                                       w.optA, w.txtInner, w.cmbInner, w.picInner, w.txtPic}) {
        // QVERIFY2 adds the object name to the failure message, so a failing loop pass names its
        // control.
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY2(backColor(c) == grey, qPrintable(c->objectName()));
    }
    // The button and check box are disabled, but their colour is not required to be grey.
    QVERIFY(!w.cmdDataOk->isEnabled());
    QVERIFY(!w.chkFirst->isEnabled());
    // Controls with the tmr, CheckDigit, Data and mnu prefixes stay enabled after the data frame
    // is disabled.
    QVERIFY(w.tmrTick->isEnabled());
    QVERIFY(w.CheckDigit1->isEnabled());
    QVERIFY(w.DataX->isEnabled());
    QVERIFY(w.mnuItem->isEnabled());
    // The key frame is untouched.
    QVERIFY(w.txtTFN->isEnabled());
    QCOMPARE(backColor(w.txtTFN), kKeyFrameColor);
}

void TestFormHelpers::disableDropsFocus_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("focused");
    // Rows cover a focused button and a focused text box in the key frame, and a focused box
    // inside the nested data frame.
    QTest::addRow("OK button") << "framKey"
                               << "cmdKeyOk";
    QTest::addRow("box") << "framKey"
                         << "txtCodeShobe";
    QTest::addRow("nested frame") << "framData"
                                  << "txtInner";
}

// Disabling the control that holds the focus never passes the focus on to the
// next control (the exit button, where the next Enter would press it): the
// focus is dropped for the caller to place.
void TestFormHelpers::disableDropsFocus()
{
    QFETCH(QString, frame);
    QFETCH(QString, focused);
    Window w;
    EnableFrameControls("framKey", &w.dlg);
    EnableFrameControls("framData", &w.dlg);
    // For key-frame rows the data frame is disabled beforehand, which leaves the button strip as
    // the next enabled stop after the key frame.
    if (frame == "framKey")
        DisableFrameControls("framData", &w.dlg);
    w.dlg.show();
    // Focus only settles on a shown, active window, so the dialog is shown and the test waits for
    // activation before setting it.
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    auto *control = w.dlg.findChild<QWidget *>(focused);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    // Every widget that receives focus during the disable is collected, so a brief hop to cmdExit
    // is caught even if focus ends up elsewhere.
    QList<QWidget *> gotFocus;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) { gotFocus << now; });
    DisableFrameControls(frame, &w.dlg);
    // The watcher is removed before the test moves focus to cmdExit itself, so that deliberate
    // move is not recorded.
    QObject::disconnect(watch);
    QVERIFY(!control->isEnabled());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(!gotFocus.contains(w.cmdExit));
    // The caller places it.
    w.cmdExit->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.cmdExit);
}

// Values are set in both frames, and the data frame is enabled first so that the clear can be
// shown to leave enabled state and colour as they were.
void TestFormHelpers::clearWalk()
{
    Window w;
    w.txtTFN->setText("1");
    w.txtName->setText("x");
    w.lbDValue->setText("shown");
    w.chkFirst->setChecked(true);
    w.chkInner->setChecked(true);
    w.txtInner->setText("y");
    w.txtPic->setText("z");
    w.dcbType->setCurrentIndex(1);
    w.cmbInner->setCurrentIndex(1);
    w.optA->setChecked(true);
    EnableFrameControls("framData", &w.dlg);

    ClearFrameControls("framData", &w.dlg);
    QCOMPARE(w.txtName->text(), QString());
    QCOMPARE(w.lbDValue->text(), QString());
    QVERIFY(!w.chkFirst->isChecked());
    // A first-level combo loses its selection (index -1) but keeps its items. The nested cmbInner
    // loses all its items instead.
    QCOMPARE(w.dcbType->currentIndex(), -1);
    QCOMPARE(w.cmbList->currentIndex(), -1);
    QCOMPARE(w.cmbList->count(), 2); // first level keeps its items
    QCOMPARE(w.txtInner->text(), QString());
    QCOMPARE(w.txtPic->text(), QString());
    // The nested level does not touch check boxes, and empties combo lists.
    QVERIFY(w.chkInner->isChecked());
    QCOMPARE(w.cmbInner->count(), 0);
    // List boxes and option buttons are not cleared; nothing changes enabled state or colour.
    QCOMPARE(w.lstWords->count(), 1);
    QVERIFY(w.optA->isChecked());
    QVERIFY(w.txtName->isEnabled());
    QCOMPARE(backColor(w.txtName), kDataFrameColor);
    // Other frames are untouched.
    QCOMPARE(w.txtTFN->text(), QString("1"));
}

// cmdExit starts disabled and cmdDelete enabled, so the expected changes from each frame name can
// be seen.
void TestFormHelpers::adjustButtons()
{
    Window w;
    w.cmdExit->setEnabled(false);
    w.cmdDelete->setEnabled(true);
    // With "framData" none of the three buttons checked below changes.
    AdjustFrameButtons("framData", &w.dlg);
    QVERIFY(!w.cmdExit->isEnabled());
    QVERIFY(w.cmdDelete->isEnabled());
    QVERIFY(w.cmdKeyOk->isEnabled());
    // "StartProgram" enables cmdExit and disables cmdDelete.
    AdjustFrameButtons("StartProgram", &w.dlg);
    QVERIFY(w.cmdExit->isEnabled());
    QVERIFY(!w.cmdDelete->isEnabled());
    // "FramKey", with a capital F, disables cmdKeyOk.
    AdjustFrameButtons("FramKey", &w.dlg);
    QVERIFY(!w.cmdKeyOk->isEnabled());
    // EnableFrameControls runs the rule with its own frame name.
    w.cmdKeyOk->setEnabled(true);
    EnableFrameControls("framKey", &w.dlg);
    QVERIFY(w.cmdKeyOk->isEnabled());
}

void TestFormHelpers::requiredFields()
{
    Window w;
    // The reset call clears gFirstEmptyControl and gMinRequiredTabIndex so values left by earlier
    // tests do not count.
    CheckRequiredFields(QString(), nullptr, true);
    // A box holding only blanks counts as empty, so txtTFN (tab 0) is the first empty control and
    // gMinRequiredTabIndex becomes 0.
    w.txtTFN->setText("   ");
    w.txtCodeShobe->setText("12");
    QVERIFY(!CheckRequiredFields("framKey", &w.dlg, false));
    QCOMPARE(backColor(w.txtTFN), kRequiredEmptyColor);
    // A filled required box is painted kDataFrameColor, not the frame's own colour, even inside
    // the key frame.
    QCOMPARE(backColor(w.txtCodeShobe), kDataFrameColor); // even in a key frame
    QCOMPARE(gFirstEmptyControl.data(), w.txtTFN);
    QCOMPARE(gMinRequiredTabIndex, 0);

    // The reset call itself returns false and leaves the first-empty pointer null.
    QVERIFY(!CheckRequiredFields(QString(), nullptr, true));
    QVERIFY(gFirstEmptyControl.isNull());
    QCOMPARE(gMinRequiredTabIndex, 0);

    w.txtTFN->setText("5");
    // Once every required box in the frame is filled the check returns true and repaints the box
    // that was marked.
    QVERIFY(CheckRequiredFields("framKey", &w.dlg, false));
    QCOMPARE(backColor(w.txtTFN), kDataFrameColor);
    QVERIFY(gFirstEmptyControl.isNull());

    // A data-bound combo with no entry is empty; a box without "+N" is not tested.
    w.txtName->setText("x");
    w.txtFamily->setText("y");
    // A data-bound combo with index -1 counts as empty; cmbList carries no "+N" and is never
    // tested.
    w.dcbType->setCurrentIndex(-1);
    QVERIFY(!CheckRequiredFields("framData", &w.dlg, false));
    QCOMPARE(gFirstEmptyControl.data(), w.dcbType);
    QCOMPARE(backColor(w.dcbType), kRequiredEmptyColor);
    // Reset again so the globals do not leak into later tests.
    CheckRequiredFields(QString(), nullptr, true);
}

void TestFormHelpers::requiredLowestTabIndex_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("expected");
    // Whichever order the boxes were created in, the lower TabIndex wins. Tab index 0 counts as a
    // real lowest index, not as unset, so "0 then 5" keeps 0.
    QTest::addRow("7 then 3") << 7 << 3 << 3;
    QTest::addRow("3 then 7") << 3 << 7 << 3;
    QTest::addRow("0 then 5 keeps 0") << 0 << 5 << 0;
    QTest::addRow("5 then 0") << 5 << 0 << 0;
}

void TestFormHelpers::requiredLowestTabIndex()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, expected);
    QDialog dlg;
    auto *frame = make<QFrame>(&dlg, "framData");
    auto *a = make<QLineEdit>(frame, "txtA", "+N", first);
    auto *b = make<QLineEdit>(frame, "txtB", "+N", second);
    CheckRequiredFields(QString(), nullptr, true);
    QVERIFY(!CheckRequiredFields("framData", &dlg, false));
    QCOMPARE(gMinRequiredTabIndex, expected);
    // The first empty control is the box that holds the expected, lowest index.
    QCOMPARE(gFirstEmptyControl.data(), first == expected ? a : b);
    CheckRequiredFields(QString(), nullptr, true);
}

// A required box that is disabled or hidden is skipped. The check returns true, and the disabled
// box keeps the grey set here instead of being repainted.
void TestFormHelpers::requiredSkipsDisabledAndHidden()
{
    QDialog dlg;
    auto *frame = make<QFrame>(&dlg, "framData");
    auto *off = make<QLineEdit>(frame, "txtOff", "+N", 1);
    auto *hidden = make<QLineEdit>(frame, "txtHidden", "+N", 2);
    off->setEnabled(false);
    hidden->hide();
    setBackColor(off, Qt::gray);
    CheckRequiredFields(QString(), nullptr, true);
    QVERIFY(CheckRequiredFields("framData", &dlg, false));
    QCOMPARE(backColor(off), QColor(Qt::gray));
    QVERIFY(gFirstEmptyControl.isNull());
}

// Without a reset between calls the globals accumulate over frames: txtA (tab 2) found in the key
// frame is not replaced by txtB (tab 8) found later in the data frame.
void TestFormHelpers::requiredKeepsLowestOverTwoCalls()
{
    QDialog dlg;
    auto *key = make<QFrame>(&dlg, "framKey");
    auto *data = make<QFrame>(&dlg, "framData");
    auto *a = make<QLineEdit>(key, "txtA", "+N", 2);
    make<QLineEdit>(data, "txtB", "+N", 8);
    CheckRequiredFields(QString(), nullptr, true);
    QVERIFY(!CheckRequiredFields("framKey", &dlg, false));
    QVERIFY(!CheckRequiredFields("framData", &dlg, false));
    QCOMPARE(gFirstEmptyControl.data(), a);
    QCOMPARE(gMinRequiredTabIndex, 2);
    CheckRequiredFields(QString(), nullptr, true);
}

void TestFormHelpers::requireFieldsMessage()
{
    // Seams records the message boxes RequireFields asks for, with their text, style and title,
    // which the checks below read.
    Seams seams;
    Window w;
    w.dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg));
    w.txtTFN->setText("1");
    // txtTFN is filled and txtCodeShobe is empty, so RequireFields returns false, asks for one
    // warning box and puts focus on the first empty box.
    QVERIFY(!RequireFields("framKey", &w.dlg));
    QCOMPARE(seams.boxes.size(), 1);
    QCOMPARE(seams.boxes[0].text,
             QString("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد "));
    // The exact text, style value and title are pinned as given; any change to the message call
    // shows up here.
    QCOMPARE(seams.boxes[0].style, 0x90010);
    QCOMPARE(seams.boxes[0].title, QString(" اخطار  "));
    QCOMPARE(QApplication::focusWidget(), w.txtCodeShobe);
    // RequireFields resets the required-field globals after use, unlike a plain
    // CheckRequiredFields call.
    QVERIFY(gFirstEmptyControl.isNull()); // reset again
    w.txtCodeShobe->setText("2");
    // With both boxes filled it returns true and asks for no further box, so the count stays 1.
    QVERIFY(RequireFields("framKey", &w.dlg));
    QCOMPARE(seams.boxes.size(), 1);
}

void TestFormHelpers::requiredNestedFrame()
{
    // A required frame: its required, enabled text and plain combo boxes are
    // tested, visible or not; data-bound combos are not.
    QDialog dlg;
    auto *data = make<QFrame>(&dlg, "framData");
    auto *fra = make<QGroupBox>(data, "fraSigners", "+N");
    auto *inner = make<QLineEdit>(fra, "txtInner", "+N", 4);
    // dcbInner has the lower tab index (3), yet txtInner (4) is reported first, which shows that
    // the data-bound combo inside the required frame is not tested.
    auto *dcb = make<QComboBox>(fra, "dcbInner", "+N", 3);
    // The hidden box is still tested because its frame carries "+N", unlike
    // requiredSkipsDisabledAndHidden, where a hidden box is skipped.
    inner->hide();
    CheckRequiredFields(QString(), nullptr, true);
    QVERIFY(!CheckRequiredFields("framData", &dlg, false));
    QCOMPARE(gFirstEmptyControl.data(), inner);
    QCOMPARE(backColor(inner), kRequiredEmptyColor);
    QVERIFY(backColor(dcb) != kRequiredEmptyColor);
    CheckRequiredFields(QString(), nullptr, true);
}

// Each row gives a Tag, a character code in and the expected code out, where 0 means the character
// is dropped. Codes 8, 13 and 27 are the control keys named in the rows.
void TestFormHelpers::filterKey_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addRow("digit box keeps 5") << "+N+DigitOnly" << int('5') << int('5');
    QTest::addRow("digit box drops a") << "+N+DigitOnly" << int('a') << 0;
    QTest::addRow("digit box maps Persian 7") << "+DigitOnly" << 0x06F7 << int('7');
    QTest::addRow("digit box maps Arabic-Indic 3") << "+DigitOnly" << 0x0663 << int('3');
    QTest::addRow("+N drops a letter") << "+N" << int('a') << 0;
    QTest::addRow("+N drops a digit") << "+N" << int('1') << 0;
    QTest::addRow("+N keeps Backspace") << "+N" << 8 << 8;
    QTest::addRow("+N keeps Enter") << "+N" << 13 << 13;
    QTest::addRow("+N keeps Esc") << "+N" << 27 << 27;
    QTest::addRow("empty tag keeps a") << "" << int('a') << int('a');
    QTest::addRow("blank tag keeps quote") << "  " << int('\'') << int('\'');
    QTest::addRow("empty tag maps Persian yeh") << "" << 0x06CC << 0x064A;
    QTest::addRow("empty tag maps Persian digit") << "" << 0x06F1 << int('1');
    QTest::addRow("FA keeps keheh") << "+FA" << 0x06A9 << 0x06A9;
    QTest::addRow("FA keeps Arabic kaf") << "+FA" << 0x0643 << 0x0643;
    QTest::addRow("FA keeps Arabic yeh") << "+FA" << 0x064A << 0x064A;
    QTest::addRow("FA maps Persian yeh") << "+FA" << 0x06CC << 0x064A;
    QTest::addRow("FA keeps alef maksura") << "+FA" << 0x0649 << 0x0649;
    QTest::addRow("FA keeps peh") << "+FA" << 0x067E << 0x067E;
    QTest::addRow("FA keeps gaf") << "+FA" << 0x06AF << 0x06AF;
    QTest::addRow("FA keeps hamza") << "+FA" << 0x0621 << 0x0621;
    QTest::addRow("FA keeps blank") << "+FA" << 32 << 32;
    QTest::addRow("FA keeps minus") << "+FA" << int('-') << int('-');
    QTest::addRow("FA keeps slash") << "+FA" << int('/') << int('/');
    QTest::addRow("FA drops tatweel") << "+FA" << 0x0640 << 0;
    QTest::addRow("FA drops Persian digit") << "+FA" << 0x06F5 << 0;
    QTest::addRow("FA drops Latin") << "+FA" << int('a') << 0;
    QTest::addRow("FA drops multiplication sign") << "+FA" << 0x00D7 << 0;
    QTest::addRow("FAOnly is FA") << "+N+FAOnly" << 0x0628 << 0x0628;
    QTest::addRow("EN keeps Z") << "+EN" << int('Z') << int('Z');
    QTest::addRow("EN keeps blank") << "+EN" << 32 << 32;
    QTest::addRow("EN drops digit") << "+EN" << int('4') << 0;
    QTest::addRow("EN drops Persian") << "+EN" << 0x0628 << 0;
    // Flags combine: with "+DigitOnly" among them a digit passes even though "+FA" and "+EN" would
    // drop it alone.
    QTest::addRow("flags combine") << "+N+FA+EN+DigitOnly" << int('4') << int('4');
    // Flags match case exactly, so "+digitonly" is no digit flag and the digit is dropped.
    QTest::addRow("flags are exact case") << "+digitonly" << int('4') << 0;
}

void TestFormHelpers::filterKey()
{
    QFETCH(QString, tag);
    QFETCH(int, in);
    QFETCH(int, out);
    // FilterKeyByTag returns the character to insert, possibly mapped, or 0 to drop it.
    QCOMPARE(FilterKeyByTag(tag, in), out);
}

void TestFormHelpers::filterText()
{
    // Each character is filtered on its own. In "1a۲\n3" the a and the line break are dropped and
    // the Persian two maps to 2, giving "123".
    QCOMPARE(FilterTextByTag("+DigitOnly", QString::fromUtf8("1a۲\n3")), QString("123"));
    // For "+FA" the Persian yeh is stored as Arabic yeh, the blank is kept and the Latin letters
    // are dropped.
    QCOMPARE(FilterTextByTag("+FA", QString::fromUtf8("علی ak")), QString::fromUtf8("علي "));
    // An empty tag keeps the quote, so open boxes pass text through unchanged.
    QCOMPARE(FilterTextByTag("", QString::fromUtf8("ab'c")), QString("ab'c"));
}

void TestFormHelpers::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addRow("blanks") << "  a b  "
                            << "a b";
    QTest::addRow("only blanks") << "   "
                                 << "";
    QTest::addRow("empty") << ""
                           << "";
    // Only blanks are removed: a leading tab and an inner line break stay, while the trailing
    // blank goes.
    QTest::addRow("tab and line break kept") << "\ta\n "
                                             << "\ta\n";
}

// Visual Basic's Trim: blanks only.
void TestFormHelpers::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimBlanks(text), trimmed);
}

// A comma is inserted every three digits counted from the right, and the minus sign is placed
// before the grouped digits.
void TestFormHelpers::formatThousands_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << qint64(0) << "0";
    QTest::addRow("three digits") << qint64(999) << "999";
    QTest::addRow("four digits") << qint64(1000) << "1,000";
    QTest::addRow("seven digits") << qint64(1234567) << "1,234,567";
    QTest::addRow("negative") << qint64(-1234) << "-1,234";
    QTest::addRow("long") << qint64(12345678901234) << "12,345,678,901,234";
}

void TestFormHelpers::formatThousands()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(FormatThousands(n), text);
}

// The label's left edge at x 600 anchors the bar, and the other widgets start at x 0 so every move
// is visible.
void TestFormHelpers::searchBar()
{
    QDialog dlg;
    dlg.resize(800, 400);
    auto *lbl = make<QLabel>(&dlg, "lblSearch");
    auto *txt = make<QLineEdit>(&dlg, "txtSearch");
    auto *cmd = make<QPushButton>(&dlg, "cmdSearch");
    auto *cancel = make<QPushButton>(&dlg, "cmdCancel_Search");
    auto *sort = make<QRadioButton>(&dlg, "OptSort");
    auto *normal = make<QRadioButton>(&dlg, "OptNormal");
    lbl->setGeometry(600, 10, 100, 20);
    txt->setGeometry(0, 30, 150, 20);
    cmd->setGeometry(0, 50, 90, 20);
    cancel->setGeometry(0, 70, 120, 20);
    dlg.show();

    // The option buttons are disabled before showing so the test can see that showing the bar does
    // not enable them.
    sort->setEnabled(false);
    normal->setEnabled(false);
    ShowSearchBar(true, &dlg);
    for (QWidget *w : {static_cast<QWidget *>(lbl), static_cast<QWidget *>(txt),
                       static_cast<QWidget *>(cmd), static_cast<QWidget *>(cancel)})
        QVERIFY(w->isVisible());
    // The box's right edge is placed 5 px left of the label: 600 - 150 - 5 = 445. cmdSearch then
    // sits 3 px left of the box: 445 - 90 - 3 = 352.
    QCOMPARE(txt->x(), 600 - 150 - 5);
    QCOMPARE(cmd->x(), txt->x() - 90 - 3);
    // cmdCancel_Search gets cmdSearch's x even though its own width is 120, because its position
    // is computed with cmdSearch's width.
    QCOMPARE(cancel->x(), cmd->x()); // measured with cmdSearch's width
    QCOMPARE(txt->y(), 30);          // tops unchanged
    QVERIFY(!sort->isEnabled());     // showing leaves them alone
    QVERIFY(!normal->isEnabled());

    // Hiding the bar hides all four widgets and enables both option buttons.
    ShowSearchBar(false, &dlg);
    for (QWidget *w : {static_cast<QWidget *>(lbl), static_cast<QWidget *>(txt),
                       static_cast<QWidget *>(cmd), static_cast<QWidget *>(cancel)})
        QVERIFY(!w->isVisible());
    QVERIFY(sort->isEnabled());
    QVERIFY(normal->isEnabled());
}

void TestFormHelpers::tabIndexOrdersFocusChain()
{
    QDialog dlg;
    // Creation order is c, a, b, so a focus chain of a, b, c can only come from the tab indices.
    auto *c = make<QLineEdit>(&dlg, "txtC");
    auto *a = make<QLineEdit>(&dlg, "txtA");
    auto *b = make<QLineEdit>(&dlg, "txtB");
    setControlTabIndex(a, 0);
    setControlTabIndex(b, 1);
    setControlTabIndex(c, 2);
    QCOMPARE(controlTabIndex(b), 1);
    // The index is stored as the dynamic property "TabIndex", and the Tag below as "Tag".
    QCOMPARE(b->property("TabIndex").toInt(), 1);
    QCOMPARE(a->nextInFocusChain(), b);
    QCOMPARE(b->nextInFocusChain(), c);
    // A negative index puts c at the front, so the chain runs on from c to a.
    setControlTabIndex(c, -5); // moves to the front
    QCOMPARE(c->nextInFocusChain(), a);
    // A control never given an index reads back as -1.
    QCOMPARE(controlTabIndex(new QLineEdit(&dlg)), -1);
    setControlTag(a, "+N");
    QCOMPARE(a->property("Tag").toString(), QString("+N"));
    QCOMPARE(controlTag(a), QString("+N"));
}

void TestFormHelpers::containerOverride()
{
    QDialog dlg;
    dlg.setObjectName("frmX");
    auto *data = make<QFrame>(&dlg, "framData");
    auto *visual = make<QGroupBox>(data, "Frame1");
    auto *unnamed = new QWidget(data);
    auto *inVisual = make<QLineEdit>(visual, "txtMelliCode1");
    auto *inUnnamed = make<QLineEdit>(unnamed, "txtName");
    auto *top = make<QLineEdit>(&dlg, "txtTop");
    // containerName returns the nearest named ancestor: Frame1 for inVisual, framData for
    // inUnnamed (the unnamed QWidget is passed over) and the dialog's name for top.
    QCOMPARE(containerName(inVisual), QString("Frame1"));
    QCOMPARE(containerName(inUnnamed), QString("framData"));
    QCOMPARE(containerName(top), QString("frmX"));
    // The override makes inVisual count as a framData control, so the disable walk below reaches
    // it through Frame1.
    setContainerName(inVisual, "framData");
    QCOMPARE(containerName(inVisual), QString("framData"));
    DisableFrameControls("framData", &dlg);
    QVERIFY(!inVisual->isEnabled());
    QVERIFY(!inUnnamed->isEnabled());
    QVERIFY(top->isEnabled());
}

void TestFormHelpers::keyboardRequests()
{
    // The reset clears the recorded request to None; each later call replaces it with the latest
    // request.
    platform::resetKeyboardRequests();
    QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::None);
    SetPersianKeyboard();
    QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::Persian);
    SetEnglishKeyboard();
    QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::English);
    // Offscreen: the request is recorded and nothing is switched.
    QVERIFY(!platform::lastKeyboardRequestApplied());
}

// Focus by Tab, Back-Tab, program or mouse selects the whole text. Focus coming back on window
// activation or after a popup closes does not.
void TestFormHelpers::selectAllOnFocus_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selected");
    QTest::addRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::addRow("Back-Tab") << int(Qt::BacktabFocusReason) << true;
    QTest::addRow("program") << int(Qt::OtherFocusReason) << true;
    QTest::addRow("mouse") << int(Qt::MouseFocusReason) << true;
    QTest::addRow("window activated again") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::addRow("popup closed") << int(Qt::PopupFocusReason) << false;
}

void TestFormHelpers::selectAllOnFocus()
{
    QFETCH(int, reason);
    QFETCH(bool, selected);
    QDialog dlg;
    auto *other = make<QLineEdit>(&dlg, "txtOther");
    auto *box = make<QLineEdit>(&dlg, "txtName");
    other->move(0, 40);
    installSelectAllOnFocus(box);
    // The helper is installed twice so that a second install can be seen to add no second
    // behaviour.
    installSelectAllOnFocus(box); // once is enough
    box->setText(QString::fromUtf8("علي رضا"));
    // The cursor is placed inside the text with no selection, so any selection found later comes
    // from the focus handling.
    box->setCursorPosition(2);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Focus goes to the other box first so that the setFocus below is a real focus change carrying
    // the given reason.
    other->setFocus();
    box->setFocus(Qt::FocusReason(reason));
    // Lets any selection applied after the focus event run before the check.
    QCoreApplication::processEvents();
    QCOMPARE(box->hasSelectedText(), selected);
    if (selected) {
        QCOMPARE(box->selectionStart(), 0);
        QCOMPARE(box->selectedText(), box->text());
    }
}

// QTEST_MAIN creates the QApplication that the widget tests need and runs every private slot.
QTEST_MAIN(TestFormHelpers)
#include "tst_formhelpers.moc"
