/*
 * Implements the invalid-code repair dialog over a shared UpgradeRun. It shows a list of checkable
 * job items, each ending in its list number in two digits, a grid of the records found beyond that
 * list's limit, and buttons to repair and to leave. Ticking an item unticks the others and loads
 * its grid. List 8 is read from the summary list query; every other list is read from the employee
 * query on the list's own code column. Repairing asks the question built by the last load, runs
 * the update and delete helpers on the run, reloads the grid and removes the item. Esc, the close
 * button and the exit button all refuse to leave while any item remains.
 */
#include "frmUpgradeZELtbKarkonan.h"

#include "CodeRepair.h"
#include "Db.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "RepairTexts.h"
#include "Ui.h"
#include "UpgradeRun.h"
#include "UpgradeTexts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace maintenance {

namespace {

using repair_texts::GridCaption;
using repair_texts::JobItem;

// Linear search of kJobItems by list number. It returns null for a number with no job, which every
// caller treats as nothing to do.
const JobItem *jobItem(int list)
{
    for (const JobItem &j : repair_texts::kJobItems)
        if (j.list == list)
            return &j;
    return nullptr;
}

// Twips of the grid's column widths to pixels at 96 dpi.
constexpr int twips(int t)
{
    // At 96 dpi there are 1440 / 96 = 15 twips per pixel. The integer division drops the
    // remainder, so for example 1000 twips gives 66 pixels.
    return t / 15;
}

// The employees above a list's limit, every payer's, with the descriptions of
// their codes; each description column carries the name of its code column.
QString employeeQuery(const QString &column)
{
    // The code column is put into the text by arg(), while the limit is bound to the single
    // placeholder, so the column must name a field of ZELtbKarkonan. val() compares codes as
    // numbers: with a limit of 20 the code '21' is selected and '3' is not, although '3' sorts
    // above '21' as text. The LEFT JOINs keep an employee whose code has no description, leaving
    // that column null.
    return QStringLiteral(
               "SELECT K.MelliCode, K.Name, K.Family, K.FatherName, C2.SDesc AS Semat, K.Sabege, "
               "C1.SDesc AS Madrak, C10.SDesc AS Rasteh, K.InsuNo, C13.SDesc AS ShakhsMoafCode, "
               "C15.SDesc AS EstekhdamType, C12.SDesc AS KeshvarCode FROM ZELtbKarkonan K "
               "LEFT JOIN ZELtbCoding C2 ON C2.SCode = K.Semat AND C2.MCode = '2' "
               "LEFT JOIN ZELtbCoding C1 ON C1.SCode = K.Madrak AND C1.MCode = '1' "
               "LEFT JOIN ZELtbCoding C10 ON C10.SCode = K.Rasteh AND C10.MCode = '10' "
               "LEFT JOIN ZELtbCoding C13 ON C13.SCode = K.ShakhsMoafCode AND C13.MCode = '13' "
               "LEFT JOIN ZELtbCoding C15 ON C15.SCode = K.EstekhdamType AND C15.MCode = '15' "
               "LEFT JOIN ZELtbCoding C12 ON C12.SCode = K.KeshvarCode AND C12.MCode = '12' "
               "WHERE val(K.%1) > ? ORDER BY K.rowid")
        .arg(column);
}

// The summary lists whose bank is above the limit and named in the bank list.
const QString kBankQuery = QStringLiteral(
    "SELECT L.TFN, L.TaxYear, L.TaxMonth, C.SDesc FROM ZELtbKholList L, ZELtbCoding C "
    "WHERE L.BankName = C.SCode AND C.MCode = '8' AND val(L.BankName) > ? ORDER BY L.rowid");

// The grids' fields, each with the digits of its widest value (0 for a text).
using GridField = frmUpgradeZELtbKarkonan::GridField;
// Order and names follow the query's columns and aliases one for one, as well as the captions of
// kEmployeeGrid. The static_assert below checks only that the counts agree.
const GridField kEmployeeFields[] = {
    {"MelliCode", 10}, {"Name", 0},           {"Family", 0},        {"FatherName", 0},
    {"Semat", 0},      {"Sabege", 2},         {"Madrak", 0},        {"Rasteh", 0},
    {"InsuNo", 12},    {"ShakhsMoafCode", 0}, {"EstekhdamType", 0}, {"KeshvarCode", 0}};
// SDesc keeps its unaliased column name from kBankQuery. Its order must match the captions of
// kSummaryGrid.
const GridField kBankFields[] = {{"TFN", 12}, {"TaxYear", 4}, {"TaxMonth", 2}, {"SDesc", 0}};

} // namespace

