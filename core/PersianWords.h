#pragma once

#include <QString>

namespace core {

// Amounts of rials in Persian words, e.g. for the final tax and the summary report.

// The words of 1 to 999 (and the empty text for 0 or anything outside that range).
QString ThreeDigitsToPersianWords(int n);

// The words of the amount, one blank and the unit. Zero is "صفر"; above 999,999,999,999
// the words are 27 asterisks; a negative amount has no words (only the blank and unit).
QString AmountToPersianWords(qint64 amount, const QString &unit);

// The same for an amount box's text ("#,##0" separators and blanks allowed; empty is 0).
// Text that is not a whole number has no words; digits beyond any amount overflow.
QString AmountToPersianWords(const QString &amountText, const QString &unit);

} // namespace core
