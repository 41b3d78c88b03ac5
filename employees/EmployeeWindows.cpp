#include "EmployeeWindows.h"

#include "Windows.h"
#include "frmSrcKarkonan.h"

void registerEmployeeWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmSrcKarkonan", [] { return new frmSrcKarkonan; });
}
