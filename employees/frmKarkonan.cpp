/*
 * Runs the employee record window in two stages. In the key stage the user picks a nationality and
 * types a national code or passport number. cmdKeyOk_Click checks that key, looks up the record
 * and opens the data stage, which is filled from the record when one is found. cmdDataOk_Click
 * gathers the data boxes into a SaveInput and saves it; a written save returns to the key stage
 * and reloads the browse grid. Below the stages, a GridSearchPanel lists m_loadedRows. Typing in
 * the name boxes restarts a single-shot timer, which then narrows the grid to rows taken from
 * m_loadedRows. Opening or deleting a grid row replays the key stage with that row's code.
 */
#include "frmKarkonan.h"

#include "CheckDigit.h"
#include "CodingHelpers.h"
#include "DateEntryBoxes.h"
#include "EmployeeBrowse.h"
#include "EmployeeRecord.h"
#include "EmployeeWindowTexts.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace core;
using namespace employees;

namespace {

// Object names of the two stage frames. ClearFrameControls, EnableFrameControls and the other
// frame helpers find a frame by this name, so the name given to makeFrame must match.
const QString kFramKey = QStringLiteral("framKey");
const QString kFramData = QStringLiteral("framData");

// The automatic search waits for this pause in the typing, so a name typed
// quickly is searched once.
constexpr int kSearchPauseMs = 150;

// Bound value's number, as Val reads a code ("" and text give 0).
int codeNumber(const QString &code)
{
    // Trimmed text that is empty or not a whole decimal number gives 0. For example, " 01 " gives
    // 1, while "" and "A1" give 0.
    bool ok = false;
    const int n = TrimBlanks(code).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// buildControls runs first, because every line after it wires members that buildControls creates.
frmKarkonan::frmKarkonan(QWidget *parent) : core::FormWindow(parent, Esc::OwnLadder)
{
    setObjectName(QStringLiteral("frmKarkonan"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kTitleEmployees);
    buildControls();

    m_keys = new FormKeys(this);
    m_keys->setEscLadder([this] { mPanel->cmdCancel_Search_Click(); },
                         [this] { cmdDataReturn_Click(); }, [this] { cmdKeyReturn_Click(); });
    // Enter in the key box is left to the default button (cmdKeyOk).
    m_keys->addEnterException(QStringLiteral("txtMelliCode"));
    // Enter in txtMelliCode presses cmdKeyOk. cmdKeyOk_Click undoes this default once the key is
    // accepted.
    FormKeys::bindDefaultButton({txtMelliCode}, cmdKeyOk);
    // The drop-downs' own key-down: Esc returns to the key stage (once: the
    // window's ladder does not see it again), Delete or Backspace empties the choice.
    const QList<QComboBox *> combos = {dcbMadrak,        dcbSemat,       dcbRasteh,
                                       dcbMelliatCode,   dcbKeshvarCode, dcbShakhsMoafCode,
                                       dcbEstekhdamType, dcbBimehType};
    // Only the eight data drop-downs are handled here. Returning false leaves the key to the
    // window's other handling, while returning true consumes it.
    m_keys->setKeyDownHook([this, combos](QWidget *focus, QKeyEvent *e) {
        auto *combo = qobject_cast<QComboBox *>(focus);
        if (!combo || !combos.contains(combo))
            return false;
        if (e->key() == Qt::Key_Escape) {
            cmdDataReturn_Click();
            return true;
        }
        if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
            FormKeys::clearBoundValue(combo);
            return true;
        }
        return false;
    });

    // The grid name must match the one given to GridSearchPanel::createControls in buildControls.
    mPanel = new GridSearchPanel(this, QStringLiteral("dbgLetter_Topic"));
    mPanel->setLoader([this] { LoadEmployeeGrid(); });
    // chooseOptionFromRow sets the nationality radio from the row first, so the key check in
    // cmdKeyOk_Click applies that nationality's rules to the row's code.
    mPanel->setOpenRow([this] {
        chooseOptionFromRow();
        OpenGridRow();
    });
    mPanel->setDeleteRow([this] { DeleteGridRow(); });
    mPanel->setAfterCancel([this] {
        if (QTableView *grid = mPanel->grid())
            grid->viewport()->update();
    });

    connect(cmdKeyOk, &QPushButton::clicked, this, &frmKarkonan::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmKarkonan::cmdKeyReturn_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmKarkonan::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmKarkonan::cmdDataReturn_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKarkonan::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmKarkonan::cmdExit_Click);
    // toggled fires for the button turning off as well as for the one turning on. Only the one
    // turning on runs its handler, so each switch of nationality runs exactly one handler.
    connect(optIrani, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optIrani_Click();
    });
    connect(optKhareji, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optKhareji_Click();
    });
    // currentIndexChanged also fires when code sets the index, for example through SetBoundValue
    // while a found record is loaded. The dependent boxes therefore follow loaded values as well
    // as user choices.
    connect(dcbMelliatCode, &QComboBox::currentIndexChanged, this,
            &frmKarkonan::dcbMelliatCode_Change);
    connect(dcbSemat, &QComboBox::currentIndexChanged, this, &frmKarkonan::dcbSemat_Change);
    connect(dcbBimehType, &QComboBox::currentIndexChanged, this, &frmKarkonan::dcbBimehType_Change);
    // A long description can be read whole in the tooltip.
    for (QComboBox *c : {dcbRasteh, dcbShakhsMoafCode})
        connect(c, &QComboBox::currentIndexChanged, this, [c] { c->setToolTip(c->currentText()); });
    // Each textChanged restarts the timer. If five letters are typed 100 ms apart, a single search
    // runs 150 ms after the last letter.
    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("searchPause"));
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchPauseMs);
    connect(m_searchTimer, &QTimer::timeout, this, &frmKarkonan::AutoSearchByName);
    // A search still waiting is dropped once the box is cleared (the grid reloads).
    connect(chkAutoSearch, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_searchTimer->stop();
    });
    // Only the name and family boxes drive the automatic search.
    connect(txtName, &QLineEdit::textChanged, this, &frmKarkonan::nameBox_Change);
    connect(txtFamily, &QLineEdit::textChanged, this, &frmKarkonan::nameBox_Change);
    for (QLineEdit *box :
         {txtName, txtFamily, txtFatherName, txtPostCode, txtSabege, txtHomeAddress})
        installSelectAllOnFocus(box);
}

