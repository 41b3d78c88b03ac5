#include "Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <optional>

#include <zint.h>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;

QString groupThousands(qint64 magnitude)
{
    QString digits = QString::number(magnitude);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

bool isNumericPicture(const QString &picture)
{
    return picture.contains(QLatin1Char('0')) || picture.contains(QLatin1Char(','));
}

QString applyMask(const QString &text, const QString &mask)
{
    QString out;
    int next = 0;
    for (QChar m : mask) {
        if (m == QLatin1Char('#')) {
            if (next < text.size())
                out += text.at(next++);
        } else {
            out += m;
        }
    }
    return out + text.mid(next);
}

// The text a placed item shows for one row (page and total filled by the caller).
QString itemText(const ReportItem &item, const QVariant &value)
{
    switch (item.kind) {
    case ReportItemKind::Label:
        return item.text;
    case ReportItemKind::Field:
        return FormatPicture(value, item.format);
    case ReportItemKind::CheckBox: {
        const QString s = value.toString().trimmed();
        const bool on = !s.isEmpty() && s != QLatin1String("0") &&
                        s.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        return on ? QStringLiteral("1") : QStringLiteral("0");
    }
    case ReportItemKind::Barcode:
        return value.toString();
    default:
        return QString();
    }
}

// Between the lines of a wrapped text, kept clear at the rect's ends, and
// left for ink beyond a line's advance (a final letter's tail), in ems.
constexpr double kLineGap = 0.12;
constexpr double kEndInset = 0.15;
constexpr double kOverhang = 0.15;

// How a text may be broken onto lines.
constexpr int kOneLine = 0, kAtBlanks = 1, kWithinWords = 2;

// The ink of one line: the width it takes where it prints, and how far it
// reaches above and below the baseline.
struct LineInk
{
    double width = 0, ascent = 0, descent = 0;
};

LineInk inkOf(const QFontMetricsF &metrics, const QString &line)
{
    if (line.isEmpty())
        return {};
    // A line is aligned by its advance, and its ink may reach past either end
    // of it (a tail, or a bearing wider than the ink: "1234567891" set right
    // puts its ink as far left as its advance reaches): the two together.
    const QRectF tight = metrics.tightBoundingRect(line);
    const double advance = metrics.horizontalAdvance(line);
    return {qMax(advance, tight.right()) - qMin(0.0, tight.left()), qMax(0.0, -tight.top()),
            qMax(0.0, tight.bottom())};
}

// Metrics of the few fonts a report uses, kept: making them is dearer than measuring.
QFontMetricsF metricsOf(const QFont &font)
{
    thread_local QHash<size_t, QFontMetricsF> kept;
    const size_t key = qHashMulti(0, font.family(), font.pixelSize(), font.bold());
    auto it = kept.find(key);
    if (it == kept.end())
        it = kept.insert(key, QFontMetricsF(font));
    return *it;
}

// A text of digits, Latin letters and signs (no joining, no shaping) that fits
// by the sum of its characters' advances and the font's full line height:
// the common case of numbers and codes, told without laying the text out.
bool plainFits(const QFontMetricsF &metrics, const QString &text, double width, double height)
{
    if (metrics.ascent() + metrics.descent() > height)
        return false;
    double advance = 0;
    for (QChar c : text) {
        if (c.unicode() >= 0x0300)
            return false;
        advance += metrics.horizontalAdvance(c);
    }
    return advance <= width * 0.97;
}

// Lines of a text broken at blanks; within a word too, where a word is
// longer than the line and `withinWords` allows it. A word that is kept
// whole and is too long makes a line wider than `width`.
QStringList breakLines(const QString &text, const QFont &font, double width, bool withinWords)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(withinWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// How lines stack: the ink above and below each baseline, and their pitch.
struct LineStack
{
    double ascent = 0, descent = 0, gap = 0, width = 0;
    double height(int lines) const { return lines * (ascent + descent) + (lines - 1) * gap; }
};

LineStack stackOf(const QFontMetricsF &metrics, const QFont &font, const QStringList &lines)
{
    LineStack s;
    s.gap = kLineGap * font.pixelSize();
    for (const QString &line : lines) {
        const LineInk ink = inkOf(metrics, line.trimmed());
        s.ascent = qMax(s.ascent, ink.ascent);
        s.descent = qMax(s.descent, ink.descent);
        s.width = qMax(s.width, ink.width);
    }
    return s;
}

// A text that fits `width` whole, or its beginning with the cut's mark after
// it: cut between two characters a reader sees as two (never inside a letter
// with its marks), the blanks before the cut dropped. A cut inside a word
// keeps the last letter joined to the mark (a zero-width joiner), and a mark
// after left-to-right text (a Latin name at the end of a Persian line) stays
// at its right (a left-to-right mark).
QString cutToWidth(const QFontMetricsF &metrics, const QString &text, double width)
{
    const QString mark(QChar(0x2026));
    if (inkOf(metrics, text).width <= width)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    QList<qsizetype> cuts;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < text.size();
         at = graphemes.toNextBoundary())
        cuts.prepend(at);
    cuts.append(0);
    for (const qsizetype at : cuts) {
        QString kept = text.left(at);
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        QChar::Direction strong = QChar::DirON;
        for (qsizetype i = kept.size() - 1; i >= 0 && strong == QChar::DirON; --i) {
            const QChar::Direction d = kept.at(i).direction();
            if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL)
                strong = d;
        }
        QString candidate = kept;
        if (!kept.isEmpty() && kept.size() == at) {
            const QChar::JoiningType after = text.at(at).joiningType();
            if (kept.back().joiningType() == QChar::Joining_Dual &&
                (after == QChar::Joining_Dual || after == QChar::Joining_Right))
                candidate += QChar(0x200D);
        }
        candidate += mark;
        if (strong == QChar::DirL)
            candidate += QChar(0x200E);
        if (inkOf(metrics, candidate).width <= width)
            return candidate;
    }
    return mark;
}

