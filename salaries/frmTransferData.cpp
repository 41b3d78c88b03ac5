/*
 * Copies the payer's salary rows of one month into another year and month, after showing the
 * totals of both sides in two columns. Each showing runs Form_Load, which clears the inputs and
 * fills the destination months. A queued Form_Activate then lists the source years, or closes the
 * window when there are none. A source year change reloads the source months. The display button
 * checks the key, fills both columns from OpenMonthTotals and enables the transfer. Any edit to
 * the four key inputs clears the columns and disables the transfer again, so a transfer only runs
 * on totals shown for the current key.
 */
#include "frmTransferData.h"

#include "CodingHelpers.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "Messages.h"
#include "MonthSalaries.h"
#include "RecordHelperTexts.h"
#include "ShamsiDate.h"
#include "State.h"
#include "TransferTexts.h"
#include "Ui.h"
#include "WaitingPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

using namespace core;

using platform::MsgBox;

namespace salaries {

namespace {

const int kStyleInputFault = 0x180010; // stop icon, right-aligned, right-to-left reading
const int kStyleDone = 0x90040;        // information icon, right-aligned, to the front
const int kStyleAsk = 36;              // Yes and No, question icon

// Lists the years that have rows for the payer gTFN, newest first; the chosen year feeds
// LoadSourceMonths.
const QString kYearsSql =
    QStringLiteral("SELECT Distinct TaxYear FROM ZELtbHogog WHERE TFN = ? ORDER BY TaxYear DESC");
// The month names of the year's months that have rows, newest first.
const QString kMonthsSql =
    QStringLiteral("SELECT SCode,SDesc FROM ZELtbCoding,"
                   "(SELECT Distinct TaxMonth FROM ZELtbHogog WHERE TFN = ? AND TaxYear = ?) as SQ1"
                   " WHERE MCode = '4' AND SQ1.TaxMonth = SCode ORDER BY SQ1.TaxMonth DESC");
// Rows of any payer count: the destination month must be empty.
const QString kDestinationRowsSql =
    QStringLiteral("SELECT * FROM ZELtbHogog WHERE TaxYear = ? AND TaxMonth = ?");

// Accepts exactly four characters, each between '0' and '9'. For example "12a4" fails at its third
// character and "123" fails on size.
bool isYear(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A value of the totals row as the column shows it.
QString totalsText(const MonthTotals &totals, const char *column)
{
    // toLongLong in showColumn yields 0 for any text it cannot read, so the count and sums always
    // parse.
    return NullOrBlankToZero(monthTotalsValue(totals, QLatin1String(column)));
}

// A column's four boxes: the count as it is, the cash and taxable totals
// "#,##0", the tax as a plain number.
void showColumn(const MonthTotals &totals, const std::array<QLineEdit *, 4> &boxes)
{
    boxes[0]->setText(totalsText(totals, "KarkonanNo"));
    // The sum passes through a 64-bit integer before grouping, so under "#,##0" 1234567 shows as
    // 1,234,567.
    boxes[1]->setText(
        FormatThousands(totalsText(totals, "SUMNGPTotalDaramadeMashmol").toLongLong()));
    boxes[2]->setText(FormatThousands(totalsText(totals, "SUMFinalDaramadeMashmol").toLongLong()));
    // The tax is not grouped: 1234567 stays 1234567.
    boxes[3]->setText(QString::number(totalsText(totals, "SUMFinalTax").toLongLong()));
}

// Totals are output only: they are read-only, take no focus and stay out of the tab order built in
// buildControls.
QLineEdit *makeTotalBox(QWidget *parent, const char *name)
{
    QLineEdit *box = makeBox(parent, QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimumWidth(170);
    return box;
}

} // namespace

frmTransferData::frmTransferData(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransferData"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kTransferTitle);
    buildControls();

    // Enter moves on as Tab does, Esc closes the window, also from a drop-down;
    // the window filters no keys itself. The year box still takes digits only:
    // its own filter drops letters, typed or pasted.
    m_keys = new FormKeys(this);
    m_keys->setTagFilter(false);
    m_keys->setEscAction([this] { cmdExit_Click(); });
    installTagTextFilter(txtDestinationYear);

    // A new source year must reload the month list before the summary is cleared, since the old
    // months no longer belong to it.
    connect(dcbSourceYear, &QComboBox::currentIndexChanged, this,
            &frmTransferData::dcbSourceYear_Change);
    // Each of these four connections wipes the columns and disables the transfer, so shown totals
    // never outlive a key change.
    connect(dcbSourceMonth, &QComboBox::currentIndexChanged, this,
            &frmTransferData::ClearTransferSummary);
    connect(dcbDestinationMonth, &QComboBox::currentIndexChanged, this,
            &frmTransferData::ClearTransferSummary);
    connect(txtDestinationYear, &QLineEdit::textChanged, this,
            &frmTransferData::ClearTransferSummary);
    // Normalizes the destination year when focus leaves the box; see eventFilter.
    txtDestinationYear->installEventFilter(this);
    connect(cmdDisplayInformation, &QPushButton::clicked, this,
            &frmTransferData::cmdDisplayInformation_Click);
    connect(cmdTransferData, &QPushButton::clicked, this, &frmTransferData::cmdTransferData_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmTransferData::cmdExit_Click);
}

frmTransferData::~frmTransferData() = default;

void frmTransferData::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(
        makeTitle(this, QStringLiteral("lblForm"), kTransferTitle, core::TitleSize::Larger)
            ->parentWidget());

    // Source and destination.
    QFrame *framKey = makeFrame(this, QStringLiteral("framKey"));
    auto *kl = new QGridLayout(framKey);
    // Each combo is at least ten characters wide, whatever its current items.
    auto makeCombo = [framKey](const char *name) {
        auto *c = new QComboBox(framKey);
        c->setObjectName(QLatin1String(name));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(10);
        return c;
    };
    dcbSourceYear = makeCombo("dcbSourceYear");
    dcbSourceMonth = makeCombo("dcbSourceMonth");
    dcbDestinationMonth = makeCombo("dcbDestinationMonth");
    txtDestinationYear =
        makeBox(framKey, QStringLiteral("txtDestinationYear"), 5, QStringLiteral("+DigitOnly+N"));
    // The captions are references to namespace-level constants, which outlive this loop.
    const struct
    {
        const char *label;
        const QString &caption;
        QWidget *input;
        int row, column;
    } inputs[] = {
        {"lblSourceYear", kTransferLblSourceYear, dcbSourceYear, 0, 0},
        {"lblSourceMonth", kTransferLblSourceMonth, dcbSourceMonth, 0, 2},
        {"lblDestinationYear", kTransferLblDestinationYear, txtDestinationYear, 1, 0},
        {"lblDestinationMonth", kTransferLblDestinationMonth, dcbDestinationMonth, 1, 2},
    };
    // Each label goes in the given column and its input in the next, so a row holds two pairs, in
    // columns 0–1 and 2–3.
    for (const auto &i : inputs) {
        QLabel *label = makeLabel(framKey, QLatin1String(i.label), i.caption);
        label->setBuddy(i.input); // the input's accessible name
        kl->addWidget(label, i.row, i.column);
        kl->addWidget(i.input, i.row, i.column + 1);
    }
    // Column 4 takes the spare width, so the pairs keep their natural size.
    kl->setColumnStretch(4, 1);
    outer->addWidget(framKey);

    // The two columns side by side, one row per total.
    QFrame *framData = makeFrame(this, QStringLiteral("framData"));
    auto *dl = new QGridLayout(framData);
    QLabel *source = makeLabel(framData, QStringLiteral("lblSourceColumn"), kTransferColSource);
    QLabel *target = makeLabel(framData, QStringLiteral("lblTargetColumn"), kTransferColTarget);
    source->setToolTip(kTransferTipSource);
    target->setToolTip(kTransferTipTarget);
    for (QLabel *header : {source, target}) {
        header->setAlignment(Qt::AlignCenter);
        QFont f = header->font();
        f.setBold(true);
        header->setFont(f);
    }
    dl->addWidget(source, 0, 1);
    dl->addWidget(target, 0, 2);
    txtSourceTedadKarkonan = makeTotalBox(framData, "txtSourceTedadKarkonan");
    txtSourceSumNaghdi = makeTotalBox(framData, "txtSourceSumNaghdi");
    txtSourceMoaf = makeTotalBox(framData, "txtSourceMoaf");
    txtSourceSumTax = makeTotalBox(framData, "txtSourceSumTax");
    txtTargetTedadKarkonan = makeTotalBox(framData, "txtTargetTedadKarkonan");
    txtTargetSumNaghdi = makeTotalBox(framData, "txtTargetSumNaghdi");
    txtTargetMoaf = makeTotalBox(framData, "txtTargetMoaf");
    txtTargetSumTax = makeTotalBox(framData, "txtTargetSumTax");
    const struct
    {
        const char *label;
        const QString &caption;
        QLineEdit *source, *target;
    } rows[] = {
        {"lblRowTedadKarkonan", kTransferRowCount, txtSourceTedadKarkonan, txtTargetTedadKarkonan},
        {"lblRowSumNaghdi", kTransferRowCash, txtSourceSumNaghdi, txtTargetSumNaghdi},
        {"lblRowMoaf", kTransferRowTaxable, txtSourceMoaf, txtTargetMoaf},
        {"lblRowSumTax", kTransferRowTax, txtSourceSumTax, txtTargetSumTax},
    };
    // Row 0 holds the column headers, so the totals start at row 1.
    int row = 1;
    for (const auto &r : rows) {
        dl->addWidget(makeLabel(framData, QLatin1String(r.label), r.caption), row, 0);
        // Read by a screen reader as row and column.
        r.source->setAccessibleName(r.caption + QLatin1Char(' ') + kTransferColSource);
        r.target->setAccessibleName(r.caption + QLatin1Char(' ') + kTransferColTarget);
        dl->addWidget(r.source, row, 1);
        dl->addWidget(r.target, row, 2);
        ++row;
    }
    dl->setColumnStretch(1, 1);
    dl->setColumnStretch(2, 1);
    // Stretch 1 gives the totals frame any extra height of the window.
    outer->addWidget(framData, 1);

    QFrame *picButtons = makeFrame(this, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    cmdDisplayInformation =
        makeButton(picButtons, QStringLiteral("cmdDisplayInformation"), kTransferCmdDisplay);
    cmdTransferData =
        makeButton(picButtons, QStringLiteral("cmdTransferData"), kTransferCmdTransfer);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kTransferCmdExit);
    bl->addWidget(cmdDisplayInformation);
    bl->addWidget(cmdTransferData);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    outer->addWidget(picButtons);

    PPICWaitingMessage = new WaitingPanel(this, kTransferWaiting);

    // Tab runs through the key inputs, then the buttons.
    int tab = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             dcbSourceYear, dcbSourceMonth, txtDestinationYear, dcbDestinationMonth,
             cmdDisplayInformation, cmdTransferData, cmdExit})
        setControlTabIndex(w, tab++);
}

