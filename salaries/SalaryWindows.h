#pragma once

namespace salaries {

// Registers the monthly salary windows with the window registry.
void registerSalaryWindows();

} // namespace salaries
