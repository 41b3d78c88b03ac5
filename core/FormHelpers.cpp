/*
 * Runs the windows' controls by name convention: the first three letters of an object name choose
 * how a control is enabled, greyed, coloured or cleared when its frame changes stage. A control
 * belongs to the container named in its "Container" property, or else to its nearest ancestor that
 * has a control name. Tab order, the tag (which filters keys) and the back colour are kept as
 * dynamic properties, so that other code can read them back. The required-field check collects the
 * first empty control into the shared globals gFirstEmptyControl and gMinRequiredTabIndex; these
 * must be reset before a check and again after the report, which RequireFields does in that order.
 * The file also holds key filters, select-all-on-focus and the keyboard-layout requests.
 */
#include "FormHelpers.h"

#include "Keyboard.h"
#include "Messages.h"
#include "State.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace core {

namespace {

// The property under which setBackColor records a colour, so that backColor can return it
// whichever palette role was painted.
const char *kBackColor = "BackColor";

// Names starting with "qt_" belong to Qt's own helper widgets, such as the focus ring, and unnamed
// widgets are layout holders; neither kind counts as a control.
bool isControlName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// A page of a tab widget: its controls belong to the tab widget itself.
bool isTabPage(const QWidget *w)
{
    // The page's parent is the tab widget's internal stack, so a page is recognised by a
    // QStackedWidget parent whose own parent is a QTabWidget.
    const QWidget *p = w->parentWidget();
    return p && qobject_cast<const QStackedWidget *>(p) && p->parentWidget() &&
           qobject_cast<const QTabWidget *>(p->parentWidget());
}

// Case-sensitive, so "pic" and "Pic" are treated differently below; a name shorter than three
// characters gives itself.
QString prefix(const QWidget *w)
{
    return w->objectName().left(3);
}

bool prefixIn(const QString &p, std::initializer_list<const char *> list)
{
    for (const char *s : list)
        if (p == QLatin1String(s))
            return true;
    return false;
}

// Controls of the window whose container is the given name.
QList<QWidget *> controlsIn(QWidget *window, const QString &container)
{
    // Scans every control of the window on each call, so the order follows windowControls.
    QList<QWidget *> out;
    for (QWidget *w : windowControls(window))
        if (containerName(w) == container)
            out.append(w);
    return out;
}

// CommonDialog1 is skipped only when enabling; disabling and clearing still reach it.
bool skipFirstLevel(const QWidget *w, bool enabling)
{
    const QString n = w->objectName();
    return n.startsWith(QLatin1String("mnu")) || n.startsWith(QLatin1String("tmr")) ||
           n.startsWith(QLatin1String("Data")) || n == QLatin1String("CheckDigit1") ||
           (enabling && n == QLatin1String("CommonDialog1"));
}

bool skipInner(const QWidget *w)
{
    const QString n = w->objectName();
    return n.startsWith(QLatin1String("tmr")) || n == QLatin1String("CheckDigit1");
}

QList<QWidget *> innerControls(QWidget *window, const QWidget *container)
{
    QList<QWidget *> out;
    for (QWidget *w : controlsIn(window, container->objectName()))
        if (!skipInner(w))
            out.append(w);
    return out;
}

void enable(QWidget *w, bool on)
{
    // Qt would pass the focus of a control it disables on to the next enabled one
    // (often the exit button, which the next Enter would press). The focus is
    // dropped instead; the caller puts it where the next stage starts.
    if (!on) {
        QWidget *focus = w->window()->focusWidget();
        // A disabled container that holds the focus somewhere inside it also gives the focus up,
        // not only the control itself.
        if (focus && (focus == w || w->isAncestorOf(focus)))
            focus->clearFocus();
    }
    w->setEnabled(on);
}

void clearText(QWidget *w)
{
    // Kinds are tried in turn. Any other widget that has a "text" property gets an empty one, and
    // a widget without such a property is left untouched.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // Index -1 leaves no item chosen, but an editable combo would still show its typed text,
        // so that text is cleared too.
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->clearEditText();
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->clear();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->clear();
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->clear();
    else if (w->metaObject()->indexOfProperty("text") >= 0)
        w->setProperty("text", QString());
}

void clearCombo(QComboBox *c)
{
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->clearEditText();
}

bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

bool isDataCombo(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) && w->objectName().startsWith(QLatin1String("dcb"));
}

