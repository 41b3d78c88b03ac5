/*
 * Provides a two-stage window for a payer's monthly summary list, with a grid of saved lists below
 * it. The key stage takes the year, the month and the locked list type. Its confirmation loads
 * this month's salary totals, the earlier months' totals and any saved row, then enables the data
 * stage. The data stage's OK inserts or updates the row, chosen by mRecordExists, then clears both
 * stages and reloads the grid. mRecordExists is set only on opening and by each key confirmation.
 * The grid panel's open and delete actions copy a row's key into the key boxes and run that same
 * confirmation.
 */
#include "frmKholList.h"

#include "CodingHelpers.h"
#include "DateEntryBoxes.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "KholListRules.h"
#include "KholListTexts.h"
#include "Messages.h"
#include "ShamsiDate.h"
#include "State.h"
#include "SummaryBrowse.h"
#include "SummaryTotals.h"
#include "Ui.h"
#include "Windows.h"
#include "rptKhol.h"

#include <QCheckBox>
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
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

using namespace core;

namespace summary {

namespace {

// The frame helpers find these frames by object name, so these texts must match the names set in
// buildControls.
const QString kFramKey = QStringLiteral("framKey");
const QString kFramData = QStringLiteral("framData");
// This is the cheque group box's object name; its caption is summary::kFramCheque.
const QString kFramChequeName = QStringLiteral("framCheque");
const QString kPicChequeDate = QStringLiteral("picChequeDate");

// The digits each box takes: as many as its column and its field of the summary
// list file hold, whatever its separators.
constexpr int kJariDigits = 15;
constexpr int kGablDigits = 17;
constexpr int kKarkonanDigits = 6;
constexpr int kKharejiDigits = 4;

// Takes the text first and the title second. It always uses the warning style.
void warn(const QString &text, const QString &title)
{
    platform::MsgBox(text, kStyleWarning, title);
}

} // namespace

// Esc is handled by the window's own ladder of three actions: the search panel's cancel, the data
// stage's return and the key stage's return.
frmKholList::frmKholList(QWidget *parent) : core::FormWindow(parent, Esc::OwnLadder)
{
    setObjectName(QStringLiteral("frmKholList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kLblMain);
    buildControls();

    // The first lambda dereferences mPanel, which is only assigned below. The ladder must not run
    // before the constructor ends.
    m_keys = new FormKeys(this);
    m_keys->setEscLadder([this] { mPanel->cmdCancel_Search_Click(); },
                         [this] { cmdDataReturn_Click(); }, [this] { cmdKeyReturn_Click(); });
    // Reaching the OK button confirms the key: Enter in the last key box does it.
    m_keys->actOnFocus(cmdKeyOk);

    // The panel takes over the grid controls that buildControls created under the same name
    // "dbgLetter_Topic". buildControls must therefore run first.
    mPanel =
        new GridSearchPanel(this, QStringLiteral("dbgLetter_Topic"), SummaryGridPanelOptions());
    // The loader also serves reloadGrid after saves and deletes. The open and delete hooks route
    // the grid's row actions through the key stage.
    mPanel->setLoader([this] { reloadGrid(); });
    mPanel->setOpenRow([this] { OpenGridRow(); });
    mPanel->setDeleteRow([this] { DeleteGridRow(); });

    connect(cmdKeyOk, &QPushButton::clicked, this, &frmKholList::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmKholList::cmdKeyReturn_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmKholList::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmKholList::cmdDataReturn_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKholList::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmKholList::cmdExit_Click);
    connect(cmdPrintKhol, &QPushButton::clicked, this, &frmKholList::cmdPrintKhol_Click);
    connect(cmdSearchBankName, &QPushButton::clicked, this, &frmKholList::cmdSearchBankName_Click);
    connect(dcbNahveyePardakht, &QComboBox::currentIndexChanged, this,
            &frmKholList::dcbNahveyePardakht_Change);
    // Every change of the list type is routed to dcbKholListType_Change, which forces it back to
    // kKholListType.
    connect(dcbKholListType, &QComboBox::currentIndexChanged, this,
            &frmKholList::dcbKholListType_Change);

    // Amount and count boxes show "#,##0" after every change; the four that make
    // up the payable amount recompute it.
    const QList<QLineEdit *> payable = {txtJariTax, txtJariJarimeDo, txtJariJarimeBist,
                                        txtJariBedehiTax};
    // txtMablagPardakhti is formatted too, but it is not a payable box. Writing the computed
    // amount into it therefore does not recompute again.
    for (QLineEdit *box :
         {txtJariSumHogog, txtJariSumMashmol, txtJariTax, txtJariJarimeDo, txtJariJarimeBist,
          txtJariBedehiTax, txtGablSumHogog, txtGablSumMashmol, txtGablTax, txtGablJarimeDo,
          txtGablJarimeBist, txtGablBedehiTax, txtKarkonanNo, txtKharejiNo, txtMablagPardakhti}) {
        const bool recomputes = payable.contains(box);
        connect(box, &QLineEdit::textChanged, this,
                [this, box, recomputes] { amountChanged(box, recomputes); });
    }

    // The filter gives the year box its focus handling and locks the list type combo.
    txtTaxYear->installEventFilter(this);
    dcbKholListType->installEventFilter(this);
    // The year box is excluded below, so no box gets select-all installed twice. Boxes whose names
    // contain an underscore are left out.
    installSelectAllOnFocus(txtTaxYear);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QLatin1String("txt")) &&
            !box->objectName().contains(u'_') && box != txtTaxYear)
            installSelectAllOnFocus(box);
}

frmKholList::~frmKholList() = default;

// Creates every control member that the constructor then connects. It must run before any
// connection or any lookup by name.
void frmKholList::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(4);
    // makeTitle returns the label, and its parent widget is what goes into the layout.
    outer->addWidget(makeTitle(this, QStringLiteral("lblMain"), kLblMain, core::TitleSize::Largest)
                         ->parentWidget());

