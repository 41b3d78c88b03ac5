/*
 * Declares the payer window. Its click handlers are public and wired to the buttons in the
 * constructor. recordExists, payerCount and helpShown expose the state that chooses between insert
 * and update, guards new payers and tracks the help page.
 */
#pragma once

#include "FormWindow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

namespace core {
class FormKeys;
class GridSearchPanel;
} // namespace core

// The payer window: key stage (file number and branch code), data stage (the
// payer's other fields and two signers), the guarded delete, the branch-code
// help panel and the hidden payer grid that counts the payers.
class frmKarfarma : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmKarfarma(QWidget *parent = nullptr);
    ~frmKarfarma() override;

    // Runs at every showing.
    void Form_Load() override;

    void cmdKeyOk_Click();
    void cmdDataOk_Click();
    void cmdDelete_Click();
    void cmdKeyReturn_Click();
    void cmdDataReturn_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdExitHelp_Click();

    // True while the shown key matches a stored payer or after a successful insert.
    bool recordExists() const { return mRecordExists; }
    int payerCount() const { return mPayerCount; }
    bool helpShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void LoadPayerGrid();
    void OpenGridRow();
    bool LoadTypeList(const QString &listNumber, QComboBox *combo);
    void dcbMMoadiType_Change();
    void resetDesignState();
    void setTinMaxLength(int length);
    void setTinCaption(const QString &caption);
    void focusControl(const QString &name);

    // Set by cmdKeyOk_Click's lookup and by a successful insert, and cleared by resetDesignState;
    // cmdDataOk_Click updates when it is true and inserts when it is false.
    bool mRecordExists = false;
    // The grid's row count at the last LoadPayerGrid, plus one for each insert since then.
    int mPayerCount = 0;
    // The TIN typing limit, 12 or 10 depending on the main type; txtTin's maxLength can stay above
    // it until the text fits.
    int mTinLimit = 12;

    core::FormKeys *m_keys = nullptr;
    core::GridSearchPanel *mPanel = nullptr;
    // Holds m_mainPage and frmHelp on framAll.
    QStackedLayout *m_stack = nullptr;
    QWidget *m_mainPage = nullptr;

    QFrame *framAll = nullptr, *framKey = nullptr, *framData = nullptr, *picButtons = nullptr,
           *framBrows = nullptr, *frmHelp = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QLabel *LabelTIN_CodeMelli = nullptr;
    QLineEdit *txtTFN = nullptr, *txtCodeShobe = nullptr, *txtName = nullptr, *txtFamily = nullptr,
              *txtShobeName = nullptr, *txtTin = nullptr, *txtPostCode = nullptr,
              *txtCodeHozeh = nullptr, *txtTelNo = nullptr, *txtAddress = nullptr,
              *txtEdareName = nullptr, *txtMelliCode1 = nullptr, *txtEmzaName1 = nullptr,
              *txtEmzaFamily1 = nullptr, *txtEmzaSemat1 = nullptr, *txtMelliCode2 = nullptr,
              *txtEmzaName2 = nullptr, *txtEmzaFamily2 = nullptr, *txtEmzaSemat2 = nullptr;
    QComboBox *dcbMMoadiType = nullptr, *dcbSMoadiType = nullptr, *dcbMohasebeType = nullptr;
    QPushButton *cmdKeyOk = nullptr, *cmdKeyReturn = nullptr, *cmdHelp = nullptr,
                *cmdDataOk = nullptr, *cmdDataReturn = nullptr, *cmdDelete = nullptr,
                *cmdExit = nullptr, *cmdExitHelp = nullptr;
    // Taken from the grid panel's controls when they include one, and otherwise made in
    // buildControls.
    QCheckBox *chkAutoSearch = nullptr;
    QPlainTextEdit *txtHelpMessage = nullptr;
};
