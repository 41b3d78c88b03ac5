/*
 * Fills and reads drop-downs and lists from the ZELtbCoding code lists and from other queries, and
 * holds small value converters. Each database routine opens a Connection on gConnStr inside its
 * own block, then works on the Rows it read. Data-bound drop-downs go through bindRows, which
 * checks that both fields exist and refills with signals blocked. It then has fitPopupWhenOpened
 * size the popup list, either at once for a short list or through a PopupFitter child that
 * measures when the popup next opens.
 */
#include "CodingHelpers.h"

#include "Cp1256.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Messages.h"
#include "RecordHelperTexts.h"
#include "State.h"
#include "Ui.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

namespace core {

using platform::Connection;
using platform::Exception;
using platform::Rows;

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A code as a 32-bit whole number, as CLng takes it (blanks around it allowed).
int codeNumber(const QString &code)
{
    // Blanks are trimmed first, then only an optional sign and ASCII digits are allowed. "", "+",
    // "1.5" and "1e3" all throw error 13.
    const QString t = TrimBlanks(code);
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    if (i == t.size())
        throw Exception(13, QStringLiteral("Type mismatch: '%1'").arg(code));
    for (qsizetype j = i; j < t.size(); ++j)
        if (!isAsciiDigit(t.at(j)))
            throw Exception(13, QStringLiteral("Type mismatch: '%1'").arg(code));
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // toLongLong fails past 64 bits and the range check catches the rest, both as error 6. For
    // example, "3000000000" overflows.
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw Exception(6, QStringLiteral("Overflow: '%1'").arg(code));
    return int(v);
}

int findBound(const QComboBox *combo, const QString &value)
{
    // Case-insensitive text match on the bound value. When values repeat, the first item wins.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i, Qt::UserRole).toString().compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void requireField(const Rows &rows, const QString &field)
{
    // Looks only at the first row, so rows must not be empty; every caller tests for that before
    // bindRows.
    if (rows.first().indexOf(field) < 0)
        throw Exception(platform::kErrNoSuchColumn,
                        QStringLiteral("Field '%1' is not in the query.").arg(field));
}

// Long descriptions are read whole: the drop-down's list is at least as wide
// as its widest entry, whatever the style makes of the popup.
void fitPopupToItems(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    const QFontMetrics fm(view->font());
    // The focus-frame margin plus one pixel, on each side, is added to each item's text width.
    const int margin =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // Starts from the view's own column hint. The max with 0 is needed because that hint is -1
    // when the view cannot size the column.
    int widest = std::max(0, view->sizeHintForColumn(combo->modelColumn()));
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)) + margin);
    // Both frame edges and a scroll bar's width are added, so a scroll bar does not cover the
    // widest text.
    view->setMinimumWidth(widest + 2 * view->frameWidth() +
                          view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
}

// Lists up to this long (the coding lists) are measured when filled; a longer
// one (a month's employees) when its popup is about to open, once per fill.
constexpr int kMeasuredWhenFilled = 200;
// The object name by which fitPopupWhenOpened finds an existing fitter among the combo's direct
// children, so each drop-down gets one fitter at most.
const QString kPopupFitterName = QStringLiteral("velmarPopupFitter");

// Measures its drop-down's list on the press or key that opens the popup, or
// when the popup shows (opened by the program).
class PopupFitter : public QObject
{
public:
    // Parented to the combo, so it is deleted with it.
    explicit PopupFitter(QComboBox *combo) : QObject(combo), m_combo(combo)
    {
        setObjectName(kPopupFitterName);
        combo->installEventFilter(this);
        // The popup container is the view's parent. Its Show event covers a popup opened by
        // showPopup() with no key or press.
        if (QWidget *popup = combo->view()->parentWidget())
            popup->installEventFilter(this);
    }
    void setPending(bool pending) { m_pending = pending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every path returns false, so the combo still handles the event and opens its popup.
        if (!m_pending || !opensPopup(watched, event))
            return false;
        // Cleared before measuring, so a press followed by the popup's Show still measures once
        // per fill.
        m_pending = false;
        fitPopupToItems(m_combo);
        // Shown already: the popup takes its new width at once.
        if (watched != m_combo)
            if (QLayout *layout = static_cast<QWidget *>(watched)->layout())
                layout->activate();
        return false;
    }

private:
    bool opensPopup(QObject *watched, QEvent *event) const
    {
        if (watched != m_combo)
            return event->type() == QEvent::Show;
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_F4:
        case Qt::Key_Space:
        case Qt::Key_Select:
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Alt+Up and Alt+Down open the popup; plain arrows only step the choice.
            return key->modifiers() & Qt::AltModifier;
        default:
            return false;
        }
    }

    QComboBox *m_combo;
    bool m_pending = false;
};

