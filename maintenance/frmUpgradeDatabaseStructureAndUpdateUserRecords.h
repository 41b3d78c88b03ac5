#pragma once

#include "FormWindow.h"

#include "StructureUpgrade.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
class WaitingPanel;
}

namespace maintenance {

// The structure upgrade window: one run per opening (a checked backup, then the
// whole upgrade in one transaction), its log shown at the end and savable to a
// file; leaving it by its exit button ends the program.
class frmUpgradeDatabaseStructureAndUpdateUserRecords : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmUpgradeDatabaseStructureAndUpdateUserRecords(QWidget *parent = nullptr);
    ~frmUpgradeDatabaseStructureAndUpdateUserRecords() override;

    void Form_Load() override;
    void cmdUpgradeStructure_Click();
    void cmdSaveLog_Click();
    void cmdExit_Click();

    // The run log (mUpgradeLog): CR LF after each line.
    const QString &upgradeLog() const { return mUpgradeLog; }

private:
    void buildControls();

    QString mUpgradeLog;
    UpgradeResult m_result;

    QLabel *lblForm = nullptr;
    QCheckBox *chkDelete = nullptr;
    QPlainTextEdit *txtLog = nullptr;
    QPushButton *cmdUpgradeStructure = nullptr, *cmdSaveLog = nullptr, *cmdExit = nullptr;
    core::WaitingPanel *PPICWaitingMessage = nullptr;
};

} // namespace maintenance
