#include "SummaryWindows.h"

#include "Windows.h"

using namespace core;

namespace summary {

void registerSummaryWindows()
{
    // One registerWindow(...) line per window of this folder.
}

} // namespace summary
