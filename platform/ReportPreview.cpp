#include "ReportPreview.h"

#include "Ui.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace platform {

namespace {

const char kToolId[] = "toolId";

// Pages painted beyond those in view, before and after.
constexpr int kPagesAround = 4;
// A page kept in view this long counts as viewed (a scroll passes pages by).
constexpr int kVisitSettleMs = 600;

const QString kSearchCaption = QStringLiteral("جستجو");
const QString kFindNext = QStringLiteral("بعدي");
const QString kFindPrevious = QStringLiteral("قبلي");
const QString kNotFound = QStringLiteral("يافت نشد");
const QString kWrappedToStart = QStringLiteral("از ابتداي گزارش");
const QString kWrappedToEnd = QStringLiteral("از انتهاي گزارش");
const QString kBackDescription = QStringLiteral("صفحه اي که پيش از اين ديده شد");
const QString kForwardDescription = QStringLiteral("صفحه اي که پس از اين ديده شد");

// The mark of the item found: a light fill over it and a frame round it.
const QColor kMarkFill(255, 200, 0, 110);
const QColor kMarkFrame(220, 0, 0);

QList<ReportPreview *> &openReports()
{
    static QList<ReportPreview *> reports;
    return reports;
}

// One of Qt's preview tools, found by the text Qt gives it (its objects have no
// names); translate() keeps the match when Qt's translation is loaded.
QAction *qtTool(QToolBar *bar, const char *qtText)
{
    for (QAction *a : bar->actions())
        if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", qtText))
            return a;
    return nullptr;
}

// The page number box (in a widget of its own with its "/ n" label).
QLineEdit *pageNumberBox(QToolBar *bar)
{
    for (QAction *a : bar->actions()) {
        QWidget *w = bar->widgetForAction(a);
        if (w && !qobject_cast<QComboBox *>(w))
            if (auto *edit = qobject_cast<QLineEdit *>(w) ? qobject_cast<QLineEdit *>(w)
                                                          : w->findChild<QLineEdit *>())
                return edit;
    }
    return nullptr;
}

// The search's mark over an item of a page painted on `painter` (scaled as
// PaintReportPage scales).
void paintMark(QPainter &painter, const ReportDocument &document, const ReportMatch &found)
{
    const QList<PlacedItem> items = document.page(found.page);
    if (found.item < 0 || found.item >= items.size())
        return;
    const QRect viewport = painter.viewport();
    const QSizeF size = document.pageSize();
    painter.save();
    painter.scale(viewport.width() / size.width(), viewport.height() / size.height());
    painter.setPen(QPen(kMarkFrame, 20));
    painter.setBrush(kMarkFill);
    painter.drawRect(items.at(found.item).rect.normalized());
    painter.restore();
}

// A page of the report on the preview's paper, painted as the printer and the
// PDF paint it, at the view's zoom. Qt shows pictures recorded from the
// printer's painter, and a picture keeps a text as its characters and lays
// them out again when played back, left to right: the screen would show
// another order, at other places, than the paper.
class PageFace : public QGraphicsItem
{
public:
    enum { Type = UserType + 1 };

    PageFace(const ReportPreview *preview, int page, const QSize &paper, QGraphicsItem *sheet)
        : QGraphicsItem(sheet), m_preview(preview), m_page(page), m_paper(paper)
    {
        // Painted once for each zoom, as Qt's pages are.
        setCacheMode(DeviceCoordinateCache);
    }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), QSizeF(m_paper)); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        // The page fills the painter's viewport: here the paper, in the printer's pixels.
        const QRect paper(QPoint(0, 0), m_paper);
        painter->setViewport(paper);
        painter->setWindow(paper);
        PaintReportPage(*painter, m_preview->document(), m_page);
        const ReportMatch found = m_preview->foundItem();
        if (found.page == m_page)
            paintMark(*painter, m_preview->document(), found);
        painter->restore();
    }

private:
    const ReportPreview *m_preview;
    int m_page;
    QSize m_paper;
};

