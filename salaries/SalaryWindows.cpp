#include "SalaryWindows.h"

#include "Windows.h"
#include "frmTransferData.h"

using namespace core;

namespace salaries {

void registerSalaryWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmTransferData", [] { return new frmTransferData; });
}

} // namespace salaries
