#include "MaintenanceWindows.h"

#include "Windows.h"
#include "frmUpgradeDatabaseStructureAndUpdateUserRecords.h"

namespace maintenance {

void registerMaintenanceWindows()
{
    core::registerWindow("frmUpgradeDatabaseStructureAndUpdateUserRecords",
                         [] { return new frmUpgradeDatabaseStructureAndUpdateUserRecords; });
}

} // namespace maintenance
