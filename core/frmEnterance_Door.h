#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class FormKeys;
} // namespace core

// The login window: the process starts here. Key stage FramKey (user name and
// password), data stage FramData (the matched user's details), then the main
// window shown modally over this one.
class frmEnterance_Door : public QDialog
{
    Q_OBJECT
public:
    explicit frmEnterance_Door(QWidget *parent = nullptr);
    ~frmEnterance_Door() override;

    // The button Esc presses: cmdKeyReturn at the key stage, cmdDataReturn after
    // a lookup.
    QPushButton *cancelButton() const { return m_cancel; }

    void cmdKeyOk_Click();
    void cmdKeyReturn_Click();
    void cmdDataOk_Click();
    void cmdDataReturn_Click();
    void cmdExit_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void CheckScreenResolution();
    void boxEnter(QLineEdit *box);
    void updateOkButton();

    core::FormKeys *m_keys = nullptr;
    QPushButton *m_cancel = nullptr;

    QFrame *frameTitle, *framAll, *FramKey, *FramData;
    QLabel *LabelFormHeader, *Label1, *Label2, *Label3, *lblResolotion;
    QLabel *lblUserNamee, *lblPasswordd;
    QLabel *lbDName, *lbDFamily, *lbDAccess_Level, *lbDPosition;
    QLineEdit *txtUserNamee, *txtPasswordd;
    QPushButton *cmdKeyOk, *cmdKeyReturn, *cmdDataOk, *cmdDataReturn, *cmdExit;
};
