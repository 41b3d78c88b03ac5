#pragma once

#include <QString>

namespace platform {

// Keyboard layout requests of the program.
enum class KeyboardRequest { None, English, Persian };

// Under X11, when the keyboard configuration holds both a US and a Persian
// ("ir") group, locks the requested group (only when the current group is the
// other one, as the layout switches ask). Elsewhere it only records the request.
void requestKeyboardLayout(KeyboardRequest request);

// The last request made (tests), and whether it switched a group.
KeyboardRequest lastKeyboardRequest();
bool lastKeyboardRequestApplied();
void resetKeyboardRequests();

// The 0-based groups of the US and the Persian layout in an XKB symbols name
// such as "pc+us+ir:2+inet(evdev)"; -1 for a layout that is not there.
void xkbLayoutGroups(const QString &symbols, int *us, int *ir);

} // namespace platform
