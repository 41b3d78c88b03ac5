/*
 * Turns three line edits into one Solar Hijri date entry. The free functions in dates split, join
 * and check the parts as plain text, and DateEntryBoxes applies them to live boxes. A validator
 * limits and converts typed digits, textChanged drives the change rules, and an event filter
 * routes Backspace and focus events to the per-part handlers. Focus moves on when a part is full
 * and back on Backspace in an empty part. The window's shared skip flag tells the next box that
 * gets the focus to keep its caret instead of selecting all.
 */
#include "DateEntryBoxes.h"

#include "FormBuilder.h"
#include "FormHelpers.h"
#include "Messages.h"
#include "ShamsiDate.h"
#include "Ui.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace core {

namespace dates {

namespace {

bool isAsciiDigits(const QString &s)
{
    // An empty string passes, so callers that need at least one digit check emptiness first; only
    // ASCII '0' to '9' count, so other digits fail here.
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString JoinedText(const QString &year, const QString &month, const QString &day)
{
    // No length check: "1402", "7" and "5" join to "14027", which value() would refuse.
    return TrimBlanks(year) + TrimBlanks(month) + TrimBlanks(day);
}

QString JoinDate(const QString &year, const QString &month, const QString &day)
{
    // Trimming comes first, so " 1402", "07", "05 " still joins to "14020705".
    const QString y = TrimBlanks(year), m = TrimBlanks(month), d = TrimBlanks(day);
    // Each part at its own length: a five-character year with a one-digit day
    // also joins to eight characters, but it is no date.
    if (y.size() != kYearLength || m.size() != kMonthLength || d.size() != kDayLength)
        return QString();
    const QString joined = y + m + d;
    // The parts can have the right lengths and still hold non-digits; such text gives the empty
    // string, never a partial date.
    return isAsciiDigits(joined) ? joined : QString();
}

DateParts SplitDate(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    const QString s = stored.toString();
    // Fixed positions: "14020705" gives "1402", "07", "05"; a shorter string such as "1402" gives
    // empty month and day, since mid past the end is empty.
    return {TrimBlanks(s.mid(0, 4)), TrimBlanks(s.mid(4, 2)), TrimBlanks(s.mid(6, 2))};
}

qint64 PartValue(const QString &text)
{
    // Reads only the leading digits: "07" gives 7, "12a3" gives 12, and "a12" or "" give 0.
    const QString t = TrimBlanks(text);
    qint64 n = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            break;
        // The check comes before the multiply, so n stays at most about 10^15 and n * 10 + 9 never
        // overflows qint64.
        if (n > 100000000000000LL)
            break; // no part is that long; keep clear of overflow
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

PartRule MonthChangeRule(const QString &month)
{
    // Only the upper bound is checked while typing; "0" or "00" passes here and is refused when
    // the box is left.
    if (PartValue(month) >= 13)
        return {QString(), kMonthTooLargeText};
    return {month, QString()};
}

PartRule DayChangeRule(const QString &day, const QString &month)
{
    const qint64 d = PartValue(day);
    // Example: "32" empties the box and warns; "3" is kept, since the second digit is still to
    // come.
    if (d >= 32)
        return {QString(), kDayTooLargeText};
    // The month is read through PartValue, so an empty or unfinished month counts as 0 or one
    // digit; "31" with month "07" becomes "30", while with month "" it stays.
    if (PartValue(month) >= 7 && d == 31)
        return {QStringLiteral("30"), kSecondHalfDayText};
    return {day, QString()};
}

namespace {

PartRule leaveRule(const QString &text, const QString &zeroMessage)
{
    // "00" is as much a zero as "0".
    if (!text.isEmpty() && isAsciiDigits(text) && PartValue(text) == 0)
        return {text, zeroMessage};
    // Example: "5" becomes "05"; two-digit text such as "12" is returned as it is.
    if (text.size() == 1)
        return {QStringLiteral("0") + text, QString()};
    return {text, QString()};
}

} // namespace

PartRule MonthLeaveRule(const QString &month)
{
    return leaveRule(month, kMonthZeroText);
}

PartRule DayLeaveRule(const QString &day)
{
    return leaveRule(day, kDayZeroText);
}

} // namespace dates

namespace {

// Digits only, at most `limit` of them from the keyboard or a paste; Persian and
// Arabic-Indic digits become ASCII. Text the program sets is not limited (a
// completed year may have five characters), so the box's own MaxLength stays open.
class DateDigitValidator : public QValidator
{
public:
    DateDigitValidator(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}

    // Rewrites input in place: each non-ASCII decimal digit is replaced by its ASCII form, so a
    // pasted Persian digit arrives as '0' to '9'. Any other character makes the whole input
    // Invalid, and so does text longer than the limit; empty text is Acceptable, and Intermediate
    // is never returned.
    State validate(QString &input, int &) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c >= u'0' && c <= u'9')
                continue;
            const int v = c.digitValue();
            if (v < 0 || v > 9)
                return Invalid;
            input[i] = QChar(u'0' + v);
        }
        return input.size() > m_limit ? Invalid : Acceptable;
    }

private:
    int m_limit;
};

} // namespace

