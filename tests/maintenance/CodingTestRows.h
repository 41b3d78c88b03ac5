#pragma once

#include "Db.h"
#include "TestSupport.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Rows and readings shared by the coding step tests.
namespace coding_tests {

inline const QString kPayer = QStringLiteral("1111111111");
inline const QString kOtherPayer = QStringLiteral("2222222222");

// Log text of the lines, each followed by CR LF.
inline QString lines(const QStringList &texts)
{
    QString log;
    for (const QString &t : texts)
        log += t + "\r\n";
    return log;
}

// An employee of tfn with one code column set.
inline void addEmployee(platform::Connection &db, const QString &tfn, const QString &melli,
                        const QString &column, const QVariant &code)
{
    addEmployeeRow(db, tfn, melli);
    db.exec(QStringLiteral("UPDATE ZELtbKarkonan SET %1 = ? WHERE TFN = ? AND MelliCode = ?")
                .arg(column),
            {code, tfn, melli});
}

inline QVariant employeeCode(platform::Connection &db, const QString &column, const QString &tfn,
                             const QString &melli)
{
    return db.scalar(
        QStringLiteral("SELECT %1 FROM ZELtbKarkonan WHERE TFN = ? AND MelliCode = ?").arg(column),
        {tfn, melli});
}

// A summary list of tfn in 1388 with its bank.
inline void addSummary(platform::Connection &db, const QString &tfn, const QString &month,
                       const QVariant &bank)
{
    addSummaryRow(db, tfn, "1388", month);
    db.exec("UPDATE ZELtbKholList SET BankName = ? WHERE TFN = ? AND TaxMonth = ?",
            {bank, tfn, month});
}

inline QVariant bank(platform::Connection &db, const QString &tfn, const QString &month)
{
    return db.scalar("SELECT BankName FROM ZELtbKholList WHERE TFN = ? AND TaxMonth = ?",
                     {tfn, month});
}

// The codes of a coding list in numeric order.
inline QStringList codes(platform::Connection &db, const QString &list)
{
    QStringList out;
    for (const platform::Row &r : db.select(
             "SELECT SCode FROM ZELtbCoding WHERE MCode = ? ORDER BY val(SCode), SCode", {list}))
        out << r.value(0).toString();
    return out;
}

// Rows of the given coding lists, "MCode|MDesc|SCode|SDesc", in list and code order.
inline QStringList codingRows(platform::Connection &db, const QStringList &lists)
{
    QStringList out;
    for (const QString &list : lists) {
        const platform::Rows rows =
            db.select("SELECT MCode, MDesc, SCode, SDesc FROM ZELtbCoding WHERE MCode = ? "
                      "ORDER BY val(SCode), SCode",
                      {list});
        for (const platform::Row &r : rows)
            out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                               r.value(3).toString()}
                       .join('|');
    }
    return out;
}

} // namespace coding_tests
