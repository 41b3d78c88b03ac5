/*
 * Edits payer records in two stages. The key frame takes a file number and a branch code.
 * cmdKeyOk_Click checks them, looks the payer up, and opens the data frame, filled from a stored
 * row or left for a new one. cmdDataOk_Click gathers the data boxes, validates them, and inserts
 * or updates according to mRecordExists. mPayerCount comes from the hidden grid's rows, and the
 * insert guard reads it. Form_Load resets the design state at each showing, fills the type lists
 * and reloads the grid. The help text shares a stacked layout with the working page.
 */
#include "frmKarfarma.h"

#include "CheckDigit.h"
#include "CodingHelpers.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "MainState.h"
#include "Messages.h"
#include "PayerBrowse.h"
#include "PayerRecord.h"
#include "PayerTexts.h"
#include "State.h"
#include "Ui.h"
#include "frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace core;
using namespace payer;

using payer::PayerValues;

namespace {

// The design Tags of the boxes the window changes at run time.
const QString kNameTag = QStringLiteral("+FA");
// The second signer's design Tags: cmdDataOk_Click replaces them with those SecondSignerTagsFor
// picks from the entered code, and resetDesignState puts these back at each showing.
const QString kMelliCode2Tag = QStringLiteral("+DigitOnly+N+EN");
const QString kSigner2Tag = QStringLiteral("+FA+EN");

// Shows a refusal's text with its own style and title; each caller then moves the focus to the
// refusal's focus control itself.
void showRefusal(const payer::Refusal &r)
{
    platform::MsgBox(r.text, r.style, r.title);
}

} // namespace

// buildControls has to run first: the key hooks, the grid panel and every connect below use widget
// pointers that stay null until it has built them.
frmKarfarma::frmKarfarma(QWidget *parent) : core::FormWindow(parent, Esc::OwnLadder)
{
    setObjectName(QStringLiteral("frmKarfarma"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kFormTitle);
    buildControls();

    m_keys = new FormKeys(this);
    // The three handlers given to the Esc ladder: cancel a grid search, leave the data stage, and
    // leave the key stage, which ends in cmdExit_Click and closes the window.
    m_keys->setEscLadder([this] { mPanel->cmdCancel_Search_Click(); },
                         [this] { cmdDataReturn_Click(); }, [this] { cmdKeyReturn_Click(); });
    // Esc and Delete in a type drop-down: the combo's own handling, so one Esc
    // steps back one stage only.
    m_keys->setKeyDownHook([this](QWidget *focus, QKeyEvent *e) {
        // The hook takes only Esc and Delete, and only in the three type drop-downs; for any other
        // widget or key it returns false.
        auto *combo = qobject_cast<QComboBox *>(focus);
        if (!combo ||
            (combo != dcbMMoadiType && combo != dcbSMoadiType && combo != dcbMohasebeType))
            return false;
        if (e->key() == Qt::Key_Escape) {
            cmdDataReturn_Click();
            return true;
        }
        if (e->key() == Qt::Key_Delete) {
            // The drop-downs are built non-editable, so Delete is the only key that empties a
            // chosen type.
            FormKeys::clearBoundValue(combo);
            return true;
        }
        return false;
    });

    // The panel is named after the grid that buildControls creates in framBrows under the same
    // name; reloading and opening a row go through LoadPayerGrid and OpenGridRow.
    mPanel = new GridSearchPanel(this, QStringLiteral("dbgLetter_Topic"));
    mPanel->setLoader([this] { LoadPayerGrid(); });
    mPanel->setOpenRow([this] { OpenGridRow(); });

    connect(cmdKeyOk, &QPushButton::clicked, this, &frmKarfarma::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmKarfarma::cmdKeyReturn_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmKarfarma::cmdHelp_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmKarfarma::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmKarfarma::cmdDataReturn_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKarfarma::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmKarfarma::cmdExit_Click);
    connect(cmdExitHelp, &QPushButton::clicked, this, &frmKarfarma::cmdExitHelp_Click);
    // A change of the main type reconfigures the name box, the subtype list and the TIN length and
    // caption.
    connect(dcbMMoadiType, &QComboBox::currentIndexChanged, this,
            &frmKarfarma::dcbMMoadiType_Change);
    // setTinMaxLength can leave maxLength above mTinLimit so that a longer text is not cut. Once
    // the text shrinks to the limit, the limit is tightened. Example: the limit becomes 10 while
    // 12 digits are typed, so maxLength stays 12; after two deletions the size is 10 and maxLength
    // drops to 10.
    connect(txtTin, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() <= mTinLimit && txtTin->maxLength() != mTinLimit)
            txtTin->setMaxLength(mTinLimit);
    });

    // Every line edit passes through eventFilter, which handles the focus-in selection and the
    // focus-out number normalization.
    for (QLineEdit *box :
         {txtTFN, txtCodeShobe, txtName, txtFamily, txtTin, txtPostCode, txtTelNo, txtCodeHozeh,
          txtEdareName, txtMelliCode1, txtEmzaName1, txtEmzaFamily1, txtEmzaSemat1, txtMelliCode2,
          txtEmzaName2, txtEmzaFamily2, txtEmzaSemat2, txtShobeName, txtAddress})
        box->installEventFilter(this);
}

