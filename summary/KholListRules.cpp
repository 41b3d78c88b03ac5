/*
 * Normalizes the text of the summary list's amount boxes and reads payment method codes for the
 * window's rules. wholeNumberDigits is the shared gate: it trims the text, drops commas and
 * accepts only the digits 0 to 9. With no sign, point or letter allowed, FormatAmountBox,
 * NonCashWithoutAmount and PaidAmountWords all work on plain digit strings. PaymentMethodNumber
 * reads the method code on its own, from its leading digits, and PaymentMethodFor turns that
 * number into flags.
 */
#include "KholListRules.h"

#include "FormHelpers.h"
#include "KholListTexts.h"
#include "PersianWords.h"

namespace summary {

namespace {

// The digits of a box's text without separators and surrounding blanks; empty
// when the text is not a whole number.
QString wholeNumberDigits(const QString &text)
{
    QString t = core::TrimBlanks(text);
    t.remove(u',');
    if (t.isEmpty())
        return {};
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return {};
    return t;
}

} // namespace

QString FormatAmountBox(const QString &text)
{
    QString digits = wholeNumberDigits(text);
    if (digits.isEmpty())
        return core::TrimBlanks(text).isEmpty() ? QString() : text;
    int first = 0;
    // Leading zeros go, but the last digit is always kept: "0012" becomes "12" and "000" becomes
    // "0".
    while (first < digits.size() - 1 && digits.at(first) == u'0')
        ++first;
    digits = digits.mid(first);
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        // A comma goes before digit i when the digits left from i are a multiple of three: in
        // "12345", i=2 leaves 3, giving "12,345".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits.at(i);
    }
    return out;
}

int PaymentMethodNumber(const QString &code)
{
    int i = 0;
    while (i < code.size() && code.at(i) == u' ')
        ++i;
    int n = 0;
    // Reading stops once n reaches 100000, so n stays within six digits and never overflows:
    // "12abc" gives 12, and "abc" gives 0.
    for (; i < code.size() && code.at(i) >= u'0' && code.at(i) <= u'9' && n < 100000; ++i)
        n = n * 10 + (code.at(i).unicode() - u'0');
    return n;
}

PaymentMethodState PaymentMethodFor(const QString &code)
{
    PaymentMethodState s;
    if (core::TrimBlanks(code).isEmpty())
        return s;
    switch (PaymentMethodNumber(code)) {
    case 1:
        s.known = s.clearCheque = s.paidEnabled = true;
        break;
    case 2:
        s.known = s.chequeEnabled = s.paidEnabled = true;
        break;
    case 3:
        s.known = s.clearCheque = s.paidZero = true;
        break;
    default:
        break;
    }
    return s;
}

bool NonCashWithoutAmount(const QString &methodCode, const QString &paidText)
{
    if (PaymentMethodNumber(methodCode) != 2)
        return false;
    const QString digits = wholeNumberDigits(paidText);
    // No digits (empty text, or text that is not a whole number) skips the loop, so such text
    // counts as a zero amount.
    for (QChar c : digits)
        if (c != u'0')
            return false;
    return true;
}

QString PaidAmountWords(const QString &paidText)
{
    const QString digits = wholeNumberDigits(paidText);
    // The 15-digit limit keeps toLongLong within qint64.
    if (digits.isEmpty() || digits.size() > 15)
        return {};
    return core::AmountToPersianWords(digits.toLongLong(), kUnitRial);
}

} // namespace summary