// A text fits when its lines' ink lies within the place.
std::optional<QStringList> linesThatFit(const QFontMetricsF &metrics, const QFont &font,
                                        const QString &text, double width, double height, int wrap)
{
    const QStringList one{text};
    if (plainFits(metrics, text, width, height))
        return one;
    const LineStack single = stackOf(metrics, font, one);
    if (single.width <= width && single.height(1) <= height)
        return one;
    if (!wrap)
        return std::nullopt;
    const bool withinWords = wrap == kWithinWords;
    const double room = width - kOverhang * font.pixelSize();
    const QStringList lines = breakLines(text, font, room, withinWords);
    const LineStack stack = stackOf(metrics, font, lines);
    if (stack.width > width || stack.height(int(lines.size())) > height)
        return std::nullopt;
    // As many lines, of about one length: the narrowest break that needs no
    // more (a greedy break can leave one letter on the last line).
    double narrow = room / lines.size(), wide = room;
    QStringList best = lines;
    for (int i = 0; i < 6 && lines.size() > 1; ++i) {
        const double middle = (narrow + wide) / 2;
        const QStringList tried = breakLines(text, font, middle, withinWords);
        if (tried.size() > lines.size()) {
            narrow = middle;
            continue;
        }
        wide = middle;
        const LineStack s = stackOf(metrics, font, tried);
        if (s.width <= width && s.height(int(tried.size())) <= height)
            best = tried;
    }
    return best;
}