    // Key stage beside the button strip.
    auto *top = new QHBoxLayout;
    outer->addLayout(top);
    framKey = makeFrame(this, kFramKey);
    auto *kl = new QGridLayout(framKey);
    // The year takes four digits; the tag "+N" marks it required, as the date loop below relies on
    // for its boxes.
    txtTaxYear = makeBox(framKey, QStringLiteral("txtTaxYear"), 4, QStringLiteral("+DigitOnly+N"));
    txtTaxYear->setToolTip(kTipTaxYear);
    // The width is five zeros plus 16 pixels, enough for four digits and the frame.
    txtTaxYear->setFixedWidth(txtTaxYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                              16);
    // Builds a combo that cannot be typed into and that sizes to its items, tagged for the frame
    // helpers.
    auto combo = [](QWidget *parent, const char *name, const char *tag) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(false);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        setControlTag(c, QLatin1String(tag));
        return c;
    };
    dcbTaxMonth = combo(framKey, "dcbTaxMonth", "+N+FA");
    dcbKholListType = combo(framKey, "dcbKholListType", "+N+FA");
    // The box is read-only and takes focus only by click, so Tab skips it; it is also absent from
    // the tab order below. It shows the payer's TFN left to right.
    TextTFN = makeBox(framKey, QStringLiteral("TextTFN"), 12);
    TextTFN->setReadOnly(true);
    TextTFN->setFocusPolicy(Qt::ClickFocus);
    TextTFN->setLayoutDirection(Qt::LeftToRight);
    cmdKeyOk = makeButton(framKey, QStringLiteral("cmdKeyOk"), kCaptionKeyOk);
    cmdKeyReturn = makeButton(framKey, QStringLiteral("cmdKeyReturn"), kCaptionKeyReturn);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblTaxYear"), kLblTaxYear), 0, 0);
    kl->addWidget(txtTaxYear, 0, 1);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblTaxMonth"), kLblTaxMonth), 0, 2);
    kl->addWidget(dcbTaxMonth, 0, 3);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblKholListType"), kLblKholListType), 0, 4);
    kl->addWidget(dcbKholListType, 0, 5);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblTFN"), kLblTFN), 1, 0);
    kl->addWidget(TextTFN, 1, 1, 1, 3);
    kl->addWidget(cmdKeyOk, 1, 4);
    kl->addWidget(cmdKeyReturn, 1, 5);
    top->addWidget(framKey, 1);

    picButtons = makeFrame(this, QStringLiteral("picButtons"));
    auto *bl = new QVBoxLayout(picButtons);
    cmdDelete = makeButton(picButtons, QStringLiteral("cmdDelete"), kCaptionDelete);
    cmdPrintKhol = makeButton(picButtons, QStringLiteral("cmdPrintKhol"), kCaptionPrintKhol);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCaptionExit);
    bl->addWidget(cmdDelete);
    bl->addWidget(cmdPrintKhol);
    bl->addWidget(cmdExit);
    top->addWidget(picButtons);

    // Data stage: the amount table (description, this month, earlier months)
    // on the right, the counts, dates and payment on the left.
    framData = makeFrame(this, kFramData);
    auto *dl = new QHBoxLayout(framData);
    auto *table = new QGridLayout;
    dl->addLayout(table, 3);
    auto header = [this](const char *name, const QString &text) {
        QLabel *l = makeLabel(framData, QLatin1String(name), text);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    table->addWidget(header("lblHeadSharh", kHeadSharh), 0, 0);
    table->addWidget(header("lblHeadJari", kHeadJari), 0, 1);
    table->addWidget(header("lblHeadGabl", kHeadGabl), 0, 2);
    // The box fields are references to the member pointers, so the loop below assigns the members
    // themselves.
    struct Row
    {
        const char *label;
        const QString &caption;
        const char *jari;
        QLineEdit *&jariBox;
        const char *gabl;
        QLineEdit *&gablBox;
        bool readOnly;
    };
    // The first three rows are summed by the confirmation: read-only and required this month.
    // Penalties and debt are typed. Every earlier-months box can be typed and none is required.
    const Row rows[] = {
        {"LabelHogogPardakhty", kRowSumHogog, "txtJariSumHogog", txtJariSumHogog, "txtGablSumHogog",
         txtGablSumHogog, true},
        {"LabelHogogMashmol", kRowSumMashmol, "txtJariSumMashmol", txtJariSumMashmol,
         "txtGablSumMashmol", txtGablSumMashmol, true},
        {"lblRowTax", kRowTax, "txtJariTax", txtJariTax, "txtGablTax", txtGablTax, true},
        {"lblRowJarimeDo", kRowJarimeDo, "txtJariJarimeDo", txtJariJarimeDo, "txtGablJarimeDo",
         txtGablJarimeDo, false},
        {"lblRowJarimeBist", kRowJarimeBist, "txtJariJarimeBist", txtJariJarimeBist,
         "txtGablJarimeBist", txtGablJarimeBist, false},
        {"lblRowBedehi", kRowBedehi, "txtJariBedehiTax", txtJariBedehiTax, "txtGablBedehiTax",
         txtGablBedehiTax, false},
    };
    int r = 1;
    for (const Row &row : rows) {
        QLabel *l = makeLabel(framData, QLatin1String(row.label), row.caption);
        l->setWordWrap(true);
        table->addWidget(l, r, 0);
        // Only read-only boxes get "+N". Typed penalty and debt boxes may stay empty.
        row.jariBox = makeAmountBox(framData, QLatin1String(row.jari), kJariDigits,
                                    row.readOnly ? QStringLiteral("+DigitOnly+N")
                                                 : QStringLiteral("+DigitOnly"));
        row.jariBox->setReadOnly(row.readOnly);
        row.gablBox = makeAmountBox(framData, QLatin1String(row.gabl), kGablDigits,
                                    QStringLiteral("+DigitOnly"));
        table->addWidget(row.jariBox, r, 1);
        table->addWidget(row.gablBox, r, 2);
        ++r;
    }
    // The loop keeps no label pointers, so these two are fetched back by their object names.
    LabelHogogPardakhty = framData->findChild<QLabel *>(QStringLiteral("LabelHogogPardakhty"));
    LabelHogogMashmol = framData->findChild<QLabel *>(QStringLiteral("LabelHogogMashmol"));
    txtJariSumHogog->setToolTip(kTipJariSumHogogDesign);
    table->setColumnStretch(0, 3);
    table->setColumnStretch(1, 1);
    table->setColumnStretch(2, 1);

    auto *side = new QGridLayout;
    dl->addLayout(side, 2);
    // Both date entry sets share mSkipSelectAll with the window.
    mRozname = DateEntryBoxes::create(framData, QStringLiteral("picRoznameDate"),
                                      QStringLiteral("txtRozname"), &mSkipSelectAll);
    // This box is filled by the confirmation with the count of salary rows.
    txtKarkonanNo = makeAmountBox(framData, QStringLiteral("txtKarkonanNo"), kKarkonanDigits,
                                  QStringLiteral("+DigitOnly+N"));
    txtKarkonanNo->setReadOnly(true);
    txtKharejiNo = makeAmountBox(framData, QStringLiteral("txtKharejiNo"), kKharejiDigits,
                                 QStringLiteral("+DigitOnly"));
    dcbNahveyePardakht = combo(framData, "dcbNahveyePardakht", "+N+FA");
    dcbNahveyePardakht->setToolTip(kTipNahveyePardakht);
    // The box is required and recomputed from the four payable boxes. The payment method decides
    // whether it can be typed or is held at 0.
    txtMablagPardakhti = makeAmountBox(framData, QStringLiteral("txtMablagPardakhti"), kJariDigits,
                                       QStringLiteral("+DigitOnly+N"));
    QLabel *roznameLabel = makeLabel(framData, QStringLiteral("lblRoznameDate"), kLblRoznameDate);
    roznameLabel->setWordWrap(true);
    side->addWidget(roznameLabel, 0, 0);
    side->addWidget(mRozname->pictureBox(), 0, 1, Qt::AlignLeading);
    side->addWidget(makeLabel(framData, QStringLiteral("lblKarkonanNo"), kLblKarkonanNo), 1, 0);
    side->addWidget(txtKarkonanNo, 1, 1);
    side->addWidget(makeLabel(framData, QStringLiteral("lblKharejiNo"), kLblKharejiNo), 2, 0);
    side->addWidget(txtKharejiNo, 2, 1);
    side->addWidget(makeLabel(framData, QStringLiteral("lblNahveyePardakht"), kLblNahveyePardakht),
                    3, 0);
    side->addWidget(dcbNahveyePardakht, 3, 1);
    side->addWidget(makeLabel(framData, QStringLiteral("lblMablagPardakhti"), kLblMablagPardakhti),
                    4, 0);
    side->addWidget(txtMablagPardakhti, 4, 1);

    // The cheque: a frame of the data stage, required for a non-cash payment.
    framCheque = new QGroupBox(summary::kFramCheque, framData);
    framCheque->setObjectName(kFramChequeName);
    setControlTag(framCheque, QStringLiteral("+N"));
    auto *cl = new QGridLayout(framCheque);
    // The serial and account number are required digit boxes, 15 and 13 characters long.
    txtChequeSeriNo =
        makeBox(framCheque, QStringLiteral("txtChequeSeriNo"), 15, QStringLiteral("+DigitOnly+N"));
    mCheque = DateEntryBoxes::create(framCheque, kPicChequeDate, QStringLiteral("txtCheque"),
                                     &mSkipSelectAll);
    txtHesabNo =
        makeBox(framCheque, QStringLiteral("txtHesabNo"), 13, QStringLiteral("+DigitOnly+N"));
    // The list is filled from coding entry 8 by FillBankList, with each item's data holding the
    // bank code.
    cmbBankName = combo(framCheque, "cmbBankName", "+FA+N");
    cmbBankName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbBankName->setMinimumContentsLength(12);
    cmdSearchBankName =
        makeButton(framCheque, QStringLiteral("cmdSearchBankName"), kCaptionSearchBankName);
    cmdSearchBankName->setToolTip(kTipSearchBankName);
    // No wider than its caption: the bank list beside it keeps the room for the
    // longest bank name.
    cmdSearchBankName->setFixedWidth(
        cmdSearchBankName->fontMetrics().horizontalAdvance(cmdSearchBankName->text()) + 24);
    // The branch name box is required and tagged "+N+FA+DigitOnly".
    txtShobeName =
        makeBox(framCheque, QStringLiteral("txtShobeName"), 25, QStringLiteral("+N+FA+DigitOnly"));
    cl->addWidget(makeLabel(framCheque, QStringLiteral("lblChequeSeriNo"), kLblChequeSeriNo), 0, 0);
    cl->addWidget(txtChequeSeriNo, 0, 1);
    cl->addWidget(makeLabel(framCheque, QStringLiteral("lblChequeDate"), kLblChequeDate), 0, 2);
    cl->addWidget(mCheque->pictureBox(), 0, 3, Qt::AlignLeading);
    cl->addWidget(makeLabel(framCheque, QStringLiteral("lblHesabNo"), kLblHesabNo), 1, 0);
    cl->addWidget(txtHesabNo, 1, 1);
    cl->addWidget(makeLabel(framCheque, QStringLiteral("lblBankName"), kLblBankName), 1, 2);
    auto *bank = new QHBoxLayout;
    bank->addWidget(cmbBankName, 1);
    bank->addWidget(cmdSearchBankName);
    cl->addLayout(bank, 1, 3);
    cl->addWidget(makeLabel(framCheque, QStringLiteral("lblShobeName"), kLblShobeName), 2, 0);
    cl->addWidget(txtShobeName, 2, 1, 1, 3);
    side->addWidget(framCheque, 5, 0, 1, 2);

    // The date boxes: digits only, required, and their lengths bind text the
    // window writes as well ("389" completed to "13389" is cut to "1338").
    for (DateEntryBoxes *d : {mRozname, mCheque}) {
        setControlTag(d->pictureBox(), QStringLiteral("+N"));
        // Lengths come from dates:: constants, for example the year box takes kYearLength
        // characters.
        const std::pair<QLineEdit *, int> parts[] = {{d->yearBox(), dates::kYearLength},
                                                     {d->monthBox(), dates::kMonthLength},
                                                     {d->dayBox(), dates::kDayLength}};
        for (const auto &[box, length] : parts) {
            setControlTag(box, QStringLiteral("+DigitOnly+N"));
            box->setMaxLength(length);
        }
    }

    auto *dataButtons = new QHBoxLayout;
    cmdDataOk = makeButton(framData, QStringLiteral("cmdDataOk"), kCaptionDataOk);
    cmdDataReturn = makeButton(framData, QStringLiteral("cmdDataReturn"), kCaptionDataReturn);
    dataButtons->addStretch(1);
    dataButtons->addWidget(cmdDataOk);
    dataButtons->addWidget(cmdDataReturn);
    dataButtons->addStretch(1);
    side->addLayout(dataButtons, 6, 0, 1, 2);
    side->setColumnStretch(1, 1);
    outer->addWidget(framData);

    // The grid of saved lists with its search panel.
    framBrows = makeFrame(this, QStringLiteral("framBrows"));
    // The layout is owned by framBrows and filled by createControls.
    new QVBoxLayout(framBrows);
    // The name must match the one the GridSearchPanel constructor uses.
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgLetter_Topic"), true);
    // The check box is fetched by name, since createControls returns no pointer to it.
    chkAutoSearch = framBrows->findChild<QCheckBox *>(QStringLiteral("chkAutoSearch"));
    outer->addWidget(framBrows, 1);

    // Tab order.
    QWidget *order[] = {txtTaxYear,
                        dcbTaxMonth,
                        dcbKholListType,
                        cmdKeyOk,
                        cmdKeyReturn,
                        txtJariSumHogog,
                        txtJariSumMashmol,
                        txtJariTax,
                        txtJariJarimeDo,
                        txtJariJarimeBist,
                        txtJariBedehiTax,
                        txtGablSumHogog,
                        txtGablSumMashmol,
                        txtGablTax,
                        txtGablJarimeDo,
                        txtGablJarimeBist,
                        txtGablBedehiTax,
                        mRozname->yearBox(),
                        mRozname->monthBox(),
                        mRozname->dayBox(),
                        txtKarkonanNo,
                        txtKharejiNo,
                        dcbNahveyePardakht,
                        txtMablagPardakhti,
                        txtChequeSeriNo,
                        mCheque->yearBox(),
                        mCheque->monthBox(),
                        mCheque->dayBox(),
                        txtHesabNo,
                        cmbBankName,
                        cmdSearchBankName,
                        txtShobeName,
                        cmdDataOk,
                        cmdDataReturn,
                        cmdDelete,
                        cmdPrintKhol,
                        cmdExit};
    // The widgets are numbered 0 to 36 in the order of the array above, and applyTabOrder works
    // from these TabIndex values.
    int index = 0;
    for (QWidget *w : order)
        w->setProperty("TabIndex", index++);
    applyTabOrder(this);

    resize(1010, 734); // with its frame, within 1024 x 768
}