DateEntryBoxes::DateEntryBoxes(QLineEdit *year, QLineEdit *month, QLineEdit *day,
                               bool *skipSelectAll, QObject *parent)
    : QObject(parent ? parent : static_cast<QObject *>(year->window())), m_year(year),
      m_month(month), m_day(day), m_skipSelectAll(skipSelectAll)
{
    const struct
    {
        QLineEdit *box;
        int limit;
    } boxes[] = {
        {year, dates::kYearLength}, {month, dates::kMonthLength}, {day, dates::kDayLength}};
    for (const auto &b : boxes) {
        // 32767 is QLineEdit's own default maximum, so this undoes any shorter limit set when the
        // box was made.
        b.box->setMaxLength(32767);
        // Parented to its box, so each validator is deleted with the box it serves.
        b.box->setValidator(new DateDigitValidator(b.limit, b.box));
        b.box->installEventFilter(this);
    }
    // textChanged fires for setText as well as typing, which is how setValue runs the change
    // rules.
    connect(year, &QLineEdit::textChanged, this, &DateEntryBoxes::yearChange);
    connect(month, &QLineEdit::textChanged, this, &DateEntryBoxes::monthChange);
    connect(day, &QLineEdit::textChanged, this, &DateEntryBoxes::dayChange);
}

DateEntryBoxes *DateEntryBoxes::create(QWidget *parent, const QString &picName,
                                       const QString &field, bool *skipSelectAll,
                                       const QString &yearTag)
{
    QFrame *pic = makeFrame(parent, picName);
    pic->setFrameShape(QFrame::NoFrame);
    // Digits read left to right: year / month / day.
    pic->setLayoutDirection(Qt::LeftToRight);
    // The three boxes stay together whatever room the window's layout offers.
    pic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(pic);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Only the year box gets the tag; the names append _Year, _Month and _Day to field.
    QLineEdit *year = makeBox(pic, field + QStringLiteral("_Year"), dates::kYearLength, yearTag);
    QLineEdit *month = makeBox(pic, field + QStringLiteral("_Month"), dates::kMonthLength);
    QLineEdit *day = makeBox(pic, field + QStringLiteral("_Day"), dates::kDayLength);
    const QFontMetrics fm(year->font());
    for (QLineEdit *b : {year, month, day}) {
        b->setAlignment(Qt::AlignCenter);
        b->setLayoutDirection(Qt::LeftToRight);
        const int digits = b == year ? 5 : 2; // room for a completed five-character year
        // Width fits five zeros for the year and two for month and day, plus a fixed 16 pixels.
        b->setFixedWidth(fm.horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16);
    }
    layout->addWidget(year);
    layout->addWidget(makeLabel(pic, QStringLiteral("LblDate"), QStringLiteral("/ ")));
    layout->addWidget(month);
    layout->addWidget(makeLabel(pic, QStringLiteral("LblDate"), QStringLiteral("/")));
    layout->addWidget(day);
    // Owned by the frame, so the behaviour is deleted together with its boxes.
    auto *boxes = new DateEntryBoxes(year, month, day, skipSelectAll, pic);
    boxes->m_picture = pic;
    return boxes;
}

