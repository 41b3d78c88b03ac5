#pragma once

namespace submission {

// Registers the submission file windows with the window registry.
void registerSubmissionWindows();

} // namespace submission
