#pragma once

#include <QFont>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;
class QFont;

namespace core {

// Small control factories the windows build their controls with. Each control
// gets its object name; the caller places it in a layout.

// A label showing text.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text = QString());
// A path in a label of its own (and in its tool tip when withToolTip), with
// native separators. It reads as written even where its first folder has a
// Persian name (a label takes its direction from its first letter). labelPath
// gives the path back as it was set, plain; an empty label gives "".
void setPathLabel(QLabel *label, const QString &path, bool withToolTip = false);
QString labelPath(const QLabel *label);
// A push button, its caption bold unless bold is false, with no auto-default
// (Enter is the window's, see FormKeys).
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text,
                        bool bold = true);
// A frame drawn as a styled panel.
QFrame *makeFrame(QWidget *parent, const QString &name);
// A text box taking at most maxLength characters (0: Qt's default); a non-null
// tag becomes its Tag. A box of digits only is never narrower than maxLength
// of them, so a code or number always shows whole.
QLineEdit *makeBox(QWidget *parent, const QString &name, int maxLength = 0,
                   const QString &tag = QString());
// A box of whole rials or a count shown with thousands separators (its "Format"
// property is "#,##0") that takes as many digits as its column: digits, its
// "MaxDigits" property. The separators cost no digit: the user can put in no
// more than digits of them (see installTagTextFilter), and text the window
// writes is never cut, so the box sets no length of its own. Never narrower than
// the widest value of that many digits.
QLineEdit *makeAmountBox(QWidget *parent, const QString &name, int digits,
                         const QString &tag = QString());
// Keeps a box at least as wide as it needs to show text whole, unscrolled.
void keepRoomFor(QLineEdit *box, const QString &text);
// Keeps a drop-down list at least as wide as it needs to show its widest item whole.
void keepRoomForItems(QComboBox *combo);
// The sizes a window title comes in: the program's size, one point larger, two
// points larger.
enum class TitleSize { Plain, Larger, Largest };
// A title's font: base (the program's font unless given), bold, at that size.
QFont titleFont(TitleSize size, const QFont &base);
QFont titleFont(TitleSize size);
// The widest text of a shape in a font: each '9' of shape stands for the font's
// widest digit, each 'W' for its widest Latin letter or digit; any other
// character stands for itself.
QString widestOfShape(const QFont &font, const QString &shape);
// Keeps a grid's column at least as wide as a cell needs to show any value of
// shape (see widestOfShape) whole, as the grid draws it: its font, the style's
// text margins, the ink a last character may draw past its advance and the grid
// line. The user can still widen it.
void keepRoomForColumn(QTableView *grid, int column, const QString &shape);
// The title strip of a window: frame "frameTitle" holding one centred, bold
// caption label in titleFont(size). Returns the label; its parent widget is the
// frame, which the caller places.
QLabel *makeTitle(QWidget *window, const QString &labelName, const QString &text,
                  TitleSize size = TitleSize::Plain);

// A read-only box of Persian lines (a check report, a log, a help text). Each
// line reads right to left from the box's right edge and wraps at the box's
// width, so no line is pushed out of sight or cut at the left edge: Qt turns a
// plain AlignRight to the left in a right-to-left window unless AlignAbsolute is
// added, and cannot scroll to the start of a right-to-left line wider than the box.
QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name);
// The same rule for a box made elsewhere.
void setPersianLines(QPlainTextEdit *box);
// Shows text (its lines ended by CR LF) in such a box. A path or a Latin value in
// a line reads as written (platform::isolateLtrRuns): the text may be a log that
// is also written to disk as it stands.
void showPersianLines(QPlainTextEdit *box, const QString &text);

} // namespace core
