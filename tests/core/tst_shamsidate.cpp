/*
 * Checks the Solar Hijri date functions from ShamsiDate.h, treating fixed rows, published years
 * and a day-by-day table as true. The public ShamsiDate and ShamsiDateText are checked against the
 * break-year calendar in shamsi::toSolar, toGregorian and isLeapYear. They are also checked
 * against the older shamsi::dayOfYearMethod and tableMethod, which must agree only from 1993-03-21
 * through 2028-12-31. solarYears reads tests/core/data/solar_years.txt afresh on each call, and
 * publishedYears and everyDayAgainstTable both rely on it. Invalid input, dates far outside the
 * calendar, today's default and NormalizeYear's padding each have a test of their own.
 */
#include "ShamsiDate.h"

#include <QFile>
#include <QMap>
#include <QTest>

#include <limits>

using namespace core;

class tst_shamsidate : public QObject
{
    Q_OBJECT

    struct SolarYear
    {
        // Gregorian date of 1 Farvardin of the year that keys the map.
        QDate nowruz;
        // 0 or 1, kept as an int so that 365 + leap gives the year's length in days.
        int leap = 0;
    };

    // tests/core/data/solar_years.txt: year, Gregorian date of 1 Farvardin, leap flag.
    static QMap<int, SolarYear> solarYears()
    {
        QMap<int, SolarYear> years;
        // If the file is missing, the map comes back empty and the contains() checks fail, so
        // nothing crashes.
        QFile file(QFINDTESTDATA("data/solar_years.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return years;
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            // Only single spaces separate fields, so a line with a doubled space has more than
            // three fields and is skipped.
            const QStringList f = line.split(u' ');
            if (line.startsWith(u'#') || f.size() != 3)
                continue;
            // A later line for the same year replaces an earlier one; a bad date field gives an
            // invalid QDate, which the nowruz comparisons then reject.
            years.insert(f[0].toInt(), {QDate::fromString(f[1], Qt::ISODate), f[2].toInt()});
        }
        return years;
    }

private slots:
    void shamsiDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // Each row pairs a Gregorian date with its slashed Solar form; the compact form is derived
        // from it in shamsiDate.
        QTest::addRow("24 May 2010") << QDate(2010, 5, 24) << "1389/03/03";
        QTest::addRow("20 Mar 2009, Esfand 30") << QDate(2009, 3, 20) << "1387/12/30";
        QTest::addRow("21 Mar 2009, new year") << QDate(2009, 3, 21) << "1388/01/01";
        QTest::addRow("19 Mar 2008") << QDate(2008, 3, 19) << "1386/12/29";
        QTest::addRow("20 Mar 2008, new year") << QDate(2008, 3, 20) << "1387/01/01";
        QTest::addRow("29 Feb 2008") << QDate(2008, 2, 29) << "1386/12/10";
        QTest::addRow("31 Dec 2012") << QDate(2012, 12, 31) << "1391/10/11";
        QTest::addRow("1 Jan 2013") << QDate(2013, 1, 1) << "1391/10/12";
        QTest::addRow("1 Jan 2010") << QDate(2010, 1, 1) << "1388/10/11";
        QTest::addRow("21 Jan 2010") << QDate(2010, 1, 21) << "1388/11/01";
        QTest::addRow("20 Feb 2010") << QDate(2010, 2, 20) << "1388/12/01";
        QTest::addRow("22 Dec 2010") << QDate(2010, 12, 22) << "1389/10/01";
        QTest::addRow("21 Mar 1993, first day checked") << QDate(1993, 3, 21) << "1372/01/01";
        QTest::addRow("31 Dec 2028, last day checked") << QDate(2028, 12, 31) << "1407/10/11";
        // From 2029 onward the calendar's answer is expected, not the old steps'; 2030-03-20
        // landing on Esfand 30 makes 1408 a leap year.
        QTest::addRow("20 Mar 2029, calendar wins") << QDate(2029, 3, 20) << "1408/01/01";
        QTest::addRow("20 Mar 2030, calendar wins") << QDate(2030, 3, 20) << "1408/12/30";
        QTest::addRow("21 Mar 1900") << QDate(1900, 3, 21) << "1279/01/01";
        QTest::addRow("20 Mar 2058, Esfand 30 of 1436") << QDate(2058, 3, 20) << "1436/12/30";
        QTest::addRow("21 Mar 2058") << QDate(2058, 3, 21) << "1437/01/01";
        QTest::addRow("20 Mar 2091, Esfand 30 of 1469") << QDate(2091, 3, 20) << "1469/12/30";
        QTest::addRow("20 Mar 2124, Esfand 30 of 1502") << QDate(2124, 3, 20) << "1502/12/30";
        QTest::addRow("31 Dec 2200") << QDate(2200, 12, 31) << "1579/10/10";
    }
    void shamsiDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        // For example, "1389/03/03" becomes "13890303", the form both functions must give when
        // asked for it with true.
        QString compact = expected;
        compact.remove(u'/');
        // No flag and false give the same slashed form.
        QCOMPARE(ShamsiDate(date), expected);
        QCOMPARE(ShamsiDate(date, false), expected);
        QCOMPARE(ShamsiDate(date, true), compact);
        QCOMPARE(ShamsiDateText(date, true), compact);
    }

    void longForm_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // Monday, 3 Khordad 1389.
        QTest::addRow("24 May 2010")
            << QDate(2010, 5, 24) << QStringLiteral("دوشنبه 03 خرداد 1389");
        // Friday, Esfand 30 of a leap year.
        QTest::addRow("20 Mar 2009") << QDate(2009, 3, 20) << QStringLiteral("جمعه 30 اسفند 1387");
        // Saturday, 1 Farvardin.
        QTest::addRow("21 Mar 2009")
            << QDate(2009, 3, 21) << QStringLiteral("شنبه 01 فروردين 1388");
        // Sunday, 11 Dey.
        QTest::addRow("1 Jan 2012") << QDate(2012, 1, 1) << QStringLiteral("يكشنبه 11 دي 1390");
        // Tuesday, two-word weekday name.
        QTest::addRow("22 Dec 2009") << QDate(2009, 12, 22) << QStringLiteral("سه شنبه 01 دي 1388");
        // Outside the old steps' span: Wednesday, Esfand 30 of 1436; Wednesday, 1 Farvardin 1279.
        QTest::addRow("20 Mar 2058")
            << QDate(2058, 3, 20) << QStringLiteral("چهارشنبه 30 اسفند 1436");
        QTest::addRow("21 Mar 1900")
            << QDate(1900, 3, 21) << QStringLiteral("چهارشنبه 01 فروردين 1279");
    }
    void longForm()
    {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        // ShamsiDateText with no flag and with false must give the same long form.
        QCOMPARE(ShamsiDateText(date), expected);
        QCOMPARE(ShamsiDateText(date, false), expected);
    }

    void todayByDefault()
    {
        const QDate today = QDate::currentDate();
        // No argument and an invalid QDate both mean today's date.
        QCOMPARE(ShamsiDate(), ShamsiDate(today));
        QCOMPARE(ShamsiDate(true), ShamsiDate(today, true));
        QCOMPARE(ShamsiDateText(), ShamsiDateText(today));
        QCOMPARE(ShamsiDate(QDate()), ShamsiDate(today));
        QCOMPARE(ShamsiDateText(QDate(), true), ShamsiDate(today, true));
        // Ten characters, e.g. "1403/01/01", for a four-digit year with slashes.
        QCOMPARE(ShamsiDate().size(), 10);
    }

    // Every day of the span the program has always served agrees with its old steps.
    void agreesWithHistoricalStepsEveryDay()
    {
        // Counts the loop's days so the final compare proves no day was skipped.
        int days = 0;
        for (QDate d(1993, 3, 21); d <= QDate(2028, 12, 31); d = d.addDays(1), ++days) {
            const QString where = d.toString(Qt::ISODate);
            // dayOfYearMethod backs ShamsiDate, and tableMethod backs ShamsiDateText; the last
            // check ties the two public functions to each other.
            QVERIFY2(ShamsiDate(d, false) == shamsi::dayOfYearMethod(d, false), qPrintable(where));
            QVERIFY2(ShamsiDate(d, true) == shamsi::dayOfYearMethod(d, true), qPrintable(where));
            QVERIFY2(ShamsiDateText(d, false) == shamsi::tableMethod(d, false), qPrintable(where));
            QVERIFY2(ShamsiDateText(d, true) == shamsi::tableMethod(d, true), qPrintable(where));
            QVERIFY2(ShamsiDateText(d, true) == ShamsiDate(d, true), qPrintable(where));
        }
        QCOMPARE(days, QDate(1993, 3, 21).daysTo(QDate(2028, 12, 31)) + 1);
    }

    // The break-year calendar equals the old steps in their span, so nothing
    // jumps where one gives way to the other.
    void calendarAgreesWithStepsInSpan()
    {
        for (QDate d(1993, 3, 21); d <= QDate(2028, 12, 31); d = d.addDays(1)) {
            const shamsi::SolarDate s = shamsi::toSolar(d);
            // Year padded to four digits, month and day to two, so the result is comparable with
            // the compact old-step string.
            QVERIFY2(QStringLiteral("%1%2%3")
                             .arg(s.year, 4, 10, QLatin1Char('0'))
                             .arg(s.month, 2, 10, QLatin1Char('0'))
                             .arg(s.day, 2, 10, QLatin1Char('0')) ==
                         shamsi::dayOfYearMethod(d, true),
                     qPrintable(d.toString(Qt::ISODate)));
        }
    }

    // Leap years and new years as the published calendars give them.
    void publishedYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QDate>("nowruz");
        QTest::addRow("1279") << 1279 << false << QDate(1900, 3, 21);
        QTest::addRow("1370") << 1370 << true << QDate(1991, 3, 21);
        QTest::addRow("1375") << 1375 << true << QDate(1996, 3, 20);
        QTest::addRow("1399") << 1399 << true << QDate(2020, 3, 20);
        QTest::addRow("1403") << 1403 << true << QDate(2024, 3, 20);
        QTest::addRow("1404") << 1404 << false << QDate(2025, 3, 21);
        QTest::addRow("1436") << 1436 << true << QDate(2057, 3, 20);
        QTest::addRow("1437") << 1437 << false << QDate(2058, 3, 21);
        QTest::addRow("1469") << 1469 << true << QDate(2090, 3, 20);
        QTest::addRow("1470") << 1470 << false << QDate(2091, 3, 21);
        QTest::addRow("1502") << 1502 << true << QDate(2123, 3, 21);
        QTest::addRow("1503") << 1503 << false << QDate(2124, 3, 21);
    }
    void publishedYears()
    {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QFETCH(QDate, nowruz);
        // 1 Farvardin in compact form; e.g. 1404 gives "14040101".
        const QString first = QString::number(year) + QStringLiteral("0101");
        // The day before Nowruz is in Esfand of the previous year, so only its first six
        // characters, e.g. "140312", are fixed.
        const QString last = QString::number(year - 1) + QStringLiteral("12");
        QCOMPARE(shamsi::isLeapYear(year), leap);
        QCOMPARE(shamsi::toGregorian(year, 1, 1), nowruz);
        QCOMPARE(ShamsiDate(nowruz, true), first);
        QCOMPARE(ShamsiDateText(nowruz, true), first);
        QCOMPARE(ShamsiDate(nowruz.addDays(-1), true).left(6), last);
        // 365 + leap days after Nowruz is the next Nowruz: 1403 is leap, so 366 days after
        // 2024-03-20 is 2025-03-21, the 1404 row.
        QCOMPARE(ShamsiDate(nowruz.addDays(365 + leap), true), QString::number(year + 1) + "0101");
        // Esfand 30 exists only in leap years.
        QCOMPARE(shamsi::toGregorian(year, 12, 30).isValid(), leap);

        // The table the day-by-day test reads says the same.
        const auto table = solarYears();
        QVERIFY(table.contains(year));
        QCOMPARE(table.value(year).nowruz, nowruz);
        QCOMPARE(table.value(year).leap, leap);
    }

    // Every day of 1900 to 2200 against a table of new years and leap years
    // made apart from the program (tests/core/data/make_solar_years.py), walked
    // one Solar day at a time; both directions, each the inverse of the other.
    void everyDayAgainstTable()
    {
        const auto table = solarYears();
        // 1278 lets the walk start before 1900-01-01; 1580 keeps the table's last gap checked past
        // 2200.
        QVERIFY(table.contains(1278) && table.contains(1580));
        // The table must be self-consistent: each gap between new years is 365 or 366 by its own
        // leap flag.
        for (auto it = table.begin(); std::next(it) != table.end(); ++it)
            QCOMPARE(it->nowruz.daysTo(std::next(it)->nowruz), 365 + it->leap);

        // The Solar counters start at 1 Farvardin 1278 and advance by hand, independently of the
        // code under test.
        int year = 1278, month = 1, day = 1, checked = 0;
        for (QDate g = table.value(1278).nowruz; g <= QDate(2200, 12, 31); g = g.addDays(1)) {
            // Days before 1900 only move the counters; 1900-01-01 falls inside 1278, since 1279
            // begins on 1900-03-21.
            if (g >= QDate(1900, 1, 1)) {
                const QString where = g.toString(Qt::ISODate);
                const QString compact = QStringLiteral("%1%2%3")
                                            .arg(year)
                                            .arg(month, 2, 10, QLatin1Char('0'))
                                            .arg(day, 2, 10, QLatin1Char('0'));
                const shamsi::SolarDate s = shamsi::toSolar(g);
                QVERIFY2(s.year == year && s.month == month && s.day == day, qPrintable(where));
                QVERIFY2(shamsi::toGregorian(year, month, day) == g, qPrintable(where));
                QVERIFY2(ShamsiDate(g, true) == compact, qPrintable(where));
                QVERIFY2(ShamsiDateText(g, true) == compact, qPrintable(where));
                QVERIFY2(ShamsiDate(g, false) ==
                             compact.left(4) + u'/' + compact.mid(4, 2) + u'/' + compact.right(2),
                         qPrintable(where));
                ++checked;
            }
            // Months 1 to 6 have 31 days, 7 to 11 have 30, and Esfand has 29 plus the leap flag.
            const int length = month <= 6 ? 31 : month <= 11 ? 30 : 29 + table.value(year).leap;
            // The day after each month's last must be rejected; this runs every day, also before
            // 1900.
            QVERIFY2(!shamsi::toGregorian(year, month, length + 1).isValid(),
                     qPrintable(g.toString(Qt::ISODate)));
            if (++day > length) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                    // At each rollover the next Gregorian day must be the table's Nowruz of the
                    // new year.
                    QCOMPARE(g.addDays(1), table.value(year).nowruz);
                }
            }
        }
        // Every day from 1900-01-01 through 2200-12-31 must have been checked once.
        QCOMPARE(checked, QDate(1900, 1, 1).daysTo(QDate(2200, 12, 31)) + 1);
    }

    void invalidSolarDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addRow("month 0") << 1403 << 0 << 1;
        QTest::addRow("month 13") << 1403 << 13 << 1;
        QTest::addRow("day 0") << 1403 << 1 << 0;
        QTest::addRow("negative day") << 1403 << 1 << -5;
        QTest::addRow("Farvardin 32") << 1403 << 1 << 32;
        QTest::addRow("Mehr 31") << 1403 << 7 << 31;
        QTest::addRow("Esfand 30, common year") << 1404 << 12 << 30;
        QTest::addRow("Esfand 30 of 1437") << 1437 << 12 << 30;
        // -62 and 3178 lie just past the years outsideTheCalendar shows are accepted, -61 and
        // 3177.
        QTest::addRow("before the break table") << -62 << 1 << 1;
        QTest::addRow("after the break table") << 3178 << 1 << 1;
        // Integer extremes must give an invalid date rather than overflow inside the conversion.
        QTest::addRow("smallest int") << std::numeric_limits<int>::min() << 1 << 1;
        QTest::addRow("largest int") << std::numeric_limits<int>::max() << 12 << 29;
        QTest::addRow("all largest")
            << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
            << std::numeric_limits<int>::max();
    }
    void invalidSolarDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        // Every row must give an invalid QDate.
        QVERIFY(!shamsi::toGregorian(year, month, day).isValid());
    }

    void outsideTheCalendar()
    {
        // A null QDate has no Solar date.
        QVERIFY(!shamsi::toSolar(QDate()).isValid());
        QVERIFY(!shamsi::isLeapYear(-62));
        QVERIFY(!shamsi::isLeapYear(3178));
        QVERIFY(!shamsi::isLeapYear(std::numeric_limits<int>::min()));
        // -61 and 3177 are the first and last years the calendar still converts.
        QCOMPARE(shamsi::toGregorian(-61, 1, 1).isValid(), true);
        QCOMPARE(shamsi::toGregorian(3177, 12, 29).isValid(), true);
        // Far outside the break table the procedures still answer a date, not nothing.
        for (const QDate &d : {QDate(1, 1, 1), QDate(400, 2, 29), QDate(-4713, 1, 1),
                               QDate(9999, 12, 31), QDate(100000, 6, 1)}) {
            // Far dates have no calendar answer, yet ShamsiDate and ShamsiDateText still return a
            // non-empty string, and both agree in compact form.
            QVERIFY(!shamsi::toSolar(d).isValid());
            const QString compact = ShamsiDate(d, true);
            QVERIFY2(!compact.isEmpty(), qPrintable(d.toString(Qt::ISODate)));
            QCOMPARE(ShamsiDateText(d, true), compact);
            QVERIFY(!ShamsiDateText(d, false).isEmpty());
        }
    }

    // Just outside the span the old steps drift; the calendar's date is given.
    void historicalStepsDriftOutside()
    {
        // On 2029-01-01 tableMethod is a day behind: Dey 11 against the calendar's Dey 12.
        QCOMPARE(shamsi::tableMethod(QDate(2029, 1, 1), true), QStringLiteral("14071011"));
        QCOMPARE(ShamsiDateText(QDate(2029, 1, 1), true), QStringLiteral("14071012"));
        // dayOfYearMethod calls 2029-03-20 Esfand 30 of 1407, where the calendar starts 1408.
        QCOMPARE(shamsi::dayOfYearMethod(QDate(2029, 3, 20), false), QStringLiteral("1407/12/30"));
        QCOMPARE(ShamsiDate(QDate(2029, 3, 20)), QStringLiteral("1408/01/01"));
        // Before the span it goes the other way: 1993-03-20 becomes Esfand 30 where the calendar
        // says Esfand 29.
        QCOMPARE(shamsi::dayOfYearMethod(QDate(1993, 3, 20), true), QStringLiteral("13711230"));
        QCOMPARE(ShamsiDate(QDate(1993, 3, 20), true), QStringLiteral("13711229"));
    }

    void normalizeYear_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // After spaces are trimmed, one to three characters get "13" prefixed ("89" to "1389", "5"
        // to "135", "389" to "13389"). Four or more stay as they are, and empty stays empty.
        QTest::addRow("two digits") << "89"
                                    << "1389";
        QTest::addRow("blanks around") << "  1389 "
                                       << "1389";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("only blanks") << "   "
                                     << "";
        QTest::addRow("one digit") << "5"
                                   << "135";
        QTest::addRow("three digits") << "389"
                                      << "13389";
        QTest::addRow("four digits") << "1390"
                                     << "1390";
        QTest::addRow("longer") << "13900"
                                << "13900";
        QTest::addRow("two digits, blanks") << " 90 "
                                            << "1390";
        // Only spaces are trimmed, so "\t90" keeps its tab, counts three characters and gets the
        // prefix.
        QTest::addRow("a tab is no blank") << "\t90"
                                           << "13\t90";
    }
    void normalizeYear()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeYear(input), expected);
    }
};

// Nothing here draws, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_shamsidate)
#include "tst_shamsidate.moc"
