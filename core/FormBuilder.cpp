/*
 * Builds the program's controls with fixed object names and sets minimum widths from measured
 * text. Each width is found by asking the widget's style, through sizeFromContents, to wrap the
 * widest text the control could hold: for example, the font's widest digit repeated, or a shape in
 * which '9' and 'W' are replaced by the widest glyphs. Each sizing helper polishes its widget
 * first, so the font and style are final before measuring, and only ever raises the width. The
 * text-area helpers set a right-to-left default option on the document, and showPersianLines fills
 * the area through platform::isolateLtrRuns.
 */
#include "FormBuilder.h"

#include "BidiText.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "Startup.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace core {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The label and its tool tip both hold the isolated form, and labelPath strips the isolates again,
// so a path set here comes back unchanged.
void setPathLabel(QLabel *label, const QString &path, bool withToolTip)
{
    const QString shown = platform::isolatePath(path);
    label->setText(shown);
    if (withToolTip)
        label->setToolTip(shown);
}

QString labelPath(const QLabel *label)
{
    return platform::withoutIsolates(label->text());
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, bool bold)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (bold)
        b->setFont(boldFont(b->font()));
    return b;
}

QFrame *makeFrame(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

namespace {

// Compares the advances of '0' to '9'. Only a strictly wider digit replaces the current one, so on
// a tie the lower digit wins.
QChar widestDigit(const QFont &font)
{
    const QFontMetricsF fm(font);
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest))
            widest = QChar(d);
    return widest;
}

// "+DigitOnly" on its own qualifies, but "+DigitOnly+EN" or "+DigitOnly+FA" does not, because
// those boxes also accept letters of unknown width.
bool digitsOnly(const QString &tag)
{
    return tag.contains(QLatin1String("+DigitOnly")) && !tag.contains(QLatin1String("+FA")) &&
           !tag.contains(QLatin1String("+EN"));
}

QLineEdit *plainBox(QWidget *parent, const QString &name, int maxLength, const QString &tag)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (!tag.isNull())
        setControlTag(e, tag);
    return e;
}

// The widest amount of digits digits, with its thousands separators.
QString widestAmount(const QFont &font, int digits)
{
    // Puts a comma before every digit that starts a group of three counted from the right. For
    // example, 7 digits give the pattern D,DDD,DDD, where D is the widest digit.
    const QChar digit = widestDigit(font);
    QString out;
    for (int i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0)
            out += u',';
        out += digit;
    }
    return out;
}

} // namespace

QLineEdit *makeBox(QWidget *parent, const QString &name, int maxLength, const QString &tag)
{
    QLineEdit *e = plainBox(parent, name, maxLength, tag);
    // Room is reserved only for a positive length: maxLength 5 reserves five copies of the font's
    // widest digit.
    if (maxLength > 0 && digitsOnly(tag))
        keepRoomFor(e, QString(maxLength, widestDigit(e->font())));
    return e;
}

QLineEdit *makeAmountBox(QWidget *parent, const QString &name, int digits, const QString &tag)
{
    QLineEdit *e = plainBox(parent, name, 0, tag);
    // No maxLength is passed to plainBox, so Qt's default length applies and a typed separator
    // never uses up a digit's place.
    e->setProperty("Format", QStringLiteral("#,##0"));
    e->setProperty("MaxDigits", digits);
    installTagTextFilter(e);
    keepRoomFor(e, widestAmount(e->font(), digits));
    return e;
}

void keepRoomFor(QLineEdit *box, const QString &text)
{
    // As QLineEdit sizes itself: the text and the cursor's pixel, 2 pixels of
    // line margin a side and the text margins, within the style's frame.
    box->ensurePolished();
    const QFontMetrics fm(box->font());
    const QMargins margins = box->textMargins();
    // The text advance is rounded up, then 1 is added for the cursor and 2×2 for the line margin.
    // For example, 57.3 px of text with no text margins gives 58+1+4 = 63 before the style adds
    // its frame.
    const QSize contents(qCeil(QFontMetricsF(box->font()).horizontalAdvance(text)) + 1 + 2 * 2 +
                             margins.left() + margins.right(),
                         fm.height() + 2 + margins.top() + margins.bottom());
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const int width =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
    // Only raises the minimum, so a later call with shorter text keeps the wider width.
    box->setMinimumWidth(std::max(box->minimumWidth(), width));
}

void keepRoomForItems(QComboBox *combo)
{
    // As QComboBox sizes itself to its contents: the widest item's text within
    // the style's frame, arrow and margins.
    combo->ensurePolished();
    const QFontMetricsF fm(combo->font());
    qreal widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    // An empty combo measures 0 wide, leaving just the style's frame and arrow. The 2 extra pixels
    // go into the contents that are handed to the style.
    const QSize contents(qCeil(widest) + 2, QFontMetrics(combo->font()).height());
    const int width =
        combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
    combo->setMinimumWidth(std::max(combo->minimumWidth(), width));
}