bool isPlainCombo(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) && !isDataCombo(w);
}

// Frames and plain widgets match only by exact class, so a QLabel, which is a QFrame subclass, is
// not taken for a container; group boxes match through qobject_cast.
bool isContainerKind(const QWidget *w)
{
    const QMetaObject *m = w->metaObject();
    return qobject_cast<const QGroupBox *>(w) || m == &QFrame::staticMetaObject ||
           m == &QWidget::staticMetaObject;
}

QString inputText(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    return {};
}

bool isShown(const QWidget *w)
{
    // Visible relative to its own window: a control counts as shown while that window is hidden,
    // as long as it would appear when the window is shown.
    return w->isVisibleTo(w->window());
}

// Tests one required input; false when it is empty.
bool testRequired(QWidget *w)
{
    // Spaces alone count as empty. A missing tab index counts as 0, and only a strictly lower
    // index replaces the kept control; for example, empty controls with indexes 4, 2 and 2 keep
    // the first 2.
    if (TrimBlanks(inputText(w)).isEmpty()) {
        setBackColor(w, kRequiredEmptyColor);
        const int tab = std::max(0, controlTabIndex(w));
        if (!gFirstEmptyControl || tab < gMinRequiredTabIndex) {
            gMinRequiredTabIndex = tab;
            gFirstEmptyControl = w;
        }
        return false;
    }
    // A filled input gets the data colour back, which removes the mark left by an earlier failed
    // check.
    setBackColor(w, kDataFrameColor);
    return true;
}

} // namespace

// Only U+0020 is trimmed, so tabs and other blanks stay: "  a b " becomes "a b".
QString TrimBlanks(const QString &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && text.at(e - 1) == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString FormatThousands(qint64 n)
{
    QLocale c = QLocale::c();
    // The C locale leaves out group separators until its options are reset to the defaults; after
    // that 1234567 gives "1,234,567".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(n);
}

QColor bgrColor(unsigned bgr)
{
    // The low byte is red and the third byte is blue: 0xFF8040 gives red 0x40, green 0x80, blue
    // 0xFF.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor disabledBackColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

void setBackColor(QWidget *control, const QColor &color)
{
    if (!control)
        return;
    // Base is painted for every control. Combos and buttons also get Button, and any widget other
    // than an editor or view also gets Window, with auto-fill turned on so that plain widgets
    // actually draw it.
    control->setProperty(kBackColor, color);
    QPalette pal = control->palette();
    pal.setColor(QPalette::Base, color);
    if (qobject_cast<QComboBox *>(control) || qobject_cast<QPushButton *>(control)) {
        pal.setColor(QPalette::Button, color);
    } else if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QAbstractItemView *>(control) &&
               !qobject_cast<QPlainTextEdit *>(control) && !qobject_cast<QTextEdit *>(control)) {
        pal.setColor(QPalette::Window, color);
        control->setAutoFillBackground(true);
    }
    control->setPalette(pal);
}

QColor backColor(const QWidget *control)
{
    if (!control)
        return {};
    // A colour recorded by setBackColor wins. Otherwise the colour is read from Base for editors
    // and views, or from the widget's background role.
    const QVariant v = control->property(kBackColor);
    if (v.isValid())
        return v.value<QColor>();
    if (isTextBox(control) || qobject_cast<const QAbstractItemView *>(control))
        return control->palette().color(QPalette::Base);
    return control->palette().color(control->backgroundRole());
}

QString controlTag(const QWidget *control)
{
    return control ? control->property("Tag").toString() : QString();
}

void setControlTag(QWidget *control, const QString &tag)
{
    if (control)
        control->setProperty("Tag", tag);
}

int controlTabIndex(const QWidget *control)
{
    const QVariant v = control ? control->property("TabIndex") : QVariant();
    // -1 when no index was ever set.
    return v.isValid() ? v.toInt() : -1;
}

void setControlTabIndex(QWidget *control, int tabIndex)
{
    if (!control)
        return;
    control->setProperty("TabIndex", tabIndex);
    QWidget *window = control->window();
    // Each call reorders the whole window; setting an index on the window itself changes no order.
    if (window != control)
        applyTabOrder(window);
}

void applyTabOrder(QWidget *window)
{
    if (!window)
        return;
    QList<QWidget *> chain;
    // Only focusable widgets of this window take part, not those of windows nested under it. The
    // stable sort keeps findChildren order among equal indexes.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == window && w->property("TabIndex").isValid() &&
            w->focusPolicy() != Qt::NoFocus)
            chain.append(w);
    std::stable_sort(chain.begin(), chain.end(), [](QWidget *a, QWidget *b) {
        return controlTabIndex(a) < controlTabIndex(b);
    });
    if (chain.size() < 2)
        return;
    // setTabOrder does not move a widget after the last one of the chain: keep a
    // placeholder at the end while ordering.
    QWidget tail(window);
    // The placeholder is destroyed when the function returns.
    tail.setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

QString containerName(const QWidget *control)
{
    if (!control)
        return {};
    // An explicit property wins. Otherwise the search climbs the parents, skipping tab pages so
    // that a page's controls belong to the tab widget, and stops at the window's name; for
    // example, txtA in an unnamed holder inside fraB gives "fraB".
    const QVariant own = control->property("Container");
    if (own.isValid())
        return own.toString();
    for (const QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow())
            return p->objectName();
        if (isTabPage(p))
            continue;
        if (isControlName(p->objectName()))
            return p->objectName();
    }
    // A top-level widget with no parent gives an empty name.
    return {};
}

