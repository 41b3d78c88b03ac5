/*
 * Folds texts into one comparable form and finds the report items whose shown text holds a
 * searched text. Every entry point folds the search once and trims it, and an empty result finds
 * nothing. Each item's shown text is then folded and tested with a plain substring search, so all
 * loose matching comes from the fold. FindReportMatch walks the pages in a circle from a starting
 * item, which lets a caller step through the hits and wrap round the report.
 */
#include "ReportSearch.h"

namespace platform {

QString ReportSearchFold(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // True while the last character kept was whitespace, so a run of spaces, tabs or newlines
    // becomes a single plain space.
    bool blank = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Dropped first: a mark between two blanks leaves one run of blanks.
        if (u == 0x0640 || (u >= 0x064B && u <= 0x0652) || u == 0x200C || u == 0x200D ||
            u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            continue; // tatweel, harakat, joiners, direction marks
        if (c.isSpace()) {
            if (!blank)
                out += QLatin1Char(' ');
            blank = true;
            continue;
        }
        blank = false;
        // Digits map by offset, e.g. U+06F3 gives '0' + 3, which is '3'.
        if (u >= 0x06F0 && u <= 0x06F9) // Persian digits
            out += QChar(u'0' + (u - 0x06F0));
        else if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic digits
            out += QChar(u'0' + (u - 0x0660));
        else if (u == 0x064A || u == 0x0649) // Arabic yeh, alef maksura
            out += QChar(0x06CC);
        else if (u == 0x0643) // Arabic kaf
            out += QChar(0x06A9);
        else
            out += c.toCaseFolded();
    }
    return out;
}

bool ReportTextMatches(const QString &text, const QString &searched)
{
    // Only the search is trimmed, so "ab " finds "ab" at the very end of a text.
    const QString needle = ReportSearchFold(searched).trimmed();
    return !needle.isEmpty() && ReportSearchFold(text).contains(needle);
}

QString ReportItemShownText(const PlacedItem &item)
{
    // An item without a source has no kind, so its laid-out text is used.
    if (!item.source)
        return item.text;
    switch (item.source->kind) {
    case ReportItemKind::Line:
    case ReportItemKind::Rect:
    case ReportItemKind::Picture:
    case ReportItemKind::Barcode:
        return QString();
    // A check box is matched on its source's caption, not on the placed item's text.
    case ReportItemKind::CheckBox:
        return item.source->text;
    default:
        return item.text;
    }
}

namespace {

bool holds(const PlacedItem &item, const QString &needle)
{
    const QString shown = ReportItemShownText(item);
    return !shown.isEmpty() && ReportSearchFold(shown).contains(needle);
}

} // namespace

QList<ReportMatch> ReportMatches(const ReportDocument &document, const QString &searched)
{
    QList<ReportMatch> out;
    // The search is folded once for the whole report, while each item's text is folded on every
    // test.
    const QString needle = ReportSearchFold(searched).trimmed();
    if (needle.isEmpty())
        return out;
    for (int page = 1; page <= document.pageCount(); ++page) {
        const QList<PlacedItem> items = document.page(page);
        for (int i = 0; i < items.size(); ++i)
            if (holds(items.at(i), needle))
                out.append({page, i});
    }
    return out;
}

ReportMatch FindReportMatch(const ReportDocument &document, const QString &searched,
                            const ReportMatch &from, bool forward, bool *wrapped)
{
    if (wrapped)
        *wrapped = false;
    const QString needle = ReportSearchFold(searched).trimmed();
    const int pages = document.pageCount();
    if (needle.isEmpty() || pages == 0)
        return {};
    // A start page outside the report searches as if there were no start. An item index out of
    // range is harmless because lo and hi are clamped, and an empty range skips the page.
    const bool placed = from.page >= 1 && from.page <= pages;
    const int start = placed ? from.page : (forward ? 1 : pages);
    // Each page once from the start page on, and the start page again for the
    // items on the other side of `from`.
    for (int step = 0; step <= pages; ++step) {
        // Offset is the zero-based page and may run past either end; the double modulo maps it
        // back. E.g. with 5 pages, start 4, backward, step 4: offset 3 - 4 = -1, and (-1 % 5 + 5)
        // % 5 + 1 = 5.
        const int offset = forward ? start - 1 + step : start - 1 - step;
        const int page = (offset % pages + pages) % pages + 1;
        const QList<PlacedItem> items = document.page(page);
        const int n = int(items.size());
        int lo = 0, hi = n; // the items of this step, [lo, hi)
        // The first step takes only the items beyond `from`. The extra last step, back on the
        // start page, takes `from` itself and the items on the near side of it, so a lone hit at
        // `from` is found again.
        if (placed && step == 0)
            forward ? lo = qMax(0, from.item + 1) : hi = qMin(n, from.item);
        else if (placed && step == pages)
            forward ? hi = qMin(n, from.item + 1) : lo = qMax(0, from.item);
        else if (!placed && step == pages)
            break;
        for (int k = 0; k < hi - lo; ++k) {
            const int i = forward ? lo + k : hi - 1 - k;
            if (holds(items.at(i), needle)) {
                if (wrapped)
                    *wrapped = forward ? offset >= pages : offset < 0;
                return {page, i};
            }
        }
    }
    return {};
}

} // namespace platform
