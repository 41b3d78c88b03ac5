/*
 * Collects each employee's monthly salary amounts in three stages, each in its own frame: tax year
 * and month (framKey), the employee's national code (framKey1), then the amounts (framData), with
 * a browse grid of saved rows below. cmdKeyOk_Click confirms the month, loads its employees and
 * may offer to copy the year's latest filled month; cmdKeyOk1_Click loads the employee's saved row
 * or defaults. Each amount edit passes amountBox_Change, which refuses overlong values and
 * cascades derived totals through followUp, and cmdDataOk_Click saves and moves on to the next
 * employee. Opening or deleting a grid row replays these same stage methods. Form_Load resets the
 * stage state for each opening.
 */
#include "frmHogog1.h"

#include "BidiText.h"
#include "CodingHelpers.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "MonthSalaries.h"
#include "ReportPreview.h"
#include "SalaryBrowse.h"
#include "SalaryRecord.h"
#include "SalaryTexts.h"
#include "ShamsiDate.h"
#include "State.h"
#include "Ui.h"
#include "WaitingPanel.h"
#include "Windows.h"
#include "frmMain.h"
#include "rptHogogTextFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace core;

namespace salaries {

namespace {

// Object names of the stage frames, passed to the frame helpers that clear, enable, disable and
// check the controls inside them; kAmountFrames names the four amount group boxes that
// cmdDataOk_Click checks for required fields.
const QString kFramKey = QStringLiteral("framKey");
const QString kFramKey1 = QStringLiteral("framKey1");
const QString kFramData = QStringLiteral("framData");
const QStringList kAmountFrames = {QStringLiteral("framNagdy"), QStringLiteral("framGNagdy"),
                                   QStringLiteral("framPadash"), QStringLiteral("framMohasebeh")};
// Message box styles for the copy-done note and the copy question; the answer to the question is
// compared with platform::vbYes.
constexpr int kStyleInformation = 0x90040;
constexpr int kStyleQuestion = 0x180024;
// Line break joining the lines of assembled message texts.
const QString kCrLf = QStringLiteral("\r\n");

// Bound value's number, as Val reads a code ("" and text give 0).
int codeNumber(const QString &code)
{
    bool ok = false;
    // toInt on the trimmed text fails for anything but a whole integer, so " 1 " gives 1 while
    // "1a" or "" give 0; statusChange only tests the result against 1.
    const int n = TrimBlanks(code).toInt(&ok);
    return ok ? n : 0;
}

QString currentYear()
{
    // The year is taken as the first four characters of ShamsiDate().
    return ShamsiDate().left(4);
}

// True only for exactly four characters, each an ASCII digit: "1402" passes, "140" and "14a2" do
// not.
bool isFourDigitYear(const QString &year)
{
    if (year.size() != 4)
        return false;
    for (QChar ch : year)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

// Controls are built first, as the key handlers, the grid panel and the connections below all use
// members that buildControls creates.
frmHogog1::frmHogog1(QWidget *parent) : core::FormWindow(parent, Esc::OwnLadder)
{
    setObjectName(QStringLiteral("frmHogog1"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kTitleHogog);
    buildControls();

    m_keys = new FormKeys(this);
    // Esc handlers, in this order: cancel the grid search, leave the amount stage, leave the key
    // stage.
    m_keys->setEscLadder([this] { mPanel->cmdCancel_Search_Click(); },
                         [this] { cmdDataReturn_Click(); }, [this] { cmdKeyReturn_Click(); });
    // Enter on these two combos is not handled as a general key; the hook below gives each of them
    // its stage's confirm action.
    m_keys->addEnterException(QStringLiteral("dcbMelliCode"));
    m_keys->addEnterException(QStringLiteral("dcbTaxMonth"));
    // Returns true when the key is consumed. On the month combo Esc leaves the window through
    // cmdKeyReturn_Click and Enter confirms the month; on the national code combo Esc goes back to
    // the month and Enter confirms the employee; on any combo Delete clears the bound value. Other
    // keys, and widgets that are not combos, return false.
    m_keys->setKeyDownHook([this](QWidget *focus, QKeyEvent *e) {
        auto *combo = qobject_cast<QComboBox *>(focus);
        if (!combo)
            return false;
        const int key = e->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (combo == dcbTaxMonth) {
            if (key == Qt::Key_Escape)
                cmdKeyReturn_Click();
            else if (enter)
                cmdKeyOk_Click();
            else if (key == Qt::Key_Delete)
                FormKeys::clearBoundValue(combo);
            else
                return false;
            return true;
        }
        if (combo == dcbMelliCode) {
            if (key == Qt::Key_Escape)
                cmdKeyReturn1_Click();
            else if (enter)
                cmdKeyOk1_Click();
            else if (key == Qt::Key_Delete)
                FormKeys::clearBoundValue(combo);
            else
                return false;
            return true;
        }
        if (key == Qt::Key_Delete) {
            FormKeys::clearBoundValue(combo);
            return true;
        }
        return false;
    });

    // The panel takes over the grid controls that buildControls made in framBrows under the same
    // name; its loader, open and delete callbacks lead the grid back into this window's stages.
    mPanel = new GridSearchPanel(this, QStringLiteral("dbgLetter_Topic"), SalaryGridPanelOptions());
    mPanel->setLoader([this] { RefreshSalaryGrid(); });
    mPanel->setOpenRow([this] { OpenGridRow(); });
    mPanel->setDeleteRow([this] { DeleteGridRow(); });
    // Needs mPanel's grid, so it can only run after the panel exists.
    fitGrid();

    // Shown only around the month copy, through WaitingScope in offerMonthCopy.
    mWaiting = new WaitingPanel(this, kWaitingCopyText);

    connect(cmdKeyOk, &QPushButton::clicked, this, &frmHogog1::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmHogog1::cmdKeyReturn_Click);
    connect(cmdKeyOk1, &QPushButton::clicked, this, &frmHogog1::cmdKeyOk1_Click);
    connect(cmdKeyReturn1, &QPushButton::clicked, this, &frmHogog1::cmdKeyReturn1_Click);
    connect(cmdSearchMoadi, &QPushButton::clicked, this, &frmHogog1::cmdSearchMoadi_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmHogog1::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmHogog1::cmdDataReturn_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmHogog1::cmdDelete_Click);
    connect(cmdPrintHogh, &QPushButton::clicked, this, &frmHogog1::cmdPrintHogh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmHogog1::cmdExit_Click);
    // Each change of the selected employee refreshes textMelliCode and the combo's tooltip.
    connect(dcbMelliCode, &QComboBox::currentIndexChanged, this, &frmHogog1::dcbMelliCode_Change);
    // A status change opens, or empties and locks, its amount box; see statusChange.
    connect(dcbMaskanStatus, &QComboBox::currentIndexChanged, this,
            [this] { statusChange(dcbMaskanStatus, txtMaskanMablagh); });
    connect(dcbOtomobilStatus, &QComboBox::currentIndexChanged, this,
            [this] { statusChange(dcbOtomobilStatus, txtOtomobilMablagh); });
    // Every amount box, editable or derived, runs amountBox_Change on each text change, including
    // changes made by code; only the two named totals skip select-on-focus.
    for (QLineEdit *box : std::as_const(m_boxes)) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { amountBox_Change(box); });
        if (box != txtGTotalDaramad && box != txtNGPTotalDaramadeMashmol)
            installSelectAllOnFocus(box);
    }
    // Focus entering and leaving the year box is handled in eventFilter.
    txtTaxYear->installEventFilter(this);
}

frmHogog1::~frmHogog1() = default;

// A fixed-list combo; the tag string is stored on the control for the helpers that read it.
QComboBox *frmHogog1::makeDataCombo(QWidget *parent, const QString &name, const char *tag)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    setControlTag(c, QLatin1String(tag));
    return c;
}

// Creates the box txt plus column and registers it twice: in m_boxes under the column name, which
// rowFromBoxes uses as the saved key, and in m_accepted with an empty last accepted text, which
// refuseAmount restores. Derived boxes are read-only, as followUp fills them. The box starts as a
// child of the window; buildAmountFrame moves it into its frame.
QLineEdit *frmHogog1::makeAmountBox(const QString &column, const char *tag, unsigned textBgr,
                                    bool derived)
{
    auto *box = makeBox(this, QStringLiteral("txt") + column, 13, QLatin1String(tag));
    box->setReadOnly(derived);
    box->setLayoutDirection(Qt::LeftToRight);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the widest amount: ten digits with their separators, and the
    // thirteen digits the box takes as typed (makeBox keeps room for those).
    const int room = box->fontMetrics().horizontalAdvance(QStringLiteral("9,999,999,999")) + 18;
    box->setFixedWidth(std::max(box->minimumWidth(), room));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, bgrColor(textBgr));
    box->setPalette(pal);
    m_boxes.insert(column, box);
    m_accepted.insert(box, QString());
    return box;
}