// Every fill makes the list as wide as its widest entry, measured now for a
// short list and when the popup opens for a long one.
void fitPopupWhenOpened(QComboBox *combo)
{
    // Any direct child named kPopupFitterName is taken as the PopupFitter made below.
    auto *fitter = static_cast<PopupFitter *>(
        combo->findChild<QObject *>(kPopupFitterName, Qt::FindDirectChildrenOnly));
    // For example, a list of 150 items is measured now and any armed fitter is disarmed, while 500
    // items arm the fitter and wait for the next opening.
    if (combo->count() <= kMeasuredWhenFilled) {
        if (fitter)
            fitter->setPending(false);
        fitPopupToItems(combo);
        return;
    }
    if (!fitter)
        fitter = new PopupFitter(combo);
    fitter->setPending(true);
}

// Puts the rows into a data-bound drop-down. With keepChoice the current choice
// stays when its value is still listed; otherwise nothing is chosen. The refill
// raises the change signals only when a choice is lost.
void bindRows(QComboBox *combo, const Rows &rows, const QString &listField,
              const QString &boundColumn, bool selectFirst, bool keepChoice)
{
    requireField(rows, listField);
    requireField(rows, boundColumn);
    // Whether a choice existed, and its bound value, are read before clear() wipes them.
    const bool hadChoice = combo->currentIndex() >= 0;
    const QString previous = BoundValue(combo);
    int index = -1;
    {
        // Blocked, so the clear, the adds and the restore raise no change signals in between.
        const QSignalBlocker block(combo);
        combo->clear();
        for (const auto &r : rows)
            combo->addItem(r.value(listField).toString(), r.value(boundColumn).toString());
        index = hadChoice && keepChoice ? findBound(combo, previous) : -1;
        combo->setCurrentIndex(index);
    }
    fitPopupWhenOpened(combo);
    // The change signals are raised by hand only when a choice existed and is now gone. A kept
    // choice, or a combo that had none, stays silent.
    if (hadChoice && index < 0) {
        emit combo->currentIndexChanged(-1);
        emit combo->currentTextChanged(combo->currentText());
    }
    // Outside the blocker, so picking the first row raises the usual change signals.
    if (selectFirst)
        combo->setCurrentIndex(0);
}

} // namespace

QString BoundValue(const QComboBox *combo)
{
    if (!combo || combo->currentIndex() < 0)
        return {};
    return combo->currentData(Qt::UserRole).toString();
}

bool SetBoundValue(QComboBox *combo, const QString &value)
{
    if (!combo)
        return false;
    const int index = findBound(combo, value);
    // A missing value gives index -1, which clears any current choice.
    combo->setCurrentIndex(index);
    return index >= 0;
}

QString NullOrBlankToZero(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QStringLiteral("0");
    const QString text = value.toString();
    // The returned text keeps its blanks; for example, " 5 " stays " 5 ".
    return TrimBlanks(text).isEmpty() ? QStringLiteral("0") : text;
}

QString TrimOrEmpty(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    return TrimBlanks(value.toString());
}

QString NegativeToZero(const QString &text)
{
    // vbVal's result is compared as a double. Text with no negative value comes back unchanged,
    // blanks included.
    return platform::vbVal(text).toDouble() < 0 ? QStringLiteral("0") : text;
}

QString FirstDigitCode(const QString &text)
{
    for (QChar c : text)
        if (isAsciiDigit(c))
            return QString::number(c.unicode());
    return QStringLiteral("-1");
}

QString FirstNonDigitCode(const QString &text)
{
    for (QChar c : text)
        if (!isAsciiDigit(c))
            return QString::number(platform::cp1256Code(c));
    return QStringLiteral("-1");
}

namespace {

// The list's descriptions with their codes as numbers, in text order of the code.
QList<QPair<QString, int>> plainCodingItems(const QString &listNumber)
{
    Connection c(gConnStr);
    // Ordered by SCode as text, so "10" comes before "2", and the items keep that order.
    const Rows rows = c.select(QStringLiteral("select Sdesc,SCode from ZELtbCoding "
                                              "where Mcode=? order by SCode"),
                               {listNumber});
    QList<QPair<QString, int>> items;
    items.reserve(rows.size());
    for (const auto &r : rows)
        items.append({r.value(QStringLiteral("SDesc")).toString(),
                      codeNumber(r.value(QStringLiteral("SCode")).toString())});
    return items;
}

} // namespace

