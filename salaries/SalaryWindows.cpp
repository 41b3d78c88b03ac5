#include "SalaryWindows.h"

#include "Windows.h"
#include "frmHogog1.h"
#include "frmTransferData.h"

using namespace core;

namespace salaries {

void registerSalaryWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmHogog1", [] { return new frmHogog1; });
    registerWindow("frmTransferData", [] { return new frmTransferData; });
}

} // namespace salaries