FittedText fitUncached(const ReportItem &item, double boxWidth, double boxHeight,
                       const QString &text)
{
    const bool wrap = item.fit & FitWrap;
    // The sizes tried: the item's, then a quarter point smaller each step.
    const int steps =
        item.fit & FitShrink ? qMax(0, int(std::floor((item.fontSize - kMinFitPoints) / 0.25))) : 0;
    auto size = [&](int step) { return item.fontSize - 0.25 * step; };
    auto tryAt = [&](int step, int mode) -> std::optional<FittedText> {
        const QFont font = ReportItemFont(item, size(step));
        const double width = boxWidth - 2 * kEndInset * font.pixelSize();
        if (auto lines = linesThatFit(metricsOf(font), font, text, width, boxHeight, mode))
            return FittedText{*lines, size(step)};
        return std::nullopt;
    };
    // Whole words down to three quarters of the size; below that a word too
    // long for its line is broken rather than printed tiny.
    int step = 0;
    for (; step <= steps && size(step) >= 0.75 * item.fontSize; ++step)
        if (auto fitted = tryAt(step, wrap ? kAtBlanks : kOneLine))
            return *fitted;
    for (int s = wrap ? 0 : step; s <= steps; ++s)
        if (auto fitted = tryAt(s, wrap ? kWithinWords : kOneLine))
            return *fitted;
    // Nothing fits: the smallest size, cut where a cut is allowed, and marked.
    const double points = size(steps);
    const QFont font = ReportItemFont(item, points);
    const QFontMetricsF metrics = metricsOf(font);
    const double width = boxWidth - 2 * kEndInset * font.pixelSize();
    QStringList lines = wrap ? breakLines(text, font, width - kOverhang * font.pixelSize(), true)
                             : QStringList{text};
    if (!(item.fit & FitElide))
        return {lines, points};
    const LineStack stack = stackOf(metrics, font, lines);
    const int room =
        wrap ? qMax(1, int((boxHeight + stack.gap) / (stack.ascent + stack.descent + stack.gap)))
             : 1;
    QString rest;
    while (!lines.isEmpty() && (rest.isEmpty() || lines.size() >= room))
        rest.prepend(lines.takeLast());
    lines.append(cutToWidth(metrics, rest, width));
    return {lines, points};
}

// Fits the placed text of an item with fit flags (a check box: its caption).
void fitText(PlacedItem &p)
{
    const ReportItem &item = *p.source;
    if (item.fit == FitNone)
        return;
    const bool checkBox = item.kind == ReportItemKind::CheckBox;
    switch (item.kind) {
    case ReportItemKind::Label:
    case ReportItemKind::Field:
    case ReportItemKind::CheckBox:
    case ReportItemKind::Total:
    case ReportItemKind::RowNumber:
    case ReportItemKind::PageNumber:
        break;
    default:
        return;
    }
    QRectF rect = p.rect;
    if (checkBox)
        rect.setRight(rect.right() - qMin(rect.height(), 200.0) - 60);
    const FittedText fitted = FitReportText(item, rect, checkBox ? item.text : p.text);
    p.lines = fitted.lines;
    p.fontSize = fitted.fontSize;
    if (!checkBox)
        p.text = fitted.lines.join(QString());
}

bool bindsField(ReportItemKind kind)
{
    return kind == ReportItemKind::Field || kind == ReportItemKind::CheckBox ||
           kind == ReportItemKind::Barcode || kind == ReportItemKind::Total;
}

class RowsData : public ReportData
{
public:
    explicit RowsData(const QList<ReportRow> &rows) : m_rows(rows) {}
    int rowCount() const override { return int(m_rows.size()); }
    int column(const QString &field) const override
    {
        qsizetype at = m_fields.indexOf(field);
        if (at < 0) {
            m_fields.append(field);
            at = m_fields.size() - 1;
        }
        return int(at);
    }
    QVariant value(int row, int column) const override
    {
        if (column < 0 || row < 0 || row >= m_rows.size())
            return QVariant();
        return m_rows.at(row).value(m_fields.at(column));
    }

private:
    QList<ReportRow> m_rows;
    mutable QStringList m_fields; // the names asked for, in order
};

