#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Rules of the salary amounts, without widgets: an amount box's value, its
// "#,##0" text, the derived sums and the exemption kinds. Amounts are whole
// rials of at most ten digits (the width of their columns); sums are 64-bit.
namespace salaries {

inline constexpr int kMaxAmountDigits = 10;
inline constexpr qint64 kMaxAmount = 9999999999LL;

// The value of an amount box's text: separators (',') and blanks dropped, the
// leading digits read (Persian and Arabic-Indic digits too), an empty text 0.
// None when the digits (leading zeros aside) are more than ten.
std::optional<qint64> AmountValue(const QString &text);
// The value as AmountValue reads it, 0 when it does not fit.
qint64 AmountOrZero(const QString &text);
// Whether the value fits an amount column.
inline bool AmountFits(qint64 value)
{
    return value >= 0 && value <= kMaxAmount;
}

// "#,##0" of a box's text: the number with its digits grouped by three, leading
// zeros dropped; an empty text (or one without digits) stays empty.
QString FormatAmountText(const QString &text);
// What a column stores of a box: the plain digits, "0" for an empty box.
QString AmountColumnText(const QString &text);

// The exemption kinds of the employee's exemption code (coding list 13).
enum class ExemptionKind { None, GMoaf, KTosehe, Moaf };
// 0 gives GMoaf, 1 KTosehe, any other code (an empty or missing one too) Moaf.
ExemptionKind ExemptionKindFromCode(const QVariant &code);
// "GMoaf", "KTosehe", "Moaf"; empty for None.
QString ExemptionKindName(ExemptionKind kind);
// The caption lbDVaziateMoafiat shows for the kind.
QString ExemptionKindCaption(ExemptionKind kind);

// The typed amounts of one row (values, 0 for empty boxes).
struct AmountInputs
{
    qint64 NJariHogog = 0, JariEzafeKar = 0, NJariSayerPardakhtiha = 0, NJariMoafiate91 = 0,
           GJariHogog = 0, MaskanMablagh = 0, OtomobilMablagh = 0, GDaramadeMashmol = 0,
           PJariHogog = 0, PDaramadeMashmol = 0;
    // The non-cash total as the box holds it (a stored row shows its stored total).
    std::optional<qint64> GTotalDaramad;
};

// The derived amounts of a row.
struct DerivedAmounts
{
    qint64 NTotalDaramad = 0;           // cash total
    qint64 NDaramadeMashmol = 0;        // cash remainder
    qint64 GTotalDaramad = 0;           // non-cash total
    qint64 NGPTotalDaramadeMashmol = 0; // total of the remainders
    // The first derived column whose value has more than ten digits; empty when all fit.
    QString overflowColumn() const;
};

qint64 SumCashPayments(qint64 nJariHogog, qint64 jariEzafeKar, qint64 nJariSayerPardakhtiha);
qint64 SumNonCashPayments(qint64 gJariHogog, qint64 maskanMablagh, qint64 otomobilMablagh);
// Moaf: the three totals before any exemption; otherwise the three remainders.
qint64 SumTaxableRemainders(ExemptionKind kind, qint64 nTotalOrRemainder, qint64 gTotalOrRemainder,
                            qint64 pJariOrRemainder);
// The cash total less the article 91 exemption, never below zero.
qint64 CashRemainder(qint64 cashTotal, qint64 exemption);
// The article 91 limit: the exemption may not exceed the cash total.
inline bool ExemptionExceedsTotal(qint64 cashTotal, qint64 exemption)
{
    return exemption > cashTotal;
}
// Every derived amount of the inputs as the window's rules keep them (for the
// kind Moaf the cash remainder is 0).
DerivedAmounts DeriveAmounts(const AmountInputs &in, ExemptionKind kind);

// The final tax in words with the unit "ريال"; empty for an empty box.
QString FinalTaxWords(const QString &finalTaxText);

} // namespace salaries
