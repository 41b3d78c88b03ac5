/*
 * Builds and drives a grid with three mode options (Normal, Sort, Search), a search bar that stays
 * hidden until needed, and a row count. Rows go into RecordTableModel, and the grid sees them only
 * through GridFilterProxy, so sorting and word filtering never change the loaded rows;
 * currentSourceRow maps the grid's position back to them. A header click acts on the checked
 * option: it sorts by that column, or it opens the search bar for it. cmdSearch_Click splits the
 * box's text into words and either filters the proxy or passes the words to a query callback.
 * createControls must create the named controls before the panel is constructed, because init
 * looks each one up by object name only once. The sort direction and match kind live in the
 * globals gSortAscending and gSearchSimilar, not in the panel.
 */
#include "GridSearchPanel.h"

#include "FormBuilder.h"
#include "FormHelpers.h"
#include "Messages.h"
#include "State.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCollator>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QValidator>

namespace core {

namespace {

// Captions and tooltips for the options, the search bar and the auto-search box. sortCaption and
// searchCaption switch the Sort and Search texts between the paired captions as the global flags
// flip.
const QString kNormalCaption = QStringLiteral("عادي");
const QString kSortAscCaption = QStringLiteral("مرتب(صعودي)");
const QString kSortDescCaption = QStringLiteral("مرتب(نزولــي)");
const QString kSearchSimilarCaption = QStringLiteral("جستجو (تشابهي)");
const QString kSearchExactCaption = QStringLiteral("جستجو (تطـابقي)");
const QString kSearchLabelCaption = QStringLiteral("متن جستجو :");
const QString kSearchButtonCaption = QStringLiteral(" &شروع جستجو");
const QString kCancelSearchCaption = QStringLiteral("انصراف جستجو");
const QString kAutoSearchCaption = QStringLiteral("جستجوي اتوماتيک");
const QString kNormalTip = QStringLiteral(
    "با انتخاب اين گزينه اطلاعات با همان ترتيبي که وارد سيستم گرديده اند نمايش داده خواهند شد");
const QString kSortTip =
    QStringLiteral("بوسيله دابل کليک صعودي يا نزولي بودن عمليات مرتب سازي را مشخص نمائيد");
const QString kSearchTip =
    QStringLiteral("پس از انتخاب اين گزينه ، نوع جستجوي مورد نظر را با کليک آن انتخاب نمائيد");
const QString kSearchBoxTip =
    QStringLiteral("لطفا متن مورد نظر جهت جستجو را وارد و سپس کليد اينتر را بفشاريد و در صورت "
                   "انصراف از جستجو ، کليد اسکيپ را بفشاريد");
const QString kAutoSearchTip = QStringLiteral(
    "در صورت فعال بودن جستحوي اتوماتيک و  به محض تايپ حروف در اقلام اطلاعاتي که داراي کادر قرمز "
    "رنگ ميباشند موارد مشابه بصورت اتوماتيک در ليست پايين فرم نمايش داده ميشود");

// The search box's key filter over the text that enters it.
class SearchValidator : public QValidator
{
public:
    explicit SearchValidator(QLineEdit *edit) : QValidator(edit) {}
    // Always answers Acceptable. Instead of rejecting input, it deletes each character that
    // FilterSearchKey turns to 0 and rewrites the rest. Example: "x12" with the cursor at 3 loses
    // 'x', which sits before the cursor, so the text becomes "12" and the cursor 2.
    State validate(QString &input, int &pos) const override
    {
        QString out;
        out.reserve(input.size());
        // Each dropped character before the cursor moves the cursor back one place, so it stays
        // after the same kept character.
        int newPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const int c = FilterSearchKey(input.at(i).unicode());
            if (c)
                out.append(QChar(c));
            else if (i < pos)
                --newPos;
        }
        // The input and cursor are rewritten only when something changed. Mapped digits count as a
        // change too: an Extended Arabic-Indic five becomes '5'.
        if (out != input) {
            input = out;
            pos = std::clamp(newPos, 0, int(input.size()));
        }
        return Acceptable;
    }
};

// These reasons mean the window was deactivated or a popup or menu took the focus. The focus-out
// handlers below ignore such moves, so opening a menu does not close the search bar.
bool lostToPopupOrWindow(const QFocusEvent *e)
{
    const Qt::FocusReason r = e->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason ||
           r == Qt::MenuBarFocusReason;
}

} // namespace

