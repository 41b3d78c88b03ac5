/*
 * Registers three maintenance windows with core::registerWindow under their class names, each with
 * a factory that creates a new window every time it is called.
 */
#include "MaintenanceWindows.h"

#include "Windows.h"
#include "frmUpgradeDatabaseStructureAndUpdateUserRecords.h"
#include "frmUpgrades.h"
#include "frmVersionsFacilities.h"

namespace maintenance {

void registerMaintenanceWindows()
{
    core::registerWindow("frmUpgradeDatabaseStructureAndUpdateUserRecords",
                         [] { return new frmUpgradeDatabaseStructureAndUpdateUserRecords; });
    core::registerWindow("frmUpgrades", [] { return new frmUpgrades; });
    core::registerWindow("frmVersionsFacilities", [] { return new frmVersionsFacilities; });
}

} // namespace maintenance
