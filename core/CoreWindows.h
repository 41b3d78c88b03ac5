#pragma once

namespace core {

// Registers the core's windows (frmMain, frmAbout, frmUser_Defination) with the
// window registry.
void registerCoreWindows();

} // namespace core