// A spontaneous show, such as a restore by the window system, keeps the current state. The queued
// flag stops a second Form_Load while an activation is still pending.
void frmTransferData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || m_activationQueued)
        return;
    Form_Load();
    // Activation runs once the window is up, so that it can close the window.
    m_activationQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_activationQueued = false;
        // The window may have closed before the timer fired; activation then does nothing.
        if (isVisible())
            Form_Activate();
    });
}

bool frmTransferData::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDestinationYear && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus lost to another window or to a popup does not normalize the year, only a move
        // within the window does. The base filter still sees the event.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtDestinationYear_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmTransferData::Form_Load()
{
    // A fresh window at every showing.
    {
        // The blockers keep the clears from firing dcbSourceYear_Change and ClearTransferSummary
        // once per control; the summary is cleared once below.
        const QSignalBlocker b1(dcbSourceYear), b2(dcbSourceMonth), b3(txtDestinationYear);
        dcbSourceYear->clear();
        dcbSourceMonth->clear();
        txtDestinationYear->clear();
    }
    PPICWaitingMessage->hide();
    ClearTransferSummary();
    // The year combo was just emptied. LoadSourceMonths returns at once when BoundValue gives an
    // empty year.
    LoadSourceMonths(BoundValue(dcbSourceYear));
    try {
        // Coding group "4" is the same group the source month query joins on. A failure is shown,
        // but the rest of the load still runs.
        FillCodingCombo(QStringLiteral("4"), dcbDestinationMonth);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    dcbSourceYear->setFocus();
}

void frmTransferData::Form_Activate()
{
    LoadSourceYears();
}

void frmTransferData::LoadSourceYears()
{
    try {
        BindDataCombo(kYearsSql, {gTFN}, dcbSourceYear, QStringLiteral("TaxYear"),
                      QStringLiteral("TaxYear"), true);
    } catch (const platform::Exception &e) {
        // The window stays: its exit works, and a later showing tries again.
        ShowErrorMessage(e);
        return;
    }
    // A payer with no salary years has nothing to copy, so the window warns and closes.
    if (dcbSourceYear->count() == 0) {
        MsgBox(kTransferMsgNoYears, kStyleWarning, kTitleNote);
        cmdExit_Click();
    }
}

void frmTransferData::LoadSourceMonths(const QString &year)
{
    if (year.isEmpty())
        return; // nothing to list yet
    try {
        // The month description is shown and its SCode is bound, which is what BoundValue returns
        // later.
        BindDataCombo(kMonthsSql, {gTFN, year}, dcbSourceMonth, QStringLiteral("SDesc"),
                      QStringLiteral("SCode"), true);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
}

void frmTransferData::dcbSourceYear_Change()
{
    LoadSourceMonths(BoundValue(dcbSourceYear));
    ClearTransferSummary();
}

void frmTransferData::txtDestinationYear_LostFocus()
{
    const QString year = NormalizeYear(txtDestinationYear->text());
    // setText fires textChanged, which clears the summary, so it runs only when NormalizeYear
    // changed the text.
    if (year != txtDestinationYear->text())
        txtDestinationYear->setText(year);
}

void frmTransferData::ClearTransferSummary()
{
    for (QLineEdit *box :
         {txtSourceTedadKarkonan, txtSourceSumNaghdi, txtSourceMoaf, txtSourceSumTax,
          txtTargetTedadKarkonan, txtTargetSumNaghdi, txtTargetMoaf, txtTargetSumTax})
        box->clear();
    // The transfer stays off until a display succeeds again.
    cmdTransferData->setEnabled(false);
}

void frmTransferData::ShowSourceSummary(const MonthTotals &totals)
{
    showColumn(totals,
               {txtSourceTedadKarkonan, txtSourceSumNaghdi, txtSourceMoaf, txtSourceSumTax});
}

void frmTransferData::ShowTargetSummary(const MonthTotals &totals)
{
    showColumn(totals,
               {txtTargetTedadKarkonan, txtTargetSumNaghdi, txtTargetMoaf, txtTargetSumTax});
}

void frmTransferData::cmdDisplayInformation_Click()
{
    const QString sourceYear = BoundValue(dcbSourceYear);
    const QString sourceMonth = BoundValue(dcbSourceMonth);
    // The trimmed year is used only for the same-month check; the completeness check below tests
    // the raw text, so a year padded with blanks is refused there.
    const QString destinationYear = TrimBlanks(txtDestinationYear->text());
    const QString destinationMonth = BoundValue(dcbDestinationMonth);
    if (sourceYear == destinationYear && destinationMonth == sourceMonth) {
        MsgBox(kTransferMsgSameMonth, kStyleInputFault, QStringLiteral(""));
        return;
    }
    // Four digits, not merely four characters: the year is a key of the rows.
    if (!isYear(txtDestinationYear->text()) || sourceMonth.isEmpty() || sourceYear.isEmpty() ||
        destinationMonth.isEmpty()) {
        MsgBox(kTransferMsgIncomplete, kStyleInputFault, QStringLiteral(""));
        ClearTransferSummary();
        return;
    }
    try {
        // Empty destination arguments give the source column.
        ShowSourceSummary(OpenMonthTotals(sourceYear, sourceMonth, QString(), QString()));
        // The second call passes the destination key as well; the target column shows what
        // OpenMonthTotals returns for that pairing.
        ShowTargetSummary(
            OpenMonthTotals(sourceYear, sourceMonth, txtDestinationYear->text(), destinationMonth));
    } catch (const platform::Exception &e) {
        // A failure in either call clears both columns, so a half-filled summary never enables the
        // transfer.
        ClearTransferSummary();
        ShowErrorMessage(e);
        return;
    }
    cmdTransferData->setEnabled(true);
}

void frmTransferData::cmdTransferData_Click()
{
    // A target count of zero, blank or unreadable text means nobody would be copied.
    if (txtTargetTedadKarkonan->text().toLongLong() == 0) {
        MsgBox(kTransferMsgNoneToCopy, kStyleWarning, kTitleNote);
        return;
    }
    // The raw text passed isYear at display time; any later edit would have cleared the columns
    // and disabled this button.
    const QString destinationYear = txtDestinationYear->text();
    const QString destinationMonth = BoundValue(dcbDestinationMonth);
    try {
        // Rows of any payer in the destination month refuse the copy.
        if (RecordExists(kDestinationRowsSql, {destinationYear, destinationMonth})) {
            MsgBox(kMsgTargetMonthHasRows, kStyleWarning, kTitleNote);
            return;
        }
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    // Only a Yes answer goes on; No or closing the box stops here.
    if (MsgBox(kTransferAskCopy, kStyleAsk, kTitleNote) != platform::vbYes)
        return;

    bool copied = false;
    int rows = 0;
    {
        // The braces end the waiting scope before any of the message boxes below appear.
        WaitingScope waiting(PPICWaitingMessage);
        // rows receives the number of rows the copy wrote.
        copied = CopyMonthSalaries(BoundValue(dcbSourceYear), BoundValue(dcbSourceMonth),
                                   destinationYear, destinationMonth, &rows);
    }
    // A failed copy has shown its reason and left the destination as it was.
    if (!copied)
        return;
    // Nobody left to copy (end dates changed since the display): the destination stays empty.
    if (rows == 0) {
        MsgBox(kTransferMsgNoneToCopy, kStyleWarning, kTitleNote);
        return;
    }
    MsgBox(kTransferMsgDone, kStyleDone, kTitleNote);
}

void frmTransferData::cmdExit_Click()
{
    // Rejected closes the dialog whether or not a copy was made.
    done(QDialog::Rejected);
}

} // namespace salaries