// Lays out caption and input pairs as rows. Each caption label is named Label plus the input's
// name without its three-letter prefix, so txtNJariHogog gets LabelNJariHogog and dcbMaskanStatus
// gets LabelMaskanStatus. Inputs are reparented into the group box.
QWidget *frmHogog1::buildAmountFrame(const QString &name, const QString &caption,
                                     const QList<QPair<QString, QWidget *>> &rows)
{
    // A frame with a caption: the group box is the container the helpers walk.
    auto *frame = new QGroupBox(caption, framData);
    frame->setObjectName(name);
    auto *g = new QGridLayout(frame);
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(4);
    g->setContentsMargins(4, 2, 4, 2);
    int r = 0;
    for (const auto &[text, input] : rows) {
        auto *label = makeLabel(frame, QStringLiteral("Label") + input->objectName().mid(3), text);
        // Long captions wrap onto a second line rather than widen the frame.
        label->setWordWrap(true);
        label->setMinimumWidth(120);
        input->setParent(frame);
        if (qobject_cast<QComboBox *>(input)) {
            // A status list is wider than an amount: it shares the row with its
            // short caption, so the amount column stays narrow.
            auto *row = new QHBoxLayout;
            row->addWidget(label, 1);
            row->addWidget(input);
            g->addLayout(row, r, 0, 1, 2);
        } else {
            g->addWidget(label, r, 0);
            g->addWidget(input, r, 1, Qt::AlignLeading | Qt::AlignVCenter);
        }
        ++r;
    }
    g->setColumnStretch(0, 1);
    // An empty stretching row after the last one keeps the rows packed at the top.
    g->setRowStretch(r, 1);
    return frame;
}

