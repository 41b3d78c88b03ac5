/*
 * A dialog that edits user accounts in two stages: a key stage where a user name and password are
 * looked up, then a data stage where name, family and access level are saved. mRecordExists, set
 * by cmdKeyOk_Click from that lookup, makes cmdDataOk_Click choose between InsertUserRecord and
 * UpdateUserRecord, and backToKeyStage clears both stages for the next account. A hidden frame
 * changes the found account's password while every other frame is disabled. A GridSearchPanel
 * lists all accounts and is reloaded after each save or delete. The event filter switches the
 * keyboard layout as focus enters and leaves the two account boxes.
 */
#include "frmUser_Defination.h"

#include "AccountTextValidator.h"
#include "CoreTexts.h"
#include "Db.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "MainState.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"
#include "UserRecord.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace core;

using platform::MsgBox;

namespace {
// Messages of the rules this window adds to the original.
const QString kMsgLastAccount = QStringLiteral("آخرين كاربر سيستم قابل حذف نميباشد");
const QString kMsgLastSupervisor = QStringLiteral("آخرين سوپروايزر سيستم قابل حذف نميباشد");
const QString kMsgLastSupervisorLevel =
    QStringLiteral("سطح دسترسي آخرين سوپروايزر سيستم قابل تغيير نميباشد");
const QString kMsgAccountText =
    QStringLiteral("نام كاربري و رمز عبور بايد 1 تا 10 حرف لاتين (A-Z) يا رقم باشد");
const QString kMsgUserExists = QStringLiteral("اين نام كاربري قبلا تعريف شده است. ");
const QString kMsgTooLong = QStringLiteral("طول مقدار وارد شده بيش از حد مجاز است. ");
} // namespace

// Right-to-left is set on the window; Qt passes it down to the child widgets and layouts that
// buildControls creates.
frmUser_Defination::frmUser_Defination(QWidget *parent) : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmUser_Defination"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
}

frmUser_Defination::~frmUser_Defination() = default;