void setContainerName(QWidget *control, const QString &container)
{
    if (control)
        control->setProperty("Container", container);
}

QList<QWidget *> windowControls(QWidget *window)
{
    QList<QWidget *> out;
    if (!window)
        return out;
    // Each widget with a control name whose window is this one, searched recursively, except the
    // tab pages themselves.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == window && isControlName(w->objectName()) && !isTabPage(w))
            out.append(w);
    return out;
}

QWidget *findControl(QWidget *window, const QString &name)
{
    if (!window || name.isEmpty())
        return nullptr;
    // The first match that lies in this window, so a same-named control in a child dialog is
    // passed over.
    for (QWidget *w : window->findChildren<QWidget *>(name))
        if (w->window() == window)
            return w;
    return nullptr;
}

void EnableFrameControls(const QString &frameName, QWidget *window)
{
    // The colour is chosen from the frame name's first six characters, so "FramKey" gets the key
    // colour and is kept in gActiveBackColor for later use.
    const QString six = frameName.left(6);
    gActiveBackColor = (six == QLatin1String("framKe") || six == QLatin1String("FramKe") ||
                        six == QLatin1String("picKey"))
                           ? kKeyFrameColor
                           : kDataFrameColor;
    const QColor active = gActiveBackColor;

    // Goes up to three levels deep: the frame's controls, the controls of its pic, Pic, fra or SST
    // containers, and the text boxes and Lbl labels of a pic nested in a fra or SST.
    for (QWidget *c : controlsIn(window, frameName)) {
        if (skipFirstLevel(c, true))
            continue;
        const QString p = prefix(c);
        if (prefixIn(p, {"cmd", "lbl", "Opt", "UpD", "chk"})) {
            enable(c, true);
        } else if (prefixIn(p, {"txt", "Lbl", "opt", "dcb", "cmb", "lst"})) {
            enable(c, true);
            setBackColor(c, active);
        } else if (p == QLatin1String("dbg")) {
            enable(c, true);
            setBackColor(c, kDataFrameColor);
        } else if (p == QLatin1String("pic") || p == QLatin1String("Pic")) {
            // A "pic" is coloured together with its contents, while a "Pic" is only enabled.
            const bool colour = p == QLatin1String("pic");
            enable(c, true);
            if (colour)
                setBackColor(c, active);
            for (QWidget *d : innerControls(window, c)) {
                enable(d, true);
                if (colour)
                    setBackColor(d, active);
            }
        } else if (p == QLatin1String("fra") || p == QLatin1String("SST")) {
            enable(c, true);
            for (QWidget *d : innerControls(window, c)) {
                const QString q = prefix(d);
                if (prefixIn(q, {"cmd", "lbl", "LBl", "UpD"})) {
                    enable(d, true);
                } else if (prefixIn(q, {"txt", "opt", "dcb"})) {
                    enable(d, true);
                    setBackColor(d, active);
                } else if (q == QLatin1String("cmb")) {
                    enable(d, true);
                    // A combo inside a fra or SST gets its own nested-combo colour instead of the
                    // active one.
                    setBackColor(d, kNestedComboColor);
                } else if (q == QLatin1String("pic")) {
                    enable(d, true);
                    setBackColor(d, active);
                    for (QWidget *e : innerControls(window, d)) {
                        const QString r = prefix(e);
                        if (r == QLatin1String("txt") || r == QLatin1String("Lbl")) {
                            enable(e, true);
                            setBackColor(e, active);
                        }
                    }
                }
            }
        }
    }
    // Run last, so the fixed button states override what the loop just enabled.
    AdjustFrameButtons(frameName, window);
}

