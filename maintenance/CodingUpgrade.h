#pragma once

namespace maintenance {

struct UpgradeRun;

// Repairs the employee and summary records whose codes lie beyond the coding
// lists' limits (through the repair dialog when there are any), renumbers the
// exemption kinds and removes the entries the lists no longer allow.
void RepairUserCodingRecords(UpgradeRun &run);

// Brings the coding lists to the current version and moves the current payer's
// sub-type to the new numbering.
void InsertNewCodingRecords(UpgradeRun &run);

} // namespace maintenance