frmUpgradeZELtbKarkonan::frmUpgradeZELtbKarkonan(UpgradeRun &run, QWidget *parent)
    : QDialog(parent), m_run(run)
{
    using namespace repair_texts;
    setObjectName(QStringLiteral("frmUpgradeZELtbKarkonan"));
    setLayoutDirection(Qt::RightToLeft);

    auto *outer = new QVBoxLayout(this);
    lblForm = core::makeTitle(this, QStringLiteral("lblForm"), repair_texts::kLblFormDesign,
                              core::TitleSize::Largest);
    outer->addWidget(lblForm->parentWidget());

    lstJobs = new QListWidget(this);
    lstJobs->setObjectName(QStringLiteral("lstJobs"));
    // The list is kept to about seven text lines high, so the grid takes the remaining height.
    lstJobs->setMaximumHeight(lstJobs->fontMetrics().height() * 7);
    outer->addWidget(lstJobs);

    lblMessage = core::makeLabel(this, QStringLiteral("lblMessage"), kLblMessageDesign);
    lblMessage->setWordWrap(true);
    outer->addWidget(lblMessage);

    dbgLetter_Topic = new QTableView(this);
    dbgLetter_Topic->setObjectName(QStringLiteral("dbgLetter_Topic"));
    // The grid is read-only and selects whole rows.
    dbgLetter_Topic->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLetter_Topic->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_model = new core::RecordTableModel(this);
    dbgLetter_Topic->setModel(m_model);
    outer->addWidget(dbgLetter_Topic, 1);

    auto *countRow = new QHBoxLayout;
    Label2 = core::makeLabel(this, QStringLiteral("Label2"), kLabel2);
    LabelGridCount = core::makeLabel(this, QStringLiteral("LabelGridCount"), QStringLiteral("0"));
    countRow->addWidget(Label2);
    countRow->addWidget(LabelGridCount);
    countRow->addStretch(1);
    outer->addLayout(countRow);

    auto *buttons = new QHBoxLayout;
    cmdDeleteAndUpdate =
        core::makeButton(this, QStringLiteral("cmdDeleteAndUpdate"), kCmdDeleteAndUpdate);
    cmdExit = core::makeButton(this, QStringLiteral("cmdExit"), kCmdExit);
    buttons->addWidget(cmdDeleteAndUpdate);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    outer->addLayout(buttons);

    // A click ticks the current item. That tick emits itemChanged, which lstJobs_ItemCheck handles
    // by unticking the others and loading the grid.
    connect(lstJobs, &QListWidget::itemClicked, this, [this] { lstJobs_Click(); });
    connect(lstJobs, &QListWidget::itemChanged, this,
            [this](QListWidgetItem *item) { lstJobs_ItemCheck(item); });
    connect(cmdDeleteAndUpdate, &QPushButton::clicked, this,
            [this] { cmdDeleteAndUpdate_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    resize(1010, 680);
}

frmUpgradeZELtbKarkonan::~frmUpgradeZELtbKarkonan() = default;

QString frmUpgradeZELtbKarkonan::itemText(int list)
{
    const JobItem *j = jobItem(list);
    // A list with no job gives an empty text, which matches no item in RemoveJobItem.
    return j ? QString::fromUtf16(j->prefix) + QString::fromUtf16(j->suffix) : QString();
}

int frmUpgradeZELtbKarkonan::itemList(const QString &text)
{
    // The list number is read from the item's last two characters, so every item text must end
    // with the number in two digits.
    return platform::vbVal(text.right(2)).toInt();
}

void frmUpgradeZELtbKarkonan::setItems(const QStringList &items)
{
    // Signals are blocked while items are added unticked, so adding them runs no lstJobs_ItemCheck
    // and loads no grid.
    const QSignalBlocker block(lstJobs);
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, lstJobs);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void frmUpgradeZELtbKarkonan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Form_Activate runs on the first show only, so showing the dialog again keeps the user's
    // tick.
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

void frmUpgradeZELtbKarkonan::Form_Activate()
{
    // With no items nothing is ticked and the grid stays empty.
    if (lstJobs->count() == 0)
        return;
    lstJobs->setCurrentRow(0);
    // Signals are not blocked here, so this tick emits itemChanged and loads the first item's
    // grid.
    lstJobs->item(0)->setCheckState(Qt::Checked);
}

void frmUpgradeZELtbKarkonan::lstJobs_Click()
{
    if (QListWidgetItem *current = lstJobs->currentItem())
        current->setCheckState(Qt::Checked);
}

void frmUpgradeZELtbKarkonan::lstJobs_ItemCheck(QListWidgetItem *item)
{
    // Unticking the others changes ticks again; one pass is enough.
    if (m_inItemCheck)
        return;
    m_inItemCheck = true;
    // When no row is current, the item whose tick changed becomes current.
    if (!lstJobs->currentItem())
        lstJobs->setCurrentItem(item);
    // The current row, not necessarily the item whose box changed, decides which item stays and
    // which grid loads. Unticking the current item's own box leaves no item ticked, which
    // cmdDeleteAndUpdate_Click reports.
    QListWidgetItem *current = lstJobs->currentItem();
    for (int i = 0; i < lstJobs->count(); ++i)
        if (lstJobs->item(i) != current)
            lstJobs->item(i)->setCheckState(Qt::Unchecked);
    m_inItemCheck = false;
    const int list = itemList(current->text());
    if (jobItem(list))
        LoadJobGrid(list);
}

void frmUpgradeZELtbKarkonan::LoadJobGrid(int list)
{
    // Cleared first, so a load that fails or finds no records leaves an empty question.
    mConfirmText.clear();
    const JobItem *job = jobItem(list);
    if (!job)
        return;
    try {
        // List 8 is read from the summary lists with kBankLimit. Every other job list reads the
        // employees above its own column's limit.
        if (list == 8) {
            m_rows = m_run.db.select(kBankQuery, {kBankLimit});
        } else {
            const EmployeeCodeList *codes = employeeCodeList(list);
            m_rows = m_run.db.select(employeeQuery(QLatin1String(codes->column)), {codes->limit});
        }
    } catch (const platform::Exception &e) {
        platform::MsgBox(core::StorageFaultText(e.error()) + repair_texts::kGridLoadFailed, 0x30,
                         QStringLiteral("Delete"));
        m_run.fail(e.description());
        return;
    }
    // Title, advice and question change only when records were found. An empty result keeps the
    // previous title and message while the grid shows zero rows.
    if (!m_rows.isEmpty()) {
        lblForm->setText(QString::fromUtf16(job->title));
        lblMessage->setText(QString::fromUtf16(job->advice));
        mConfirmText = QString::fromUtf16(job->confirmation) + QStringLiteral("\r\n") +
                       repair_texts::kConfirmQuestion;
    }
    // The grid is refreshed even when empty, so its count falls to 0 after a repair.
    if (list == 8)
        dbgLetter_TopicHead2();
    else
        dbgLetter_TopicHead();
}

void frmUpgradeZELtbKarkonan::showRows(const GridCaption *c, const GridField *fields, int count)
{
    QList<core::GridColumn> columns;
    // Each column takes the field name, the caption, and the width in pixels. Its widest sample is
    // a run of nines as long as the field's digits, for example ten nines for MelliCode. Text
    // fields get an empty sample and are skipped below.
    for (int i = 0; i < count; ++i)
        columns.append({QLatin1String(fields[i].name),
                        QString::fromUtf16(c[i].caption),
                        twips(c[i].twips),
                        {},
                        QString(fields[i].digits, u'9')});
    m_model->setRows(columns, m_rows);
    // Each column is set to its caption width. A numeric column is also handed its sample through
    // keepRoomForColumn.
    for (int i = 0; i < count; ++i) {
        dbgLetter_Topic->setColumnWidth(i, columns[i].width);
        if (!columns[i].widest.isEmpty())
            core::keepRoomForColumn(dbgLetter_Topic, i, columns[i].widest);
    }
    // The row count is shown with thousands separators.
    LabelGridCount->setText(core::FormatThousands(m_rows.size()));
}

void frmUpgradeZELtbKarkonan::dbgLetter_TopicHead()
{
    // Both tables are read with the same count in showRows, so equal sizes keep both reads within
    // bounds.
    static_assert(std::size(repair_texts::kEmployeeGrid) == std::size(kEmployeeFields));
    showRows(repair_texts::kEmployeeGrid, kEmployeeFields, int(std::size(kEmployeeFields)));
}

void frmUpgradeZELtbKarkonan::dbgLetter_TopicHead2()
{
    static_assert(std::size(repair_texts::kSummaryGrid) == std::size(kBankFields));
    showRows(repair_texts::kSummaryGrid, kBankFields, int(std::size(kBankFields)));
}

QListWidgetItem *frmUpgradeZELtbKarkonan::tickedItem() const
{
    // Returns the first ticked item. lstJobs_ItemCheck keeps at most one ticked, so the result is
    // null only when the current item was unticked.
    for (int i = 0; i < lstJobs->count(); ++i)
        if (lstJobs->item(i)->checkState() == Qt::Checked)
            return lstJobs->item(i);
    return nullptr;
}

void frmUpgradeZELtbKarkonan::RemoveJobItem(const QString &text)
{
    // The loop walks backwards so that takeItem does not shift indexes still to be visited. Every
    // item with an equal text is removed and deleted.
    for (int i = lstJobs->count() - 1; i >= 0; --i)
        if (lstJobs->item(i)->text() == text)
            delete lstJobs->takeItem(i);
}

void frmUpgradeZELtbKarkonan::cmdDeleteAndUpdate_Click()
{
    using namespace repair_texts;
    // The ticked item is the one whose records the grid shows and whose
    // question is asked.
    QListWidgetItem *item = tickedItem();
    if (!item) {
        platform::MsgBox(kNothingTicked, 0x180010, kTitleWarning);
        return;
    }
    // Only Yes goes on. The question is the one the last LoadJobGrid built, which is empty if that
    // load found nothing.
    if (platform::MsgBox(mConfirmText, 0x180024, kTitleConfirm) != platform::vbYes)
        return;
    const int list = itemList(item->text());
    if (!jobItem(list))
        return;
    const QString number = QString::number(list);
    if (list == 8) {
        // Records are updated before the list's entries beyond the limit are deleted. Both helpers
        // work through the shared run, which holds their log lines.
        UpdateZELtbKholList(m_run);
        DeleteZELtbCodingUserAddedRecords(m_run, number, QString::number(kBankLimit));
    } else {
        const EmployeeCodeList *codes = employeeCodeList(list);
        const QString limit = QString::number(codes->limit);
        // Employees get the replacement code of their list, and the limit is passed as text.
        UpdateZELtbKarkonan(m_run, number, limit, QLatin1String(codes->replacement));
        DeleteZELtbCodingUserAddedRecords(m_run, number, limit);
    }
    // Reloading shows what remains after the repair and resets the count.
    LoadJobGrid(list);
    // The item is found again by rebuilding its text with itemText, so its text must equal the
    // job's prefix plus suffix exactly.
    RemoveJobItem(itemText(list));
    // Removing the last item shows no message. With no items left, the dialog can now be left.
    if (lstJobs->count() > 0)
        platform::MsgBox(kItemDone + QStringLiteral("\r\n") + kTickNextItem, 0x180040,
                         kTitleInformation);
}

void frmUpgradeZELtbKarkonan::cmdExit_Click()
{
    // The dialog can be accepted only once every item has been repaired and removed.
    if (lstJobs->count() > 0) {
        platform::MsgBox(repair_texts::kExitRefused, 0x180010, QString());
        return;
    }
    accept();
}

void frmUpgradeZELtbKarkonan::reject()
{
    // Esc and other rejects are ignored while any item remains.
    if (lstJobs->count() == 0)
        QDialog::reject();
}

void frmUpgradeZELtbKarkonan::closeEvent(QCloseEvent *event)
{
    // Closing from the window frame is refused under the same rule as the exit button.
    if (lstJobs->count() > 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmUpgradeZELtbKarkonan::keyPressEvent(QKeyEvent *event)
{
    // Esc does not leave the dialog; only the exit button does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace maintenance
