#pragma once

namespace employees {

// Registers the employee windows (frmKarkonan, frmSrcKarkonan) with the window registry.
void registerEmployeeWindows();

} // namespace employees
