#include "MaintenanceWindows.h"

namespace maintenance {

void registerMaintenanceWindows() {}

} // namespace maintenance
