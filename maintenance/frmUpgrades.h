#pragma once

#include "FormWindow.h"
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace core {
class FormKeys;
}

// The supervisor's one-off corrections: one option chosen, its help text shown,
// and the start button runs it (see OneOffCorrections.h).
class frmUpgrades : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmUpgrades(QWidget *parent = nullptr);
    ~frmUpgrades() override;

    void Form_Load() override;
    void optUpgrades_Click(int index);
    void cmdUpgrades_Click();
    void cmdExit_Click();
    void txtNewTFN_LostFocus();
    void txtNewCodeShobe_LostFocus();

    int selectedOption() const { return mSelectedOption; }
    QString helpText() const { return mHelpText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void runFileNumberOrBranch();

    int mSelectedOption = 0;
    QString mHelpText;
    bool m_pressedChosen = false; // the option pressed last was the chosen one

    core::FormKeys *m_keys = nullptr;
    QLabel *lblForm = nullptr, *lblOldTFN = nullptr, *lblOldCodeShobe = nullptr;
    QList<QRadioButton *> optUpgrades;
    QLineEdit *txtNewTFN = nullptr, *txtNewCodeShobe = nullptr;
    QPlainTextEdit *txtLog = nullptr;
    QPushButton *cmdUpgrades = nullptr, *cmdExit = nullptr;
};
