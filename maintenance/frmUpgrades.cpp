/*
 * Builds and runs the one-off corrections window: five radio options, two boxes for a new file
 * number and a new branch code, a log box showing the chosen option's help, and start and exit
 * buttons. Choosing an option records its index, enables only the box it needs and shows its help.
 * Start dispatches on that index to a correction on gConnStr. Options 0, 1 and 4 show their
 * message box, or on failure add an error line to the log. Options 2 and 3 first require exactly
 * one payer, and a done change ends the process so the program restarts on the new values.
 */
#include "frmUpgrades.h"

#include "CodingHelpers.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "Messages.h"
#include "OneOffCorrections.h"
#include "State.h"
#include "TextLogBox.h"
#include "Ui.h"
#include "UpgradesTexts.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace core;
using namespace maintenance;
using namespace maintenance::oneoff;

using platform::MsgBox;

namespace {

// These values are the indexes into kOptionCaptions and kOptionHelps and also the grid rows of the
// options. The value and box rows of kTfn and kCodeShobe therefore line up with their own option
// buttons.
enum Option { kShorten = 0, kWidenCodeShobe = 1, kTfn = 2, kCodeShobe = 3, kWidenCheque = 4 };

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

frmUpgrades::frmUpgrades(QWidget *parent) : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmUpgrades"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
    // Form_Load runs in the constructor, so gTFN and gCodeShobe must already be set when the
    // window is made.
    Form_Load();
}

frmUpgrades::~frmUpgrades() = default;

void frmUpgrades::buildControls()
{
    setWindowTitle(kUpgradesForm);
    auto *outer = new QVBoxLayout(this);

    lblForm = makeTitle(this, QStringLiteral("lblForm"), kUpgradesForm);
    outer->addWidget(lblForm->parentWidget());

    auto *framUpgrades = makeFrame(this, QStringLiteral("framUpgrades"));
    auto *gl = new QGridLayout(framUpgrades);
    // One button per caption, each carrying its index in the Index property.
    for (int i = 0; i < kOptionCaptions.size(); ++i) {
        auto *opt = new QRadioButton(kOptionCaptions.at(i), framUpgrades);
        opt->setObjectName(QStringLiteral("optUpgrades"));
        opt->setProperty("Index", i);
        optUpgrades << opt;
        gl->addWidget(opt, i, 0);
        // What is ticked is what Start runs, however the option was chosen (mouse,
        // keyboard, assistive technology or the program).
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the newly ticked button acts. The toggled(false) of the one it replaces is
            // ignored.
            if (on)
                optUpgrades_Click(i);
        });
        // A press on the option already chosen shows its help afresh, as before.
        connect(opt, &QRadioButton::pressed, this,
                [this, opt] { m_pressedChosen = opt->isChecked(); });
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            if (m_pressedChosen)
                optUpgrades_Click(i);
        });
    }
    // The rows of options 2 and 3, read from the right: the current value,
    // "به " and the new value.
    lblOldTFN = makeLabel(framUpgrades, QStringLiteral("lblOldTFN"));
    txtNewTFN =
        makeBox(framUpgrades, QStringLiteral("txtNewTFN"), 12, QStringLiteral("+DigitOnly+N"));
    lblOldCodeShobe = makeLabel(framUpgrades, QStringLiteral("lblOldCodeShobe"));
    txtNewCodeShobe =
        makeBox(framUpgrades, QStringLiteral("txtNewCodeShobe"), 5, QStringLiteral("+DigitOnly+N"));
    gl->addWidget(lblOldTFN, kTfn, 1);
    gl->addWidget(makeLabel(framUpgrades, QStringLiteral("Label1"), kUpgradesTo), kTfn, 2);
    gl->addWidget(txtNewTFN, kTfn, 3);
    gl->addWidget(lblOldCodeShobe, kCodeShobe, 1);
    gl->addWidget(makeLabel(framUpgrades, QStringLiteral("Label3"), kUpgradesTo), kCodeShobe, 2);
    gl->addWidget(txtNewCodeShobe, kCodeShobe, 3);
    for (QLineEdit *box : {txtNewTFN, txtNewCodeShobe}) {
        // AlignAbsolute makes AlignRight mean the physical right even in this right-to-left
        // layout.
        box->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
        box->setFixedWidth(140);
        // The filter catches each box's focus loss so its text can be tidied in eventFilter.
        box->installEventFilter(this);
    }
    gl->setColumnStretch(4, 1);
    outer->addWidget(framUpgrades);

    txtLog = makeTextLog(this, QStringLiteral("txtLog"));
    outer->addWidget(txtLog, 1);

    cmdUpgrades = makeButton(this, QStringLiteral("cmdUpgrades"), kUpgradesStart);
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), kUpgradesExit);
    auto *bl = new QHBoxLayout;
    bl->addWidget(cmdUpgrades);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    outer->addLayout(bl);

    // Tab order runs through the options in index order, then the two boxes, then Start and Exit.
    int tab = 0;
    for (QRadioButton *opt : optUpgrades)
        setControlTabIndex(opt, tab++);
    setControlTabIndex(txtNewTFN, tab++);
    setControlTabIndex(txtNewCodeShobe, tab++);
    setControlTabIndex(cmdUpgrades, tab++);
    setControlTabIndex(cmdExit, tab++);

    connect(cmdUpgrades, &QPushButton::clicked, this, &frmUpgrades::cmdUpgrades_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmUpgrades::cmdExit_Click);

    // Tag filter and Enter as Tab; Esc does nothing here.
    m_keys = new FormKeys(this);
    m_keys->setEscAction(nullptr);

    resize(760, 520);
}