void DisableFrameControls(const QString &frameName, QWidget *window)
{
    // Mirrors EnableFrameControls, but every coloured control turns grey: first-level cmb and dbg
    // too, and a pic nested in a fra or SST even when its first level would be Pic.
    const QColor grey = disabledBackColor();
    for (QWidget *c : controlsIn(window, frameName)) {
        if (skipFirstLevel(c, false))
            continue;
        const QString p = prefix(c);
        if (prefixIn(p, {"cmd", "lbl", "Opt", "UpD", "chk"})) {
            enable(c, false);
        } else if (prefixIn(p, {"txt", "Lbl", "opt", "dcb", "lst", "cmb", "dbg"})) {
            enable(c, false);
            setBackColor(c, grey);
        } else if (p == QLatin1String("pic") || p == QLatin1String("Pic")) {
            const bool colour = p == QLatin1String("pic");
            enable(c, false);
            if (colour)
                setBackColor(c, grey);
            for (QWidget *d : innerControls(window, c)) {
                enable(d, false);
                if (colour)
                    setBackColor(d, grey);
            }
        } else if (p == QLatin1String("fra") || p == QLatin1String("SST")) {
            enable(c, false);
            for (QWidget *d : innerControls(window, c)) {
                const QString q = prefix(d);
                if (prefixIn(q, {"cmd", "lbl", "LBl", "UpD"})) {
                    enable(d, false);
                } else if (prefixIn(q, {"txt", "opt", "cmb", "dcb"})) {
                    enable(d, false);
                    setBackColor(d, grey);
                } else if (q == QLatin1String("pic")) {
                    enable(d, false);
                    setBackColor(d, grey);
                    for (QWidget *e : innerControls(window, d)) {
                        const QString r = prefix(e);
                        if (r == QLatin1String("txt") || r == QLatin1String("Lbl")) {
                            enable(e, false);
                            setBackColor(e, grey);
                        }
                    }
                }
            }
        }
    }
}

void ClearFrameControls(const QString &frameName, QWidget *window)
{
    for (QWidget *c : controlsIn(window, frameName)) {
        if (skipFirstLevel(c, false))
            continue;
        const QString p = prefix(c);
        if (prefixIn(p, {"txt", "tex", "msk", "dcb", "lbD"})) {
            // Top-level combos lose only their selection and keep their items.
            clearText(c);
        } else if (p == QLatin1String("cmb")) {
            if (auto *combo = qobject_cast<QComboBox *>(c))
                clearCombo(combo);
        } else if (p == QLatin1String("chk")) {
            if (auto *b = qobject_cast<QAbstractButton *>(c))
                b->setChecked(false);
        } else if (p == QLatin1String("pic")) {
            for (QWidget *d : innerControls(window, c))
                if (prefix(d) == QLatin1String("txt"))
                    clearText(d);
        } else if (p == QLatin1String("fra")) {
            for (QWidget *d : innerControls(window, c)) {
                const QString q = prefix(d);
                if (q == QLatin1String("txt") || q == QLatin1String("dcb")) {
                    clearText(d);
                    // After each text box or data combo is cleared, pending events other than user
                    // input run, while keystrokes and clicks wait until the frame is done.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                } else if (q == QLatin1String("lbD")) {
                    clearText(d);
                } else if (q == QLatin1String("cmb")) {
                    if (auto *combo = qobject_cast<QComboBox *>(d)) {
                        // A combo inside a fra loses its items as well as its selection.
                        combo->clear();
                        clearCombo(combo);
                    }
                } else if (q == QLatin1String("pic")) {
                    for (QWidget *e : innerControls(window, d))
                        if (prefix(e) == QLatin1String("txt"))
                            clearText(e);
                }
            }
        }
    }
}