void frmHogog1::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(3);
    outer->setContentsMargins(6, 4, 6, 4);
    // makeTitle returns the label; its parent widget is the strip that goes into the layout.
    QWidget *title =
        makeTitle(this, QStringLiteral("lblForm"), kTitleHogog, core::TitleSize::Larger)
            ->parentWidget();
    title->layout()->setContentsMargins(4, 2, 4, 2);
    outer->addWidget(title);

    // Year and month, employee, buttons.
    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    outer->addLayout(top);
    framKey = makeFrame(this, kFramKey);
    auto *kl = new QHBoxLayout(framKey);
    kl->setContentsMargins(4, 2, 4, 2);
    kl->setSpacing(4);
    txtTaxYear = makeBox(framKey, QStringLiteral("txtTaxYear"), 5, QStringLiteral("+DigitOnly+N"));
    txtTaxYear->setFixedWidth(txtTaxYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                              12);
    dcbTaxMonth = makeDataCombo(framKey, QStringLiteral("dcbTaxMonth"), "+N+FA");
    dcbTaxMonth->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmdKeyOk = makeButton(framKey, QStringLiteral("cmdKeyOk"), kCaptionKeyOk);
    cmdKeyReturn = makeButton(framKey, QStringLiteral("cmdKeyReturn"), kCaptionKeyReturn);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblTaxYear"), kLblTaxYear));
    kl->addWidget(txtTaxYear);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblTaxMonth"), kLblTaxMonth));
    kl->addWidget(dcbTaxMonth);
    kl->addWidget(cmdKeyOk);
    kl->addWidget(cmdKeyReturn);
    top->addWidget(framKey);

    framKey1 = makeFrame(this, kFramKey1);
    auto *k1 = new QHBoxLayout(framKey1);
    k1->setContentsMargins(4, 2, 4, 2);
    k1->setSpacing(4);
    dcbMelliCode = makeDataCombo(framKey1, QStringLiteral("dcbMelliCode"), "+N+FA");
    dcbMelliCode->setMinimumContentsLength(12);
    cmdSearchMoadi = makeButton(framKey1, QStringLiteral("cmdSearchMoadi"), QStringLiteral("..."));
    cmdSearchMoadi->setToolTip(kTipSearchMoadi);
    cmdKeyOk1 = makeButton(framKey1, QStringLiteral("cmdKeyOk1"), kCaptionKeyOk);
    cmdKeyReturn1 = makeButton(framKey1, QStringLiteral("cmdKeyReturn1"), kCaptionKeyReturn);
    // The key row holds two stages and the national code: its buttons take the
    // width of their captions, not the style's wider minimum.
    for (QPushButton *b : {cmdKeyOk, cmdKeyReturn, cmdSearchMoadi, cmdKeyOk1, cmdKeyReturn1})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    k1->addWidget(makeLabel(framKey1, QStringLiteral("lblMelliCode"), kLblMelliCode));
    k1->addWidget(dcbMelliCode, 1);
    k1->addWidget(cmdSearchMoadi);
    k1->addWidget(cmdKeyOk1);
    k1->addWidget(cmdKeyReturn1);
    top->addWidget(framKey1, 1);
    // Read-only mirror of the selected employee's code, filled by dcbMelliCode_Change; it takes no
    // focus, so tabbing passes over it.
    textMelliCode = new QLineEdit(this);
    textMelliCode->setObjectName(QStringLiteral("textMelliCode"));
    textMelliCode->setReadOnly(true);
    textMelliCode->setFocusPolicy(Qt::NoFocus);
    textMelliCode->setFixedWidth(
        textMelliCode->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 10);
    top->addWidget(textMelliCode);

    // Amount stage: four frames in three columns, so that the stage leaves the
    // grid room at 1024 x 768.
    framData = makeFrame(this, kFramData);
    auto *dl = new QHBoxLayout(framData);
    dl->setContentsMargins(3, 2, 3, 2);
    dl->setSpacing(4);
    // The four boxes created with derived true (txtNTotalDaramad, txtNDaramadeMashmol,
    // txtGTotalDaramad, txtNGPTotalDaramadeMashmol) are read-only and are filled by followUp from
    // their parts.
    txtNJariHogog = makeAmountBox(QStringLiteral("NJariHogog"), "+DigitOnly+N", 0xC0, false);
    txtJariEzafeKar = makeAmountBox(QStringLiteral("JariEzafeKar"), "+DigitOnly+N", 0xC0, false);
    txtNJariSayerPardakhtiha =
        makeAmountBox(QStringLiteral("NJariSayerPardakhtiha"), "+DigitOnly", 0xC0, false);
    txtNTotalDaramad = makeAmountBox(QStringLiteral("NTotalDaramad"), "+DigitOnly", 0x8000, true);
    txtNJariMoafiate91 =
        makeAmountBox(QStringLiteral("NJariMoafiate91"), "+DigitOnly+N", 0xC0, false);
    txtNDaramadeMashmol =
        makeAmountBox(QStringLiteral("NDaramadeMashmol"), "+DigitOnly", 0x8000, true);
    txtGJariHogog = makeAmountBox(QStringLiteral("GJariHogog"), "+DigitOnly", 0xC0, false);
    dcbMaskanStatus = makeDataCombo(framData, QStringLiteral("dcbMaskanStatus"), "+N+FA");
    txtMaskanMablagh = makeAmountBox(QStringLiteral("MaskanMablagh"), "+DigitOnly", 0xC0, false);
    dcbOtomobilStatus = makeDataCombo(framData, QStringLiteral("dcbOtomobilStatus"), "+N+FA");
    txtOtomobilMablagh =
        makeAmountBox(QStringLiteral("OtomobilMablagh"), "+DigitOnly", 0xC0, false);
    // The status descriptions show whole.
    for (QComboBox *status : {dcbMaskanStatus, dcbOtomobilStatus})
        status->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    txtGTotalDaramad = makeAmountBox(QStringLiteral("GTotalDaramad"), "+DigitOnly", 0x8000, true);
    txtGDaramadeMashmol =
        makeAmountBox(QStringLiteral("GDaramadeMashmol"), "+DigitOnly", 0x8000, false);
    txtPJariHogog = makeAmountBox(QStringLiteral("PJariHogog"), "+DigitOnly", 0xC0, false);
    txtPDaramadeMashmol =
        makeAmountBox(QStringLiteral("PDaramadeMashmol"), "+DigitOnly", 0x8000, false);
    txtNGPTotalDaramadeMashmol =
        makeAmountBox(QStringLiteral("NGPTotalDaramadeMashmol"), "+DigitOnly", 0x8000, true);
    txtSayereMoafiatha =
        makeAmountBox(QStringLiteral("SayereMoafiatha"), "+DigitOnly", 0x8000, false);
    txtFinalDaramadeMashmol =
        makeAmountBox(QStringLiteral("FinalDaramadeMashmol"), "+DigitOnly+N", 0x8000, false);
    txtJariTax = makeAmountBox(QStringLiteral("JariTax"), "+DigitOnly+N", 0xC0, false);
    txtFinalTax = makeAmountBox(QStringLiteral("FinalTax"), "+DigitOnly+N", 0x0, false);

    // Frame names come from kAmountFrames, so the required-field check in cmdDataOk_Click covers
    // exactly these four frames.
    QWidget *framNagdy = buildAmountFrame(kAmountFrames[0], kFramNagdy,
                                          {{kLblNJariHogog, txtNJariHogog},
                                           {kLblJariEzafeKar, txtJariEzafeKar},
                                           {kLblNJariSayerPardakhtiha, txtNJariSayerPardakhtiha},
                                           {kLblNTotalDaramad, txtNTotalDaramad},
                                           {kLblNJariMoafiate91, txtNJariMoafiate91},
                                           {kLblNDaramadeMashmol, txtNDaramadeMashmol}});
    QWidget *framGNagdy = buildAmountFrame(kAmountFrames[1], kFramGNagdy,
                                           {{kLblGJariHogog, txtGJariHogog},
                                            {kLblMaskanStatus, dcbMaskanStatus},
                                            {kLblMaskanMablagh, txtMaskanMablagh},
                                            {kLblOtomobilStatus, dcbOtomobilStatus},
                                            {kLblOtomobilMablagh, txtOtomobilMablagh},
                                            {kLblGTotalDaramad, txtGTotalDaramad},
                                            {kLblGDaramadeMashmol, txtGDaramadeMashmol}});
    QWidget *framPadash = buildAmountFrame(
        kAmountFrames[2], kFramPadash,
        {{kLblPJariHogog, txtPJariHogog}, {kLblPDaramadeMashmol, txtPDaramadeMashmol}});
    QWidget *framMohasebeh =
        buildAmountFrame(kAmountFrames[3], kFramMohasebeh,
                         {{kLblNGPTotalDaramadeMashmol, txtNGPTotalDaramadeMashmol},
                          {kLblSayereMoafiatha, txtSayereMoafiatha},
                          {kLblFinalDaramadeMashmol, txtFinalDaramadeMashmol},
                          {kLblJariTax, txtJariTax},
                          {kLblFinalTax, txtFinalTax}});
    // Three columns, so that the stage leaves the grid room at 1024 x 768: the
    // cash frame, the non-cash frame, the bonus above the tax computation.
    // The exemption kind, the tax in words and the stage's buttons under the
    // cash frame, the shortest column.
    auto *info = new QGridLayout;
    info->setContentsMargins(4, 4, 4, 0);
    info->setVerticalSpacing(4);
    lbDVaziateMoafiat = makeLabel(framData, QStringLiteral("lbDVaziateMoafiat"));
    lbDVaziateMoafiat->setWordWrap(true);
    lbDVaziateMoafiat->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    lblFinalTax = makeLabel(framData, QStringLiteral("lblFinalTax"));
    lblFinalTax->setWordWrap(true);
    lblFinalTax->setStyleSheet(QStringLiteral("color: #0000C0;"));
    QLabel *kindCaption =
        makeLabel(framData, QStringLiteral("lblVaziateMoafiat"), kLblVaziateMoafiat);
    QLabel *wordsCaption =
        makeLabel(framData, QStringLiteral("lblFinalTaxWords"), kLblFinalTaxWords);
    info->addWidget(kindCaption, 0, 0, Qt::AlignTop);
    info->addWidget(lbDVaziateMoafiat, 0, 1, Qt::AlignTop);
    info->addWidget(wordsCaption, 1, 0, 1, 2);
    info->addWidget(lblFinalTax, 2, 0, 1, 2);
    info->setColumnStretch(1, 1);
    cmdDataOk = makeButton(framData, QStringLiteral("cmdDataOk"), kCaptionDataOk);
    cmdDataReturn = makeButton(framData, QStringLiteral("cmdDataReturn"), kCaptionDataReturn);
    auto *dataButtons = new QHBoxLayout;
    dataButtons->addWidget(cmdDataOk);
    dataButtons->addWidget(cmdDataReturn);
    dataButtons->addStretch(1);
    info->addLayout(dataButtons, 3, 0, 1, 2);

    auto *cash = new QVBoxLayout;
    cash->addWidget(framNagdy);
    cash->addLayout(info);
    cash->addStretch(1);
    auto *tax = new QVBoxLayout;
    tax->addWidget(framPadash);
    tax->addWidget(framMohasebeh, 1);
    dl->addLayout(cash, 1);
    dl->addWidget(framGNagdy, 1);
    dl->addLayout(tax, 1);
    outer->addWidget(framData);

    // Button strip.
    picButtons = makeFrame(this, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    bl->setContentsMargins(4, 2, 4, 2);
    cmdPrintHogh = makeButton(picButtons, QStringLiteral("cmdPrintHogh"), kCaptionPrintHogh);
    cmdDelete = makeButton(picButtons, QStringLiteral("cmdDelete"), kCaptionDelete);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCaptionExit);
    bl->addWidget(cmdPrintHogh);
    bl->addWidget(cmdDelete);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    outer->addWidget(picButtons);

    // Browse grid with its search panel.
    framBrows = makeFrame(this, QStringLiteral("framBrows"));
    new QVBoxLayout(framBrows);
    framBrows->layout()->setContentsMargins(4, 2, 4, 2);
    // Creates the grid controls that the GridSearchPanel built in the constructor takes over by
    // the same name.
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgLetter_Topic"), false,
                                    kLblSalaryGridCount);
    outer->addWidget(framBrows, 1);

    // Tab order: the key stages, the amounts in their order, the buttons.
    const QList<QWidget *> order = {txtTaxYear,
                                    dcbTaxMonth,
                                    cmdKeyOk,
                                    cmdKeyReturn,
                                    dcbMelliCode,
                                    cmdSearchMoadi,
                                    cmdKeyOk1,
                                    cmdKeyReturn1,
                                    txtNJariHogog,
                                    txtJariEzafeKar,
                                    txtNJariSayerPardakhtiha,
                                    txtNTotalDaramad,
                                    txtNJariMoafiate91,
                                    txtNDaramadeMashmol,
                                    txtGJariHogog,
                                    dcbMaskanStatus,
                                    txtMaskanMablagh,
                                    dcbOtomobilStatus,
                                    txtOtomobilMablagh,
                                    txtGTotalDaramad,
                                    txtGDaramadeMashmol,
                                    txtPJariHogog,
                                    txtPDaramadeMashmol,
                                    txtNGPTotalDaramadeMashmol,
                                    txtSayereMoafiatha,
                                    txtFinalDaramadeMashmol,
                                    txtJariTax,
                                    txtFinalTax,
                                    cmdDataOk,
                                    cmdDataReturn,
                                    cmdPrintHogh,
                                    cmdDelete,
                                    cmdExit};
    // Each widget's position in the list is stored as its TabIndex property, which applyTabOrder
    // then uses.
    for (int i = 0; i < order.size(); ++i)
        order[i]->setProperty("TabIndex", i);
    applyTabOrder(this);

    resize(1016, 734); // with its frame, within 1024 x 768
}