PageFace *faceOf(QGraphicsItem *sheet)
{
    for (QGraphicsItem *child : sheet->childItems())
        if (child->type() == PageFace::Type)
            return static_cast<PageFace *>(child);
    return nullptr;
}

QAction *viewerTool(QObject *parent, const QString &name, int id, const QIcon &icon)
{
    auto *a = new QAction(icon, QString(), parent);
    a->setObjectName(name);
    a->setProperty(kToolId, id);
    return a;
}

} // namespace

ReportPreview::ReportPreview(const ReportLayout &layout, QWidget *parent)
    : ReportPreview(ReportDocument(layout), parent)
{
}

ReportPreview::ReportPreview(const ReportDocument &document, QWidget *parent)
    : QPrintPreviewDialog(parent), m_document(document)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setLayoutDirection(Qt::RightToLeft);
    // Most of the screen for the page and every tool of the toolbar, the frame
    // within the screen.
    if (const QScreen *shown = screen())
        resize(shown->availableGeometry().size() * 9 / 10);
    // The paper of the report, turned as it prints: a landscape form is not
    // squeezed onto a portrait page.
    const QPageLayout page = ReportPageLayout(document.pageSize());
    printer()->setPageSize(page.pageSize());
    printer()->setPageOrientation(page.orientation());
    printer()->setFullPage(true);
    // A sheet is a whole number of the printer's pixels and the page fills
    // it: at the screen's resolution that stretches the page by up to half a
    // pixel, away from where it prints; at the PDF's, the sheet is its page.
    printer()->setResolution(1200);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paintPages);
    m_last = qMin(document.pageCount(), 1 + 2 * kPagesAround);
    // Moves of the view are followed once the events of the move are done.
    m_follow = new QTimer(this);
    m_follow->setSingleShot(true);
    m_follow->setInterval(0);
    connect(m_follow, &QTimer::timeout, this, &ReportPreview::followView);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kVisitSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] {
        if (currentPage() != m_viewPageAtVisit)
            recordVisit();
    });
    m_view = findChild<QPrintPreviewWidget *>();
    if (m_view) {
        // Qt makes its pages anew when it repaints them.
        connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::attachFaces);
        const auto follow = [this] { m_follow->start(); };
        connect(m_view, &QPrintPreviewWidget::previewChanged, m_follow, follow);
        const auto settle = [this] {
            if (currentPage() != m_viewPageAtVisit)
                m_settle->start();
            else
                m_settle->stop();
        };
        connect(m_view, &QPrintPreviewWidget::previewChanged, m_settle, settle);
        if (auto *view = m_view->findChild<QGraphicsView *>()) {
            connect(view->verticalScrollBar(), &QScrollBar::valueChanged, m_follow, follow);
            connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, m_follow, follow);
            connect(view->verticalScrollBar(), &QScrollBar::valueChanged, m_settle, settle);
        }
    }
    m_toolBar = findChild<QToolBar *>();
    if (m_toolBar) {
        // The page's width is readable where the whole page is not.
        if (QAction *fitWidth = qtTool(m_toolBar, "Fit width"))
            fitWidth->trigger();
        else if (m_view)
            m_view->setZoomMode(QPrintPreviewWidget::FitToWidth);
        // Printing leaves the preview open for another copy.
        if (QAction *print = qtTool(m_toolBar, "Print")) {
            disconnect(print, nullptr, this, nullptr);
            if (print->actionGroup())
                disconnect(print->actionGroup(), nullptr, this, nullptr);
            connect(print, &QAction::triggered, this, &ReportPreview::printReport);
        }
        // The page tools and the page number box move to a page the reader chose.
        for (const char *move : {"First page", "Previous page", "Next page", "Last page"})
            if (QAction *a = qtTool(m_toolBar, move))
                connect(a, &QAction::triggered, this, &ReportPreview::recordVisit);
        if (QLineEdit *edit = pageNumberBox(m_toolBar))
            connect(edit, &QLineEdit::editingFinished, this, &ReportPreview::recordVisit);

        // Qt's page steps point as left-to-right text reads; the preview reads
        // right to left: a step back points right, a step on left, for the
        // pages and for the history alike.
        QAction *previousPage = qtTool(m_toolBar, "Previous page");
        QAction *nextPage = qtTool(m_toolBar, "Next page");
        QIcon toPrevious = style()->standardIcon(QStyle::SP_ArrowRight);
        QIcon toNext = style()->standardIcon(QStyle::SP_ArrowLeft);
        if (previousPage && nextPage) {
            toPrevious = nextPage->icon();
            toNext = previousPage->icon();
            previousPage->setIcon(toPrevious);
            nextPage->setIcon(toNext);
        }
        QAction *back = viewerTool(this, QStringLiteral("toolBack"), kReportBackToolId, toPrevious);
        back->setShortcut(QKeySequence::Back);
        connect(back, &QAction::triggered, this, &ReportPreview::goBack);
        QAction *forward =
            viewerTool(this, QStringLiteral("toolForward"), kReportForwardToolId, toNext);
        forward->setShortcut(QKeySequence::Forward);
        connect(forward, &QAction::triggered, this, &ReportPreview::goForward);
        // Beside the page tools, after the last of them.
        const QList<QAction *> tools = m_toolBar->actions();
        const qsizetype last = tools.indexOf(qtTool(m_toolBar, "Last page"));
        QAction *before = last >= 0 ? tools.value(last + 1) : nullptr;
        m_toolBar->insertAction(before, back);
        m_toolBar->insertAction(before, forward);
        // Their captions are those of the page tools: a screen reader tells them apart.
        const QPair<QAction *, QString> history[] = {{back, kBackDescription},
                                                     {forward, kForwardDescription}};
        for (const auto &[a, description] : history)
            if (auto *b = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(a))) {
                b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                b->setAccessibleDescription(description);
            }

        QAction *search =
            viewerTool(this, QStringLiteral("toolSearch"), kReportSearchToolId,
                       QIcon::fromTheme(QStringLiteral("edit-find"),
                                        style()->standardIcon(QStyle::SP_FileDialogContentsView)));
        search->setShortcut(QKeySequence::Find);
        connect(search, &QAction::triggered, this, &ReportPreview::showSearchBar);
        m_toolBar->addAction(search);
    }
    addSearchBar();
    m_history.visit(1);
    updateHistoryTools();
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
    return m_toolBar;
}

