#include "CodingUpgrade.h"

#include "UpgradeRun.h"

namespace maintenance {

void RepairUserCodingRecords(UpgradeRun &) {}

void InsertNewCodingRecords(UpgradeRun &) {}

} // namespace maintenance
