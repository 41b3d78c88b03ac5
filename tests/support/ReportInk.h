#pragma once

#include "Report.h"

#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <memory>

// Where a report prints: an item painted alone on its page (without borders,
// fill or the other items) and the box of its ink, in twips on the page.
namespace reportink {

constexpr int kDpi = 150;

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

// Empty when the item prints no ink. The item is painted on a page an inch
// larger than it all round; ink reaching that page's edge counts as the
// whole page, so it shows as outside.
inline QRectF inkOf(const platform::PlacedItem &item)
{
    using namespace platform;
    auto definition = std::make_shared<ReportDefinition>();
    ReportItem source = *item.source;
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
    const QImage image = RenderReportPage(one, 1, kDpi).convertToFormat(QImage::Format_RGB32);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) >= 160)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return QRectF();
    if (left == 0 || top == 0 || right == image.width() - 1 || bottom == image.height() - 1)
        return area;
    const double k = 1440.0 / kDpi;
    return QRectF(QPointF(left * k, top * k), QPointF((right + 1) * k, (bottom + 1) * k))
        .translated(area.topLeft());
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

} // namespace reportink
