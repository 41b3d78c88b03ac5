#pragma once

#include "Report.h"

#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

// Where a report prints: an item painted alone on its page (without borders,
// fill or the other items) and the box of its ink, in twips on the page.
namespace reportink {

constexpr int kDpi = 150;

// An item of a form's definition, by name.
inline platform::ReportItem item(const platform::ReportDefinition &form, const QString &name)
{
    for (const platform::ReportSection &s : form.sections)
        for (const platform::ReportItem &i : s.items)
            if (i.name == name)
                return i;
    qFatal("no item %s", qPrintable(name));
}

inline bool isText(const platform::PlacedItem &p)
{
    using platform::ReportItemKind;
    const ReportItemKind k = p.source->kind;
    return k == ReportItemKind::Label || k == ReportItemKind::Field ||
           k == ReportItemKind::CheckBox || k == ReportItemKind::RowNumber ||
           k == ReportItemKind::PageNumber || k == ReportItemKind::Total;
}

// The widest Persian letter of an item's font, repeated: a name as long as its column.
inline QString wideText(const platform::ReportItem &item, int length)
{
    const QFontMetricsF metrics(platform::ReportItemFont(item, item.fontSize));
    QChar widest;
    double best = 0;
    for (QChar c : QStringLiteral("ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهي")) {
        const double w = metrics.horizontalAdvance(QString(10, c));
        if (w > best) {
            best = w;
            widest = c;
        }
    }
    return QString(length, widest);
}

// The widest letter of an item's font, `length` characters in words of `word`
// letters parted by blanks (0: one word without blanks).
inline QString wideWords(const platform::ReportItem &item, int length, int word)
{
    QString text = wideText(item, length);
    for (int i = word; word > 0 && i < length - 1; i += word + 1)
        text[i] = QLatin1Char(' ');
    return text;
}

// An item painted alone on a page an inch larger than it all round (without
// borders, fill or the other items), from the source given (the item's own
// by default), and where that page's top-left corner lies on the item's page.
struct Alone
{
    QImage image;   // RGB32
    QPointF origin; // twips
};

inline Alone renderAlone(const platform::PlacedItem &item, int dpi = kDpi,
                         const platform::ReportItem *from = nullptr)
{
    using namespace platform;
    auto definition = std::make_shared<ReportDefinition>();
    ReportItem source = from ? *from : *item.source;
    source.borders = BorderNone;
    source.fill = QColor();
    definition->section(ReportSectionKind::Detail).items = {source};
    const QRectF area = item.rect.normalized().adjusted(-1440, -1440, 1440, 1440);
    ReportLayout one;
    one.pageSize = area.size();
    one.pageCount = 1;
    PlacedItem p = item;
    p.page = 1;
    p.rect = item.rect.translated(-area.topLeft());
    p.source = &definition->section(ReportSectionKind::Detail).items.first();
    one.items = {p};
    one.definition = definition;
    return {RenderReportPage(one, 1, dpi).convertToFormat(QImage::Format_RGB32), area.topLeft()};
}

// The pixels of ink (darker than a light grey) of an image, within a part of it.
inline QRect inkPixels(const QImage &image, QRect within = QRect())
{
    within = within.isNull() ? image.rect() : within.intersected(image.rect());
    int left = within.right() + 1, right = -1, top = within.bottom() + 1, bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(line[x]) >= 160)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Empty when the item prints no ink. Ink reaching the edge of the page it is
// painted alone on counts as that whole page, so it shows as outside.
inline QRectF inkOf(const platform::PlacedItem &item)
{
    const Alone alone = renderAlone(item);
    const QRect ink = inkPixels(alone.image);
    if (ink.isNull())
        return QRectF();
    const QRectF area(alone.origin,
                      item.rect.normalized().adjusted(-1440, -1440, 1440, 1440).size());
    if (ink.left() == 0 || ink.top() == 0 || ink.right() == alone.image.width() - 1 ||
        ink.bottom() == alone.image.height() - 1)
        return area;
    const double k = 1440.0 / kDpi;
    return QRectF(QPointF(ink.left() * k, ink.top() * k),
                  QPointF((ink.right() + 1) * k, (ink.bottom() + 1) * k))
        .translated(alone.origin);
}

// One pixel of the rendering: the edge pixels of antialiased ink.
constexpr double kSlack = 1440.0 / kDpi;

// The item's ink lies inside its rect and the page; empty text: nothing to check.
inline QString inkOutside(const platform::ReportLayout &layout, const platform::PlacedItem &item,
                          const QRectF &ink)
{
    if (ink.isEmpty())
        return QString();
    const QRectF rect = item.rect.normalized().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    const QRectF page(QPointF(0, 0), layout.pageSize);
    if (!rect.contains(ink) || !page.contains(ink))
        return QStringLiteral("%1: ink %2,%3 %4x%5 outside its rect %6,%7 %8x%9")
            .arg(item.name)
            .arg(ink.left())
            .arg(ink.top())
            .arg(ink.width())
            .arg(ink.height())
            .arg(item.rect.left())
            .arg(item.rect.top())
            .arg(item.rect.width())
            .arg(item.rect.height());
    return QString();
}

// The text measured by the font metrics of its font and printed size: each
// printed line no longer than the item's place (a check box: beside its box).
// Qt clips a line to its item's rect, so a longer line would be partly hidden.
inline QString textCut(const platform::PlacedItem &item)
{
    using platform::ReportItemKind;
    const platform::ReportItem &source = *item.source;
    const bool checkBox = source.kind == ReportItemKind::CheckBox;
    QStringList lines = item.lines;
    if (lines.isEmpty())
        lines = {checkBox ? source.text : item.text};
    const double size = item.fontSize > 0 ? item.fontSize : source.fontSize;
    const QFontMetricsF metrics(platform::ReportItemFont(source, size));
    double longest = 0;
    for (const QString &line : lines)
        longest = qMax(longest, metrics.horizontalAdvance(line.trimmed()));
    const bool turned = source.angle == 90;
    double room = turned ? item.rect.height() : item.rect.width();
    if (checkBox)
        room -= qMin(item.rect.height(), 200.0) + 60;
    if (longest > room + kSlack)
        return QStringLiteral("%1: text %2 twips long, place %3")
            .arg(item.name)
            .arg(longest)
            .arg(room);
    return QString();
}

// Most office printers print nothing in the outer 5 mm of the paper.
constexpr double kEdgeMm = 5;

// Where a page's ink (any pixel not white) comes nearer than kEdgeMm to the
// paper's edges; empty when nowhere.
inline QString inkNearEdge(const QImage &page, double dpi)
{
    const int edge = int(std::ceil(kEdgeMm / 25.4 * dpi));
    const QRect inside = page.rect().adjusted(edge, edge, -edge, -edge);
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (!inside.contains(x, y) && qGray(line[x]) < 255)
                return QStringLiteral("ink %1 mm from the left, %2 mm from the top")
                    .arg(x * 25.4 / dpi, 0, 'f', 1)
                    .arg(y * 25.4 / dpi, 0, 'f', 1);
    }
    return QString();
}

