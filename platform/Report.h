#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVariant>

#include "ResultRows.h"

#include <memory>

class QFont;
class QPainter;

namespace platform {

// A report is laid out from its definition and its rows, all computed first;
// the layout is a list of placed items that tests read and painters draw.
// Positions and sizes are in twips (1/1440 inch), from the page's top-left corner.

enum class ReportSectionKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
constexpr int kReportSectionCount = 5;

// A Total sums its field over every row; a RowNumber counts the detail rows
// printed (in the report footer: all of them).
enum class ReportItemKind {
    Label,
    Field,
    CheckBox,
    Line,
    Rect,
    Picture,
    Total,
    PageNumber,
    Barcode,
    RowNumber
};

// Borders of an item, or-ed together.
enum ReportBorder {
    BorderNone = 0,
    BorderLeft = 1,
    BorderTop = 2,
    BorderRight = 4,
    BorderBottom = 8,
    BorderAll = 15
};

// What an item's text does when it is larger than its rect, or-ed together.
// Shrinking comes first, then wrapping at blanks, then the cut; the layout
// records the lines and the size printed (PlacedItem::lines and fontSize).
enum ReportTextFit {
    FitNone = 0,
    FitWrap = 1,   // broken onto as many lines as the rect holds
    FitShrink = 2, // the font made smaller, down to kMinFitPoints
    FitElide = 4   // what still does not fit is cut, the cut marked with "…"
};
constexpr double kMinFitPoints = 3.5;

struct ReportItem
{
    ReportItemKind kind = ReportItemKind::Label;
    QString name;
    QRectF
        rect; // twips, from the section's top-left corner (a line runs from topLeft to bottomRight)
    QString text;   // a label's caption; a check box's caption
    QString field;  // the row field of a field, a check box, a total or a barcode
    QString format; // picture format of a field or a total
    QString fontFamily;
    double fontSize = 10;
    bool bold = false;
    QColor colour = Qt::black;
    QColor fill; // invalid: no fill
    int borders = BorderNone;
    int angle = 0; // 0 or 90 (reading upwards)
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    QImage picture;
    int fit = FitNone; // ReportTextFit flags
};

struct ReportSection
{
    double height = 0; // twips
    QList<ReportItem> items;
};

struct ReportDefinition
{
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{720, 720, 720, 720}; // twips
    QString title;
    ReportSection sections[kReportSectionCount];

    ReportSection &section(ReportSectionKind kind) { return sections[int(kind)]; }
    const ReportSection &section(ReportSectionKind kind) const { return sections[int(kind)]; }
    QSizeF pageSizeTwips() const;
};

using ReportRow = QMap<QString, QVariant>;

struct PlacedItem
{
    int page = 0; // from 1
    ReportSectionKind section = ReportSectionKind::Detail;
    QString name;
    QString text;       // what is printed (formatted); "1"/"0" for a check box's state
    QRectF rect;        // twips on the page
    QList<QRectF> bars; // a barcode's bars, twips on the page
    const ReportItem *source = nullptr; // style, within the layout's definition
    // A fitted text (an item with fit flags): the lines printed, top to bottom,
    // and their size in points. Empty: the text on one line at the item's size.
    QStringList lines;
    double fontSize = 0;
};

struct ReportLayout
{
    QSizeF pageSize; // twips
    int pageCount = 0;
    QList<PlacedItem> items;                            // page by page
    std::shared_ptr<const ReportDefinition> definition; // the copy the items point into

    QList<PlacedItem> onPage(int page) const;
    // Texts of the items of one name, in page order.
    QStringList texts(const QString &name) const;
};

// The rows a report reads: values by row and by column position, each bound
// field's column found once by its name, so no row is copied for the report.
class ReportData
{
public:
    virtual ~ReportData();
    virtual int rowCount() const = 0;
    // The column of a field; -1 when the rows do not carry it.
    virtual int column(const QString &field) const = 0;
    // A value (text or number); an invalid QVariant for column -1, a null one for Null.
    virtual QVariant value(int row, int column) const = 0;
};
using ReportDataPtr = std::shared_ptr<const ReportData>;

// Rows built by hand, one map of field names to values each.
ReportDataPtr ReportRowsData(const QList<ReportRow> &rows);
// Rows of a result (a grid's rows in the order it shows them), read in place.
ReportDataPtr ReportResultData(const Rows &rows);
// Rows of texts under named columns (a file's lines split into fields).
ReportDataPtr ReportTextData(const QStringList &columns, const QList<QStringList> &rows);

// A report laid out page by page as its pages are asked for. The page count
// comes from the row count and the sections' heights at once; a page's items
// are placed when that page is read, so the first page of a long report costs
// no more than the first page of a short one.
class ReportDocument
{
public:
    ReportDocument();
    ReportDocument(const ReportDefinition &definition, ReportDataPtr data);
    // Pages laid out already.
    explicit ReportDocument(const ReportLayout &layout);

    int pageCount() const;
    QSizeF pageSize() const; // twips
    const ReportDefinition &definition() const;
    // The placed items of one page (from 1), in the order they are painted.
    QList<PlacedItem> page(int page) const;
    // Every page laid out.
    ReportLayout layout() const;

private:
    struct Pages;
    std::shared_ptr<Pages> d;
};

// Visual Basic picture formats: "#,##0", "#,##0;(#,##0)" (negatives in
// parentheses), and digit masks such as "####/##/##". Empty and Null give "".
QString FormatPicture(const QVariant &value, const QString &picture);

// Code 128 bars of a text, in modules: (start, width) pairs in x, and the
// symbol's width in modules. Empty when the text cannot be encoded.
struct BarcodeBars
{
    int width = 0;
    QList<QPair<int, int>> bars;
};
BarcodeBars Code128Bars(const QString &text);

// The font an item's text is drawn in, at a size in points.
QFont ReportItemFont(const ReportItem &item, double points);

// How an item with fit flags prints a text in a rect (for a turned item, the
// rect's height is the line's length): its lines, whose concatenation is the
// text as printed, and the size in points.
struct FittedText
{
    QStringList lines;
    double fontSize = 0;
};
FittedText FitReportText(const ReportItem &item, const QRectF &rect, const QString &text);

// Lays the rows out on pages.
ReportLayout LayoutReport(const ReportDefinition &definition, const QList<ReportRow> &rows);

// The page layout a printer takes for a page of this size (twips): the paper
// in its portrait size, turned when the page is wider than high, no margins.
QPageLayout ReportPageLayout(const QSizeF &pageSize);

// Paints one page onto a painter whose device is the page (scaled from twips).
void PaintReportPage(QPainter &painter, const ReportLayout &layout, int page);
void PaintReportPage(QPainter &painter, const ReportDocument &document, int page);
// Writes every page to a PDF file. False, with a Persian message naming the path, on failure.
bool RenderReportToPdf(const ReportLayout &layout, const QString &path, QString *error = nullptr);
bool RenderReportToPdf(const ReportDocument &document, const QString &path,
                       QString *error = nullptr);
// One page as an image at the given resolution.
QImage RenderReportPage(const ReportLayout &layout, int page, int dpi = 96);
QImage RenderReportPage(const ReportDocument &document, int page, int dpi = 96);

} // namespace platform
