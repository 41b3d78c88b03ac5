/*
 * Tests DateEntryBoxes, which joins three line edits for year, month and day into one
 * eight-character date, together with the pure helpers in dates. Each test slot gets a fresh
 * DateWindow, with one box before the date and one after it, and a fresh Seams whose boxes record
 * the warnings. The window owns the skipSelectAll flag and passes it by pointer, so the tests can
 * set it and see whether the boxes used it up. The tests drive typing, pasting, backspace, setText
 * and focus events, and check focus moves, completed texts, refused values and the stored value.
 */
#include "DateEntryBoxes.h"
#include "TestSupport.h"

#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace core;

namespace {

// Expected warning title, texts and style for the date checks.
const QString kWarnTitle = QStringLiteral(" اخطار  ");
const QString kMsgMonthBig = QStringLiteral("   ورود ماه بزرگتر از 12 غير مجاز است  ");
const QString kMsgMonthZero = QStringLiteral("   ورود ماه صفر غير مجاز است  ");
const QString kMsgDayBig = QStringLiteral("   ورود روز بزرگتر از 31 غير مجاز است  ");
const QString kMsgSecondHalf = QStringLiteral("   ششماهه دوم سال حداكثر 30 روزه هستند . ");
const QString kMsgDayZero = QStringLiteral("   ورود روز صفر غير مجاز است  ");
constexpr int kWarnStyle = 0x90010;

// A window with one date between two other boxes.
struct DateWindow
{
    QDialog window;
    QLineEdit *before = nullptr, *year = nullptr, *month = nullptr, *day = nullptr,
              *after = nullptr;
    // Owned by the window and shared with DateEntryBoxes by pointer, so a test can set it and
    // later read whether a box cleared it.
    bool skipSelectAll = false;
    DateEntryBoxes *boxes = nullptr;

    DateWindow()
    {
        // Each edit is 60 pixels wide at y 10, placed side by side and named like the year, month
        // and day boxes of a field txtBeginDate.
        auto box = [this](const char *name, int x) {
            auto *e = new QLineEdit(&window);
            e->setObjectName(QLatin1String(name));
            e->setGeometry(x, 10, 60, 24);
            return e;
        };
        before = box("txtBefore", 10);
        year = box("txtBeginDate_Year", 80);
        month = box("txtBeginDate_Month", 150);
        day = box("txtBeginDate_Day", 220);
        after = box("txtAfter", 290);
        window.resize(400, 60);
        // The boxes are created once the edits exist. The window is then shown and activated so
        // that focus changes are real.
        boxes = new DateEntryBoxes(year, month, day, &skipSelectAll);
        window.show();
        window.activateWindow();
    }
};

} // namespace