void AdjustFrameButtons(const QString &frameName, QWidget *window)
{
    // FramKey's OK button starts disabled; the StartProgram stage allows exit but not delete.
    if (frameName == QLatin1String("FramKey")) {
        if (QWidget *ok = findControl(window, QStringLiteral("cmdKeyOk")))
            ok->setEnabled(false);
    } else if (frameName == QLatin1String("StartProgram")) {
        if (QWidget *exit = findControl(window, QStringLiteral("cmdExit")))
            exit->setEnabled(true);
        if (QWidget *del = findControl(window, QStringLiteral("cmdDelete")))
            del->setEnabled(false);
    }
}

bool CheckRequiredFields(const QString &frameName, QWidget *window, bool reset)
{
    // Reset mode only clears the shared globals and returns false without looking at any control.
    if (reset) {
        gMinRequiredTabIndex = 0;
        gFirstEmptyControl = nullptr;
        return false;
    }
    bool result = true;
    const QList<QWidget *> all = windowControls(window);
    auto skipped = [](const QWidget *w) {
        return w->objectName().startsWith(QLatin1String("tmr")) ||
               w->objectName() == QLatin1String("CheckDigit1");
    };
    for (QWidget *c : all) {
        if (skipped(c) || containerName(c) != frameName)
            continue;
        // A control is required when its tag contains "+N" and it is enabled and shown. Every
        // empty one is marked, not just the first.
        if (!controlTag(c).contains(QLatin1String("+N")) || !c->isEnabled() || !isShown(c))
            continue;
        if (isTextBox(c) || qobject_cast<QComboBox *>(c)) {
            if (!testRequired(c))
                result = false;
        } else if (isContainerKind(c)) {
            // Inside a container only text boxes and plain combos are tested, data combos are not,
            // and the shown check is left out.
            for (QWidget *d : all) {
                if (skipped(d) || containerName(d) != c->objectName())
                    continue;
                if (!controlTag(d).contains(QLatin1String("+N")) || !d->isEnabled())
                    continue;
                if ((isTextBox(d) || isPlainCombo(d)) && !testRequired(d))
                    result = false;
            }
        }
    }
    return result;
}

bool RequireFields(const QString &frameName, QWidget *window)
{
    // The reset comes first because testRequired keeps a control only if it beats the one already
    // stored.
    CheckRequiredFields(QString(), nullptr, true);
    if (CheckRequiredFields(frameName, window, false))
        return true;
    ReportRequiredFields();
    return false;
}

void ReportRequiredFields()
{
    RequiredFieldsMessage();
    // Focus goes to the empty control with the lowest tab index, and the globals are then cleared
    // for the next check.
    if (gFirstEmptyControl)
        gFirstEmptyControl->setFocus(Qt::OtherFocusReason);
    CheckRequiredFields(QString(), nullptr, true);
}

void ShowSearchBar(bool show, QWidget *window)
{
    // 80 and 40 twips at 15 twips a pixel.
    constexpr int kLabelGap = 5;
    constexpr int kButtonGap = 3;
    QWidget *lbl = findControl(window, QStringLiteral("lblSearch"));
    QWidget *txt = findControl(window, QStringLiteral("txtSearch"));
    QWidget *cmd = findControl(window, QStringLiteral("cmdSearch"));
    QWidget *cancel = findControl(window, QStringLiteral("cmdCancel_Search"));
    if (lbl)
        lbl->setVisible(show);
    // The controls are placed right to left: the text box goes left of the label, the button left
    // of the text box; with the label at x 400 and a 100-wide box, the box lands at 295.
    if (lbl && txt)
        txt->move(lbl->x() - txt->width() - kLabelGap, txt->y());
    if (txt && cmd)
        cmd->move(txt->x() - cmd->width() - kButtonGap, cmd->y());
    if (txt && cmd && cancel)
        cancel->move(txt->x() - cmd->width() - kButtonGap, cancel->y());
    for (QWidget *w : {txt, cancel, cmd})
        if (w)
            w->setVisible(show);
    if (!show) {
        // Hiding the bar enables both sort options again; showing it leaves them as they are.
        for (const char *name : {"OptSort", "OptNormal"})
            if (QWidget *w = findControl(window, QString::fromLatin1(name)))
                w->setEnabled(true);
    }
}

