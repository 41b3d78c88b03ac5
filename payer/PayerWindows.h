#pragma once

namespace payer {

// Registers the payer and base-information windows (frmKarfarma, frmCoding,
// frmCodingCalls, frmMakeShobe) with the window registry.
void registerPayerWindows();

} // namespace payer