class tst_dateentryboxes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test gets a new Seams and a new window, and waits until the window is active,
        // because the rules run on real focus changes.
        m_seams = std::make_unique<Seams>();
        m_w = std::make_unique<DateWindow>();
        QVERIFY(QTest::qWaitForWindowActive(&m_w->window));
    }
    void cleanup()
    {
        m_w.reset();
        m_seams.reset();
    }

    void joinDate_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("stored");
        // JoinDate trims each part and joins them only when they are four, two and two characters
        // long; "1389", "05", "12" gives "13890512". Any other shape gives empty text.
        QTest::addRow("whole date") << "1389"
                                    << "05"
                                    << "12"
                                    << "13890512";
        QTest::addRow("blanks trimmed") << " 1389 "
                                        << "05 "
                                        << " 12"
                                        << "13890512";
        QTest::addRow("empty") << ""
                               << ""
                               << ""
                               << "";
        QTest::addRow("day missing") << "1389"
                                     << "05"
                                     << ""
                                     << "";
        QTest::addRow("three-character year") << "139"
                                              << "05"
                                              << "12"
                                              << "";
        QTest::addRow("one-digit month") << "1389"
                                         << "5"
                                         << "12"
                                         << "";
        // Eight characters, but not four, two and two: no date.
        QTest::addRow("five-character year, one-digit day") << "13123"
                                                            << "05"
                                                            << "1"
                                                            << "";
    }
    void joinDate()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, stored);
        QCOMPARE(dates::JoinDate(year, month, day), stored);
    }

    void splitDate_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        // An eight-character value splits by position as 4, 2 and 2. A null or empty value gives
        // three empty parts.
        QTest::addRow("date") << QVariant("13890512") << "1389"
                              << "05"
                              << "12";
        QTest::addRow("null") << QVariant() << ""
                              << ""
                              << "";
        QTest::addRow("empty") << QVariant("") << ""
                               << ""
                               << "";
        // Parts are cut by position and then trimmed: "1389 5 1" cuts into "1389", " 5" and " 1",
        // which are expected as "5" and "1".
        QTest::addRow("blanks") << QVariant("1389 5 1") << "1389"
                                << "5"
                                << "1";
    }
    void splitDate()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        const dates::DateParts p = dates::SplitDate(stored);
        QCOMPARE(p.year, year);
        QCOMPARE(p.month, month);
        QCOMPARE(p.day, day);
    }

    // Each rule returns the text the box should hold and a message, which is empty when the value
    // passes. The month change rule clears months above 12. The day change rule clears days above
    // 31 and cuts 31 to 30 in months 07 to 12. The leave rules pad a single digit with a zero but
    // refuse zero, keeping the zero text as typed.
    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::addRow("month 12") << "monthChange"
                                  << "12"
                                  << ""
                                  << "12"
                                  << "";
        QTest::addRow("month 13") << "monthChange"
                                  << "13"
                                  << ""
                                  << "" << kMsgMonthBig;
        QTest::addRow("month 99") << "monthChange"
                                  << "99"
                                  << ""
                                  << "" << kMsgMonthBig;
        QTest::addRow("day 31 of month 06") << "dayChange"
                                            << "31"
                                            << "06"
                                            << "31"
                                            << "";
        QTest::addRow("day 31 of month 07") << "dayChange"
                                            << "31"
                                            << "07"
                                            << "30" << kMsgSecondHalf;
        QTest::addRow("day 31 of month 12") << "dayChange"
                                            << "31"
                                            << "12"
                                            << "30" << kMsgSecondHalf;
        QTest::addRow("day 30 of month 12") << "dayChange"
                                            << "30"
                                            << "12"
                                            << "30"
                                            << "";
        QTest::addRow("day 32") << "dayChange"
                                << "32"
                                << "01"
                                << "" << kMsgDayBig;
        // Leaving pads "7" to "07". The zero months "0" and "00" stay as typed, with
        // kMsgMonthZero.
        QTest::addRow("leave month 7") << "monthLeave"
                                       << "7"
                                       << ""
                                       << "07"
                                       << "";
        QTest::addRow("leave month 0") << "monthLeave"
                                       << "0"
                                       << ""
                                       << "0" << kMsgMonthZero;
        QTest::addRow("leave month 00") << "monthLeave"
                                        << "00"
                                        << ""
                                        << "00" << kMsgMonthZero;
        // An empty month passes without a message.
        QTest::addRow("leave month empty") << "monthLeave"
                                           << ""
                                           << ""
                                           << ""
                                           << "";
        QTest::addRow("leave day 5") << "dayLeave"
                                     << "5"
                                     << ""
                                     << "05"
                                     << "";
        QTest::addRow("leave day 0") << "dayLeave"
                                     << "0"
                                     << ""
                                     << "0" << kMsgDayZero;
        QTest::addRow("leave day 15") << "dayLeave"
                                      << "15"
                                      << ""
                                      << "15"
                                      << "";
    }
    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QString, month);
        QFETCH(QString, result);
        QFETCH(QString, message);
        dates::PartRule r;
        if (rule == "monthChange")
            r = dates::MonthChangeRule(text);
        else if (rule == "dayChange")
            r = dates::DayChangeRule(text, month);
        else if (rule == "monthLeave")
            r = dates::MonthLeaveRule(text);
        else
            r = dates::DayLeaveRule(text);
        QCOMPARE(r.text, result);
        QCOMPARE(r.message, message);
    }

    void typingMovesOn()
    {
        // Focus moves on when a box is full: after four year digits, then after two month digits.
        // The full day box keeps focus because it is last.
        m_w->year->setFocus();
        QTest::keyClicks(m_w->year, "138");
        QCOMPARE(m_w->window.focusWidget(), m_w->year);
        QTest::keyClicks(m_w->year, "9");
        QCOMPARE(m_w->window.focusWidget(), m_w->month);
        QTest::keyClicks(m_w->month, "05");
        QCOMPARE(m_w->window.focusWidget(), m_w->day);
        QTest::keyClicks(m_w->day, "12");
        QCOMPARE(m_w->window.focusWidget(), m_w->day);
        // value() gives the joined date once every part is complete.
        QCOMPARE(m_w->boxes->value(), QStringLiteral("13890512"));
        QVERIFY(m_seams->boxes.isEmpty());
    }

    void onlyDigitsEnter()
    {
        m_w->month->setFocus();
        // Letters and signs are dropped. Extended Arabic-Indic and Arabic-Indic digits arrive as
        // plain key texts and are expected as the ASCII year "1389".
        QTest::keyClicks(m_w->month, "a-/");
        QCOMPARE(m_w->month->text(), QString());
        m_w->year->setFocus();
        for (const QChar c : QStringLiteral("۱۳٨9"))
            QTest::sendKeyEvent(QTest::Click, m_w->year, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        QCOMPARE(m_w->year->text(), QStringLiteral("1389"));
        // Pasted text passes the same filter; a whole year fills the box.
        m_w->day->setFocus();
        // A paste with a letter is dropped whole, not just the letter. A three-digit paste is too
        // long for the day and is also dropped. A two-digit paste is converted to ASCII.
        m_w->day->insert(QStringLiteral("x1"));
        QCOMPARE(m_w->day->text(), QString());
        m_w->day->insert(QStringLiteral("۱۲۳"));
        QCOMPARE(m_w->day->text(), QString());
        m_w->day->insert(QStringLiteral("۱۲"));
        QCOMPARE(m_w->day->text(), QStringLiteral("12"));
    }

    void monthOfThirteenIsRefused()
    {
        m_w->month->setFocus();
        // Typing "13" raises kMsgMonthBig once, clears the month and keeps focus there. A valid
        // "12" then moves to the day without another message.
        QTest::keyClicks(m_w->month, "13");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kMsgMonthBig);
        QCOMPARE(m_seams->boxes[0].style, kWarnStyle);
        QCOMPARE(m_seams->boxes[0].title, kWarnTitle);
        QCOMPARE(m_w->month->text(), QString());
        QCOMPARE(m_w->window.focusWidget(), m_w->month);
        QTest::keyClicks(m_w->month, "12");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_w->window.focusWidget(), m_w->day);
    }

    void dayRules_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message");
        QTest::addRow("31 in month 06") << "06"
                                        << "31"
                                        << "31"
                                        << "";
        QTest::addRow("31 in month 07") << "07"
                                        << "31"
                                        << "30" << kMsgSecondHalf;
        QTest::addRow("32") << "01"
                            << "32"
                            << "" << kMsgDayBig;
    }
    void dayRules()
    {
        QFETCH(QString, month);
        QFETCH(QString, typed);
        QFETCH(QString, day);
        QFETCH(QString, message);
        // The month is set directly and the day is typed. The day keeps focus in every case:
        // accepted, cut to 30, or cleared.
        m_w->month->setText(month);
        m_w->day->setFocus();
        QTest::keyClicks(m_w->day, typed);
        QCOMPARE(m_w->day->text(), day);
        QCOMPARE(m_w->window.focusWidget(), m_w->day);
        if (message.isEmpty()) {
            QVERIFY(m_seams->boxes.isEmpty());
        } else {
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->boxes[0].text, message);
            QCOMPARE(m_seams->boxes[0].style, kWarnStyle);
        }
    }

    // Loading a stored day 31 of the second half warns and shows 30.
    void loadingSecondHalfDay31()
    {
        m_w->after->setFocus();
        // Loading goes through the same day check, and value() carries the cut day rather than the
        // stored 31.
        m_w->boxes->setValue(QVariant("13890731"));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kMsgSecondHalf);
        QCOMPARE(m_w->day->text(), QStringLiteral("30"));
        QCOMPARE(m_w->boxes->value(), QStringLiteral("13890730"));
        // A null value clears all three boxes, so value() is empty.
        m_w->boxes->setValue(QVariant());
        QCOMPARE(m_w->boxes->value(), QString());
        QCOMPARE(m_w->year->text(), QString());
        // A stored month is not checked while loading: the month box isn't active.
        m_w->boxes->setValue(QVariant("13891401"));
        // Month 14 is shown as stored, and no new warning is recorded.
        QCOMPARE(m_w->month->text(), QStringLiteral("14"));
        QCOMPARE(m_seams->boxes.size(), 1);
    }

    void leavingCompletes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("message");
        // Leaving the year puts "13" in front of whatever was typed: "89" becomes "1389", "9"
        // becomes "139" and "123" becomes "13123". JoinDate later refuses the last two.
        QTest::addRow("year 89") << "year"
                                 << "89"
                                 << "1389"
                                 << "";
        QTest::addRow("year 9") << "year"
                                << "9"
                                << "139"
                                << "";
        QTest::addRow("year 123") << "year"
                                  << "123"
                                  << "13123"
                                  << "";
        QTest::addRow("month 7") << "month"
                                 << "7"
                                 << "07"
                                 << "";
        QTest::addRow("month 0") << "month"
                                 << "0"
                                 << "0" << kMsgMonthZero;
        QTest::addRow("month 00") << "month"
                                  << "00"
                                  << "00" << kMsgMonthZero;
        QTest::addRow("day 4") << "day"
                               << "4"
                               << "04"
                               << "";
        QTest::addRow("day 0") << "day"
                               << "0"
                               << "0" << kMsgDayZero;
    }
    void leavingCompletes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, message);
        // The text is set directly, so no typing rule runs. The Tab focus change to the after box
        // is what counts as leaving.
        QLineEdit *e = box == "year" ? m_w->year : box == "month" ? m_w->month : m_w->day;
        e->setText(typed);
        e->setFocus();
        m_w->after->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(e->text(), left);
        // A completed text leaves nothing selected, and focus stays on the after box. A refused
        // zero keeps its text, raises the warning and brings focus back with the whole text
        // selected.
        if (message.isEmpty()) {
            QVERIFY(!e->hasSelectedText());
            QVERIFY(m_seams->boxes.isEmpty());
            QCOMPARE(m_w->window.focusWidget(), m_w->after);
        } else {
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->boxes[0].text, message);
            QCOMPARE(m_seams->boxes[0].style, kWarnStyle);
            QCOMPARE(m_seams->boxes[0].title, kWarnTitle);
            QCOMPARE(m_w->window.focusWidget(), e); // back on the box, text selected
            QCOMPARE(e->selectedText(), typed);
        }
    }

    // Focus lost to a message box, a popup or another window is no leaving:
    // nothing is completed and nothing refused.
    void focusLostToAnotherWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reason");
        // ActiveWindowFocusReason and PopupFocusReason cover focus lost to another window and to a
        // popup, for each of the three boxes.
        QTest::addRow("year, window") << "year"
                                      << "89" << int(Qt::ActiveWindowFocusReason);
        QTest::addRow("month, window") << "month"
                                       << "0" << int(Qt::ActiveWindowFocusReason);
        QTest::addRow("month, popup") << "month"
                                      << "7" << int(Qt::PopupFocusReason);
        QTest::addRow("day, popup") << "day"
                                    << "0" << int(Qt::PopupFocusReason);
    }
    void focusLostToAnotherWindow()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, reason);
        QLineEdit *e = box == "year" ? m_w->year : box == "month" ? m_w->month : m_w->day;
        e->setText(typed);
        e->setFocus();
        // The FocusOut event is built and sent directly with the given reason. It must neither
        // complete the text nor raise a warning.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(e, &out);
        QCoreApplication::processEvents();
        QCOMPARE(e->text(), typed);
        QVERIFY(m_seams->boxes.isEmpty());
        // Coming back is no entering: the skip flag stays for the next real one.
        m_w->skipSelectAll = true;
        // The caret is placed inside the text, so a select-all on the matching FocusIn would show.
        // None is expected, and the flag stays set.
        e->setCursorPosition(1);
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(e, &in);
        QVERIFY(m_w->skipSelectAll);
        QVERIFY(!e->hasSelectedText());
    }

    // What the program writes into a box moves no focus and checks no month.
    void assignedTextMovesNothing()
    {
        m_w->after->setFocus();
        m_w->year->setText("1389");
        m_w->month->setText("13");
        m_w->day->setText("12");
        QCOMPARE(m_w->window.focusWidget(), m_w->after);
        QCOMPARE(m_w->month->text(), QStringLiteral("13"));
        QVERIFY(m_seams->boxes.isEmpty());
        // The day is checked whoever writes it.
        m_w->day->setText("32");
        // setText on the day runs the day check: "32" is cleared with kMsgDayBig, and focus moves
        // to the day box.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kMsgDayBig);
        QCOMPARE(m_w->day->text(), QString());
        QCOMPARE(m_w->window.focusWidget(), m_w->day);
    }

    // The factory builds the picture box: year "/ " month "/" day, named by field.
    void createBuildsThePictureBox()
    {
        QDialog window;
        bool skip = false;
        // create builds a QFrame with the first name inside window. It also builds edits with the
        // second name plus _Year, _Month and _Day, and gives the Tag only to the year edit.
        DateEntryBoxes *boxes = DateEntryBoxes::create(&window, QStringLiteral("picBeginDate"),
                                                       QStringLiteral("txtBeginDate"), &skip,
                                                       QStringLiteral("+DigitOnly"));
        QFrame *pic = window.findChild<QFrame *>("picBeginDate");
        QVERIFY(pic);
        QCOMPARE(boxes->pictureBox(), pic);
        auto *year = pic->findChild<QLineEdit *>("txtBeginDate_Year");
        auto *month = pic->findChild<QLineEdit *>("txtBeginDate_Month");
        auto *day = pic->findChild<QLineEdit *>("txtBeginDate_Day");
        QVERIFY(year && month && day);
        QCOMPARE(boxes->yearBox(), year);
        QCOMPARE(year->property("Tag").toString(), QStringLiteral("+DigitOnly"));
        QVERIFY(month->property("Tag").toString().isEmpty());
        // Two separator labels are both named LblDate, so their left-to-right order is found by
        // comparing x positions.
        const QList<QLabel *> labels = pic->findChildren<QLabel *>("LblDate");
        QCOMPARE(labels.size(), 2);
        window.resize(300, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Side by side, left to right: year, "/ ", month, "/", day.
        QLabel *first = labels[0]->x() < labels[1]->x() ? labels[0] : labels[1];
        QLabel *second = first == labels[0] ? labels[1] : labels[0];
        QCOMPARE(first->text(), QStringLiteral("/ "));
        QCOMPARE(second->text(), QStringLiteral("/"));
        QVERIFY(year->x() < first->x() && first->x() < month->x());
        QVERIFY(month->x() < second->x() && second->x() < day->x());
        // A completed five-character year shows whole.
        year->setText(QStringLiteral("13123"));
        // The year edit must be wide enough for a five-character year with more than 4 pixels to
        // spare.
        QVERIFY(year->fontMetrics().horizontalAdvance(year->text()) < year->width() - 4);
        // The window is activated, so typed keys move focus the same way as in DateWindow.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        year->clear();
        year->setFocus();
        QTest::keyClicks(year, "1389");
        QCOMPARE(window.focusWidget(), month);
        QTest::keyClicks(month, "05");
        QTest::keyClicks(day, "12");
        QCOMPARE(boxes->value(), QStringLiteral("13890512"));
    }

    // A completed year of three or five characters makes no date.
    void shortYearIsStoredEmpty()
    {
        // The year "9" becomes "139" on leaving, so value() is empty even with a valid month and
        // day.
        m_w->year->setFocus();
        QTest::keyClicks(m_w->year, "9");
        m_w->after->setFocus(Qt::TabFocusReason);
        m_w->month->setText("05");
        m_w->day->setText("12");
        QCOMPARE(m_w->boxes->value(), QString());
        m_w->year->setText("13123");
        m_w->day->setText("1");
        // joinedText gives the raw joined text "13123051", while value() refuses it because it is
        // not four, two and two characters.
        QCOMPARE(m_w->boxes->joinedText(), QStringLiteral("13123051"));
        QCOMPARE(m_w->boxes->value(), QString());
    }

    void backspaceInEmptyMonthGoesBackToYear()
    {
        m_w->year->setFocus();
        QTest::keyClicks(m_w->year, "1389");
        QCOMPARE(m_w->window.focusWidget(), m_w->month);
        // Backspace in an empty month moves to the year and deletes its last digit. The caret is
        // left at the end, and the year's focus-in selects nothing.
        QTest::keyClick(m_w->month, Qt::Key_Backspace);
        QCOMPARE(m_w->window.focusWidget(), m_w->year);
        QCOMPARE(m_w->year->text(), QStringLiteral("138"));
        QCOMPARE(m_w->year->cursorPosition(), 3);
        QVERIFY(!m_w->year->hasSelectedText());
        QVERIFY(!m_w->skipSelectAll); // used up by the year box
        // Typing the fourth digit again fills the year and moves on to the month.
        QTest::keyClicks(m_w->year, "8");
        QCOMPARE(m_w->year->text(), QStringLiteral("1388"));
        QCOMPARE(m_w->window.focusWidget(), m_w->month);
    }

    void backspaceInEmptyDayGoesBackToMonth()
    {
        m_w->month->setText("05");
        m_w->day->setFocus();
        // The same happens from the day: going back removes the month's last character and leaves
        // the caret after the remaining "0".
        QTest::keyClick(m_w->day, Qt::Key_Backspace);
        QCOMPARE(m_w->window.focusWidget(), m_w->month);
        QCOMPARE(m_w->month->text(), QStringLiteral("0"));
        QCOMPARE(m_w->month->cursorPosition(), 1);
        QVERIFY(!m_w->month->hasSelectedText());
    }

    // Backspace in a month that holds text deletes as usual, and the next year
    // or month box to get the focus keeps its caret.
    void backspaceKeepsNextSelection()
    {
        m_w->year->setText("1389");
        m_w->month->setFocus();
        QTest::keyClicks(m_w->month, "1");
        // A backspace that deletes a typed digit stays in the month and sets skipSelectAll. The
        // year's next focus-in uses the flag up and selects nothing.
        QTest::keyClick(m_w->month, Qt::Key_Backspace);
        QCOMPARE(m_w->month->text(), QString());
        QVERIFY(m_w->skipSelectAll);
        QCOMPARE(m_w->window.focusWidget(), m_w->month);
        m_w->after->setFocus(Qt::TabFocusReason);
        m_w->year->setFocus(Qt::BacktabFocusReason);
        QVERIFY(!m_w->year->hasSelectedText());
        QVERIFY(!m_w->skipSelectAll);
        // Without the flag the year box selects its text.
        m_w->after->setFocus(Qt::TabFocusReason);
        // With the flag cleared, focus-in selects the whole year text.
        m_w->year->setFocus(Qt::OtherFocusReason);
        QCOMPARE(m_w->year->selectedText(), QStringLiteral("1389"));
    }

    void daySelectsAlways()
    {
        // The day box selects all on focus-in whatever the flag says, and it leaves the flag as it
        // was.
        m_w->day->setText("12");
        m_w->skipSelectAll = true;
        m_w->day->setFocus();
        QCOMPARE(m_w->day->selectedText(), QStringLiteral("12"));
        QVERIFY(m_w->skipSelectAll); // the day box leaves the flag alone
    }

private:
    // Recreated in init and destroyed in cleanup, with the window destroyed before the Seams.
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<DateWindow> m_w;
};

QTEST_MAIN(tst_dateentryboxes)
#include "tst_dateentryboxes.moc"
