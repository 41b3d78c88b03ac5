#pragma once

#include "ResultRows.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <type_traits>

class QKeyEvent;
class QWidget;

namespace core {

// One column of a browse grid: the record field it shows and its caption.
struct GridColumn
{
    QString field;
    QString caption;
    int width = -1; // pixels; 0 hides the column, below 0 leaves the view's default
    // Display text of a value; null shows the value as text.
    std::function<QString(const QVariant &)> format;
    // The widest value the column holds (an amount, a code or a date at its
    // full length, its digits as '9'): the column opens wide enough to show it
    // whole, as format shows it. Empty for text a narrow column may cut.
    QString widest = {};
};

// The loaded rows of a grid, held in memory (rows as Connection::select gives them).
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RecordTableModel(QObject *parent = nullptr);

    void setRows(const QList<GridColumn> &columns, const platform::Rows &rows);
    // Records built by hand (a template, so that "{}" means no rows).
    template <class Records, std::enable_if_t<std::is_same_v<Records, QList<QSqlRecord>>, int> = 0>
    void setRows(const QList<GridColumn> &columns, const Records &rows)
    {
        setRows(columns, platform::rowsFromRecords(rows));
    }
    void clear();
    const QList<GridColumn> &columns() const { return m_columns; }
    const platform::Row &row(int row) const { return m_rows.at(row); }
    QSqlRecord record(int row) const { return m_rows.at(row).record(); }
    // The raw value of a column; a null QVariant for Null.
    QVariant value(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // DisplayRole: formatted text; EditRole: the raw value.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<GridColumn> m_columns;
    platform::Rows m_rows;
    // Position of each column's field in the rows that share the first row's columns.
    QList<int> m_fieldIndex;
};

// Sort and word filter over the loaded rows, in memory. The filter keeps rows
// whose value in the search column contains (similar) or equals (exact) at least
// one of the words, letter case ignored; a Null or empty value never matches.
class GridFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit GridFilterProxy(QObject *parent = nullptr);
    void setWordFilter(int column, const QStringList &words, bool similar);
    void clearWordFilter();
    bool hasWordFilter() const { return m_column >= 0; }
    // Rows are numbered as shown (1, 2, ...), whatever the sort or filter.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int m_column = -1;
    QStringList m_words;
    bool m_similar = true;
};

// Words of a search text separated by blanks, in order; an empty or blank text
// gives one empty word.
QStringList SplitSearchWords(const QString &text);
// Runs of blanks reduced to one blank, no blank at either end.
QString CollapseSpaces(const QString &text);
// Whether the search box takes this character (Persian/Arabic letters, digits,
// '-', blank); 0 drops it, otherwise the character to insert.
int FilterSearchKey(int unicode);
// A value as the word search compares it: Persian yeh and keheh read as Arabic
// yeh and kaf, so a word matches however its letters were typed.
QString SearchFoldText(const QString &text);

// The browse part of a record window: grid, mode options (OptNormal, OptSort,
// OptSearch in PicOperation), search bar (lblSearch, txtSearch, cmdSearch,
// cmdCancel_Search), row count (LabelGridCount), chkAutoSearch, and the grid keys.
//
//   GridSearchPanel::createControls(framBrows, "dbgLetter_Topic");   // or build them yourself
//   mPanel = new GridSearchPanel(this, "dbgLetter_Topic");
//   mPanel->setLoader([this]{ LoadEmployeeGrid(); });   // calls mPanel->setRows(...)
//   mPanel->setOpenRow([this]{ ... mPanel->currentRecord() ... });
//   mPanel->setDeleteRow([this]{ ... });
//   mPanel->start(GridSearchPanel::Normal);             // in the window's load
//
// Controls are found by name in the window; missing optional ones are skipped.
class GridSearchPanel : public QObject
{
    Q_OBJECT
public:
    enum Mode { Normal, Sort, Search };
    enum class NoRowAction { Reload, RemoveFilter };

    struct Options
    {
        bool searchKeyFilter = true;     // txtSearch takes letters, digits, '-', blank only
        bool lostFocusHandlers = true;   // leaving txtSearch / OptSearch closes the bar
        bool gridKeys = true;            // Enter/Delete/arrows/double-click on the grid
        bool deleteKey = true;           // Delete runs the delete callback
        bool searchBar = true;           // false: a header click in search mode does nothing
        bool sortAllowed = true;         // false: a header click in sort mode runs sortRefused
        bool flipSortAfterClick = false; // employee search: each sort click flips gSortAscending
        bool resetFlagsOnStart = true;   // start() sets gSortAscending and gSearchSimilar to true
        NoRowAction noRow = NoRowAction::Reload;
        bool normalReloads = true; // OptNormal reloads; false: removes filter and sort instead
        bool enterSearchesBlank =
            false; // Enter in a blank txtSearch still searches (one empty word)
    };

