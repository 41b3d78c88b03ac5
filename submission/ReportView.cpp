/*
 * A scrolling view of report lines from validation::ReportLines, drawn one to a row without
 * wrapping, with one current line chosen by the keys or a click. The vertical bar counts rows; the
 * horizontal bar counts pixels over a content width that starts from the model's longest row and
 * grows whenever painting meets a wider line. In a right-to-left layout the text box is anchored
 * to the viewport's right edge. An accessibility factory, installed by the first view made, shows
 * assistive technology the lines in view as read-only text and the current line as the
 * description.
 */
#include "ReportView.h"

#include "BidiText.h"
#include "ReportLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

namespace submission {

namespace {

// Pixels of room at each end of the text box; textWidth counts it twice.
constexpr int kMargin = 4;

// What assistive technology gets of the box: a read-only text of the lines in view (the
// report can be far too long to hand over whole), named by the box's name, with the line
// chosen as its description.
class ReportViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReportViewAccessible(ReportView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // The Value text is only the lines in view, so a screen reader gets what the screen shows.
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    // The box offers no selection or cursor: these calls report none and change nothing.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString shown() const
    {
        // The text is rebuilt from the scroll position on each call; with no rows, firstVisibleRow
        // is -1, so the text is "". It holds the model's plain lines, not the shownLine texts that
        // are painted.
        const auto *view = static_cast<const ReportView *>(widget());
        QStringList lines;
        for (int row = view->firstVisibleRow(); row >= 0 && row <= view->lastVisibleRow(); ++row)
            lines << view->model()->line(row);
        return lines.join(u'\n');
    }
};

QAccessibleInterface *accessibleReportView(const QString &className, QObject *object)
{
    // Any other class gets nullptr, which leaves it to the other factories and to Qt's own
    // interfaces.
    if (className == QLatin1String("submission::ReportView") && object && object->isWidgetType())
        return new ReportViewAccessible(static_cast<ReportView *>(object));
    return nullptr;
}

} // namespace

ReportView::ReportView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // A function-local static, so the factory is installed once per process however many views are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleReportView);
        return true;
    }();
    Q_UNUSED(installed)
    setFocusPolicy(Qt::StrongFocus);
    // With both bars always shown, the viewport's size does not change as the ranges change.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateRanges();
}

void ReportView::setModel(validation::ReportLines *model)
{
    // All of the old model's connections to this view are dropped, so its later signals no longer
    // reach this view.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_current = -1;
    m_contentWidth = 0;
    m_measuredRow = -1;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &ReportView::rowsAdded);
        // A reset clears the choice and the width, then re-measures, just as a new model does.
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            m_current = -1;
            m_contentWidth = 0;
            m_measuredRow = -1;
            verticalScrollBar()->setValue(0);
            horizontalScrollBar()->setValue(0);
            rowsAdded();
        });
    }
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    rowsAdded();
}

int ReportView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

int ReportView::lineHeight() const
{
    // Two pixels between lines; this is also the height of the highlight.
    return fontMetrics().lineSpacing() + 2;
}

int ReportView::pageRows() const
{
    // At least one row, so paging still moves on a tiny viewport: a height of 100 with 18-pixel
    // lines gives 5.
    return qMax(1, viewport()->height() / lineHeight());
}

int ReportView::textWidth(const QString &text) const
{
    return fontMetrics().horizontalAdvance(text) + 2 * kMargin;
}

void ReportView::rowsAdded()
{
    // Only the longest line is measured, and again only when another takes its place.
    if (m_model && m_model->longestRow() != m_measuredRow) {
        m_measuredRow = m_model->longestRow();
        if (m_measuredRow >= 0)
            m_contentWidth = qMax(m_contentWidth, textWidth(m_model->line(m_measuredRow)));
    }
    updateRanges();
    viewport()->update();
}