void frmUpgrades::Form_Load()
{
    lblOldTFN->setText(gTFN);
    lblOldCodeShobe->setText(gCodeShobe);
    // Ticking emits toggled and already calls optUpgrades_Click. The explicit call repeats it with
    // the same result, because the help text is assigned, not appended.
    optUpgrades.at(kShorten)->setChecked(true);
    optUpgrades_Click(kShorten);
}

void frmUpgrades::optUpgrades_Click(int index)
{
    mSelectedOption = index;
    // The boxes keep their text while disabled.
    txtNewTFN->setEnabled(index == kTfn);
    txtNewCodeShobe->setEnabled(index == kCodeShobe);
    // Assigning here drops the error lines of earlier runs from the log box.
    mHelpText = kOptionHelps.at(index) + kCrLf;
    core::showPersianLines(txtLog, mHelpText);
}

bool frmUpgrades::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == txtNewTFN || watched == txtNewCodeShobe)) {
        // Focus lost to a message box, a popup or another window is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Only a real move of focus within the window tidies the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == txtNewTFN)
                txtNewTFN_LostFocus();
            else
                txtNewCodeShobe_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUpgrades::txtNewTFN_LostFocus()
{
    txtNewTFN->setText(NewValueText(txtNewTFN->text()));
}

void frmUpgrades::txtNewCodeShobe_LostFocus()
{
    txtNewCodeShobe->setText(NewValueText(txtNewCodeShobe->text()));
}

void frmUpgrades::cmdUpgrades_Click()
{
    CorrectionResult r;
    // The option run is the last one chosen, kept in mSelectedOption.
    switch (mSelectedOption) {
    case kShorten:
        r = ShortenTwoDigitBranchCodes(gConnStr);
        break;
    case kWidenCodeShobe:
        r = WidenCodeShobeColumn(gConnStr);
        break;
    case kWidenCheque:
        r = WidenChequeSeriNoColumn(gConnStr);
        break;
    case kTfn:
    case kCodeShobe:
        runFileNumberOrBranch();
        return;
    // Any other index does nothing.
    default:
        return;
    }
    // A failure adds its error line under the help. Any other outcome shows the result's own
    // message, style and title.
    if (r.outcome == CorrectionOutcome::Failed) {
        mHelpText += r.errorLine;
        core::showPersianLines(txtLog, mHelpText);
    } else {
        MsgBox(r.message, r.style, r.title);
    }
}

void frmUpgrades::runFileNumberOrBranch()
{
    int payers = 0;
    try {
        // The count is read before anything changes; an error shows and the run stops.
        payers = PayerCount();
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    if (payers == 0)
        return; // the count has shown its own warning
    if (payers > 1) {
        MsgBox(kMsgTwoPayers, 0x190010, kTitleInfo);
        return;
    }
    const bool tfn = mSelectedOption == kTfn;
    QLineEdit *box = tfn ? txtNewTFN : txtNewCodeShobe;
    // The file number change gets the current gTFN as its old value and the box's text as the new
    // one.
    const CorrectionResult r = tfn ? ChangePayerTFN(gConnStr, gTFN, box->text())
                                   : ChangePayerCodeShobe(gConnStr, box->text());
    // A failure without a message goes to the log only. A failure with a message is shown below,
    // then neither refocuses the box nor ends the program.
    if (r.outcome == CorrectionOutcome::Failed && r.message.isEmpty()) {
        mHelpText += r.errorLine;
        core::showPersianLines(txtLog, mHelpText);
        return;
    }
    MsgBox(r.message, r.style, r.title);
    // A refused value returns focus to the box so it can be corrected.
    if (r.outcome == CorrectionOutcome::Refused) {
        box->setFocus();
    } else if (r.outcome == CorrectionOutcome::Done) {
        // The program starts again on the new values.
        platform::EndProcess(0);
    }
}

void frmUpgrades::cmdExit_Click()
{
    // The window closes as rejected. Unlike a done file number or branch change, this does not end
    // the program.
    done(QDialog::Rejected);
}
