#include "ShamsiDate.h"

#include <QCalendar>

#include <iterator>
#include <optional>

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

// The span in which the program's own steps give the calendar's date and are used.
bool inStepsSpan(const QDate &date)
{
    return date >= QDate(1993, 3, 21) && date <= QDate(2028, 12, 31);
}

// The calendar's date; beyond the break table only an arithmetic calendar is left.
shamsi::SolarDate calendarDate(const QDate &date)
{
    if (const shamsi::SolarDate s = shamsi::toSolar(date); s.isValid())
        return s;
    static const QCalendar arithmetic(QCalendar::System::Jalali);
    const auto p = arithmetic.partsFromDate(date);
    if (!p.isValid() || p.month < 1 || p.month > 12)
        return {};
    return {p.year, p.month, p.day};
}

// Break years of the Solar Hijri calendar: each starts a run of 33-year cycles.
constexpr int kBreaks[] = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                           1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

struct SolarYear
{
    int gregorianYear; // the Gregorian year in which the Solar year begins
    int march;         // the day of March that is its 1 Farvardin
    int sinceLeap;     // years since the last leap year; 0 for a leap year
};

// Borkowski's jalCal. Integer division truncates, as the algorithm is written.
std::optional<SolarYear> solarYear(int year)
{
    if (year < kBreaks[0] || year >= kBreaks[std::size(kBreaks) - 1])
        return std::nullopt;
    int leapSolar = -14, from = kBreaks[0], jump = 0;
    for (std::size_t i = 1; i < std::size(kBreaks); ++i) {
        const int to = kBreaks[i];
        jump = to - from;
        if (year < to)
            break;
        leapSolar += jump / 33 * 8 + jump % 33 / 4;
        from = to;
    }
    int n = year - from;
    leapSolar += n / 33 * 8 + (n % 33 + 3) / 4;
    if (jump % 33 == 4 && jump - n == 4)
        ++leapSolar;
    const int gy = year + 621;
    const int leapGregorian = gy / 4 - (gy / 100 + 1) * 3 / 4 - 150;
    if (jump - n < 6)
        n = n - jump + (jump + 4) / 33 * 33;
    int sinceLeap = ((n + 1) % 33 - 1) % 4;
    if (sinceLeap == -1)
        sinceLeap = 4;
    return SolarYear{gy, 20 + leapSolar - leapGregorian, sinceLeap};
}

} // namespace

QString ShamsiDate(const QDate &date, bool compact)
{
    const QDate d = orToday(date);
    if (inStepsSpan(d))
        return shamsi::dayOfYearMethod(d, compact);
    const shamsi::SolarDate s = calendarDate(d);
    return s.isValid() ? joinDate(s.year, s.month, s.day, compact) : QString();
}

QString ShamsiDateText(const QDate &date, bool numeric)
{
    const QDate d = orToday(date);
    if (inStepsSpan(d))
        return shamsi::tableMethod(d, numeric);
    const shamsi::SolarDate s = calendarDate(d);
    if (!s.isValid())
        return QString();
    return numeric ? joinDate(s.year, s.month, s.day, true) : longForm(d, s.year, s.month, s.day);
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

namespace shamsi {

SolarDate toSolar(const QDate &date)
{
    if (!date.isValid())
        return {};
    int year = date.year() - 621;
    const auto info = solarYear(year);
    if (!info)
        return {};
    qint64 k = QDate(info->gregorianYear, 3, info->march).daysTo(date);
    if (k >= 0) {
        if (k <= 185)
            return {year, int(k / 31) + 1, int(k % 31) + 1};
        k -= 186;
    } else {
        // Still in the year before, whose Esfand has 30 days when it was a leap year.
        --year;
        if (year < kBreaks[0])
            return {};
        k += info->sinceLeap == 1 ? 180 : 179;
    }
    return {year, int(k / 30) + 7, int(k % 30) + 1};
}

QDate toGregorian(int year, int month, int day)
{
    const auto info = solarYear(year);
    if (!info || month < 1 || month > 12 || day < 1)
        return {};
    const int length = month <= 6 ? 31 : month <= 11 ? 30 : info->sinceLeap == 0 ? 30 : 29;
    if (day > length)
        return {};
    const int sinceNowruz = month <= 7 ? (month - 1) * 31 : 186 + (month - 7) * 30;
    return QDate(info->gregorianYear, 3, info->march).addDays(sinceNowruz + day - 1);
}

bool isLeapYear(int year)
{
    const auto info = solarYear(year);
    return info && info->sinceLeap == 0;
}

} // namespace shamsi

} // namespace core