// The page with its texts left out: lines, boxes' sides, pictures, barcodes,
// check boxes' boxes, fills.
inline QImage drawingsOf(const platform::ReportLayout &layout, int page, int dpi = kDpi)
{
    using namespace platform;
    const QList<PlacedItem> items = layout.onPage(page);
    auto definition = std::make_shared<ReportDefinition>();
    QList<ReportItem> &sources = definition->section(ReportSectionKind::Detail).items;
    for (const PlacedItem &p : items) {
        ReportItem source = *p.source;
        source.text.clear();
        sources.append(source);
    }
    ReportLayout drawings;
    drawings.pageSize = layout.pageSize;
    drawings.pageCount = 1;
    drawings.definition = definition;
    for (qsizetype i = 0; i < items.size(); ++i) {
        PlacedItem p = items.at(i);
        p.page = 1;
        p.source = &sources.at(i);
        if (isText(p) && p.source->kind != ReportItemKind::CheckBox)
            p.text.clear();
        p.lines.clear();
        drawings.items.append(p);
    }
    return RenderReportPage(drawings, 1, dpi).convertToFormat(QImage::Format_RGB32);
}

// Where an item's text prints: its rect, a check box's beside its box.
inline QRectF textPlace(const platform::PlacedItem &p)
{
    QRectF r = p.rect.normalized();
    if (p.source->kind == platform::ReportItemKind::CheckBox)
        r.setRight(r.right() - qMin(r.height(), 200.0) - 60);
    return r;
}

