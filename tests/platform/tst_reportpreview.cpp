#include "Report.h"
#include "ReportPreview.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

// A list of employees on A4: a page header, a row number and a name per row,
// the row count after the last; portrait holds 49 rows to a page.
ReportDefinition listReport(QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    ReportDefinition d;
    d.orientation = orientation;
    ReportSection &ph = d.section(ReportSectionKind::PageHeader);
    ph.height = 400;
    ph.items = {{ReportItemKind::Label, "head", QRectF(1000, 0, 4000, 300), "نام كارمند"},
                {ReportItemKind::PageNumber, "page", QRectF(0, 0, 800, 300)}};
    ReportSection &det = d.section(ReportSectionKind::Detail);
    det.height = 300;
    det.items = {{ReportItemKind::RowNumber, "radif", QRectF(6000, 0, 600, 300)},
                 {ReportItemKind::Field, "name", QRectF(2000, 0, 4000, 300), {}, "Name"}};
    ReportSection &rf = d.section(ReportSectionKind::ReportFooter);
    rf.height = 300;
    rf.items = {{ReportItemKind::RowNumber, "count", QRectF(2000, 0, 2000, 300)}};
    return d;
}

ReportDocument listDocument(int rows, QPageLayout::Orientation o = QPageLayout::Portrait)
{
    QList<ReportRow> data;
    for (int i = 1; i <= rows; ++i)
        data.append({{"Name", QStringLiteral("کارمند %1").arg(i)}});
    return ReportDocument(listReport(o), ReportRowsData(data));
}

// The page of row n of listDocument (49 rows to a page).
int pageOfRow(int row)
{
    return (row - 1) / 49 + 1;
}

QGraphicsView *graphicsView(const ReportPreview &r)
{
    return r.findChild<QPrintPreviewWidget *>()->findChild<QGraphicsView *>();
}

// Qt's sheet of a page (the preview's faces are their children).
QGraphicsItem *pageItem(const ReportPreview &r, int page)
{
    QList<QGraphicsItem *> sheets;
    for (QGraphicsItem *item : graphicsView(r)->scene()->items(Qt::AscendingOrder))
        if (!item->parentItem())
            sheets.append(item);
    return sheets.value(page - 1);
}

// Where a placed item of a page is drawn in the view's viewport.
QRect inViewport(ReportPreview &r, int page, const QRectF &twips)
{
    const QSizeF paper = r.printer()->pageLayout().fullRectPixels(r.printer()->resolution()).size();
    const double k = paper.width() / r.document().pageSize().width();
    const QRectF local(twips.x() * k, twips.y() * k, twips.width() * k, twips.height() * k);
    QGraphicsView *view = graphicsView(r);
    return view->mapFromScene(pageItem(r, page)->mapRectToScene(local)).boundingRect();
}

// Pixels of the search's mark (a light yellow over the page) in a part of the viewport.
int markPixels(ReportPreview &r, const QRect &area)
{
    const QImage shot = graphicsView(r)->viewport()->grab().toImage();
    int n = 0;
    const QRect inside = area & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() >= 235 && c.green() >= 200 && c.green() <= 245 && c.blue() >= 100 &&
                c.blue() <= 185)
                ++n;
        }
    return n;
}

// The text of the found item.
QString foundText(const ReportPreview &r)
{
    const ReportMatch m = r.foundItem();
    if (!m.isValid())
        return QStringLiteral("none");
    return r.document().page(m.page).at(m.item).text;
}

QSizeF pdfPageSize(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    const auto m = box.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

// Which way an arrow icon points: its ink leans to its head. 1 right, -1
// left, 0 neither.
int arrowPoints(const QImage &icon)
{
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    double mass = 0, moment = 0;
    int left = argb.width(), right = -1;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            if (alpha < 32)
                continue;
            mass += alpha;
            moment += double(alpha) * x;
            left = qMin(left, x);
            right = qMax(right, x);
        }
    if (right < left)
        return 0;
    const double lean = (moment / mass - (left + right) / 2.0) / (right - left + 1);
    return lean > 0.02 ? 1 : (lean < -0.02 ? -1 : 0);
}

// A preview as ShowReport makes it, shown at a size of its own.
struct ShownPreview
{
    explicit ShownPreview(const ReportDocument &doc) : preview(doc)
    {
        CustomizeReportToolbar(&preview);
        preview.resize(1000, 700);
        preview.show();
    }
    ~ShownPreview() { preview.hide(); }
    ReportPreview preview;
};

} // namespace

