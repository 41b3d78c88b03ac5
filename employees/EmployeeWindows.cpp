#include "EmployeeWindows.h"

#include "Windows.h"

void registerEmployeeWindows()
{
    // One registerWindow(...) line per window of this folder.
}
