#include "ShamsiDate.h"

#include <QTest>

using namespace core;

class tst_shamsidate : public QObject
{
    Q_OBJECT

private slots:
    void shamsiDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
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
        QTest::addRow("20 Mar 2029, calendar wins") << QDate(2029, 3, 20) << "1408/01/01";
        QTest::addRow("20 Mar 2030, calendar wins") << QDate(2030, 3, 20) << "1408/12/30";
    }
    void shamsiDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QString compact = expected;
        compact.remove(u'/');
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
    }
    void longForm()
    {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(ShamsiDateText(date), expected);
        QCOMPARE(ShamsiDateText(date, false), expected);
    }

    void todayByDefault()
    {
        const QDate today = QDate::currentDate();
        QCOMPARE(ShamsiDate(), ShamsiDate(today));
        QCOMPARE(ShamsiDate(true), ShamsiDate(today, true));
        QCOMPARE(ShamsiDateText(), ShamsiDateText(today));
        QCOMPARE(ShamsiDate(QDate()), ShamsiDate(today));
        QCOMPARE(ShamsiDateText(QDate(), true), ShamsiDate(today, true));
        QCOMPARE(ShamsiDate().size(), 10);
    }

    // Every day of the span the program has always served agrees with its old steps.
    void agreesWithHistoricalStepsEveryDay()
    {
        int days = 0;
        for (QDate d(1993, 3, 21); d <= QDate(2028, 12, 31); d = d.addDays(1), ++days) {
            const QString where = d.toString(Qt::ISODate);
            QVERIFY2(ShamsiDate(d, false) == shamsi::dayOfYearMethod(d, false), qPrintable(where));
            QVERIFY2(ShamsiDate(d, true) == shamsi::dayOfYearMethod(d, true), qPrintable(where));
            QVERIFY2(ShamsiDateText(d, false) == shamsi::tableMethod(d, false), qPrintable(where));
            QVERIFY2(ShamsiDateText(d, true) == shamsi::tableMethod(d, true), qPrintable(where));
            QVERIFY2(ShamsiDateText(d, true) == ShamsiDate(d, true), qPrintable(where));
        }
        QCOMPARE(days, QDate(1993, 3, 21).daysTo(QDate(2028, 12, 31)) + 1);
    }

    // Just outside the span the old steps drift; the calendar's date is given.
    void historicalStepsDriftOutside()
    {
        QCOMPARE(shamsi::tableMethod(QDate(2029, 1, 1), true), QStringLiteral("14071011"));
        QCOMPARE(ShamsiDateText(QDate(2029, 1, 1), true), QStringLiteral("14071012"));
        QCOMPARE(shamsi::dayOfYearMethod(QDate(2029, 3, 20), false), QStringLiteral("1407/12/30"));
        QCOMPARE(ShamsiDate(QDate(2029, 3, 20)), QStringLiteral("1408/01/01"));
        QCOMPARE(shamsi::dayOfYearMethod(QDate(1993, 3, 20), true), QStringLiteral("13711230"));
        QCOMPARE(ShamsiDate(QDate(1993, 3, 20), true), QStringLiteral("13711229"));
    }

    void normalizeYear_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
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

QTEST_GUILESS_MAIN(tst_shamsidate)
#include "tst_shamsidate.moc"
