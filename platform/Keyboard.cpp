#include "Keyboard.h"

namespace platform {

namespace {
KeyboardRequest gLast = KeyboardRequest::None;
bool gApplied = false;
} // namespace

void requestKeyboardLayout(KeyboardRequest request)
{
    gLast = request;
    gApplied = false;
}

KeyboardRequest lastKeyboardRequest()
{
    return gLast;
}
bool lastKeyboardRequestApplied()
{
    return gApplied;
}
void resetKeyboardRequests()
{
    gLast = KeyboardRequest::None;
    gApplied = false;
}

} // namespace platform
