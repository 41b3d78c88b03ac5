#pragma once

#include <QDate>
#include <QString>

namespace core {

// Solar Hijri (Shamsi) dates. Results are text; an invalid date counts as today.

// Year/month/day as "yyyy/mm/dd", or the eight digits "yyyymmdd" when compact.
QString ShamsiDate(const QDate &date = QDate::currentDate(), bool compact = false);
inline QString ShamsiDate(bool compact)
{
    return ShamsiDate(QDate::currentDate(), compact);
}

// Long form "<weekday> <dd> <month name> <yyyy>", or the eight digits when numeric.
QString ShamsiDateText(const QDate &date = QDate::currentDate(), bool numeric = false);

// Completes a short year: blanks trimmed, and "13" put in front of 1 to 3 characters.
QString NormalizeYear(const QString &year);

namespace shamsi {

// A date of the Solar Hijri calendar; month 0 when there is none.
struct SolarDate
{
    int year = 0;
    int month = 0;
    int day = 0;
    bool isValid() const { return month != 0; }
};

// The calendar by the break-year rule (Borkowski), for the Solar years -61 to 3177
// that its table of break years covers. Outside those years, and for a date that
// does not exist, the results are invalid (false for isLeapYear).
SolarDate toSolar(const QDate &date);
QDate toGregorian(int year, int month, int day);
bool isLeapYear(int year);

// The program's own steps: the two month tables with a leap correction, and the
// day-of-year method. Exact, and used, from 21 March 1993 to 31 December 2028
// only; they drift outside that span, where the calendar above is used.
QString tableMethod(const QDate &date, bool numeric);
QString dayOfYearMethod(const QDate &date, bool compact);

} // namespace shamsi

} // namespace core