frmKarkonan::~frmKarkonan() = default;

// Parents the combo to framData, so it may only be called after buildControls has created
// framData.
QComboBox *frmKarkonan::makeDataCombo(const char *name)
{
    auto *c = new QComboBox(framData);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

void frmKarkonan::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(4);

    // makeTitle returns the title label. Its parent is the frame that is added to the window and
    // that hosts the hidden CheckDigit1.
    QWidget *frameTitle =
        makeTitle(this, QStringLiteral("Label3"), kTitleEmployees, core::TitleSize::Largest)
            ->parentWidget();
    auto *check = new platform::CheckDigit(frameTitle);
    check->setObjectName(QStringLiteral("CheckDigit1"));
    check->hide();
    outer->addWidget(frameTitle);

    // Key stage and button strip.
    auto *top = new QHBoxLayout;
    outer->addLayout(top);
    framKey = makeFrame(this, kFramKey);
    auto *kl = new QGridLayout(framKey);
    kl->setVerticalSpacing(2);
    picTabeyat = makeFrame(framKey, QStringLiteral("picTabeyat"));
    picTabeyat->setFrameShape(QFrame::NoFrame);
    auto *tl = new QHBoxLayout(picTabeyat);
    tl->setContentsMargins(0, 0, 0, 0);
    optIrani = new QRadioButton(kOptIrani, picTabeyat);
    optIrani->setObjectName(QStringLiteral("optIrani"));
    optKhareji = new QRadioButton(kOptKhareji, picTabeyat);
    optKhareji->setObjectName(QStringLiteral("optKhareji"));
    optIrani->setChecked(true);
    tl->addWidget(optIrani);
    tl->addWidget(optKhareji);
    lblMelliCode = makeLabel(framKey, QStringLiteral("lblMelliCode"), kLblMelliCodeIrani);
    txtMelliCode =
        makeBox(framKey, QStringLiteral("txtMelliCode"), 10, QStringLiteral("+DigitOnly+N"));
    cmdKeyOk = makeButton(framKey, QStringLiteral("cmdKeyOk"), kCaptionKeyOk);
    cmdKeyReturn = makeButton(framKey, QStringLiteral("cmdKeyReturn"), kCaptionKeyReturn);
    auto *Label5 = makeLabel(framKey, QStringLiteral("Label5"), kNoteMelliCode);
    Label5->setStyleSheet(QStringLiteral("color: #C00000;"));
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblLTabeyat"), kLblTabeyat), 0, 0);
    kl->addWidget(picTabeyat, 0, 1);
    kl->addWidget(lblMelliCode, 0, 2);
    kl->addWidget(txtMelliCode, 0, 3);
    kl->addWidget(cmdKeyOk, 0, 4);
    kl->addWidget(cmdKeyReturn, 0, 5);
    kl->addWidget(Label5, 1, 0, 1, 6);
    kl->setColumnStretch(3, 1);
    top->addWidget(framKey, 1);

    picButtons = makeFrame(this, QStringLiteral("picButtons"));
    auto *bl = new QVBoxLayout(picButtons);
    cmdDelete = makeButton(picButtons, QStringLiteral("cmdDelete"), kCaptionDelete);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCaptionExit);
    bl->addWidget(cmdDelete);
    bl->addWidget(cmdExit);
    top->addWidget(picButtons);

    // Data stage.
    framData = makeFrame(this, kFramData);
    auto *dg = new QGridLayout(framData);
    dg->setVerticalSpacing(3);
    txtName = makeBox(framData, QStringLiteral("txtName"), 15, QStringLiteral("+FA+N+EN"));
    txtFamily = makeBox(framData, QStringLiteral("txtFamily"), 50, QStringLiteral("+N+FA+EN"));
    txtFatherName =
        makeBox(framData, QStringLiteral("txtFatherName"), 15, QStringLiteral("+N+FA+EN"));
    txtPostCode =
        makeBox(framData, QStringLiteral("txtPostCode"), 10, QStringLiteral("+DigitOnly"));
    txtHomeAddress = makeBox(framData, QStringLiteral("txtHomeAddress"), 150,
                             QStringLiteral("+FA+EN+DigitOnly"));
    dcbEstekhdamType = makeDataCombo("dcbEstekhdamType");
    dcbSemat = makeDataCombo("dcbSemat");
    txtSematSayer = makeBox(framData, QStringLiteral("txtSematSayer"), 50, QStringLiteral("+FA+N"));
    dcbRasteh = makeDataCombo("dcbRasteh");
    txtSabege = makeBox(framData, QStringLiteral("txtSabege"), 2, QStringLiteral("+N+DigitOnly"));
    dcbMadrak = makeDataCombo("dcbMadrak");
    dcbShakhsMoafCode = makeDataCombo("dcbShakhsMoafCode");
    dcbMelliatCode = makeDataCombo("dcbMelliatCode");
    dcbKeshvarCode = makeDataCombo("dcbKeshvarCode");
    dcbBimehType = makeDataCombo("dcbBimehType");
    txtBimehSayer = makeBox(framData, QStringLiteral("txtBimehSayer"), 50, QStringLiteral("+FA+N"));
    txtInsuNo = makeBox(framData, QStringLiteral("txtInsuNo"), 12, QStringLiteral("+N+DigitOnly"));
    txtInsuNo->setToolTip(kTipInsuNo);
    const QList<std::pair<QComboBox *, const char *>> comboTags = {
        {dcbEstekhdamType, "+N+FA"}, {dcbSemat, "+N+FA"},          {dcbRasteh, "+FA+N"},
        {dcbMadrak, "+FA+N"},        {dcbShakhsMoafCode, "+FA+N"}, {dcbMelliatCode, "+FA+N"},
        {dcbKeshvarCode, "+FA+N"},   {dcbBimehType, "+FA+N"}};
    for (const auto &[combo, tag] : comboTags)
        setControlTag(combo, QLatin1String(tag));

    // The two dates: year, month and day boxes side by side in their picture box.
    const QString yearTag = QStringLiteral("+DigitOnly");
    // Both date entries share the mSkipSelectAll flag by pointer; Form_Load resets that flag on
    // each opening.
    mBeginDate = DateEntryBoxes::create(framData, QStringLiteral("picBeginDate"),
                                        QStringLiteral("txtBeginDate"), &mSkipSelectAll, yearTag);
    mEndDate = DateEntryBoxes::create(framData, QStringLiteral("picEndDate"),
                                      QStringLiteral("txtEndDate"), &mSkipSelectAll, yearTag);
    picBeginDate = mBeginDate->pictureBox();
    txtBeginDate_Year = mBeginDate->yearBox();
    txtBeginDate_Month = mBeginDate->monthBox();
    txtBeginDate_Day = mBeginDate->dayBox();
    picEndDate = mEndDate->pictureBox();
    txtEndDate_Year = mEndDate->yearBox();
    txtEndDate_Month = mEndDate->monthBox();
    txtEndDate_Day = mEndDate->dayBox();

    auto *lblName = makeLabel(framData, QStringLiteral("Label1"), kLblName);
    auto *lblFamily = makeLabel(framData, QStringLiteral("Label2"), kLblFamily);
    auto *LabelSematSayer = makeLabel(framData, QStringLiteral("LabelSematSayer"), kLblSematSayer);
    auto *LabelBimehSayer = makeLabel(framData, QStringLiteral("LabelBimehSayer"), kLblBimehSayer);
    LabelBimeNO = makeLabel(framData, QStringLiteral("LabelBimeNO"), kLblBimeNoInsurance);
    // Three pairs of caption and input on a line; a job category takes two, its
    // supplied descriptions being the longest of the window's lists.
    struct Cell
    {
        QWidget *label;
        QWidget *input;
        int pairs = 1;
    };
    const QList<Cell> cells = {
        {lblName, txtName},
        {lblFamily, txtFamily},
        {makeLabel(framData, QStringLiteral("Label4"), kLblFatherName), txtFatherName},
        {makeLabel(framData, QStringLiteral("Label6"), kLblPostCode), txtPostCode},
        {makeLabel(framData, QStringLiteral("Label8"), kLblEstekhdamType), dcbEstekhdamType},
        {makeLabel(framData, QStringLiteral("Label9"), kLblSemat), dcbSemat},
        {LabelSematSayer, txtSematSayer},
        {makeLabel(framData, QStringLiteral("Label10"), kLblRasteh), dcbRasteh, 2},
        {makeLabel(framData, QStringLiteral("Label11"), kLblSabege), txtSabege},
        {makeLabel(framData, QStringLiteral("Label12"), kLblMadrak), dcbMadrak},
        {makeLabel(framData, QStringLiteral("Label14"), kLblMelliatCode), dcbMelliatCode},
        {makeLabel(framData, QStringLiteral("Label15"), kLblKeshvarCode), dcbKeshvarCode},
        {makeLabel(framData, QStringLiteral("Label16"), kLblBimehType), dcbBimehType},
        {LabelBimehSayer, txtBimehSayer},
        {LabelBimeNO, txtInsuNo},
        {makeLabel(framData, QStringLiteral("Label17"), kLblBeginDate), picBeginDate},
        {makeLabel(framData, QStringLiteral("Label18"), kLblEndDate), picEndDate},
    };
    // i counts pair slots, three to a grid row, and each pair fills a label column and an input
    // column. In the shown list, dcbRasteh arrives at i = 7 (slot 1 of row 2). Since 1 + 2 is not
    // over 3, it takes slots 1 and 2, and its input spans columns 3 to 5. Had it arrived at i = 8,
    // 2 + 2 > 3 would move it to i = 9, the start of row 3.
    int i = 0;
    for (const Cell &cell : cells) {
        if (i % 3 + cell.pairs > 3)
            i += 3 - i % 3; // a wide pair starts a line when this one lacks room
        dg->addWidget(cell.label, i / 3, (i % 3) * 2);
        // The date picture boxes keep their own width, aligned to the leading edge, instead of
        // stretching across the cell.
        if (cell.input == picBeginDate || cell.input == picEndDate)
            dg->addWidget(cell.input, i / 3, (i % 3) * 2 + 1, Qt::AlignLeading);
        else
            dg->addWidget(cell.input, i / 3, (i % 3) * 2 + 1, 1, cell.pairs * 2 - 1);
        i += cell.pairs;
    }
    // Rounds i up to the first whole row after the cells. With the 18 slots filled here, the
    // address goes on row (18 + 2) / 3 = 6; with 17 slots it would also go on row 6.
    const int addressRow = (i + 2) / 3;
    dg->addWidget(makeLabel(framData, QStringLiteral("Label7"), kLblHomeAddress), addressRow, 0);
    dg->addWidget(txtHomeAddress, addressRow, 1, 1, 5);
    // The exemption kinds have long descriptions: a wide drop-down on a line of its own.
    auto *moaf = new QHBoxLayout;
    moaf->addWidget(makeLabel(framData, QStringLiteral("Label13"), kLblShakhsMoafCode));
    moaf->addWidget(dcbShakhsMoafCode, 2);
    moaf->addStretch(1);
    dg->addLayout(moaf, addressRow + 1, 0, 1, 6);
    // Only the input columns 1, 3 and 5 stretch, so the captions keep their natural width.
    for (int c = 1; c < 6; c += 2)
        dg->setColumnStretch(c, 1);

    auto *dataButtons = new QHBoxLayout;
    cmdDataOk = makeButton(framData, QStringLiteral("cmdDataOk"), kCaptionDataOk);
    cmdDataReturn = makeButton(framData, QStringLiteral("cmdDataReturn"), kCaptionDataReturn);
    dataButtons->addStretch(1);
    dataButtons->addWidget(cmdDataOk);
    dataButtons->addWidget(cmdDataReturn);
    dataButtons->addStretch(1);
    dg->addLayout(dataButtons, addressRow + 2, 0, 1, 6);
    outer->addWidget(framData);

    // Browse grid with its search panel.
    framBrows = makeFrame(this, QStringLiteral("framBrows"));
    new QVBoxLayout(framBrows);
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgLetter_Topic"), true,
                                    kLblGridCount);
    chkAutoSearch = framBrows->findChild<QCheckBox *>(QStringLiteral("chkAutoSearch"));
    outer->addWidget(framBrows, 1);

    // The two name boxes drive the automatic search; their captions say so.
    lblName->setToolTip(chkAutoSearch->toolTip());
    lblFamily->setToolTip(chkAutoSearch->toolTip());
    lblMelliCode->setToolTip(kTipMelliCodeIrani);
    txtMelliCode->setToolTip(kTipMelliCodeIrani);

    // Tab order.
    const QList<std::pair<QWidget *, int>> order = {
        {optIrani, 0},           {optKhareji, 1},
        {txtMelliCode, 2},       {cmdKeyOk, 3},
        {cmdKeyReturn, 4},       {txtName, 5},
        {txtFamily, 6},          {txtFatherName, 7},
        {txtPostCode, 8},        {txtHomeAddress, 9},
        {dcbEstekhdamType, 10},  {dcbSemat, 11},
        {txtSematSayer, 12},     {dcbRasteh, 13},
        {txtSabege, 15},         {dcbMadrak, 16},
        {dcbShakhsMoafCode, 17}, {dcbMelliatCode, 18},
        {dcbKeshvarCode, 19},    {dcbBimehType, 20},
        {txtBimehSayer, 21},     {txtInsuNo, 22},
        {txtBeginDate_Year, 23}, {txtBeginDate_Month, 24},
        {txtBeginDate_Day, 25},  {txtEndDate_Year, 26},
        {txtEndDate_Month, 27},  {txtEndDate_Day, 28},
        {cmdDataOk, 29},         {cmdDataReturn, 30},
        {cmdDelete, 31},         {cmdExit, 32}};
    for (const auto &[w, index] : order)
        w->setProperty("TabIndex", index);
    // Called after every TabIndex property is set, so applyTabOrder sees the whole order.
    applyTabOrder(this);

    resize(1010, 720);
}

