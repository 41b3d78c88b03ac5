#include "SubmissionWindows.h"

#include "Windows.h"
#include "frmCreatTextFiles.h"

using namespace core;

namespace submission {

void registerSubmissionWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmCreatTextFiles", [] { return new frmCreatTextFiles; });
}

} // namespace submission