bool frmKholList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtTaxYear) {
        if (event->type() == QEvent::FocusIn) {
            txtTaxYear_GotFocus();
        } else if (event->type() == QEvent::FocusOut) {
            // Losing focus to a popup or to another window leaves the year as typed. Only a real
            // move within the window normalizes it.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                txtTaxYear_LostFocus();
        }
    } else if (watched == dcbKholListType) {
        // The list type is locked: it takes the focus, but no choice.
        switch (event->type()) {
        // Mouse and wheel events are swallowed, so no item can be picked.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        // Only Tab, Backtab, Return, Enter and Escape reach the combo. Every other key, including
        // the arrows, is swallowed and cannot change the choice.
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return &&
                   key != Qt::Key_Enter && key != Qt::Key_Escape;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns the first four characters of ShamsiDate()'s text.
QString frmKholList::currentYear() const
{
    return ShamsiDate().left(4);
}

// Resets everything each time the window opens.
void frmKholList::Form_Load()
{
    // Each opening starts from the design state.
    mRecordExists = false;
    mSkipSelectAll = false;
    chkAutoSearch->setChecked(true);
    ClearFrameControls(kFramData, this);
    ClearFrameControls(kFramKey, this);
    EnableFrameControls(kFramKey, this);
    cmdKeyOk->setEnabled(true);
    txtJariSumHogog->setToolTip(kTipJariSumHogogDesign);
    for (QLineEdit *box : {txtKarkonanNo, txtJariSumMashmol, txtJariTax})
        box->setToolTip(QString());

    DisableFrameControls(kFramData, this);
    chkAutoSearch->setEnabled(false);
    AdjustFrameButtons(QStringLiteral("StartProgram"), this);
    cmdPrintKhol->setEnabled(false);
    mPanel->start(GridSearchPanel::Search);
    // These globals are set for the search panel started just above.
    gSearchSimilar = true;
    gSortAscending = true;

    try {
        // With no single payer, the window is already being closed, so the codings and the grid
        // are not loaded.
        if (!LoadPayerTFN())
            return;
        FillCodingCombo(QStringLiteral("4"), dcbTaxMonth);
        FillCodingCombo(QStringLiteral("14"), dcbKholListType);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    // Called directly so the fixed list type is chosen even when filling the combo raised no
    // change.
    dcbKholListType_Change();
    txtTaxYear->setText(currentYear());
    try {
        LoadKholListGrid();
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    txtTaxYear->setFocus();
}

bool frmKholList::LoadPayerTFN()
{
    // The payer table must hold exactly one row. Zero or several rows end the program after the
    // note.
    platform::Connection c(gConnStr);
    const platform::Rows payers = c.select(QStringLiteral("SELECT * FROM ZELtbKarfarma "));
    if (payers.size() != 1) {
        warn(payers.isEmpty() ? kMsgNoPayer : kMsgManyPayers, kTitleNote);
        platform::EndProcess();
        // Under a test hook the process goes on: the window closes instead.
        done(QDialog::Rejected);
        return false;
    }
    // Only shown here. The statements' key takes the TFN from gTFN, not from this box.
    TextTFN->setText(payers.first().value(QStringLiteral("TFN")).toString());
    return true;
}

void frmKholList::LoadKholListGrid()
{
    mPanel->setRows(SummaryGridColumns(), LoadSummaryRows());
    // A column is at least as wide as its whole title.
    if (QTableView *grid = mPanel->grid()) {
        QHeaderView *header = grid->horizontalHeader();
        // Widens each visible column of nonzero width to its title's hint. Example: a section of
        // 40 with a hint of 70 becomes 70, and a wider one keeps its size.
        for (int i = 0; i < header->count(); ++i)
            if (!grid->isColumnHidden(i) && header->sectionSize(i) > 0)
                header->resizeSection(i,
                                      std::max(header->sectionSize(i), header->sectionSizeHint(i)));
    }
}

// Failures are reported here and not passed on, so callers that reload after a save or delete go
// on.
void frmKholList::reloadGrid()
{
    try {
        LoadKholListGrid();
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

// SetBoundValue fires currentIndexChanged, which calls back here. By then the value equals
// kKholListType, so the recursion stops after one round.
void frmKholList::dcbKholListType_Change()
{
    if (BoundValue(dcbKholListType) != kKholListType)
        SetBoundValue(dcbKholListType, kKholListType);
}

// An empty year box gets the current year on entry, which covers backToKeyStage, where the key
// boxes are cleared and the year takes focus.
void frmKholList::txtTaxYear_GotFocus()
{
    if (txtTaxYear->text().isEmpty())
        txtTaxYear->setText(currentYear());
}

// Rewrites only when NormalizeYear changed the text, so an unchanged year raises no textChanged.
void frmKholList::txtTaxYear_LostFocus()
{
    const QString year = NormalizeYear(txtTaxYear->text());
    if (year != txtTaxYear->text())
        txtTaxYear->setText(year);
}

// setText raises textChanged again. The nested call finds the text already formatted and takes the
// else branch, which puts the cursor at the end.
void frmKholList::amountChanged(QLineEdit *box, bool recomputes)
{
    const QString formatted = FormatAmountBox(box->text());
    if (formatted != box->text()) {
        box->setText(formatted); // its nested change finds the text formatted
    } else {
        box->deselect();
        box->setCursorPosition(box->text().size());
    }
    // A list handed in without payment keeps its paid amount at 0.
    if (recomputes && !PaymentMethodFor(BoundValue(dcbNahveyePardakht)).paidZero)
        txtMablagPardakhti->setText(
            ComputePayableAmount(txtJariTax->text(), txtJariJarimeDo->text(),
                                 txtJariJarimeBist->text(), txtJariBedehiTax->text()));
}

// Also called after the coding window, so a bank added there shows up.
void frmKholList::FillBankList()
{
    FillCodingComboBox(QStringLiteral("8"), cmbBankName);
    // As wide as the longest bank name: the table of amounts beside the cheque
    // frame gives way (its captions wrap) before the window has to grow.
    keepRoomForItems(cmbBankName);
}

// Binds coding entries with MCode 9, sorted by the numeric value of SCode. The combo shows SDesc,
// and its bound value is SCode. A failed bind only shows a note.
void frmKholList::LoadPaymentMethods()
{
    const bool bound = BindDataCombo(
        QStringLiteral("SELECT * FROM ZELtbCoding WHERE MCode = ? ORDER BY val(SCode)"),
        {QStringLiteral("9")}, dcbNahveyePardakht, QStringLiteral("SDesc"), QStringLiteral("SCode"),
        true);
    if (!bound)
        warn(kMsgNoPaymentMethods, kTitleNote);
}

// Takes the type and the month from the combos' bound codes and the year as typed. It is read
// again after stage changes, which may have cleared the boxes.
KholKey frmKholList::currentKey() const
{
    return {gTFN, BoundValue(dcbKholListType), txtTaxYear->text(), BoundValue(dcbTaxMonth)};
}

// Runs in order: check the key, switch stages, apply the payment method, load totals, load any
// saved row. A failure partway is handled by the catch below.
void frmKholList::cmdKeyOk_Click()
{
    if (!RequireFields(kFramKey, this))
        return;
    // Clears the OK button's default role, so Enter in the data stage does not confirm the key
    // again.
    FormKeys::clearDefault(cmdKeyOk);
    try {
        // One connection serves both the totals and the saved row.
        platform::Connection c(gConnStr);
        // The stages are switched before anything is read, so the data stage is open even if a
        // read below throws.
        DisableFrameControls(kFramKey, this);
        EnableFrameControls(kFramData, this);
        chkAutoSearch->setEnabled(true);
        LoadPaymentMethods();
        FillBankList();
        // Applies the state of whatever payment method is chosen to the cheque frame and the paid
        // amount.
        dcbNahveyePardakht_Change();
        txtJariJarimeDo->setFocus();

        txtKarkonanNo->setToolTip(kTipKarkonanNo);
        txtJariSumHogog->setToolTip(kTipJariSumHogog);
        txtJariSumMashmol->setToolTip(kTipJariSumMashmol);
        txtJariTax->setToolTip(kTipJariTax);
        for (QLineEdit *box : {txtJariSumMashmol, txtGablSumMashmol}) {
            box->setEnabled(true);
            setBackColor(box, gActiveBackColor);
        }

        const KholKey key = currentKey();
        const KholTotals totals =
            LoadKholTotals(c, key.TFN, key.KholListType, key.TaxYear, key.TaxMonth);
        // A month with no salary rows shows the warning and returns to the key stage. Nothing else
        // is loaded.
        if (totals.current.isEmptyMonth()) {
            warn(kMsgNoSalaryRows, kTitleWarning);
            cmdDataReturn_Click();
            return;
        }
        txtJariSumHogog->setText(AmountText(totals.current.JariSumHogog));
        txtJariSumMashmol->setText(AmountText(totals.current.JariSumMashmol));
        txtJariTax->setText(AmountText(totals.current.JariTax));
        txtKarkonanNo->setText(QString::number(totals.current.KarkonanNo));

        const EarlierMonthsTotals &earlier = totals.earlier;
        // In the first month, the typed earlier penalties and debt also show 0. For later months,
        // only the three summed boxes are written and the typed ones stay as cleared.
        if (earlier.firstMonth) {
            for (QLineEdit *box : {txtGablSumHogog, txtGablSumMashmol, txtGablTax, txtGablJarimeDo,
                                   txtGablJarimeBist, txtGablBedehiTax})
                box->setText(QStringLiteral("0"));
        } else {
            txtGablSumHogog->setText(AmountText(earlier.GablSumHogog));
            txtGablSumMashmol->setText(AmountText(earlier.GablSumMashmol));
            txtGablTax->setText(AmountText(earlier.GablTax));
        }

        // A saved row then replaces the earlier-months boxes and the typed boxes. This month's
        // three sums and the row count keep the freshly read values, so saving again writes the
        // current sums.
        const std::optional<KholRecord> saved = LoadKholRecord(c, key);
        mRecordExists = saved.has_value();
        if (saved) {
            loadSavedList(*saved);
            cmdDelete->setEnabled(true);
        } else {
            cmdDelete->setEnabled(false);
        }
        // Printing needs a saved row, since cmdPrintKhol_Click prints what is stored.
        cmdPrintKhol->setEnabled(mRecordExists);
    } catch (const platform::Exception &e) {
        // The window stays as far as the confirmation got; the data stage's
        // return (or Esc) leaves it.
        ShowErrorMessage(e);
    }
}

void frmKholList::loadSavedList(const KholRecord &r)
{
    txtJariJarimeDo->setText(r.JariJarimeDo);
    txtJariJarimeBist->setText(r.JariJarimeBist);
    txtJariBedehiTax->setText(r.JariBedehiTax);
    txtGablSumHogog->setText(r.GablSumHogog);
    txtGablSumMashmol->setText(r.GablSumMashmol);
    txtGablTax->setText(r.GablTax);
    txtGablJarimeDo->setText(r.GablJarimeDo);
    txtGablJarimeBist->setText(r.GablJarimeBist);
    txtGablBedehiTax->setText(r.GablBedehiTax);
    mRozname->setValue(r.RoznameDate);
    txtKharejiNo->setText(r.KharejiNo);
    // Choosing the method fires dcbNahveyePardakht_Change, which may clear the cheque frame. The
    // cheque fields are therefore written after it.
    SetBoundValue(dcbNahveyePardakht, r.NahveyePardakht);
    txtChequeSeriNo->setText(r.ChequeSeriNo);
    mCheque->setValue(r.ChequeDate);
    // The bank is stored as code text and matched to the item data by number. An empty or
    // unmatched code leaves the combo's current choice.
    if (!r.BankName.isEmpty()) {
        const int code = PaymentMethodNumber(r.BankName);
        for (int i = 0; i < cmbBankName->count(); ++i)
            if (cmbBankName->itemData(i).toInt() == code) {
                cmbBankName->setCurrentIndex(i);
                break;
            }
    }
    txtShobeName->setText(r.ShobeName);
    txtHesabNo->setText(r.HesabNo);
    // Last: the writes above recompute the paid amount.
    txtMablagPardakhti->setText(r.MablagPardakhti);
}

// An unknown method, such as no choice, changes nothing.
void frmKholList::dcbNahveyePardakht_Change()
{
    const PaymentMethodState s = PaymentMethodFor(BoundValue(dcbNahveyePardakht));
    if (!s.known)
        return;
    // Clearing disables the cheque frame, and a cheque method enables it. Any other known method
    // leaves the frame as it was.
    if (s.clearCheque) {
        ClearFrameControls(kFramChequeName, this);
        DisableFrameControls(kFramChequeName, this);
    } else if (s.chequeEnabled) {
        EnableFrameControls(kFramChequeName, this);
    }
    txtMablagPardakhti->setEnabled(s.paidEnabled);
    setBackColor(txtMablagPardakhti, s.paidEnabled ? kDataFrameColor : disabledBackColor());
    // A list handed in without payment holds its paid amount at 0, which amountChanged then leaves
    // alone.
    if (s.paidZero)
        txtMablagPardakhti->setText(QStringLiteral("0"));
}

// Passes the coding list number and title to frmCoding through globals, then reads back
// gCodingLastCode.
void frmKholList::cmdSearchBankName_Click()
{
    gCodingMCode = QStringLiteral("8");
    gCodingTitle = kBankListTitle;
    showWindow(QStringLiteral("frmCoding"));
    // An empty code means nothing was chosen, so the list and its choice stay as they were.
    if (gCodingLastCode.isEmpty())
        return;
    try {
        // Refills the list first, so a bank just added in the coding window can be selected.
        FillBankList();
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    // "-1" clears the bank choice.
    if (gCodingLastCode == QLatin1String("-1")) {
        cmbBankName->setCurrentIndex(-1);
        return;
    }
    const int code = PaymentMethodNumber(gCodingLastCode);
    for (int i = 0; i < cmbBankName->count(); ++i)
        if (cmbBankName->itemData(i).toInt() == code) {
            cmbBankName->setCurrentIndex(i);
            break;
        }
    // Cleared once the chosen bank is selected.
    gCodingLastCode.clear();
    m_keys->focusNext();
}

// Key values come from currentKey, and amounts lose their separators through AmountValue. With no
// bank chosen, an invalid QVariant is passed, so BankValue gives the empty text. The statements
// normalize the record again.
KholRecord frmKholList::typedRecord() const
{
    KholRecord r;
    const KholKey key = currentKey();
    r.TFN = key.TFN;
    r.KholListType = key.KholListType;
    r.TaxYear = key.TaxYear;
    r.TaxMonth = key.TaxMonth;
    r.JariSumHogog = AmountValue(txtJariSumHogog->text());
    r.JariSumMashmol = AmountValue(txtJariSumMashmol->text());
    r.JariTax = AmountValue(txtJariTax->text());
    r.JariJarimeDo = AmountValue(txtJariJarimeDo->text());
    r.JariJarimeBist = AmountValue(txtJariJarimeBist->text());
    r.JariBedehiTax = AmountValue(txtJariBedehiTax->text());
    r.GablSumHogog = AmountValue(txtGablSumHogog->text());
    r.GablSumMashmol = AmountValue(txtGablSumMashmol->text());
    r.GablTax = AmountValue(txtGablTax->text());
    r.GablJarimeDo = AmountValue(txtGablJarimeDo->text());
    r.GablJarimeBist = AmountValue(txtGablJarimeBist->text());
    r.GablBedehiTax = AmountValue(txtGablBedehiTax->text());
    r.RoznameDate = mRozname->value();
    r.KarkonanNo = AmountValue(txtKarkonanNo->text());
    r.KharejiNo = AmountValue(txtKharejiNo->text());
    r.NahveyePardakht = BoundValue(dcbNahveyePardakht);
    r.ChequeSeriNo = TrimBlanks(txtChequeSeriNo->text());
    r.ChequeDate = mCheque->value();
    r.BankName =
        BankValue(cmbBankName->currentIndex() < 0 ? QVariant() : cmbBankName->currentData());
    r.ShobeName = TrimBlanks(txtShobeName->text());
    r.HesabNo = TrimBlanks(txtHesabNo->text());
    r.MablagPardakhti = AmountValue(txtMablagPardakhti->text());
    return r;
}

void frmKholList::cmdDataOk_Click()
{
    const QString method = BoundValue(dcbNahveyePardakht);
    // Method number 2 is the cheque, which also requires the cheque date boxes.
    const bool nonCash = PaymentMethodNumber(method) == 2;
    // Called with an empty name and true before the checks and again after a warning. Results
    // gather in gRequiredMissing and gFirstEmptyControl.
    CheckRequiredFields(QString(), nullptr, true);
    if (!CheckRequiredFields(kFramData, this, false))
        gRequiredMissing = true;
    if (nonCash && !CheckRequiredFields(kPicChequeDate, this, false))
        gRequiredMissing = true;
    if (gRequiredMissing) {
        gRequiredMissing = false;
        warn(kMsgRequiredData, kTitleWarning);
        if (gFirstEmptyControl)
            gFirstEmptyControl->setFocus();
        CheckRequiredFields(QString(), nullptr, true);
        return;
    }
    // A cheque payment with no amount is refused before anything is written.
    if (NonCashWithoutAmount(method, txtMablagPardakhti->text())) {
        warn(kMsgZeroPaid, kTitleWarning);
        txtMablagPardakhti->setFocus();
        return;
    }

    const KholRecord r = typedRecord();
    // A failed statement was reported; the data stage keeps what was typed.
    if (!(mRecordExists ? UpdateKholRecord(r) : InsertKholRecord(r)))
        return;

    // After a save, both stages are cleared and the grid reloads. A failed reload is only
    // reported, and the save stands.
    cmdDelete->setEnabled(false);
    cmdPrintKhol->setEnabled(false);
    backToKeyStage();
    reloadGrid();
}

// Prints the saved list of the key as it is stored, not what the boxes show.
void frmKholList::cmdPrintKhol_Click()
{
    // With no saved row for the key, the report receives an empty list.
    if (!RequireFields(kFramKey, this))
        return;
    QList<KholReportRow> rows;
    try {
        platform::Connection c(gConnStr);
        if (const std::optional<KholReportRow> row = LoadKholReportRow(c, currentKey()))
            rows.append(*row);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    ShowKholReport(rows);
}

// Clears both stages. Focusing the empty year box then fills it with the current year through
// txtTaxYear_GotFocus.
void frmKholList::backToKeyStage()
{
    ClearFrameControls(kFramData, this);
    DisableFrameControls(kFramData, this);
    chkAutoSearch->setEnabled(false);
    ClearFrameControls(kFramKey, this);
    EnableFrameControls(kFramKey, this);
    cmdKeyOk->setEnabled(true);
    txtTaxYear->setFocus();
}

void frmKholList::cmdDataReturn_Click()
{
    backToKeyStage();
    cmdDelete->setEnabled(false);
    cmdPrintKhol->setEnabled(false);
}

// Deletes the row of the current key. A failed delete leaves the data stage as it was.
void frmKholList::cmdDelete_Click()
{
    // No leaves the window exactly as it was.
    if (!DeleteConfirmation())
        return;
    if (!DeleteKholRecord(currentKey()))
        return;
    reloadGrid();
    cmdDelete->setEnabled(false);
    backToKeyStage();
}

// Clears and disables the key stage, then closes the window.
void frmKholList::cmdKeyReturn_Click()
{
    ClearFrameControls(kFramKey, this);
    DisableFrameControls(kFramKey, this);
    cmdExit_Click();
}

void frmKholList::cmdExit_Click()
{
    // Taking the focus first gives the focused box, such as the year box, its focus-out handling
    // before the window closes.
    cmdExit->setFocus();
    done(QDialog::Rejected);
}

// Copies the grid row's key into the key boxes by matching the type and month texts to the combo
// items. A row without a match opens nothing.
bool frmKholList::putRowKey()
{
    const SummaryRowKey key = SummaryRowKeyOf(mPanel->currentRecord());
    // No row, or a type or month without its coding entry: nothing to open.
    if (!key.isComplete())
        return false;
    const int type = dcbKholListType->findText(key.listType);
    const int month = dcbTaxMonth->findText(key.taxMonth);
    if (type < 0 || month < 0)
        return false;
    ClearFrameControls(kFramData, this);
    // Setting the type fires dcbKholListType_Change, which puts kKholListType back if the row's
    // type differs.
    dcbKholListType->setCurrentIndex(type);
    dcbTaxMonth->setCurrentIndex(month);
    txtTaxYear->setText(key.taxYear);
    return true;
}

void frmKholList::OpenGridRow()
{
    if (putRowKey())
        cmdKeyOk_Click();
}

// Opens the row's key through the normal confirmation and deletes through cmdDelete_Click when the
// data stage opened. Otherwise it confirms and deletes directly by the key read here.
void frmKholList::DeleteGridRow()
{
    if (!putRowKey())
        return;
    // Records whether the key stage was active, so a No answer can return there.
    const bool wasKeyStage = cmdKeyOk->isEnabled();
    // The key is read before the confirmation, which clears the key boxes when the month has no
    // salary rows.
    const KholKey key = currentKey();
    cmdDelete->setEnabled(true);
    cmdKeyOk_Click();
    // cmdDataOk is enabled only while the data stage is open, including after a read that failed
    // partway.
    if (cmdDataOk->isEnabled()) {
        cmdDelete_Click();
        // Answered No: back to where the Delete key was pressed.
        if (cmdDataOk->isEnabled() && wasKeyStage)
            cmdDataReturn_Click();
    } else if (DeleteConfirmation() && DeleteKholRecord(key)) {
        // A list whose month has no salary rows left cannot be opened, but
        // can still be deleted.
        reloadGrid();
    }
    if (QTableView *grid = mPanel->grid())
        grid->setFocus();
}

} // namespace summary