// ---------------------------------------------------------------- model

RecordTableModel::RecordTableModel(QObject *parent) : QAbstractTableModel(parent) {}

// Replaces the columns and rows in one model reset. The views drop their indexes, so callers set
// the current index again afterwards.
void RecordTableModel::setRows(const QList<GridColumn> &columns, const platform::Rows &rows)
{
    beginResetModel();
    m_columns = columns;
    m_rows = rows;
    m_fieldIndex.clear();
    // m_fieldIndex holds each column's position in the first row's fields, and stays empty when
    // there are no rows. A missing field gives whatever indexOf returns for it.
    if (!m_rows.isEmpty())
        for (const GridColumn &c : m_columns)
            m_fieldIndex.append(m_rows.first().indexOf(c.field));
    endResetModel();
}

void RecordTableModel::clear()
{
    setRows({}, platform::Rows());
}

QVariant RecordTableModel::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return {};
    const platform::Row &r = m_rows.at(row);
    // Rows laid out like the first row use the cached positions. Any other row is looked up by
    // field name, so mixed row shapes still show the right field.
    if (r.sameColumns(m_rows.first()))
        return r.value(m_fieldIndex.at(column));
    return r.value(m_columns.at(column).field);
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // EditRole returns the raw value, which sorting and filtering use. DisplayRole returns the
    // column's format function result or the value's plain text, and a null value shows as an
    // empty string.
    const QVariant v = value(index.row(), index.column());
    if (role == Qt::EditRole)
        return v;
    if (role == Qt::DisplayRole) {
        const GridColumn &c = m_columns.at(index.column());
        if (c.format)
            return c.format(v);
        return v.isNull() ? QString() : v.toString();
    }
    return {};
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_columns.size() ? QVariant(m_columns.at(section).caption)
                                                          : QVariant();
    // Vertical header sections are row numbers counted from 1.
    return section + 1;
}

// ---------------------------------------------------------------- proxy

GridFilterProxy::GridFilterProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Sorting and filtering read raw values, not the formatted display text.
    setSortRole(Qt::EditRole);
}

void GridFilterProxy::setWordFilter(int column, const QStringList &words, bool similar)
{
    m_column = column;
    m_words.clear();
    // Words are folded the same way as the cell text in filterAcceptsRow, so a word typed with
    // Persian yeh or keheh still matches a cell stored with the Arabic forms.
    for (const QString &w : words)
        m_words.append(SearchFoldText(TrimBlanks(w)));
    m_similar = similar;
    invalidateFilter();
}

QVariant GridFilterProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Numbers the visible rows 1..n in their current order. The base class would take the source
    // rows' headers, which jump about after a filter or sort.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void GridFilterProxy::clearWordFilter()
{
    m_column = -1;
    m_words.clear();
    invalidateFilter();
}

