/*
 * Builds and drives the login dialog. The constructor lays out the controls, wires their signals
 * and key handling, then runs Form_Load, which sets the database path and version globals, checks
 * the screen and the database, and leaves the window at the key stage with both OK buttons
 * disabled. A successful cmdKeyOk_Click fills the data frame, sets the user globals, locks
 * FramKey, unlocks framAll and points m_cancel at cmdDataReturn, then moves the focus to
 * cmdDataOk. m_cancel decides what Esc presses; the close box and cmdKeyReturn both end the
 * process through cmdExit_Click.
 */
#include "frmEnterance_Door.h"

#include "AccountTextValidator.h"
#include "AppFolder.h"
#include "CoreTexts.h"
#include "DatabaseIndexes.h"
#include "Db.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "MainState.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"
#include "UserRecord.h"
#include "Windows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;

using platform::MsgBox;

frmEnterance_Door::frmEnterance_Door(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEnterance_Door"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
    Form_Load();
}

frmEnterance_Door::~frmEnterance_Door() = default;

void frmEnterance_Door::buildControls()
{
    auto *outer = new QVBoxLayout(this);

    LabelFormHeader =
        makeTitle(this, QStringLiteral("LabelFormHeader"), QString(), core::TitleSize::Larger);
    // makeTitle places the title label inside a frame, and it is that parent frame, not the label,
    // that goes into the layout.
    frameTitle = static_cast<QFrame *>(LabelFormHeader->parentWidget());
    outer->addWidget(frameTitle);

    framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *allLayout = new QVBoxLayout(framAll);
    Label1 = makeLabel(framAll, QStringLiteral("Label1"), QString());
    Label1->setAlignment(Qt::AlignCenter);
    allLayout->addWidget(Label1);
    outer->addWidget(framAll);

    Label2 = makeLabel(this, QStringLiteral("Label2"), kNoteDate);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("color: #c00000;"));
    outer->addWidget(Label2);

    FramKey = makeFrame(this, QStringLiteral("FramKey"));
    auto *keyLayout = new QGridLayout(FramKey);
    lblUserNamee = makeLabel(FramKey, QStringLiteral("lblUserNamee"), kLblUserNamee);
    txtUserNamee = makeBox(FramKey, QStringLiteral("txtUserNamee"), 10);
    lblPasswordd = makeLabel(FramKey, QStringLiteral("lblPasswordd"), kLblPasswordd);
    txtPasswordd = makeBox(FramKey, QStringLiteral("txtPasswordd"), 10);
    // The second argument is true only for the password box.
    MakeAccountBox(txtUserNamee, false);
    MakeAccountBox(txtPasswordd, true);
    for (QLineEdit *box : {txtUserNamee, txtPasswordd}) {
        // The dialog filters these boxes' key presses so that Enter runs boxEnter rather than the
        // dialog's default-button handling.
        box->installEventFilter(this);
        installSelectAllOnFocus(box);
    }
    keyLayout->addWidget(lblUserNamee, 0, 0);
    keyLayout->addWidget(txtUserNamee, 0, 1);
    keyLayout->addWidget(lblPasswordd, 1, 0);
    keyLayout->addWidget(txtPasswordd, 1, 1);
    keyLayout->setColumnStretch(1, 1);
    // Reached by Enter or Tab only: placed outside the frame's visible area.
    cmdKeyOk = makeButton(FramKey, QStringLiteral("cmdKeyOk"), kCaptionOk);
    cmdKeyReturn = makeButton(FramKey, QStringLiteral("cmdKeyReturn"), kCaptionCancel);
    cmdKeyOk->setGeometry(-840 / kTwipsPerPixel - 50, 0, 50, 20);
    cmdKeyReturn->setGeometry(-840 / kTwipsPerPixel - 50, 24, 50, 20);
    outer->addWidget(FramKey);

    FramData = makeFrame(this, QStringLiteral("FramData"));
    auto *dataLayout = new QGridLayout(FramData);
    lbDName = makeLabel(FramData, QStringLiteral("lbDName"), QString());
    lbDFamily = makeLabel(FramData, QStringLiteral("lbDFamily"), QString());
    lbDAccess_Level = makeLabel(FramData, QStringLiteral("lbDAccess_Level"), QString());
    lbDPosition = makeLabel(FramData, QStringLiteral("lbDPosition"), QString());
    auto *lblDName = makeLabel(FramData, QStringLiteral("lblDName"), kLblDName);
    auto *lblDFamily = makeLabel(FramData, QStringLiteral("lblDFamily"), kLblDFamily);
    auto *lblDAccess = makeLabel(FramData, QStringLiteral("lblDAccess_Level"), kLblDAccessLevel);
    auto *lblDPosition = makeLabel(FramData, QStringLiteral("lblDPosition"), kLblDPosition);
    // The whole access-level row is hidden, but of the position row only its caption is hidden;
    // lbDPosition itself stays in the layout.
    lblDAccess->hide();
    lbDAccess_Level->hide();
    lblDPosition->hide();
    dataLayout->addWidget(lblDName, 0, 0);
    dataLayout->addWidget(lbDName, 0, 1);
    dataLayout->addWidget(lblDFamily, 1, 0);
    dataLayout->addWidget(lbDFamily, 1, 1);
    dataLayout->addWidget(lblDAccess, 2, 0);
    dataLayout->addWidget(lbDAccess_Level, 2, 1);
    dataLayout->addWidget(lblDPosition, 3, 0);
    dataLayout->addWidget(lbDPosition, 3, 1);
    Label3 = makeLabel(FramData, QStringLiteral("Label3"), kNoteXP);
    lblResolotion = makeLabel(FramData, QStringLiteral("lblResolotion"), kNoteResolution);
    for (QLabel *l : {Label3, lblResolotion}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    dataLayout->addWidget(Label3, 4, 0, 1, 2);
    dataLayout->addWidget(lblResolotion, 5, 0, 1, 2);
    dataLayout->setColumnStretch(1, 1);
    outer->addWidget(FramData);

    auto *bottom = new QGridLayout;
    cmdDataOk = makeButton(this, QStringLiteral("cmdDataOk"), kCaptionEnter);
    cmdDataReturn = makeButton(this, QStringLiteral("cmdDataReturn"), kCaptionExit);
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), kCaptionExit);
    bottom->addWidget(cmdDataOk, 0, 0);
    // cmdExit and cmdDataReturn share one place; the exit button lies on top.
    bottom->addWidget(cmdDataReturn, 0, 1);
    bottom->addWidget(cmdExit, 0, 1);
    bottom->setColumnStretch(0, 1);
    cmdExit->raise();
    outer->addLayout(bottom);

    setControlTabIndex(txtUserNamee, 0);
    setControlTabIndex(txtPasswordd, 1);
    setControlTabIndex(cmdKeyOk, 2);
    setControlTabIndex(cmdKeyReturn, 3);
    setControlTabIndex(cmdDataOk, 4);
    setControlTabIndex(cmdDataReturn, 5);
    setControlTabIndex(cmdExit, 23);
    applyTabOrder(this);

    // Every edit in either box re-evaluates whether cmdKeyOk is enabled and default.
    connect(txtUserNamee, &QLineEdit::textChanged, this, &frmEnterance_Door::updateOkButton);
    connect(txtPasswordd, &QLineEdit::textChanged, this, &frmEnterance_Door::updateOkButton);
    connect(cmdKeyOk, &QPushButton::clicked, this, &frmEnterance_Door::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmEnterance_Door::cmdKeyReturn_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmEnterance_Door::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmEnterance_Door::cmdDataReturn_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmEnterance_Door::cmdExit_Click);

    // The boxes filter their own keys; the window only presses the cancel button
    // on Esc, and the two OK buttons act when they get the focus.
    m_keys = new FormKeys(this);
    m_keys->setTagFilter(false);
    m_keys->setEnterAsTab(false);
    m_keys->addEnterException(QStringLiteral("txtUserNamee"));
    m_keys->addEnterException(QStringLiteral("txtPasswordd"));
    // The Esc action reads m_cancel when the key arrives, so it follows the stage changes made by
    // the click handlers.
    m_keys->setEscAction([this] {
        if (m_cancel && m_cancel->isEnabled())
            m_cancel->click();
    });
    m_keys->actOnFocus(cmdKeyOk);
    m_keys->actOnFocus(cmdDataOk);

    setMinimumWidth(560);
}

