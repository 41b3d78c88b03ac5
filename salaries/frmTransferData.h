#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class FormKeys;
class WaitingPanel;
struct MonthTotals;
} // namespace core

namespace salaries {

// The month transfer: copies the salary rows of one year and month of the
// current payer to another year and month, after showing the totals of the
// source month and of what the copy would carry (employees who left before the
// destination month are not copied).
class frmTransferData : public QDialog
{
    Q_OBJECT
public:
    explicit frmTransferData(QWidget *parent = nullptr);
    ~frmTransferData() override;

    // Runs at every showing; Form_Activate follows once the window is up.
    void Form_Load();
    void Form_Activate();

    void cmdDisplayInformation_Click();
    void cmdTransferData_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void dcbSourceYear_Change();
    void txtDestinationYear_LostFocus();

    void LoadSourceYears();
    void LoadSourceMonths(const QString &year);
    void ShowSourceSummary(const core::MonthTotals &totals);
    void ShowTargetSummary(const core::MonthTotals &totals);
    void ClearTransferSummary();

    core::FormKeys *m_keys = nullptr;
    bool m_activationQueued = false;

    QComboBox *dcbSourceYear = nullptr, *dcbSourceMonth = nullptr, *dcbDestinationMonth = nullptr;
    QLineEdit *txtDestinationYear = nullptr;
    QLineEdit *txtSourceTedadKarkonan = nullptr, *txtSourceSumNaghdi = nullptr,
              *txtSourceMoaf = nullptr, *txtSourceSumTax = nullptr;
    QLineEdit *txtTargetTedadKarkonan = nullptr, *txtTargetSumNaghdi = nullptr,
              *txtTargetMoaf = nullptr, *txtTargetSumTax = nullptr;
    QPushButton *cmdDisplayInformation = nullptr, *cmdTransferData = nullptr, *cmdExit = nullptr;
    core::WaitingPanel *PPICWaitingMessage = nullptr;
};

} // namespace salaries
