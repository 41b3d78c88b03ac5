#pragma once

#include "ResultRows.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QComboBox;
class QListWidget;

namespace core {

// Shared lookups on the coding lists (ZELtbCoding) and small value helpers.
// Every routine that reads the database opens its own connection with gConnStr;
// database failures throw platform::Exception to the caller's handler.
//
// A data-bound drop-down ("dcb...") is a QComboBox whose items show the list
// field and carry the bound column's value, as stored text, in Qt::UserRole.
// A plain drop-down carries each code as a whole number in Qt::UserRole.
// Every fill makes the drop-down's list as wide as its widest entry (a long
// list is measured when its popup opens, not at each fill).

// Bound value of a data-bound drop-down: the current item's bound column value,
// empty when nothing is chosen.
QString BoundValue(const QComboBox *combo);
// Chooses the item whose bound value equals value (as text); with no such item
// nothing is chosen. Emits the combo's change signals as a user choice would.
// Returns true when an item was found.
bool SetBoundValue(QComboBox *combo, const QString &value);

// "0" for Null or a text that is empty or blanks only; otherwise the value as
// text, untrimmed.
QString NullOrBlankToZero(const QVariant &value);
// Empty for Null, otherwise the value as text without blanks at either end.
QString TrimOrEmpty(const QVariant &value);
// "0" when the text's numeric value (as Val reads it) is below zero, else the text.
QString NegativeToZero(const QString &text);
// Code page 1256 value, as decimal text, of the first character that is (not) a
// digit "0" to "9"; "-1" when there is none.
QString FirstDigitCode(const QString &text);
QString FirstNonDigitCode(const QString &text);

// Plain drop-down of a list's descriptions in text order of the code; each item
// carries its code as a whole number. A code that is not a whole number (or is
// beyond 32 bits) throws: error 13 (type mismatch) or 6 (overflow), and the
// drop-down is left empty.
void FillCodingComboBox(const QString &listNumber, QComboBox *combo);
void FillCodingComboBox(const QString &listNumber, QListWidget *list);

// Binds a data-bound drop-down to a list: shows SDesc, bound to SCode, in
// numeric order of the code (descending on request), with nothing chosen (a
// choice it had is dropped, raising the change signals). An empty list shows a
// note naming the list number and leaves the drop-down as it was. Returns true
// when the drop-down was bound.
bool FillCodingCombo(const QString &listNumber, QComboBox *combo, bool descending = false);

// Binds a data-bound drop-down to a query (values as bound parameters), showing
// listField and bound to boundColumn. No row: nothing changes. selectFirst
// chooses the first row. The current choice survives a refill when its value
// is still listed. Returns true when the drop-down was bound.
bool BindDataCombo(const QString &sql, const QVariantList &params, QComboBox *combo,
                   const QString &listField, const QString &boundColumn, bool selectFirst);

// Puts rows already read into a data-bound drop-down (showing listField, bound to
// boundColumn), nothing chosen unless selectFirst; no rows empties it.
void BindRows(QComboBox *combo, const platform::Rows &rows, const QString &listField,
              const QString &boundColumn, bool selectFirst);

// Description of a code of a list; empty for an empty or blank code (nothing is
// read), "کد نامعتبر" when the list lacks the code.
QString CodingDescription(const QString &listNumber, const QString &code);

// Binds a data-bound drop-down to the lists themselves (one row per list number
// and title, numeric order): shows MDesc, bound to Mcode. An empty table shows
// a note and leaves the drop-down as it was.
bool FillCodingTableList(QComboBox *combo);

// True when the query returns at least one row. The query's values are bound
// parameters; the caller supplies table and column names.
bool RecordExists(const QString &sql, const QVariantList &params = {});

// Number of payer rows; with none, the note that a payer must be defined and 0.
int PayerCount();

} // namespace core
