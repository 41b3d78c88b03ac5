#pragma once

#include <QString>

// Rules of the summary list window's boxes that need no widgets: the amount
// boxes' "#,##0" form, what each payment method does to the cheque frame and
// the paid amount, the non-cash check and the paid amount in words.
namespace summary {

// The text an amount or count box shows after a change: a whole number with a
// ',' between each three digits ("1,2345" -> "12,345", "0012" -> "12", "000" ->
// "0"); blanks around it are dropped; empty stays empty; text that is not a
// whole number is left as it is. Works on the digits, so no length overflows.
QString FormatAmountBox(const QString &text);

// What the payment method (a code of list 9) does to the data stage.
struct PaymentMethodState
{
    bool known = false;         // codes 1, 2 and 3; any other leaves both as they are
    bool chequeEnabled = false; // 2: the cheque frame open and required
    bool clearCheque = false;   // 1 and 3: the cheque frame emptied and closed
    bool paidEnabled = false;   // 1 and 2
    bool paidZero = false;      // 3: the paid amount shows "0"
};
PaymentMethodState PaymentMethodFor(const QString &code);

// The method's code as a number (Val: leading blanks skipped, leading digits
// read; empty or text gives 0).
int PaymentMethodNumber(const QString &code);

// Non-cash payment with a paid amount that reads as 0 (empty counts as 0).
bool NonCashWithoutAmount(const QString &methodCode, const QString &paidText);

// The paid amount in words with the unit "ريال", for the printed list. Empty,
// letters, or more digits than the column holds (15) give the empty text.
QString PaidAmountWords(const QString &paidText);

} // namespace summary