QAction *ReportPreview::toolById(int id) const
{
    if (m_toolBar)
        for (QAction *a : m_toolBar->actions())
            if (a->property(kToolId).toInt() == id)
                return a;
    return nullptr;
}

bool ReportPreview::exportPdf(const QString &path, QString *error) const
{
    return RenderReportToPdf(m_document, path, error);
}

void ReportPreview::closeAllReportWindows()
{
    const QList<ReportPreview *> reports = openReports();
    for (ReportPreview *r : reports)
        r->reject();
}

int ReportPreview::currentPage() const
{
    return m_view ? qMax(1, m_view->currentPage()) : 1;
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // F9 closes the report windows whichever of their controls has the focus.
        if (key->key() == Qt::Key_F9) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->window() == this) {
                closeAllReportWindows();
                return true;
            }
        }
        if (watched == m_searchBox) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                find(!(key->modifiers() & Qt::ShiftModifier));
                return true;
            case Qt::Key_Escape: // closes the search, not the preview
                m_searchBar->hide();
                if (m_view)
                    m_view->setFocus();
                return true;
            default:
                break;
            }
        }
    }
    return QPrintPreviewDialog::eventFilter(watched, event);
}

void ReportPreview::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    // The preview records blank sheets, its faces paint the pages on them; a
    // printer or a file gets every page.
    const bool preview =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture;
    for (int page = 1; page <= m_document.pageCount(); ++page) {
        if (page > 1)
            printer->newPage();
        if (!preview)
            PaintReportPage(painter, m_document, page);
    }
}

