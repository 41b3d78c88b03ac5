#pragma once

namespace maintenance {

// Registers the maintenance windows with the window registry.
void registerMaintenanceWindows();

} // namespace maintenance