class ResultRowsData : public ReportData
{
public:
    explicit ResultRowsData(const Rows &rows) : m_rows(rows) {}
    int rowCount() const override { return int(m_rows.size()); }
    int column(const QString &field) const override
    {
        return m_rows.isEmpty() ? -1 : m_rows.first().indexOf(field);
    }
    QVariant value(int row, int column) const override
    {
        if (column < 0 || row < 0 || row >= m_rows.size())
            return QVariant();
        const Row &r = m_rows.at(row);
        // Rows of one result share their columns; others are read by name.
        if (r.sameColumns(m_rows.first()))
            return r.value(column);
        return r.value(m_rows.first().fieldName(column));
    }

private:
    Rows m_rows;
};

class TextData : public ReportData
{
public:
    TextData(const QStringList &columns, const QList<QStringList> &rows)
        : m_columns(columns), m_rows(rows)
    {
    }
    int rowCount() const override { return int(m_rows.size()); }
    int column(const QString &field) const override { return int(m_columns.indexOf(field)); }
    QVariant value(int row, int column) const override
    {
        if (column < 0 || row < 0 || row >= m_rows.size())
            return QVariant();
        return m_rows.at(row).value(column);
    }

private:
    QStringList m_columns;
    QList<QStringList> m_rows;
};

bool byPage(const PlacedItem &p, int page)
{
    return p.page < page;
}

// The items of one page of a layout (its items are in page order).
std::pair<QList<PlacedItem>::const_iterator, QList<PlacedItem>::const_iterator>
pageRange(const ReportLayout &layout, int page)
{
    const auto first = std::lower_bound(layout.items.cbegin(), layout.items.cend(), page, byPage);
    const auto last = std::lower_bound(first, layout.items.cend(), page + 1, byPage);
    return {first, last};
}

} // namespace

ReportData::~ReportData() = default;

ReportDataPtr ReportRowsData(const QList<ReportRow> &rows)
{
    return std::make_shared<RowsData>(rows);
}

ReportDataPtr ReportResultData(const Rows &rows)
{
    return std::make_shared<ResultRowsData>(rows);
}

ReportDataPtr ReportTextData(const QStringList &columns, const QList<QStringList> &rows)
{
    return std::make_shared<TextData>(columns, rows);
}

// Which rows each page holds, worked out from the sections' fixed heights:
// a row goes to the next page when its detail block would cross the page
// footer, and so does the report footer.
struct ReportDocument::Pages
{
    struct Plan
    {
        int firstRow = 0;
        int rows = 0;
        int headerRow = -1; // the row the page header shows
    };

    ReportLayout laidOut; // when the pages come laid out already
    bool lazy = false;

    std::shared_ptr<const ReportDefinition> definition;
    ReportDataPtr data;
    QSizeF pageSize;
    double top = 0;
    double bodyBottom = 0;
    QList<int> columns[kReportSectionCount]; // the column of each item's field
    QList<Plan> plan;
    mutable std::optional<QMap<QString, QVariant>> totals;

    void makePlan();
    const QMap<QString, QVariant> &grandTotals() const;
    void place(QList<PlacedItem> &out, int page, ReportSectionKind kind, double y, int row,
               int rowsBefore) const;
    QList<PlacedItem> layOut(int page) const;
};

void ReportDocument::Pages::makePlan()
{
    const ReportDefinition &d = *definition;
    auto height = [&](ReportSectionKind kind) { return d.section(kind).height; };
    const int count = data->rowCount();
    const double detail = height(ReportSectionKind::Detail);
    auto fits = [&](double y, double h) { return y + h <= bodyBottom + 0.5; };

    plan.append({0, 0, count > 0 ? 0 : -1});
    double y = top;
    y += height(ReportSectionKind::ReportHeader);
    y += height(ReportSectionKind::PageHeader);
    for (int row = 0; row < count; ++row) {
        if (!fits(y, detail)) {
            plan.append({row, 0, row});
            y = top;
            y += height(ReportSectionKind::PageHeader);
        }
        y += detail;
        ++plan.last().rows;
    }
    if (!fits(y, height(ReportSectionKind::ReportFooter)))
        plan.append({count, 0, count - 1});
}

