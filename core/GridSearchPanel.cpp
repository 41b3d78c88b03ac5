#include "GridSearchPanel.h"

#include <QTableView>

RecordTableModel::RecordTableModel(QObject *parent) : QAbstractTableModel(parent) {}
void RecordTableModel::setRows(const QList<GridColumn> &columns, const QList<QSqlRecord> &rows)
{
    beginResetModel();
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}
void RecordTableModel::clear()
{
    setRows({}, {});
}
QVariant RecordTableModel::value(int, int) const
{
    return {};
}
int RecordTableModel::rowCount(const QModelIndex &p) const
{
    return p.isValid() ? 0 : m_rows.size();
}
int RecordTableModel::columnCount(const QModelIndex &p) const
{
    return p.isValid() ? 0 : m_columns.size();
}
QVariant RecordTableModel::data(const QModelIndex &, int) const
{
    return {};
}
QVariant RecordTableModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

GridFilterProxy::GridFilterProxy(QObject *parent) : QSortFilterProxyModel(parent) {}
void GridFilterProxy::setWordFilter(int column, const QStringList &words, bool similar)
{
    m_column = column;
    m_words = words;
    m_similar = similar;
    invalidateFilter();
}
void GridFilterProxy::clearWordFilter()
{
    m_column = -1;
    invalidateFilter();
}
bool GridFilterProxy::filterAcceptsRow(int, const QModelIndex &) const
{
    return true;
}
bool GridFilterProxy::lessThan(const QModelIndex &l, const QModelIndex &r) const
{
    return QSortFilterProxyModel::lessThan(l, r);
}

QStringList SplitSearchWords(const QString &text)
{
    return text.split(' ');
}
QString CollapseSpaces(const QString &text)
{
    return text.simplified();
}
int FilterSearchKey(int unicode)
{
    return unicode;
}

GridSearchPanel::GridSearchPanel(QWidget *window, const QString &gridName, const Options &options)
    : QObject(window), m_window(window), m_options(options), m_model(new RecordTableModel(this)),
      m_proxy(new GridFilterProxy(this))
{
    m_grid = window->findChild<QTableView *>(gridName);
    m_proxy->setSourceModel(m_model);
    if (m_grid)
        m_grid->setModel(m_proxy);
}
GridSearchPanel::GridSearchPanel(QWidget *window, const QString &gridName)
    : GridSearchPanel(window, gridName, Options())
{
}
GridSearchPanel::~GridSearchPanel() = default;
void GridSearchPanel::createControls(QWidget *, const QString &, bool) {}
void GridSearchPanel::setRows(const QList<GridColumn> &columns, const QList<QSqlRecord> &rows)
{
    m_model->setRows(columns, rows);
}
void GridSearchPanel::start(Mode) {}
GridSearchPanel::Mode GridSearchPanel::mode() const
{
    return Normal;
}
void GridSearchPanel::setMode(Mode) {}
void GridSearchPanel::OptNormal_Click() {}
void GridSearchPanel::headClick(int) {}
void GridSearchPanel::cmdSearch_Click() {}
void GridSearchPanel::cmdCancel_Search_Click() {}
void GridSearchPanel::searchColumnChanged(int column)
{
    m_searchColumn = column;
}
void GridSearchPanel::flipSortDirection() {}
void GridSearchPanel::flipSearchMatching() {}
int GridSearchPanel::rowCount() const
{
    return m_proxy->rowCount();
}
int GridSearchPanel::currentColumn() const
{
    return 0;
}
void GridSearchPanel::setCurrentColumn(int) {}
QSqlRecord GridSearchPanel::currentRecord() const
{
    return {};
}
int GridSearchPanel::currentSourceRow() const
{
    return -1;
}
QString GridSearchPanel::sortCaption(bool)
{
    return {};
}
QString GridSearchPanel::searchCaption(bool)
{
    return {};
}
bool GridSearchPanel::eventFilter(QObject *w, QEvent *e)
{
    return QObject::eventFilter(w, e);
}
void GridSearchPanel::init() {}
void GridSearchPanel::updateCount() {}
void GridSearchPanel::closeSearchBar() {}
void GridSearchPanel::gridKey(QKeyEvent *, bool *) {}