frmKarfarma::~frmKarfarma() = default;

// Builds the title, then a stacked layout holding the working page and the help page, then sets
// box widths, Tags and the tab order.
void frmKarfarma::buildControls()
{
    auto *outer = new QVBoxLayout(this);

    QWidget *frameTitle =
        makeTitle(this, QStringLiteral("Label3"), kFormTitle, core::TitleSize::Largest)
            ->parentWidget();
    // The check-digit widget is a hidden child; cmdDataOk_Click finds it by the object name
    // "CheckDigit1" to validate national codes.
    auto *check = new platform::CheckDigit(frameTitle);
    check->setObjectName(QStringLiteral("CheckDigit1"));
    check->hide();
    outer->addWidget(frameTitle);

    framAll = makeFrame(this, QStringLiteral("framAll"));
    // The stack holds two pages, m_mainPage and frmHelp; helpShown and the help buttons switch
    // between them.
    m_stack = new QStackedLayout(framAll);
    outer->addWidget(framAll, 1);

    // The working page: key stage, button strip, data stage and the hidden grid.
    m_mainPage = new QWidget(framAll);
    auto *page = new QVBoxLayout(m_mainPage);
    page->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_mainPage);

    auto *top = new QHBoxLayout;
    page->addLayout(top);

    // The frame helpers are passed the strings "framKey" and "framData", so these object names
    // must stay as they are.
    framKey = makeFrame(m_mainPage, QStringLiteral("framKey"));
    auto *kg = new QGridLayout(framKey);
    txtTFN = makeBox(framKey, QStringLiteral("txtTFN"));
    txtCodeShobe = makeBox(framKey, QStringLiteral("txtCodeShobe"));
    kg->addWidget(makeLabel(framKey, QStringLiteral("lblLTCode"), kLblLTCode), 0, 0);
    kg->addWidget(txtTFN, 0, 1);
    kg->addWidget(makeLabel(framKey, QStringLiteral("lblShobeCode"), kLblShobeCode), 0, 2);
    kg->addWidget(txtCodeShobe, 0, 3);
    cmdKeyOk = makeButton(framKey, QStringLiteral("cmdKeyOk"), kCaptionKeyOk);
    cmdKeyReturn = makeButton(framKey, QStringLiteral("cmdKeyReturn"), kCaptionKeyReturn);
    cmdHelp = makeButton(framKey, QStringLiteral("cmdHelp"), kCaptionHelp);
    kg->addWidget(cmdKeyOk, 0, 4);
    kg->addWidget(cmdKeyReturn, 0, 5);
    kg->addWidget(cmdHelp, 0, 6);
    top->addWidget(framKey, 1);

    picButtons = makeFrame(m_mainPage, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    cmdDelete = makeButton(picButtons, QStringLiteral("cmdDelete"), kCaptionDelete);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCaptionExit);
    bl->addWidget(cmdDelete);
    bl->addWidget(cmdExit);
    top->addWidget(picButtons);

    framData = makeFrame(m_mainPage, QStringLiteral("framData"));
    auto *dg = new QGridLayout(framData);
    // Non-editable drop-downs accept only entries from their bound list.
    auto combo = [](QWidget *parent, const char *name) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(false);
        return c;
    };
    txtName = makeBox(framData, QStringLiteral("txtName"));
    txtFamily = makeBox(framData, QStringLiteral("txtFamily"));
    dcbMMoadiType = combo(framData, "dcbMMoadiType");
    dcbSMoadiType = combo(framData, "dcbSMoadiType");
    txtTin = makeBox(framData, QStringLiteral("txtTin"));
    txtShobeName = makeBox(framData, QStringLiteral("txtShobeName"));
    txtPostCode = makeBox(framData, QStringLiteral("txtPostCode"));
    txtCodeHozeh = makeBox(framData, QStringLiteral("txtCodeHozeh"));
    txtTelNo = makeBox(framData, QStringLiteral("txtTelNo"));
    txtAddress = makeBox(framData, QStringLiteral("txtAddress"));
    txtEdareName = makeBox(framData, QStringLiteral("txtEdareName"));
    dcbMohasebeType = combo(framData, "dcbMohasebeType");
    // The caption starts empty; setTinCaption writes it and fixes the label's minimum width.
    LabelTIN_CodeMelli = makeLabel(framData, QStringLiteral("LabelTIN_CodeMelli"), QString());
    setTinCaption(kLblTinLegal);

    dg->addWidget(makeLabel(framData, QStringLiteral("Label6"), kLblMoadiType), 0, 0);
    auto *types = new QHBoxLayout;
    // The stretch factors give the subtype list twice the width of the main type list.
    types->addWidget(dcbMMoadiType, 1);
    types->addWidget(dcbSMoadiType, 2);
    dg->addLayout(types, 0, 1);
    dg->addWidget(LabelTIN_CodeMelli, 0, 2);
    dg->addWidget(txtTin, 0, 3);
    dg->addWidget(makeLabel(framData, QStringLiteral("llblLTDescription"), kLblName), 1, 0);
    dg->addWidget(txtName, 1, 1);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label1"), kLblFamily), 1, 2);
    dg->addWidget(txtFamily, 1, 3);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label19"), kLblShobeName), 2, 0);
    dg->addWidget(txtShobeName, 2, 1);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label4"), kLblPostCode), 2, 2);
    dg->addWidget(txtPostCode, 2, 3);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label5"), kLblTelNo), 3, 0);
    dg->addWidget(txtTelNo, 3, 1);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label12"), kLblCodeHozeh), 3, 2);
    dg->addWidget(txtCodeHozeh, 3, 3);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label18"), kLblEdareName), 4, 0);
    dg->addWidget(txtEdareName, 4, 1, 1, 3);
    dg->addWidget(makeLabel(framData, QStringLiteral("Label10"), kLblAddress), 5, 0);
    dg->addWidget(txtAddress, 5, 1, 1, 3);

    // The two signers: visual frames whose boxes belong to framData.
    auto signer = [&](const char *frameName, const QString &caption, int n, QLineEdit *&code,
                      QLineEdit *&name, QLineEdit *&family, QLineEdit *&semat) {
        auto *g = new QGroupBox(caption, framData);
        g->setObjectName(QLatin1String(frameName));
        auto *sg = new QGridLayout(g);
        const QString s = QString::number(n);
        auto named = [&](const QString &base) {
            QLineEdit *e = makeBox(g, base + s);
            // The boxes' parent is the group box, so they are tagged as framData's to be cleared,
            // enabled and checked with the data frame.
            setContainerName(e, QStringLiteral("framData"));
            return e;
        };
        code = named(QStringLiteral("txtMelliCode"));
        name = named(QStringLiteral("txtEmzaName"));
        family = named(QStringLiteral("txtEmzaFamily"));
        semat = named(QStringLiteral("txtEmzaSemat"));
        auto *codeLabel = new QLabel(kLblSignerCode, g);
        codeLabel->setToolTip(kTooltipSigner);
        code->setToolTip(kTooltipSigner);
        sg->addWidget(codeLabel, 0, 0);
        sg->addWidget(code, 0, 1);
        sg->addWidget(new QLabel(kLblName, g), 1, 0);
        sg->addWidget(name, 1, 1);
        sg->addWidget(new QLabel(kLblSignerFamily, g), 2, 0);
        sg->addWidget(family, 2, 1);
        sg->addWidget(new QLabel(kLblSignerSemat, g), 3, 0);
        sg->addWidget(semat, 3, 1);
        return g;
    };
    Frame1 =
        signer("Frame1", kFrame1, 1, txtMelliCode1, txtEmzaName1, txtEmzaFamily1, txtEmzaSemat1);
    Frame2 =
        signer("Frame2", kFrame2, 2, txtMelliCode2, txtEmzaName2, txtEmzaFamily2, txtEmzaSemat2);
    dg->addWidget(Frame1, 6, 0, 1, 2);
    dg->addWidget(Frame2, 6, 2, 1, 2);

    auto *Label2 = makeLabel(framData, QStringLiteral("Label2"), kLblMohasebe);
    dg->addWidget(Label2, 7, 0);
    dg->addWidget(dcbMohasebeType, 7, 1);
    // The accounting type stays hidden, yet Form_Load fills it from list "7" and cmdDataOk_Click
    // saves its bound value; the grid also hides its column.
    Label2->hide();
    dcbMohasebeType->hide();

    auto *dataButtons = new QHBoxLayout;
    cmdDataOk = makeButton(framData, QStringLiteral("cmdDataOk"), kCaptionDataOk);
    cmdDataReturn = makeButton(framData, QStringLiteral("cmdDataReturn"), kCaptionDataReturn);
    dataButtons->addStretch(1);
    dataButtons->addWidget(cmdDataOk);
    dataButtons->addWidget(cmdDataReturn);
    dataButtons->addStretch(1);
    dg->addLayout(dataButtons, 8, 0, 1, 4);
    dg->setColumnStretch(1, 1);
    dg->setColumnStretch(3, 1);
    page->addWidget(framData, 1);

    framBrows = makeFrame(m_mainPage, QStringLiteral("framBrows"));
    // framBrows gets a vertical layout before the panel's controls are created inside it.
    new QVBoxLayout(framBrows);
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgLetter_Topic"), true);
    // If createControls made no auto-search box, one is made here, so the stage changes that
    // enable and disable it always have a box.
    chkAutoSearch = framBrows->findChild<QCheckBox *>(QStringLiteral("chkAutoSearch"));
    if (!chkAutoSearch) {
        chkAutoSearch = new QCheckBox(framBrows);
        chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    }
    page->addWidget(framBrows);
    framBrows->hide(); // the operator never sees the payer grid

    // The branch-code help, covered by the working page until asked for.
    frmHelp = makeFrame(framAll, QStringLiteral("frmHelp"));
    auto *hl = new QVBoxLayout(frmHelp);
    txtHelpMessage = makeTextArea(frmHelp, QStringLiteral("txtHelpMessage"));
    cmdExitHelp = makeButton(frmHelp, QStringLiteral("cmdExitHelp"), kCaptionExit);
    hl->addWidget(txtHelpMessage, 1);
    hl->addWidget(cmdExitHelp, 0, Qt::AlignHCenter);
    m_stack->addWidget(frmHelp);
    // The window opens on the working page; frmHelp stays underneath until cmdHelp_Click.
    m_stack->setCurrentWidget(m_mainPage);

    // Widths and Tags of the boxes.
    struct BoxSpec
    {
        QLineEdit *box;
        int width;
        const char *tag;
    };
    // width becomes the box's maxLength, and tag becomes its design Tag, which field checks such
    // as RequireFields read.
    const BoxSpec specs[] = {
        {txtTFN, 12, "+DigitOnly+N"},
        {txtCodeShobe, 5, "+DigitOnly+N"},
        {txtName, 15, "+FA"},
        {txtFamily, 50, "+N+FA+EN+DigitOnly"},
        {txtShobeName, 30, "+N+FA+EN+DigitOnly"},
        {txtTin, 12, "+DigitOnly+N"},
        {txtPostCode, 10, "+DigitOnly+N"},
        {txtCodeHozeh, 6, "+DigitOnly"},
        {txtTelNo, 20, "+DigitOnly+N"},
        {txtAddress, 150, "+FA+EN+DigitOnly+N"},
        {txtMelliCode1, 10, "+DigitOnly+N+EN"},
        {txtEmzaName1, 15, "+N+FA+EN"},
        {txtEmzaFamily1, 50, "+N+FA+EN"},
        {txtEmzaSemat1, 30, "+N+FA+EN"},
        {txtMelliCode2, 10, "+DigitOnly+N+EN"},
        {txtEmzaName2, 15, "+FA+EN"},
        {txtEmzaFamily2, 50, "+FA+EN"},
        {txtEmzaSemat2, 30, "+FA+EN"},
        {txtEdareName, 150, "+FA+EN+DigitOnly"},
    };
    for (const BoxSpec &s : specs) {
        s.box->setMaxLength(s.width);
        setControlTag(s.box, QLatin1String(s.tag));
    }
    setControlTag(dcbMMoadiType, QStringLiteral("+N+FA"));
    setControlTag(dcbSMoadiType, QStringLiteral("+FA+N"));
    setControlTag(dcbMohasebeType, QStringLiteral("+N+FA"));

    // Tab order.
    QWidget *order[] = {
        txtTFN,        txtCodeShobe,  cmdKeyOk,     cmdKeyReturn,   dcbMMoadiType, dcbSMoadiType,
        txtName,       txtFamily,     txtShobeName, txtTin,         txtPostCode,   txtTelNo,
        txtCodeHozeh,  txtEdareName,  txtAddress,   txtMelliCode1,  txtEmzaName1,  txtEmzaFamily1,
        txtEmzaSemat1, txtMelliCode2, txtEmzaName2, txtEmzaFamily2, txtEmzaSemat2, dcbMohasebeType,
        cmdDataOk,     cmdDataReturn, cmdHelp,      cmdDelete,      cmdExit,       cmdExitHelp};
    // Each widget gets a TabIndex property from its place in the list, 0 to 29, and
    // applyTabOrder(this) then sets the tab order.
    int index = 0;
    for (QWidget *w : order)
        w->setProperty("TabIndex", index++);
    applyTabOrder(this);

    resize(1000, 640);
}

