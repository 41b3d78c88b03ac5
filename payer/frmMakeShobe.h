#pragma once

#include "FormWindow.h"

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
class frmMakeShobe : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmMakeShobe(QWidget *parent = nullptr);
    ~frmMakeShobe() override;

    void Form_Load() override;
    void txtNeededShoeb_Change();
    void cmdUpgrades_Click();
    void cmdExit_Click();

private:
    void buildControls();

    core::FormKeys *m_keys = nullptr;
    QLabel *lblForm, *lblTotalCount;
    QLineEdit *txtMojodShobe, *txtNeededShoeb;
    QPushButton *cmdUpgrades, *cmdExit;
    core::WaitingPanel *PPICWaitingMessage;
};
