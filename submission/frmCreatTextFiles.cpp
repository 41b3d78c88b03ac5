#include "frmCreatTextFiles.h"

#include "AppFolder.h"
#include "BidiText.h"
#include "CodingHelpers.h"
#include "CreatTextFilesTexts.h"
#include "Db.h"
#include "FileDialog.h"
#include "FileProcs.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "HogogFile.h"
#include "KholListFile.h"
#include "Messages.h"
#include "MonthFiles.h"
#include "ShamsiDate.h"
#include "State.h"
#include "SubmissionLine.h"
#include "Ui.h"
#include "WaitingPanel.h"
#include "Windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace core;

using platform::MsgBox;

namespace submission {

namespace {

const int kStyleHint = 0x180040;       // information icon, right-aligned, right-to-left reading
const int kStyleDone = 0x90040;        // information icon, right-aligned, to the front
const int kStyleAskReplace = 0x180024; // Yes and No, question icon, right-aligned, right to left

const QString kReaderWindow = QStringLiteral("frmReadTextFiles");

// The current Solar year: the first four characters of today's date.
QString currentYear()
{
    return ShamsiDate().left(4);
}

QLabel *makePathLabel(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, QLatin1String(name));
    // A path reads left to right; it stands beside its caption, on the right.
    label->setLayoutDirection(Qt::LeftToRight);
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(420);
    return label;
}

} // namespace

frmCreatTextFiles::frmCreatTextFiles(QWidget *parent) : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmCreatTextFiles"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();

    // Enter moves on, also from a button, which it never presses; no key is
    // filtered and Esc does nothing.
    m_keys = new FormKeys(this);
    m_keys->setTagFilter(false);
    m_keys->setKeyDownHook([this](QWidget *focus, QKeyEvent *event) {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            qobject_cast<QAbstractButton *>(focus)) {
            m_keys->focusNext(true);
            return true;
        }
        return false;
    });

    txtTaxYear->installEventFilter(this);
    connect(txtTaxYear, &QLineEdit::textEdited, this, [this] { m_yearCompleted = false; });
    connect(dcbTaxMonth, &QComboBox::currentIndexChanged, this,
            &frmCreatTextFiles::dcbTaxMonth_Change);
    connect(dcbTaxMonth, &QComboBox::activated, this, &frmCreatTextFiles::dcbTaxMonth_Click);
    connect(cmdCreatTextFiles, &QPushButton::clicked, this,
            &frmCreatTextFiles::cmdCreatTextFiles_Click);
    connect(cmdTextFilesConfig, &QPushButton::clicked, this,
            &frmCreatTextFiles::cmdTextFilesConfig_Click);
    connect(cmdShowFiles, &QPushButton::clicked, this, &frmCreatTextFiles::cmdShowFiles_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCreatTextFiles::cmdExit_Click);
}

frmCreatTextFiles::~frmCreatTextFiles() = default;

