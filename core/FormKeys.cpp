/*
 * Adds keyboard and text rules to one dialog through an application-wide event filter and a
 * per-box validator. FormKeys sees every key press, release, focus-in, show and polish event,
 * keeps only those of its window's widgets, and sends key presses through handleKeyPress in a
 * fixed order: the key-down hook, Esc, Enter, then the Tag character filter. Esc runs either the
 * ladder of three return callbacks or a single action. Buttons registered with actOnFocus are
 * clicked when focus reaches them by the keyboard or the program. TagValidator filters only the
 * part of a line edit's text that a user event inserted.
 */
#include "FormKeys.h"

#include "FormHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace core {

namespace {

// A widget counts as a named control when its object name is non-empty and does not begin with
// "qt_".
bool isControlName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Counts ASCII digits only, so Persian or Arabic-Indic digits left in a text are not counted
// against MaxDigits.
qsizetype digitCount(const QString &text)
{
    return std::count_if(text.cbegin(), text.cend(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Filters the text that the user puts into a line edit (typed, pasted, dropped,
// input method) by the Tag of its control; only the inserted part is filtered.
// A box with a MaxDigits property refuses a change that brings it more digits
// than that, and keeps what it had. Text the program sets (setText, reformatting
// in a change handler) is left alone: the filter is armed by a user event and
// used by the first change.
class TagValidator : public QValidator
{
public:
    // m_last follows every textChanged, so validate always compares the proposed text with the
    // text after the last accepted change.
    explicit TagValidator(QLineEdit *edit) : QValidator(edit), m_edit(edit), m_last(edit->text())
    {
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this](const QString &text) { m_last = text; });
        edit->installEventFilter(this);
    }

    // Finds the inserted part as whatever lies between the common prefix and suffix of the old and
    // new texts. For example, old "abc" and input "abXYc" give p = 2 and s = 1, so "XY" is
    // inserted. Only that part goes through FilterTextByTag.
    State validate(QString &input, int &pos) const override
    {
        if (!m_armed)
            return Acceptable;
        m_armed = false;
        const QString tag = controlTag(tagControl(m_edit));
        const QString &old = m_last;
        qsizetype p = 0;
        const qsizetype limit = std::min(old.size(), input.size());
        while (p < limit && old.at(p) == input.at(p))
            ++p;
        qsizetype s = 0;
        // The suffix is bounded by limit - p, so prefix and suffix never overlap on the shorter
        // text.
        while (s < limit - p && old.at(old.size() - 1 - s) == input.at(input.size() - 1 - s))
            ++s;
        const QString inserted = input.mid(p, input.size() - p - s);
        if (inserted.isEmpty())
            return Acceptable;
        const QString filtered = FilterTextByTag(tag, inserted);
        const QString result = input.left(p) + filtered + input.right(s);
        const int maxDigits = m_edit->property("MaxDigits").toInt();
        // Invalid makes the line edit keep its old text. A box already holding more digits than
        // MaxDigits can still be edited, as long as the change does not add digits.
        if (maxDigits > 0 && digitCount(result) > maxDigits && digitCount(result) > digitCount(old))
            return Invalid;
        if (filtered == inserted)
            return Acceptable;
        input = result;
        const int removed = int(inserted.size() - filtered.size());
        // A cursor behind the insertion moves back by the number of dropped characters. A cursor
        // inside it is held within the filtered part.
        if (pos >= p + inserted.size())
            pos -= removed;
        else if (pos > p)
            pos = int(p + std::min<qsizetype>(pos - p, filtered.size()));
        pos = std::clamp(pos, 0, int(input.size()));
        return Acceptable;
    }

protected:
    // Only arms the filter and returns false, so the line edit still handles each of these events
    // itself; the context menu is the one exception.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_edit)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Keys that carry control characters, such as Backspace, Enter or Esc, do not arm the
            // filter. Paste, Undo and Redo do, since they can insert text.
            bool printable = !key->text().isEmpty();
            for (QChar ch : key->text())
                if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                    printable = false;
            if (printable || key->matches(QKeySequence::Paste) ||
                key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
                arm();
            return false;
        }
        case QEvent::InputMethod:
            if (!static_cast<QInputMethodEvent *>(event)->commitString().isEmpty())
                arm();
            return false;
        case QEvent::Drop:
            arm();
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
                arm();
            return false;
        case QEvent::ContextMenu: {
            // The menu runs here, not as a popup, so that its Paste is known as the user's.
            QMenu *menu = m_edit->createStandardContextMenu();
            // Returning true suppresses the edit's own context menu even when no menu could be
            // built.
            if (!menu)
                return true;
            QPointer<QMenu> guard(menu);
            // While the menu is open, arm() sets no disarm timer, because the menu's event loop
            // would run that timer before the chosen action changes the text.
            m_inMenu = true;
            QObject::connect(menu, &QMenu::triggered, this, [this] { arm(); });
            menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            m_inMenu = false;
            m_armed = false;
            // The guard is null if the menu was deleted during exec, and deleting null does
            // nothing.
            delete guard.data();
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The zero-delay timer disarms once the current event has been processed, so a user event that
    // changes nothing cannot leave a later setText by the program to be filtered.
    void arm()
    {
        m_armed = true;
        if (!m_inMenu)
            QTimer::singleShot(0, this, [this] { m_armed = false; });
    }

    QLineEdit *m_edit;
    QString m_last;
    // Mutable because validate is const but must consume the armed state.
    mutable bool m_armed = false;
    bool m_inMenu = false;
};

bool isEnter(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Gives access to QWidget's protected focusNextPrevChild through a member pointer applied to the
// window.
struct FocusAccess : QWidget
{
    using QWidget::focusNextPrevChild;
};

} // namespace

// Walks up from the focused widget to the first widget that has a control name or a Tag property,
// stopping at the window. Inner widgets with no name or a "qt_" name therefore resolve to their
// control. If nothing matches, the focused widget itself is returned.
QWidget *tagControl(QWidget *focus)
{
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (isControlName(w->objectName()) || w->property("Tag").isValid())
            return w;
        if (w->isWindow())
            break;
    }
    return focus;
}

// A box that already has a validator keeps it and gets no Tag filtering.
void installTagTextFilter(QLineEdit *edit)
{
    if (edit && !edit->validator())
        edit->setValidator(new TagValidator(edit));
}

// The filter is application-wide because key and focus events go to the child controls, not to the
// dialog.
FormKeys::FormKeys(QDialog *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
    prepareWindow();
}

FormKeys::~FormKeys()
{
    // The destructor may run after the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

// Once a ladder is set, escape() ignores m_escAction.
void FormKeys::setEscLadder(std::function<void()> cancelSearch, std::function<void()> dataReturn,
                            std::function<void()> keyReturn)
{
    m_ladder = true;
    m_cancelSearch = std::move(cancelSearch);
    m_dataReturn = std::move(dataReturn);
    m_keyReturn = std::move(keyReturn);
}

void FormKeys::setEscAction(std::function<void()> action)
{
    m_escAction = std::move(action);
}

void FormKeys::actOnFocus(QAbstractButton *button)
{
    if (button && !m_focusButtons.contains(button))
        m_focusButtons.append(button);
}

// Turning off autoDefault on non-default buttons stops Qt from making the focused button the Enter
// target. Only widgets of this window are touched, not those of nested windows.
void FormKeys::prepareWindow()
{
    if (!m_window)
        return;
    for (QPushButton *b : m_window->findChildren<QPushButton *>())
        if (b->window() == m_window && !b->isDefault())
            b->setAutoDefault(false);
    if (m_tagFilter)
        for (QLineEdit *e : m_window->findChildren<QLineEdit *>())
            if (e->window() == m_window)
                installTagTextFilter(e);
}

// While focus moves, runFocusAction only records a registered button it reaches. The button is
// then clicked at once, after the move, instead of on a queued timer.
void FormKeys::focusNext(bool forward)
{
    if (!m_window)
        return;
    m_inFocusNext = true;
    m_focusHit = nullptr;
    (m_window->*(&FocusAccess::focusNextPrevChild))(forward);
    m_inFocusNext = false;
    if (QAbstractButton *hit = m_focusHit) {
        m_focusHit = nullptr;
        if (!m_acting && hit->isEnabled()) {
            m_acting = true;
            hit->click();
            m_acting = false;
        }
    }
}

// The first step that applies runs: close a visible search bar, then leave the data frame, then
// leave the key frame. If none applies, the key does nothing.
void FormKeys::escape()
{
    if (m_ladder) {
        QWidget *search = findControl(m_window, QStringLiteral("cmdSearch"));
        QWidget *dataOk = findControl(m_window, QStringLiteral("cmdDataOk"));
        QWidget *keyOk = findControl(m_window, QStringLiteral("cmdKeyOk"));
        if (search && search->isVisibleTo(m_window) && m_cancelSearch) {
            m_cancelSearch();
            return;
        }
        if (dataOk && dataOk->isEnabled() && m_dataReturn) {
            m_dataReturn();
            return;
        }
        if (keyOk && keyOk->isEnabled() && m_keyReturn) {
            m_keyReturn();
            return;
        }
        return;
    }
    if (m_escAction)
        m_escAction();
}

// The button is enabled and made default only while each box holds non-blank text, and a deleted
// box counts as empty. The state is first computed at the first text change. Because the button is
// the connection's context, the link ends when the button is deleted.
void FormKeys::bindDefaultButton(const QList<QLineEdit *> &boxes, QPushButton *button)
{
    if (!button)
        return;
    QList<QPointer<QLineEdit>> watched(boxes.begin(), boxes.end());
    QPointer<QPushButton> target(button);
    auto update = [watched, target] {
        if (!target)
            return;
        bool filled = true;
        for (const auto &box : watched)
            if (!box || box->text().trimmed().isEmpty())
                filled = false;
        target->setEnabled(filled);
        target->setDefault(filled);
    };
    for (QLineEdit *box : boxes)
        if (box)
            QObject::connect(box, &QLineEdit::textChanged, button, update);
}

void FormKeys::clearDefault(QPushButton *button)
{
    if (button)
        button->setDefault(false);
}

QPushButton *FormKeys::defaultButton(QWidget *window)
{
    if (!window)
        return nullptr;
    // Returns the first default button that is enabled and visible within the window, or nullptr.
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->window() == window && b->isDefault() && b->isEnabled() && b->isVisibleTo(window))
            return b;
    return nullptr;
}

void FormKeys::clearBoundValue(QComboBox *combo)
{
    if (!combo)
        return;
    // Index -1 removes the selection; an editable combo also keeps typed text, which clearEditText
    // removes.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->clearEditText();
}

bool FormKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A window being destroyed has lost its dialog part before its controls go,
    // and they send their last events then: stop filtering before any cast.
    if (!qobject_cast<QDialog *>(m_window.data())) {
        qApp->removeEventFilter(this);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    // Forgetting the control's event on release keeps a later event at the same address from being
    // taken for it.
    if (type == QEvent::KeyRelease) {
        m_controlEvent = nullptr;
        return false;
    }
    if (type == QEvent::KeyPress) {
        auto *w = static_cast<QWidget *>(watched);
        // m_resending lets the remapped key from handleKeyPress reach the control unfiltered.
        if (w->window() != m_window || m_resending)
            return false;
        // A key goes first to the focused control; one that the control ignores
        // travels up through its parents to the window. Key preview handles it
        // at the control, before the control sees it, and not again on its way
        // up; without key preview the window handles only the keys that reach
        // the window itself.
        QWidget *focus = QApplication::focusWidget();
        const bool inWindow = focus && focus->window() == m_window;
        if (w == focus) {
            m_controlEvent = event;
            if (!m_keyPreview && w != m_window)
                return false;
            return handleKeyPress(w, static_cast<QKeyEvent *>(event));
        }
        if (w != m_window)
            return false;
        // The same event object arriving at the window is the control's ignored key moving up its
        // parents.
        if (m_keyPreview && event == m_controlEvent) {
            // Handled at the control already; the dialog's own Enter (default
            // button) and Esc (close) must not follow.
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        }
        // Without key preview, a key that reaches the window is still handled as if pressed at the
        // focused control.
        return handleKeyPress(inWindow ? focus : w, static_cast<QKeyEvent *>(event));
    }
    if (type == QEvent::FocusIn) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !m_focusButtons.contains(button))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Mouse, window-activation and popup focus do not trigger the action.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::OtherFocusReason)
            runFocusAction(button);
        return false;
    }
    // Controls added after construction are prepared when the window is polished or shown.
    if ((type == QEvent::Show || type == QEvent::Polish) && watched == m_window)
        prepareWindow();
    return false;
}