// The text an item prints, or none to leave it unchecked.
using ExpectedText = std::function<std::optional<QString>(const platform::PlacedItem &)>;

// Empty when a printed text is the expected one, or its beginning followed by
// the cut's mark (an ellipsis, or three dots where the font has none); the
// joiner and direction marks that come with the mark aside.
inline QString notWholeNorMarked(const QString &printed, const QString &expected)
{
    if (printed == expected)
        return QString();
    QString kept = printed;
    kept.remove(QChar(0x200D)).remove(QChar(0x200E));
    for (const QString &mark : {QString(QChar(0x2026)), QStringLiteral("...")})
        if (kept.endsWith(mark) && expected.startsWith(kept.chopped(mark.size())))
            return QString();
    return QStringLiteral("prints \"%1\" for \"%2\"").arg(printed, expected);
}

// What is wrong with a printed page, one line each: a text's ink outside its
// place or longer than its line; two texts' ink meeting; a text's ink on a
// line, another item's box, a picture or a barcode; a text printed neither
// whole nor marked where it was cut.
inline QStringList pageFaults(const platform::ReportLayout &layout, int page,
                              const ExpectedText &expected)
{
    QStringList faults;
    const QImage drawings = drawingsOf(layout, page);
    const double px = kDpi / 1440.0;
    QList<std::pair<QString, QRectF>> inks;
    for (const platform::PlacedItem &p : layout.onPage(page)) {
        if (!isText(p))
            continue;
        const QString label =
            p.name + QLatin1Char(' ') + QLatin1Char('"') + p.text + QLatin1Char('"');
        if (p.lines.size() > 0 && p.source->kind != platform::ReportItemKind::CheckBox &&
            p.lines.join(QString()) != p.text)
            faults << label + QStringLiteral(": its lines are not its text");
        if (const std::optional<QString> want = expected(p)) {
            const QString wrong = notWholeNorMarked(p.text, *want);
            if (!wrong.isEmpty())
                faults << p.name + QStringLiteral(": ") + wrong;
        }
        const QRectF ink = inkOf(p);
        if (ink.isEmpty())
            continue;
        const QString outside = inkOutside(layout, p, ink);
        if (!outside.isEmpty())
            faults << outside;
        const QString cut = textCut(p);
        if (!cut.isEmpty())
            faults << cut;
        for (const auto &other : inks)
            if (other.second.intersects(ink))
                faults << label + QStringLiteral(" over ") + other.first;
        inks.append({label, ink});
        // Its own box's sides lie on its rect's edges: two pixels in from them.
        const QRectF inner =
            textPlace(p).adjusted(2 * kSlack, 2 * kSlack, -2 * kSlack, -2 * kSlack);
        const QRect area = QRectF(QPointF(ink.left() * px, ink.top() * px),
                                  QPointF(ink.right() * px, ink.bottom() * px))
                               .toAlignedRect()
                               .intersected(QRectF(QPointF(inner.left() * px, inner.top() * px),
                                                   QPointF(inner.right() * px, inner.bottom() * px))
                                                .toAlignedRect());
        const QRect crossed = area.isEmpty() ? QRect() : inkPixels(drawings, area);
        if (!crossed.isNull())
            faults << label + QStringLiteral(": ink on a line or box at %1,%2 mm")
                                  .arg(crossed.left() / px * 25.4 / 1440, 0, 'f', 1)
                                  .arg(crossed.top() / px * 25.4 / 1440, 0, 'f', 1);
    }
    return faults;
}

} // namespace reportink
