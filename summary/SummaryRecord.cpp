/*
 * Moves one summary list row (26 columns of ZELtbKholList) between the table and KholRecord. It
 * normalizes the values before writing and runs key-bound insert, update, delete and load
 * statements. The key is TFN, KholListType, TaxYear and TaxMonth. columns(), toList() and fields()
 * must list the columns in one order, because fromRecord, the insert and the update pair them by
 * index. The update also relies on the key being the first four columns. The
 * Insert/Update/DeleteKholRecord wrappers each open a connection and show the statement's failure
 * box instead of throwing.
 */
#include "SummaryRecord.h"

#include "FormHelpers.h"
#include "Messages.h"
#include "State.h"
#include "SummaryRecordTexts.h"
#include "Ui.h"

#include <QRegularExpression>
#include <functional>

using core::TrimBlanks;

namespace summary {

namespace {

// Key condition of the update, the delete and the load.
const QString kKeyCondition =
    QStringLiteral(" WHERE  TFN = ? AND KholListType = ? AND TaxYear = ? AND TaxMonth = ?");

// The key values are trimmed, like the stored values that normalized() trimmed before writing, so
// a key typed with blanks still matches.
QVariantList keyParams(const KholKey &k)
{
    return {TrimBlanks(k.TFN), TrimBlanks(k.KholListType), TrimBlanks(k.TaxYear),
            TrimBlanks(k.TaxMonth)};
}

QVariantList toParams(const QStringList &values)
{
    QVariantList params;
    params.reserve(values.size());
    // An empty value is stored as the empty text, never as Null.
    for (const QString &v : values)
        params << (v.isNull() ? QStringLiteral("") : v);
    return params;
}

// Non-key columns in table order: the columns the update writes.
QStringList dataColumns()
{
    // mid(4) skips TFN, KholListType, TaxYear and TaxMonth, the key columns that the update only
    // matches on.
    return KholRecord::columns().mid(4);
}

void showFailure(core::DataCommand kind, const platform::Error &error)
{
    // Both arrays are indexed by the DataCommand value, in the order Add, Update, Delete used by
    // the callers below.
    static const QString *texts[] = {&kKholAddFailedText, &kKholUpdateFailedText,
                                     &kKholDeleteFailedText};
    static const QString *titles[] = {&kTitleKholAdd, &kTitleKholUpdate, &kTitleKholDelete};
    const int i = static_cast<int>(kind);
    platform::MsgBox(core::StorageFaultText(error) + *texts[i], kStyleKholFailure, *titles[i]);
}

// Runs a statement on its own connection; a failure shows the statement's box.
bool runShown(core::DataCommand kind, const std::function<void(platform::Connection &)> &run)
{
    // Each statement gets its own connection, closed when it leaves scope. Only
    // platform::Exception is caught: it becomes a box and false.
    try {
        platform::Connection c(core::gConnStr);
        run(c);
        return true;
    } catch (const platform::Exception &e) {
        showFailure(kind, e.error());
        return false;
    }
}

} // namespace

const QStringList &KholRecord::columns()
{
    // The order here is the table order that toList() and fields() follow. Adding a column means
    // adding it in all three places.
    static const QStringList names = {"TFN",           "KholListType",    "TaxYear",
                                      "TaxMonth",      "JariSumHogog",    "JariSumMashmol",
                                      "JariTax",       "JariJarimeDo",    "JariJarimeBist",
                                      "JariBedehiTax", "GablSumHogog",    "GablSumMashmol",
                                      "GablTax",       "GablJarimeDo",    "GablJarimeBist",
                                      "GablBedehiTax", "RoznameDate",     "KarkonanNo",
                                      "KharejiNo",     "NahveyePardakht", "ChequeSeriNo",
                                      "ChequeDate",    "BankName",        "ShobeName",
                                      "HesabNo",       "MablagPardakhti"};
    return names;
}

QStringList KholRecord::toList() const
{
    return {TFN,       KholListType,    TaxYear,        TaxMonth,      JariSumHogog, JariSumMashmol,
            JariTax,   JariJarimeDo,    JariJarimeBist, JariBedehiTax, GablSumHogog, GablSumMashmol,
            GablTax,   GablJarimeDo,    GablJarimeBist, GablBedehiTax, RoznameDate,  KarkonanNo,
            KharejiNo, NahveyePardakht, ChequeSeriNo,   ChequeDate,    BankName,     ShobeName,
            HesabNo,   MablagPardakhti};
}

// The record's fields in column order.
std::array<QString *, 26> KholRecord::fields()
{
    return {&TFN,           &KholListType,    &TaxYear,
            &TaxMonth,      &JariSumHogog,    &JariSumMashmol,
            &JariTax,       &JariJarimeDo,    &JariJarimeBist,
            &JariBedehiTax, &GablSumHogog,    &GablSumMashmol,
            &GablTax,       &GablJarimeDo,    &GablJarimeBist,
            &GablBedehiTax, &RoznameDate,     &KarkonanNo,
            &KharejiNo,     &NahveyePardakht, &ChequeSeriNo,
            &ChequeDate,    &BankName,        &ShobeName,
            &HesabNo,       &MablagPardakhti};
}

KholRecord KholRecord::fromRecord(const platform::Row &row)
{
    KholRecord r;
    const auto out = r.fields();
    const QStringList &names = columns();
    for (int i = 0; i < names.size(); ++i) {
        // A column missing from the row, or Null, gives a null QString. Any other value is stored
        // trimmed.
        const int f = row.indexOf(names[i]);
        *out[i] = (f < 0 || row.isNull(f)) ? QString() : TrimBlanks(row.value(f).toString());
    }
    return r;
}

KholRecord KholRecord::normalized() const
{
    // Works on a copy, so the caller's record keeps the box texts as typed.
    KholRecord r = *this;
    for (QString *v : r.fields())
        *v = TrimBlanks(*v);
    for (QString *amount :
         {&r.JariSumHogog, &r.JariSumMashmol, &r.JariTax, &r.JariJarimeDo, &r.JariJarimeBist,
          &r.JariBedehiTax, &r.GablSumHogog, &r.GablSumMashmol, &r.GablTax, &r.GablJarimeDo,
          &r.GablJarimeBist, &r.GablBedehiTax, &r.KarkonanNo, &r.KharejiNo, &r.MablagPardakhti})
        *amount = AmountValue(*amount);
    // A date that is not exactly eight characters (yyyymmdd) is stored empty.
    for (QString *date : {&r.RoznameDate, &r.ChequeDate})
        if (date->size() != 8)
            date->clear();
    // Cash and the list without payment have no cheque; the latter pays nothing.
    if (r.NahveyePardakht == kPayCash || r.NahveyePardakht == kPayNone) {
        for (QString *cheque :
             {&r.ChequeSeriNo, &r.ChequeDate, &r.BankName, &r.ShobeName, &r.HesabNo})
            cheque->clear();
    }
    // A list without payment always stores a paid amount of "0", whatever the box held.
    if (r.NahveyePardakht == kPayNone)
        r.MablagPardakhti = QStringLiteral("0");
    return r;
}

QString AmountValue(const QString &boxText)
{
    const QString text = TrimBlanks(boxText);
    QString digits = text;
    digits.remove(QLatin1Char(','));
    static const QRegularExpression whole(QStringLiteral("^([+-]?)([0-9]+)$"));
    const QRegularExpressionMatch m = whole.match(digits);
    // Text that is not a signed whole number comes back trimmed but with its commas kept.
    if (text.isEmpty() || !m.hasMatch())
        return text;
    // "-0,012" becomes "-12". "-000" becomes "0", because a zero never keeps the minus sign.
    QString number = m.captured(2);
    int lead = 0;
    while (lead < number.size() - 1 && number[lead] == QLatin1Char('0'))
        ++lead;
    number = number.mid(lead);
    if (m.captured(1) == QLatin1String("-") && number != QLatin1String("0"))
        number.prepend(QLatin1Char('-'));
    return number;
}

QString DateValue(const QString &year, const QString &month, const QString &day)
{
    const QString joined = TrimBlanks(year) + TrimBlanks(month) + TrimBlanks(day);
    // For example, "1389"+"01"+"15" gives "13890115". A one-digit month makes seven characters and
    // so an empty date.
    return joined.size() == 8 ? joined : QString();
}

QString BankValue(const QVariant &chosenCode)
{
    // No choice (invalid or Null) stores the empty text.
    if (!chosenCode.isValid() || chosenCode.isNull())
        return QString();
    return TrimBlanks(chosenCode.toString());
}

int InsertKholRow(platform::Connection &c, const KholRecord &r)
{
    const QStringList &names = KholRecord::columns();
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    // The column list and the "?" marks are both built from columns(), so the statement always
    // binds the 26 values of toList() in the same order.
    return c.exec(QStringLiteral("INSERT INTO ZELtbKholList (%1) VALUES (%2)")
                      .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                  toParams(r.normalized().toList()));
}

int UpdateKholRow(platform::Connection &c, const KholRecord &r)
{
    const KholRecord n = r.normalized();
    QStringList sets;
    for (const QString &column : dataColumns())
        sets << QStringLiteral(" %1 = ?").arg(column);
    // The 22 data values fill the SET part. The four key values follow in the order of
    // kKeyCondition: TFN, type, year, month.
    QVariantList params = toParams(n.toList().mid(4));
    params << keyParams(n.key());
    // Each set item starts with a blank, which separates "Set" from the first column name.
    return c.exec(QStringLiteral("UPDATE ZELtbKholList Set") + sets.join(QLatin1Char(',')) +
                      kKeyCondition,
                  params);
}

int DeleteKholRow(platform::Connection &c, const KholKey &key)
{
    return c.exec(QStringLiteral(" DELETE From ZELtbKholList ") + kKeyCondition, keyParams(key));
}

std::optional<KholRecord> LoadKholRecord(platform::Connection &c, const KholKey &key)
{
    const platform::Rows rows =
        c.select(QStringLiteral("SELECT * FROM ZELtbKholList") + kKeyCondition, keyParams(key));
    // No matching row gives nullopt. When several rows match, only the first is read.
    if (rows.isEmpty())
        return std::nullopt;
    return KholRecord::fromRecord(rows.first());
}

bool InsertKholRecord(const KholRecord &r)
{
    // The result is true whenever no exception is thrown, whatever row count the statement
    // returns.
    return runShown(core::DataCommand::Add, [&r](platform::Connection &c) { InsertKholRow(c, r); });
}

bool UpdateKholRecord(const KholRecord &r)
{
    return runShown(core::DataCommand::Update,
                    [&r](platform::Connection &c) { UpdateKholRow(c, r); });
}

bool DeleteKholRecord(const KholKey &key)
{
    return runShown(core::DataCommand::Delete,
                    [&key](platform::Connection &c) { DeleteKholRow(c, key); });
}

} // namespace summary
