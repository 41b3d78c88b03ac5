#pragma once

#include "FormWindow.h"

#include "KholFileReader.h"
#include "ReaderGrid.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace core {
class FormKeys;
class GridSearchPanel;
class WaitingPanel;
} // namespace core

namespace validation {
enum class CheckKind;
struct CheckResult;
class CheckLogFile;
class ReportLines;
class ReportSink;
} // namespace validation

namespace submission {

class ReportView;

// The file reader: shows a salary list file (employees and payer) and a summary
// list file in grids, searches the employee grid and hosts the two structure
// checks. Opened with no file chosen (main window) or with the two paths the
// submission window hands over in LabelHogogPath / LabelKholPath and
// gHogogTextFilePath / gKholTextFilePath. It writes nothing, and the shown
// file's number, branch, year and month stay in the window: gTFN and
// gCodeShobe keep the current payer's.
class frmReadTextFiles : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmReadTextFiles(QWidget *parent = nullptr);
    ~frmReadTextFiles() override;

    // Runs at every showing: the window opens fresh but for the two path labels
    // its caller may have set.
    void Form_Load() override;

    void cmdShowHogogTextFilePath_Click();
    void cmdShowKholTextFilePath_Click();
    void cmdHogogShow_Click();
    void cmdKholShow_Click();
    void cmdCheckKholStructure_Click();
    void cmdPrint_Click();
    void cmdCheckHogogStructure_Click();
    void chkCreatHogogErrorLogFile_Click();
    void cmdShowErrorLogFile_Click();
    void cmdExit_Click();

    // The header values of the file last shown (not the current payer's).
    const ShownFileValues &shownFile() const { return m_shown; }
    // The check log file: ErrorLog/HogogErrorLog.TXT in the program folder.
    static QString errorLogPath();
    // The boxes of the log button: no log written yet, or a log nothing here could open.
    static QString logNotFoundText(const QString &path);
    static QString logNotOpenedText(const QString &path);

    void done(int result) override;

private:
    enum class FileKind { Hogog, Khol };
    void buildControls();
    QWidget *buildHogogTab();
    QWidget *buildCheckTabs(QWidget **khol);
    void chooseFile(FileKind kind);
    void setTabCount(int count);
    void printKhol();
    void printHogog();

    // One structure check on its tab: the report box, the waiting panel with its count,
    // the final box. The report goes part by part to the box's model and to log, when given.
    using CheckProgress = std::function<void(int lines)>;
    using CheckRunner = std::function<validation::CheckResult(
        const CheckProgress &progress, const std::function<void()> &whileReading,
        validation::ReportSink *sink)>;
    void runStructureCheck(validation::CheckKind kind, bool namePassed, const CheckRunner &check,
                           validation::CheckLogFile *log = nullptr);

    core::FormKeys *m_keys = nullptr;
    core::GridSearchPanel *m_panel = nullptr;
    ReaderTableModel *m_hogogModel = nullptr, *m_karfarmaModel = nullptr, *m_kholModel = nullptr;
    ShownFileValues m_shown;
    // What the print takes: each summary line's own key, the salary list's header.
    QList<KholLineKey> m_kholKeys;
    ShownFileValues m_hogogShown;
    QString m_hogogMonthName;
    bool m_reading = false;
    bool m_checking = false; // a structure check is running

    QLabel *lblForm = nullptr, *LabelHogogPath = nullptr, *LabelKholPath = nullptr,
           *lblKhol = nullptr, *lblHogog = nullptr, *lblKarfarma = nullptr,
           *LabelHogogTextErrorLogPath = nullptr;
    QPushButton *cmdShowHogogTextFilePath = nullptr, *cmdShowKholTextFilePath = nullptr,
                *cmdCheckKholStructure = nullptr, *cmdCheckHogogStructure = nullptr,
                *cmdHogogShow = nullptr, *cmdKholShow = nullptr, *cmdPrint = nullptr,
                *cmdExit = nullptr, *cmdShowErrorLogFile = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QTableView *dbgKhol = nullptr, *dbgKarfarma = nullptr;
    QCheckBox *chkTowFirstLineAreChecked = nullptr, *chkDisplayOnlyHogogErrors = nullptr,
              *chkDisplayOnlyKholErrors = nullptr, *chkCreatHogogErrorLogFile = nullptr;
    ReportView *txtHogogStructure = nullptr, *txtKholStructure = nullptr;
    // The two checks' reports, as lines the boxes show.
    validation::ReportLines *m_hogogReport = nullptr, *m_kholReport = nullptr;
    core::WaitingPanel *PPICWaitingMessage = nullptr;
};

} // namespace submission