// Stops a waiting name search, so its timeout cannot refill the grid after the window has closed.
void frmKarkonan::done(int result)
{
    m_searchTimer->stop();
    QDialog::done(result);
}

void frmKarkonan::focusControl(const QString &name)
{
    if (QWidget *w = findControl(this, name))
        w->setFocus();
}

// The opening order matters. The automatic search is switched off before the frames are cleared,
// is switched on again, and stays disabled until a key is accepted. The coding combos are filled
// before the grid is loaded.
void frmKarkonan::Form_Load()
{
    // Each opening starts from the design state.
    mRecordExists = false;
    mSkipSelectAll = false;
    optIrani->setChecked(true);
    optIrani_Click();
    // Emptying the name boxes left from the last opening is no search: the
    // grid is loaded once, below.
    chkAutoSearch->setChecked(false);
    ClearFrameControls(kFramKey, this);
    ClearFrameControls(kFramData, this);
    chkAutoSearch->setChecked(true);
    EnableFrameControls(kFramKey, this);
    try {
        DisableFrameControls(kFramData, this);
        chkAutoSearch->setEnabled(false);
        AdjustFrameButtons(QStringLiteral("StartProgram"), this);
        // Sets the panel's mode; LoadEmployeeGrid and AutoSearchByName both pass whether this mode
        // is Normal.
        mPanel->start(GridSearchPanel::Normal);
        ShowSearchBar(false, this);
        // These globals are reset on each opening, so a search setting left over from earlier does
        // not carry into this one.
        gSearchSimilar = true;
        gSortAscending = true;

        FillCodingCombo(QStringLiteral("1"), dcbMadrak);
        FillCodingCombo(QStringLiteral("2"), dcbSemat);
        FillCodingCombo(QStringLiteral("10"), dcbRasteh, true);
        FillCodingCombo(QStringLiteral("11"), dcbMelliatCode);
        FillCodingCombo(QStringLiteral("12"), dcbKeshvarCode);
        FillCodingCombo(QStringLiteral("13"), dcbShakhsMoafCode);
        FillCodingCombo(QStringLiteral("15"), dcbEstekhdamType, true);
        // The third argument is true for dcbRasteh, dcbEstekhdamType and dcbBimehType only.
        // takeNewCode passes the same value when it refills dcbSemat or dcbBimehType.
        FillCodingCombo(QStringLiteral("16"), dcbBimehType, true);

        LoadEmployeeGrid();
        txtMelliCode->setFocus();
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
}

// Stops a waiting name search first, so it cannot overwrite the fresh full list. m_loadedRows is
// kept because AutoSearchByName takes its rows from it.
void frmKarkonan::LoadEmployeeGrid()
{
    m_searchTimer->stop();
    try {
        m_loadedRows = employees::LoadEmployeeRows(mPanel->mode() == GridSearchPanel::Normal);
        // false makes the load set the column widths afresh.
        showRows(employees::EmployeeGridColumns(), m_loadedRows, false);
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

// Also stops the timer, since this method can be called directly while a search is still waiting.
void frmKarkonan::AutoSearchByName()
{
    m_searchTimer->stop();
    try {
        // The statement picks the employees; their rows are those the grid loaded.
        showRows(employees::EmployeeGridColumns(),
                 employees::SearchLoadedEmployeesByName(m_loadedRows, txtName->text(),
                                                        txtFamily->text(),
                                                        mPanel->mode() == GridSearchPanel::Normal),
                 true);
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

// Column i of the grid is taken to be entry i of columns. Only columns with a positive width copy
// the grid's current width; clearing widest stops any content-based resizing from overriding that
// width.
void frmKarkonan::showRows(const QList<GridColumn> &columns, const platform::Rows &rows,
                           bool keepWidths)
{
    QList<GridColumn> shown = columns;
    // While the grid follows the typing its columns keep their widths, also
    // widths the user dragged; a load sets them afresh.
    if (keepWidths) {
        if (QTableView *grid = mPanel->grid())
            for (int i = 0; i < shown.size(); ++i)
                if (shown[i].width > 0) {
                    shown[i].width = grid->columnWidth(i);
                    shown[i].widest.clear();
                }
    }
    mPanel->setRows(shown, rows);
}

// start() on a running single-shot timer restarts its full interval.
void frmKarkonan::nameBox_Change()
{
    if (chkAutoSearch->isChecked())
        m_searchTimer->start();
}

// Runs a waiting search at once; it does nothing when no search is waiting.
void frmKarkonan::flushPendingSearch()
{
    if (m_searchTimer->isActive())
        AutoSearchByName();
}

// Validates the key, switches from the key stage to the data stage, and only then looks up the
// record. A failed lookup goes back through cmdDataReturn_Click. A refused key leaves the key
// stage open, with focus on the box that the refusal names.
void frmKarkonan::cmdKeyOk_Click()
{
    if (!RequireFields(kFramKey, this))
        return;
    const bool iranian = optIrani->isChecked();
    if (const auto refusal = employees::CheckKey(iranian, txtMelliCode->text())) {
        employees::ShowRefusal(*refusal);
        focusControl(refusal->focus);
        return;
    }
    // Fixes the nationality from the key-stage choice. The combo is then disabled, so the user
    // cannot change it in the data stage.
    SetBoundValue(dcbMelliatCode, employees::NationalityFor(iranian));

    FormKeys::clearDefault(cmdKeyOk);
    DisableFrameControls(kFramKey, this);
    EnableFrameControls(kFramData, this);
    dcbMelliatCode->setEnabled(false);
    setBackColor(dcbMelliatCode, disabledBackColor());
    // dcbMelliatCode_Change tests cmdKeyOk->isEnabled() to tell whether the data stage is open. It
    // is therefore called only after the key frame, which holds cmdKeyOk, has been disabled.
    dcbMelliatCode_Change();
    // The other-text and insurance number boxes follow the (empty) codes, as
    // they do for every later choice.
    dcbSemat_Change();
    dcbBimehType_Change();
    chkAutoSearch->setEnabled(true);
    txtName->setFocus();

    std::optional<employees::EmployeeValues> found;
    try {
        found = employees::FindEmployee(gTFN, txtMelliCode->text());
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        cmdDataReturn_Click();
        return;
    }
    if (found) {
        mRecordExists = true;
        const employees::EmployeeValues &v = *found;
        txtName->setText(v.Name);
        txtFamily->setText(v.Family);
        txtFatherName->setText(v.FatherName);
        txtPostCode->setText(v.PostCode);
        SetBoundValue(dcbSemat, v.Semat);
        txtSabege->setText(v.Sabege);
        SetBoundValue(dcbMadrak, v.Madrak);
        SetBoundValue(dcbRasteh, v.Rasteh);
        txtInsuNo->setText(v.InsuNo);
        SetBoundValue(dcbShakhsMoafCode, v.ShakhsMoafCode);
        SetBoundValue(dcbMelliatCode, v.MelliatCode);
        // The saved nationality sets the radio again. The radio handlers change only the code
        // box's caption, tooltip and tag.
        if (employees::IsIranian(v.MelliatCode))
            optIrani->setChecked(true);
        else
            optKhareji->setChecked(true);
        SetBoundValue(dcbKeshvarCode, v.KeshvarCode);
        mBeginDate->setValue(v.BeginDate);
        mEndDate->setValue(v.EndDate);
        SetBoundValue(dcbEstekhdamType, v.EstekhdamType);
        SetBoundValue(dcbBimehType, v.BimehType);
        txtHomeAddress->setText(v.HomeAddress);
        cmdDelete->setEnabled(true);
    } else {
        mRecordExists = false;
        cmdDelete->setEnabled(false);
        // For a new record, the tooltip that followed dcbRasteh's previous choice is cleared.
        dcbRasteh->setToolTip(QString());
    }
}

// Refills the list, so an entry added by the save can be chosen. The code is set even when the
// refill fails.
void frmKarkonan::takeNewCode(QComboBox *combo, const QString &list, const QString &code)
{
    try {
        FillCodingCombo(list, combo, combo == dcbBimehType);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    SetBoundValue(combo, code);
}

void frmKarkonan::cmdDataOk_Click()
{
    // The insurance number's tag is set from the current insurance type before RequireFields, so
    // the required-field check follows that type.
    setControlTag(txtInsuNo, employees::InsuNoTag(BoundValue(dcbBimehType)));
    if (!RequireFields(kFramData, this))
        return;

    employees::SaveInput in;
    employees::EmployeeValues &v = in.values;
    v.TFN = gTFN;
    v.MelliCode = txtMelliCode->text();
    v.Name = txtName->text();
    v.Family = txtFamily->text();
    v.FatherName = txtFatherName->text();
    v.PostCode = txtPostCode->text();
    v.Semat = BoundValue(dcbSemat);
    v.Sabege = txtSabege->text();
    v.Madrak = BoundValue(dcbMadrak);
    v.Rasteh = BoundValue(dcbRasteh);
    v.InsuNo = txtInsuNo->text();
    v.ShakhsMoafCode = BoundValue(dcbShakhsMoafCode);
    v.MelliatCode = BoundValue(dcbMelliatCode);
    v.KeshvarCode = BoundValue(dcbKeshvarCode);
    v.BeginDate = mBeginDate->value();
    v.EndDate = mEndDate->value();
    v.EstekhdamType = BoundValue(dcbEstekhdamType);
    v.BimehType = BoundValue(dcbBimehType);
    v.HomeAddress = txtHomeAddress->text();
    in.recordExists = mRecordExists;
    in.foreign = optKhareji->isChecked();
    in.sematSayer = txtSematSayer->text();
    in.bimehSayer = txtBimehSayer->text();
    in.joinedBeginDate = mBeginDate->joinedText();

    // Entries added to the lists are taken into the combos before the refusal and written checks.
    // This happens even when the save is refused or not written.
    const employees::SaveResult result = employees::SaveEmployee(in);
    // New entries stay in their lists whatever follows; the drop-downs show them.
    if (result.added.semat)
        takeNewCode(dcbSemat, employees::kPositionList, *result.added.semat);
    if (result.added.bimehType)
        takeNewCode(dcbBimehType, employees::kInsuranceList, *result.added.bimehType);
    if (result.refusal) {
        focusControl(result.refusal->focus);
        return;
    }
    // A failed statement keeps the data stage with what was typed.
    if (!result.written)
        return;

    // The stage is reset before the grid reloads, so the reload shows the saved record.
    backToKeyStage();
    LoadEmployeeGrid();
}

// Used after a written save and after a delete. It does the same steps as cmdDataReturn_Click, in
// a different order.
void frmKarkonan::backToKeyStage()
{
    cmdDelete->setEnabled(false);
    ClearFrameControls(kFramData, this);
    DisableFrameControls(kFramData, this);
    chkAutoSearch->setEnabled(false);
    ClearFrameControls(kFramKey, this);
    EnableFrameControls(kFramKey, this);
    mRecordExists = false;
    txtMelliCode->setFocus();
}

void frmKarkonan::cmdDelete_Click()
{
    std::optional<employees::Refusal> refusal;
    try {
        refusal = employees::CheckDelete(txtMelliCode->text());
    } catch (const platform::Exception &e) {
        // The guard could not look: nothing is deleted.
        ShowErrorMessage(e);
        return;
    }
    if (refusal) {
        employees::ShowRefusal(*refusal);
        return;
    }
    // The grid is reloaded and the key stage restored whether or not the user confirms.
    if (DeleteConfirmation())
        employees::DeleteEmployee(gTFN, txtMelliCode->text());
    LoadEmployeeGrid();
    backToKeyStage();
}

// Clears and disables the key stage, then closes the window the same way cmdExit does.
void frmKarkonan::cmdKeyReturn_Click()
{
    ClearFrameControls(kFramKey, this);
    DisableFrameControls(kFramKey, this);
    cmdExit_Click();
}

void frmKarkonan::cmdDataReturn_Click()
{
    ClearFrameControls(kFramData, this);
    DisableFrameControls(kFramData, this);
    chkAutoSearch->setEnabled(false);
    ClearFrameControls(kFramKey, this);
    EnableFrameControls(kFramKey, this);
    cmdDelete->setEnabled(false);
    mRecordExists = false;
    txtMelliCode->setFocus();
}

void frmKarkonan::cmdExit_Click()
{
    cmdExit->setFocus();
    // done also stops a waiting name search.
    done(QDialog::Rejected);
}

void frmKarkonan::optIrani_Click()
{
    lblMelliCode->setText(kLblMelliCodeIrani);
    lblMelliCode->setToolTip(kTipMelliCodeIrani);
    txtMelliCode->setToolTip(kTipMelliCodeIrani);
    setControlTag(txtMelliCode, QStringLiteral("+DigitOnly+N"));
}

void frmKarkonan::optKhareji_Click()
{
    lblMelliCode->setText(kLblMelliCodeKhareji);
    lblMelliCode->setToolTip(kTipMelliCodeKhareji);
    txtMelliCode->setToolTip(kTipMelliCodeKhareji);
    // The foreign tag adds +EN to the Iranian tag, so a passport number accepts more than the
    // national code does.
    setControlTag(txtMelliCode, QStringLiteral("+DigitOnly+N+EN"));
}

// An empty code changes nothing. A code that reads as 1 (for example "1" or " 01") fixes the
// country to employees::kIran and locks it. Any other code unlocks the country and empties it, but
// only once the data stage is open.
void frmKarkonan::dcbMelliatCode_Change()
{
    const QString code = BoundValue(dcbMelliatCode);
    if (code.isEmpty())
        return;
    if (codeNumber(code) == 1) {
        SetBoundValue(dcbKeshvarCode, employees::kIran);
        dcbKeshvarCode->setEnabled(false);
        setBackColor(dcbKeshvarCode, disabledBackColor());
        return;
    }
    // A foreigner's country must be chosen, once the data stage is open.
    if (cmdKeyOk->isEnabled())
        return;
    dcbKeshvarCode->setEnabled(true);
    setBackColor(dcbKeshvarCode, gActiveBackColor);
    FormKeys::clearBoundValue(dcbKeshvarCode);
}

// A disabled box is also emptied, so cmdDataOk_Click never saves text left over from an earlier
// choice.
void frmKarkonan::setOtherBoxState(QLineEdit *box, bool enabled)
{
    if (enabled) {
        box->setEnabled(true);
        setBackColor(box, gActiveBackColor);
    } else {
        setBackColor(box, disabledBackColor());
        box->clear();
        box->setEnabled(false);
    }
}

void frmKarkonan::dcbSemat_Change()
{
    setOtherBoxState(txtSematSayer, BoundValue(dcbSemat) == employees::kOtherPosition);
}

// With no insurance, both the number box and the description box are emptied and locked. Otherwise
// the number box opens, with a caption chosen by the type, and the description box opens only for
// employees::kOtherInsurance.
void frmKarkonan::dcbBimehType_Change()
{
    const QString code = BoundValue(dcbBimehType);
    if (code == employees::kNoInsurance) {
        setOtherBoxState(txtInsuNo, false);
        setOtherBoxState(txtBimehSayer, false);
        return;
    }
    LabelBimeNO->setText(code == employees::kEmployeeNumber ? kLblBimeNoEmployee
                                                            : kLblBimeNoInsurance);
    setOtherBoxState(txtInsuNo, true);
    setOtherBoxState(txtBimehSayer, code == employees::kOtherInsurance);
}

// Compares the row's MelliatCode text with the kOptKhareji caption. An empty record leaves the
// radio unchanged.
void frmKarkonan::chooseOptionFromRow()
{
    const QSqlRecord r = mPanel->currentRecord();
    if (r.isEmpty())
        return;
    if (r.value(QStringLiteral("MelliatCode")).toString() == kOptKhareji)
        optKhareji->setChecked(true);
    else
        optIrani->setChecked(true);
}

void frmKarkonan::OpenGridRow()
{
    const QSqlRecord r = mPanel->currentRecord();
    if (r.isEmpty())
        return;
    // Puts the row's code in the key box and replays cmdKeyOk_Click, as if the user had typed the
    // code.
    txtMelliCode->setText(r.value(QStringLiteral("MelliCode")).toString());
    ClearFrameControls(kFramData, this);
    cmdKeyOk_Click();
}

void frmKarkonan::DeleteGridRow()
{
    const QSqlRecord r = mPanel->currentRecord();
    if (r.isEmpty())
        return;
    // cmdKeyOk_Click then sets cmdDelete again, enabled or not, depending on whether the record
    // was found.
    cmdDelete->setEnabled(true);
    // The row's nationality decides the key check, as when the row is opened.
    chooseOptionFromRow();
    txtMelliCode->setText(r.value(QStringLiteral("MelliCode")).toString());
    // Opens the record first, so cmdDelete_Click checks and deletes the code now in the key box;
    // the delete then returns to the key stage.
    cmdKeyOk_Click();
    cmdDelete_Click();
    if (QTableView *grid = mPanel->grid())
        grid->setFocus();
}
