#pragma once

#include "FormWindow.h"

#include "ResultRows.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace core {
class DateEntryBoxes;
class FormKeys;
class GridSearchPanel;
struct GridColumn;
} // namespace core

// The employee window: key stage (nationality and national code or passport
// number), data stage (the rest of the employee record), the guarded delete
// and the browse grid of all employees with its search panel. The automatic
// search by name runs when the typing in the name boxes pauses; the grid keeps
// its column widths while it follows the typing.
class frmKarkonan : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmKarkonan(QWidget *parent = nullptr);
    ~frmKarkonan() override;

    // Runs at every showing.
    void Form_Load() override;

    void cmdKeyOk_Click();
    void cmdDataOk_Click();
    void cmdDelete_Click();
    void cmdKeyReturn_Click();
    void cmdDataReturn_Click();
    void cmdExit_Click();

    void LoadEmployeeGrid();
    void AutoSearchByName();
    void OpenGridRow();
    void DeleteGridRow();
    // Runs the automatic search still waiting for the typing to pause, if any.
    void flushPendingSearch();

    bool recordExists() const { return mRecordExists; }
    core::GridSearchPanel *browser() const { return mPanel; }

    void done(int result) override;

private:
    void buildControls();
    void optIrani_Click();
    void optKhareji_Click();
    void dcbMelliatCode_Change();
    void dcbSemat_Change();
    void dcbBimehType_Change();
    void nameBox_Change();
    void showRows(const QList<core::GridColumn> &columns, const platform::Rows &rows,
                  bool keepWidths);
    void chooseOptionFromRow();
    void backToKeyStage();
    QComboBox *makeDataCombo(const char *name);
    void setOtherBoxState(QLineEdit *box, bool enabled);
    void focusControl(const QString &name);
    void takeNewCode(QComboBox *combo, const QString &list, const QString &code);

    bool mRecordExists = false;
    bool mSkipSelectAll = false;
    core::DateEntryBoxes *mBeginDate = nullptr, *mEndDate = nullptr;

    core::FormKeys *m_keys = nullptr;
    core::GridSearchPanel *mPanel = nullptr;
    QTimer *m_searchTimer = nullptr;
    platform::Rows m_loadedRows; // every employee, as the grid last loaded them

    QFrame *framKey = nullptr, *framData = nullptr, *picButtons = nullptr, *framBrows = nullptr,
           *picTabeyat = nullptr, *picBeginDate = nullptr, *picEndDate = nullptr;
    QRadioButton *optIrani = nullptr, *optKhareji = nullptr;
    QLabel *lblMelliCode = nullptr, *LabelBimeNO = nullptr;
    QLineEdit *txtMelliCode = nullptr, *txtName = nullptr, *txtFamily = nullptr,
              *txtFatherName = nullptr, *txtPostCode = nullptr, *txtHomeAddress = nullptr,
              *txtSematSayer = nullptr, *txtSabege = nullptr, *txtBimehSayer = nullptr,
              *txtInsuNo = nullptr, *txtBeginDate_Year = nullptr, *txtBeginDate_Month = nullptr,
              *txtBeginDate_Day = nullptr, *txtEndDate_Year = nullptr, *txtEndDate_Month = nullptr,
              *txtEndDate_Day = nullptr;
    QComboBox *dcbEstekhdamType = nullptr, *dcbSemat = nullptr, *dcbRasteh = nullptr,
              *dcbMadrak = nullptr, *dcbShakhsMoafCode = nullptr, *dcbMelliatCode = nullptr,
              *dcbKeshvarCode = nullptr, *dcbBimehType = nullptr;
    QPushButton *cmdKeyOk = nullptr, *cmdKeyReturn = nullptr, *cmdDataOk = nullptr,
                *cmdDataReturn = nullptr, *cmdDelete = nullptr, *cmdExit = nullptr;
    QCheckBox *chkAutoSearch = nullptr;
};