QList<QGraphicsItem *> ReportPreview::sheets() const
{
    QList<QGraphicsItem *> out;
    if (auto *view = m_view ? m_view->findChild<QGraphicsView *>() : nullptr)
        for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder))
            if (!item->parentItem())
                out.append(item);
    return out;
}

void ReportPreview::attachFaces()
{
    const QList<QGraphicsItem *> pages = sheets();
    const QSize paper = printer()->pageLayout().fullRectPixels(printer()->resolution()).size();
    for (int i = 0; i < pages.size(); ++i) {
        const int page = i + 1;
        const bool wanted = page >= m_first && page <= m_last;
        PageFace *face = faceOf(pages.at(i));
        if (face && !wanted)
            delete face;
        else if (!face && wanted)
            new PageFace(this, page, paper, pages.at(i));
    }
}

void ReportPreview::repaintFaces()
{
    // New faces rather than updated ones: Qt keeps an item's cache per device,
    // and an updated face was seen to keep its old page in a grab of the view.
    for (QGraphicsItem *sheet : sheets())
        delete faceOf(sheet);
    attachFaces();
}

QPair<int, int> ReportPreview::pagesInView() const
{
    const int current = qMax(1, m_view->currentPage());
    int first = current, last = current;
    if (auto *view = m_view->findChild<QGraphicsView *>()) {
        const QList<QGraphicsItem *> pages = sheets();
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
    if (!m_view || m_document.pageCount() == 0)
        return;
    const QPair<int, int> shown = pagesInView();
    if (shown.first >= m_first && shown.second <= m_last)
        return;
    m_first = qMax(1, shown.first - kPagesAround);
    m_last = qMin(m_document.pageCount(), shown.second + kPagesAround);
    attachFaces();
}

void ReportPreview::printReport()
{
    QPrintDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("ReportPrintDialog"));
    if (ShowModal(&dialog) != QDialog::Accepted || !m_view)
        return;
    m_view->print();
}

void ReportPreview::addSearchBar()
{
    auto *main = findChild<QMainWindow *>();
    if (!main)
        return;
    m_searchBar = new QToolBar(main);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setMovable(false);
    m_searchBar->setFloatable(false);
    m_searchBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_searchBar->addWidget(new QLabel(kSearchCaption + QStringLiteral(" :"), m_searchBar));
    m_searchBox = new QLineEdit(m_searchBar);
    m_searchBox->setObjectName(QStringLiteral("txtReportSearch"));
    m_searchBox->setMinimumWidth(220);
    m_searchBox->setClearButtonEnabled(true);
    m_searchBar->addWidget(m_searchBox);
    QAction *next = m_searchBar->addAction(kFindNext, this, &ReportPreview::findNext);
    next->setObjectName(QStringLiteral("cmdReportFindNext"));
    next->setShortcut(QKeySequence::FindNext);
    QAction *previous = m_searchBar->addAction(kFindPrevious, this, &ReportPreview::findPrevious);
    previous->setObjectName(QStringLiteral("cmdReportFindPrevious"));
    previous->setShortcut(QKeySequence::FindPrevious);
    m_searchState = new QLabel(m_searchBar);
    m_searchState->setObjectName(QStringLiteral("lblReportSearchState"));
    m_searchBar->addWidget(m_searchState);
    // A new text starts from the page in view.
    connect(m_searchBox, &QLineEdit::textEdited, m_searchState, &QLabel::clear);
    main->addToolBarBreak();
    main->addToolBar(m_searchBar);
    m_searchBar->hide();
}

void ReportPreview::showSearchBar()
{
    if (!m_searchBar)
        return;
    m_searchBar->show();
    m_searchBox->setFocus();
    m_searchBox->selectAll();
}

void ReportPreview::findNext()
{
    find(true);
}

void ReportPreview::findPrevious()
{
    find(false);
}