// True while the help page is on top of the stack.
bool frmKarfarma::helpShown() const
{
    return m_stack->currentWidget() == frmHelp;
}

// Only line edits are handled; every event still goes on to QDialog::eventFilter, so nothing is
// swallowed here.
bool frmKarfarma::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The whole text is selected when a box gets the focus, except in the
        // branch code, branch name and address, where Qt's own select-all on Tab
        // is undone.
        const bool selects = box != txtCodeShobe && box != txtShobeName && box != txtAddress;
        // A Tab, Backtab or shortcut focus makes Qt select the whole text itself, so for the three
        // excluded boxes the selection is undone only in those cases.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool qtSelects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                               reason == Qt::ShortcutFocusReason;
        if (selects || qtSelects)
            QTimer::singleShot(0, box, [box, selects] {
                if (!box->hasFocus())
                    return;
                if (selects)
                    box->selectAll();
                else
                    box->deselect();
            });
    } else if (event->type() == QEvent::FocusOut &&
               (box == txtTFN || box == txtCodeShobe || box == txtTin || box == txtPostCode ||
                box == txtCodeHozeh)) {
        // Focus lost to a popup or to another window is not treated as leaving the box, so the
        // text is left as typed.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // The key boxes hold the decimal form of their number ("0007" is "7");
            // the code boxes keep their leading zeros. Only zeros leave a box empty.
            const bool key = box == txtTFN || box == txtCodeShobe;
            const QString normal = key ? payer::NormalizeKeyNumber(box->text())
                                       : payer::NormalizeCodeNumber(box->text());
            // The text is written back only when normalization changed it.
            if (normal != box->text())
                box->setText(normal);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Undoes the run-time changes of the last showing: the page, the Tags, the locked branch name, the
// TIN caption and limit, and the stored-record flag. It then clears both frames and leaves only
// the key frame enabled.
void frmKarfarma::resetDesignState()
{
    m_stack->setCurrentWidget(m_mainPage);
    setControlTag(txtName, kNameTag);
    setControlTag(txtMelliCode2, kMelliCode2Tag);
    for (QLineEdit *b : {txtEmzaName2, txtEmzaFamily2, txtEmzaSemat2})
        setControlTag(b, kSigner2Tag);
    txtShobeName->setReadOnly(false);
    setTinCaption(kLblTinLegal);
    setTinMaxLength(12);
    // The directorate box takes no more than its column holds.
    int edare = 0;
    // If the column width cannot be read, edare stays 0 and the limit is 150. A width of 100 gives
    // 100, and a width of 200 is capped at 150.
    try {
        edare = payer::PayerColumnWidth(QStringLiteral("EdareName"));
    } catch (const platform::Exception &) {
    }
    txtEdareName->setMaxLength(edare > 0 ? std::min(edare, 150) : 150);
    mRecordExists = false;
    ClearFrameControls(QStringLiteral("framKey"), this);
    ClearFrameControls(QStringLiteral("framData"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
}

// Runs at each showing. The data frame starts disabled and the grid is reloaded. If a payer is
// stored, its row is opened straight into the data stage; otherwise the focus goes to the file
// number.
void frmKarfarma::Form_Load()
{
    resetDesignState();
    try {
        DisableFrameControls(QStringLiteral("framData"), this);
        chkAutoSearch->setEnabled(false);
        AdjustFrameButtons(QStringLiteral("StartProgram"), this);
        mPanel->start(GridSearchPanel::Normal);
        ShowSearchBar(false, this);
        gSearchSimilar = true;
        gSortAscending = true;

        // Lists "5", "6" and "7" fill the main type, the subtype and the accounting type.
        FillCodingCombo(QStringLiteral("5"), dcbMMoadiType);
        LoadTypeList(QStringLiteral("5"), dcbMMoadiType);
        LoadTypeList(QStringLiteral("6"), dcbSMoadiType);
        LoadTypeList(QStringLiteral("7"), dcbMohasebeType);

        LoadPayerGrid();
        if (mPanel->model()->rowCount() >= 1) {
            OpenGridRow();
            cmdDelete->setEnabled(true);
        } else {
            txtTFN->setFocus();
        }
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
}

// Binds the combo to the ZELtbCoding rows whose MCode is listNumber, showing SDesc and binding
// SCode. The rows are ordered by val(SCode), so "10" sorts after "9". A failed binding shows a
// warning, and false is returned.
bool frmKarfarma::LoadTypeList(const QString &listNumber, QComboBox *combo)
{
    const bool bound = BindDataCombo(
        QStringLiteral("SELECT * FROM ZELtbCoding WHERE MCode = ? ORDER BY val(SCode)"),
        {listNumber}, combo, QStringLiteral("SDesc"), QStringLiteral("SCode"), false);
    if (!bound)
        platform::MsgBox(kMsgEmptyTypeList, kStyleWarning, kTitleNote);
    return bound;
}

// Reloads the hidden grid; its row count becomes mPayerCount, which CheckOnePayer reads before an
// insert. If loading fails, the grid and the count keep their old values.
void frmKarfarma::LoadPayerGrid()
{
    try {
        const platform::Rows rows = payer::LoadPayerRows();
        mPayerCount = int(rows.size());
        mPanel->setRows(payer::PayerGridColumns(), rows);
        if (QTableView *grid = mPanel->grid())
            grid->setColumnHidden(payer::kMohasebeTypeColumn, true);
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

// Takes the current grid record, or row 0 when none is current. It copies the key into the key
// boxes and runs cmdKeyOk_Click as if the operator had typed it. An empty grid does nothing.
void frmKarfarma::OpenGridRow()
{
    QSqlRecord r = mPanel->currentRecord();
    if (r.isEmpty() && mPanel->model()->rowCount() > 0)
        r = mPanel->model()->record(0);
    if (r.isEmpty())
        return;
    txtTFN->setText(r.value(QStringLiteral("TFN")).toString());
    txtCodeShobe->setText(r.value(QStringLiteral("CodeShobe")).toString());
    cmdKeyOk_Click();
}

// Looks the control up by object name, so a refusal's focus names must match the names set in
// buildControls; an unknown name moves no focus.
void frmKarfarma::focusControl(const QString &name)
{
    if (QWidget *w = findControl(this, name))
        w->setFocus();
}

// Enters the data stage. The required key fields are checked, then CheckKey checks the file number
// alone. The lookup then uses both the file number and the branch code.
void frmKarfarma::cmdKeyOk_Click()
{
    if (!RequireFields(QStringLiteral("framKey"), this))
        return;
    if (const auto refusal = payer::CheckKey(txtTFN->text())) {
        showRefusal(*refusal);
        focusControl(refusal->focus);
        return;
    }
    try {
        FormKeys::clearDefault(cmdKeyOk);
        DisableFrameControls(QStringLiteral("framKey"), this);
        EnableFrameControls(QStringLiteral("framData"), this);
        chkAutoSearch->setEnabled(true);
        // Disabling the key frame dropped the OK button's focus; it goes where Tab
        // from the OK button leads now.
        if (QWidget *f = focusWidget();
            !f || !f->isEnabled() || containerName(f) != QLatin1String("framData"))
            dcbMMoadiType->setFocus(Qt::OtherFocusReason);

        const QList<PayerValues> rows = payer::FindPayers(txtTFN->text(), txtCodeShobe->text());
        // The head office's branch name is fixed and locked before the fill. setText still writes
        // into a read-only box, so a stored name replaces the fixed one.
        if (payer::IsHeadOffice(txtCodeShobe->text())) {
            txtShobeName->setText(kHeadOffice);
            txtShobeName->setReadOnly(true);
        } else {
            txtShobeName->setReadOnly(false);
        }
        if (!rows.isEmpty()) {
            // With several matching rows the operator is warned, and the first row is shown and
            // edited.
            if (rows.size() > 1)
                platform::MsgBox(kMsgSeveralPayers, kStyleWarning, kTitleWarning);
            mRecordExists = true;
            const PayerValues &v = rows.first();
            SetBoundValue(dcbMMoadiType, v.MMoadiType);
            // The handler is called after the main type is set and before the subtype is set,
            // because for a natural person it clears and disables the subtype.
            dcbMMoadiType_Change();
            SetBoundValue(dcbSMoadiType, v.SMoadiType);
            SetBoundValue(dcbMohasebeType, v.MohasebeType);
            // Pairs each data box with its field of the found row.
            const std::pair<QLineEdit *, const QString *> fill[] = {
                {txtName, &v.Name},
                {txtFamily, &v.Family},
                {txtShobeName, &v.ShobeName},
                {txtTin, &v.Tin},
                {txtPostCode, &v.PostCode},
                {txtCodeHozeh, &v.CodeHozeh},
                {txtTelNo, &v.TelNo},
                {txtAddress, &v.Address},
                {txtMelliCode1, &v.MelliCode1},
                {txtEmzaName1, &v.EmzaName1},
                {txtEmzaFamily1, &v.EmzaFamily1},
                {txtEmzaSemat1, &v.EmzaSemat1},
                {txtMelliCode2, &v.MelliCode2},
                {txtEmzaName2, &v.EmzaName2},
                {txtEmzaFamily2, &v.EmzaFamily2},
                {txtEmzaSemat2, &v.EmzaSemat2},
                {txtEdareName, &v.EdareName}};
            for (const auto &[box, value] : fill)
                box->setText(*value);
            // A head office row without a branch name (a database whose upgrade added
            // the column) keeps the fixed name: the locked box could not be filled.
            if (txtShobeName->isReadOnly() && txtShobeName->text().isEmpty())
                txtShobeName->setText(kHeadOffice);
            cmdDelete->setEnabled(true);
        } else {
            mRecordExists = false;
            // A new payer: the data boxes are not filled, and there is nothing to delete yet.
            cmdDelete->setEnabled(false);
        }
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
}

// The second signer's Tags are chosen from the entered code before RequireFields reads the data
// frame's Tags, so which of those boxes must be filled depends on that code.
void frmKarfarma::cmdDataOk_Click()
{
    const payer::SecondSignerTags tags = payer::SecondSignerTagsFor(txtMelliCode2->text());
    setControlTag(txtMelliCode2, tags.melliCode);
    setControlTag(txtEmzaName2, tags.name);
    setControlTag(txtEmzaFamily2, tags.family);
    setControlTag(txtEmzaSemat2, tags.semat);

    if (!RequireFields(QStringLiteral("framData"), this))
        return;

    PayerValues v;
    v.TFN = txtTFN->text();
    v.CodeShobe = txtCodeShobe->text();
    v.MMoadiType = BoundValue(dcbMMoadiType);
    v.SMoadiType = BoundValue(dcbSMoadiType);
    v.MohasebeType = BoundValue(dcbMohasebeType);
    v.Name = txtName->text();
    v.Family = txtFamily->text();
    v.ShobeName = txtShobeName->text();
    v.Tin = txtTin->text();
    v.PostCode = txtPostCode->text();
    v.CodeHozeh = txtCodeHozeh->text();
    v.TelNo = txtTelNo->text();
    v.Address = txtAddress->text();
    v.MelliCode1 = txtMelliCode1->text();
    v.EmzaName1 = txtEmzaName1->text();
    v.EmzaFamily1 = txtEmzaFamily1->text();
    v.EmzaSemat1 = txtEmzaSemat1->text();
    v.MelliCode2 = txtMelliCode2->text();
    v.EmzaName2 = txtEmzaName2->text();
    v.EmzaFamily2 = txtEmzaFamily2->text();
    v.EmzaSemat2 = txtEmzaSemat2->text();
    v.EdareName = txtEdareName->text();

    // If the check-digit widget is missing or of another type, national codes are checked with
    // IsValidNationalCode instead.
    auto *check = findChild<QWidget *>(QStringLiteral("CheckDigit1"));
    auto *checkDigit = dynamic_cast<platform::CheckDigit *>(check);
    const auto nationalCodeValid = [checkDigit](const QString &code) {
        return checkDigit ? checkDigit->Check(code) : platform::IsValidNationalCode(code);
    };
    if (const auto refusal = payer::CheckPayerData(v, nationalCodeValid)) {
        showRefusal(*refusal);
        focusControl(refusal->focus);
        return;
    }

    // mRecordExists chooses between insert and update. A new payer first passes CheckOnePayer,
    // which is given the flag and the grid's count.
    if (!mRecordExists) {
        if (const auto refusal = payer::CheckOnePayer(mRecordExists, mPayerCount)) {
            showRefusal(*refusal);
            return;
        }
        // A failed insert leaves the window as it was before the save.
        if (!payer::InsertPayer(v))
            return;
        // The key boxes show the key as stored, which later updates select.
        txtTFN->setText(payer::NormalizeKeyNumber(v.TFN));
        txtCodeShobe->setText(payer::NormalizeKeyNumber(v.CodeShobe));
        mRecordExists = true;
        // The count follows the insert, so a second save in the same showing is guarded without
        // reloading the grid.
        ++mPayerCount;
    } else if (!payer::UpdatePayer(v)) {
        return;
    }
    cmdDelete->setEnabled(true);
    // After each successful save, delete is enabled and the main window's payer line shows the
    // saved name, family and branch name.
    SetMainPayerLine(PayerStatusLine(txtName->text(), txtFamily->text(), txtShobeName->text()));
}

// DeleteRefusal is given the file number; a non-empty text refuses the delete. Whether or not the
// delete is confirmed, the grid is reloaded, which refreshes mPayerCount, and the window goes back
// to an empty key stage.
void frmKarfarma::cmdDelete_Click()
{
    QString refusal;
    try {
        refusal = payer::DeleteRefusal(txtTFN->text());
    } catch (const platform::Exception &e) {
        // The guard could not look: nothing is deleted.
        ShowErrorMessage(e);
        return;
    }
    if (!refusal.isEmpty()) {
        platform::MsgBox(refusal, kStyleWarning, kTitleWarning);
        return;
    }
    if (DeleteConfirmation())
        payer::DeletePayer(txtTFN->text(), txtCodeShobe->text());

    LoadPayerGrid();
    cmdDelete->setEnabled(false);
    ClearFrameControls(QStringLiteral("framData"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    chkAutoSearch->setEnabled(false);
    EnableFrameControls(QStringLiteral("framKey"), this);
    ClearFrameControls(QStringLiteral("framKey"), this);
    txtTFN->setFocus();
}

// Leaving the key stage closes the window.
void frmKarfarma::cmdKeyReturn_Click()
{
    ClearFrameControls(QStringLiteral("framKey"), this);
    DisableFrameControls(QStringLiteral("framKey"), this);
    cmdExit_Click();
}

// Goes back from the data stage to an empty key stage, with delete disabled; mRecordExists is set
// again by the next cmdKeyOk_Click.
void frmKarfarma::cmdDataReturn_Click()
{
    ClearFrameControls(QStringLiteral("framData"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    chkAutoSearch->setEnabled(false);
    ClearFrameControls(QStringLiteral("framKey"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
    cmdDelete->setEnabled(false);
    txtTFN->setFocus();
}

void frmKarfarma::cmdExit_Click()
{
    // Moving the focus to the button sends the focused box its FocusOut first, so eventFilter's
    // number normalization still runs before done closes the dialog.
    cmdExit->setFocus();
    done(QDialog::Rejected);
}

// Joins the help paragraphs with a CRLF after each one, raises the help page and processes pending
// events so that it paints at once.
void frmKarfarma::cmdHelp_Click()
{
    QString text;
    for (const QString &p : kHelpParagraphs)
        text += p + QStringLiteral("\r\n");
    txtHelpMessage->setPlainText(text);
    m_stack->setCurrentWidget(frmHelp);
    cmdExitHelp->setFocus();
    QCoreApplication::processEvents();
}

void frmKarfarma::cmdExitHelp_Click()
{
    m_stack->setCurrentWidget(m_mainPage);
    cmdHelp->setFocus();
    QCoreApplication::processEvents();
}

// Example: with length 10 and 12 characters already typed, mTinLimit becomes 10 but maxLength
// stays 12; the textChanged handler lowers it once the text is 10 long.
void frmKarfarma::setTinMaxLength(int length)
{
    // A shorter limit does not cut a longer text already typed; the save's
    // length check reports it, and typing is limited once it fits.
    mTinLimit = length;
    txtTin->setMaxLength(std::max<int>(length, int(txtTin->text().size())));
}

void frmKarfarma::setTinCaption(const QString &caption)
{
    // The caption follows the payer type; its column keeps the width of the
    // widest, so that no box beside it moves when the type changes.
    const QFontMetrics fm(LabelTIN_CodeMelli->font());
    // Width = the widest of the three captions in the label's font, plus the left and right
    // contents margins, plus twice margin() for the label's own margin on both sides.
    int widest = 0;
    for (const QString &c : {kLblTinLegal, kLblTinLegalSwitch, kLblTinNatural})
        widest = std::max(widest, fm.horizontalAdvance(c));
    const QMargins m = LabelTIN_CodeMelli->contentsMargins();
    LabelTIN_CodeMelli->setMinimumWidth(widest + m.left() + m.right() +
                                        2 * LabelTIN_CodeMelli->margin());
    LabelTIN_CodeMelli->setText(caption);
}

// Reconfigures the data boxes for the bound main type. A natural person gets an editable name, a
// cleared and disabled subtype and a 10-digit TIN. A legal person gets a cleared, disabled name,
// an enabled subtype and a 12-digit TIN. Any other value, such as an emptied list, changes
// nothing.
void frmKarfarma::dcbMMoadiType_Change()
{
    const QString type = BoundValue(dcbMMoadiType);
    if (type == payer::kNaturalPerson) {
        setControlTag(txtName, QStringLiteral("+N") + QStringLiteral("+FAOnly"));
        txtName->setEnabled(true);
        setBackColor(txtName, gActiveBackColor);
        FormKeys::clearBoundValue(dcbSMoadiType);
        dcbSMoadiType->setEnabled(false);
        setBackColor(dcbSMoadiType, disabledBackColor());
        setTinMaxLength(10);
        setTinCaption(kLblTinNatural);
    } else if (type == payer::kLegalPerson) {
        setControlTag(txtName, QStringLiteral("+FAOnly"));
        txtName->clear();
        txtName->setEnabled(false);
        setBackColor(txtName, disabledBackColor());
        dcbSMoadiType->setEnabled(true);
        setBackColor(dcbSMoadiType, gActiveBackColor);
        setTinMaxLength(12);
        setTinCaption(kLblTinLegalSwitch);
    }
}
