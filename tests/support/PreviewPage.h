#pragma once

#include "ReportPreview.h"
#include "TestSupport.h"

#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

// A page as the preview shows it against the same page as it prints.
namespace previewpage {

constexpr int kDpi = 150;

struct ShownAndPrinted
{
    QImage shown;   // the preview's page
    QImage printed; // the page printed to PDF, rendered by poppler
    QString error;
};

// The page as the preview shows it: its view's scene over the page's sheet,
// drawn as the view draws it, at kDpi (the screen at that zoom), onto an image
// of the given size.
inline QImage shownPage(platform::ReportPreview &preview, int page, const QSize &size)
{
    auto *widget = preview.findChild<QPrintPreviewWidget *>();
    auto *view = widget ? widget->findChild<QGraphicsView *>() : nullptr;
    if (!view)
        return QImage();
    widget->updatePreview();
    // Qt's sheets of paper, in page order (what the preview draws on them are their children).
    QList<QGraphicsItem *> sheets;
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder))
        if (!item->parentItem())
            sheets.append(item);
    QGraphicsItem *item = sheets.value(page - 1);
    if (!item)
        return QImage();
    // The item is the paper with a shadow of equal width round it.
    const QRectF box = item->boundingRect();
    const QRectF paper(0, 0, box.right() + box.left(), box.bottom() + box.top());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(view->renderHints());
    const double k = double(kDpi) / preview.printer()->resolution();
    view->scene()->render(&painter, QRectF(0, 0, paper.width() * k, paper.height() * k),
                          item->mapRectToScene(paper), Qt::IgnoreAspectRatio);
    return image;
}

// Opens a report's preview through `show` (which shows it modally), prints it
// through the preview's print tool to a PDF file and returns one page as the
// preview shows it and as poppler renders the PDF, at kDpi.
inline ShownAndPrinted shownAndPrinted(Seams &seams, int page, const std::function<void()> &show)
{
    ShownAndPrinted out;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    platform::ReportPreview *preview = nullptr;
    seams.onModal([&](QDialog *dlg) {
        preview = qobject_cast<platform::ReportPreview *>(dlg);
        if (!preview)
            return int(QDialog::Rejected);
        if (QAction *print = preview->toolById(2))
            print->trigger();
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi),
                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                      QString::number(page), QStringLiteral("-singlefile"), pdf,
                      dir.filePath(QStringLiteral("printed"))});
        if (!render.waitForFinished(120000) || render.exitCode() != 0) {
            out.error = QStringLiteral("pdftoppm: ") + QString::fromLocal8Bit(render.readAll());
            return int(QDialog::Rejected);
        }
        out.printed = QImage(dir.filePath(QStringLiteral("printed.png")));
        if (out.printed.isNull()) {
            out.error = QStringLiteral("no page printed");
            return int(QDialog::Rejected);
        }
        out.shown = shownPage(*preview, page, out.printed.size());
        if (out.shown.isNull())
            out.error = QStringLiteral("no page shown");
        return int(QDialog::Accepted);
    });
    seams.onModal([&](QDialog *dlg) {
        auto *ask = qobject_cast<QPrintDialog *>(dlg);
        if (!ask)
            return int(QDialog::Rejected);
        ask->printer()->setOutputFormat(QPrinter::PdfFormat);
        ask->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    show();
    seams.forgetModalDrivers();
    if (!preview && out.error.isEmpty())
        out.error = QStringLiteral("no preview shown");
    return out;
}

// Where two renderings of a page differ: pixels of ink (darker than mid grey)
// in one with no trace of ink (an anti-aliased edge) within a pixel of them
// in the other, either way.
struct InkDifference
{
    int pixels = 0; // -1: the two are not of one size
    QRect where;    // the box of the pixels that differ
    QString describe() const
    {
        if (pixels < 0)
            return QStringLiteral("the two pages differ in size");
        const double mm = 25.4 / kDpi;
        return QStringLiteral("%1 pixels differ, from %2,%3 mm to %4,%5 mm")
            .arg(pixels)
            .arg(where.left() * mm, 0, 'f', 1)
            .arg(where.top() * mm, 0, 'f', 1)
            .arg((where.right() + 1) * mm, 0, 'f', 1)
            .arg((where.bottom() + 1) * mm, 0, 'f', 1);
    }
};

inline InkDifference inkDifference(const QImage &a, const QImage &b)
{
    InkDifference d;
    if (a.size() != b.size() || a.isNull()) {
        d.pixels = -1;
        return d;
    }
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    const auto strays = [&d](const QImage &ink, const QImage &other) {
        const int w = ink.width(), h = ink.height();
        for (int y = 0; y < h; ++y) {
            const uchar *line = ink.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                if (line[x] >= 128)
                    continue;
                bool near = false;
                for (int yy = qMax(0, y - 1); yy <= qMin(h - 1, y + 1) && !near; ++yy) {
                    const uchar *o = other.constScanLine(yy);
                    for (int xx = qMax(0, x - 1); xx <= qMin(w - 1, x + 1); ++xx)
                        near = near || o[xx] < 224;
                }
                if (!near) {
                    ++d.pixels;
                    d.where |= QRect(x, y, 1, 1);
                }
            }
        }
    };
    strays(ga, gb);
    strays(gb, ga);
    return d;
}

} // namespace previewpage
