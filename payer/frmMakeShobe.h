#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class FormKeys;
class WaitingPanel;
} // namespace core

// Branch installations: asks how many new branches are wanted and makes them
// (see BranchMaker.h).
class frmMakeShobe : public QDialog
{
    Q_OBJECT
public:
    explicit frmMakeShobe(QWidget *parent = nullptr);
    ~frmMakeShobe() override;

    void Form_Load();
    void txtNeededShoeb_Change();
    void cmdUpgrades_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();

    core::FormKeys *m_keys = nullptr;
    QLabel *lblForm, *lblTotalCount;
    QLineEdit *txtMojodShobe, *txtNeededShoeb;
    QPushButton *cmdUpgrades, *cmdExit;
    core::WaitingPanel *PPICWaitingMessage;
};