class tst_reportpreview : public QObject
{
    Q_OBJECT

private slots:
    // The search and the two history tools with their IDs, tooltips and
    // captions; back and forward wait for a page to go to.
    void searchAndHistoryTools()
    {
        Seams seams;
        QStringList seen;
        seams.onModal([&](QDialog *dlg) {
            auto *r = qobject_cast<ReportPreview *>(dlg);
            for (int id : {kReportSearchToolId, kReportBackToolId, kReportForwardToolId}) {
                QAction *a = r->toolById(id);
                if (!a)
                    return -1;
                seen << QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(a->objectName(), a->text(), a->toolTip())
                            .arg(a->isVisible())
                            .arg(a->isEnabled());
            }
            return 0;
        });
        QCOMPARE(ShowReport(listDocument(100)), 0);
        QCOMPARE(seen, (QStringList{QStringLiteral("toolSearch|جستجو|جستجو|1|1"),
                                    QStringLiteral("toolBack|صفحه قبل|صفحه قبل|1|0"),
                                    QStringLiteral("toolForward|صفحه بعد|صفحه بعد|1|0")}));
    }

    void stepArrowsPointAsTheyRead_data()
    {
        QTest::addColumn<int>("direction"); // the application's
        QTest::addRow("right-to-left program") << int(Qt::RightToLeft);
        QTest::addRow("left-to-right application") << int(Qt::LeftToRight);
    }
    // The preview reads right to left: the page step and the history step to
    // the page before both point right, the two steps on both point left, as
    // their icons are drawn in the toolbar.
    void stepArrowsPointAsTheyRead()
    {
        QFETCH(int, direction);
        const Qt::LayoutDirection was = QApplication::layoutDirection();
        const auto restore = qScopeGuard([was] { QApplication::setLayoutDirection(was); });
        QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        ShownPreview shown(listDocument(100));
        ReportPreview &r = shown.preview;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        const QPair<int, int> tools[] = {
            {15, 1}, {kReportBackToolId, 1}, {16, -1}, {kReportForwardToolId, -1}};
        for (const auto &[id, points] : tools) {
            QAction *a = r.toolById(id);
            QVERIFY(a);
            auto *button = qobject_cast<QToolButton *>(r.toolBar()->widgetForAction(a));
            QVERIFY(button && button->isVisible());
            const QImage icon =
                a->icon()
                    .pixmap(button->iconSize(), a->isEnabled() ? QIcon::Normal : QIcon::Disabled)
                    .toImage();
            QVERIFY2(arrowPoints(icon) == points,
                     qPrintable(QStringLiteral("tool %1 \"%2\" points %3")
                                    .arg(id)
                                    .arg(a->toolTip())
                                    .arg(arrowPoints(icon))));
        }
    }

