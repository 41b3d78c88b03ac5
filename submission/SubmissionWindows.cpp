#include "SubmissionWindows.h"

#include "Windows.h"

using namespace core;

namespace submission {

void registerSubmissionWindows()
{
    // One registerWindow(...) line per window of this folder.
}

} // namespace submission
