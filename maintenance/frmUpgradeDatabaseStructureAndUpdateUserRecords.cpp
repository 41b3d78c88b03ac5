/*
 * Builds and drives the structure upgrade window: a log box and three buttons, of which only the
 * start button is usable at first. Start disables itself and runs UpgradeDatabaseStructure on the
 * application folder while a waiting panel shows. It takes the result's file number into gTFN only
 * when the run committed, then shows the log and enables the save and exit buttons. Saving writes
 * the log as UTF-8 through QSaveFile. Exiting shows a closing message chosen by whether the run
 * committed, then ends the process.
 */
#include "frmUpgradeDatabaseStructureAndUpdateUserRecords.h"

#include "AppFolder.h"
#include "BidiText.h"
#include "FileDialog.h"
#include "FormBuilder.h"
#include "State.h"
#include "Ui.h"
#include "UpgradeTexts.h"
#include "WaitingPanel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QVBoxLayout>

namespace maintenance {

namespace {
// Line ending used when joining the exit paragraphs and when putting the path below a save failure
// message.
const QString kCrLf = QStringLiteral("\r\n");
const int kStyleExit = 0x1C0040;     // information icon, right-aligned, right-to-left reading
const int kStyleNotSaved = 0x180010; // stop icon, right-aligned, right-to-left reading
} // namespace

frmUpgradeDatabaseStructureAndUpdateUserRecords::frmUpgradeDatabaseStructureAndUpdateUserRecords(
    QWidget *parent)
    : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmUpgradeDatabaseStructureAndUpdateUserRecords"));
    setLayoutDirection(Qt::RightToLeft);
    // The controls must exist before the connects, since the button pointers stay null until
    // buildControls sets them.
    buildControls();
    connect(cmdUpgradeStructure, &QPushButton::clicked, this,
            &frmUpgradeDatabaseStructureAndUpdateUserRecords::cmdUpgradeStructure_Click);
    connect(cmdSaveLog, &QPushButton::clicked, this,
            &frmUpgradeDatabaseStructureAndUpdateUserRecords::cmdSaveLog_Click);
    connect(cmdExit, &QPushButton::clicked, this,
            &frmUpgradeDatabaseStructureAndUpdateUserRecords::cmdExit_Click);
}

frmUpgradeDatabaseStructureAndUpdateUserRecords::
    ~frmUpgradeDatabaseStructureAndUpdateUserRecords() = default;

void frmUpgradeDatabaseStructureAndUpdateUserRecords::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    lblForm =
        core::makeTitle(this, QStringLiteral("lblForm"), kLblFormDesign, core::TitleSize::Larger);
    // The code relies on makeTitle parenting the label to its title frame. The hidden check box is
    // placed in that frame, and the frame, not the label, goes into the layout.
    auto *frameTitle = static_cast<QFrame *>(lblForm->parentWidget());
    // Always ticked and never shown: the run always ends with the delete step.
    chkDelete = new QCheckBox(kChkDelete, frameTitle);
    chkDelete->setObjectName(QStringLiteral("chkDelete"));
    chkDelete->setChecked(true);
    chkDelete->setVisible(false);
    outer->addWidget(frameTitle);

    QFrame *framAll = core::makeFrame(this, QStringLiteral("framAll"));
    auto *al = new QVBoxLayout(framAll);
    QFrame *framData = core::makeFrame(framAll, QStringLiteral("framData"));
    auto *dl = new QVBoxLayout(framData);
    txtLog = core::makeTextArea(framData, QStringLiteral("txtLog"));
    txtLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->setMinimumSize(760, 420);
    dl->addWidget(txtLog);
    al->addWidget(framData, 1);

    QFrame *picButtons = core::makeFrame(framAll, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    cmdUpgradeStructure =
        core::makeButton(picButtons, QStringLiteral("cmdUpgradeStructure"), kCmdUpgradeStructure);
    cmdSaveLog = core::makeButton(picButtons, QStringLiteral("cmdSaveLog"), kCmdSaveLog, false);
    // Save and exit become usable only after a run, so no log can be saved before it exists and
    // the window cannot be left before the upgrade has run.
    cmdSaveLog->setEnabled(false);
    cmdExit = core::makeButton(picButtons, QStringLiteral("cmdExit"), kCmdExit);
    cmdExit->setEnabled(false);
    bl->addWidget(cmdUpgradeStructure, 1);
    bl->addWidget(cmdSaveLog);
    bl->addWidget(cmdExit);
    al->addWidget(picButtons);
    outer->addWidget(framAll, 1);

    // Shown during the run by the WaitingScope in cmdUpgradeStructure_Click.
    PPICWaitingMessage = new core::WaitingPanel(this, kWaitingText);
    PPICWaitingMessage->label()->setObjectName(QStringLiteral("LabelWaitingMessage"));
}

