#include "MaintenanceWindows.h"

#include "Windows.h"
#include "frmUpgrades.h"
#include "frmVersionsFacilities.h"

using namespace core;

namespace maintenance {

void registerMaintenanceWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmUpgrades", [] { return new frmUpgrades; });
    registerWindow("frmVersionsFacilities", [] { return new frmVersionsFacilities; });
}

} // namespace maintenance
