#include "EmployeeWindows.h"

#include "Windows.h"
#include "frmKarkonan.h"
#include "frmSrcKarkonan.h"

using namespace core;

namespace employees {

void registerEmployeeWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmKarkonan", [] { return new frmKarkonan; });
    registerWindow("frmSrcKarkonan", [] { return new frmSrcKarkonan; });
}

} // namespace employees
