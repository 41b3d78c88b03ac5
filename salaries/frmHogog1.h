#pragma once

#include "FormWindow.h"

#include "SalaryAmounts.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class FormKeys;
class GridSearchPanel;
class WaitingPanel;
} // namespace core

namespace salaries {

struct SalaryRow;

// The salary window: the year and month stage (framKey), the employee stage
// (framKey1), the amount stage (framData, four frames of amounts kept in step
// by their rules) and the browse grid of the payer's salary rows.
class frmHogog1 : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmHogog1(QWidget *parent = nullptr);
    ~frmHogog1() override;

    // Runs at every showing.
    void Form_Load() override;

    void cmdKeyOk_Click();
    void cmdKeyReturn_Click();
    void cmdKeyOk1_Click();
    void cmdKeyReturn1_Click();
    void cmdSearchMoadi_Click();
    void cmdDataOk_Click();
    void cmdDataReturn_Click();
    void cmdDelete_Click();
    void cmdPrintHogh_Click();
    void cmdExit_Click();

    void RefreshSalaryGrid();
    void FormatSalaryGrid();
    void OpenGridRow();
    void DeleteGridRow();

    bool recordExists() const { return mRecordExists; }
    ExemptionKind exemptionKind() const { return mExemptionKind; }
    core::GridSearchPanel *browser() const { return mPanel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildAmountFrame(const QString &name, const QString &caption,
                              const QList<QPair<QString, QWidget *>> &rows);
    QLineEdit *makeAmountBox(const QString &column, const char *tag, unsigned textBgr,
                             bool derived);
    QComboBox *makeDataCombo(QWidget *parent, const QString &name, const char *tag);
    void fitGrid();

    // The change rule of an amount box and the follow-ups of the table.
    void amountBox_Change(QLineEdit *box);
    void followUp(QLineEdit *box);
    void refuseAmount(QLineEdit *box, const QString &text);
    void setAmount(QLineEdit *box, qint64 value);
    qint64 valueOf(const QLineEdit *box) const;
    AmountInputs inputsWith(const QLineEdit *changed, qint64 value) const;
    qint64 SumCashPayments() const;
    qint64 SumNonCashPayments() const;
    qint64 SumTaxableRemainders() const;
    void statusChange(QComboBox *status, QLineEdit *amount);
    void LoadExemptionKind();
    void applyExemptionLocks();
    void fillFromRow(const SalaryRow &row);
    SalaryRow rowFromBoxes() const;

    bool LoadMonthEmployees();
    bool offerMonthCopy();
    void dcbMelliCode_Change();
    void txtTaxYear_LostFocus();
    void backToEmployeeStage();
    void backToKeyStageAfterFailure();
    // Guard, question and delete of one row; false when the guard refused (or
    // could not look), true once the question was asked.
    bool deleteRowGuarded(const QString &melliCode, const QString &year, const QString &month);
    QString monthCodeOfDescription(const QString &description) const;
    bool keyStageOpen() const;
    // Loads the grid with this year and month (empty: all).
    void loadGrid(const QString &year, const QString &month);
    // Makes the grid row of this employee, year and month description current.
    void markGridRow(const QString &melliCode, const QString &year, const QString &monthName);

    bool mRecordExists = false;
    ExemptionKind mExemptionKind = ExemptionKind::None;
    int mListRow = 0; // the month employee list's current row

    core::FormKeys *m_keys = nullptr;
    core::GridSearchPanel *mPanel = nullptr;
    core::WaitingPanel *mWaiting = nullptr;
    QHash<QLineEdit *, QString> m_accepted; // the last text each amount box took
    QHash<QString, QLineEdit *> m_boxes;    // column -> amount box
    // The key the grid was last loaded with.
    QString m_gridYear, m_gridMonth;
    bool m_gridLoaded = false;
    bool m_keepYearEmpty = false; // the year box's focus leaves it empty

    QFrame *framKey = nullptr, *framKey1 = nullptr, *framData = nullptr, *picButtons = nullptr,
           *framBrows = nullptr;
    QLineEdit *txtTaxYear = nullptr, *textMelliCode = nullptr;
    QComboBox *dcbTaxMonth = nullptr, *dcbMelliCode = nullptr, *dcbMaskanStatus = nullptr,
              *dcbOtomobilStatus = nullptr;
    QLineEdit *txtNJariHogog = nullptr, *txtJariEzafeKar = nullptr,
              *txtNJariSayerPardakhtiha = nullptr, *txtNTotalDaramad = nullptr,
              *txtNJariMoafiate91 = nullptr, *txtNDaramadeMashmol = nullptr,
              *txtGJariHogog = nullptr, *txtMaskanMablagh = nullptr, *txtOtomobilMablagh = nullptr,
              *txtGTotalDaramad = nullptr, *txtGDaramadeMashmol = nullptr, *txtPJariHogog = nullptr,
              *txtPDaramadeMashmol = nullptr, *txtNGPTotalDaramadeMashmol = nullptr,
              *txtSayereMoafiatha = nullptr, *txtFinalDaramadeMashmol = nullptr,
              *txtJariTax = nullptr, *txtFinalTax = nullptr;
    QLabel *lbDVaziateMoafiat = nullptr, *lblFinalTax = nullptr;
    QPushButton *cmdKeyOk = nullptr, *cmdKeyReturn = nullptr, *cmdSearchMoadi = nullptr,
                *cmdKeyOk1 = nullptr, *cmdKeyReturn1 = nullptr, *cmdDataOk = nullptr,
                *cmdDataReturn = nullptr, *cmdPrintHogh = nullptr, *cmdDelete = nullptr,
                *cmdExit = nullptr;
};

} // namespace salaries
