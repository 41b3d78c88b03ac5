/*
 * Repairs stored codes that lie above a coding list's highest allowed code. Each repair runs one
 * parameterised statement on the run's connection, comparing val() of the stored code with the
 * limit as a number, and then logs that list's fixed line taken from kRepairLines. A failure goes
 * through failed(), which shows the storage and command error box and marks the run failed,
 * returning before any line is logged. repairLines and employeeCodeList find a list's entry in
 * their fixed tables by its list number.
 */
#include "CodeRepair.h"

#include "CodingUpgradeTexts.h"
#include "Db.h"
#include "Messages.h"
#include "Ui.h"
#include "UpgradeRun.h"

namespace maintenance {

namespace {

using coding_texts::kRepairLines;

// Linear search by list text; nullptr when no entry matches, and the caller then logs no line.
const coding_texts::RepairLines *repairLines(const QString &listNumber)
{
    for (const auto &l : kRepairLines)
        if (listNumber == QStringView(l.list))
            return &l;
    return nullptr;
}

// The limit as a number, so that it compares with val() of the codes.
QVariant limitValue(const QString &limit)
{
    return platform::vbVal(limit);
}

void failed(UpgradeRun &run, const platform::Exception &e, const QString &title,
            core::DataCommand kind)
{
    // The box text is the storage fault's text followed by the text for the kind of command that
    // failed.
    platform::MsgBox(core::StorageFaultText(e.error()) + core::DataCommandErrorText(kind), 0x30,
                     title);
    run.fail(e.description());
}

} // namespace

const EmployeeCodeList *employeeCodeList(int list)
{
    for (const EmployeeCodeList &l : kEmployeeCodeLists)
        if (l.list == list)
            return &l;
    return nullptr;
}

void DeleteZELtbCodingUserAddedRecords(UpgradeRun &run, const QString &listNumber,
                                       const QString &limit)
{
    try {
        // No TFN condition: the coding entries are shared, so every payer's entries above the
        // limit go.
        run.db.exec(QStringLiteral("DELETE FROM ZELtbCoding WHERE MCode = ? AND val(SCode) > ?"),
                    {listNumber, limitValue(limit)});
    } catch (const platform::Exception &e) {
        failed(run, e, coding_texts::kTitleDeleteUserAdded, core::DataCommand::Delete);
        return;
    }
    if (const auto *lines = repairLines(listNumber))
        run.addLine(QString::fromUtf16(lines->deletionLine));
}

void UpdateZELtbKarkonan(UpgradeRun &run, const QString &listNumber, const QString &limit,
                         const QString &replacement)
{
    bool isNumber = false;
    // A list that is not a number, or a number with no employee column (8 or 17, for example),
    // returns without running or logging anything.
    const EmployeeCodeList *codes = employeeCodeList(listNumber.toInt(&isNumber));
    if (!isNumber || !codes)
        return;
    // The column name cannot be bound as a parameter, so it goes into the SQL through arg(); both
    // %1 are replaced by it.
    const QString column = QLatin1String(codes->column);
    try {
        run.db.exec(QStringLiteral("UPDATE ZELtbKarkonan SET %1 = ? WHERE TFN = ? AND val(%1) > ?")
                        .arg(column),
                    {replacement, run.tfn, limitValue(limit)});
    } catch (const platform::Exception &e) {
        failed(run, e, QStringLiteral("Update"), core::DataCommand::Update);
        return;
    }
    run.addLine(QString::fromUtf16(repairLines(listNumber)->recordLine));
}

void UpdateZELtbKholList(UpgradeRun &run)
{
    try {
        run.db.exec(
            QStringLiteral(
                "UPDATE ZELtbKholList SET BankName = ? WHERE TFN = ? AND val(BankName) > ?"),
            {QStringLiteral("0"), run.tfn, kBankLimit});
    } catch (const platform::Exception &e) {
        failed(run, e, QStringLiteral("Update"), core::DataCommand::Update);
        return;
    }
    // The bank repair logs the record line of list 8.
    run.addLine(QString::fromUtf16(repairLines(QStringLiteral("8"))->recordLine));
}

} // namespace maintenance
