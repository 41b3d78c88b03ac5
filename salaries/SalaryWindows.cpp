#include "SalaryWindows.h"

#include "Windows.h"

using namespace core;

namespace salaries {

void registerSalaryWindows()
{
    // One registerWindow(...) line per window of this folder.
}

} // namespace salaries