void frmEnterance_Door::Form_Load()
{
    try {
        CheckScreenResolution();
        // gConnStr and gVersion are globals set here, before the connection below is opened with
        // gConnStr.
        gConnStr = platform::applicationFolder() + QStringLiteral("/DBVelmar.mdb");
        gVersion = kVersionText;
        LabelFormHeader->setText(kLoginHeader + gVersion);
        setWindowTitle(kLoginHeader + gVersion);
        SetEnglishKeyboard();
        // framAll starts disabled; it is enabled only once a matching account has been found.
        DisableFrameControls(QStringLiteral("framAll"), this);
        // At the key stage Esc presses cmdKeyReturn, which ends the program.
        m_cancel = cmdKeyReturn;
        Label1->setText(QStringLiteral(" ") + kToday + TodayLongDate());
        // A missing or foreign database file is reported now, not only at the
        // first lookup; the window opens all the same.
        platform::Connection c(gConnStr);
        core::EnsureIndexes(c);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    // Both OK buttons start disabled; cmdKeyOk comes back only through updateOkButton once both
    // boxes hold text that is not blank.
    cmdKeyOk->setEnabled(false);
    cmdDataOk->setEnabled(false);
    txtUserNamee->setFocus();
}

void frmEnterance_Door::CheckScreenResolution()
{
    const QSize s = ScreenSize();
    const QString warning = ScreenWarningText(s.width(), s.height());
    // An empty warning means the screen size needs no message.
    if (!warning.isEmpty())
        MsgBox(warning, kStyleWarning, kTitleWarning);
}

void frmEnterance_Door::updateOkButton()
{
    // Text of spaces only counts as empty: "  " in either box keeps cmdKeyOk disabled.
    const bool both =
        !txtUserNamee->text().trimmed().isEmpty() && !txtPasswordd->text().trimmed().isEmpty();
    cmdKeyOk->setEnabled(both);
    // Default and enabled are kept equal here, which is what boxEnter tests before pressing the
    // button.
    cmdKeyOk->setDefault(both);
}

bool frmEnterance_Door::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return or Enter presses in the two boxes are consumed; other keys and other objects go
    // on to QDialog.
    if (event->type() == QEvent::KeyPress && (watched == txtUserNamee || watched == txtPasswordd)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            boxEnter(static_cast<QLineEdit *>(watched));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEnterance_Door::boxEnter(QLineEdit *box)
{
    // While cmdKeyOk is the default button, Enter presses it.
    if (cmdKeyOk->isDefault() && cmdKeyOk->isEnabled()) {
        cmdKeyOk->click();
        return;
    }
    // The user name check is not trimmed: a name of spaces still moves on to the password box.
    if (box == txtUserNamee) {
        if (!txtUserNamee->text().isEmpty()) {
            txtPasswordd->setFocus(Qt::TabFocusReason);
        } else {
            MsgBox(kMsgUserNameRequired, kStyleWarning, kTitleWarning);
            txtUserNamee->setFocus();
        }
        return;
    }
    // After a failed lookup cmdKeyOk stays enabled but is no longer default, so Enter in the
    // password box lands in the middle branch and moves the focus to the button, where FormKeys
    // acts on it.
    if (txtPasswordd->text().trimmed().isEmpty()) {
        MsgBox(kMsgPasswordRequired, kStyleWarning, kTitleWarning);
        txtPasswordd->setFocus();
    } else if (cmdKeyOk->isEnabled()) {
        cmdKeyOk->setFocus(Qt::TabFocusReason);
    } else {
        cmdKeyOk_Click(); // the user name is blank: the lookup's own message
    }
}

void frmEnterance_Door::cmdKeyOk_Click()
{
    const QString user = txtUserNamee->text();
    const QString password = txtPasswordd->text();
    // boxEnter calls this method while the button is disabled, so the blank check cannot rely on
    // the button state.
    if (user.trimmed().isEmpty() || password.trimmed().isEmpty()) {
        MsgBox(kMsgBothRequired, kStyleWarning, kTitleWarning);
        // The focus goes to the first blank box, the user name before the password.
        if (user.trimmed().isEmpty())
            txtUserNamee->setFocus();
        else
            txtPasswordd->setFocus();
        return;
    }
    std::optional<UserAccount> account;
    try {
        account = FindUserAccount(user, password);
    } catch (const platform::Exception &e) {
        // A database failure shows the error and leaves the key stage exactly as it was.
        ShowErrorMessage(e);
        return;
    }
    if (account) {
        lbDFamily->setText(account->family);
        lbDName->setText(account->name);
        // The full name is the name, one space, then the family: name "A" and family "B" give "A
        // B".
        gUserFullName = account->name + QLatin1Char(' ') + account->family;
        // frmMain compares this value with "1" to grant the supervisor items.
        gUserAccessLevel = account->accessLevel;
        DisableFrameControls(QStringLiteral("FramKey"), this);
        EnableFrameControls(QStringLiteral("framAll"), this);
        // With the default cleared, a later Enter in a box no longer presses cmdKeyOk through
        // boxEnter.
        FormKeys::clearDefault(cmdKeyOk);
        // From here Esc presses cmdDataReturn, which goes back to the key stage.
        m_cancel = cmdDataReturn;
        cmdDataOk->setEnabled(true);
        // Getting the focus opens the main window.
        cmdDataOk->setFocus(Qt::OtherFocusReason);
        return;
    }
    // On a wrong pair the key stage stays enabled, the user name is selected for retyping, and Esc
    // now targets cmdDataReturn.
    MsgBox(kMsgWrongPair, kStyleWarning, kTitleWarning);
    txtUserNamee->setFocus();
    txtUserNamee->selectAll();
    FormKeys::clearDefault(cmdKeyOk);
    m_cancel = cmdDataReturn;
}

void frmEnterance_Door::cmdKeyReturn_Click()
{
    cmdExit_Click();
}

void frmEnterance_Door::cmdDataOk_Click()
{
    // When no frmMain is registered, windowInstance returns null and nothing opens; the default
    // and cancel resets below run either way.
    if (QDialog *main = windowInstance(QStringLiteral("frmMain")))
        platform::ShowModal(main);
    FormKeys::clearDefault(cmdKeyOk);
    m_cancel = cmdDataReturn;
}

void frmEnterance_Door::cmdDataReturn_Click()
{
    // The data labels are cleared and framAll locked before FramKey is cleared and re-enabled,
    // returning the window to the key stage with cmdDataOk disabled.
    ClearFrameControls(QStringLiteral("FramData"), this);
    DisableFrameControls(QStringLiteral("framAll"), this);
    ClearFrameControls(QStringLiteral("FramKey"), this);
    cmdDataOk->setEnabled(false);
    EnableFrameControls(QStringLiteral("FramKey"), this);
    m_cancel = cmdKeyReturn;
    txtUserNamee->setFocus();
}

void frmEnterance_Door::cmdExit_Click()
{
    platform::EndProcess(0);
}

void frmEnterance_Door::keyPressEvent(QKeyEvent *event)
{
    // Esc presses the m_cancel of the current stage, only while it is enabled, and the key is
    // always accepted so QDialog never turns it into reject().
    if (event->key() == Qt::Key_Escape) {
        if (m_cancel && m_cancel->isEnabled())
            m_cancel->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// With the body left empty, QDialog's default of hiding the dialog never runs, whatever calls
// reject().
void frmEnterance_Door::reject()
{
    // Esc is the cancel button's; the window itself never just closes.
}

void frmEnterance_Door::closeEvent(QCloseEvent *event)
{
    // The close box leaves the program as the exit button does.
    event->ignore();
    cmdExit_Click();
}