void frmCreatTextFiles::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(
        makeTitle(this, QStringLiteral("lblForm"), kCreatTitle, core::TitleSize::Larger)
            ->parentWidget());

    QFrame *framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *al = new QVBoxLayout(framAll);

    QFrame *framKey = makeFrame(framAll, QStringLiteral("framKey"));
    auto *kl = new QHBoxLayout(framKey);
    txtTaxYear = makeBox(framKey, QStringLiteral("txtTaxYear"), 5, QStringLiteral("+DigitOnly+N"));
    txtTaxYear->setMaximumWidth(80);
    dcbTaxMonth = new QComboBox(framKey);
    dcbTaxMonth->setObjectName(QStringLiteral("dcbTaxMonth"));
    dcbTaxMonth->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    dcbTaxMonth->setMinimumContentsLength(10);
    setControlTag(dcbTaxMonth, QStringLiteral("+N+FA"));
    QLabel *Label1 = makeLabel(framKey, QStringLiteral("Label1"), kCreatLabel1);
    QLabel *Label15 = makeLabel(framKey, QStringLiteral("Label15"), kCreatLabel15);
    Label1->setBuddy(txtTaxYear);
    Label15->setBuddy(dcbTaxMonth);
    dcbTaxMonth->setAccessibleName(kCreatLabel15); // a combo box takes no name from its buddy
    kl->addWidget(Label1);
    kl->addWidget(txtTaxYear);
    kl->addSpacing(24);
    kl->addWidget(Label15);
    kl->addWidget(dcbTaxMonth);
    kl->addStretch(1);
    al->addWidget(framKey);

    QFrame *picButtons = makeFrame(framAll, QStringLiteral("picButtons"));
    auto *bl = new QGridLayout(picButtons);
    cmdCreatTextFiles = makeButton(picButtons, QStringLiteral("cmdCreatTextFiles"), kCreatCmdCreat);
    cmdTextFilesConfig =
        makeButton(picButtons, QStringLiteral("cmdTextFilesConfig"), kCreatCmdReader);
    cmdShowFiles = makeButton(picButtons, QStringLiteral("cmdShowFiles"), kCreatCmdShowFiles);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCreatCmdExit);
    bl->addWidget(cmdCreatTextFiles, 0, 0);
    bl->addWidget(cmdTextFilesConfig, 0, 1);
    bl->addWidget(cmdShowFiles, 1, 0);
    bl->addWidget(cmdExit, 1, 1);
    al->addWidget(picButtons);

    QFrame *framData = makeFrame(framAll, QStringLiteral("framData"));
    auto *dl = new QGridLayout(framData);
    LabelHogogPath = makePathLabel(framData, "LabelHogogPath");
    LabelKholPath = makePathLabel(framData, "LabelKholPath");
    LabelHogogRecordsCount = makeLabel(framData, QStringLiteral("LabelHogogRecordsCount"));
    LabelHogogRecordsCount->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    dl->addWidget(makeLabel(framData, QStringLiteral("Label2"), kCreatLabel2), 0, 0);
    dl->addWidget(LabelHogogPath, 0, 1);
    dl->addWidget(makeLabel(framData, QStringLiteral("Label3"), kCreatLabel3), 1, 0);
    dl->addWidget(LabelKholPath, 1, 1);
    dl->addWidget(makeLabel(framData, QStringLiteral("Label4"), kCreatLabel4), 2, 0);
    dl->addWidget(LabelHogogRecordsCount, 2, 1);
    dl->setColumnStretch(1, 1);
    al->addWidget(framData, 1);
    outer->addWidget(framAll, 1);

    PPICWaitingMessage = new WaitingPanel(this, kHogogWaitingText);
    PPICWaitingMessage->label()->setObjectName(QStringLiteral("LabelWaitingMessage"));

    // The create button comes last of all.
    int tab = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{txtTaxYear, dcbTaxMonth, cmdTextFilesConfig,
                                                       cmdShowFiles, cmdExit, cmdCreatTextFiles})
        setControlTabIndex(w, tab++);
}