void ReportPreview::find(bool forward)
{
    if (!m_searchBox)
        return;
    const QString text = m_searchBox->text();
    const ReportMatch from =
        m_found.isValid() && text == m_foundText ? m_found : ReportMatch{currentPage(), -1};
    bool wrapped = false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportMatch match = FindReportMatch(m_document, text, from, forward, &wrapped);
    QGuiApplication::restoreOverrideCursor();
    m_foundText = text;
    if (!match.isValid()) {
        m_searchState->setText(kNotFound);
        if (m_found.isValid()) {
            m_found = {};
            repaintFaces();
        }
        return;
    }
    m_searchState->setText(wrapped ? (forward ? kWrappedToStart : kWrappedToEnd) : QString());
    showItem(match);
}

void ReportPreview::showItem(const ReportMatch &match)
{
    m_found = match;
    if (!m_view)
        return;
    if (match.page < m_first || match.page > m_last) {
        m_first = qMax(1, match.page - kPagesAround);
        m_last = qMin(m_document.pageCount(), match.page + kPagesAround);
    }
    attachFaces();
    repaintFaces();
    m_view->setCurrentPage(match.page);
    auto *view = m_view->findChild<QGraphicsView *>();
    const QList<PlacedItem> items = m_document.page(match.page);
    if (view && match.item < items.size()) {
        if (QGraphicsItem *page = sheets().value(match.page - 1)) {
            const QSizeF paper =
                printer()->pageLayout().fullRectPixels(printer()->resolution()).size();
            const double k = paper.width() / m_document.pageSize().width();
            const QRectF r = items.at(match.item).rect.normalized();
            view->ensureVisible(
                page->mapRectToScene(QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k)),
                40, 40);
        }
    }
    m_history.visit(match.page);
    m_viewPageAtVisit = currentPage();
    m_settle->stop();
    updateHistoryTools();
    // The page box and the page tools follow (Qt's own moves update them themselves).
    emit m_view->previewChanged();
}

void ReportPreview::showPage(int page)
{
    if (m_view)
        m_view->setCurrentPage(page);
    m_viewPageAtVisit = currentPage();
    m_settle->stop();
    updateHistoryTools();
    if (m_view)
        emit m_view->previewChanged();
}

void ReportPreview::recordVisit()
{
    m_settle->stop();
    m_viewPageAtVisit = currentPage();
    m_history.visit(m_viewPageAtVisit);
    updateHistoryTools();
}

void ReportPreview::goBack()
{
    // A page scrolled to and not yet counted is the one to come back to.
    if (currentPage() != m_viewPageAtVisit)
        recordVisit();
    if (m_history.canGoBack())
        showPage(m_history.back());
}

void ReportPreview::goForward()
{
    if (currentPage() != m_viewPageAtVisit)
        recordVisit();
    if (m_history.canGoForward())
        showPage(m_history.forward());
}

void ReportPreview::updateHistoryTools()
{
    if (QAction *back = toolById(kReportBackToolId))
        back->setEnabled(m_history.canGoBack());
    if (QAction *forward = toolById(kReportForwardToolId))
        forward->setEnabled(m_history.canGoForward());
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
        const char *qtText; // null: the viewer's own tool, found by its ID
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
        {nullptr, kReportBackToolId, QStringLiteral("صفحه قبل"), QStringLiteral("صفحه قبل")},
        {nullptr, kReportForwardToolId, QStringLiteral("صفحه بعد"), QStringLiteral("صفحه بعد")},
        {nullptr, kReportSearchToolId, QString(), QStringLiteral("جستجو")},
        {"Show single page", 8, QString(), QStringLiteral("تک صفحه")},
        {"Show overview of all pages", 9, QString(), QStringLiteral("چند صفحه")},
    };
    for (const Tool &t : tools) {
        QAction *a = t.qtText ? qtTool(bar, t.qtText) : report->toolById(t.id);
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
    return ShowReport(ReportDocument(definition, ReportRowsData(rows)), title);
}

int ShowReport(const ReportDocument &document, const QString &title)
{
    ReportPreview preview(document);
    preview.setWindowTitle(title.isEmpty() ? document.definition().title : title);
    CustomizeReportToolbar(&preview);
    return ShowModal(&preview);
}

} // namespace platform
