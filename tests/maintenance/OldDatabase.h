#pragma once

// A database of the structure before the upgrade, made from a copy of the
// supplied one: the payer table without its branch and office columns, the
// employee table without the home address, the salary table with its five old
// columns and without the thirteen new ones, the branch code and cheque serial
// two and six characters wide, plain passwords ten wide; user_version 0.
// Its rows: the current payer with an old sub-type and employees, salary rows
// (one with every amount empty, one with text that is not a number) and summary
// lists (one with a bank code above the new limit, one without a bank), and
// employees, salary and summary rows of a second file number. Its coding lists
// are those of the earlier version (makeOldCodingLists).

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

// The texts of the earlier version's coding entries that the upgrade renames.
inline const QString kOldTitle5 = QStringLiteral("نوع مودي اصلي");
inline const QString kOldTitle6 = QStringLiteral("نوع مودي فرعي");
inline const QString kOldTitle16 = QStringLiteral("نوع يبمه");
inline const QString kOldMainType3 = QStringLiteral("موسسه");
inline const QString kOldMainType4 = QStringLiteral("دستگاه");
inline const QString kOldSubType1 = QStringLiteral("نظام هماهنگ پرداخت");
inline const QString kOldSubType2 = QStringLiteral("غير نظام هماهنگ پرداخت");
inline const QString kOldExemption4 = QStringLiteral("پرسنل نيروي نظامي");

// The code columns of an employee, in the order of EmployeeCodes' arrays.
inline const char *const kCodeColumns[] = {"Madrak", "Rasteh", "ShakhsMoafCode", "EstekhdamType"};

// An employee's codes before the upgrade and after it (dialog answered: the
// current payer's codes above the limits moved, every payer's exemption kinds
// renumbered).
struct EmployeeCodes
{
    bool current; // of the current payer
    const char *melliCode;
    const char *before[4];
    const char *after[4];
};
inline const QList<EmployeeCodes> &employeeCodes()
{
    static const QList<EmployeeCodes> rows = {
        {true, "0000000001", {"9", "1", "1", "1"}, {"1", "1", "3", "1"}},
        {true, "0000000002", {"8", "20", "3", "11"}, {"8", "0", "1", "0"}},
        {true, "0000000003", {"2", "9", "12", "6"}, {"2", "9", "0", "6"}},
        {true, "0000000004", {"3", "2", "5", "7"}, {"3", "2", "4", "0"}},
        {true, "0000000005", {"4", "3", "11", "2"}, {"4", "3", "6", "2"}},
        {true, "0000000006", {"5", "4", "7", "3"}, {"5", "4", "0", "3"}},
        {true, "0000000007", {"6", "5", "6", "4"}, {"6", "5", "5", "4"}},
        {true, "0000000010", {"7", "6", "05", "5"}, {"7", "6", "05", "5"}},
        {false, "0000000008", {"12", "20", "1", "11"}, {"12", "20", "3", "11"}},
        {false, "0000000009", {"9", "10", "12", "7"}, {"9", "10", "12", "7"}},
    };
    return rows;
}

// The bank codes of the summary lists (TFN, month, bank before, bank after).
struct SummaryBank
{
    bool current;
    const char *month;
    QVariant before, after;
};
inline const QList<SummaryBank> &summaryBanks()
{
    static const QList<SummaryBank> rows = {
        {true, "01", QStringLiteral("25"), QStringLiteral("0")},
        {true, "02", QVariant(), QVariant()},
        {false, "01", QStringLiteral("25"), QStringLiteral("25")},
    };
    return rows;
}

// An entry of a coding list, under the title the list's entries carry.
inline void addCodingEntry(platform::Connection &c, const QString &list, const QString &code,
                           const QString &description)
{
    c.exec("INSERT INTO ZELtbCoding (MCode, MDesc, SCode, SDesc) SELECT MCode, MDesc, ?, ? "
           "FROM ZELtbCoding WHERE MCode = ? LIMIT 1",
           {code, description, list});
}

