#pragma once

// A database of the structure before the upgrade, made from a copy of the
// supplied one: the payer table without its branch and office columns, the
// employee table without the home address, the salary table with its five old
// columns and without the thirteen new ones, the branch code and cheque serial
// two and six characters wide, plain passwords ten wide; user_version 0.
// Its rows: the current payer with employees, salary rows (one with every
// amount empty, one with text that is not a number) and summary lists, and
// salary and summary rows of a second file number.

#include "Db.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace oldfixture {

inline const QString kTfn = QStringLiteral("111111111111");
inline const QString kOtherTfn = QStringLiteral("222222222222");

inline const QStringList kNewSalaryColumns = {"NJariSayerPardakhtiha",
                                              "NJariMoafiate91",
                                              "NTotalDaramad",
                                              "MaskanStatus",
                                              "MaskanMablagh",
                                              "OtomobilStatus",
                                              "OtomobilMablagh",
                                              "GTotalDaramad",
                                              "NGPTotalDaramadeMashmol",
                                              "SayereMoafiatha",
                                              "FinalDaramadeMashmol",
                                              "JariTax",
                                              "FinalTax"};

// One salary row of the current payer: national code and the older amounts
// (Null where the QVariant is null).
struct SalaryRow
{
    const char *melliCode;
    QVariant nJariHogog, jariEzafeKar, gJariHogog, pJariHogog;
};

inline const QList<SalaryRow> &salaryRows()
{
    static const QList<SalaryRow> rows = {
        {"0000000001", QStringLiteral("9000000000"), QStringLiteral("900000000"),
         QStringLiteral("1500000"), QStringLiteral("250000")},
        {"0000000002", QVariant(), QVariant(), QVariant(), QVariant()},
        {"0000000003", QStringLiteral(" 35 "), QStringLiteral("12abc"), QStringLiteral(""),
         QStringLiteral("7")},
    };
    return rows;
}

inline void makeOldStructure(platform::Connection &c)
{
    for (const char *column : {"CodeShobe", "ShobeName", "EdareName"})
        c.exec(QStringLiteral("ALTER TABLE ZELtbKarfarma DROP COLUMN %1").arg(column));
    c.exec("ALTER TABLE ZELtbKarkonan DROP COLUMN HomeAddress");
    for (const QString &column : kNewSalaryColumns)
        c.exec(QStringLiteral("ALTER TABLE ZELtbHogog DROP COLUMN %1").arg(column));
    c.exec("ALTER TABLE ZELtbHogog ADD COLUMN MoafiatSum TEXT(10)");
    c.exec("ALTER TABLE ZELtbHogog ADD COLUMN NJariTax TEXT(10)");
    c.exec("ALTER TABLE ZELtbHogog ADD COLUMN GjariTax TEXT(10)");
    c.exec("ALTER TABLE ZELtbHogog ADD COLUMN PjariTax TEXT(10)");
    c.exec("ALTER TABLE ZELtbHogog ADD COLUMN EzafeTozih TEXT(50)");
    c.exec("ALTER TABLE ZELtbKholList ALTER COLUMN ChequeSeriNo TEXT(6)");
    c.exec("DELETE FROM User_Defination");
    c.exec("ALTER TABLE User_Defination ALTER COLUMN Passwordd TEXT(10)");
    c.exec("INSERT INTO User_Defination VALUES ('ADMIN', '123', 'a', 'b', '1')");
    c.exec("PRAGMA user_version = 0");
}

inline void addOldRows(platform::Connection &c)
{
    c.exec("INSERT INTO ZELtbKarfarma (TFN, MMoadiType, SMoadiType, Name, Family) "
           "VALUES (?, '2', '2', 'n', 'f')",
           {kTfn});
    for (const SalaryRow &r : salaryRows()) {
        c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family) VALUES (?, ?, 'n', 'f')",
               {kTfn, QString::fromLatin1(r.melliCode)});
        c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, NJariHogog, "
               "JariEzafeKar, GJariHogog, PJariHogog, MoafiatSum, NJariTax) "
               "VALUES (?, ?, '1388', '01', ?, ?, ?, ?, '5', '6')",
               {kTfn, QString::fromLatin1(r.melliCode), r.nJariHogog, r.jariEzafeKar, r.gJariHogog,
                r.pJariHogog});
    }
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth) VALUES (?, '0000000009', "
           "'1388', '01')",
           {kOtherTfn});
    for (const QString &tfn : {kTfn, kOtherTfn})
        c.exec("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, ChequeSeriNo, "
               "BankName) VALUES (?, '1', '1388', '01', '123456', '25')",
               {tfn});
}

// The old-structure database with its rows at path (a copy of the supplied one).
inline void writeOldDatabase(const QString &path)
{
    platform::Connection c(path);
    makeOldStructure(c);
    addOldRows(c);
}

inline QByteArray fileBytes(const QString &path)
{
    platform::closeKeptConnection();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace oldfixture
