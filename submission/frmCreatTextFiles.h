#pragma once

#include "FormWindow.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class FormKeys;
class WaitingPanel;
} // namespace core

namespace submission {

// The submission window: writes the summary list file and the salary list file
// of a tax year and month into ERSAL/<yyyymm> of the program folder, shows
// their paths before anything is written, copies them to a chosen folder (for
// the CD) and hands both paths to the file reader.
class frmCreatTextFiles : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmCreatTextFiles(QWidget *parent = nullptr);
    ~frmCreatTextFiles() override;

    // Runs at every showing: the window opens fresh.
    void Form_Load() override;

    void cmdCreatTextFiles_Click();
    void cmdShowFiles_Click();
    void cmdTextFilesConfig_Click();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void txtTaxYear_GotFocus();
    void txtTaxYear_LostFocus();
    void dcbTaxMonth_Change();
    void dcbTaxMonth_Click();

    // The year box (normalised) and the month hold a usable year and month;
    // otherwise the required-fields message, the box coloured and focused.
    bool CheckKey();
    // The month folder and file paths of the year box and the bound month;
    // empty when they are not a valid year and month.
    QString MonthFolder() const;
    QString FilePath(const QString &prefix) const;
    void RefreshPaths();

    core::FormKeys *m_keys = nullptr;
    bool m_yearCompleted = true; // no typing in the year box since it was completed

    QLineEdit *txtTaxYear = nullptr;
    QComboBox *dcbTaxMonth = nullptr;
    QPushButton *cmdCreatTextFiles = nullptr, *cmdTextFilesConfig = nullptr,
                *cmdShowFiles = nullptr, *cmdExit = nullptr;
    QLabel *LabelHogogPath = nullptr, *LabelKholPath = nullptr, *LabelHogogRecordsCount = nullptr;
    core::WaitingPanel *PPICWaitingMessage = nullptr;
};

} // namespace submission
