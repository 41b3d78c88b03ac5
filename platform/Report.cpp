#include "Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextOption>

#include <algorithm>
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
        const QRectF box(r.right() - side, r.center().y() - side / 2, side, side);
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

    QFont font(item.fontFamily.isEmpty() ? QStringLiteral("Noto Naskh Arabic") : item.fontFamily);
    // Point sizes in twips: the painter's units are twips.
    font.setPixelSize(qMax(1, qRound(item.fontSize * 20)));
    font.setBold(item.bold);
    painter.setFont(font);
    QTextOption option(item.alignment);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    const QString text = item.kind == ReportItemKind::CheckBox ? item.text : p.text;
    if (item.angle == 90) {
        painter.save();
        painter.translate(r.bottomLeft());
        painter.rotate(-90);
        painter.drawText(QRectF(0, 0, r.height(), r.width()), text, option);
        painter.restore();
    } else {
        QRectF textRect = r;
        if (item.kind == ReportItemKind::CheckBox)
            textRect.setRight(r.right() - qMin(r.height(), 200.0) - 60);
        painter.drawText(textRect, text, option);
    }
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
