#pragma once

// Registers the payer and base-information windows (frmKarfarma, frmCoding,
// frmCodingCalls, frmMakeShobe) with the window registry.
void registerPayerWindows();
