/*
 * Turns the text of amount boxes into numbers and back, and derives a row's totals. leadingDigits
 * is the single parser: AmountValue, FormatAmountText and AmountColumnText all read a text through
 * it, so they agree on which characters count. DeriveAmounts combines the sum helpers according to
 * the exemption kind.
 */
#include "SalaryAmounts.h"

#include "PersianWords.h"
#include "SalaryTexts.h"

namespace salaries {

namespace {

// The digits of a box's text up to its first character that is neither a
// digit, a separator nor a blank, leading zeros dropped.
QString leadingDigits(const QString &text)
{
    // For example, "0 012,3a4" gives "123": the zeros are dropped, the blank and comma skipped,
    // and reading stops at "a".
    QString digits;
    for (QChar ch : text) {
        if (ch == QLatin1Char(',') || ch == QLatin1Char(' '))
            continue;
        const int d = ch.digitValue();
        if (d < 0)
            break;
        if (digits.isEmpty() && d == 0)
            continue;
        // digitValue accepts a decimal digit of any script; rewriting it as an ASCII digit lets
        // toLongLong read the result.
        digits.append(QChar(u'0' + d));
    }
    return digits;
}

// Only the first character other than a comma or blank decides, so "a12" has no digit while " ,7"
// has one.
bool hasDigit(const QString &text)
{
    for (QChar ch : text) {
        if (ch == QLatin1Char(',') || ch == QLatin1Char(' '))
            continue;
        return ch.digitValue() >= 0;
    }
    return false;
}

} // namespace

std::optional<qint64> AmountValue(const QString &text)
{
    const QString digits = leadingDigits(text);
    // Eleven digits or more would exceed kMaxAmount, so they give no value; ten nines give
    // 9999999999, which fits.
    if (digits.size() > kMaxAmountDigits)
        return std::nullopt;
    return digits.isEmpty() ? 0 : digits.toLongLong();
}

qint64 AmountOrZero(const QString &text)
{
    return AmountValue(text).value_or(0);
}

QString FormatAmountText(const QString &text)
{
    // "abc" stays empty while "000" becomes "0": hasDigit sees a digit, but leadingDigits drops
    // every zero.
    if (!hasDigit(text))
        return QString();
    QString digits = leadingDigits(text);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    QString out;
    const int n = digits.size();
    // A comma goes before each digit that has a multiple of three digits after it; for "1234567"
    // (n = 7) commas go before i = 1 and i = 4, giving "1,234,567".
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(QLatin1Char(','));
        out.append(digits.at(i));
    }
    return out;
}

QString AmountColumnText(const QString &text)
{
    const QString digits = leadingDigits(text);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

ExemptionKind ExemptionKindFromCode(const QVariant &code)
{
    // The trimmed code is read as an integer: " 1 " gives KTosehe, while an empty, null or
    // non-numeric code fails to parse and falls through to Moaf, as does any number other than 0
    // or 1.
    const QString t = code.isNull() ? QString() : code.toString().trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok && n == 0)
        return ExemptionKind::GMoaf;
    if (ok && n == 1)
        return ExemptionKind::KTosehe;
    return ExemptionKind::Moaf;
}

QString ExemptionKindName(ExemptionKind kind)
{
    switch (kind) {
    case ExemptionKind::GMoaf:
        return QStringLiteral("GMoaf");
    case ExemptionKind::KTosehe:
        return QStringLiteral("KTosehe");
    case ExemptionKind::Moaf:
        return QStringLiteral("Moaf");
    case ExemptionKind::None:
        break;
    }
    return QString();
}

QString ExemptionKindCaption(ExemptionKind kind)
{
    switch (kind) {
    case ExemptionKind::GMoaf:
        return kKindGMoaf;
    case ExemptionKind::KTosehe:
        return kKindKTosehe;
    case ExemptionKind::Moaf:
        return kKindMoaf;
    case ExemptionKind::None:
        break;
    }
    return QString();
}

// Checks in a fixed order and names only the first column that is below zero or above kMaxAmount.
QString DerivedAmounts::overflowColumn() const
{
    if (!AmountFits(NTotalDaramad))
        return QStringLiteral("NTotalDaramad");
    if (!AmountFits(NDaramadeMashmol))
        return QStringLiteral("NDaramadeMashmol");
    if (!AmountFits(GTotalDaramad))
        return QStringLiteral("GTotalDaramad");
    if (!AmountFits(NGPTotalDaramadeMashmol))
        return QStringLiteral("NGPTotalDaramadeMashmol");
    return QString();
}

qint64 SumCashPayments(qint64 nJariHogog, qint64 jariEzafeKar, qint64 nJariSayerPardakhtiha)
{
    return nJariHogog + jariEzafeKar + nJariSayerPardakhtiha;
}

qint64 SumNonCashPayments(qint64 gJariHogog, qint64 maskanMablagh, qint64 otomobilMablagh)
{
    return gJariHogog + maskanMablagh + otomobilMablagh;
}

qint64 SumTaxableRemainders(ExemptionKind, qint64 a, qint64 b, qint64 c)
{
    return a + b + c;
}

qint64 CashRemainder(qint64 cashTotal, qint64 exemption)
{
    // For example, a cash total of 500 with an exemption of 700 gives 0, not -200.
    return cashTotal > exemption ? cashTotal - exemption : 0;
}

DerivedAmounts DeriveAmounts(const AmountInputs &in, ExemptionKind kind)
{
    DerivedAmounts d;
    d.NTotalDaramad = SumCashPayments(in.NJariHogog, in.JariEzafeKar, in.NJariSayerPardakhtiha);
    // A total held by the box wins; the sum of the three non-cash payments is used only when the
    // box holds none.
    d.GTotalDaramad = in.GTotalDaramad.value_or(
        SumNonCashPayments(in.GJariHogog, in.MaskanMablagh, in.OtomobilMablagh));
    // For Moaf the cash remainder is forced to 0 and the grand total adds the totals before
    // exemption to PJariHogog; otherwise cash 1000, exemption 300, GDaramadeMashmol 200 and
    // PDaramadeMashmol 50 give a remainder of 700 and a total of 950.
    if (kind == ExemptionKind::Moaf) {
        d.NDaramadeMashmol = 0;
        d.NGPTotalDaramadeMashmol =
            SumTaxableRemainders(kind, d.NTotalDaramad, d.GTotalDaramad, in.PJariHogog);
    } else {
        d.NDaramadeMashmol = CashRemainder(d.NTotalDaramad, in.NJariMoafiate91);
        d.NGPTotalDaramadeMashmol = SumTaxableRemainders(kind, d.NDaramadeMashmol,
                                                         in.GDaramadeMashmol, in.PDaramadeMashmol);
    }
    return d;
}

QString FinalTaxWords(const QString &finalTaxText)
{
    if (finalTaxText.isEmpty())
        return QString();
    // A non-empty text with no digits, or with more than ten, is spelled as zero, since
    // AmountOrZero gives 0 for both.
    return core::AmountToPersianWords(AmountOrZero(finalTaxText), kUnitRial);
}

} // namespace salaries