// The long amount captions wrap inside their columns: the header row grows to
// the tallest caption instead of cutting any.
void frmHogog1::fitGrid()
{
    QTableView *grid = mPanel->grid();
    if (!grid)
        return;
    QHeaderView *header = grid->horizontalHeader();
    header->setTextElideMode(Qt::ElideNone);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The style's header margin is counted on both sides of every caption.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Measured in bold: the header marks the current column in bold type.
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    int tallest = fm.height();
    for (const GridColumn &c : SalaryGridColumns()) {
        if (c.width <= 0)
            continue;
        // Each caption is wrapped within its column's width less both margins, with 1000 pixels of
        // height as room that never cuts the text; columns of width zero or less are skipped. With
        // a 100 pixel column and a 4 pixel margin, the caption wraps within 92 pixels.
        const QRect room(0, 0, c.width - 2 * margin, 1000);
        tallest = std::max(
            tallest, fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, c.caption).height());
    }
    // The header is as tall as the tallest wrapped caption plus both margins, and never less than
    // one bold line.
    header->setMinimumHeight(tallest + 2 * margin);
    // Rows one text line high, so that more of them show under that header.
    grid->verticalHeader()->setDefaultSectionSize(fm.height() + 2 * margin);
}

bool frmHogog1::eventFilter(QObject *watched, QEvent *event)
{
    // Focus moved by window activation or a popup is not treated as entering or leaving the box,
    // so a message box or a dropdown neither fills the year nor reloads the grid. Entering the box
    // fills an empty year unless m_keepYearEmpty is set.
    if (watched == txtTaxYear) {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !m_keepYearEmpty && txtTaxYear->text().isEmpty())
                txtTaxYear->setText(currentYear());
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                txtTaxYear_LostFocus();
        }
    }
    // Events are never consumed here; all of them continue to the base filter.
    return QDialog::eventFilter(watched, event);
}