QFont titleFont(TitleSize size)
{
    return titleFont(size, programFont());
}

QFont titleFont(TitleSize size, const QFont &base)
{
    // Plain keeps the base size and family and only makes the font bold. Larger and Largest add 1
    // or 2 points and take the family that programFontFamily gives for the rounded new size; for
    // example, a 9 pt base becomes 11 pt for Largest.
    QFont f = boldFont(base);
    if (size != TitleSize::Plain) {
        f.setPointSizeF(f.pointSizeF() + (size == TitleSize::Larger ? 1 : 2));
        f.setFamily(programFontFamily(qRound(f.pointSizeF())));
    }
    return f;
}

namespace {

// What a character of a shape stands for (see widestOfShape).
QString shapeCandidates(QChar c)
{
    // Capitals come before lower case and digits come last; because widestOf keeps the first of
    // equal widths, a capital wins a tie.
    if (c == u'9')
        return QStringLiteral("9876543210");
    if (c == u'W')
        return QStringLiteral("WMABCDEFGHIJKLNOPQRSTUVXYZmwabcdefghijklnopqrstuvxyz9876543210");
    return QString(c);
}

} // namespace

QString widestOfShape(const QFont &font, const QString &shape)
{
    const QFontMetricsF fm(font);
    // A tie goes to the first candidate.
    auto widestOf = [&fm](const QString &candidates) {
        QChar widest = candidates.front();
        for (QChar c : candidates)
            if (fm.horizontalAdvance(c) > fm.horizontalAdvance(widest))
                widest = c;
        return widest;
    };
    // The two widest characters are found once and reused for every '9' and 'W': for example,
    // "9,999" becomes four copies of the widest digit around the comma.
    const QChar digit = widestOf(shapeCandidates(u'9'));
    const QChar letter = widestOf(shapeCandidates(u'W'));
    QString out = shape;
    for (QChar &c : out) {
        if (c == u'9')
            c = digit;
        else if (c == u'W')
            c = letter;
    }
    return out;
}

void keepRoomForColumn(QTableView *grid, int column, const QString &shape)
{
    // As QStyledItemDelegate sizes a cell (the style's text margins a side),
    // unbounded so the text takes one line, plus the grid line QTableView draws
    // inside the column.
    grid->ensurePolished();
    QStyleOptionViewItem option;
    option.initFrom(grid);
    // An empty rect, and the empty size passed below, leave the measured width to depend on the
    // display text alone.
    option.rect = QRect();
    option.font = grid->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = widestOfShape(option.font, shape);
    option.textElideMode = grid->textElideMode();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.widget = grid;
    // The style measures the text by its advance, but the grid wraps a line
    // whose last glyph's ink reaches past the room (an amount shows as "9,…"):
    // room too for the ink any last character of the shape draws past its advance.
    const QFontMetricsF fm(option.font);
    qreal overhang = 0;
    // Only the last character's candidates count. For a shape ending in '9', the largest negative
    // right bearing among all ten digits is added, rounded up; an empty shape adds nothing.
    if (!shape.isEmpty())
        for (QChar c : shapeCandidates(shape.back()))
            overhang = std::max(overhang, -fm.rightBearing(c));
    const int width =
        grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), grid).width() +
        qCeil(overhang) + (grid->showGrid() ? 1 : 0);
    // Only widens, so a column that the user or an earlier call made wider keeps its width.
    if (grid->columnWidth(column) < width)
        grid->setColumnWidth(column, width);
}

QLabel *makeTitle(QWidget *window, const QString &labelName, const QString &text, TitleSize size)
{
    QFrame *frame = makeFrame(window, QStringLiteral("frameTitle"));
    auto *layout = new QVBoxLayout(frame);
    QLabel *label = makeLabel(frame, labelName, text);
    label->setAlignment(Qt::AlignCenter);
    // The title font is built on the label's inherited font rather than on programFont().
    label->setFont(titleFont(size, label->font()));
    layout->addWidget(label);
    return label;
}

QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    setPersianLines(box);
    return box;
}

void setPersianLines(QPlainTextEdit *box)
{
    // A line that begins with a blank, a digit or a Latin name is still a Persian line.
    QTextOption option(Qt::AlignAbsolute | Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(option);
    // The wrap mode is set both on the document's default option and on the box, so every line
    // wraps at the box width.
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void showPersianLines(QPlainTextEdit *box, const QString &text)
{
    // The text is copied before the replace, so the caller's string is left unchanged; each CR LF
    // becomes LF before the left-to-right runs are isolated.
    box->setPlainText(platform::isolateLtrRuns(
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
}

} // namespace core
