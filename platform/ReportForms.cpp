#include "ReportForms.h"

#include <QList>

#include <algorithm>
#include <optional>

#include <memory>
#include <unicode/ubidi.h>

namespace platform {

namespace {

struct BidiClose
{
    void operator()(UBiDi *b) const { ubidi_close(b); }
};

// The glyphs a line shows, from left to right, mirrored where drawn right to
// left: the Unicode bidirectional algorithm (ICU) for a paragraph of the given
// level. Nothing for a text of several paragraphs.
std::optional<QString> glyphs(const QString &text, UBiDiLevel paragraph)
{
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, BidiClose> bidi(ubidi_openSized(int32_t(text.size()), 0, &error));
    const auto *chars = reinterpret_cast<const UChar *>(text.constData());
    ubidi_setPara(bidi.get(), chars, int32_t(text.size()), paragraph, nullptr, &error);
    if (U_FAILURE(error) || ubidi_countParagraphs(bidi.get()) != 1)
        return std::nullopt;
    QString out(text.size(), Qt::Uninitialized);
    const int32_t n = ubidi_writeReordered(bidi.get(), reinterpret_cast<UChar *>(out.data()),
                                           int32_t(out.size()), UBIDI_DO_MIRRORING, &error);
    if (U_FAILURE(error) || n != text.size())
        return std::nullopt;
    return out;
}

// Whether two lines show the same glyphs: the marks that are not drawn (ZWNJ,
// ZWJ, direction marks) have no place of their own in a line's order.
bool drawnAlike(const std::optional<QString> &a, const std::optional<QString> &b)
{
    const auto visible = [](QString s) {
        s.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        return s;
    };
    return a && b && visible(*a) == visible(*b);
}

// The text backwards, a character (not a UTF-16 unit) at a time.
QString reversed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = text.size(); i > 0;) {
        const qsizetype k =
            i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate() ? 2 : 1;
        i -= k;
        out += QStringView(text).sliced(i, k);
    }
    return out;
}

// The given text as drawn by a left-to-right engine, isolated left to right;
// blanks at its end stand before the isolate, where a right-to-left line
// draws them on the same side as the left-to-right one (at its end, the line's
// own direction would take them to the other side).
QString keptAsGiven(const QString &text)
{
    const QChar lri(0x2066), pdi(0x2069);
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1).direction() == QChar::DirWS ||
                       text.at(end - 1).direction() == QChar::DirBN))
        --end;
    for (QChar c : text)
        if (c.direction() == QChar::DirB)
            end = text.size(); // the blanks belong to the last line
    if (end == 0)
        return text;
    return text.sliced(end) + lri + text.first(end) + pdi;
}

} // namespace

QString ReportReadingOrder(const QString &text)
{
    if (text.isEmpty())
        return text;
    const std::optional<QString> shown = glyphs(text, 0);
    if (!shown)
        return keptAsGiven(text);
    // Read from the right, the glyphs give right-to-left runs in their order;
    // left-to-right runs (Latin, numbers) are turned back, and what will print
    // mirrored is stored as its mirror: the reverse of the backwards glyphs'
    // own right-to-left drawing.
    const std::optional<QString> drawn = glyphs(reversed(*shown), 1);
    if (!drawn)
        return keptAsGiven(text);
    const QString turned = reversed(*drawn);
    // The levels of the turned text are its own; where they would move a glyph,
    // the given text keeps its order.
    return drawnAlike(glyphs(turned, 1), shown) ? turned : keptAsGiven(text);
}

void KeepOffPaperEdges(ReportDefinition &definition, double edge)
{
    ReportDefinition &d = definition;
    const QSizeF page = d.pageSizeTwips();
    // A border's line is 15 twips wide, centred on the item's edge, and anti-aliased.
    constexpr double kLine = 15;
    double left = 0, right = 0, top = 0;
    bool any = false;
    for (const ReportSection &s : d.sections)
        for (const ReportItem &item : s.items) {
            const QRectF r = item.rect.normalized();
            left = any ? qMin(left, r.left()) : r.left();
            right = any ? qMax(right, r.right()) : r.right();
            top = any ? qMin(top, r.top()) : r.top();
            any = true;
        }
    if (!any)
        return;
    top = qMin(top, 0.0);
    auto overflow = [&](ReportSectionKind kind) {
        const ReportSection &s = d.section(kind);
        double bottom = s.height;
        for (const ReportItem &item : s.items)
            bottom = qMax(bottom, item.rect.normalized().bottom());
        return bottom - s.height;
    };
    // What must stand on one page: the headers, a row or the report footer, the page footer.
    auto height = [&](ReportSectionKind kind) { return d.section(kind).height; };
    const double block =
        height(ReportSectionKind::ReportHeader) + height(ReportSectionKind::PageHeader) +
        qMax(height(ReportSectionKind::Detail) + overflow(ReportSectionKind::Detail),
             height(ReportSectionKind::ReportFooter) + overflow(ReportSectionKind::ReportFooter)) +
        height(ReportSectionKind::PageFooter) + overflow(ReportSectionKind::PageFooter) - top;

    const double roomX = page.width() - 2 * (edge + kLine);
    const double roomY = page.height() - 2 * (edge + kLine);
    const double scale = qMin(1.0, qMin(roomX / (right - left), roomY / block));
    if (scale < 1.0) {
        for (ReportSection &s : d.sections) {
            s.height *= scale;
            for (ReportItem &item : s.items) {
                item.rect = QRectF(item.rect.topLeft() * scale, item.rect.size() * scale);
                item.fontSize *= scale;
            }
        }
        left *= scale;
        right *= scale;
        top *= scale;
        d.margins.setTop(d.margins.top() * scale);
        d.margins.setBottom(d.margins.bottom() * scale);
    }

    // Across: shifted as little as brings it inside; scaled, centred.
    double x = d.margins.left();
    if (scale < 1.0)
        x = (page.width() - (right - left)) / 2 - left;
    else if (x + left - kLine < edge)
        x = edge + kLine - left;
    else if (x + right + kLine > page.width() - edge)
        x = page.width() - edge - kLine - right;
    d.margins.setLeft(x);
    d.margins.setRight(page.width() - x - right);

    // Down: the page's body starts and ends far enough in.
    d.margins.setTop(qMax(d.margins.top(), edge + kLine - top));
    double below = 0;
    for (ReportSectionKind kind : {ReportSectionKind::ReportHeader, ReportSectionKind::PageHeader,
                                   ReportSectionKind::Detail, ReportSectionKind::ReportFooter})
        below = qMax(below, overflow(kind) - height(ReportSectionKind::PageFooter));
    below = qMax(below, overflow(ReportSectionKind::PageFooter));
    d.margins.setBottom(qMax(d.margins.bottom(), edge + kLine + qMax(0.0, below)));
}

} // namespace platform
