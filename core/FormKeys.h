#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace core {

// Keyboard convention of a data window, installed once per window:
//
//   auto *keys = new FormKeys(this);              // parented to the window
//   keys->setEscLadder([this]{ cmdCancel_Search_Click(); },
//                      [this]{ cmdDataReturn_Click(); },
//                      [this]{ cmdKeyReturn_Click(); });
//   keys->addEnterException("txtMelliCode");
//   keys->actOnFocus(cmdKeyOk);                   // summary list / login windows
//   FormKeys::bindDefaultButton({txtMelliCode}, cmdKeyOk);
//
// The window sees every key before its controls:
//  1. the Tag filter on the focused control's Tag (FilterKeyByTag); pasted,
//     dropped and input-method text in line edits passes the same filter;
//  2. the key-down hook, when set, may take the key first (DataCombo Esc/Delete);
//  3. Esc runs the Esc action or ladder (never closes the dialog by itself);
//  4. Enter: a focused push button is pressed; a grid (item view) keeps it (its
//     own Enter opens the row); else the default button (if any, enabled and
//     visible) is pressed; else, unless the focused control is an Enter
//     exception, the focus moves on as Tab does and the Enter is dropped.
// Push buttons of the window lose Qt's auto-default: no button is the default
// until bindDefaultButton or setDefault makes it one.
class FormKeys : public QObject
{
    Q_OBJECT
public:
    explicit FormKeys(QDialog *window);
    ~FormKeys() override;

    QDialog *window() const { return qobject_cast<QDialog *>(m_window.data()); }

    // Key preview on (default): the window sees every key before the focused
    // control. Off: it sees only the keys that reach the window itself (keys a
    // control leaves unhandled, or keys sent to the window).
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Tag filter on (default) or off.
    void setTagFilter(bool on) { m_tagFilter = on; }
    bool tagFilter() const { return m_tagFilter; }
    // Enter as Tab on (default) or off (Enter then does nothing unless a button takes it).
    void setEnterAsTab(bool on) { m_enterAsTab = on; }
    // Controls (object names) whose Enter is left to the control itself.
    void addEnterException(const QString &controlName) { m_enterExceptions.insert(controlName); }

    // Esc, back one stage: the first that holds of cmdSearch visible -> cancelSearch,
    // cmdDataOk enabled -> dataReturn, cmdKeyOk enabled -> keyReturn. A null
    // action is skipped (the next test is tried).
    void setEscLadder(std::function<void()> cancelSearch, std::function<void()> dataReturn,
                      std::function<void()> keyReturn);
    // Esc runs one action (month copy, main window, file reader); null: Esc does nothing.
    void setEscAction(std::function<void()> action);

    // Window-level key-down hook, run before the steps above for every key press in
    // the window (control = the focused control, or the named control that holds
    // it, e.g. an editable combo). Return true to take the key.
    using KeyDownHook = std::function<bool(QWidget *focus, QKeyEvent *event)>;
    void setKeyDownHook(KeyDownHook hook) { m_keyDownHook = std::move(hook); }

    // The button runs its click when it gets the focus by Tab, Back-Tab,
    // Enter-as-Tab or the program; not by the mouse, a message box closing or
    // the window's activation; once per focus move.
    void actOnFocus(QAbstractButton *button);

    // Moves the focus to the next (or previous) control in tab order, as Tab does.
    void focusNext(bool forward = true);

    // The Esc ladder step alone (also for DataCombo handlers).
    void escape();

    // While the trimmed text of every box is not empty, the button is enabled and
    // the default button; otherwise disabled and not the default.
    static void bindDefaultButton(const QList<QLineEdit *> &boxes, QPushButton *button);
    // Takes the default status from the button (stage OK handlers when they move on).
    static void clearDefault(QPushButton *button);
    // The enabled, visible default push button of the window, or nullptr.
    static QPushButton *defaultButton(QWidget *window);
    // Empties a combo's bound value (no entry shown).
    static void clearBoundValue(QComboBox *combo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKeyPress(QWidget *receiver, QKeyEvent *event);
    void prepareWindow();
    void runFocusAction(QAbstractButton *button);

    QPointer<QWidget> m_window; // no QDialog cast while the window is being destroyed
    bool m_keyPreview = true;
    bool m_tagFilter = true;
    bool m_enterAsTab = true;
    bool m_resending = false;
    QSet<QString> m_enterExceptions;
    bool m_ladder = false;
    std::function<void()> m_cancelSearch, m_dataReturn, m_keyReturn, m_escAction;
    KeyDownHook m_keyDownHook;
    QList<QPointer<QAbstractButton>> m_focusButtons;
    QSet<QAbstractButton *> m_pending;
    bool m_acting = false;
    bool m_inFocusNext = false;
    QPointer<QAbstractButton> m_focusHit;
    const QEvent *m_controlEvent = nullptr; // the key last delivered to the focused control
};

// The control whose Tag counts for a focused widget (itself or its nearest
// named ancestor, e.g. the combo box of its line edit).
QWidget *tagControl(QWidget *focus);
// Puts a filter on a line edit so that any text entering it (typing, paste,
// drop, input method) passes the Tag filter of its control, and so that the
// user can bring it no more digits than its MaxDigits property, when it has one.
// Text the program sets with setText() is left alone. Does nothing to a line
// edit that already has a validator.
void installTagTextFilter(QLineEdit *edit);

} // namespace core
