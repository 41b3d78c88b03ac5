#include "PayerWindows.h"

#include "Windows.h"
#include "frmKarfarma.h"

void registerPayerWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmKarfarma", [] { return new frmKarfarma; });
}
