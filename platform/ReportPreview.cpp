#include "ReportPreview.h"

#include "Ui.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace platform {

namespace {

const char kToolId[] = "toolId";

// Pages painted beyond those in view, before and after.
constexpr int kPagesAround = 4;

QList<ReportPreview *> &openReports()
{
    static QList<ReportPreview *> reports;
    return reports;
}

// One of Qt's preview tools, found by the text Qt gives it (its objects have no
// names); translate() keeps the match if a Qt translation is ever loaded.
QAction *qtTool(QToolBar *bar, const char *qtText)
{
    for (QAction *a : bar->actions())
        if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", qtText))
            return a;
    return nullptr;
}

} // namespace

ReportPreview::ReportPreview(const ReportLayout &layout, QWidget *parent)
    : QPrintPreviewDialog(parent), m_layout(layout)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setLayoutDirection(Qt::RightToLeft);
    printer()->setPageSize(QPageSize(layout.pageSize / 1440.0, QPageSize::Inch));
    printer()->setPageOrientation(layout.pageSize.width() > layout.pageSize.height()
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait);
    printer()->setFullPage(true);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paintPages);
    m_last = qMin(layout.pageCount, 1 + 2 * kPagesAround);
    // Moves of the view are followed once the events of the move are done.
    m_follow = new QTimer(this);
    m_follow->setSingleShot(true);
    m_follow->setInterval(0);
    connect(m_follow, &QTimer::timeout, this, &ReportPreview::followView);
    m_view = findChild<QPrintPreviewWidget *>();
    if (m_view) {
        const auto follow = [this] { m_follow->start(); };
        connect(m_view, &QPrintPreviewWidget::previewChanged, m_follow, follow);
        if (auto *view = m_view->findChild<QGraphicsView *>()) {
            connect(view->verticalScrollBar(), &QScrollBar::valueChanged, m_follow, follow);
            connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, m_follow, follow);
        }
    }
    openReports().append(this);
    qApp->installEventFilter(this);
}

ReportPreview::~ReportPreview()
{
    qApp->removeEventFilter(this);
    openReports().removeAll(this);
}

QToolBar *ReportPreview::toolBar() const
{
    return findChild<QToolBar *>();
}

QAction *ReportPreview::toolById(int id) const
{
    if (QToolBar *bar = toolBar())
        for (QAction *a : bar->actions())
            if (a->property(kToolId).toInt() == id)
                return a;
    return nullptr;
}

bool ReportPreview::exportPdf(const QString &path, QString *error) const
{
    return RenderReportToPdf(m_layout, path, error);
}

void ReportPreview::closeAllReportWindows()
{
    const QList<ReportPreview *> reports = openReports();
    for (ReportPreview *r : reports)
        r->reject();
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // F9 closes the report windows whichever of their controls has the focus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this) {
            closeAllReportWindows();
            return true;
        }
    }
    return QPrintPreviewDialog::eventFilter(watched, event);
}

void ReportPreview::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    // The preview records pages as pictures; a printer or a file gets every page.
    const bool preview =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture;
    for (int page = 1; page <= m_layout.pageCount; ++page) {
        if (page > 1)
            printer->newPage();
        if (!preview || (page >= m_first && page <= m_last))
            PaintReportPage(painter, m_layout, page);
    }
}

QPair<int, int> ReportPreview::pagesInView() const
{
    const int current = qMax(1, m_view->currentPage());
    int first = current, last = current;
    if (auto *view = m_view->findChild<QGraphicsView *>()) {
        // The scene holds the pages, in the order of their numbers.
        const QList<QGraphicsItem *> pages = view->scene()->items(Qt::AscendingOrder);
        for (QGraphicsItem *item : view->items(view->viewport()->rect())) {
            const int page = int(pages.indexOf(item)) + 1;
            if (page > 0) {
                first = qMin(first, page);
                last = qMax(last, page);
            }
        }
    }
    return {first, last};
}

void ReportPreview::followView()
{
    if (!m_view || m_layout.pageCount == 0)
        return;
    const QPair<int, int> shown = pagesInView();
    if (shown.first >= m_first && shown.second <= m_last)
        return;
    m_first = qMax(1, shown.first - kPagesAround);
    m_last = qMin(m_layout.pageCount, shown.second + kPagesAround);
    m_view->updatePreview();
}

void CustomizeReportToolbar(ReportPreview *report)
{
    QToolBar *bar = report->toolBar();
    // The viewer's separator and the exit tool, shown with its caption.
    bar->addSeparator()->setProperty(kToolId, -1);
    QAction *exit = bar->addAction(QStringLiteral("F9 خروج"));
    exit->setProperty(kToolId, kReportExitToolId);
    exit->setObjectName(QStringLiteral("toolExit"));
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(exit)))
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(exit, &QAction::triggered, report, &ReportPreview::closeAllReportWindows);

    struct Tool
    {
        const char *qtText;
        int id;
        QString caption; // empty: the tool shows its icon only
        QString tip;
    };
    const Tool tools[] = {
        {"Print", 2, QStringLiteral(" چاپ "), QStringLiteral(" چاپ ")},
        {"Zoom out", 11, QString(), QStringLiteral("کوچک نمايي")},
        {"Zoom in", 12, QString(), QStringLiteral("بزرگ نمايي")},
        {"Previous page", 15, QString(), QStringLiteral("صفحه قبل")},
        {"Next page", 16, QString(), QStringLiteral("صفحه بعد")},
        {"Show single page", 8, QString(), QStringLiteral("تک صفحه")},
        {"Show overview of all pages", 9, QString(), QStringLiteral("چند صفحه")},
    };
    for (const Tool &t : tools) {
        QAction *a = qtTool(bar, t.qtText);
        if (!a)
            continue;
        a->setProperty(kToolId, t.id);
        // An icon-only tool shows its text in the toolbar's overflow menu: no English there.
        a->setText(t.caption.isEmpty() ? t.tip : t.caption);
        a->setToolTip(t.tip);
    }
    // Tools the report viewer does not offer: the page is fixed by the report.
    for (const char *hidden : {"Fit width", "Fit page", "Portrait", "Landscape",
                               "Show facing pages", "Page setup", "First page", "Last page"})
        if (QAction *a = qtTool(bar, hidden))
            a->setVisible(false);
    // The zoom box carries no tooltip.
    for (QAction *a : bar->actions())
        if (QWidget *w = bar->widgetForAction(a); w && !qobject_cast<QToolButton *>(w))
            w->setToolTip(QString());
}

int ShowReport(const ReportDefinition &definition, const QList<ReportRow> &rows,
               const QString &title)
{
    ReportPreview preview(LayoutReport(definition, rows));
    preview.setWindowTitle(title.isEmpty() ? definition.title : title);
    CustomizeReportToolbar(&preview);
    return ShowModal(&preview);
}

} // namespace platform
