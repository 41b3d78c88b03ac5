#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace core {

// Shared helpers of the data windows. A window's controls are found by object
// name; a control's container is its nearest named ancestor (names beginning
// "qt_" and the pages of a tab widget don't count), so the controls of a frame
// are its named descendants that sit in no other named container.
// Name prefixes ("txt", "cmd", "Lbl", ...) are compared with exact case.

// Colours as the program writes them (Visual Basic BGR values).
QColor bgrColor(unsigned bgr);
inline const QColor kKeyFrameColor = QColor(0xFF, 0xFF, 0xC0);      // &HC0FFFF
inline const QColor kDataFrameColor = QColor(0xFD, 0xFC, 0xD2);     // &HD2FCFD
inline const QColor kNestedComboColor = QColor(0xEA, 0xF9, 0xD7);   // &HD7F9EA
inline const QColor kRequiredEmptyColor = QColor(0xFF, 0xC0, 0x80); // &H80C0FF
// The system's disabled face colour (&H8000000B).
QColor disabledBackColor();

// Background colour of a control (the colour the helpers gave it, else its palette's).
void setBackColor(QWidget *control, const QColor &color);
QColor backColor(const QWidget *control);

// Tag flags (dynamic property "Tag") and tab index (dynamic property "TabIndex").
QString controlTag(const QWidget *control);
void setControlTag(QWidget *control, const QString &tag);
// -1 when the control has none.
int controlTabIndex(const QWidget *control);
// Also puts the window's focus chain in TabIndex order (see applyTabOrder).
void setControlTabIndex(QWidget *control, int tabIndex);
// Orders the focus chain of the window by the controls' TabIndex values.
void applyTabOrder(QWidget *window);

// The control's container name, as the walkers compare it with a frame name.
// The dynamic property "Container" (QString), when set, takes the place of the
// nearest named ancestor: a box drawn inside a visual frame can still belong
// to framData.
QString containerName(const QWidget *control);
void setContainerName(QWidget *control, const QString &container);
// The named controls of the window, in the window's order.
QList<QWidget *> windowControls(QWidget *window);
// A named control of the window (exact object name), or nullptr.
QWidget *findControl(QWidget *window, const QString &name);

// Frame walkers: act on the controls inside the named container of the window.
// Disabling drops the focus of a control it disables (Qt would pass it on to
// the next enabled control, often the exit button); the caller places it.
void EnableFrameControls(const QString &frameName, QWidget *window);
void DisableFrameControls(const QString &frameName, QWidget *window);
void ClearFrameControls(const QString &frameName, QWidget *window);
// "FramKey": cmdKeyOk disabled; "StartProgram": cmdExit enabled, cmdDelete disabled.
void AdjustFrameButtons(const QString &frameName, QWidget *window);

// True when no required ("+N") input of the frame is empty; colours the required
// inputs and keeps gFirstEmptyControl / gMinRequiredTabIndex. reset = true only
// clears that bookkeeping and returns false.
bool CheckRequiredFields(const QString &frameName, QWidget *window, bool reset);

// The usual caller sequence: reset, check, and when something is missing the
// required-fields message, focus on the first empty control, reset. True when all
// are filled.
bool RequireFields(const QString &frameName, QWidget *window);
// Its second half alone, for a caller that found a fault of its own after the check.
void ReportRequiredFields();

// Places and shows or hides lblSearch, txtSearch, cmdSearch, cmdCancel_Search;
// hiding enables OptSort and OptNormal again.
void ShowSearchBar(bool show, QWidget *window);

// The Tag filter on one Unicode character: the character to insert (possibly
// mapped: Persian yeh to Arabic yeh, Persian/Arabic-Indic digits to ASCII
// where digits are allowed), or 0 to drop it. Backspace, Enter and Esc pass.
int FilterKeyByTag(const QString &tag, int unicode);
// The same filter over a text (pasted, dropped or input-method text).
QString FilterTextByTag(const QString &tag, const QString &text);

// Visual Basic's Trim: leading and trailing blanks only, not tabs or line breaks.
QString TrimBlanks(const QString &text);

// "#,##0": the number with ',' between each three digits.
QString FormatThousands(qint64 n);

// SelectAllOnFocus: whenever the box gets the focus (Tab, Back-Tab, Enter as
// Tab, the program or the mouse) its whole text is selected; not when the
// window is activated again or a popup closes.
void installSelectAllOnFocus(QLineEdit *box);

// Keyboard layout switches (platform/Keyboard.h does the work).
void SetPersianKeyboard();
void SetEnglishKeyboard();

} // namespace core