// Builds the controls once; the state of each showing (cleared boxes, which frames are enabled,
// the list's rows) is set by Form_Load. Frames are found again by their object names in
// EnableFrameControls, DisableFrameControls, ClearFrameControls and RequireFields, so a renamed
// frame must be renamed in those calls too.
void frmUser_Defination::buildControls()
{
    setWindowTitle(kUsersTitle);
    auto *outer = new QVBoxLayout(this);

    // makeTitle returns the title label; its parent widget is what goes into the outer layout.
    outer->addWidget(makeTitle(this, QStringLiteral("Label3"), kUsersTitle)->parentWidget());

    framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *allLayout = new QGridLayout(framAll);
    outer->addWidget(framAll);

    // Key stage.
    framKey = makeFrame(framAll, QStringLiteral("framKey"));
    auto *kl = new QGridLayout(framKey);
    // Both account boxes take at most 10 characters, the upper end of the 1 to 10 rule in
    // kMsgAccountText.
    txtUserNamee =
        makeBox(framKey, QStringLiteral("txtUserNamee"), 10, QStringLiteral("+N+EN+DigitOnly"));
    txtPasswordd =
        makeBox(framKey, QStringLiteral("txtPasswordd"), 10, QStringLiteral("+N+EN+DigitOnly"));
    MakeAccountBox(txtUserNamee, false);
    MakeAccountBox(txtPasswordd, true);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblUserNamee"), kLblUserName2), 0, 0);
    kl->addWidget(txtUserNamee, 0, 1);
    kl->addWidget(makeLabel(framKey, QStringLiteral("lblPasswordd"), kLblPassword2), 1, 0);
    kl->addWidget(txtPasswordd, 1, 1);
    cmdKeyOk = makeButton(framKey, QStringLiteral("cmdKeyOk"), kCaptionOk);
    cmdKeyReturn = makeButton(framKey, QStringLiteral("cmdKeyReturn"), kCaptionCancel);
    auto *kb = new QHBoxLayout;
    kb->addWidget(cmdKeyOk);
    kb->addWidget(cmdKeyReturn);
    // The two key buttons share row 2 and span both columns under the labels and boxes.
    kl->addLayout(kb, 2, 0, 1, 2);
    kl->setColumnStretch(1, 1);
    allLayout->addWidget(framKey, 0, 0);

    // Data stage.
    framData = makeFrame(framAll, QStringLiteral("framData"));
    auto *dl = new QGridLayout(framData);
    txtName =
        makeBox(framData, QStringLiteral("txtName"), 15, QStringLiteral("+N+FA+EN+DigitOnly"));
    txtFamily =
        makeBox(framData, QStringLiteral("txtFamily"), 20, QStringLiteral("+N+FA+EN+DigitOnly"));
    dl->addWidget(makeLabel(framData, QStringLiteral("lblName"), kLblName), 0, 0);
    dl->addWidget(txtName, 0, 1);
    dl->addWidget(makeLabel(framData, QStringLiteral("lblFamily"), kLblFamily), 1, 0);
    dl->addWidget(txtFamily, 1, 1);
    // The level grants rights, so it is shown where it is set.
    auto *lblAppendage = makeLabel(framData, QStringLiteral("lblAppendage"), kLblAppendage);
    // The two options have the same parent, so Qt makes them exclusive: checking one unchecks the
    // other.
    picAppendage = new QWidget(framData);
    picAppendage->setObjectName(QStringLiteral("picAppendage"));
    auto *al = new QHBoxLayout(picAppendage);
    optSupervisor = new QRadioButton(kOptSupervisor, picAppendage);
    optSupervisor->setObjectName(QStringLiteral("optSupervisor"));
    optOperator = new QRadioButton(kOptOperator, picAppendage);
    optOperator->setObjectName(QStringLiteral("optOperator"));
    // Operator is the starting level; Form_Load, backToKeyStage and cmdDelete_Click set it again.
    optOperator->setChecked(true);
    al->addWidget(optSupervisor);
    al->addWidget(optOperator);
    al->addStretch(1);
    dl->addWidget(lblAppendage, 2, 0);
    dl->addWidget(picAppendage, 2, 1);
    cmdDataOk = makeButton(framData, QStringLiteral("cmdDataOk"), kCaptionSave);
    cmdDataReturn = makeButton(framData, QStringLiteral("cmdDataReturn"), kCaptionDataReturn);
    auto *db = new QHBoxLayout;
    db->addWidget(cmdDataOk);
    db->addWidget(cmdDataReturn);
    dl->addLayout(db, 3, 0, 1, 2);
    dl->setColumnStretch(1, 1);
    // The key frame sits in column 0 and the data frame in column 1, with the action buttons below
    // both.
    allLayout->addWidget(framData, 0, 1);

    picButtons = makeFrame(framAll, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    cmdDelete = makeButton(picButtons, QStringLiteral("cmdDelete"), kCaptionDelete);
    cmdChangePassword =
        makeButton(picButtons, QStringLiteral("cmdChangePassword"), kCaptionChangePassword);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCaptionExitAmp);
    bl->addWidget(cmdDelete);
    bl->addWidget(cmdChangePassword);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    allLayout->addWidget(picButtons, 1, 0, 1, 2);

    // Password change, hidden until asked for. Every password box is masked.
    framChangPassword = makeFrame(this, QStringLiteral("framChangPassword"));
    auto *pl = new QGridLayout(framChangPassword);
    txtOldPassword = makeBox(framChangPassword, QStringLiteral("txtOldPassword"), 10,
                             QStringLiteral("+N+EN+DigitOnly"));
    txtNewPassword = makeBox(framChangPassword, QStringLiteral("txtNewPassword"), 10,
                             QStringLiteral("+N+EN+DigitOnly"));
    txtConfirmNewPassword = makeBox(framChangPassword, QStringLiteral("txtConfirmNewPassword"), 10,
                                    QStringLiteral("+N+EN+DigitOnly"));
    for (QLineEdit *e : {txtOldPassword, txtNewPassword, txtConfirmNewPassword})
        MakeAccountBox(e, true);
    pl->addWidget(makeLabel(framChangPassword, QStringLiteral("lblOldPassword"), kLblOldPassword),
                  0, 0);
    pl->addWidget(txtOldPassword, 0, 1);
    pl->addWidget(makeLabel(framChangPassword, QStringLiteral("lblNewPassword"), kLblNewPassword),
                  1, 0);
    pl->addWidget(txtNewPassword, 1, 1);
    pl->addWidget(makeLabel(framChangPassword, QStringLiteral("lblConfirmNewPassword"),
                            kLblConfirmNewPassword),
                  2, 0);
    pl->addWidget(txtConfirmNewPassword, 2, 1);
    cmdSavePassword =
        makeButton(framChangPassword, QStringLiteral("cmdSavePassword"), kCaptionSave);
    cmdCancelPassword =
        makeButton(framChangPassword, QStringLiteral("cmdCancelPassword"), kCaptionDataReturn);
    // The two buttons stand beside the three boxes, so the frame takes three lines.
    auto *pb = new QVBoxLayout;
    pb->addWidget(cmdSavePassword);
    pb->addWidget(cmdCancelPassword);
    pb->addStretch(1);
    pl->addLayout(pb, 0, 2, 3, 1);
    pl->setColumnStretch(1, 1);
    outer->addWidget(framChangPassword);

    // The account list.
    framBrows = makeFrame(this, QStringLiteral("framBrows"));
    new QVBoxLayout(framBrows);
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgBrowser"));
    if (QWidget *count = framBrows->findChild<QWidget *>(QStringLiteral("LabelGridCount")))
        count->hide(); // this list shows no row count
    // Stretch 1 gives the list any extra height the window has.
    outer->addWidget(framBrows, 1);
    // The panel's own search-key filter, focus-loss handlers, grid keys, delete key and normal
    // reloads are switched off. Rows come only through the loader set below, which is
    // LoadUserBrowser. A search that finds no row removes the filter.
    GridSearchPanel::Options o;
    o.searchKeyFilter = false;
    o.lostFocusHandlers = false;
    o.gridKeys = false;
    o.deleteKey = false;
    o.noRow = GridSearchPanel::NoRowAction::RemoveFilter;
    o.normalReloads = false;
    m_panel = new GridSearchPanel(this, QStringLiteral("dbgBrowser"), o);
    m_panel->setLoader([this] { LoadUserBrowser(); });
    if (QTableView *grid = m_panel->grid()) {
        // The list keeps room for its header and five rows at every stage. The
        // header has no columns before the first load: its height is the
        // style's for a column title.
        QHeaderView *header = grid->horizontalHeader();
        // For example, a header of 25 pixels, rows of 30 and a frame of 1 give a minimum of 25 + 5
        // × 30 + 2 × 1 = 177 pixels.
        QStyleOptionHeader title;
        title.initFrom(header);
        title.text = kColUserName;
        const int headerHeight =
            std::max(header->sizeHint().height(),
                     header->style()
                         ->sizeFromContents(QStyle::CT_HeaderSection, &title, QSize(), header)
                         .height());
        const int row = grid->verticalHeader()->defaultSectionSize();
        grid->setMinimumHeight(headerHeight + 5 * row + 2 * grid->frameWidth());
    }
    // Column widths are set again on every reset of the model the grid has at this point;
    // LoadUserBrowser also calls FormatUserBrowserColumns directly.
    if (QTableView *grid = m_panel->grid())
        connect(grid->model(), &QAbstractItemModel::modelReset, this,
                &frmUser_Defination::FormatUserBrowserColumns);

    // Tab indexes follow this list: key stage, data stage, action buttons, then the password
    // frame. applyTabOrder then applies them to the window.
    int tab = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             txtUserNamee, txtPasswordd, cmdKeyOk, cmdKeyReturn, txtName, txtFamily, optSupervisor,
             optOperator, cmdDataOk, cmdDataReturn, cmdDelete, cmdChangePassword, cmdExit,
             txtOldPassword, txtNewPassword, txtConfirmNewPassword, cmdSavePassword,
             cmdCancelPassword})
        setControlTabIndex(w, tab++);
    applyTabOrder(this);

    // Only these four boxes are filtered, and eventFilter acts only on the user name and password
    // boxes. Each of the four also selects its whole text when it gets focus.
    for (QLineEdit *e : {txtUserNamee, txtPasswordd, txtName, txtFamily}) {
        e->installEventFilter(this);
        installSelectAllOnFocus(e);
    }

    connect(cmdKeyOk, &QPushButton::clicked, this, &frmUser_Defination::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmUser_Defination::cmdKeyReturn_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmUser_Defination::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmUser_Defination::cmdDataReturn_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUser_Defination::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmUser_Defination::cmdExit_Click);
    connect(cmdChangePassword, &QPushButton::clicked, this,
            &frmUser_Defination::cmdChangePassword_Click);
    connect(cmdSavePassword, &QPushButton::clicked, this,
            &frmUser_Defination::cmdSavePassword_Click);
    connect(cmdCancelPassword, &QPushButton::clicked, this,
            &frmUser_Defination::cmdCancelPassword_Click);

    // Tag filter and Enter as Tab; Esc does nothing here.
    m_keys = new FormKeys(this);
    // With no Esc action here and keyPressEvent dropping Esc, the key never closes the window.
    m_keys->setEscAction(nullptr);
    // Enter on a level option goes on to the save button.
    m_keys->setKeyDownHook([this](QWidget *focus, QKeyEvent *event) {
        // Returning false leaves every other key to FormKeys; returning true marks Enter on a
        // level option as handled.
        if ((focus != optSupervisor && focus != optOperator) ||
            (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
            return false;
        cmdDataOk->setFocus(Qt::TabFocusReason);
        return true;
    });

    // The window opens with room for its every stage: the password frame takes
    // its room from the list, and the window never grows past the screen.
    resize(720, std::max(560, minimumSizeHint().height()));
    framChangPassword->hide();
}

// The key frame is enabled and the data frame disabled, so only a lookup can open the data stage.
// The shared search flags are reset, and the panel is started in search mode before the first load
// fills the list.
void frmUser_Defination::Form_Load()
{
    // Each showing starts as a fresh load.
    mRecordExists = false;
    optOperator->setChecked(true);
    framChangPassword->hide();
    framBrows->setEnabled(true);
    for (QLineEdit *e : {txtUserNamee, txtPasswordd, txtName, txtFamily, txtOldPassword,
                         txtNewPassword, txtConfirmNewPassword})
        e->clear();
    EnableFrameControls(QStringLiteral("framAll"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);

    DisableFrameControls(QStringLiteral("framData"), this);
    AdjustFrameButtons(QStringLiteral("StartProgram"), this);
    ShowSearchBar(false, this);
    gSearchSimilar = true;
    gSortAscending = true;
    cmdKeyOk->setEnabled(true);
    cmdChangePassword->setEnabled(false);
    m_panel->start(GridSearchPanel::Search);
    LoadUserBrowser();
    txtUserNamee->setFocus();
}

// The level is stored as text: "1" for a supervisor and "0" for an operator. cmdKeyOk_Click treats
// only "1" as supervisor when reading a level back.
QString frmUser_Defination::accessLevel() const
{
    return optSupervisor->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void frmUser_Defination::cmdKeyOk_Click()
{
    // The stages change before the lookup, so when the lookup throws, cmdDataReturn_Click undoes
    // the change and clears both frames.
    if (!RequireFields(QStringLiteral("framKey"), this))
        return;
    FormKeys::clearDefault(cmdKeyOk);
    DisableFrameControls(QStringLiteral("framKey"), this);
    EnableFrameControls(QStringLiteral("framData"), this);
    txtName->setFocus();
    std::optional<UserAccount> account;
    try {
        // The lookup uses the trimmed name and password; an empty optional means no account
        // matched both.
        account = FindUserAccount(txtUserNamee->text().trimmed(), txtPasswordd->text().trimmed());
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        cmdDataReturn_Click();
        return;
    }
    if (!account) {
        // A user name with another password is a new account: an ordinary user
        // unless the supervisor chooses otherwise.
        mRecordExists = false;
        optOperator->setChecked(true);
        cmdDelete->setEnabled(false);
        cmdChangePassword->setEnabled(false);
        return;
    }
    // Only a found account enables delete and password change, since both act on the name and
    // password typed in the key stage.
    mRecordExists = true;
    txtName->setText(account->name);
    txtFamily->setText(account->family);
    if (account->accessLevel == QLatin1String("1"))
        optSupervisor->setChecked(true);
    else
        optOperator->setChecked(true);
    cmdDelete->setEnabled(true);
    cmdChangePassword->setEnabled(true);
}

void frmUser_Defination::cmdKeyReturn_Click()
{
    cmdExit_Click();
}

void frmUser_Defination::cmdDataOk_Click()
{
    if (!RequireFields(QStringLiteral("framData"), this))
        return;
    // mRecordExists comes from the last lookup in cmdKeyOk_Click. A failed write leaves both
    // stages as they are.
    const bool saved = mRecordExists ? UpdateUserRecord() : InsertUserRecord();
    if (!saved)
        return; // the message is shown; the data stays for another try
    backToKeyStage();
    LoadUserBrowser();
}

bool frmUser_Defination::InsertUserRecord()
{
    UserAccount a{txtUserNamee->text().trimmed(), txtName->text().trimmed(),
                  txtFamily->text().trimmed(), accessLevel()};
    try {
        // InsertUser gets the trimmed password. BadText means the name or password breaks the
        // account text rule; every other result except Done gets the generic add error.
        switch (InsertUser(a, txtPasswordd->text().trimmed())) {
        case UserWrite::Done:
            return true;
        case UserWrite::BadText:
            MsgBox(kMsgAccountText, kStyleWarning, kTitleWarning);
            return false;
        default:
            DataCommandErrorMessage(DataCommand::Add);
            return false;
        }
    } catch (const platform::Exception &e) {
        // The duplicate key shares its number with a locked or read-only database.
        if (e.isDuplicateKey())
            DataCommandErrorMessage(DataCommand::Add, kMsgUserExists);
        else if (e.number() == platform::kErrValueTooLong)
            DataCommandErrorMessage(DataCommand::Add, kMsgTooLong);
        else
            DataCommandErrorMessage(DataCommand::Add, e.error());
        // Every exception ends as a failed insert, so cmdDataOk_Click keeps the typed data.
        return false;
    }
}

bool frmUser_Defination::UpdateUserRecord()
{
    // Unlike the insert, the user name and the password are passed as typed, without trimming.
    UserAccount a{txtUserNamee->text(), txtName->text().trimmed(), txtFamily->text().trimmed(),
                  accessLevel()};
    try {
        switch (UpdateUser(a, txtPasswordd->text())) {
        case UserWrite::Done:
            return true;
        // LastSupervisor means the update would lower the level of the last supervisor account.
        case UserWrite::LastSupervisor:
            // The account stays a supervisor, and the options say so again.
            optSupervisor->setChecked(true);
            MsgBox(kMsgLastSupervisorLevel, kStyleWarning, kTitleWarning);
            return false;
        default:
            DataCommandErrorMessage(DataCommand::Update);
        }
    } catch (const platform::Exception &e) {
        if (e.number() == platform::kErrValueTooLong)
            DataCommandErrorMessage(DataCommand::Update, kMsgTooLong);
        else
            DataCommandErrorMessage(DataCommand::Update, e.error());
    }
    // Reached by every result but Done and LastSupervisor, and by every exception, after its
    // message.
    return false;
}

// Resets both stages and disables the buttons that need a found account. mRecordExists is left as
// it is; cmdKeyOk_Click sets it again on the next lookup.
void frmUser_Defination::backToKeyStage()
{
    optOperator->setChecked(true);
    cmdDelete->setEnabled(false);
    cmdChangePassword->setEnabled(false);
    ClearFrameControls(QStringLiteral("framData"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    ClearFrameControls(QStringLiteral("framKey"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
    cmdKeyOk->setEnabled(true);
    txtUserNamee->setFocus();
}

void frmUser_Defination::cmdDataReturn_Click()
{
    backToKeyStage();
}

void frmUser_Defination::cmdDelete_Click()
{
    // The stage reset below runs whether or not the delete is confirmed or succeeds; DeleteRoutine
    // shows its own messages first.
    if (DeleteConfirmation()) {
        DeleteRoutine();
        cmdDelete->setEnabled(false);
    }
    ClearFrameControls(QStringLiteral("framData"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
    cmdKeyOk->setEnabled(true);
    ClearFrameControls(QStringLiteral("framKey"), this);
    optOperator->setChecked(true);
    LoadUserBrowser();
    txtUserNamee->setFocus();
}

// DeleteRoutine never rethrows. A refusal for the last account or the last supervisor gets its own
// warning, any other failed result gets the generic delete error, and an exception gets its error
// text.
void frmUser_Defination::DeleteRoutine()
{
    try {
        switch (DeleteUser(txtUserNamee->text(), txtPasswordd->text())) {
        case UserWrite::Done:
            return;
        case UserWrite::LastAccount:
            MsgBox(kMsgLastAccount, kStyleWarning, kTitleWarning);
            return;
        case UserWrite::LastSupervisor:
            MsgBox(kMsgLastSupervisor, kStyleWarning, kTitleWarning);
            return;
        default:
            DataCommandErrorMessage(DataCommand::Delete);
            return;
        }
    } catch (const platform::Exception &e) {
        DataCommandErrorMessage(DataCommand::Delete, e.error());
    }
}

void frmUser_Defination::cmdExit_Click()
{
    // Moving focus to the exit button first makes an account box that still has focus lose it, so
    // eventFilter restores the Persian layout before the window closes.
    cmdExit->setFocus();
    accept();
}

// Only reachable after a lookup found an account. The password frame is not inside framAll, so it
// stays usable while the three frames and the list are disabled.
void frmUser_Defination::cmdChangePassword_Click()
{
    DisableFrameControls(QStringLiteral("framAll"), this);
    DisableFrameControls(QStringLiteral("framKey"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    framBrows->setEnabled(false); // only the password frame is open
    framChangPassword->show();
    txtOldPassword->setFocus();
}

// Re-enables the data frame as well, returning to the data stage of the same account.
// SavePasswordChange also calls this after a successful change.
void frmUser_Defination::cmdCancelPassword_Click()
{
    framChangPassword->hide();
    framBrows->setEnabled(true);
    EnableFrameControls(QStringLiteral("framAll"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
    EnableFrameControls(QStringLiteral("framData"), this);
}

void frmUser_Defination::cmdSavePassword_Click()
{
    SavePasswordChange();
}

// The checks run in this order: required fields, the old password against the key-stage password,
// the confirmation against the new password, then the account text rule. Each failure clears the
// boxes it names and focuses the first one. For example, an old password "abc1" against a
// key-stage "ABC1" fails, since the comparison keeps letter case.
void frmUser_Defination::SavePasswordChange()
{
    if (!RequireFields(QStringLiteral("framChangPassword"), this))
        return;
    if (txtOldPassword->text().trimmed() != txtPasswordd->text().trimmed()) {
        MsgBox(kMsgWrongCurrentPassword, 0);
        txtOldPassword->clear();
        txtNewPassword->clear();
        txtConfirmNewPassword->clear();
        txtOldPassword->setFocus();
        return;
    }
    const QString newPassword = txtNewPassword->text().trimmed();
    if (txtConfirmNewPassword->text().trimmed() != newPassword) {
        MsgBox(kMsgNewPasswordsDiffer, 0);
        txtNewPassword->clear();
        txtConfirmNewPassword->clear();
        txtNewPassword->setFocus();
        return;
    }
    // Only a password the login accepts, so no one is locked out.
    if (!IsValidAccountText(newPassword)) {
        MsgBox(kMsgAccountText, kStyleWarning, kTitleWarning);
        txtNewPassword->clear();
        txtConfirmNewPassword->clear();
        txtNewPassword->setFocus();
        return;
    }
    // result starts as NotChanged, so an exception also counts as a failure. reason is empty
    // unless an exception gave storage fault text, which is then put in front of the failure
    // message.
    UserWrite result = UserWrite::NotChanged;
    QString reason;
    try {
        result = ChangeUserPassword(txtUserNamee->text(), txtPasswordd->text(), newPassword);
    } catch (const platform::Exception &e) {
        reason = StorageFaultText(e.error());
    }
    if (result != UserWrite::Done) {
        DataCommandErrorMessage(DataCommand::Update, reason + kMsgPasswordChangeFailed);
        return;
    }
    // On success the boxes are cleared, the frame closes and every frame is enabled again, then
    // the window returns to the key stage.
    MsgBox(kMsgPasswordChanged, 0x90040, kTitlePasswordChanged);
    txtOldPassword->clear();
    txtNewPassword->clear();
    txtConfirmNewPassword->clear();
    cmdCancelPassword_Click();
    cmdDataReturn_Click();
}

void frmUser_Defination::LoadUserBrowser()
{
    auto level = [](const QVariant &v) {
        return platform::vbVal(v.toString()).toDouble() != 0 ? kLevelSupervisor : kLevelUser;
    };
    const QList<GridColumn> columns{
        {QStringLiteral("UserNamee"), kColUserName, 1600 / kTwipsPerPixel, {}},
        {QStringLiteral("Name"), kColName, 1700 / kTwipsPerPixel, {}},
        {QStringLiteral("Family"), kColFamily, 3900 / kTwipsPerPixel, {}},
        {QStringLiteral("Access_Level"), kColLevel, -1, level},
    };
    try {
        platform::Connection c(gConnStr);
        m_panel->setRows(columns,
                         c.select(QStringLiteral("SELECT UserNamee, Name, Family, Access_Level "
                                                 "FROM User_Defination ORDER BY UserNamee")));
    } catch (const platform::Exception &e) {
        // After a failed query the error is shown and the columns are still formatted;
        // FormatUserBrowserColumns returns early if the model has fewer than four columns.
        UnknownErrorMessage(e.error());
    }
    FormatUserBrowserColumns();
}

// Returns without change while there is no grid or model, or fewer than four columns, for example
// before the first load.
void frmUser_Defination::FormatUserBrowserColumns()
{
    QTableView *grid = m_panel->grid();
    if (!grid || !grid->model() || grid->model()->columnCount() < 4)
        return;
    grid->setColumnWidth(0, 1600 / kTwipsPerPixel);
    // A user name of ten Latin letters and digits shows whole.
    keepRoomForColumn(grid, 0, QString(10, u'W'));
    grid->setColumnWidth(1, 1700 / kTwipsPerPixel);
    grid->setColumnWidth(2, 3900 / kTwipsPerPixel);
    // The level is shown, as wide as its title or its widest value.
    grid->setColumnHidden(3, false);
    grid->resizeColumnToContents(3);
}

void frmUser_Defination::keyPressEvent(QKeyEvent *event)
{
    // Accepting and returning keeps QDialog's Esc handling, which would reject the dialog, from
    // running.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no Esc handling on this window
        return;
    }
    QDialog::keyPressEvent(event);
}

// Entering the user name or password box switches to the English layout. Leaving either one
// switches back to Persian, unless focus went to another window or a popup. The event is always
// passed on to QDialog, so the box still gets its focus change.
bool frmUser_Defination::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        if (box == txtUserNamee || box == txtPasswordd)
            SetEnglishKeyboard();
    } else if (box && event->type() == QEvent::FocusOut &&
               (box == txtUserNamee || box == txtPasswordd)) {
        // Focus lost to a message box, a popup or another window is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            SetPersianKeyboard();
    }
    return QDialog::eventFilter(watched, event);
}
