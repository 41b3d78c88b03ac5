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

// The program's historical conversions, kept to prove the calendar results against
// them: the two month tables with a leap correction, and the day-of-year method.
// Exact from 21 March 1993 to 31 December 2028 only; they drift outside that span.
QString tableMethod(const QDate &date, bool numeric);
QString dayOfYearMethod(const QDate &date, bool compact);

} // namespace shamsi

} // namespace core