void ReportView::updateRanges()
{
    const int rows = rowCount();
    const int page = pageRows();
    QScrollBar *v = verticalScrollBar();
    // The last page ends on the last row: 100 rows with a page of 5 gives a range of 0 to 95.
    v->setRange(0, qMax(0, rows - page));
    v->setPageStep(page);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    // The range is in pixels: a content width of 900 in a 600-wide viewport gives 0 to 300.
    h->setRange(0, qMax(0, m_contentWidth - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(fontMetrics().averageCharWidth() * 4);
}

int ReportView::boxWidth() const
{
    // The box is never narrower than the viewport, so short lines sit against the start edge.
    return qMax(m_contentWidth, viewport()->width());
}

int ReportView::boxLeft() const
{
    // Unscrolled, the box's start edge lies on the viewport's; scrolling shows the far end.
    const int shift = horizontalScrollBar()->value();
    // For example, in a right-to-left layout with a viewport of 600 and a box of 900, a shift of 0
    // gives a left of -300, which puts the box's right end in view; a shift of 300 gives 0, which
    // shows its left end.
    return isRightToLeft() ? viewport()->width() - boxWidth() + shift : -shift;
}

int ReportView::firstVisibleRow() const
{
    return rowCount() > 0 ? verticalScrollBar()->value() : -1;
}

int ReportView::lastVisibleRow() const
{
    if (rowCount() == 0)
        return -1;
    // Rounding up counts a partly shown last line: a height of 100 with 18-pixel lines gives 6
    // rows, clamped to the last row.
    const int inView = (viewport()->height() + lineHeight() - 1) / lineHeight();
    return qMin(rowCount() - 1, verticalScrollBar()->value() + qMax(1, inView) - 1);
}

QRect ReportView::lineTextRect(int row) const
{
    if (!m_model || row < firstVisibleRow() || row > lastVisibleRow())
        return {};
    const int y = (row - verticalScrollBar()->value()) * lineHeight();
    // The width is measured on the model's text, not on the shownLine text that is painted.
    const int width = fontMetrics().horizontalAdvance(m_model->line(row));
    const int left = boxLeft();
    const int x = isRightToLeft() ? left + boxWidth() - kMargin - width : left + kMargin;
    return {x, y, width, lineHeight()};
}

QString ReportView::shownLine(int row) const
{
    return m_model && row >= 0 && row < rowCount() ? platform::isolateLtrRuns(m_model->line(row))
                                                   : QString();
}

void ReportView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (!m_model)
        return;
    const int height = lineHeight();
    const QRect area = viewport()->rect();
    const QRectF box(boxLeft() + kMargin, 0, boxWidth() - 2 * kMargin, height);
    // AlignAbsolute makes AlignRight mean the right side whatever the text direction is.
    QTextOption option(Qt::AlignAbsolute | Qt::AlignVCenter |
                       (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    int widest = m_contentWidth;
    const int last = lastVisibleRow();
    for (int row = firstVisibleRow(), y = 0; row >= 0 && row <= last; ++row, y += height) {
        const QString text = shownLine(row);
        if (row == m_current) {
            p.fillRect(QRect(0, y, area.width(), height), palette().highlight());
            p.setPen(palette().color(QPalette::HighlightedText));
        } else {
            p.setPen(palette().color(QPalette::Text));
        }
        p.drawText(box.translated(0, y), text, option);
        widest = qMax(widest, textWidth(text));
    }
    // Only rows in view are measured, so the width grows as wider lines scroll in. The repaint
    // that follows finds nothing wider, so it stops there.
    if (widest > m_contentWidth) {
        // A line wider than the longest by count of characters: the box grows to it.
        m_contentWidth = widest;
        updateRanges();
        viewport()->update();
    }
}

void ReportView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
}

void ReportView::scrollContentsBy(int, int)
{
    // The deltas are ignored and the whole viewport is repainted, because painting reads the bars'
    // values directly.
    viewport()->update();
}

void ReportView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Pixel widths are stale under the new font, so the longest row is measured again from
        // zero.
        m_contentWidth = 0;
        m_measuredRow = -1;
        rowsAdded();
    }
}

void ReportView::setCurrentRow(int row)
{
    if (rowCount() == 0)
        return;
    // The row is clamped, so a PageDown past the end lands on the last row. The bar then moves
    // only as far as it takes to bring that row into view.
    m_current = qBound(0, row, rowCount() - 1);
    QScrollBar *v = verticalScrollBar();
    if (m_current < v->value())
        v->setValue(m_current);
    else if (m_current >= v->value() + pageRows())
        v->setValue(m_current - pageRows() + 1);
    viewport()->update();
    // A screen reader hears the line chosen.
    setAccessibleDescription(m_model->line(m_current));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void ReportView::keyPressEvent(QKeyEvent *event)
{
    // Copy takes the current line's plain text; with no line chosen it copies nothing, and the key
    // is taken either way.
    if (event == QKeySequence::Copy) {
        if (m_model && m_current >= 0)
            QApplication::clipboard()->setText(m_model->line(m_current));
        return;
    }
    // With no line chosen, Up and Down choose the first visible line rather than move, while
    // PageUp and PageDown move from it.
    const int current = m_current >= 0 ? m_current : firstVisibleRow();
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentRow(m_current >= 0 ? current - 1 : current);
        return;
    case Qt::Key_Down:
        setCurrentRow(m_current >= 0 ? current + 1 : current);
        return;
    case Qt::Key_PageUp:
        setCurrentRow(current - pageRows());
        return;
    case Qt::Key_PageDown:
        setCurrentRow(current + pageRows());
        return;
    case Qt::Key_Home:
        setCurrentRow(0);
        return;
    case Qt::Key_End:
        setCurrentRow(rowCount() - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportView::mousePressEvent(QMouseEvent *event)
{
    if (rowCount() > 0 && event->button() == Qt::LeftButton) {
        const int row = verticalScrollBar()->value() + int(event->position().y()) / lineHeight();
        // A click below the last row chooses nothing; the base handler still gets the event.
        if (row < rowCount())
            setCurrentRow(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

} // namespace submission
