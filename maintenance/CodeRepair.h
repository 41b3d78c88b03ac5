#pragma once

#include <QString>

namespace maintenance {

struct UpgradeRun;

// The employee columns that hold codes of a coding list, in the order the repair
// looks at them: the list, its column, its highest allowed code and the code the
// employees above it are moved to.
struct EmployeeCodeList
{
    int list;
    const char *column;
    int limit;
    const char *replacement;
};
inline constexpr EmployeeCodeList kEmployeeCodeLists[] = {
    {15, "EstekhdamType", 6, "0"},
    {1, "Madrak", 8, "1"},
    {13, "ShakhsMoafCode", 11, "0"},
    {10, "Rasteh", 9, "0"},
};
// The entry of list, or nullptr for a list with no employee column.
const EmployeeCodeList *employeeCodeList(int list);
// The banks of the summary lists: highest allowed code.
inline constexpr int kBankLimit = 17;

// Repairs of codes above a coding list's highest allowed code. Each runs one
// statement on the run's connection and logs its fixed line; codes are compared
// by their numeric value ("08" is 8). A failure shows its box, logs nothing and
// marks the run failed.

// Deletes the entries of a coding list whose code is above limit (every payer's:
// the lists are shared). Lists 1, 8, 10, 13 and 15 log their line; 17 logs none.
void DeleteZELtbCodingUserAddedRecords(UpgradeRun &run, const QString &listNumber,
                                       const QString &limit);

// Moves the current payer's employees whose code in list 1, 10, 13 or 15 is
// above limit to the replacement code.
void UpdateZELtbKarkonan(UpgradeRun &run, const QString &listNumber, const QString &limit,
                         const QString &replacement);

// Moves the current payer's summary lists whose bank code is above 17 to 0 (other).
void UpdateZELtbKholList(UpgradeRun &run);

} // namespace maintenance