void FormKeys::runFocusAction(QAbstractButton *button)
{
    // m_pending keeps a button from being queued twice, and m_acting keeps a click from starting
    // another one.
    if (m_acting || m_pending.contains(button) || !button->isEnabled())
        return;
    if (m_inFocusNext) {
        m_focusHit = button;
        return;
    }
    m_pending.insert(button);
    QPointer<QAbstractButton> guard(button);
    // The click is deferred so that the focus change finishes first. It is skipped if the button
    // has since been deleted or disabled.
    QTimer::singleShot(0, this, [this, guard, button] {
        m_pending.remove(button);
        if (!guard || m_acting || !guard->isEnabled())
            return;
        m_acting = true;
        guard->click();
        m_acting = false;
    });
}

bool FormKeys::handleKeyPress(QWidget *receiver, QKeyEvent *event)
{
    // A hook returning true consumes the key before any built-in handling.
    if (m_keyDownHook && m_keyDownHook(tagControl(receiver), event))
        return true;

    if (event->key() == Qt::Key_Escape) {
        escape();
        return true;
    }

    if (isEnter(event)) {
        // Enter on a push button clicks it even when it is not default; on a disabled button the
        // key is still consumed.
        if (auto *button = qobject_cast<QPushButton *>(receiver)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        // A grid keeps its Enter (it opens the row), default button or not.
        if (qobject_cast<QAbstractItemView *>(receiver))
            return false;
        if (QPushButton *def = defaultButton(m_window)) {
            def->click();
            return true;
        }
        if (!m_enterAsTab)
            return false;
        // Exceptions are matched by the object name of the control, not of an inner widget.
        if (m_enterExceptions.contains(tagControl(receiver)->objectName()))
            return false;
        focusNext(true);
        return true;
    }

    if (!m_tagFilter)
        return false;
    const QString text = event->text();
    // Ctrl and Alt combinations, and keys that carry control characters, are left to the control.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    for (QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return false;
    const QString filtered = FilterTextByTag(controlTag(tagControl(receiver)), text);
    if (filtered == text)
        return false;
    // A key whose whole text is filtered out is swallowed.
    if (filtered.isEmpty())
        return true;
    // A mapped character, such as a Persian digit turned into an ASCII digit, is sent to the
    // control as a new key event, and the original is consumed.
    QKeyEvent mapped(event->type(), event->key(), event->modifiers(), filtered,
                     event->isAutoRepeat(), ushort(event->count()));
    m_resending = true;
    QCoreApplication::sendEvent(receiver, &mapped);
    m_resending = false;
    return true;
}

} // namespace core