    void opensAtPageWidth_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addRow("portrait") << int(QPageLayout::Portrait);
        QTest::addRow("landscape") << int(QPageLayout::Landscape);
    }
    // The page spans the view's width, not the whole page squeezed into its height.
    void opensAtPageWidth()
    {
        QFETCH(int, orientation);
        ShownPreview shown(listDocument(100, QPageLayout::Orientation(orientation)));
        ReportPreview &r = shown.preview;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        auto *view = r.findChild<QPrintPreviewWidget *>();
        QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
        const int width = graphicsView(r)->viewport()->width();
        QTRY_VERIFY2(
            inViewport(r, 1, QRectF(QPointF(0, 0), r.document().pageSize())).width() >=
                width * 8 / 10,
            qPrintable(
                QStringLiteral("page %1 px in a view of %2 px")
                    .arg(inViewport(r, 1, QRectF(QPointF(0, 0), r.document().pageSize())).width())
                    .arg(width)));
    }

    void pageAsItPrints_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addRow("portrait") << int(QPageLayout::Portrait);
        QTest::addRow("landscape") << int(QPageLayout::Landscape);
    }
    // The preview's paper, the page drawn on it and the PDF have the report's
    // shape: a landscape form is not squeezed onto a portrait page.
    void pageAsItPrints()
    {
        QFETCH(int, orientation);
        const ReportDocument doc = listDocument(10, QPageLayout::Orientation(orientation));
        const double aspect = doc.pageSize().width() / doc.pageSize().height();
        QCOMPARE(aspect > 1, orientation == QPageLayout::Landscape);
        ShownPreview shown(doc);
        ReportPreview &r = shown.preview;
        const QRectF paper = r.printer()->pageLayout().fullRectPoints();
        QVERIFY2(qAbs(paper.width() / paper.height() - aspect) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(paper.width()).arg(paper.height())));
        QTRY_VERIFY(pageItem(r, 1));
        const QRect drawn = inViewport(r, 1, QRectF(QPointF(0, 0), doc.pageSize()));
        const QRectF item = pageItem(r, 1)->boundingRect();
        QVERIFY(qAbs(item.width() / item.height() - aspect) < 0.05);
        QVERIFY(qAbs(double(drawn.width()) / drawn.height() - aspect) < 0.01);

        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QVERIFY(RenderReportToPdf(doc, path));
        const QSizeF pdf = pdfPageSize(path);
        QVERIFY2(qAbs(pdf.width() / pdf.height() - aspect) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(pdf.width()).arg(pdf.height())));
    }

    void printingKeepsThePreviewOpen_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addRow("portrait") << int(QPageLayout::Portrait);
        QTest::addRow("landscape") << int(QPageLayout::Landscape);
    }
    // The print tool asks for the printer and prints every page; the preview
    // stays open for a second copy.
    void printingKeepsThePreviewOpen()
    {
        QFETCH(int, orientation);
        ShownPreview shown(listDocument(120, QPageLayout::Orientation(orientation)));
        ReportPreview &r = shown.preview;
        QTemporaryDir dir;
        Seams seams;
        for (const QString name : {"first.pdf", "second.pdf"}) {
            const QString path = dir.filePath(name);
            seams.onModal([&](QDialog *dlg) {
                auto *ask = qobject_cast<QPrintDialog *>(dlg);
                if (!ask)
                    return int(QDialog::Rejected);
                ask->printer()->setOutputFormat(QPrinter::PdfFormat);
                ask->printer()->setOutputFileName(path);
                return int(QDialog::Accepted);
            });
            r.toolById(2)->trigger();
            QVERIFY(r.isVisible());
            QCOMPARE(pdfPages(path), r.document().pageCount());
            const QSizeF pdf = pdfPageSize(path);
            QCOMPARE(pdf.width() > pdf.height(), orientation == QPageLayout::Landscape);
        }
        QCOMPARE(seams.modals, (QStringList{"ReportPrintDialog", "ReportPrintDialog"}));
        // A print cancelled leaves the preview as it was.
        r.toolById(2)->trigger();
        QVERIFY(r.isVisible());
    }

    // The search tool opens the box; Enter and the two tools go from item to
    // item, Persian digits and Arabic letters finding what the report prints;
    // the item found is in view and marked on its page.
    void searchGoesFromItemToItem()
    {
        ShownPreview shown(listDocument(2000));
        ReportPreview &r = shown.preview;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        auto *box = r.findChild<QLineEdit *>("txtReportSearch");
        auto *state = r.findChild<QLabel *>("lblReportSearchState");
        QVERIFY(box && state);
        QVERIFY(!box->isVisible());
        r.toolById(kReportSearchToolId)->trigger();
        QTRY_VERIFY(box->isVisible() && box->hasFocus());
        typeText(box, QStringLiteral("كارمند ۱۵۰"));

        struct Step
        {
            const char *how; // "enter", "shift", "next", "previous"
            int row;         // the row whose name is found
            QString state;
        };
        // Rows 150 and 1500..1509 hold the text.
        const Step steps[] = {
            {"enter", 150, QString()},
            {"enter", 1500, QString()},
            {"next", 1501, QString()},
            {"shift", 1500, QString()},
            {"previous", 150, QString()},
            {"previous", 1509, QStringLiteral("از انتهاي گزارش")},
            {"next", 150, QStringLiteral("از ابتداي گزارش")},
        };
        for (const Step &s : steps) {
            const QString how = QLatin1String(s.how);
            if (how == "enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == "shift")
                QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
            else if (how == "next")
                r.findChild<QAction *>("cmdReportFindNext")->trigger();
            else
                r.findChild<QAction *>("cmdReportFindPrevious")->trigger();
            const QString where = QStringLiteral("%1 to row %2").arg(how).arg(s.row);
            QVERIFY2(foundText(r) == QStringLiteral("کارمند %1").arg(s.row), qPrintable(where));
            QCOMPARE(state->text(), s.state);
            const int page = pageOfRow(s.row);
            QCOMPARE(r.foundItem().page, page);
            QCOMPARE(r.currentPage(), page);
            // Shown whole in the view, and marked.
            const QRect at =
                inViewport(r, page, r.document().page(page).at(r.foundItem().item).rect);
            QVERIFY2(graphicsView(r)->viewport()->rect().contains(at), qPrintable(where));
            QTRY_VERIFY2(markPixels(r, at) > at.width() * at.height() / 4, qPrintable(where));
        }
    }

    // A text the report does not hold: said so, no mark left; Esc closes the
    // search, not the preview.
    void searchFindsNothing()
    {
        ShownPreview shown(listDocument(200));
        ReportPreview &r = shown.preview;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        r.toolById(kReportSearchToolId)->trigger();
        auto *box = r.findChild<QLineEdit *>("txtReportSearch");
        typeText(box, QStringLiteral("کارمند 7"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(foundText(r), QStringLiteral("کارمند 7"));
        const QRect at = inViewport(r, 1, r.document().page(1).at(r.foundItem().item).rect);
        QTRY_VERIFY(markPixels(r, at) > 0);

        box->clear();
        typeText(box, QStringLiteral("مديرعامل"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(foundText(r), QStringLiteral("none"));
        QCOMPARE(r.findChild<QLabel *>("lblReportSearchState")->text(), QStringLiteral("يافت نشد"));
        QTRY_COMPARE(markPixels(r, graphicsView(r)->viewport()->rect()), 0);

        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QVERIFY(r.isVisible());
    }

    // Back and forward go over the pages chosen with the page tools, the page
    // box and the search, as a browser does; a new page drops what was ahead.
    void historyGoesBackAndForward()
    {
        ShownPreview shown(listDocument(2000));
        ReportPreview &r = shown.preview;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QAction *back = r.toolById(kReportBackToolId);
        QAction *forward = r.toolById(kReportForwardToolId);
        auto *box = r.findChild<QLineEdit *>("txtReportSearch");
        const int searched = pageOfRow(1500);
        // The box beside "/ n", not the zoom box.
        QLineEdit *pageBox = nullptr;
        for (QLineEdit *e : r.toolBar()->findChildren<QLineEdit *>())
            if (!qobject_cast<QComboBox *>(e->parentWidget()))
                pageBox = e;
        QVERIFY(pageBox);

        struct Step
        {
            const char *how; // "next page", "search", "back", "forward", "page box"
            int page;        // the page shown after it
            bool canBack, canForward;
        };
        const Step steps[] = {
            {"next page", 2, true, false},     {"next page", 3, true, false},
            {"search", searched, true, false}, {"back", 3, true, true},
            {"back", 2, true, true},           {"back", 1, false, true},
            {"back", 1, false, true},          {"forward", 2, true, true},
            {"forward", 3, true, true},        {"forward", searched, true, false},
            {"back", 3, true, true},           {"page box", 7, true, false},
            {"back", 3, true, true},           {"back", 2, true, true},
        };
        for (const Step &s : steps) {
            const QString how = QLatin1String(s.how);
            if (how == "next page") {
                r.toolById(16)->trigger();
            } else if (how == "search") {
                r.toolById(kReportSearchToolId)->trigger();
                box->setText(QStringLiteral("کارمند 1500"));
                QTest::keyClick(box, Qt::Key_Return);
            } else if (how == "back") {
                back->trigger();
            } else if (how == "forward") {
                forward->trigger();
            } else {
                pageBox->setFocus();
                pageBox->selectAll();
                QTest::keyClicks(pageBox, QString::number(s.page));
                QTest::keyClick(pageBox, Qt::Key_Return);
            }
            const QString where = QStringLiteral("%1 to page %2").arg(how).arg(s.page);
            QVERIFY2(r.currentPage() == s.page,
                     qPrintable(where + QStringLiteral(": page %1").arg(r.currentPage())));
            // What the page box says.
            QVERIFY2(pageBox->text() == QString::number(s.page),
                     qPrintable(where + QStringLiteral(": box %1").arg(pageBox->text())));
            QVERIFY2(back->isEnabled() == s.canBack, qPrintable(where));
            QVERIFY2(forward->isEnabled() == s.canForward, qPrintable(where));
        }
        QCOMPARE(r.history().pages(), (QList<int>{1, 2, 3, 7}));
    }

    // Scrolling counts the page the reader stops on, not those passed by.
    void historyCountsThePageScrolledTo()
    {
        ShownPreview shown(listDocument(2000));
        ReportPreview &r = shown.preview;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        auto *view = r.findChild<QPrintPreviewWidget *>();
        for (int page : {4, 8, 12})
            view->setCurrentPage(page);
        QTRY_COMPARE(r.history().current(), 12);
        QCOMPARE(r.history().pages(), (QList<int>{1, 12}));
        QScrollBar *bar = graphicsView(r)->verticalScrollBar();
        bar->setValue(bar->value() + bar->pageStep() * 3);
        const int stopped = r.currentPage();
        QVERIFY(stopped > 12);
        // Back at once, before the stop is counted: back to where the scroll began.
        r.toolById(kReportBackToolId)->trigger();
        QCOMPARE(r.currentPage(), 12);
        r.toolById(kReportForwardToolId)->trigger();
        QCOMPARE(r.currentPage(), stopped);
        QCOMPARE(r.history().pages(), (QList<int>{1, 12, stopped}));
    }
};

QTEST_MAIN(tst_reportpreview)
#include "tst_reportpreview.moc"
