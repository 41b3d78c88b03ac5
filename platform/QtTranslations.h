#pragma once

namespace platform {

// Loads Qt's own Persian texts (qtbase_fa.qm from Qt's translations folder), so
// the file and folder choosers, the print dialog and the preview's tools speak
// Persian. Called once at start-up, before any window. False when the
// translation is not installed: Qt's dialogs then stay in English.
bool installQtTranslations();

} // namespace platform