const QMap<QString, QVariant> &ReportDocument::Pages::grandTotals() const
{
    if (totals)
        return *totals;
    QMap<QString, int> fields; // field name -> column
    for (int s = 0; s < kReportSectionCount; ++s) {
        const QList<ReportItem> &items = definition->sections[s].items;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).kind == ReportItemKind::Total)
                fields.insert(items.at(i).field, columns[s].at(i));
    }
    QMap<QString, QVariant> sums;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        qint64 sum = 0;
        for (int row = 0, n = data->rowCount(); row < n; ++row) {
            bool ok = false;
            const qint64 v = data->value(row, it.value()).toString().trimmed().toLongLong(&ok);
            if (ok)
                sum += v;
        }
        sums.insert(it.key(), sum);
    }
    totals = sums;
    return *totals;
}

void ReportDocument::Pages::place(QList<PlacedItem> &out, int page, ReportSectionKind kind,
                                  double y, int row, int rowsBefore) const
{
    const ReportDefinition &d = *definition;
    const QList<ReportItem> &items = d.section(kind).items;
    const QList<int> &cols = columns[int(kind)];
    for (int i = 0; i < items.size(); ++i) {
        const ReportItem &item = items.at(i);
        PlacedItem p;
        p.page = page;
        p.section = kind;
        p.name = item.name;
        p.rect = item.rect.translated(d.margins.left(), y);
        p.source = &item;
        if (item.kind == ReportItemKind::PageNumber)
            p.text = QString::number(page);
        else if (item.kind == ReportItemKind::RowNumber)
            p.text = FormatPicture(rowsBefore + (kind == ReportSectionKind::Detail ? 1 : 0),
                                   item.format);
        else if (item.kind == ReportItemKind::Total)
            p.text = FormatPicture(grandTotals().value(item.field), item.format);
        else
            p.text = itemText(item, data->value(row, cols.at(i)));
        fitText(p);
        if (item.kind == ReportItemKind::Barcode) {
            const BarcodeBars b = Code128Bars(p.text);
            const double module = b.width > 0 ? p.rect.width() / b.width : 0;
            for (const auto &bar : b.bars)
                p.bars.append(QRectF(p.rect.left() + bar.first * module, p.rect.top(),
                                     bar.second * module, p.rect.height()));
        }
        out.append(p);
    }
}

// Header fields show the row the page starts with, footer fields the last row
// printed; a row number outside the detail counts the rows printed so far.
QList<PlacedItem> ReportDocument::Pages::layOut(int page) const
{
    QList<PlacedItem> out;
    if (page < 1 || page > plan.size())
        return out;
    const ReportDefinition &d = *definition;
    const Plan &p = plan.at(page - 1);
    double y = top;
    if (page == 1) {
        place(out, page, ReportSectionKind::ReportHeader, y, p.headerRow, 0);
        y += d.section(ReportSectionKind::ReportHeader).height;
    }
    place(out, page, ReportSectionKind::PageHeader, y, p.headerRow, p.firstRow);
    y += d.section(ReportSectionKind::PageHeader).height;
    const double detail = d.section(ReportSectionKind::Detail).height;
    for (int row = p.firstRow; row < p.firstRow + p.rows; ++row) {
        place(out, page, ReportSectionKind::Detail, y, row, row);
        y += detail;
    }
    const int count = data->rowCount();
    if (page == plan.size())
        place(out, page, ReportSectionKind::ReportFooter, y, count - 1, count);
    const int printed = p.firstRow + p.rows;
    place(out, page, ReportSectionKind::PageFooter, bodyBottom, printed - 1, printed);
    return out;
}

ReportDocument::ReportDocument() : d(std::make_shared<Pages>()) {}

