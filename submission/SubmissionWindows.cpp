#include "SubmissionWindows.h"

#include "Windows.h"
#include "frmCreatTextFiles.h"
#include "frmReadTextFiles.h"

using namespace core;

namespace submission {

void registerSubmissionWindows()
{
    // One registerWindow(...) line per window of this folder.
    registerWindow("frmCreatTextFiles", [] { return new frmCreatTextFiles; });
    registerWindow("frmReadTextFiles", [] { return new frmReadTextFiles; });
}

} // namespace submission
