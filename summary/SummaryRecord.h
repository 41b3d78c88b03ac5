#pragma once

#include "Db.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

// The monthly summary and payment list ZELtbKholList, one row per payer file
// number, list type, tax year and month. Every value is stored as text: amounts
// and counts as digits without separators, dates as eight digits or empty,
// codes as the coding entry's code. Every statement takes its values as bound
// parameters.
namespace summary {

// Codes the record relies on.
inline const QString kKholListType = QStringLiteral("1"); // list 14: the only type used
inline const QString kPayCash = QStringLiteral("1");      // payment method, list 9
inline const QString kPayCheque = QStringLiteral("2");
inline const QString kPayNone = QStringLiteral("3"); // list handed in without payment

// The key of a saved list.
struct KholKey
{
    QString TFN, KholListType, TaxYear, TaxMonth;
};

// The row's 26 columns, in the table's (and the insert statement's) order.
struct KholRecord
{
    QString TFN, KholListType, TaxYear, TaxMonth;
    QString JariSumHogog, JariSumMashmol, JariTax, JariJarimeDo, JariJarimeBist, JariBedehiTax;
    QString GablSumHogog, GablSumMashmol, GablTax, GablJarimeDo, GablJarimeBist, GablBedehiTax;
    QString RoznameDate, KarkonanNo, KharejiNo, NahveyePardakht, ChequeSeriNo, ChequeDate, BankName,
        ShobeName, HesabNo, MablagPardakhti;

    // Column names in table order.
    static const QStringList &columns();
    // Values in column order.
    QStringList toList() const;
    // Reads a row, each value trimmed, Null as empty.
    static KholRecord fromRecord(const platform::Row &row);
    KholKey key() const { return {TFN, KholListType, TaxYear, TaxMonth}; }
    // The fields in column order.
    std::array<QString *, 26> fields();

    // What the statements write: key values and text trimmed; every amount and
    // count through AmountValue; a date that is not eight characters empty;
    // methods 1 and 3 leave the cheque columns empty, and method 3 stores 0 as
    // the paid amount.
    KholRecord normalized() const;
};

// An amount or count box's text as stored: "1,234,567" -> "1234567", " 0 " ->
// "0", "0012" -> "12", "" -> "". Text that is not a whole number is stored
// trimmed as it is (the boxes only let digits and separators in).
QString AmountValue(const QString &boxText);

// The three date boxes (year, month, day) joined after trimming each: the eight
// characters, or empty when they are not eight.
QString DateValue(const QString &year, const QString &month, const QString &day);

// The bank as stored from the chosen item's code (the item data of the bank
// list): its code as text, "0" stays "0"; no item chosen (an invalid or null
// value) gives the empty text.
QString BankValue(const QVariant &chosenCode);

// The statements on a connection of the caller. They throw platform::Exception
// on failure and leave the table as it was. A second insert for a saved key
// throws with ErrorKind::DuplicateKey and changes nothing. Each returns the
// number of rows changed; the update writes every non-key column and never a
// key column (0 when the key has no row). Values are normalized first.
int InsertKholRow(platform::Connection &c, const KholRecord &r);
int UpdateKholRow(platform::Connection &c, const KholRecord &r);
int DeleteKholRow(platform::Connection &c, const KholKey &key);

// The saved list of a key, as stored (trimmed, Null as empty); nothing when the
// key has no row. Throws platform::Exception on failure.
std::optional<KholRecord> LoadKholRecord(platform::Connection &c, const KholKey &key);

// The statements with their failure boxes, each on its own connection to
// core::gConnStr. True when the statement ran; a failure shows the box of its
// statement (titles "Add", "Update", "Delete", style &H30) and returns false,
// so the window can keep its data stage. An update or delete of a key without
// a row changes nothing and is no failure.
bool InsertKholRecord(const KholRecord &r);
bool UpdateKholRecord(const KholRecord &r);
bool DeleteKholRecord(const KholKey &key);

} // namespace summary
