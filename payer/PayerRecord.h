#pragma once

#include "Db.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The payer record: the one row of ZELtbKarfarma, its checks and its statements.
// Every statement takes its values as bound parameters.
namespace payer {

// The row's 22 columns, in the order of the insert statement.
struct PayerValues
{
    QString TFN, CodeShobe, MMoadiType, SMoadiType, MohasebeType, Name, Family, ShobeName, Tin,
        PostCode, CodeHozeh, TelNo, Address, MelliCode1, EmzaName1, EmzaFamily1, EmzaSemat1,
        MelliCode2, EmzaName2, EmzaFamily2, EmzaSemat2, EdareName;

    // Column names in insert order.
    static const QStringList &columns();
    // Values in column order.
    QStringList toList() const;
    // Reads a row, each value trimmed, Null as empty.
    static PayerValues fromRecord(const platform::Row &row);
    // What the save writes: the key columns as the decimal form of their number,
    // every other value trimmed.
    PayerValues normalized() const;
};

// A check that failed: the message box to show and the box that takes the focus.
struct Refusal
{
    QString text;
    int style = 0;
    QString title;
    QString focus; // object name of the control that gets the focus
};

// Main payer types of coding list 5.
inline const QString kNaturalPerson = QStringLiteral("1");
inline const QString kLegalPerson = QStringLiteral("2");

// The decimal form of the number the trimmed text begins with, empty when that
// number is not above 0: "0007" -> "7", "000" -> "". Used for the key boxes.
QString NormalizeKeyNumber(const QString &text);

// The code boxes (national or economic code, postal code, tax unit code) keep
// their leading zeros: an Iranian national code often begins with 0, and
// dropping it would make a valid code too short. The digits the trimmed text
// begins with are kept when their number is above 0; a box of zeros is empty.
QString NormalizeCodeNumber(const QString &text);

// Whether the branch code is the head office's (numeric value 1), whose branch
// name is fixed.
bool IsHeadOffice(const QString &codeShobe);

// Key stage: a file number of 12 digits not beginning with 4 or 5.
std::optional<Refusal> CheckKey(const QString &tfn);

// Tags of the second signer's boxes after a save attempt: the signer becomes
// required once two or more characters of a national code are typed. Latin
// letters stay allowed (passport numbers and foreign names).
struct SecondSignerTags
{
    QString melliCode, name, family, semat;
};
SecondSignerTags SecondSignerTagsFor(const QString &melliCode2);

// Data stage checks after the required fields, in order: the economic or
// national code's length and first digit, the tax unit code, the postal code,
// and a natural person's national code check digit. The first that fails.
std::optional<Refusal>
CheckPayerData(const PayerValues &v, const std::function<bool(const QString &)> &nationalCodeValid);

// A new payer is refused while the table already counted one.
std::optional<Refusal> CheckOnePayer(bool recordExists, int payerCount);

// Rows with this key (normally none or one), in table order.
QList<PayerValues> FindPayers(const QString &tfn, const QString &codeShobe);

// The statements; each opens its own connection, throws platform::Exception on
// failure and returns the number of rows changed. Values are normalized first;
// the update and delete select the row by the trimmed key as typed.
int InsertPayerRow(const PayerValues &v);
int UpdatePayerRow(const PayerValues &v);
int DeletePayerRow(const QString &tfn, const QString &codeShobe);

// The statements with their messages. True only when the row was written: a
// failed insert shows the branch-code overflow message (only when the branch
// code overflowed) or the "Add" box; an update that changed no row or failed
// shows the "Update" box; a failed delete the "Delete" box.
bool InsertPayer(const PayerValues &v);
bool UpdatePayer(const PayerValues &v);
bool DeletePayer(const QString &tfn, const QString &codeShobe);

// The delete guard: the lines of every kind of dependent record found under the
// file number (employees, salary rows, summary lists) followed by the closing
// line; empty when the payer may be deleted. Throws when a query fails.
QString DeleteRefusal(const QString &tfn);

// Width of a payer column in the database, 0 when it has none.
int PayerColumnWidth(const QString &column);

} // namespace payer
