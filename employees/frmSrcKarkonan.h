#pragma once

#include "EmployeeSearch.h"
#include "ResultRows.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace core {
class FormKeys;
class GridSearchPanel;
struct GridColumn;
} // namespace core

// The employee search and picker. Callers set gSearchCaller before showing it:
// empty for looking only, "frmHogog" for picking. A pick (double-click or Enter
// on a row) puts the row's national code in gSelectedMelliCode and closes the
// window; closing it by cmdExit leaves gSelectedMelliCode as the caller left it.
// Each showing starts afresh (empty criteria, similar matching, automatic
// search ticked, sort mode, the whole list); gSortAscending and gSearchSimilar
// are left as the caller had them. The automatic search runs when the typing
// pauses; the grid's columns are fitted once to the rows of an opening and keep
// their widths while the user searches.
class frmSrcKarkonan : public QDialog
{
    Q_OBJECT
public:
    explicit frmSrcKarkonan(QWidget *parent = nullptr);
    ~frmSrcKarkonan() override;

    void Form_Load();
    void LoadEmployeeGrid();
    void SearchEmployees();
    void ReturnSelectedEmployee();
    void cmdComboSearch_Click();
    void cmdExit_Click();
    // Runs the automatic search still waiting for the typing to pause, if any.
    void flushPendingSearch();

    core::GridSearchPanel *browser() const { return m_panel; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    QList<core::GridColumn> FormatEmployeeGrid() const;
    void criterionChanged();
    void fitColumns();
    void showRows(const platform::Rows &rows);

    QLineEdit *txtMelliCode, *txtFamily, *txtName, *txtFatherName, *txtInsuNo, *txtPostCode;
    QGroupBox *Frame1;
    QRadioButton *optExactSearch, *optLikeSearch;
    QCheckBox *chkAutoSearch, *chkAnd;
    QFrame *framData, *framBrows, *picButtons;
    QPushButton *cmdComboSearch, *cmdExit;
    core::GridSearchPanel *m_panel = nullptr;
    core::FormKeys *m_keys = nullptr;
    QTimer *m_searchTimer = nullptr;
    platform::Rows m_loadedRows; // every employee, as loaded at the opening
    // The loaded rows searched in memory while the database is as it was loaded.
    employees::employee_search::LoadedIndex m_index;
    QByteArray m_loadedStamp;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_fitted = false; // columns fitted to this opening's rows
};