    GridSearchPanel(QWidget *window, const QString &gridName, const Options &options);
    GridSearchPanel(QWidget *window, const QString &gridName);
    ~GridSearchPanel() override;

    // Builds the standard controls with their captions and tooltips inside
    // framBrows (a grid QTableView named gridName, PicOperation with the three
    // options, the search bar, LabelGridCount with an optional caption label
    // lblGridCount before it, optionally chkAutoSearch and an invisible
    // lstWord_Seperator). Positions are left to the window's layout: the
    // controls are added to framBrows' box layout if it has one (a new vertical
    // one if it has none): the options and the count, then the search bar on a
    // line of its own, then the grid. The hidden bar keeps its place, so
    // opening it never moves the grid or resizes the window.
    static void createControls(QWidget *framBrows, const QString &gridName,
                               bool withAutoSearch = false,
                               const QString &countCaption = QString());

    // Window callbacks.
    void setLoader(std::function<void()> load) { m_load = std::move(load); }
    void setOpenRow(std::function<void()> open) { m_openRow = std::move(open); }
    void setDeleteRow(std::function<void()> del) { m_deleteRow = std::move(del); }
    // The re-query variant (coding editor): runs the window's own query for the
    // words (bound parameters), calls setRows, returns the number of rows.
    void setQuerySearch(std::function<int(const QStringList &words, int column)> search)
    {
        m_querySearch = std::move(search);
    }
    // Where the count goes besides LabelGridCount (e.g. a tab caption).
    void setCountChanged(std::function<void(int)> f) { m_countChanged = std::move(f); }
    // Header click in sort mode when sorting is not allowed.
    void setSortRefused(std::function<void()> f) { m_sortRefused = std::move(f); }
    // Runs after the search bar is cancelled (window extras, e.g. a refresh).
    void setAfterCancel(std::function<void()> f) { m_afterCancel = std::move(f); }
    // chkAutoSearch ticked: nothing; cleared: reload.

    // Loads rows (the load routine calls this); drops sort and filter, updates count.
    void setRows(const QList<GridColumn> &columns, const platform::Rows &rows);
    template <class Records, std::enable_if_t<std::is_same_v<Records, QList<QSqlRecord>>, int> = 0>
    void setRows(const QList<GridColumn> &columns, const Records &rows)
    {
        setRows(columns, platform::rowsFromRecords(rows));
    }
    // Shows rows the window holds in a model of its own (texts already read into
    // memory) in place of loaded records; drops sort and filter, updates count.
    // The model's EditRole is what the search compares.
    void setSourceModel(QAbstractItemModel *model);

    // Window's Load: hides the search bar, resets the flags (unless told not to),
    // chooses the mode.
    void start(Mode mode);
    Mode mode() const;
    // Ticks the mode's option without its reaction (Normal does not load here).
    void setMode(Mode mode);

    // Handlers, also callable by the window.
    void OptNormal_Click();
    void headClick(int column);
    void cmdSearch_Click();
    void cmdCancel_Search_Click();
    void searchColumnChanged(int column); // the column of the next search (mSearchColumn)
    void flipSortDirection();             // OptSort press while chosen
    void flipSearchMatching();            // OptSearch press while chosen

    int rowCount() const; // rows shown
    int searchColumn() const { return m_searchColumn; }
    int currentColumn() const;
    void setCurrentColumn(int column);
    // The current row's record, empty when no row is current.
    QSqlRecord currentRecord() const;
    int currentSourceRow() const;

    QTableView *grid() const { return m_grid; }
    RecordTableModel *model() const { return m_model; }
    GridFilterProxy *proxy() const { return m_proxy; }

    // Search and sort captions ("مرتب(صعودي)" ...), by the flags.
    static QString sortCaption(bool ascending);
    static QString searchCaption(bool similar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void init();
    void updateCount();
    void closeSearchBar();
    void gridKey(QKeyEvent *event, bool *consumed);

    QPointer<QWidget> m_window;
    Options m_options;
    QPointer<QTableView> m_grid;
    RecordTableModel *m_model;
    GridFilterProxy *m_proxy;
    QPointer<QRadioButton> m_optNormal, m_optSort, m_optSearch;
    QPointer<QLabel> m_lblSearch, m_count;
    QPointer<QLineEdit> m_txtSearch;
    QPointer<QPushButton> m_cmdSearch, m_cmdCancel;
    QPointer<QCheckBox> m_chkAuto;
    QPointer<QListWidget> m_words;
    int m_searchColumn = 0;
    bool m_prevPressFlipped = false;
    bool m_lastPressFlipped = false;
    bool m_settingMode = false;         // setMode ticks an option: no reaction
    bool m_normalPressedChosen = false; // OptNormal was chosen when last pressed
    std::function<void()> m_load, m_openRow, m_deleteRow, m_sortRefused, m_afterCancel;
    std::function<int(const QStringList &, int)> m_querySearch;
    std::function<void(int)> m_countChanged;
};

} // namespace core