QString DateEntryBoxes::value() const
{
    return dates::JoinDate(m_year->text(), m_month->text(), m_day->text());
}

QString DateEntryBoxes::joinedText() const
{
    return dates::JoinedText(m_year->text(), m_month->text(), m_day->text());
}

void DateEntryBoxes::setValue(const QVariant &stored)
{
    // Month is set before day, so the day's change rule sees the new month; year and month changes
    // do nothing unless their box has the focus.
    const dates::DateParts p = dates::SplitDate(stored);
    m_year->setText(p.year);
    m_month->setText(p.month);
    m_day->setText(p.day);
}

bool DateEntryBoxes::isActive(QLineEdit *box) const
{
    // focusWidget stays set while the window is inactive, so a box counts as active behind a
    // message box.
    QWidget *w = box->window();
    return w && w->focusWidget() == box;
}

void DateEntryBoxes::selectAll(QLineEdit *box)
{
    // The caret ends at the end of the text.
    box->setSelection(0, box->text().size());
}

void DateEntryBoxes::keepCaret(QLineEdit *box)
{
    // Qt selects the text of a box reached by Tab; the caret stays where it was.
    if (box->hasSelectedText()) {
        box->deselect();
        // -1 means no caret was recorded before the focus came, so the caret goes to the end.
        box->setCursorPosition(m_caretBefore >= 0 ? m_caretBefore : box->text().size());
    }
}

void DateEntryBoxes::warn(const QString &text)
{
    platform::MsgBox(text, kStyleWarning, kTitleWarning);
}

void DateEntryBoxes::yearChange()
{
    // A program assignment to an unfocused year never moves the focus.
    if (!isActive(m_year))
        return;
    if (TrimBlanks(m_year->text()).size() == dates::kYearLength)
        m_month->setFocus(Qt::OtherFocusReason);
}

void DateEntryBoxes::yearGotFocus()
{
    if (!isActive(m_year))
        return;
    // The flag is one-shot: the box that consumes it clears it, and a later entry selects all
    // again.
    if (!*m_skipSelectAll)
        selectAll(m_year);
    else {
        *m_skipSelectAll = false;
        keepCaret(m_year);
    }
}

void DateEntryBoxes::yearLostFocus()
{
    // The caret goes to 0 so a long year shows its start once left.
    m_year->deselect();
    m_year->setCursorPosition(0);
    const QString normalized = NormalizeYear(m_year->text());
    // Assigning only on a difference avoids a textChanged that would run yearChange for nothing.
    if (normalized != m_year->text())
        m_year->setText(normalized);
}

void DateEntryBoxes::monthChange()
{
    if (!isActive(m_month))
        return;
    // Example: "13" warns, is emptied and gets the focus back; a nested monthChange run by that
    // setText sees "" and does nothing.
    const dates::PartRule r = dates::MonthChangeRule(m_month->text());
    if (!r.message.isEmpty()) {
        warn(r.message);
        selectAll(m_month);
        m_month->setText(r.text);
        m_month->setFocus(Qt::OtherFocusReason);
    }
    // After a refused month the text is empty, so the focus stays on the month.
    if (TrimBlanks(m_month->text()).size() == dates::kMonthLength)
        m_day->setFocus(Qt::OtherFocusReason);
}

void DateEntryBoxes::monthGotFocus()
{
    // No isActive check here: the handler only runs from the filter, or when called directly.
    if (!*m_skipSelectAll)
        selectAll(m_month);
    else {
        *m_skipSelectAll = false;
        keepCaret(m_month);
    }
}

void DateEntryBoxes::monthBackspace()
{
    // The flag goes up before the year box gets the focus, so that the caret
    // stays after the shortened year.
    *m_skipSelectAll = true;
    // Example: with the month empty, year "1402" becomes "140" and the caret sits after its last
    // digit.
    if (TrimBlanks(m_month->text()).isEmpty()) {
        m_year->setText(m_year->text().left(3));
        m_year->setCursorPosition(m_year->text().size());
        m_year->setFocus(Qt::OtherFocusReason);
    }
}