// The coding lists as the earlier version held them, made from the supplied
// ones: lists 5, 6 and 16 under their old titles; list 5 with the two main
// types the new version drops; list 6 with its two old sub-types only; list 13
// in the old numbering (codes up to 11); the annual exemption of 1387 and of a
// later year, not of 1388; none of the new entries of lists 9, 10, 15, 16, 18
// and 19; and an entry a user added above the limit in lists 1, 8, 10, 13, 15.
inline void makeOldCodingLists(platform::Connection &c)
{
    c.exec("DELETE FROM ZELtbCoding WHERE (MCode = '9' AND SCode = '3') OR (MCode = '10' AND "
           "val(SCode) >= 10) OR (MCode = '15' AND val(SCode) >= 7) OR (MCode = '16' AND SCode "
           "= '3') OR (MCode = '6' AND val(SCode) >= 3) OR MCode IN ('18', '19')");
    c.exec("UPDATE ZELtbCoding SET MDesc = ? WHERE MCode = '5'", {kOldTitle5});
    addCodingEntry(c, "5", "3", kOldMainType3);
    addCodingEntry(c, "5", "4", kOldMainType4);
    c.exec("UPDATE ZELtbCoding SET MDesc = ? WHERE MCode = '6'", {kOldTitle6});
    c.exec("UPDATE ZELtbCoding SET SDesc = ? WHERE MCode = '6' AND SCode = '1'", {kOldSubType1});
    c.exec("UPDATE ZELtbCoding SET SDesc = ? WHERE MCode = '6' AND SCode = '2'", {kOldSubType2});
    c.exec("UPDATE ZELtbCoding SET MDesc = ? WHERE MCode = '16'", {kOldTitle16});
    // List 13: the descriptions back on their old codes (1 and 3 swapped, 5 on
    // 6, 6 on 11), the old text of 4, and old kinds the new list has not.
    c.exec("UPDATE ZELtbCoding SET SCode = 'o' || SCode WHERE MCode = '13' AND SCode IN ('1', "
           "'3', '5', '6')");
    c.exec("UPDATE ZELtbCoding SET SCode = CASE SCode WHEN 'o1' THEN '3' WHEN 'o3' THEN '1' "
           "WHEN 'o5' THEN '6' ELSE '11' END WHERE MCode = '13' AND SCode LIKE 'o%'");
    c.exec("UPDATE ZELtbCoding SET SDesc = ? WHERE MCode = '13' AND SCode = '4'", {kOldExemption4});
    c.exec("UPDATE ZELtbCoding SET SDesc = 'old kind ' || SCode WHERE MCode = '13' AND SCode IN "
           "('7', '8')");
    for (const char *code : {"5", "9", "10"})
        addCodingEntry(c, "13", code, QStringLiteral("old kind ") + QLatin1String(code));
    // List 17: 1387 and 1389, no 1388.
    c.exec("UPDATE ZELtbCoding SET SCode = '1389', SDesc = '60000000' WHERE MCode = '17'");
    addCodingEntry(c, "17", "1387", "48000000");
    // Entries users added above the limits.
    addCodingEntry(c, "1", "9", "my degree");
    addCodingEntry(c, "8", "25", "my bank");
    addCodingEntry(c, "10", "20", "my category");
    addCodingEntry(c, "13", "12", "my exemption");
    addCodingEntry(c, "15", "11", "my employment");
}

// The lists the upgrade brings to the supplied rows, and list 17, which keeps
// the old year 1387 besides them.
inline const QStringList kUpgradedLists = {"1",  "5",  "6",  "8",  "9", "10",
                                           "13", "15", "16", "18", "19"};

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
    for (const EmployeeCodes &e : employeeCodes())
        c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, Madrak, Rasteh, "
               "ShakhsMoafCode, EstekhdamType) VALUES (?, ?, 'n', 'f', ?, ?, ?, ?)",
               {e.current ? kTfn : kOtherTfn, QString::fromLatin1(e.melliCode),
                QString::fromLatin1(e.before[0]), QString::fromLatin1(e.before[1]),
                QString::fromLatin1(e.before[2]), QString::fromLatin1(e.before[3])});
    for (const SalaryRow &r : salaryRows())
        c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, NJariHogog, "
               "JariEzafeKar, GJariHogog, PJariHogog, MoafiatSum, NJariTax) "
               "VALUES (?, ?, '1388', '01', ?, ?, ?, ?, '5', '6')",
               {kTfn, QString::fromLatin1(r.melliCode), r.nJariHogog, r.jariEzafeKar, r.gJariHogog,
                r.pJariHogog});
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth) VALUES (?, '0000000009', "
           "'1388', '01')",
           {kOtherTfn});
    for (const SummaryBank &b : summaryBanks())
        c.exec("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth, ChequeSeriNo, "
               "BankName) VALUES (?, '1', '1388', ?, '123456', ?)",
               {b.current ? kTfn : kOtherTfn, QString::fromLatin1(b.month), b.before});
}

// The old-structure database with its rows at path (a copy of the supplied one).
inline void writeOldDatabase(const QString &path)
{
    platform::Connection c(path);
    makeOldStructure(c);
    makeOldCodingLists(c);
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