ReportDocument::ReportDocument(const ReportDefinition &definition, ReportDataPtr data)
    : d(std::make_shared<Pages>())
{
    d->lazy = true;
    d->definition = std::make_shared<const ReportDefinition>(definition);
    d->data = data ? std::move(data) : ReportRowsData({});
    d->pageSize = definition.pageSizeTwips();
    d->top = definition.margins.top();
    d->bodyBottom = (d->pageSize.height() - definition.margins.bottom()) -
                    definition.section(ReportSectionKind::PageFooter).height;
    for (int s = 0; s < kReportSectionCount; ++s)
        for (const ReportItem &item : d->definition->sections[s].items)
            d->columns[s].append(bindsField(item.kind) ? d->data->column(item.field) : -1);
    d->makePlan();
}

ReportDocument::ReportDocument(const ReportLayout &layout) : d(std::make_shared<Pages>())
{
    d->laidOut = layout;
    d->definition = layout.definition;
    d->pageSize = layout.pageSize;
}

int ReportDocument::pageCount() const
{
    return d->lazy ? int(d->plan.size()) : d->laidOut.pageCount;
}

QSizeF ReportDocument::pageSize() const
{
    return d->pageSize;
}

const ReportDefinition &ReportDocument::definition() const
{
    static const ReportDefinition none;
    return d->definition ? *d->definition : none;
}

QList<PlacedItem> ReportDocument::page(int page) const
{
    if (d->lazy)
        return d->layOut(page);
    const auto range = pageRange(d->laidOut, page);
    return QList<PlacedItem>(range.first, range.second);
}

ReportLayout ReportDocument::layout() const
{
    if (!d->lazy)
        return d->laidOut;
    ReportLayout layout;
    layout.definition = d->definition;
    layout.pageSize = d->pageSize;
    layout.pageCount = pageCount();
    for (int page = 1; page <= layout.pageCount; ++page)
        layout.items.append(d->layOut(page));
    return layout;
}

QSizeF ReportDefinition::pageSizeTwips() const
{
    const QSizeF inches = QPageSize(pageSize).size(QPageSize::Inch);
    QSizeF s = inches * kTwipsPerInch;
    if (orientation == QPageLayout::Landscape)
        s.transpose();
    return s;
}

QFont ReportItemFont(const ReportItem &item, double points)
{
    // Noto Sans Arabic's lam-alef is one glyph Qt's PDF writer maps back to its letters.
    QFont font(item.fontFamily.isEmpty() ? QStringLiteral("Noto Sans Arabic") : item.fontFamily);
    // Point sizes in twips: the painter's units are twips.
    font.setPixelSize(qMax(1, qRound(points * 20)));
    font.setBold(item.bold);
    // Unhinted, the text keeps its measured width at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

FittedText FitReportText(const ReportItem &item, const QRectF &rect, const QString &text)
{
    if (item.fit == FitNone || text.isEmpty())
        return {{text}, item.fontSize};
    const bool turned = item.angle == 90;
    const double width = turned ? rect.height() : rect.width();
    const double height = turned ? rect.width() : rect.height();
    // Lists repeat their values (descriptions, captions on every page).
    thread_local QHash<std::pair<size_t, QString>, FittedText> cache;
    const std::pair<size_t, QString> key{qHashMulti(0, item.fontFamily, item.fontSize, item.bold,
                                                    item.fit, width, height, item.angle),
                                         text};
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd())
        return *hit;
    if (cache.size() > 50000)
        cache.clear();
    const FittedText fitted = fitUncached(item, width, height, text);
    cache.insert(key, fitted);
    return fitted;
}

QList<PlacedItem> ReportLayout::onPage(int page) const
{
    const auto range = pageRange(*this, page);
    return QList<PlacedItem>(range.first, range.second);
}

QStringList ReportLayout::texts(const QString &name) const
{
    QStringList out;
    for (const PlacedItem &p : items)
        if (p.name == name)
            out.append(p.text);
    return out;
}