void DateEntryBoxes::monthLostFocus()
{
    // A refused zero is left in the box; any other result only pads, so "5" becomes "05" without a
    // warning.
    const dates::PartRule r = dates::MonthLeaveRule(m_month->text());
    if (!r.message.isEmpty()) {
        warn(r.message);
        // Back once the focus change that is under way has finished.
        QPointer<QLineEdit> box = m_month;
        QMetaObject::invokeMethod(
            this,
            [box] {
                if (box)
                    box->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    } else if (r.text != m_month->text()) {
        m_month->setText(r.text);
    }
    m_month->deselect();
    m_month->setCursorPosition(0);
}

void DateEntryBoxes::dayChange()
{
    if (m_inRule)
        return;
    // The month is read at this moment, so a later month change does not recheck an existing day.
    const dates::PartRule r = dates::DayChangeRule(m_day->text(), m_month->text());
    if (r.message.isEmpty())
        return;
    // m_inRule stops the setText below from running this rule again through textChanged.
    m_inRule = true;
    warn(r.message);
    selectAll(m_day);
    m_day->setText(r.text);
    // Unlike month and year, no isActive check guards this rule, so a loaded day 31 in months 7 to
    // 12 warns too.
    m_day->setFocus(Qt::OtherFocusReason);
    m_inRule = false;
}

void DateEntryBoxes::dayGotFocus()
{
    // The day ignores the skip flag and always selects all.
    selectAll(m_day);
}

void DateEntryBoxes::dayBackspace()
{
    *m_skipSelectAll = true;
    if (TrimBlanks(m_day->text()).isEmpty()) {
        // Example: with the day empty, month "07" becomes "0" and the caret stays after it.
        m_month->setText(m_month->text().left(1));
        m_month->setCursorPosition(m_month->text().size());
        m_month->setFocus(Qt::OtherFocusReason);
    }
}

void DateEntryBoxes::dayLostFocus()
{
    const dates::PartRule r = dates::DayLeaveRule(m_day->text());
    if (!r.message.isEmpty()) {
        warn(r.message);
        QPointer<QLineEdit> box = m_day;
        QMetaObject::invokeMethod(
            this,
            [box] {
                if (box)
                    box->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    } else if (r.text != m_day->text()) {
        m_day->setText(r.text);
    }
    m_day->deselect();
    m_day->setCursorPosition(0);
}

bool DateEntryBoxes::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Events of other watched objects go to the default filter unchanged.
    if (!box || (box != m_year && box != m_month && box != m_day))
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backspace) {
            if (box == m_month)
                monthBackspace();
            else if (box == m_day)
                dayBackspace();
            // false lets the box still delete the character after the handler has run.
            return false;
        }
        const QString text = key->text();
        if (text.isEmpty() || text.at(0).unicode() < 32)
            return false; // not a character (arrows, Tab, Enter, Esc, shortcuts)
        const int v = text.at(0).digitValue();
        // Persian and Arabic-Indic digits pass here as well, and the validator then converts them.
        return v < 0 || v > 9; // anything but a digit is dropped
    }
    case QEvent::FocusIn: {
        // The box's own focus handling first (Qt selects on Tab), then ours.
        m_caretBefore = box->cursorPosition();
        // The box handles the event itself first, and true is returned below so that it is not
        // delivered a second time.
        static_cast<QObject *>(box)->event(event);
        // Focus given back by a closing message box, popup or window is no
        // entering: the selection and the skip flag stay as they were.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // ActiveWindowFocusReason and PopupFocusReason mark focus coming back from another window
        // or a popup.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            m_caretBefore = -1;
            return true;
        }
        if (box == m_year)
            yearGotFocus();
        else if (box == m_month)
            monthGotFocus();
        else
            dayGotFocus();
        m_caretBefore = -1;
        return true;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // The reason is read first, then the box runs its own focus-out so its editing state ends
        // before ours.
        static_cast<QObject *>(box)->event(event);
        // Focus lost to a message box, a popup or another window is no leaving.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return true;
        if (box == m_year)
            yearLostFocus();
        else if (box == m_month)
            monthLostFocus();
        else
            dayLostFocus();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace core
