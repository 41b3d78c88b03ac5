#pragma once

// Registers the employee windows (frmKarkonan, frmSrcKarkonan) with the window registry.
void registerEmployeeWindows();
