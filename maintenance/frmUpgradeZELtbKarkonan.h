#pragma once

#include "ResultRows.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableView;

namespace core {
class RecordTableModel;
}

namespace maintenance {

struct UpgradeRun;
namespace repair_texts {
struct GridCaption;
}

// The invalid code repair dialog: one item per kind of code found beyond its
// list's limit; the ticked item's records in the grid; after a confirmation the
// current payer's records are moved and the list's invalid entries deleted, with
// their lines in the run's log. It can be left only when every item is repaired.
class frmUpgradeZELtbKarkonan : public QDialog
{
    Q_OBJECT
public:
    // A field of a grid and the digits of its widest value (0 for a text).
    struct GridField
    {
        const char *name;
        int digits;
    };
    explicit frmUpgradeZELtbKarkonan(UpgradeRun &run, QWidget *parent = nullptr);
    ~frmUpgradeZELtbKarkonan() override;

    // The item of a list: its prefix and the list number in two digits.
    static QString itemText(int list);
    void setItems(const QStringList &items);

    // The first item is ticked when the dialog is first shown.
    void Form_Activate();
    void LoadJobGrid(int list);
    void RemoveJobItem(const QString &text);
    void dbgLetter_TopicHead();
    void dbgLetter_TopicHead2();
    void cmdDeleteAndUpdate_Click();
    void cmdExit_Click();

    const QString &confirmText() const { return mConfirmText; }

    // Esc and the window's close button never leave items unrepaired.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void lstJobs_Click();
    void lstJobs_ItemCheck(QListWidgetItem *item);
    QListWidgetItem *tickedItem() const;
    static int itemList(const QString &text);
    void showRows(const repair_texts::GridCaption *captions, const GridField *fields, int count);

    UpgradeRun &m_run;
    QString mConfirmText;
    platform::Rows m_rows;
    bool m_activated = false;
    bool m_inItemCheck = false;

    QLabel *lblForm;
    QListWidget *lstJobs;
    QTableView *dbgLetter_Topic;
    core::RecordTableModel *m_model;
    QLabel *Label2;
    QLabel *LabelGridCount;
    QLabel *lblMessage;
    QPushButton *cmdDeleteAndUpdate;
    QPushButton *cmdExit;
};

} // namespace maintenance
