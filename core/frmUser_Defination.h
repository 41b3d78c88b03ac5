/*
 * Declares the user accounts window as a core::FormWindow subclass. The widget classes are only
 * forward-declared because the class holds nothing but pointers to them. Its public *_Click
 * methods and LoadUserBrowser are the actions other code may call, while the record and password
 * work sits in private helpers.
 */
#pragma once

#include "FormWindow.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class FormKeys;
class GridSearchPanel;
} // namespace core

// The user accounts window: key stage (user name and password), data stage (name
// and family name), password change, and the account list. Supervisors only.
class frmUser_Defination : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmUser_Defination(QWidget *parent = nullptr);
    ~frmUser_Defination() override;

    // Null until the panel is assigned, so callers must check before use.
    core::GridSearchPanel *browser() const { return m_panel; }
    bool recordExists() const { return mRecordExists; }

    void cmdKeyOk_Click();
    void cmdKeyReturn_Click();
    void cmdDataOk_Click();
    void cmdDataReturn_Click();
    void cmdDelete_Click();
    void cmdExit_Click();
    void cmdChangePassword_Click();
    void cmdSavePassword_Click();
    void cmdCancelPassword_Click();
    void LoadUserBrowser();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load() override;
    bool InsertUserRecord();
    bool UpdateUserRecord();
    void DeleteRoutine();
    void SavePasswordChange();
    void FormatUserBrowserColumns();
    void backToKeyStage();
    QString accessLevel() const;

    // Starts false and is read back through recordExists().
    bool mRecordExists = false;
    core::FormKeys *m_keys = nullptr;
    core::GridSearchPanel *m_panel = nullptr;

    // These widget pointers have no initializer, so each must be assigned before any handler or
    // event filter reads it.
    QFrame *framAll, *framKey, *framData, *picButtons, *framChangPassword, *framBrows;
    QWidget *picAppendage;
    QLineEdit *txtUserNamee, *txtPasswordd, *txtName, *txtFamily;
    QLineEdit *txtOldPassword, *txtNewPassword, *txtConfirmNewPassword;
    QRadioButton *optSupervisor, *optOperator;
    QPushButton *cmdKeyOk, *cmdKeyReturn, *cmdDataOk, *cmdDataReturn;
    QPushButton *cmdDelete, *cmdChangePassword, *cmdExit, *cmdSavePassword, *cmdCancelPassword;
};
