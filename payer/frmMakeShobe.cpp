/*
 * A dialog that shows the stored branch count, takes how many branches to add, shows the sum as it
 * is typed, and on start asks branches::MakeBranches for the new total. The constructor builds the
 * controls and then calls Form_Load, which reads the count from the stored setting, empties the
 * request box and recomputes the total through txtNeededShoeb_Change. Each edit of the request box
 * recomputes the total again. cmdUpgrades_Click checks the request, creates the branches under the
 * waiting panel and reports each failure as it arrives. It then stores the new count, names the
 * branches it made and closes with Accepted, while cmdExit_Click closes with Rejected.
 */
#include "frmMakeShobe.h"

#include "BranchMaker.h"
#include "BranchTexts.h"
#include "Db.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "Ui.h"
#include "WaitingPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace core;
using namespace payer;

using platform::MsgBox;

namespace {

const int kStyleStopRtl = 0x100010;
const int kStyleDone = 0x180040;
const int kStyleFailed = 0x180010; // stop icon, right-aligned, right-to-left reading

// Val of a digits box (the boxes take digits only; an empty box is 0).
qint64 boxValue(const QLineEdit *box)
{
    // vbVal drops blanks and stops at the first character that is not a digit, so an empty box
    // reads 0. The variant it returns is taken as a whole number.
    return platform::vbVal(box->text()).toLongLong();
}

} // namespace

frmMakeShobe::frmMakeShobe(QWidget *parent) : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmMakeShobe"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
    // Form_Load must come after buildControls, because it writes into the boxes built there.
    Form_Load();
}

frmMakeShobe::~frmMakeShobe() = default;

void frmMakeShobe::buildControls()
{
    setWindowTitle(kShobeForm);
    auto *outer = new QVBoxLayout(this);

    lblForm = makeTitle(this, QStringLiteral("lblForm"), kShobeForm);
    outer->addWidget(lblForm->parentWidget());

    auto *framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *gl = new QGridLayout(framAll);
    txtMojodShobe =
        makeBox(framAll, QStringLiteral("txtMojodShobe"), 12, QStringLiteral("+DigitOnly+N"));
    // The existing count only ever comes from the stored setting, so the box is disabled and the
    // sum always starts from that value.
    txtMojodShobe->setEnabled(false);
    txtNeededShoeb =
        makeBox(framAll, QStringLiteral("txtNeededShoeb"), 5, QStringLiteral("+DigitOnly+N"));
    lblTotalCount = makeLabel(framAll, QStringLiteral("lblTotalCount"), QString());
    gl->addWidget(makeLabel(framAll, QStringLiteral("Label1"), kShobeLblMojod), 0, 0);
    gl->addWidget(txtMojodShobe, 0, 1);
    gl->addWidget(makeLabel(framAll, QStringLiteral("Label2"), kShobeLblNeeded), 1, 0);
    gl->addWidget(txtNeededShoeb, 1, 1);
    gl->addWidget(makeLabel(framAll, QStringLiteral("Label3"), kShobeLblTotal), 2, 0);
    gl->addWidget(lblTotalCount, 2, 1);
    // Counts read from the right, next to their labels.
    for (QLineEdit *box : {txtMojodShobe, txtNeededShoeb}) {
        box->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
        box->setFixedWidth(120);
    }
    lblTotalCount->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    gl->setColumnStretch(2, 1);
    outer->addWidget(framAll, 1);

    cmdUpgrades = makeButton(this, QStringLiteral("cmdUpgrades"), kShobeStart);
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), kShobeExit);
    auto *bl = new QHBoxLayout;
    bl->addWidget(cmdUpgrades);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    outer->addLayout(bl);

    PPICWaitingMessage = new WaitingPanel(this, kShobeWaiting);

    // Focus starts on the request box; the disabled existing-count box is placed last in the tab
    // order.
    setControlTabIndex(txtNeededShoeb, 0);
    setControlTabIndex(cmdUpgrades, 1);
    setControlTabIndex(cmdExit, 2);
    setControlTabIndex(txtMojodShobe, 3);

    connect(txtNeededShoeb, &QLineEdit::textChanged, this, &frmMakeShobe::txtNeededShoeb_Change);
    connect(cmdUpgrades, &QPushButton::clicked, this, &frmMakeShobe::cmdUpgrades_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMakeShobe::cmdExit_Click);

    // Tag filter and Enter as Tab; Esc does nothing here.
    m_keys = new FormKeys(this);
    m_keys->setEscAction(nullptr);

    resize(620, 260);
}

