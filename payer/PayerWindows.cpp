/*
 * Registers one factory lambda per window name, so the window registry can build frmCoding,
 * frmCodingCalls, frmMakeShobe and frmKarfarma by that name when asked.
 */
#include "PayerWindows.h"

#include "Windows.h"
#include "frmCoding.h"
#include "frmCodingCalls.h"
#include "frmKarfarma.h"
#include "frmMakeShobe.h"

using namespace core;

namespace payer {

void registerPayerWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmCoding", [] { return new frmCoding; });
    registerWindow("frmCodingCalls", [] { return new frmCodingCalls; });
    registerWindow("frmMakeShobe", [] { return new frmMakeShobe; });
    registerWindow("frmKarfarma", [] { return new frmKarfarma; });
}

} // namespace payer
