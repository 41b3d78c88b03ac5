#pragma once

#include "FormWindow.h"

#include "SummaryRecord.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class DateEntryBoxes;
class FormKeys;
class GridSearchPanel;
} // namespace core

namespace summary {

// The monthly summary list window: key stage (year, month, the fixed list
// type), data stage (this month's totals from the salary rows, the earlier
// months' totals from the saved lists, penalties, debt, journal date, counts
// and the payment with its cheque), save and delete, and the grid of saved
// lists with its search panel.
class frmKholList : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmKholList(QWidget *parent = nullptr);
    ~frmKholList() override;

    // Runs at every showing.
    void Form_Load() override;

    void cmdKeyOk_Click();
    void cmdKeyReturn_Click();
    void cmdDataOk_Click();
    void cmdDataReturn_Click();
    void cmdDelete_Click();
    void cmdExit_Click();
    void cmdPrintKhol_Click();
    void cmdSearchBankName_Click();
    void dcbNahveyePardakht_Change();

    void OpenGridRow();
    void DeleteGridRow();

    bool recordExists() const { return mRecordExists; }
    core::GridSearchPanel *browser() const { return mPanel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    bool LoadPayerTFN();
    void LoadPaymentMethods();
    void FillBankList();
    void LoadKholListGrid();
    void reloadGrid();
    void loadSavedList(const KholRecord &r);
    void amountChanged(QLineEdit *box, bool recomputes);
    void dcbKholListType_Change();
    void txtTaxYear_GotFocus();
    void txtTaxYear_LostFocus();
    void backToKeyStage();
    bool putRowKey();
    KholKey currentKey() const;
    KholRecord typedRecord() const;
    QString currentYear() const;

    bool mRecordExists = false;
    bool mSkipSelectAll = false;
    core::DateEntryBoxes *mRozname = nullptr, *mCheque = nullptr;
    core::FormKeys *m_keys = nullptr;
    core::GridSearchPanel *mPanel = nullptr;

    QFrame *framKey = nullptr, *framData = nullptr, *picButtons = nullptr, *framBrows = nullptr;
    QGroupBox *framCheque = nullptr;
    QLabel *LabelHogogPardakhty = nullptr, *LabelHogogMashmol = nullptr;
    QLineEdit *txtTaxYear = nullptr, *TextTFN = nullptr;
    QLineEdit *txtJariSumHogog = nullptr, *txtJariSumMashmol = nullptr, *txtJariTax = nullptr,
              *txtJariJarimeDo = nullptr, *txtJariJarimeBist = nullptr, *txtJariBedehiTax = nullptr;
    QLineEdit *txtGablSumHogog = nullptr, *txtGablSumMashmol = nullptr, *txtGablTax = nullptr,
              *txtGablJarimeDo = nullptr, *txtGablJarimeBist = nullptr, *txtGablBedehiTax = nullptr;
    QLineEdit *txtKarkonanNo = nullptr, *txtKharejiNo = nullptr, *txtMablagPardakhti = nullptr,
              *txtChequeSeriNo = nullptr, *txtHesabNo = nullptr, *txtShobeName = nullptr;
    QComboBox *dcbTaxMonth = nullptr, *dcbKholListType = nullptr, *dcbNahveyePardakht = nullptr,
              *cmbBankName = nullptr;
    QPushButton *cmdKeyOk = nullptr, *cmdKeyReturn = nullptr, *cmdDataOk = nullptr,
                *cmdDataReturn = nullptr, *cmdDelete = nullptr, *cmdExit = nullptr,
                *cmdPrintKhol = nullptr, *cmdSearchBankName = nullptr;
    QCheckBox *chkAutoSearch = nullptr;
};

} // namespace summary