void frmMakeShobe::Form_Load()
{
    // The window keeps nothing between showings; the count lives in the setting.
    txtMojodShobe->setText(QString::number(branches::StoredBranchCount()));
    // On a freshly built box clear() changes nothing and emits no textChanged, so the total is
    // recomputed by the direct call below.
    txtNeededShoeb->clear();
    // The total label shows the stored count before anything is typed: with 7 stored and an empty
    // box it shows 7.
    txtNeededShoeb_Change();
    txtNeededShoeb->setFocus();
}

void frmMakeShobe::txtNeededShoeb_Change()
{
    // Recomputed on every edit of the request box: 7 stored plus "3" typed shows 10, and clearing
    // the box shows 7 again.
    lblTotalCount->setText(QString::number(boxValue(txtMojodShobe) + boxValue(txtNeededShoeb)));
}

void frmMakeShobe::cmdUpgrades_Click()
{
    const qint64 existing = boxValue(txtMojodShobe);
    const qint64 needed = boxValue(txtNeededShoeb);
    // An empty box or a 0 reads as zero and is refused before anything runs; focus goes back to
    // the box.
    if (needed == 0) {
        MsgBox(kShobeNeedCount, kStyleStopRtl, kShobeTitleWarning);
        txtNeededShoeb->setFocus();
        return;
    }
    const qint64 total = existing + needed;
    // The limit applies to the count after the run, not to the request alone.
    if (total > branches::kMaxBranch) {
        MsgBox(kShobeTooMany, kStyleStopRtl, kShobeTitleWarning);
        txtNeededShoeb->setFocus();
        return;
    }

    QList<int> created;
    {
        // The waiting panel is held only for this block, so it is over before the closing message
        // box below is shown.
        WaitingScope waiting(PPICWaitingMessage);
        // MakeBranches is given the target total rather than the number requested. Its callback
        // sees each result as it comes: created numbers are collected for the final message, and a
        // failure not already reported gets its own box with the branch number and the error text.
        const QList<branches::BranchResult> results = branches::MakeBranches(
            branches::CurrentPaths(), int(total), [&](const branches::BranchResult &r) {
                if (r.outcome == branches::Outcome::Created)
                    created << r.number;
                else if (r.outcome == branches::Outcome::Failed && !r.reported)
                    MsgBox(kShobeErrHead + QString::number(r.number) + kShobeErrNotMade +
                               QStringLiteral("\r\n") + r.error,
                           kStyleFailed, kShobeTitleWarning);
                // The panel advances once per result, whatever the outcome.
                waiting.step();
            });
        // Stopped by the test hook: as if the process had ended here.
        if (!results.isEmpty() && results.last().outcome == branches::Outcome::Stopped)
            return;
        // CountAfterRun works out the count to store from the existing count, the target total and
        // the per-branch results. The count is stored before the closing message appears.
        branches::StoreBranchCount(branches::CountAfterRun(int(existing), int(total), results));
    }

    // Only the branches made by this run are named.
    const QString message = branches::CreatedMessage(created);
    // When this run created nothing, CreatedMessage gives an empty text and the fixed none-made
    // text is shown instead.
    MsgBox(message.isEmpty() ? kShobeNoneMade : message, kStyleDone);
    done(QDialog::Accepted);
}

void frmMakeShobe::cmdExit_Click()
{
    done(QDialog::Rejected);
}