void FillCodingComboBox(const QString &listNumber, QComboBox *combo)
{
    // Cleared before the read, so a failed read or a bad code leaves it empty. A null combo still
    // runs the query and its checks.
    if (combo)
        combo->clear();
    const auto items = plainCodingItems(listNumber);
    if (!combo)
        return;
    if (items.isEmpty()) {
        if (combo->isEditable())
            combo->setEditText(QString());
        return;
    }
    for (const auto &item : items)
        combo->addItem(item.first, item.second);
    // Sets nothing chosen, because adding to an empty combo makes the first item current.
    combo->setCurrentIndex(-1);
    fitPopupWhenOpened(combo);
}

void FillCodingComboBox(const QString &listNumber, QListWidget *list)
{
    if (list)
        list->clear();
    const auto items = plainCodingItems(listNumber);
    if (!list)
        return;
    for (const auto &item : items) {
        auto *li = new QListWidgetItem(item.first, list);
        li->setData(Qt::UserRole, item.second);
    }
}

bool FillCodingCombo(const QString &listNumber, QComboBox *combo, bool descending)
{
    // Ordered by val(SCode), unlike the text order of plainCodingItems.
    const QString sql = QStringLiteral("select Sdesc,SCode from ZELtbCoding where Mcode=? ") +
                        (descending ? QStringLiteral("order by val(SCode) Desc")
                                    : QStringLiteral("order by val(SCode) "));
    Rows rows;
    {
        Connection c(gConnStr);
        rows = c.select(sql, {listNumber});
    }
    // The note shows after the connection's block has ended, and the drop-down is left untouched.
    if (rows.isEmpty()) {
        platform::MsgBox(kMsgCodingListEmptyBefore + listNumber + kMsgCodingListEmptyAfter,
                         kStyleWarning, kTitleNote);
        return false;
    }
    if (combo)
        bindRows(combo, rows, QStringLiteral("SDesc"), QStringLiteral("SCode"), false, false);
    return combo != nullptr;
}

bool BindDataCombo(const QString &sql, const QVariantList &params, QComboBox *combo,
                   const QString &listField, const QString &boundColumn, bool selectFirst)
{
    Rows rows;
    {
        Connection c(gConnStr);
        rows = c.select(sql, params);
    }
    // With no rows or no combo, the combo keeps its items and its choice.
    if (rows.isEmpty() || !combo)
        return false;
    bindRows(combo, rows, listField, boundColumn, selectFirst, true);
    return true;
}

void BindRows(QComboBox *combo, const Rows &rows, const QString &listField,
              const QString &boundColumn, bool selectFirst)
{
    if (!combo)
        return;
    if (rows.isEmpty()) {
        combo->clear(); // a lost choice raises the change signals
        return;
    }
    bindRows(combo, rows, listField, boundColumn, selectFirst, false);
}

QString CodingDescription(const QString &listNumber, const QString &code)
{
    // A blank code returns before any connection opens.
    if (TrimBlanks(code).isEmpty())
        return {};
    Connection c(gConnStr);
    const Rows rows = c.select(QStringLiteral("select SDesc from ZELtbCoding "
                                              "where Mcode=? AND Scode=?"),
                               {listNumber, code});
    // A missing code gives the fixed invalid-code text rather than an empty one, so the two cases
    // stay apart.
    if (rows.isEmpty())
        return kInvalidCodeText;
    return rows.first().value(0).toString();
}

bool FillCodingTableList(QComboBox *combo)
{
    Rows rows;
    {
        Connection c(gConnStr);
        rows = c.select(QStringLiteral("select Mcode,MDesc from ZELtbCoding "
                                       "Group By MCode,MDesc order by val(Mcode)"));
    }
    if (rows.isEmpty()) {
        platform::MsgBox(kMsgCodingTableEmpty, kStyleWarning, kTitleNote);
        return false;
    }
    if (combo)
        bindRows(combo, rows, QStringLiteral("MDesc"), QStringLiteral("Mcode"), false, true);
    return combo != nullptr;
}

bool RecordExists(const QString &sql, const QVariantList &params)
{
    QString query = sql.trimmed();
    // Trailing semicolons are cut because the query is wrapped as a subquery; for example, "select
    // * from T ;;" becomes "select * from T".
    while (query.endsWith(QLatin1Char(';')))
        query = query.chopped(1).trimmed();
    // Asks for one row only; the caller's query may match thousands.
    Connection c(gConnStr);
    return !c.select(QStringLiteral("SELECT 1 FROM (") + query + QStringLiteral(") LIMIT 1"),
                     params)
                .isEmpty();
}

int PayerCount()
{
    int count = 0;
    {
        Connection c(gConnStr);
        count = c.scalar(QStringLiteral("SELECT count(*) FROM ZELtbKarfarma")).toInt();
    }
    // The note shows only for zero, and the count is returned either way.
    if (count == 0)
        platform::MsgBox(kMsgNoPayerFirst + QLatin1Char('\r') + kMsgNoPayerSecond, 0x90040,
                         kTitleWarning);
    return count;
}

} // namespace core