QString FormatPicture(const QVariant &value, const QString &picture)
{
    if (value.isNull() || !value.isValid())
        return QString();
    const QString text = value.toString().trimmed();
    if (text.isEmpty() || picture.isEmpty())
        return text;
    if (!isNumericPicture(picture))
        return applyMask(text, picture);
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        return text;
    const QString grouped = groupThousands(n < 0 ? -n : n);
    if (n >= 0)
        return grouped;
    const int semi = picture.indexOf(QLatin1Char(';'));
    if (semi < 0)
        return QLatin1Char('-') + grouped;
    // The negative section's literals (the parentheses) wrap the number.
    QString negative = picture.mid(semi + 1);
    const int first = negative.indexOf(QRegularExpression(QStringLiteral("[#0,]")));
    const int last = negative.lastIndexOf(QRegularExpression(QStringLiteral("[#0,]")));
    return negative.left(first) + grouped + negative.mid(last + 1);
}

BarcodeBars Code128Bars(const QString &text)
{
    BarcodeBars out;
    if (text.isEmpty())
        return out;
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray data = text.toUtf8();
    const int rc = ZBarcode_Encode(
        symbol, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    if (rc < ZINT_ERROR && symbol->rows > 0) {
        out.width = symbol->width;
        int start = -1;
        for (int x = 0; x <= symbol->width; ++x) {
            const bool set = x < symbol->width && ((symbol->encoded_data[0][x / 8] >> (x % 8)) & 1);
            if (set && start < 0)
                start = x;
            if (!set && start >= 0) {
                out.bars.append({start, x - start});
                start = -1;
            }
        }
    }
    ZBarcode_Delete(symbol);
    return out;
}

ReportLayout LayoutReport(const ReportDefinition &definition, const QList<ReportRow> &rows)
{
    return ReportDocument(definition, ReportRowsData(rows)).layout();
}

QPageLayout ReportPageLayout(const QSizeF &pageSize)
{
    // A paper size given wider than high and then turned would come out portrait.
    const bool landscape = pageSize.width() > pageSize.height();
    const QSizeF paper = landscape ? pageSize.transposed() : pageSize;
    return QPageLayout(QPageSize(paper / kTwipsPerInch, QPageSize::Inch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

namespace {

// A fitted text: its lines stacked by their ink, as the layout measured them.
void drawLines(QPainter &painter, const ReportItem &item, const PlacedItem &p, const QRectF &box,
               Qt::Alignment alignment)
{
    const QFont font = ReportItemFont(item, p.fontSize);
    const QFontMetricsF metrics(font);
    const LineStack stack = stackOf(metrics, font, p.lines);
    const double inset = kEndInset * font.pixelSize();
    const double height = stack.height(int(p.lines.size()));
    double top = box.top() + (box.height() - height) / 2;
    if (alignment & Qt::AlignTop)
        top = box.top();
    else if (alignment & Qt::AlignBottom)
        top = box.bottom() - height;
    QTextOption option(alignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute));
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    double baseline = top + stack.ascent;
    for (const QString &text : p.lines) {
        QTextLayout layout(text.trimmed(), font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(box.width() - 2 * inset);
        layout.endLayout();
        line.setPosition(QPointF(0, baseline - line.ascent()));
        layout.draw(&painter, QPointF(box.left() + inset, 0));
        baseline += stack.ascent + stack.descent + stack.gap;
    }
}

void paintItem(QPainter &painter, const PlacedItem &p)
{
    const ReportItem &item = *p.source;
    const QRectF r = p.rect;
    if (item.fill.isValid() && item.kind != ReportItemKind::Line)
        painter.fillRect(r, item.fill);

    QPen pen(item.colour, 15); // about one pixel at 96 dpi
    painter.setPen(pen);
    if (item.borders & BorderLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (item.borders & BorderTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (item.borders & BorderRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (item.borders & BorderBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());

    switch (item.kind) {
    case ReportItemKind::Line:
        painter.drawLine(r.topLeft(), r.bottomRight());
        return;
    case ReportItemKind::Rect:
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        return;
    case ReportItemKind::Picture:
        painter.drawImage(r, item.picture);
        return;
    case ReportItemKind::Barcode:
        for (const QRectF &bar : p.bars)
            painter.fillRect(bar, item.colour);
        return;
    case ReportItemKind::CheckBox: {
        const double side = qMin(r.height(), 200.0);
        // The box's lines stay within the item.
        const QRectF box =
            QRectF(r.right() - side, r.center().y() - side / 2, side, side).adjusted(8, 8, -8, -8);
        painter.drawRect(box);
        if (p.text == QLatin1String("1")) {
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
        }
        if (item.text.isEmpty())
            return;
        break; // the caption beside the box
    }
    default:
        break;
    }

    // Alignment as the item says: Qt would flip a right alignment in right-to-left text.
    const Qt::Alignment alignment = item.alignment | Qt::AlignAbsolute;
    const QString text = item.kind == ReportItemKind::CheckBox ? item.text : p.text;
    QRectF textRect = r;
    if (item.kind == ReportItemKind::CheckBox)
        textRect.setRight(r.right() - qMin(r.height(), 200.0) - 60);
    painter.save();
    if (item.angle == 90) {
        painter.translate(textRect.bottomLeft());
        painter.rotate(-90);
        textRect = QRectF(0, 0, textRect.height(), textRect.width());
    }
    if (!p.lines.isEmpty()) {
        drawLines(painter, item, p, textRect, alignment);
    } else {
        QFont font = ReportItemFont(item, item.fontSize);
        font.setHintingPreference(QFont::PreferDefaultHinting);
        painter.setFont(font);
        QTextOption option(alignment);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(textRect, text, option);
    }
    painter.restore();
}

} // namespace

namespace {

template <class Items>
void paintItems(QPainter &painter, const QSizeF &pageSize, const Items &items)
{
    const QRect viewport = painter.viewport();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(viewport.width() / pageSize.width(), viewport.height() / pageSize.height());
    for (const PlacedItem &p : items)
        paintItem(painter, p);
    painter.restore();
}

template <class It> struct ItemRange
{
    It first, last;
    It begin() const { return first; }
    It end() const { return last; }
};

} // namespace

void PaintReportPage(QPainter &painter, const ReportLayout &layout, int page)
{
    const auto range = pageRange(layout, page);
    paintItems(painter, layout.pageSize,
               ItemRange<decltype(range.first)>{range.first, range.second});
}

void PaintReportPage(QPainter &painter, const ReportDocument &document, int page)
{
    paintItems(painter, document.pageSize(), document.page(page));
}

bool RenderReportToPdf(const ReportLayout &layout, const QString &path, QString *error)
{
    return RenderReportToPdf(ReportDocument(layout), path, error);
}

bool RenderReportToPdf(const ReportDocument &document, const QString &path, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageLayout(ReportPageLayout(document.pageSize()));
    QPainter painter;
    const QString failure =
        QStringLiteral("فايل گزارش ايجاد نشد: ") + QDir::toNativeSeparators(path);
    if (!painter.begin(&printer)) {
        if (error)
            *error = failure;
        return false;
    }
    for (int page = 1; page <= document.pageCount(); ++page) {
        if (page > 1)
            printer.newPage();
        PaintReportPage(painter, document, page);
    }
    painter.end();
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

QImage RenderReportPage(const ReportLayout &layout, int page, int dpi)
{
    return RenderReportPage(ReportDocument(layout), page, dpi);
}

QImage RenderReportPage(const ReportDocument &document, int page, int dpi)
{
    const QSizeF pageSize = document.pageSize();
    const QSize size(qRound(pageSize.width() * dpi / kTwipsPerInch),
                     qRound(pageSize.height() * dpi / kTwipsPerInch));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, document, page);
    return image;
}

} // namespace platform