void frmHogog1::Form_Load()
{
    // Each opening starts from the design state.
    mRecordExists = false;
    mListRow = 0;
    mWaiting->hide();
    ClearFrameControls(kFramData, this);
    ClearFrameControls(kFramKey1, this);
    ClearFrameControls(kFramKey, this);
    dcbMelliCode->clear();
    EnableFrameControls(kFramKey, this);
    DisableFrameControls(kFramKey1, this);
    DisableFrameControls(kFramData, this);
    // Buttons are set for the program start, then the month confirm is enabled and printing
    // disabled, as no month is confirmed yet.
    AdjustFrameButtons(QStringLiteral("StartProgram"), this);
    cmdKeyOk->setEnabled(true);
    cmdPrintHogh->setEnabled(false);
    mPanel->start(GridSearchPanel::Normal);
    ShowSearchBar(false, this);
    gSearchSimilar = true;
    gSortAscending = true;
    // A failure is reported and the load goes on; the lists after the failing one stay unfilled.
    try {
        FillCodingCombo(QStringLiteral("4"), dcbTaxMonth);
        FillCodingCombo(QStringLiteral("18"), dcbMaskanStatus);
        FillCodingCombo(QStringLiteral("19"), dcbOtomobilStatus);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    {
        // The year is set with its signals blocked, so no textChanged reaction runs while the
        // window opens.
        const QSignalBlocker block(txtTaxYear);
        txtTaxYear->setText(currentYear());
    }
    // The grid loads for the current year and whatever month the cleared combo binds.
    RefreshSalaryGrid();
    // The year is already filled, so this focus-in leaves it as it is.
    txtTaxYear->setFocus();
}

void frmHogog1::txtTaxYear_LostFocus()
{
    // The normalized year replaces the typed text only when the two differ.
    const QString year = NormalizeYear(txtTaxYear->text());
    if (year != txtTaxYear->text())
        txtTaxYear->setText(year);
    // The grid already showing this year (and no month) is not read again.
    if (year.size() == 4 && !(m_gridYear == year && m_gridMonth.isEmpty() && m_gridLoaded))
        RefreshSalaryGrid();
}

// Month step ------------------------------------------------------------------

void frmHogog1::cmdKeyOk_Click()
{
    if (!RequireFields(kFramKey, this))
        return;
    const QString year = NormalizeYear(txtTaxYear->text());
    // A year that is still not four digits after normalizing keeps the key stage open, with the
    // year selected for retyping.
    if (!isFourDigitYear(year)) {
        platform::MsgBox(kMsgYearInvalid, kStyleWarning, kTitleWarning);
        txtTaxYear->setFocus();
        txtTaxYear->selectAll();
        return;
    }
    if (year != txtTaxYear->text()) {
        const QSignalBlocker block(txtTaxYear);
        txtTaxYear->setText(year);
    }
    const QString month = BoundValue(dcbTaxMonth);

    // The stages switch before loading. When the month has no employees, or no month of the year
    // has rows, the step ends in the employee stage; only an exception returns to the key stage.
    DisableFrameControls(kFramKey, this);
    EnableFrameControls(kFramKey1, this);
    cmdPrintHogh->setEnabled(true);
    try {
        if (!LoadMonthEmployees()) {
            dcbMelliCode->setFocus();
            return;
        }
        // An empty month triggers the copy offer. Declining it, or finishing the copy, still
        // continues to the employee stage; only a year with no rows at all stops here.
        if (!MonthHasRows(gTFN, year, month) && !offerMonthCopy())
            return;
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        backToKeyStageAfterFailure();
        return;
    }
    mListRow = 0;
    // The first employee of the list is offered and mListRow restarts, so successive saves walk
    // the list from its top.
    SetBoundValue(dcbMelliCode, dcbMelliCode->itemData(0).toString());
    dcbMelliCode->setFocus();
    // The grid now lists the confirmed month, including any rows a copy has just written.
    RefreshSalaryGrid();
}

// Undoes the stage switch of cmdKeyOk_Click without clearing anything, so the typed year and month
// stay for another try.
void frmHogog1::backToKeyStageAfterFailure()
{
    DisableFrameControls(kFramKey1, this);
    EnableFrameControls(kFramKey, this);
    cmdPrintHogh->setEnabled(false);
    cmdKeyOk->setEnabled(true);
    txtTaxYear->setFocus();
}

// Fills the month's employee list; false (after the note) when nobody is
// employed in the month: the list is then empty, never an earlier month's.
bool frmHogog1::LoadMonthEmployees()
{
    const platform::Rows rows = MonthEmployees(txtTaxYear->text(), BoundValue(dcbTaxMonth),
                                               mPanel->mode() == GridSearchPanel::Normal);
    mListRow = 0;
    // The display column is FN and the value column is MelliCode.
    BindRows(dcbMelliCode, rows, QStringLiteral("FN"), QStringLiteral("MelliCode"), false);
    if (rows.isEmpty()) {
        platform::MsgBox(kMsgNoEmployees, kStyleWarning, kTitleNote);
        return false;
    }
    return true;
}

// The empty month: the offer to copy the year's latest month with rows. False
// when the step ends here (no month of the year has rows).
bool frmHogog1::offerMonthCopy()
{
    const QString year = txtTaxYear->text();
    const QString month = BoundValue(dcbTaxMonth);
    // The result holds the month code in its first two characters and the month name after them;
    // an empty result means no month of the year has rows. A result starting with 05 gives the
    // code 05, with the rest as the name.
    const QString last = GetLastSalaryMonth(gTFN, year);
    if (last.isEmpty()) {
        platform::MsgBox(kMsgNoRowsInYear, kStyleWarning, kTitleWarning);
        dcbMelliCode->setFocus();
        return false;
    }
    const QString lastCode = last.left(2);
    const QString lastName = last.mid(2);
    // These are totals of the source month toward the confirmed month, and they fill the
    // question's lines. sum formats each with thousands separators, counting a missing or blank
    // total as zero.
    const MonthTotals totals = OpenMonthTotals(year, lastCode, year, month);
    auto sum = [&](const char *column) {
        return FormatThousands(
            NullOrBlankToZero(monthTotalsValue(totals, QLatin1String(column))).toLongLong());
    };
    const QString question =
        kCopyQ1a + dcbTaxMonth->currentText() + kCopyQ1b + kCrLf + kCopyQ2a + lastName + kCopyQ2b +
        kCrLf + kCopyQ3a + lastName + kCopyQ3b + kCrLf + kCopyQ4 +
        NullOrBlankToZero(monthTotalsValue(totals, QStringLiteral("KarkonanNo"))) + kCrLf +
        kCopyQ5 + sum("SUMNGPTotalDaramadeMashmol") + kCrLf + kCopyQ6 +
        sum("SUMFinalDaramadeMashmol") + kCrLf + kCopyQ7 + sum("SUMFinalTax") + kCrLf + kCopyQ8 +
        kCrLf;
    // Any answer but Yes ends the offer with true, so the employee stage goes on over the still
    // empty month.
    if (platform::MsgBox(question, kStyleQuestion, QString()) != platform::vbYes)
        return true;
    // Pending events, such as the repaint after the question closes, are processed before the long
    // copy starts.
    QApplication::processEvents();
    int copied = 0;
    bool done = false;
    {
        // The waiting panel shows only while the copy runs; its scope ends before the done note.
        WaitingScope waiting(mWaiting);
        done = CopyMonthSalaries(year, lastCode, year, month, &copied);
    }
    // Success only when rows were written; the copy has shown its own failures.
    if (done && copied > 0)
        platform::MsgBox(kMsgCopyDone, kStyleInformation, kTitleNote);
    // True whatever the copy's outcome, so the step always continues to the employee stage.
    return true;
}

void frmHogog1::dcbMelliCode_Change()
{
    textMelliCode->setText(BoundValue(dcbMelliCode));
    // The tooltip names the month and year the list was built for.
    dcbMelliCode->setToolTip(kTipMelliCode1 + dcbTaxMonth->currentText() + kTipMelliCode2 +
                             txtTaxYear->text() + kTipMelliCode3);
    dcbMelliCode->update();
}

void frmHogog1::cmdSearchMoadi_Click()
{
    // The caller name tells the search window who opened it. Its choice comes back through
    // gSelectedMelliCode, where an empty value or -1 means nobody was chosen.
    gSearchCaller = QStringLiteral("frmHogog");
    showWindow(QStringLiteral("frmSrcKarkonan"));
    if (gSelectedMelliCode.isEmpty() || gSelectedMelliCode == QLatin1String("-1"))
        return;
    // An employee who is not in the month's list leaves the combo unbound, which is the end-date
    // case.
    SetBoundValue(dcbMelliCode, gSelectedMelliCode);
    if (BoundValue(dcbMelliCode).isEmpty()) {
        platform::MsgBox(kMsgEndDatePassed, kStyleWarning, kTitleInfo);
        dcbMelliCode->setFocus();
    }
    // Cleared so that a later search does not see this choice.
    gSelectedMelliCode.clear();
}

void frmHogog1::cmdKeyReturn_Click()
{
    // Leaving the key stage closes the window.
    ClearFrameControls(kFramKey, this);
    DisableFrameControls(kFramKey, this);
    cmdExit_Click();
}

void frmHogog1::cmdKeyReturn1_Click()
{
    ClearFrameControls(kFramKey1, this);
    DisableFrameControls(kFramKey1, this);
    ClearFrameControls(kFramKey, this);
    EnableFrameControls(kFramKey, this);
    cmdPrintHogh->setEnabled(false);
    cmdKeyOk->setEnabled(true);
    // With the year and month cleared, the reload lists every year.
    RefreshSalaryGrid();
    // The emptied year stays empty, as the grid of every year shows it: filled
    // here, the first click in the grid would leave the box with a year and
    // reload the grid under the mouse. Entering the box fills it as usual.
    const QScopedValueRollback keep(m_keepYearEmpty, true);
    txtTaxYear->setFocus();
}

// Employee step ---------------------------------------------------------------

void frmHogog1::cmdKeyOk1_Click()
{
    if (!RequireFields(kFramKey1, this))
        return;
    // Switches to the amount stage before loading, and goes back through backToEmployeeStage on
    // any exception.
    DisableFrameControls(kFramKey1, this);
    EnableFrameControls(kFramData, this);
    try {
        // The exemption kind is read first because setting amounts below runs followUp and
        // applyExemptionLocks, and both depend on mExemptionKind.
        LoadExemptionKind();
        setBackColor(txtFinalTax, bgrColor(0x8080FF));
        txtNJariHogog->setFocus();
        const auto row = FindSalaryRow(gTFN, BoundValue(dcbMelliCode), txtTaxYear->text(),
                                       BoundValue(dcbTaxMonth));
        // A saved row is edited in place, with mRecordExists true and delete allowed. Otherwise
        // both statuses default to code 1, which statusChange treats as no amount and uses to lock
        // the amount boxes.
        if (row) {
            mRecordExists = true;
            fillFromRow(*row);
            cmdDelete->setEnabled(true);
        } else {
            mRecordExists = false;
            cmdDelete->setEnabled(false);
            SetBoundValue(dcbMaskanStatus, QStringLiteral("1"));
            SetBoundValue(dcbOtomobilStatus, QStringLiteral("1"));
        }
        // Locks come after filling, so under Moaf the zeros replace any loaded amounts.
        applyExemptionLocks();
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        backToEmployeeStage();
    }
}

void frmHogog1::LoadExemptionKind()
{
    const auto code = EmployeeExemptionCode(BoundValue(dcbMelliCode));
    if (!code) {
        platform::MsgBox(kMsgNoEmployeeRecord, kStyleWarning, kTitleNote);
        return;
    }
    // The stored code maps to a kind, and that kind's caption is shown in lbDVaziateMoafiat.
    mExemptionKind = ExemptionKindFromCode(*code);
    lbDVaziateMoafiat->setText(ExemptionKindCaption(mExemptionKind));
}

void frmHogog1::fillFromRow(const SalaryRow &row)
{
    // Every amount goes through FormatAmountText, and a null or blank column shows as zero.
    auto amount = [&](QLineEdit *box, const char *column) {
        box->setText(FormatAmountText(NullOrBlankToZero(row.value(QLatin1String(column)))));
    };
    // Each setText fires amountBox_Change. The boxes not loaded here (txtNTotalDaramad,
    // txtNDaramadeMashmol, txtNGPTotalDaramadeMashmol) are recomputed from their parts as those
    // are set.
    amount(txtNJariHogog, "NJariHogog");
    amount(txtJariEzafeKar, "JariEzafeKar");
    amount(txtNJariSayerPardakhtiha, "NJariSayerPardakhtiha");
    amount(txtNJariMoafiate91, "NJariMoafiate91");
    amount(txtGJariHogog, "GJariHogog");
    SetBoundValue(dcbMaskanStatus, row.value(QStringLiteral("MaskanStatus")));
    amount(txtMaskanMablagh, "MaskanMablagh");
    SetBoundValue(dcbOtomobilStatus, row.value(QStringLiteral("OtomobilStatus")));
    amount(txtOtomobilMablagh, "OtomobilMablagh");
    amount(txtGTotalDaramad, "GTotalDaramad");
    amount(txtGDaramadeMashmol, "GDaramadeMashmol");
    amount(txtPJariHogog, "PJariHogog");
    amount(txtPDaramadeMashmol, "PDaramadeMashmol");
    amount(txtSayereMoafiatha, "SayereMoafiatha");
    amount(txtFinalDaramadeMashmol, "FinalDaramadeMashmol");
    amount(txtJariTax, "JariTax");
    amount(txtFinalTax, "FinalTax");
}

void frmHogog1::applyExemptionLocks()
{
    auto lock = [](QLineEdit *box) {
        box->setEnabled(false);
        setBackColor(box, disabledBackColor());
    };
    // GMoaf locks only the final tax, which followUp copies from txtJariTax. Moaf zeroes and locks
    // the remainder, exemption and tax boxes, and each zero runs the usual follow-up.
    if (mExemptionKind == ExemptionKind::GMoaf) {
        lock(txtFinalTax);
    } else if (mExemptionKind == ExemptionKind::Moaf) {
        for (QLineEdit *box :
             {txtNJariMoafiate91, txtNDaramadeMashmol, txtGDaramadeMashmol, txtPDaramadeMashmol,
              txtFinalDaramadeMashmol, txtJariTax, txtFinalTax, txtSayereMoafiatha}) {
            box->setText(QStringLiteral("0"));
            lock(box);
        }
    }
}

// Amount rules ----------------------------------------------------------------

qint64 frmHogog1::valueOf(const QLineEdit *box) const
{
    return AmountOrZero(box->text());
}

AmountInputs frmHogog1::inputsWith(const QLineEdit *changed, qint64 value) const
{
    // The changed box contributes the value being tried rather than its current text, so
    // DeriveAmounts checks the state that the change would produce.
    auto v = [&](const QLineEdit *box) { return box == changed ? value : valueOf(box); };
    AmountInputs in;
    in.NJariHogog = v(txtNJariHogog);
    in.JariEzafeKar = v(txtJariEzafeKar);
    in.NJariSayerPardakhtiha = v(txtNJariSayerPardakhtiha);
    in.NJariMoafiate91 = v(txtNJariMoafiate91);
    in.GJariHogog = v(txtGJariHogog);
    in.MaskanMablagh = v(txtMaskanMablagh);
    in.OtomobilMablagh = v(txtOtomobilMablagh);
    in.GDaramadeMashmol = v(txtGDaramadeMashmol);
    in.PJariHogog = v(txtPJariHogog);
    in.PDaramadeMashmol = v(txtPDaramadeMashmol);
    // The non-cash total is recomputed only when one of its parts changes.
    if (changed != txtGJariHogog && changed != txtMaskanMablagh && changed != txtOtomobilMablagh)
        in.GTotalDaramad = v(txtGTotalDaramad);
    return in;
}

qint64 frmHogog1::SumCashPayments() const
{
    return salaries::SumCashPayments(valueOf(txtNJariHogog), valueOf(txtJariEzafeKar),
                                     valueOf(txtNJariSayerPardakhtiha));
}

qint64 frmHogog1::SumNonCashPayments() const
{
    return salaries::SumNonCashPayments(valueOf(txtGJariHogog), valueOf(txtMaskanMablagh),
                                        valueOf(txtOtomobilMablagh));
}

qint64 frmHogog1::SumTaxableRemainders() const
{
    // Under Moaf the remainder boxes are zeroed and locked, so the taxable sum is built from the
    // cash total, the non-cash total and the bonus instead.
    if (mExemptionKind == ExemptionKind::Moaf)
        return salaries::SumTaxableRemainders(mExemptionKind, valueOf(txtNTotalDaramad),
                                              valueOf(txtGTotalDaramad), valueOf(txtPJariHogog));
    return salaries::SumTaxableRemainders(mExemptionKind, valueOf(txtNDaramadeMashmol),
                                          valueOf(txtGDaramadeMashmol),
                                          valueOf(txtPDaramadeMashmol));
}

void frmHogog1::setAmount(QLineEdit *box, qint64 value)
{
    // Written unformatted. The resulting textChanged passes it through amountBox_Change, which
    // formats it, records it as accepted and continues the cascade with its own followUp.
    box->setText(QString::number(value));
}

void frmHogog1::refuseAmount(QLineEdit *box, const QString &text)
{
    {
        // Signals are blocked so that restoring the old text does not re-enter amountBox_Change;
        // the cursor goes to the end of the restored text.
        const QSignalBlocker block(box);
        box->setText(m_accepted.value(box));
        box->setCursorPosition(box->text().size());
    }
    platform::MsgBox(text, kStyleWarning, kTitleNote);
}

void frmHogog1::amountBox_Change(QLineEdit *box)
{
    const QString text = box->text();
    // Ten digits at most, and no sum that would outgrow its column: the
    // change is refused whole, the box keeps what it held.
    const auto value = AmountValue(text);
    // A rejected text is replaced by the box's last value in m_accepted, which is empty before any
    // accepted edit.
    if (!value) {
        refuseAmount(box, kMsgAmountTooLong);
        return;
    }
    // The whole derivation is tried with the proposed value, so any column it would overflow
    // refuses the edit before any other box changes.
    if (!DeriveAmounts(inputsWith(box, *value), mExemptionKind).overflowColumn().isEmpty()) {
        refuseAmount(box, kMsgSumTooLong);
        return;
    }
    // The formatted text is written back with signals blocked, as this box's own change is already
    // being handled.
    const QString formatted = FormatAmountText(text);
    {
        const QSignalBlocker block(box);
        if (formatted != text)
            box->setText(formatted);
        box->setCursorPosition(formatted.size());
    }
    // Recorded only after both checks pass, so a later refusal returns the box to this text.
    m_accepted[box] = formatted;
    followUp(box);
}

void frmHogog1::followUp(QLineEdit *box)
{
    const bool moaf = mExemptionKind == ExemptionKind::Moaf;
    // Each branch fills one derived box, and that box's change comes back here and goes on. A cash
    // part sets txtNTotalDaramad; that sets txtNDaramadeMashmol, or under Moaf
    // txtNGPTotalDaramadeMashmol directly; txtNDaramadeMashmol in turn sets
    // txtNGPTotalDaramadeMashmol.
    if (box == txtNJariHogog || box == txtJariEzafeKar || box == txtNJariSayerPardakhtiha) {
        setAmount(txtNTotalDaramad, SumCashPayments());
    } else if (box == txtNTotalDaramad) {
        if (moaf)
            setAmount(txtNGPTotalDaramadeMashmol, SumTaxableRemainders());
        else
            setAmount(txtNDaramadeMashmol,
                      CashRemainder(valueOf(txtNTotalDaramad), valueOf(txtNJariMoafiate91)));
    } else if (box == txtNJariMoafiate91) {
        const qint64 total = valueOf(txtNTotalDaramad);
        const qint64 exemption = valueOf(txtNJariMoafiate91);
        // An exemption above the cash total is reset to 0 after the note; that change comes back
        // here and sets the remainder from the total with no exemption.
        if (ExemptionExceedsTotal(total, exemption)) {
            platform::MsgBox(kMsgExemptionExceeds, kStyleWarning, kTitleNote);
            txtNJariMoafiate91->setText(QStringLiteral("0"));
        } else {
            setAmount(txtNDaramadeMashmol, CashRemainder(total, exemption));
        }
    } else if (box == txtNDaramadeMashmol || box == txtGDaramadeMashmol ||
               box == txtPDaramadeMashmol) {
        setAmount(txtNGPTotalDaramadeMashmol, SumTaxableRemainders());
    } else if (box == txtGJariHogog || box == txtMaskanMablagh || box == txtOtomobilMablagh) {
        setAmount(txtGTotalDaramad, SumNonCashPayments());
    } else if (box == txtGTotalDaramad || box == txtPJariHogog) {
        if (moaf)
            setAmount(txtNGPTotalDaramadeMashmol, SumTaxableRemainders());
    } else if (box == txtJariTax) {
        // Under GMoaf the locked final tax mirrors the current tax.
        if (mExemptionKind == ExemptionKind::GMoaf)
            txtFinalTax->setText(txtJariTax->text());
    } else if (box == txtFinalTax) {
        // The words under the amounts follow the final tax, whether it was typed or copied.
        lblFinalTax->setText(FinalTaxWords(txtFinalTax->text()));
    }
}

void frmHogog1::statusChange(QComboBox *status, QLineEdit *amount)
{
    const QString code = BoundValue(status);
    // An empty code, as while the combo is cleared, leaves the amount box alone.
    if (code.isEmpty())
        return;
    // Code 1 disables and empties the amount. Any other code, including text that reads as 0,
    // opens the box with the data frame colour.
    if (codeNumber(code) == 1) {
        amount->setEnabled(false);
        setBackColor(amount, disabledBackColor());
        amount->clear();
    } else {
        amount->setEnabled(true);
        setBackColor(amount, kDataFrameColor);
    }
}

// Save and delete -------------------------------------------------------------

SalaryRow frmHogog1::rowFromBoxes() const
{
    SalaryRow row;
    // The row's key is the payer's gTFN, the employee, the year and the month.
    row.TFN = gTFN;
    row.MelliCode = BoundValue(dcbMelliCode);
    row.TaxYear = txtTaxYear->text();
    row.TaxMonth = BoundValue(dcbTaxMonth);
    // Every registered amount box is saved under its column name, derived boxes included;
    // AmountColumnText turns each text back into a column value, which is then trimmed.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        row.data.insert(it.key(), TrimBlanks(AmountColumnText(it.value()->text())));
    row.data.insert(QStringLiteral("MaskanStatus"), BoundValue(dcbMaskanStatus));
    row.data.insert(QStringLiteral("OtomobilStatus"), BoundValue(dcbOtomobilStatus));
    return row;
}

void frmHogog1::cmdDataOk_Click()
{
    // The call with no frame and true runs both before and after the four frame checks; any frame
    // with a missing field sets gRequiredMissing.
    CheckRequiredFields(QString(), nullptr, true);
    for (const QString &frame : kAmountFrames)
        if (!CheckRequiredFields(frame, this, false))
            gRequiredMissing = true;
    if (gRequiredMissing) {
        // The flag is reset before the message so the next save starts clean, and focus goes to
        // the first empty control the checks found.
        gRequiredMissing = false;
        RequiredFieldsMessage();
        if (gFirstEmptyControl)
            gFirstEmptyControl->setFocus();
        CheckRequiredFields(QString(), nullptr, true);
        return;
    }
    const SalaryRow row = rowFromBoxes();
    // A value too long for its column is named in the warning, isolated as left-to-right text, and
    // nothing is written.
    const QString oversized = OversizedColumn(row);
    if (!oversized.isEmpty()) {
        platform::MsgBox(kMsgRowTooLong.arg(platform::isolateLtr(oversized)), kStyleWarning,
                         kTitleWarning);
        return;
    }
    // A failed statement keeps the amount stage with everything typed.
    if (mRecordExists) {
        try {
            // An update must touch exactly one row; any other count is reported as a failed
            // update.
            if (UpdateSalaryRow(row) != 1) {
                DataCommandErrorMessage(DataCommand::Update);
                return;
            }
        } catch (const platform::Exception &e) {
            DataCommandErrorMessage(DataCommand::Update, e.error());
            return;
        }
    } else {
        try {
            InsertSalaryRow(row);
        } catch (const platform::Exception &e) {
            UnknownErrorMessage(e.error());
            return;
        }
    }
    backToEmployeeStage();
    // The next employee of the month; past the last one the list starts again
    // and nobody is offered.
    ++mListRow;
    // With three employees and mListRow at 2 before the save, mListRow becomes 3, which is not
    // below the count. It therefore returns to 0, and the cleared combo stays unbound.
    if (mListRow < dcbMelliCode->count())
        SetBoundValue(dcbMelliCode, dcbMelliCode->itemData(mListRow).toString());
    else
        mListRow = 0;
    dcbMelliCode->setFocus();
    // The grid reloads to show the saved row.
    RefreshSalaryGrid();
}

void frmHogog1::backToEmployeeStage()
{
    // Clears and locks the amounts, then clears and reopens the employee frame. The employee list
    // itself survives, since cmdDataOk_Click then binds its next item.
    cmdDelete->setEnabled(false);
    ClearFrameControls(kFramData, this);
    DisableFrameControls(kFramData, this);
    ClearFrameControls(kFramKey1, this);
    EnableFrameControls(kFramKey1, this);
    cmdKeyOk1->setEnabled(true);
}

bool frmHogog1::deleteRowGuarded(const QString &melliCode, const QString &year,
                                 const QString &month)
{
    // Returns false when nothing was attempted, because a month summary exists or its check
    // failed. Returns true once the user has answered the confirmation, whether or not a row was
    // deleted; callers refresh only on true.
    bool guarded = false;
    try {
        // A saved summary for the month blocks deleting any of its rows.
        guarded = MonthSummaryExists(gTFN, year, month);
    } catch (const platform::Exception &e) {
        // The guard could not look: nothing is deleted.
        ShowErrorMessage(e);
        return false;
    }
    if (guarded) {
        platform::MsgBox(kMsgDeleteGuard1 + QStringLiteral("\r\r") + kMsgDeleteGuard2,
                         kStyleWarning, kTitleWarning);
        return false;
    }
    if (!DeleteConfirmation())
        return true;
    try {
        // Exactly one row must go. A successful delete sets gSelectedMelliCode to -1, the value
        // cmdSearchMoadi_Click reads as no selection.
        if (DeleteSalaryRow(gTFN, melliCode, year, month) != 1)
            DataCommandErrorMessage(DataCommand::Delete);
        else
            gSelectedMelliCode = QStringLiteral("-1");
    } catch (const platform::Exception &e) {
        DataCommandErrorMessage(DataCommand::Delete, e.error());
    }
    return true;
}

void frmHogog1::cmdDelete_Click()
{
    // A refusal of the guard leaves the amount stage as it was.
    if (!deleteRowGuarded(BoundValue(dcbMelliCode), txtTaxYear->text(), BoundValue(dcbTaxMonth)))
        return;
    // After an answered confirmation, deleted or not, the grid is reloaded and the amount stage
    // closed.
    RefreshSalaryGrid();
    backToEmployeeStage();
    dcbMelliCode->setFocus();
}

void frmHogog1::cmdDataReturn_Click()
{
    backToEmployeeStage();
    // If the employee combo still holds a value after the reset, it is rebound to the item at
    // mListRow, the position of the save walk through the list.
    if (!BoundValue(dcbMelliCode).isEmpty())
        SetBoundValue(dcbMelliCode, dcbMelliCode->itemData(mListRow).toString());
    dcbMelliCode->setFocus();
}

void frmHogog1::cmdPrintHogh_Click()
{
    // The grid's rows as it shows them (its search filter and its order), read
    // by the report in place.
    platform::Rows rows;
    const QSortFilterProxyModel *shown = mPanel->proxy();
    rows.reserve(shown->rowCount());
    // Each shown row is mapped back to its source row in the panel's model.
    for (int row = 0; row < shown->rowCount(); ++row)
        rows.append(mPanel->model()->row(shown->mapToSource(shown->index(row, 0)).row()));
    if (rows.isEmpty()) {
        platform::MsgBox(kMsgNoRecordToPrint, kStyleNoRecordToPrint, kTitleNoRecordToPrint);
        return;
    }
    // The header takes the year from the box and the employee count from the rows being printed.
    HogogReportHeader header;
    header.monthField = QStringLiteral("TaxMonth");
    header.year = txtTaxYear->text();
    header.payerName = core::MainPayerLine();
    header.employeeCount = QString::number(rows.size());
    header.blankStatusHeading = true;
    try {
        platform::ShowReport(
            platform::ReportDocument(rptHogogTextFile(header), platform::ReportResultData(rows)));
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    } catch (const std::exception &e) {
        // The library's own text is English: the clerk is told in Persian.
        Q_UNUSED(e)
        ShowErrorMessage(platform::Error{0, QStringLiteral("ليست حقوق چاپ نشد"), {}});
    }
}

void frmHogog1::cmdExit_Click()
{
    cmdExit->setFocus();
    done(QDialog::Rejected);
}

// Browse grid -----------------------------------------------------------------

void frmHogog1::RefreshSalaryGrid()
{
    // The grid follows the year box and the month combo as they stand, confirmed or not.
    loadGrid(txtTaxYear->text(), BoundValue(dcbTaxMonth));
}

void frmHogog1::loadGrid(const QString &year, const QString &month)
{
    // m_gridLoaded is cleared first and set only after rows arrive, so txtTaxYear_LostFocus
    // retries a failed load. The year and month are stored even on failure, because DeleteGridRow
    // reloads with them.
    m_gridLoaded = false;
    m_gridYear = year;
    m_gridMonth = month;
    try {
        // The Normal mode flag goes to the row query, as it does for the month's employee list.
        mPanel->setRows(SalaryGridColumns(),
                        LoadSalaryRows(gTFN, m_gridYear, m_gridMonth,
                                       mPanel->mode() == GridSearchPanel::Normal));
        m_gridLoaded = true;
        FormatSalaryGrid();
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

void frmHogog1::FormatSalaryGrid()
{
    // Captions, widths and formats come with the columns; the count with the rows.
    if (QTableView *grid = mPanel->grid())
        grid->viewport()->update();
}

QString frmHogog1::monthCodeOfDescription(const QString &description) const
{
    // The grid holds month names. The code is the item data of the month combo item with exactly
    // that text, and it is empty when no item has it.
    const int i = dcbTaxMonth->findText(description);
    return i < 0 ? QString() : dcbTaxMonth->itemData(i).toString();
}

// The frame helpers enable and disable the controls inside framKey, never the
// frame itself: its inputs tell whether a month is confirmed.
bool frmHogog1::keyStageOpen() const
{
    return txtTaxYear->isEnabled();
}

void frmHogog1::markGridRow(const QString &melliCode, const QString &year, const QString &monthName)
{
    QTableView *grid = mPanel->grid();
    const QAbstractItemModel *shown = mPanel->proxy();
    if (!grid)
        return;
    // Rows are compared in the shown, filtered and sorted order and mapped to the source for their
    // record. The first match becomes current, keeping the current column, or column 0 when none
    // is current.
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QSqlRecord r =
            mPanel->model()->record(mPanel->proxy()->mapToSource(shown->index(row, 0)).row());
        if (r.value(QStringLiteral("MelliCode")).toString() == melliCode &&
            r.value(QStringLiteral("TaxYear")).toString() == year &&
            r.value(QStringLiteral("TaxMonth")).toString() == monthName) {
            const QModelIndex at = shown->index(row, std::max(0, grid->currentIndex().column()));
            grid->setCurrentIndex(at);
            grid->scrollTo(at);
            return;
        }
    }
}

void frmHogog1::OpenGridRow()
{
    // An empty record means there is no current row.
    const QSqlRecord r = mPanel->currentRecord();
    if (r.isEmpty())
        return;
    const QString melliCode = r.value(QStringLiteral("MelliCode")).toString();
    const QString year = r.value(QStringLiteral("TaxYear")).toString();
    const QString monthName = r.value(QStringLiteral("TaxMonth")).toString();
    const QString month = monthCodeOfDescription(monthName);
    if (month.isEmpty())
        return; // a month code without its entry in the list cannot be chosen
    // The amounts of another row give way to the row opened.
    if (cmdDataOk->isEnabled())
        cmdDataReturn_Click();
    // The row's year and month while none is confirmed; also when the grid still
    // lists other months than the confirmed one (a month step that ended before
    // its reload), so that the row opened is always the row clicked.
    if (keyStageOpen() || year != txtTaxYear->text() || month != BoundValue(dcbTaxMonth)) {
        txtTaxYear->setText(year);
        SetBoundValue(dcbTaxMonth, month);
    }
    // The month is confirmed as if clicked, which also reloads the employee list and the grid.
    cmdKeyOk_Click();
    if (keyStageOpen())
        return; // the month step refused and said why
    SetBoundValue(dcbMelliCode, melliCode);
    if (BoundValue(dcbMelliCode).isEmpty()) {
        // Not in the month's list: the employment ended before the month.
        platform::MsgBox(kMsgGridEndDate1 + kCrLf + kMsgGridEndDate2, kStyleWarning, kTitleNote);
        return;
    }
    // The employee is confirmed as if clicked. The grid reload lost the selection, so the opened
    // row is marked again.
    cmdKeyOk1_Click();
    markGridRow(melliCode, year, monthName);
}

void frmHogog1::DeleteGridRow()
{
    const QSqlRecord r = mPanel->currentRecord();
    if (r.isEmpty())
        return;
    const QString melliCode = r.value(QStringLiteral("MelliCode")).toString();
    const QString year = r.value(QStringLiteral("TaxYear")).toString();
    const QString month = monthCodeOfDescription(r.value(QStringLiteral("TaxMonth")).toString());
    if (month.isEmpty())
        return;
    const bool ofConfirmedMonth =
        !keyStageOpen() && year == txtTaxYear->text() && month == BoundValue(dcbTaxMonth);
    // The code is looked up in the combo's item data with MatchFixedString, a case-insensitive
    // string comparison.
    const bool listed = dcbMelliCode->findData(melliCode, Qt::UserRole, Qt::MatchFixedString) >= 0;
    if (ofConfirmedMonth && listed) {
        // Through the employee's amount stage, which the delete then ends
        // whatever the answer: no deleted amounts stay open.
        cmdDelete->setEnabled(true);
        SetBoundValue(dcbMelliCode, melliCode);
        cmdKeyOk1_Click();
        // An enabled cmdDataOk means the amount stage opened; a failed load has already returned
        // to the employee stage, and no delete is asked.
        if (cmdDataOk->isEnabled())
            cmdDelete_Click();
    } else {
        // No month confirmed (the grid lists a year or every year), or an
        // employee outside the month's list: the row shown alone, by its own
        // key. The stages stay as they are, and the grid keeps what it listed.
        deleteRowGuarded(melliCode, year, month);
        // Reloaded with the stored filter rather than the boxes, so a listing of one year or of
        // every year stays as it was.
        loadGrid(m_gridYear, m_gridMonth);
    }
    // Focus returns to the grid in both cases.
    if (QTableView *grid = mPanel->grid())
        grid->setFocus();
}

} // namespace salaries