void frmUpgradeDatabaseStructureAndUpdateUserRecords::Form_Load()
{
    // The title is built around the global version text each time the form loads.
    lblForm->setText(kTitlePrefix + core::gVersion + kTitleSuffix);
}

void frmUpgradeDatabaseStructureAndUpdateUserRecords::cmdUpgradeStructure_Click()
{
    // One run per opening.
    cmdUpgradeStructure->setEnabled(false);
    txtLog->clear();
    // Both the box and the stored log start empty, so the box and any saved file hold only this
    // run's lines.
    mUpgradeLog.clear();
    {
        // The panel lasts for this inner block only, so it is gone before the save and exit
        // buttons are enabled.
        core::WaitingScope waiting(PPICWaitingMessage);
        UpgradeOptions options;
        options.tfn = core::gTFN;
        options.deletePrevious = chkDelete->isChecked();
        options.window = this;
        m_result = UpgradeDatabaseStructure(platform::applicationFolder(), options);
        // A run that did not commit leaves gTFN as it was, so the rest of the program keeps the
        // file number the database still holds.
        if (m_result.committed)
            core::gTFN = m_result.tfn;
        // This copy is what cmdSaveLog_Click writes and what upgradeLog() returns.
        mUpgradeLog = m_result.log;
        // The log stays plain for the file; the box shows its paths as written.
        core::showPersianLines(txtLog, mUpgradeLog);
    }
    cmdSaveLog->setEnabled(true);
    cmdExit->setEnabled(true);
    cmdExit->setFocus();
}

void frmUpgradeDatabaseStructureAndUpdateUserRecords::cmdSaveLog_Click()
{
    // The suggested name puts the date as year, month and day digits, a dash, then hour, minute
    // and second digits. Names therefore sort by time, and saves made in different seconds do not
    // collide.
    const QString suggested =
        platform::applicationFolder() + QStringLiteral("/UpgradeLog-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
        QStringLiteral(".txt");
    const QString path = platform::ChooseSaveFile(this, suggested);
    // An empty path means the chooser was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any file already at that path untouched.
    QSaveFile file(path);
    // Open, write and commit are tried in order and stop at the first failure. Any failure gives
    // the same warning, with the chosen path isolated on the line below it.
    if (!file.open(QIODevice::WriteOnly) || file.write(mUpgradeLog.toUtf8()) < 0 || !file.commit())
        platform::MsgBox(kMsgLogNotSaved + kCrLf + platform::isolatePath(path), kStyleNotSaved,
                         kTitleWarning);
}

void frmUpgradeDatabaseStructureAndUpdateUserRecords::cmdExit_Click()
{
    // The four paragraphs tell of a made upgrade; after a run that changed
    // nothing only the need to start again holds.
    const QString text =
        m_result.committed
            ? QStringList{kExitParagraph1, kExitParagraph2, kExitParagraph3, kExitParagraph4}.join(
                  kCrLf)
            : kExitParagraph3;
    platform::MsgBox(text, kStyleExit, QString());
    // The exit button always ends the whole program with code 0, whether or not the upgrade
    // committed.
    platform::EndProcess(0);
}

} // namespace maintenance