bool frmCreatTextFiles::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtTaxYear) {
        if (event->type() == QEvent::FocusIn) {
            txtTaxYear_GotFocus();
        } else if (event->type() == QEvent::FocusOut) {
            // Not when a message box, a popup or another window takes the focus.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                txtTaxYear_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCreatTextFiles::Form_Load()
{
    {
        const QSignalBlocker b(dcbTaxMonth);
        dcbTaxMonth->clear();
    }
    LabelHogogPath->clear();
    LabelHogogPath->setToolTip(QString());
    LabelKholPath->clear();
    LabelKholPath->setToolTip(QString());
    LabelHogogRecordsCount->clear();
    PPICWaitingMessage->setText(kHogogWaitingText);
    PPICWaitingMessage->hide();
    setBackColor(txtTaxYear, kKeyFrameColor);
    setBackColor(dcbTaxMonth, kKeyFrameColor);
    try {
        const QSignalBlocker b(dcbTaxMonth);
        FillCodingCombo(QStringLiteral("4"), dcbTaxMonth);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    txtTaxYear->setText(currentYear());
    m_yearCompleted = true;
    // The reader comes with its own window; until it is there its button rests.
    cmdTextFilesConfig->setEnabled(windowRegistered(kReaderWindow));
    txtTaxYear->setFocus(Qt::OtherFocusReason);
}

void frmCreatTextFiles::txtTaxYear_GotFocus()
{
    if (txtTaxYear->text().isEmpty())
        txtTaxYear->setText(currentYear());
}

void frmCreatTextFiles::txtTaxYear_LostFocus()
{
    const QString year = NormalizeYear(txtTaxYear->text());
    txtTaxYear->setText(year.isEmpty() ? currentYear() : year);
    m_yearCompleted = true;
    if (!BoundValue(dcbTaxMonth).isEmpty())
        dcbTaxMonth_Change();
}

void frmCreatTextFiles::dcbTaxMonth_Change()
{
    LabelHogogRecordsCount->setText(QStringLiteral("0"));
    RefreshPaths();
}

void frmCreatTextFiles::dcbTaxMonth_Click()
{
    RefreshPaths();
}

QString frmCreatTextFiles::MonthFolder() const
{
    const QString year = txtTaxYear->text();
    const QString month = BoundValue(dcbTaxMonth);
    // Only four digits and a month code reach a path: the folder stays in ERSAL.
    if (!isValidYearMonth(year, month))
        return QString();
    return monthFolderPath(platform::applicationFolder(), year, month);
}

QString frmCreatTextFiles::FilePath(const QString &prefix) const
{
    const QString year = txtTaxYear->text();
    const QString month = BoundValue(dcbTaxMonth);
    if (!isValidYearMonth(year, month))
        return QString();
    return submissionFilePath(platform::applicationFolder(), prefix, year, month);
}

void frmCreatTextFiles::RefreshPaths()
{
    setPathLabel(LabelHogogPath, FilePath(QStringLiteral("WH")), true);
    setPathLabel(LabelKholPath, FilePath(QStringLiteral("WK")), true);
}

bool frmCreatTextFiles::CheckKey()
{
    // A year typed and never left is completed here; one completed on leaving the
    // box stays as it is (completing "139" again would give "13139").
    if (!m_yearCompleted) {
        const QString completed = NormalizeYear(txtTaxYear->text());
        if (completed != txtTaxYear->text())
            txtTaxYear->setText(completed);
        m_yearCompleted = true;
    }
    const QString year = txtTaxYear->text();
    CheckRequiredFields(QString(), nullptr, true);
    bool filled = CheckRequiredFields(QStringLiteral("framKey"), this, false);
    // A year is four digits: letters, a quote, a slash or ".." never reach a
    // path or a statement; the box is marked as an empty one is.
    if (!year.isEmpty() && !isValidYearMonth(year, QStringLiteral("01"))) {
        setBackColor(txtTaxYear, kRequiredEmptyColor);
        gFirstEmptyControl = txtTaxYear;
        filled = false;
    }
    if (filled)
        return true;
    ReportRequiredFields();
    return false;
}

void frmCreatTextFiles::cmdCreatTextFiles_Click()
{
    if (!CheckKey())
        return;
    RefreshPaths();
    const QString year = txtTaxYear->text();
    const QString month = BoundValue(dcbTaxMonth);
    const QString app = platform::applicationFolder();

    // The payer row's own file number: a file reader may have left another in gTFN.
    platform::Rows payers;
    try {
        platform::Connection c(gConnStr);
        payers = c.select(QStringLiteral("SELECT * FROM ZELtbKarfarma"));
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    const QString tfn = payers.isEmpty() ? QString() : TrimOrEmpty(payers.first().value("TFN"));

    // The summary list file first; without it (no summary record, or a failure
    // that has shown its message) the salary list file is not written. The two
    // go into the month folder together. The count shows the lines written so
    // far, the last count before the closing message.
    LabelHogogRecordsCount->setText(QStringLiteral("0"));
    const MonthFilesResult written =
        WriteMonthFiles(gConnStr, tfn, year, month, app, PPICWaitingMessage, [this](qint64 count) {
            LabelHogogRecordsCount->setText(QString::number(count));
        });
    if (written.hogog.status != HogogFileResult::Written)
        LabelHogogRecordsCount->setText(QStringLiteral("0"));
}

void frmCreatTextFiles::cmdShowFiles_Click()
{
    if (!CheckKey())
        return;
    RefreshPaths();
    MsgBox(kCreatShowFilesHint, kStyleHint, kTitleNotice);
    const QString folder = platform::ChooseFolder(this, MonthFolder());
    if (folder.isEmpty())
        return; // Cancel: nothing changes
    // Files of the same names there are replaced only when the clerk says so.
    QStringList existing;
    for (QLabel *path : {LabelKholPath, LabelHogogPath}) {
        const QFileInfo source(QDir::fromNativeSeparators(labelPath(path)));
        const QFileInfo target(QDir(folder).filePath(source.fileName()));
        if (target.exists() && target.canonicalFilePath() != source.canonicalFilePath())
            existing << platform::isolatePath(target.filePath());
    }
    if (!existing.isEmpty() && MsgBox(kCreatMsgReplaceFiles + QStringLiteral("\r\n") +
                                          existing.join(QStringLiteral("\r\n")),
                                      kStyleAskReplace, kTitleNote) != platform::vbYes)
        return;
    // Each file whole into the chosen folder; a missing file or a refusing
    // folder is told with its path and stops the copying.
    for (QLabel *path : {LabelKholPath, LabelHogogPath})
        if (!CopyFileTo(QDir::fromNativeSeparators(labelPath(path)), folder + QLatin1Char('/')))
            return;
    MsgBox(kCreatMsgCopied + platform::isolatePath(folder), kStyleDone, kTitleNotice);
}

void frmCreatTextFiles::cmdTextFilesConfig_Click()
{
    QDialog *reader = windowInstance(kReaderWindow);
    if (!reader)
        return;
    gHogogTextFilePath = labelPath(LabelHogogPath);
    gKholTextFilePath = labelPath(LabelKholPath);
    for (QLabel *path : {LabelHogogPath, LabelKholPath})
        if (auto *target = reader->findChild<QLabel *>(path->objectName()))
            target->setText(path->text());
    showWindow(kReaderWindow);
}

void frmCreatTextFiles::cmdExit_Click()
{
    done(QDialog::Rejected);
}

} // namespace submission