bool GridFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // A negative column means no filter: every row shows.
    if (m_column < 0)
        return true;
    const QVariant v = sourceModel()->index(sourceRow, m_column, sourceParent).data(Qt::EditRole);
    // A null or empty cell never matches, even against an empty word.
    if (v.isNull())
        return false;
    const QString text = SearchFoldText(v.toString());
    if (text.isEmpty())
        return false;
    // A row shows if any one word matches. Similar mode checks for a substring and exact mode for
    // the whole cell text, both case-insensitive. An empty word in similar mode matches every
    // non-empty cell.
    for (const QString &w : m_words) {
        if (m_similar ? text.contains(w, Qt::CaseInsensitive)
                      : text.compare(w, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool GridFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(Qt::EditRole);
    const QVariant b = right.data(Qt::EditRole);
    // Nulls sort before all values in ascending order. Two nulls compare equal.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    // Built once on first use. Values are compared as strings under Persian collation.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Persian, QLocale::Iran));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a.toString(), b.toString()) < 0;
}

// ---------------------------------------------------------------- words

QString CollapseSpaces(const QString &text)
{
    QString s = text;
    const QString pair = QStringLiteral("  ");
    qsizetype at;
    // Each pass deletes one space of the first double space, until none are left. For example,
    // three spaces become one.
    while ((at = s.indexOf(pair)) >= 0)
        s.remove(at, 1);
    return TrimBlanks(s);
}

QStringList SplitSearchWords(const QString &text)
{
    // Words are cut at single spaces after runs are collapsed and the ends trimmed. Empty text
    // still gives one empty word, because the last word is always appended. Example: "ali  reza"
    // gives ["ali", "reza"].
    const QString working =
        TrimBlanks(text).contains(QLatin1String("  ")) ? CollapseSpaces(text) : text;
    QStringList words;
    QString current;
    for (QChar ch : TrimBlanks(working)) {
        if (ch == QLatin1Char(' ')) {
            words.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    words.append(current);
    return words;
}

QString SearchFoldText(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        if (ch.unicode() == 0x06CC) // Persian yeh
            ch = QChar(0x064A);
        else if (ch.unicode() == 0x06A9) // keheh
            ch = QChar(0x0643);
    }
    return out;
}

int FilterSearchKey(int c)
{
    // Backspace (8) passes unchanged.
    if (c == 8)
        return c;
    if (c == 0x06CC) // Persian yeh is kept as Arabic yeh
        c = 0x064A;
    // Extended Arabic-Indic and Arabic-Indic digits both become ASCII digits. For example, 0x06F3
    // becomes '3'.
    if (c >= 0x06F0 && c <= 0x06F9)
        c = '0' + (c - 0x06F0);
    else if (c >= 0x0660 && c <= 0x0669)
        c = '0' + (c - 0x0660);
    // Allowed characters are ASCII digits, '-', space, the Arabic letter ranges and the listed
    // Persian letters. Anything else, including Latin letters, becomes 0, which means drop it.
    const bool ok = (c >= '0' && c <= '9') || c == '-' || c == ' ' ||
                    (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == 0x067E ||
                    c == 0x0686 || c == 0x0698 || c == 0x06AF || c == 0x06A9;
    return ok ? c : 0;
}

// ---------------------------------------------------------------- panel

GridSearchPanel::GridSearchPanel(QWidget *window, const QString &gridName, const Options &options)
    : QObject(window), m_window(window), m_options(options), m_model(new RecordTableModel(this)),
      m_proxy(new GridFilterProxy(this))
{
    // The proxy gets its source before init hands it to the grid, so the grid never shows an
    // unsourced model.
    m_proxy->setSourceModel(m_model);
    // A missing control, or one that is not a QTableView, leaves m_grid null, and every grid step
    // is then skipped.
    m_grid = qobject_cast<QTableView *>(findControl(window, gridName));
    init();
}

GridSearchPanel::GridSearchPanel(QWidget *window, const QString &gridName)
    : GridSearchPanel(window, gridName, Options())
{
}

GridSearchPanel::~GridSearchPanel() = default;

// Builds the controls that init looks up later by these exact object names. It must run before the
// panel is constructed.
void GridSearchPanel::createControls(QWidget *framBrows, const QString &gridName,
                                     bool withAutoSearch, const QString &countCaption)
{
    auto *pic = new QWidget(framBrows);
    pic->setObjectName(QStringLiteral("PicOperation"));
    auto *optNormal = new QRadioButton(kNormalCaption, pic);
    optNormal->setObjectName(QStringLiteral("OptNormal"));
    auto *optSort = new QRadioButton(kSortAscCaption, pic);
    optSort->setObjectName(QStringLiteral("OptSort"));
    auto *optSearch = new QRadioButton(kSearchSimilarCaption, pic);
    optSearch->setObjectName(QStringLiteral("OptSearch"));
    optNormal->setToolTip(kNormalTip);
    optSort->setToolTip(kSortTip);
    optSearch->setToolTip(kSearchTip);
    auto *picLayout = new QHBoxLayout(pic);
    picLayout->setContentsMargins(2, 2, 2, 2);
    picLayout->addWidget(optNormal);
    picLayout->addWidget(optSort);
    picLayout->addWidget(optSearch);

    auto *lbl = new QLabel(kSearchLabelCaption, framBrows);
    lbl->setObjectName(QStringLiteral("lblSearch"));
    auto *txt = new QLineEdit(framBrows);
    txt->setObjectName(QStringLiteral("txtSearch"));
    txt->setToolTip(kSearchBoxTip);
    auto *cmd = new QPushButton(kSearchButtonCaption, framBrows);
    cmd->setObjectName(QStringLiteral("cmdSearch"));
    auto *cancel = new QPushButton(kCancelSearchCaption, framBrows);
    cancel->setObjectName(QStringLiteral("cmdCancel_Search"));
    auto *count = new QLabel(framBrows);
    count->setObjectName(QStringLiteral("LabelGridCount"));
    QLabel *countLabel = nullptr;
    if (!countCaption.isEmpty()) {
        countLabel = new QLabel(countCaption, framBrows);
        countLabel->setObjectName(QStringLiteral("lblGridCount"));
    }
    auto *words = new QListWidget(framBrows);
    words->setObjectName(QStringLiteral("lstWord_Seperator"));
    // The word list stays hidden. cmdSearch_Click only keeps a copy of the search words in it.
    words->hide();
    QCheckBox *autoSearch = nullptr;
    if (withAutoSearch) {
        autoSearch = new QCheckBox(kAutoSearchCaption, framBrows);
        autoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
        autoSearch->setToolTip(kAutoSearchTip);
    }
    // The hidden bar keeps its place in the layout.
    for (QWidget *w : std::initializer_list<QWidget *>{lbl, txt, cmd, cancel}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto *grid = new QTableView(framBrows);
    grid->setObjectName(gridName);

    // A frame with no layout gets a new vertical one. A frame whose layout is not a box layout
    // keeps it, and the new controls are then created without being placed.
    QBoxLayout *layout = qobject_cast<QBoxLayout *>(framBrows->layout());
    if (!layout && !framBrows->layout())
        layout = new QVBoxLayout(framBrows);
    if (layout) {
        // The options and the count above, the search bar on a line of its own,
        // so that a long column caption in lblSearch has the whole width.
        auto *options = new QHBoxLayout;
        options->addWidget(pic);
        if (autoSearch)
            options->addWidget(autoSearch);
        options->addStretch();
        if (countLabel)
            options->addWidget(countLabel);
        options->addWidget(count);
        auto *bar = new QHBoxLayout;
        bar->addWidget(lbl);
        bar->addWidget(txt);
        bar->addWidget(cmd);
        bar->addWidget(cancel);
        bar->addStretch();
        layout->addLayout(options);
        layout->addLayout(bar);
        layout->addWidget(grid, 1);
    }
}

void GridSearchPanel::init()
{
    // Missing controls leave their pointers null. Every later use checks them.
    QWidget *w = m_window;
    m_optNormal = qobject_cast<QRadioButton *>(findControl(w, QStringLiteral("OptNormal")));
    m_optSort = qobject_cast<QRadioButton *>(findControl(w, QStringLiteral("OptSort")));
    m_optSearch = qobject_cast<QRadioButton *>(findControl(w, QStringLiteral("OptSearch")));
    m_lblSearch = qobject_cast<QLabel *>(findControl(w, QStringLiteral("lblSearch")));
    m_txtSearch = qobject_cast<QLineEdit *>(findControl(w, QStringLiteral("txtSearch")));
    m_cmdSearch = qobject_cast<QPushButton *>(findControl(w, QStringLiteral("cmdSearch")));
    m_cmdCancel = qobject_cast<QPushButton *>(findControl(w, QStringLiteral("cmdCancel_Search")));
    m_count = qobject_cast<QLabel *>(findControl(w, QStringLiteral("LabelGridCount")));
    m_chkAuto = qobject_cast<QCheckBox *>(findControl(w, QStringLiteral("chkAutoSearch")));
    m_words = qobject_cast<QListWidget *>(findControl(w, QStringLiteral("lstWord_Seperator")));

    if (m_grid) {
        m_grid->setModel(m_proxy);
        m_grid->setSortingEnabled(false);
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
        QHeaderView *header = m_grid->horizontalHeader();
        header->setSectionsClickable(true);
        // A header press neither selects nor moves to the column.
        QObject::disconnect(header, SIGNAL(sectionPressed(int)), m_grid, SLOT(selectColumn(int)));
        QObject::disconnect(header, SIGNAL(sectionEntered(int)), m_grid,
                            SLOT(_q_selectColumn(int)));
        connect(header, &QHeaderView::sectionClicked, this, &GridSearchPanel::headClick);
        if (m_options.gridKeys) {
            connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
                if (i.isValid() && m_openRow)
                    m_openRow();
            });
            // Grid key presses go to gridKey through eventFilter.
            m_grid->installEventFilter(this);
        }
    }
    if (m_optNormal) {
        // Normal ticked shows every row, however it was chosen (mouse, keyboard,
        // assistive technology or the program); the panel's own start does not
        // load, the window does.
        connect(m_optNormal, &QAbstractButton::toggled, this, [this](bool on) {
            // m_settingMode is set only by setMode, so a program choice of mode changes the option
            // without loading.
            if (on && !m_settingMode)
                OptNormal_Click();
        });
        // A press on Normal while chosen loads again, as before.
        connect(m_optNormal, &QAbstractButton::pressed, this,
                [this] { m_normalPressedChosen = m_optNormal->isChecked(); });
        connect(m_optNormal, &QAbstractButton::clicked, this, [this] {
            if (m_normalPressedChosen)
                OptNormal_Click();
        });
    }
    // The Sort and Search options are filtered so that a press on them can flip the direction or
    // the match kind.
    for (QRadioButton *opt : {m_optSort.data(), m_optSearch.data()})
        if (opt)
            opt->installEventFilter(this);
    if (m_txtSearch) {
        if (m_options.searchKeyFilter)
            m_txtSearch->setValidator(new SearchValidator(m_txtSearch));
        m_txtSearch->installEventFilter(this);
        connect(m_txtSearch, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!m_cmdSearch)
                return;
            // Whitespace-only text counts as empty. The search button is enabled and made the
            // default only for real text.
            const bool filled = !text.trimmed().isEmpty();
            m_cmdSearch->setEnabled(filled);
            m_cmdSearch->setDefault(filled);
        });
    }
    if (m_cmdSearch) {
        // Without auto-default, Enter elsewhere in the dialog does not press these buttons. Only
        // setDefault from the text handler above does.
        m_cmdSearch->setAutoDefault(false);
        connect(m_cmdSearch, &QAbstractButton::clicked, this, &GridSearchPanel::cmdSearch_Click);
    }
    if (m_cmdCancel) {
        m_cmdCancel->setAutoDefault(false);
        connect(m_cmdCancel, &QAbstractButton::clicked, this,
                &GridSearchPanel::cmdCancel_Search_Click);
    }
    if (m_chkAuto)
        connect(m_chkAuto, &QAbstractButton::clicked, this, [this](bool checked) {
            if (!checked)
                OptNormal_Click();
        });
}

QString GridSearchPanel::sortCaption(bool ascending)
{
    return ascending ? kSortAscCaption : kSortDescCaption;
}

QString GridSearchPanel::searchCaption(bool similar)
{
    return similar ? kSearchSimilarCaption : kSearchExactCaption;
}

void GridSearchPanel::setRows(const QList<GridColumn> &columns, const platform::Rows &rows)
{
    // Filter and sort are dropped before the new rows arrive. sort(-1) restores source order.
    m_proxy->clearWordFilter();
    m_proxy->sort(-1);
    m_model->setRows(columns, rows);
    if (m_grid) {
        for (int i = 0; i < columns.size(); ++i) {
            const GridColumn &c = columns.at(i);
            // A width of 0 hides the column. A positive width also reserves room for the column's
            // widest sample, shown with its format when one is set.
            m_grid->setColumnHidden(i, c.width == 0);
            if (c.width > 0)
                m_grid->setColumnWidth(i, c.width);
            if (c.width > 0 && !c.widest.isEmpty())
                keepRoomForColumn(m_grid, i, c.format ? c.format(c.widest) : c.widest);
        }
        // Selects the first cell when rows exist, so that keys and currentRecord have a row.
        if (m_proxy->rowCount() > 0)
            m_grid->setCurrentIndex(m_proxy->index(0, 0));
    }
    updateCount();
}

void GridSearchPanel::setSourceModel(QAbstractItemModel *model)
{
    m_proxy->clearWordFilter();
    m_proxy->sort(-1);
    // A null model puts the panel's own RecordTableModel back.
    m_proxy->setSourceModel(model ? model : m_model);
    if (m_grid && m_proxy->rowCount() > 0)
        m_grid->setCurrentIndex(m_proxy->index(0, 0));
    updateCount();
}

void GridSearchPanel::start(Mode mode)
{
    ShowSearchBar(false, m_window);
    // Optionally returns both global flags and their captions to ascending and similar before
    // choosing the mode.
    if (m_options.resetFlagsOnStart) {
        gSortAscending = true;
        gSearchSimilar = true;
        if (m_optSort)
            m_optSort->setText(sortCaption(true));
        if (m_optSearch)
            m_optSearch->setText(searchCaption(true));
    }
    setMode(mode);
}

GridSearchPanel::Mode GridSearchPanel::mode() const
{
    if (m_optSort && m_optSort->isChecked())
        return Sort;
    if (m_optSearch && m_optSearch->isChecked())
        return Search;
    // Normal is also the answer when no option is checked or the options are missing.
    return Normal;
}

void GridSearchPanel::setMode(Mode mode)
{
    QRadioButton *opt = mode == Sort     ? m_optSort.data()
                        : mode == Search ? m_optSearch.data()
                                         : m_optNormal.data();
    if (opt) {
        // Guards the Normal toggled handler, so choosing the mode here does not load rows.
        m_settingMode = true;
        opt->setChecked(true);
        m_settingMode = false;
    }
}

void GridSearchPanel::OptNormal_Click()
{
    // The current column is kept across the reload or reset, so the cursor stays in the column the
    // user was in.
    const int column = currentColumn();
    if (m_options.normalReloads) {
        if (m_load)
            m_load();
    } else {
        // All the loaded rows again, from the first.
        m_proxy->clearWordFilter();
        m_proxy->sort(-1);
        updateCount();
        if (m_grid && m_proxy->rowCount() > 0)
            m_grid->setCurrentIndex(m_proxy->index(0, 0));
    }
    setCurrentColumn(column);
}

void GridSearchPanel::headClick(int column)
{
    const Mode m = mode();
    // In Normal mode a header click only repaints the grid.
    if (m == Normal) {
        if (m_grid)
            m_grid->viewport()->update();
        return;
    }
    const int remembered = currentColumn();
    if (m == Sort) {
        if (!m_options.sortAllowed) {
            if (m_sortRefused)
                m_sortRefused();
            return;
        }
        // Sorts by the clicked column in the global direction. With flipSortAfterClick the next
        // click reverses it: ascending, then descending, then ascending.
        m_proxy->sort(column, gSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
        if (m_options.flipSortAfterClick)
            gSortAscending = !gSortAscending;
        setCurrentColumn(remembered);
        return;
    }
    // Search mode without a search bar ignores header clicks.
    if (!m_options.searchBar)
        return;
    m_searchColumn = column;
    if (m_lblSearch)
        m_lblSearch->setText(m_proxy->headerData(column, Qt::Horizontal).toString() +
                             QLatin1Char(':'));
    // Sort and Normal stay disabled while the bar is open. cmdSearch_Click enables them again.
    if (m_optSort)
        m_optSort->setEnabled(false);
    if (m_optNormal)
        m_optNormal->setEnabled(false);
    ShowSearchBar(true, m_window);
    // The button stays disabled until the box's text handler sees real text.
    if (m_cmdSearch)
        m_cmdSearch->setEnabled(false);
    if (m_txtSearch)
        m_txtSearch->setFocus(Qt::OtherFocusReason);
}

void GridSearchPanel::searchColumnChanged(int column)
{
    m_searchColumn = column;
}

void GridSearchPanel::cmdSearch_Click()
{
    const int remembered = currentColumn();
    const QStringList words = SplitSearchWords(m_txtSearch ? m_txtSearch->text() : QString());
    if (m_words) {
        m_words->clear();
        m_words->addItems(words);
    }
    int found;
    // A query callback does its own search and returns the number found. Otherwise the proxy
    // filters the loaded rows in the current match kind.
    if (m_querySearch) {
        found = m_querySearch(words, m_searchColumn);
    } else {
        m_proxy->setWordFilter(m_searchColumn, words, gSearchSimilar);
        found = m_proxy->rowCount();
        updateCount();
        if (m_grid && found > 0)
            m_grid->setCurrentIndex(m_proxy->index(0, 0));
    }
    // When nothing is found, a message is shown. Then either Normal reloads, or the filter is
    // dropped so the full list shows again.
    if (found == 0) {
        NoRecordFoundMessage();
        if (m_options.noRow == NoRowAction::Reload) {
            OptNormal_Click();
        } else {
            m_proxy->clearWordFilter();
            updateCount();
            if (m_grid && m_proxy->rowCount() > 0)
                m_grid->setCurrentIndex(m_proxy->index(0, 0));
        }
    }
    setCurrentColumn(remembered);
    if (m_optSort)
        m_optSort->setEnabled(true);
    if (m_optNormal)
        m_optNormal->setEnabled(true);
    // The bar closes after every search, whether or not anything was found.
    closeSearchBar();
}

void GridSearchPanel::closeSearchBar()
{
    // Keep the focus out of the controls about to hide (hiding would move it on as Tab does).
    QWidget *focus = QApplication::focusWidget();
    // The focus moves to the grid only when it sits in one of the bar's controls.
    if (m_grid && (focus == m_txtSearch || focus == m_cmdSearch || focus == m_cmdCancel))
        m_grid->setFocus(Qt::OtherFocusReason);
    ShowSearchBar(false, m_window);
    // Clearing the text makes the text handler disable the search button. setDefault(false) is
    // still called, because the handler does nothing if the button is missing.
    if (m_txtSearch)
        m_txtSearch->clear();
    if (m_cmdSearch)
        m_cmdSearch->setDefault(false);
    if (m_grid)
        m_grid->viewport()->update();
}

void GridSearchPanel::cmdCancel_Search_Click()
{
    // The focus goes to the grid before the bar hides, and again after m_afterCancel, so the grid
    // holds it whatever the callback does.
    if (m_grid)
        m_grid->setFocus(Qt::OtherFocusReason);
    ShowSearchBar(false, m_window);
    // Passes the options frame to EnableFrameControls. That frame holds the Sort and Normal
    // options that headClick disabled.
    EnableFrameControls(QStringLiteral("PicOperation"), m_window);
    if (m_afterCancel)
        m_afterCancel();
    if (m_grid)
        m_grid->setFocus(Qt::OtherFocusReason);
}

void GridSearchPanel::flipSortDirection()
{
    // Flips the global flag and updates the Sort caption to match. The flag takes effect on the
    // next header click.
    gSortAscending = !gSortAscending;
    if (m_optSort)
        m_optSort->setText(sortCaption(gSortAscending));
}

void GridSearchPanel::flipSearchMatching()
{
    gSearchSimilar = !gSearchSimilar;
    if (m_optSearch)
        m_optSearch->setText(searchCaption(gSearchSimilar));
}

int GridSearchPanel::rowCount() const
{
    return m_proxy->rowCount();
}

int GridSearchPanel::currentColumn() const
{
    if (!m_grid)
        return 0;
    const QModelIndex i = m_grid->currentIndex();
    // Column 0 is the answer when there is no grid or no current cell.
    return i.isValid() ? i.column() : 0;
}

void GridSearchPanel::setCurrentColumn(int column)
{
    // Ignored when there is no grid, the grid has no rows, or the column is out of range.
    // Otherwise the current row is kept, or row 0 is used if there is none.
    if (!m_grid || m_proxy->rowCount() == 0 || column < 0 || column >= m_proxy->columnCount())
        return;
    const QModelIndex cur = m_grid->currentIndex();
    const int row = cur.isValid() ? cur.row() : 0;
    m_grid->setCurrentIndex(m_proxy->index(row, column));
}

QSqlRecord GridSearchPanel::currentRecord() const
{
    const int row = currentSourceRow();
    return row >= 0 ? m_model->record(row) : QSqlRecord();
}

int GridSearchPanel::currentSourceRow() const
{
    if (!m_grid)
        return -1;
    const QModelIndex i = m_grid->currentIndex();
    // Maps the grid's position through the proxy to the source row, or gives -1 when there is no
    // current cell.
    return i.isValid() ? m_proxy->mapToSource(i).row() : -1;
}

void GridSearchPanel::updateCount()
{
    const int n = m_proxy->rowCount();
    // The label shows the visible count with thousands separators. The callback gets the same
    // number.
    if (m_count)
        m_count->setText(FormatThousands(n));
    if (m_countChanged)
        m_countChanged(n);
}

void GridSearchPanel::gridKey(QKeyEvent *event, bool *consumed)
{
    *consumed = false;
    const int columns = m_proxy->columnCount();
    switch (event->key()) {
    case Qt::Key_Delete:
        // Delete is taken only when the option and the callback are both set. It is consumed even
        // on an empty list, where nothing is deleted.
        if (m_options.deleteKey && m_deleteRow) {
            // With no row (an empty list) there is nothing to delete.
            if (currentSourceRow() >= 0) {
                m_deleteRow();
                if (m_grid)
                    m_grid->setFocus(Qt::OtherFocusReason);
            }
            *consumed = true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is always consumed, so the window never gets it from the grid. The row opens only
        // when a current row exists.
        if (m_openRow && currentSourceRow() >= 0)
            m_openRow();
        *consumed = true;
        break;
    case Qt::Key_Left:
        // Left moves to the next column and wraps to the first: with 4 columns, column 3 goes to
        // 0.
        if (columns > 0) {
            const int c = currentColumn();
            setCurrentColumn(c < columns - 1 ? c + 1 : 0);
        }
        *consumed = true;
        break;
    case Qt::Key_Right:
        // Right moves to the previous column and wraps to the last: with 4 columns, column 0 goes
        // to 3.
        if (columns > 0) {
            const int c = currentColumn();
            setCurrentColumn(c >= 1 ? c - 1 : columns - 1);
        }
        *consumed = true;
        break;
    default:
        break;
    }
}

bool GridSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick && type != QEvent::FocusOut)
        return false;
    // A control being destroyed has lost its own class when its last events come
    // (it loses the focus as its widget part ends): stop filtering it before any cast.
    if (!qobject_cast<QTableView *>(watched) && !qobject_cast<QRadioButton *>(watched) &&
        !qobject_cast<QLineEdit *>(watched)) {
        watched->removeEventFilter(this);
        return false;
    }
    if (watched == m_grid && type == QEvent::KeyPress) {
        bool consumed = false;
        gridKey(static_cast<QKeyEvent *>(event), &consumed);
        return consumed;
    }
    if (watched == m_optSort || watched == m_optSearch) {
        auto *opt = static_cast<QRadioButton *>(watched);
        auto flip = [&] {
            if (opt == m_optSort)
                flipSortDirection();
            else
                flipSearchMatching();
        };
        // A press on the chosen option flips it; a double-click flips it once
        // (Qt delivers press, release, press, double-click).
        if (type == QEvent::MouseButtonPress) {
            // Tracks the last two presses. For a chosen option, a double-click flips on press,
            // press and double-click, which is three flips, one net change. For an unchosen one,
            // the first press only checks it, the second press flips, and the double-click is
            // skipped.
            m_prevPressFlipped = m_lastPressFlipped;
            m_lastPressFlipped = opt->isChecked();
            if (m_lastPressFlipped)
                flip();
        } else if (type == QEvent::MouseButtonDblClick) {
            if (m_prevPressFlipped == m_lastPressFlipped)
                flip();
            m_prevPressFlipped = m_lastPressFlipped = false;
        } else if (type == QEvent::FocusOut && opt == m_optSearch && m_options.lostFocusHandlers &&
                   !lostToPopupOrWindow(static_cast<QFocusEvent *>(event))) {
            // Leaving the Search option closes the bar, unless the focus went to the search box or
            // stayed on the option.
            QWidget *now = QApplication::focusWidget();
            if (now != m_txtSearch && now != m_optSearch)
                closeSearchBar();
        }
        return false;
    }
    if (watched == m_txtSearch) {
        if (type == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Enter searches when the button is enabled, or when blank searches are allowed. It is
            // consumed so the window's own Enter handling never sees it.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                ((m_cmdSearch && m_cmdSearch->isEnabled()) || m_options.enterSearchesBlank)) {
                cmdSearch_Click();
                return true;
            }
        } else if (type == QEvent::FocusOut && m_options.lostFocusHandlers &&
                   !lostToPopupOrWindow(static_cast<QFocusEvent *>(event))) {
            // Moving from the box to the search button keeps the bar open, so the button's click
            // can still run the search.
            if (QApplication::focusWidget() != m_cmdSearch)
                closeSearchBar();
        }
    }
    return false;
}

} // namespace core
