#include "frmSrcKarkonan.h"

#include "EmployeeBrowse.h"
#include "EmployeeSearch.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "SrcKarkonanTexts.h"
#include "State.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace core;
using namespace employees;

namespace {

const QString kDigitOnly = QStringLiteral("+DigitOnly");

// The automatic search waits for this pause in the typing, so a name typed
// quickly is searched once.
constexpr int kSearchPauseMs = 150;
// Rows measured when the columns are fitted.
constexpr int kFitRows = 100;

// Twips of the grid's column widths to pixels at 96 dpi.
constexpr int twips(int t)
{
    return t / 15;
}

} // namespace

frmSrcKarkonan::frmSrcKarkonan(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSrcKarkonan"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kSrcTitle);
    buildControls();
}

frmSrcKarkonan::~frmSrcKarkonan() = default;

void frmSrcKarkonan::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(
        makeTitle(this, QStringLiteral("lblTitle"), kSrcTitle, core::TitleSize::Largest)
            ->parentWidget());

    framData = makeFrame(this, QStringLiteral("framData"));
    auto *dl = new QGridLayout(framData);
    outer->addWidget(framData);

    struct Box
    {
        QLineEdit **box;
        const char *name;
        const char *label;
        const QString &caption;
        const QString &tag;
        int length;
        bool automatic;
        int row, column;
    };
    const QString none;
    const Box boxes[] = {
        {&txtMelliCode, "txtMelliCode", "lblMelliCode", kSrcLblMelliCode, kDigitOnly, 10, true, 0,
         0},
        {&txtFamily, "txtFamily", "lblFamily", kSrcLblFamily, none, 50, true, 1, 0},
        {&txtName, "txtName", "lblName", kSrcLblName, none, 15, true, 2, 0},
        {&txtFatherName, "txtFatherName", "lblFatherName", kSrcLblFatherName, none, 15, true, 2, 2},
        {&txtInsuNo, "txtInsuNo", "lblInsuNo", kSrcLblInsuNo, kDigitOnly, 12, false, 0, 2},
        {&txtPostCode, "txtPostCode", "lblPostCode", kSrcLblPostCode, kDigitOnly, 10, false, 1, 2},
    };
    int tab = 0;
    for (const Box &b : boxes) {
        QLabel *label = makeLabel(framData, QString::fromLatin1(b.label), b.caption);
        QLineEdit *box = makeBox(framData, QString::fromLatin1(b.name), b.length, b.tag);
        if (!b.tag.isEmpty())
            box->setLayoutDirection(Qt::LeftToRight);
        if (b.automatic) {
            // The red frame (&HFF) marks the boxes that search as they change.
            box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #FF0000; }"));
            label->setToolTip(kSrcAutoSearchTip);
        }
        setControlTabIndex(box, tab++);
        dl->addWidget(label, b.row, b.column);
        dl->addWidget(box, b.row, b.column + 1);
        *b.box = box;
    }
    dl->setColumnStretch(1, 1);
    dl->setColumnStretch(3, 1);

    Frame1 = new QGroupBox(kSrcFrame1, framData);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *fl = new QVBoxLayout(Frame1);
    optExactSearch = new QRadioButton(kSrcOptExact, Frame1);
    optExactSearch->setObjectName(QStringLiteral("optExactSearch"));
    optExactSearch->setToolTip(kSrcOptExactTip);
    optLikeSearch = new QRadioButton(kSrcOptLike, Frame1);
    optLikeSearch->setObjectName(QStringLiteral("optLikeSearch"));
    optLikeSearch->setToolTip(kSrcOptLikeTip);
    chkAutoSearch = new QCheckBox(kSrcChkAutoSearch, Frame1);
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    chkAutoSearch->setToolTip(kSrcAutoSearchTip);
    fl->addWidget(optExactSearch);
    fl->addWidget(optLikeSearch);
    fl->addWidget(chkAutoSearch);
    dl->addWidget(Frame1, 0, 4, 3, 1);

    // No code reads it; it takes no part in the search.
    chkAnd = new QCheckBox(kSrcChkAnd, framData);
    chkAnd->setObjectName(QStringLiteral("chkAnd"));
    chkAnd->hide();

    framBrows = makeFrame(this, QStringLiteral("framBrows"));
    new QVBoxLayout(framBrows);
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgLetter_Topic"));
    outer->addWidget(framBrows, 1);

    // The row count sits in the criteria frame here.
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(makeLabel(framData, QStringLiteral("lblGridCount"), kSrcLblGridCount));
    if (auto *count = framBrows->findChild<QLabel *>(QStringLiteral("LabelGridCount"))) {
        count->setParent(framData);
        countRow->addWidget(count);
    }
    countRow->addStretch(1);
    dl->addLayout(countRow, 3, 0, 1, 5);

    // The search bar is never shown in this window: it takes no room either.
    for (const char *name : {"lblSearch", "txtSearch", "cmdSearch", "cmdCancel_Search"}) {
        if (auto *w = framBrows->findChild<QWidget *>(QString::fromLatin1(name))) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(false);
            w->setSizePolicy(policy);
            w->hide();
        }
    }
    // Only OptSearch carries a tooltip of its own here.
    for (const char *name : {"OptNormal", "OptSort"})
        if (auto *w = framBrows->findChild<QWidget *>(QString::fromLatin1(name)))
            w->setToolTip(QString());
    if (auto *w = framBrows->findChild<QWidget *>(QStringLiteral("OptSearch")))
        w->setToolTip(kSrcOptSearchTip);

    picButtons = makeFrame(this, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    cmdComboSearch = makeButton(picButtons, QStringLiteral("cmdComboSearch"), kSrcComboSearch);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kSrcExit);
    bl->addWidget(cmdComboSearch);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    outer->addWidget(picButtons);

    for (QWidget *w :
         QList<QWidget *>{optExactSearch, optLikeSearch, chkAutoSearch, cmdComboSearch, cmdExit})
        setControlTabIndex(w, tab++);

    GridSearchPanel::Options options;
    options.searchBar = false;         // a header click in search mode does nothing
    options.deleteKey = false;         // Delete does nothing on this grid
    options.flipSortAfterClick = true; // successive sort clicks alternate
    options.resetFlagsOnStart = false; // the caller's flags are kept
    m_panel = new GridSearchPanel(this, QStringLiteral("dbgLetter_Topic"), options);
    m_panel->model()->setObjectName(QStringLiteral("AdodcGrid"));
    // OptNormal and clearing chkAutoSearch reload the list; a failure is
    // reported and the grid keeps its rows.
    m_panel->setLoader([this] {
        try {
            LoadEmployeeGrid();
        } catch (const platform::Exception &e) {
            ShowErrorMessage(e);
        }
    });
    m_panel->setOpenRow([this] { ReturnSelectedEmployee(); });

    // The simple key convention: Tag filter, Enter as Tab, Esc does nothing.
    m_keys = new FormKeys(this);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchPauseMs);
    connect(m_searchTimer, &QTimer::timeout, this, &frmSrcKarkonan::SearchEmployees);
    for (QLineEdit *box : {txtMelliCode, txtName, txtFamily, txtFatherName})
        connect(box, &QLineEdit::textChanged, this, &frmSrcKarkonan::criterionChanged);
    // A search still waiting is dropped once the box is cleared (the list reloads).
    connect(chkAutoSearch, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_searchTimer->stop();
    });
    connect(cmdComboSearch, &QPushButton::clicked, this, &frmSrcKarkonan::cmdComboSearch_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSrcKarkonan::cmdExit_Click);

    resize(1000, 680);
}

