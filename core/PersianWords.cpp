/*
 * Spells whole rial amounts in Persian words. amountWords splits a number into groups of three
 * digits, has ThreeDigitsToPersianWords spell each nonzero group, and joins the groups with their
 * group names and kAnd. The text overload strips separators and checks the digits. It then hands
 * on -1, which has no words, for any text that is not a number, and kLargest + 1, which overflows
 * to asterisks, for a number too long for 64 bits.
 */
#include "PersianWords.h"

namespace core {

namespace {

const char16_t *const kOnes[20] = {u"",       u"يك",     u"دو",     u"سه",    u"چهار",
                                   u"پنج",    u"شش",     u"هفت",    u"هشت",   u"نه",
                                   u"ده",     u"يازده",  u"دوازده", u"سيزده", u"چهارده",
                                   u"پانزده", u"شانزده", u"هفده",   u"هيجده", u"نوزده"};
const char16_t *const kTens[10] = {u"",      u"ده",  u"بيست",  u"سي",    u"چهل",
                                   u"پنجاه", u"شصت", u"هفتاد", u"هشتاد", u"نود"};
const char16_t *const kHundreds[10] = {u"",      u"يكصد", u"دويست", u"سيصد",  u"چهارصد",
                                       u"پانصد", u"ششصد", u"هفتصد", u"هشتصد", u"نهصد"};

const QString kAnd = QString::fromUtf16(u" و ");
const QString kThousand = QString::fromUtf16(u" هزار");
const QString kMillion = QString::fromUtf16(u" ميليون ");
const QString kBillion = QString::fromUtf16(u" ميليارد ");
const QString kZero = QString::fromUtf16(u"صفر");
const QString kOverflow = QString(27, u'*');

// This is the largest amount that has words, so g, the thousand-millions group, stays within 0 to
// 999.
constexpr qint64 kLargest = 999999999999LL;

// Each group here is 0 to 999, so the int cast loses nothing. A zero group gives empty text, so
// the callers test a group before adding it.
QString words(qint64 group)
{
    return ThreeDigitsToPersianWords(int(group));
}

QString amountWords(qint64 x)
{
    if (x == 0)
        return kZero;
    if (x < 0)
        return QString();
    if (x > kLargest)
        return kOverflow;
    if (x <= 999)
        return words(x);

    const qint64 a = x % 1000;           // units
    const qint64 b = x / 1000 % 1000;    // thousands
    const qint64 m = x / 1000000 % 1000; // millions
    const qint64 g = x / 1000000000;     // thousand millions
    if (x <= 999999)
        return a == 0 ? words(b) + kThousand : words(b) + kThousand + kAnd + words(a);

    QString w;
    // Example 1,002,003: g is 0, m is 1, b is 2 and a is 3. The millions group starts the text,
    // and the thousands and units groups follow, each after kAnd.
    if (g != 0) {
        w = words(g) + kBillion;
        if (m != 0)
            w += kAnd + words(m) + kMillion;
    } else {
        w = words(m) + kMillion;
    }
    if (b != 0)
        w += kAnd + words(b) + kThousand;
    if (a != 0)
        w += kAnd + words(a);
    return w;
}

} // namespace

QString ThreeDigitsToPersianWords(int n)
{
    if (n <= 0 || n > 999)
        return QString();
    // Example 345: u is 5, t is 45 and h is 3, which joins kHundreds[3], kTens[4] and kOnes[5].
    // Below 20, t itself indexes kOnes, so 312 gives the hundreds word and kOnes[12].
    const int u = n % 10, t = n % 100, h = n / 100;
    const QString hundreds = QString::fromUtf16(kHundreds[h]);
    if (t >= 20) {
        const QString tens = QString::fromUtf16(kTens[t / 10]);
        const QString ones = QString::fromUtf16(kOnes[u]);
        QString w = h == 0 ? tens : hundreds + kAnd + tens;
        if (u != 0)
            w += kAnd + ones;
        return w;
    }
    if (h == 0)
        return QString::fromUtf16(kOnes[t]);
    return t == 0 ? hundreds : hundreds + kAnd + QString::fromUtf16(kOnes[t]);
}

QString AmountToPersianWords(qint64 amount, const QString &unit)
{
    return amountWords(amount) + u' ' + unit;
}

QString AmountToPersianWords(const QString &amountText, const QString &unit)
{
    QString t = amountText;
    // "1,234" becomes "1234". A text of only commas and blanks ends up empty and counts as zero.
    t.remove(u',');
    t = t.trimmed();
    if (t.isEmpty())
        return AmountToPersianWords(qint64(0), unit);

    const bool negative = t.startsWith(u'-');
    const QStringView digits = QStringView(t).mid(negative || t.startsWith(u'+') ? 1 : 0);
    if (digits.isEmpty())
        return AmountToPersianWords(qint64(-1), unit);
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return AmountToPersianWords(qint64(-1), unit);
    }
    bool ok = false;
    const qint64 x = digits.toLongLong(&ok);
    // With a minus sign only "-0" keeps words, as zero. Every other negative, and any failed
    // parse, becomes -1.
    if (negative)
        return AmountToPersianWords(ok && x == 0 ? qint64(0) : qint64(-1), unit);
    // Too many digits for 64 bits is still more than the largest amount in words.
    return AmountToPersianWords(ok ? x : kLargest + 1, unit);
}

} // namespace core
