#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <QFrame>
#include <QLineEdit>

namespace core {

// A Solar Hijri date typed in three boxes: year (4), month (2), day (2).
//
//   mBeginDate = new DateEntryBoxes(txtBeginDate_Year, txtBeginDate_Month,
//                                   txtBeginDate_Day, &mSkipSelectAll, this);
//   mBeginDate->setValue(row.BeginDate);   // load (runs the change rules)
//   v.BeginDate = mBeginDate->value();     // save
//
// The boxes take digits only (Persian and Arabic-Indic digits become ASCII,
// pasted text too), move on when a part is full, go back one part on Backspace,
// complete short parts when they lose the focus and refuse impossible months
// and days with a warning box (style &H90010, title " اخطار  ").
// One skip-select-all flag (the window's mSkipSelectAll, false at load) serves
// every date of a window.

namespace dates {

// The warnings of the boxes.
inline const QString kMonthTooLargeText = QStringLiteral("   ورود ماه بزرگتر از 12 غير مجاز است  ");
inline const QString kMonthZeroText = QStringLiteral("   ورود ماه صفر غير مجاز است  ");
inline const QString kDayTooLargeText = QStringLiteral("   ورود روز بزرگتر از 31 غير مجاز است  ");
inline const QString kSecondHalfDayText =
    QStringLiteral("   ششماهه دوم سال حداكثر 30 روزه هستند . ");
inline const QString kDayZeroText = QStringLiteral("   ورود روز صفر غير مجاز است  ");

inline constexpr int kYearLength = 4;
inline constexpr int kMonthLength = 2;
inline constexpr int kDayLength = 2;

struct DateParts
{
    QString year, month, day;
};

// Stored form: the blank-trimmed parts joined when they make a whole date, four
// digits, two and two; otherwise (a part missing, short or long) the empty text.
QString JoinDate(const QString &year, const QString &month, const QString &day);
inline QString JoinDate(const DateParts &p)
{
    return JoinDate(p.year, p.month, p.day);
}
// The parts joined as typed (blank-trimmed), whatever their lengths.
QString JoinedText(const QString &year, const QString &month, const QString &day);
// Shown form: characters 1-4, 5-6 and 7-8, each trimmed; Null or empty gives empty parts.
DateParts SplitDate(const QVariant &stored);
// The number a box's text spells (its leading digits); empty or no digits: 0.
qint64 PartValue(const QString &text);

// What a change of the month or day box leaves: the text to put in the box
// (unchanged when no rule applies) and the warning to show first (empty: none).
struct PartRule
{
    QString text;
    QString message;
};
// Month of 13 or more: emptied with kMonthTooLargeText.
PartRule MonthChangeRule(const QString &month);
// Day of 32 or more: emptied with kDayTooLargeText; day 31 while the month is
// 7 or more: "30" with kSecondHalfDayText.
PartRule DayChangeRule(const QString &day, const QString &month);
// Leaving the month or day: a zero ("0" or "00") is refused with its message and
// kept; one digit gets a leading "0".
PartRule MonthLeaveRule(const QString &month);
PartRule DayLeaveRule(const QString &day);

} // namespace dates

// The behaviour of one date's three boxes, installed on existing line edits
// (the window keeps names, tab indexes, Tags and the frame routines). Parented
// to the year box's window unless a parent is given.
class DateEntryBoxes : public QObject
{
    Q_OBJECT
public:
    // skipSelectAll: the window's mSkipSelectAll, shared by all its dates; must
    // outlive the boxes. Typing is limited to 4, 2 and 2 digits by a validator;
    // the boxes' own maxLength is lifted, since it would also cut text the
    // program sets (a completed year of five characters).
    DateEntryBoxes(QLineEdit *year, QLineEdit *month, QLineEdit *day, bool *skipSelectAll,
                   QObject *parent = nullptr);

    // Builds a date's picture box `picName` inside `parent`: txt<field>_Year,
    // a label "/ ", txt<field>_Month, a label "/", txt<field>_Day, side by side
    // (digits read left to right; the labels are named LblDate), and installs the
    // behaviour on them. The caller places pictureBox() and sets the tab indexes.
    static DateEntryBoxes *create(QWidget *parent, const QString &picName, const QString &field,
                                  bool *skipSelectAll, const QString &yearTag = QString());
    QFrame *pictureBox() const { return m_picture; }

    QLineEdit *yearBox() const { return m_year; }
    QLineEdit *monthBox() const { return m_month; }
    QLineEdit *dayBox() const { return m_day; }

    // The stored form of the three boxes (dates::JoinDate).
    QString value() const;
    // The parts joined as typed, for the begin-date comparison.
    QString joinedText() const;
    // Fills the boxes from a stored value (dates::SplitDate); the change rules run
    // as for any assignment (a day 31 of months 7-12 warns and becomes "30").
    void setValue(const QVariant &stored);

    // The handlers, run by the boxes' own events; public so a window or test
    // can run one directly.
    void yearChange();
    void yearGotFocus();
    void yearLostFocus();
    void monthChange();
    void monthGotFocus();
    void monthBackspace();
    void monthLostFocus();
    void dayChange();
    void dayGotFocus();
    void dayBackspace();
    void dayLostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isActive(QLineEdit *box) const;
    static void selectAll(QLineEdit *box);
    void keepCaret(QLineEdit *box);
    static void warn(const QString &text);

    QPointer<QLineEdit> m_year, m_month, m_day;
    QPointer<QFrame> m_picture;
    bool *m_skipSelectAll;
    bool m_inRule = false;
    int m_caretBefore = -1; // caret of the box that is getting the focus
};

} // namespace core