void frmSrcKarkonan::showEvent(QShowEvent *event)
{
    // Loaded afresh at every opening.
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmSrcKarkonan::done(int result)
{
    m_searchTimer->stop();
    m_loaded = false;
    QDialog::done(result);
}

void frmSrcKarkonan::Form_Load()
{
    // What a fresh window shows; the automatic search stays quiet meanwhile.
    m_loading = true;
    for (QLineEdit *box : {txtMelliCode, txtFamily, txtName, txtFatherName, txtInsuNo, txtPostCode})
        box->clear();
    optLikeSearch->setChecked(true);
    chkAutoSearch->setChecked(true);
    m_loading = false;
    m_searchTimer->stop();
    // Columns are fitted to the rows of this opening.
    m_fitted = false;
    m_loadedRows.clear();
    m_index.clear();
    m_loadedStamp.clear();

    chkAutoSearch->setEnabled(true);
    // The options show their design captions; gSortAscending and gSearchSimilar stay.
    if (auto *w = findChild<QRadioButton *>(QStringLiteral("OptSort")))
        w->setText(GridSearchPanel::sortCaption(true));
    if (auto *w = findChild<QRadioButton *>(QStringLiteral("OptSearch")))
        w->setText(GridSearchPanel::searchCaption(true));
    m_panel->setMode(GridSearchPanel::Sort);
    try {
        LoadEmployeeGrid();
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    txtMelliCode->setFocus(Qt::OtherFocusReason);
}

QList<GridColumn> frmSrcKarkonan::FormatEmployeeGrid() const
{
    // The employee grid's columns, five of them with captions and widths of their own.
    QList<GridColumn> columns = employees::EmployeeGridColumns();
    auto set = [&](int i, const QString &caption, int width) {
        columns[i].caption = caption;
        columns[i].width = twips(width);
    };
    set(0, kSrcColMelliCode, 1500);
    set(7, kSrcColSemat, 1700);
    set(9, kSrcColMadrak, 1250);
    set(12, kSrcColShakhsMoaf, 1000);
    set(16, kSrcColBimehType, 1400);
    return columns;
}

void frmSrcKarkonan::LoadEmployeeGrid()
{
    // No handler of its own: the caller reports a failure.
    m_index.clear();
    m_loadedStamp.clear();
    const platform::Rows rows = employee_search::LoadEmployees();
    m_searchTimer->stop();
    m_loadedRows = rows;
    m_index.build(rows);
    m_loadedStamp = platform::Connection(gConnStr).changeStamp();
    showRows(rows);
}

void frmSrcKarkonan::showRows(const platform::Rows &rows)
{
    QList<GridColumn> columns = FormatEmployeeGrid();
    QTableView *grid = m_panel->grid();
    if (m_fitted && grid) {
        // Widths as fitted, or as the user dragged them since, stay.
        for (int i = 0; i < columns.size(); ++i) {
            columns[i].width = grid->columnWidth(i);
            columns[i].widest.clear();
        }
        m_panel->setRows(columns, rows);
        return;
    }
    m_panel->setRows(columns, rows);
    fitColumns();
    // Fitted once, to the first rows there are: an empty list fits the captions only.
    m_fitted = !rows.isEmpty();
}

void frmSrcKarkonan::fitColumns()
{
    // A column is never narrower than its header or its values (whole dates),
    // as the first rows show them: measuring every row of a long list would
    // hold up the opening.
    QTableView *grid = m_panel->grid();
    if (!grid)
        return;
    grid->horizontalHeader()->setResizeContentsPrecision(kFitRows);
    for (int i = 0; i < grid->model()->columnCount(); ++i) {
        const int width = grid->columnWidth(i);
        grid->resizeColumnToContents(i);
        grid->setColumnWidth(i, std::max(width, grid->columnWidth(i)));
    }
}

void frmSrcKarkonan::SearchEmployees()
{
    employee_search::Criteria criteria;
    criteria.melliCode = txtMelliCode->text();
    criteria.name = txtName->text();
    criteria.family = txtFamily->text();
    criteria.fatherName = txtFatherName->text();
    criteria.postCode = txtPostCode->text();
    criteria.insuNo = txtInsuNo->text();
    criteria.similar = optLikeSearch->isChecked();
    m_searchTimer->stop();
    try {
        // The loaded rows are searched in memory while the database is as loaded;
        // otherwise the statement picks the employees.
        if (!m_loadedStamp.isEmpty() && !m_index.isEmpty() &&
            platform::Connection(gConnStr).changeStamp() == m_loadedStamp)
            showRows(m_index.search(criteria));
        else
            showRows(employee_search::SearchLoadedEmployees(m_loadedRows, criteria));
    } catch (const platform::Exception &e) {
        // The grid keeps the rows it had.
        ShowErrorMessage(e);
    }
}

void frmSrcKarkonan::criterionChanged()
{
    if (!m_loading && chkAutoSearch->isChecked())
        m_searchTimer->start();
}

void frmSrcKarkonan::flushPendingSearch()
{
    if (m_searchTimer->isActive())
        SearchEmployees();
}

void frmSrcKarkonan::cmdComboSearch_Click()
{
    SearchEmployees();
}

void frmSrcKarkonan::ReturnSelectedEmployee()
{
    // Opened for looking only: a chosen row does nothing.
    if (gSearchCaller.isEmpty())
        return;
    const QSqlRecord row = m_panel->currentRecord();
    if (row.isEmpty())
        return;
    gSelectedMelliCode = row.value(QStringLiteral("MelliCode")).toString();
    cmdExit_Click();
}

void frmSrcKarkonan::cmdExit_Click()
{
    cmdExit->setFocus();
    done(QDialog::Rejected);
}
