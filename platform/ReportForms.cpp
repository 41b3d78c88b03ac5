#include "ReportForms.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The bidirectional algorithm (UAX #9) for one line without explicit
// embeddings or isolates: the level of each character, rules W1 to L1.
std::optional<QList<int>> bidiLevels(const QString &text, int paragraph)
{
    const qsizetype n = text.size();
    QList<QChar::Direction> t(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate())
            return std::nullopt;
        t[i] = c.direction();
        switch (t[i]) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirB:
            return std::nullopt;
        default:
            break;
        }
    }
    const QChar::Direction embedding = paragraph % 2 ? QChar::DirR : QChar::DirL;
    const QChar::Direction sos = embedding;
    // X9: a boundary neutral takes the type before it and is passed over.
    for (qsizetype i = 0; i < n; ++i)
        if (t[i] == QChar::DirBN || t[i] == QChar::DirNSM) // W1
            t[i] = i > 0 ? t[i - 1] : sos;
    // W2, W3.
    QChar::Direction strong = sos;
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] == QChar::DirL || t[i] == QChar::DirR || t[i] == QChar::DirAL)
            strong = t[i];
        else if (t[i] == QChar::DirEN && strong == QChar::DirAL)
            t[i] = QChar::DirAN;
    }
    for (QChar::Direction &d : t)
        if (d == QChar::DirAL)
            d = QChar::DirR;
    // W4: one separator between two numbers of a kind.
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar::Direction before = t[i - 1], after = t[i + 1];
        if (before != after)
            continue;
        if (before == QChar::DirEN && (t[i] == QChar::DirES || t[i] == QChar::DirCS))
            t[i] = QChar::DirEN;
        else if (before == QChar::DirAN && t[i] == QChar::DirCS)
            t[i] = QChar::DirAN;
    }
    // W5: terminators beside a European number.
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] != QChar::DirET)
            continue;
        qsizetype end = i;
        while (end < n && t[end] == QChar::DirET)
            ++end;
        if ((i > 0 && t[i - 1] == QChar::DirEN) || (end < n && t[end] == QChar::DirEN))
            std::fill(t.begin() + i, t.begin() + end, QChar::DirEN);
        i = end - 1;
    }
    // W6, W7.
    strong = sos;
    for (qsizetype i = 0; i < n; ++i) {
        QChar::Direction &d = t[i];
        if (d == QChar::DirES || d == QChar::DirET || d == QChar::DirCS)
            d = QChar::DirON;
        if (d == QChar::DirL || d == QChar::DirR)
            strong = d;
        else if (d == QChar::DirEN && strong == QChar::DirL)
            d = QChar::DirL;
    }
    // Numbers count as right to left among neutrals.
    const auto strongOf = [](QChar::Direction d) -> std::optional<QChar::Direction> {
        if (d == QChar::DirL)
            return QChar::DirL;
        if (d == QChar::DirR || d == QChar::DirEN || d == QChar::DirAN)
            return QChar::DirR;
        return std::nullopt;
    };
    // N0: paired brackets take the direction of what they enclose and of what precedes them.
    QList<std::pair<qsizetype, qsizetype>> pairs;
    QList<qsizetype> open;
    for (qsizetype i = 0; i < n && open.size() <= 63; ++i) {
        const QChar c = text.at(i);
        if (t[i] != QChar::DirON || !c.hasMirrored())
            continue;
        if (c.category() == QChar::Punctuation_Open) {
            open.append(i);
        } else if (c.category() == QChar::Punctuation_Close) {
            for (qsizetype k = open.size() - 1; k >= 0; --k) {
                if (text.at(open.at(k)).mirroredChar() == c) {
                    pairs.append({open.at(k), i});
                    open.resize(k);
                    break;
                }
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    for (const auto &[first, last] : pairs) {
        bool same = false, opposite = false;
        for (qsizetype i = first + 1; i < last; ++i) {
            if (const auto s = strongOf(t[i]))
                (*s == embedding ? same : opposite) = true;
        }
        if (!same && !opposite)
            continue;
        QChar::Direction set = embedding;
        if (!same) {
            QChar::Direction before = sos;
            for (qsizetype i = first - 1; i >= 0; --i)
                if (const auto s = strongOf(t[i])) {
                    before = *s;
                    break;
                }
            if (before != embedding)
                set = before;
        }
        t[first] = t[last] = set;
    }
    // N1, N2: a run of neutrals between two of one direction takes it, else the embedding's.
    for (qsizetype i = 0; i < n; ++i) {
        if (strongOf(t[i]))
            continue;
        qsizetype end = i;
        while (end < n && !strongOf(t[end]))
            ++end;
        const QChar::Direction before = i > 0 ? *strongOf(t[i - 1]) : sos;
        const QChar::Direction after = end < n ? *strongOf(t[end]) : sos;
        std::fill(t.begin() + i, t.begin() + end, before == after ? before : embedding);
        i = end - 1;
    }
    // I1, I2.
    QList<int> levels(n, paragraph);
    for (qsizetype i = 0; i < n; ++i) {
        if (paragraph % 2 == 0)
            levels[i] += t[i] == QChar::DirR ? 1 : (t[i] == QChar::DirL ? 0 : 2);
        else
            levels[i] += t[i] == QChar::DirR ? 0 : 1;
    }
    // L1: blanks and separators at the line's end, and before a separator, print at its level.
    for (qsizetype i = n - 1; i >= 0; --i) {
        const QChar::Direction d = text.at(i).direction();
        if (d == QChar::DirS) {
            levels[i] = paragraph;
            for (qsizetype k = i - 1; k >= 0; --k) {
                const QChar::Direction b = text.at(k).direction();
                if (b != QChar::DirWS && b != QChar::DirBN)
                    break;
                levels[k] = paragraph;
            }
        }
    }
    for (qsizetype i = n - 1; i >= 0; --i) {
        const QChar::Direction d = text.at(i).direction();
        if (d != QChar::DirWS && d != QChar::DirBN && d != QChar::DirS)
            break;
        levels[i] = paragraph;
    }
    return levels;
}

// L2: the characters' positions from left to right, for the levels given.
QList<qsizetype> visualOrder(const QList<int> &levels, int paragraph)
{
    const qsizetype n = levels.size();
    QList<qsizetype> order(n);
    for (qsizetype i = 0; i < n; ++i)
        order[i] = i;
    const int highest = levels.isEmpty() ? 0 : *std::max_element(levels.begin(), levels.end());
    const int lowestOdd = paragraph % 2 ? paragraph : paragraph + 1;
    for (int k = highest; k >= lowestOdd; --k) {
        for (qsizetype i = 0; i < n; ++i) {
            if (levels.at(order.at(i)) < k)
                continue;
            qsizetype end = i;
            while (end < n && levels.at(order.at(end)) >= k)
                ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
    return order;
}

// The glyphs a line shows, from left to right: L2, and L4's mirrored brackets.
std::optional<QString> glyphs(const QString &text, int paragraph)
{
    const std::optional<QList<int>> levels = bidiLevels(text, paragraph);
    if (!levels)
        return std::nullopt;
    QString out;
    out.reserve(text.size());
    for (qsizetype i : visualOrder(*levels, paragraph)) {
        const QChar c = text.at(i);
        out += levels->at(i) % 2 ? c.mirroredChar() : c;
    }
    return out;
}

} // namespace

QString ReportReadingOrder(const QString &text)
{
    if (text.isEmpty())
        return text;
    const std::optional<QString> shown = glyphs(text, 0);
    const QString isolated = QChar(0x2066) + text + QChar(0x2069);
    if (!shown)
        return isolated;
    // Read from the right, the glyphs give right-to-left runs in their order;
    // left-to-right runs (Latin, numbers) are turned back, and what will print
    // mirrored is stored as its mirror.
    QString turned = *shown;
    std::reverse(turned.begin(), turned.end());
    const std::optional<QList<int>> levels = bidiLevels(turned, 1);
    if (!levels)
        return isolated;
    QList<int> l = *levels;
    const int highest = *std::max_element(l.begin(), l.end());
    for (int k = highest; k >= 2; --k) {
        for (qsizetype i = 0; i < turned.size(); ++i) {
            if (l.at(i) < k)
                continue;
            qsizetype end = i;
            while (end < turned.size() && l.at(end) >= k)
                ++end;
            std::reverse(turned.begin() + i, turned.begin() + end);
            std::reverse(l.begin() + i, l.begin() + end);
            i = end;
        }
    }
    for (qsizetype i = 0; i < turned.size(); ++i)
        if (l.at(i) % 2)
            turned[i] = turned.at(i).mirroredChar();
    // The levels of the turned text are its own; where they would move a glyph,
    // the given text keeps its order.
    return glyphs(turned, 1) == shown ? turned : isolated;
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
