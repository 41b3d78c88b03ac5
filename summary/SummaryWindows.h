#pragma once

namespace summary {

// Registers the monthly summary list windows with the window registry.
void registerSummaryWindows();

} // namespace summary