namespace {

bool inFarsiSet(int c)
{
    // Space, '-', '/', five single code points and two code-point ranges.
    return c == 0x20 || c == '-' || c == '/' || c == 0x067E || c == 0x0686 || c == 0x0698 ||
           c == 0x06AF || c == 0x06A9 || (c >= 0x0621 && c <= 0x063A) ||
           (c >= 0x0641 && c <= 0x064A);
}

int digitValue(int c)
{
    // Either run of ten digit code points gives its value 0–9; anything else gives -1.
    if (c >= 0x06F0 && c <= 0x06F9)
        return c - 0x06F0;
    if (c >= 0x0660 && c <= 0x0669)
        return c - 0x0660;
    return -1;
}

} // namespace

int FilterKeyByTag(const QString &tag, int unicode)
{
    // Returns the character to insert, or 0 to reject it. These three codes pass before any
    // mapping.
    if (unicode == 8 || unicode == 13 || unicode == 27)
        return unicode;
    int c = unicode;
    if (c == 0x06CC) // Persian yeh is kept as Arabic yeh
        c = 0x064A;
    // Mapping comes before the tag test, so even a box without a tag receives the mapped
    // character; 0x06F5 becomes '5'.
    if (const int d = digitValue(c); d >= 0)
        c = '0' + d;
    if (TrimBlanks(tag).isEmpty())
        return c;
    // Tags combine: "+DigitOnly+FA" accepts both digits and characters of the Persian set.
    if (tag.contains(QLatin1String("+DigitOnly")) && c >= '0' && c <= '9')
        return c;
    if (tag.contains(QLatin1String("+FA")) && inFarsiSet(c))
        return c;
    if (tag.contains(QLatin1String("+EN")) &&
        (c == 0x20 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return c;
    return 0;
}

QString FilterTextByTag(const QString &tag, const QString &text)
{
    const bool open = TrimBlanks(tag).isEmpty();
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int code = ch.unicode();
        // Control characters are dropped only when there is a tag; under an empty tag they pass,
        // except code 0, which the check below drops.
        if (code < 0x20 && !open)
            continue;
        const int r = FilterKeyByTag(tag, code);
        if (r)
            out.append(QChar(r));
    }
    return out;
}

namespace {

class SelectAllFilter : public QObject
{
public:
    // The box owns the filter, so the filter is deleted together with the box.
    explicit SelectAllFilter(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus that returns with the window or after a popup closes leaves the selection and
            // the cursor as they were.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // After the event: a mouse press would otherwise place the cursor.
                QLineEdit *box = m_box;
                // The box is the context object, so the call is dropped if the box is destroyed.
                // The focus test skips the selection when the focus has already moved on.
                QTimer::singleShot(0, box, [box] {
                    if (box->hasFocus())
                        box->selectAll();
                });
            }
        }
        // The event is never consumed, so the box still handles its own focus.
        return false;
    }

private:
    QLineEdit *m_box;
};

} // namespace

void installSelectAllOnFocus(QLineEdit *box)
{
    // The property guard means repeated calls install only one filter.
    if (!box || box->property("SelectAllOnFocus").toBool())
        return;
    box->setProperty("SelectAllOnFocus", true);
    box->installEventFilter(new SelectAllFilter(box));
}

void SetPersianKeyboard()
{
    // Asks the platform layer for the Persian layout; SetEnglishKeyboard asks for English in the
    // same way.
    platform::requestKeyboardLayout(platform::KeyboardRequest::Persian);
}

void SetEnglishKeyboard()
{
    platform::requestKeyboardLayout(platform::KeyboardRequest::English);
}

} // namespace core
