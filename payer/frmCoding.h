#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class GridSearchPanel;
struct GridColumn;
} // namespace core

// The coding list editor and picker: edits the entries of one coding list.
//
// Callers that show it set gCodingMCode and gCodingTitle, then call ShowPicker()
// (or Prepare(), adjust captions, and platform::ShowModal). gCodingLastCode is
// emptied at each showing and afterwards holds the code of the last save that
// was written, or "-1" after a delete that was written.
//
// The employee window uses it without showing it: it sets txtMCode and
// txtMDesc, calls txtSCode_DblClick(), sets txtSDesc, calls AddRoutine() (true
// when the entry was inserted) and reads the new code from txtSCode.
class frmCoding : public QDialog
{
    Q_OBJECT
public:
    explicit frmCoding(QWidget *parent = nullptr);
    ~frmCoding() override;

    // The single instance, initialised from gCodingMCode and gCodingTitle for a
    // showing, with gCodingLastCode emptied.
    static frmCoding *Prepare();
    // Prepare() and show modally; returns the dialog result.
    static int ShowPicker();

    // Next free code of the list in txtMCode into txtSCode (writes nothing).
    void txtSCode_DblClick();
    // Inserts the entry of the four boxes (trimmed) and reloads the grid; false
    // when the statement failed or the list or code is empty (reported with the
    // "Add" box).
    bool AddRoutine();
    // The list in txtMCode already has an entry with the description in txtSDesc.
    bool RecordIsDuplicate();

    void Form_Load();
    void LoadCodingGrid();
    void cmdKeyOk_Click();
    void cmdKeyReturn_Click();
    void cmdDataOk_Click();
    void cmdDataReturn_Click();
    void cmdDelete_Click();
    void cmdContinue_Click();
    void cmdExit_Click();
    void OpenGridRow();
    void DeleteGridRow();

    // Longest description the user may type (the column takes 50). A shorter
    // limit never cuts a longer description that is loaded for an update.
    void setDescriptionLimit(int limit) { m_descLimit = limit; }
    int descriptionLimit() const { return m_descLimit; }

    core::GridSearchPanel *browser() const { return m_panel; }
    bool recordExists() const { return mRecordExists; }

    QLineEdit *txtMCode, *txtMDesc, *txtSCode, *txtSDesc;
    QLabel *lblForm, *lblCode, *lblDesc;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    bool UpdateCode();
    void ShowSimilarDescriptions();
    int SearchCodingList(const QStringList &words, int column);
    QList<core::GridColumn> FormatCodingGrid() const;
    void backToKeyStage();
    QString listNumber() const;

    bool mRecordExists = false;
    bool m_prepared = false;
    int m_descLimit = 50;
    QString m_lastDesc;
    core::GridSearchPanel *m_panel = nullptr;

    QFrame *framAll, *framKey, *framData, *picButtons, *framBrows;
    QPushButton *cmdKeyOk, *cmdKeyReturn, *cmdDataOk, *cmdDataReturn;
    QPushButton *cmdDelete, *cmdContinue, *cmdExit;
    QCheckBox *chkAnd;
};
