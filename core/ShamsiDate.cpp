#include "ShamsiDate.h"

#include <QCalendar>

namespace core {

namespace {

// Sunday first, as QDate::dayOfWeek() % 7 indexes them.
const char16_t *const kWeekdayNames[7] = {u"يكشنبه",  u"دوشنبه", u"سه شنبه", u"چهارشنبه",
                                          u"پنجشنبه", u"جمعه",   u"شنبه"};

const char16_t *const kMonthNames[12] = {u"فروردين", u"ارديبهشت", u"خرداد", u"تير",
                                         u"مرداد",   u"شهريور",   u"مهر",   u"آبان",
                                         u"آذر",     u"دي",       u"بهمن",  u"اسفند"};

QDate orToday(const QDate &date)
{
    return date.isValid() ? date : QDate::currentDate();
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString joinDate(int year, int month, int day, bool compact)
{
    const QString y = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return compact ? y + twoDigits(month) + twoDigits(day)
                   : y + u'/' + twoDigits(month) + u'/' + twoDigits(day);
}

QString longForm(const QDate &date, int year, int month, int day)
{
    return QString::fromUtf16(kWeekdayNames[date.dayOfWeek() % 7]) + u' ' + twoDigits(day) + u' ' +
           QString::fromUtf16(kMonthNames[month - 1]) + u' ' + QString::number(year);
}

QCalendar::YearMonthDay jalali(const QDate &date)
{
    static const QCalendar calendar(QCalendar::System::Jalali);
    return calendar.partsFromDate(date);
}

} // namespace

QString ShamsiDate(const QDate &date, bool compact)
{
    const auto p = jalali(orToday(date));
    return joinDate(p.year, p.month, p.day, compact);
}

QString ShamsiDateText(const QDate &date, bool numeric)
{
    const QDate d = orToday(date);
    const auto p = jalali(d);
    return numeric ? joinDate(p.year, p.month, p.day, true) : longForm(d, p.year, p.month, p.day);
}

QString NormalizeYear(const QString &year)
{
    // Blanks only, as the year boxes' Trim takes them.
    qsizetype b = 0, e = year.size();
    while (b < e && year.at(b) == u' ')
        ++b;
    while (e > b && year.at(e - 1) == u' ')
        --e;
    const QString t = year.mid(b, e - b);
    return !t.isEmpty() && t.size() < 4 ? QStringLiteral("13") + t : t;
}

namespace shamsi {

QString tableMethod(const QDate &date, bool numeric)
{
    // Indexed by the Gregorian month: the last day still in the Solar month running on
    // the 1st, the Solar day of the 1st, and that Solar month.
    static const int kBoundary[12] = {20, 19, 20, 20, 21, 21, 22, 22, 22, 22, 21, 21};
    static const int kStart[12] = {11, 12, 10, 12, 11, 11, 10, 10, 10, 9, 10, 10};
    static const int kMonth[12] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    const QDate g = orToday(date);
    const int y = g.year(), m = g.month(), d = g.day();
    const bool gLeap = (y % 4 == 0) && !(y % 100 == 0 && y % 400 != 0);
    const int s = y - 622;
    const int c = (s - 22) % 33;
    const bool sLeap = c % 4 == 0 && c != 32;

    int b = kBoundary[m - 1], t = kStart[m - 1], extra = 0;
    if (gLeap && !sLeap) {
        if (m >= 3) {
            --b;
            ++t;
        }
    } else if (!gLeap && sLeap) {
        if (m <= 2)
            --b;
        if (m <= 3)
            ++t;
    } else if (gLeap && sLeap) {
        if (m == 3)
            extra = 1;
    }

    int month = kMonth[m - 1], day;
    if (d >= 1 && d <= b) {
        day = d + t - 1 + extra;
    } else {
        month = month == 12 ? 1 : month + 1;
        day = d - b;
    }
    const int year = (m > 3 || (m == 3 && d > b)) ? s + 1 : s;
    if (numeric)
        return QString::number(year) + twoDigits(month) + twoDigits(day);
    return longForm(g, year, month, day);
}

QString dayOfYearMethod(const QDate &date, bool compact)
{
    const QDate g = orToday(date);
    const int y = g.year();
    int n = g.dayOfYear();
    if ((y - 1) % 4 == 0)
        ++n;
    int sy = n < 80 ? y - 622 : y - 621;

    if (n < 21)
        return joinDate(sy, 10, n + 10, compact);
    n -= 20;
    if (n < 31)
        return joinDate(sy, 11, n, compact);
    const int e = (sy - 1) % 4 == 3 ? 1 : 0;
    n -= 30;
    if (n < 30 + e) {
        if (n == 30)
            sy = y - 622; // the last day of the Solar year that began the Gregorian one
        return joinDate(sy, 12, n, compact);
    }
    n -= 29 + e;
    for (int month = 1; month <= 9; ++month) {
        const int length = month <= 6 ? 31 : 30;
        if (n <= length)
            return joinDate(sy, month, n, compact);
        n -= length;
    }
    return joinDate(sy, 10, n, compact);
}

} // namespace shamsi

} // namespace core
