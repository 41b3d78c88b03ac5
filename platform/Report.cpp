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
#include <QTextLayout>
#include <QTextOption>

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
QString itemText(const ReportItem &item, const ReportRow &row)
{
    switch (item.kind) {
    case ReportItemKind::Label:
        return item.text;
    case ReportItemKind::Field:
        return FormatPicture(row.value(item.field), item.format);
    case ReportItemKind::CheckBox: {
        const QVariant v = row.value(item.field);
        const QString s = v.toString().trimmed();
        const bool on = !s.isEmpty() && s != QLatin1String("0") &&
                        s.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        return on ? QStringLiteral("1") : QStringLiteral("0");
    }
    case ReportItemKind::Barcode:
        return row.value(item.field).toString();
    default:
        return QString();
    }
}

// Between the lines of a wrapped text, kept clear at the rect's ends, and
// left for ink beyond a line's advance (a final letter's tail), in ems.
constexpr double kLineGap = 0.12;
constexpr double kEndInset = 0.15;
constexpr double kOverhang = 0.15;

// The ink of one line: its width (advance or ink, the wider) and how far it
// reaches above and below the baseline.
struct LineInk
{
    double width = 0, ascent = 0, descent = 0;
};

LineInk inkOf(const QFontMetricsF &metrics, const QString &line)
{
    if (line.isEmpty())
        return {};
    // The ink box alone: the line is aligned by its advance, which its ink
    // overreaches only by a tail that the wrapping leaves room for.
    const QRectF tight = metrics.tightBoundingRect(line);
    return {tight.width(), qMax(0.0, -tight.top()), qMax(0.0, tight.bottom())};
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

// Lines of a text broken at blanks (within a word where a word is too long).
QStringList breakLines(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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

FittedText fitUncached(const ReportItem &item, double boxWidth, double boxHeight,
                       const QString &text)
{
    const bool wrap = item.fit & FitWrap;
    const bool shrink = item.fit & FitShrink;
    double points = item.fontSize;
    for (;;) {
        const QFont font = ReportItemFont(item, points);
        const QFontMetricsF metrics = metricsOf(font);
        const double width = boxWidth - 2 * kEndInset * font.pixelSize();
        const QStringList one{text};
        if (plainFits(metrics, text, width, boxHeight))
            return {one, points};
        const LineStack single = stackOf(metrics, font, one);
        if (single.width <= width && single.height(1) <= boxHeight)
            return {one, points};
        if (wrap) {
            const QStringList lines = breakLines(text, font, width - kOverhang * font.pixelSize());
            const LineStack stack = stackOf(metrics, font, lines);
            if (stack.width <= width && stack.height(int(lines.size())) <= boxHeight)
                return {lines, points};
        }
        if (!shrink || points - 0.25 < kMinFitPoints)
            break;
        points -= 0.25;
    }
    // Nothing fits: the smallest size, cut where a cut is allowed.
    const QFont font = ReportItemFont(item, points);
    const QFontMetricsF metrics = metricsOf(font);
    const double width = boxWidth - 2 * kEndInset * font.pixelSize();
    QStringList lines =
        wrap ? breakLines(text, font, width - kOverhang * font.pixelSize()) : QStringList{text};
    if (!(item.fit & FitElide))
        return {lines, points};
    const LineStack stack = stackOf(metrics, font, lines);
    const int room =
        wrap ? qMax(1, int((boxHeight + stack.gap) / (stack.ascent + stack.descent + stack.gap)))
             : 1;
    QString rest;
    do
        rest.prepend(lines.takeLast());
    while (lines.size() >= room);
    // Trailing blanks of the kept part would be printed after the cut's mark.
    QString last = metrics.elidedText(rest.trimmed(), Qt::ElideRight, width);
    while (!last.isEmpty() && inkOf(metrics, last).width > width)
        last = metrics.elidedText(last.chopped(1), Qt::ElideRight, width);
    lines.append(last);
    return {lines, points};
}

// Fits the placed text of an item with fit flags (a check box: its caption).
void fitText(PlacedItem &p)
{
    const ReportItem &item = *p.source;
    if (item.fit == FitNone)
        return;
    const bool checkBox = item.kind == ReportItemKind::CheckBox;
    if (item.kind != ReportItemKind::Label && item.kind != ReportItemKind::Field && !checkBox)
        return;
    QRectF rect = p.rect;
    if (checkBox)
        rect.setRight(rect.right() - qMin(rect.height(), 200.0) - 60);
    const FittedText fitted = FitReportText(item, rect, checkBox ? item.text : p.text);
    p.lines = fitted.lines;
    p.fontSize = fitted.fontSize;
    if (!checkBox)
        p.text = fitted.lines.join(QString());
}

class Placer
{
public:
    Placer(const ReportDefinition &d, ReportLayout &l) : m_def(d), m_layout(l)
    {
        m_top = d.margins.top();
        m_bottom = l.pageSize.height() - d.margins.bottom();
    }

    double bodyBottom() const
    {
        return m_bottom - m_def.section(ReportSectionKind::PageFooter).height;
    }
    bool fits(double height) const { return m_y + height <= bodyBottom() + 0.5; }

    // Header fields show the row the page starts with, footer fields the last row printed.
    void startPage(const ReportRow &row)
    {
        ++m_layout.pageCount;
        m_y = m_top;
        if (m_layout.pageCount == 1)
            place(ReportSectionKind::ReportHeader, row);
        place(ReportSectionKind::PageHeader, row);
    }

    void endPage()
    {
        const double y = m_y;
        m_y = bodyBottom();
        place(ReportSectionKind::PageFooter, m_lastRow);
        m_y = y;
    }

    void place(ReportSectionKind kind, const ReportRow &row)
    {
        const ReportSection &s = m_def.section(kind);
        for (const ReportItem &item : s.items) {
            PlacedItem p;
            p.page = m_layout.pageCount;
            p.section = kind;
            p.name = item.name;
            p.rect = item.rect.translated(m_def.margins.left(), m_y);
            p.source = &item;
            if (item.kind == ReportItemKind::PageNumber)
                p.text = QString::number(p.page);
            else if (item.kind == ReportItemKind::RowNumber)
                p.text = FormatPicture(m_rowNumber + (kind == ReportSectionKind::Detail ? 1 : 0),
                                       item.format);
            else if (item.kind == ReportItemKind::Total)
                p.text = FormatPicture(m_totals.value(item.field), item.format);
            else
                p.text = itemText(item, row);
            fitText(p);
            if (item.kind == ReportItemKind::Barcode) {
                const BarcodeBars b = Code128Bars(p.text);
                const double module = b.width > 0 ? p.rect.width() / b.width : 0;
                for (const auto &bar : b.bars)
                    p.bars.append(QRectF(p.rect.left() + bar.first * module, p.rect.top(),
                                         bar.second * module, p.rect.height()));
            }
            m_layout.items.append(p);
        }
        m_y += s.height;
        if (kind == ReportSectionKind::Detail) {
            ++m_rowNumber;
            m_lastRow = row;
        }
    }

    void addToTotals(const ReportRow &row)
    {
        for (const ReportItem &item : m_totalItems) {
            bool ok = false;
            const qint64 v = row.value(item.field).toString().trimmed().toLongLong(&ok);
            if (ok)
                m_totals[item.field] = m_totals.value(item.field).toLongLong() + v;
        }
    }

    void collectTotals()
    {
        for (const ReportSection &s : m_def.sections)
            for (const ReportItem &item : s.items)
                if (item.kind == ReportItemKind::Total) {
                    m_totalItems.append(item);
                    m_totals[item.field] = qint64(0);
                }
    }

private:
    const ReportDefinition &m_def;
    ReportLayout &m_layout;
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
    QList<ReportItem> m_totalItems;
    QMap<QString, QVariant> m_totals;
    int m_rowNumber = 0;
    ReportRow m_lastRow;
};

} // namespace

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
    QList<PlacedItem> out;
    for (const PlacedItem &p : items)
        if (p.page == page)
            out.append(p);
    return out;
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

ReportLayout LayoutReport(const ReportDefinition &source, const QList<ReportRow> &rows)
{
    ReportLayout layout;
    layout.definition = std::make_shared<const ReportDefinition>(source);
    const ReportDefinition &definition = *layout.definition;
    layout.pageSize = definition.pageSizeTwips();
    Placer placer(definition, layout);
    placer.collectTotals();
    for (const ReportRow &row : rows)
        placer.addToTotals(row);

    placer.startPage(rows.value(0));
    const double detail = definition.section(ReportSectionKind::Detail).height;
    for (const ReportRow &row : rows) {
        if (!placer.fits(detail)) {
            placer.endPage();
            placer.startPage(row);
        }
        placer.place(ReportSectionKind::Detail, row);
    }
    const ReportRow last = rows.value(rows.size() - 1);
    if (!placer.fits(definition.section(ReportSectionKind::ReportFooter).height)) {
        placer.endPage();
        placer.startPage(last);
    }
    placer.place(ReportSectionKind::ReportFooter, last);
    placer.endPage();
    return layout;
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

void PaintReportPage(QPainter &painter, const ReportLayout &layout, int page)
{
    const QRect viewport = painter.viewport();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(viewport.width() / layout.pageSize.width(),
                  viewport.height() / layout.pageSize.height());
    for (const PlacedItem &p : layout.items)
        if (p.page == page)
            paintItem(painter, p);
    painter.restore();
}

bool RenderReportToPdf(const ReportLayout &layout, const QString &path, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(layout.pageSize / kTwipsPerInch, QPageSize::Inch));
    printer.setPageOrientation(layout.pageSize.width() > layout.pageSize.height()
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    const QString failure =
        QStringLiteral("فايل گزارش ايجاد نشد: ") + QDir::toNativeSeparators(path);
    if (!painter.begin(&printer)) {
        if (error)
            *error = failure;
        return false;
    }
    for (int page = 1; page <= layout.pageCount; ++page) {
        if (page > 1)
            printer.newPage();
        PaintReportPage(painter, layout, page);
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
    const QSize size(qRound(layout.pageSize.width() * dpi / kTwipsPerInch),
                     qRound(layout.pageSize.height() * dpi / kTwipsPerInch));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, layout, page);
    return image;
}

} // namespace platform
