#pragma once

class QWidget;

namespace core {

// The program is worked from the keyboard, so the control that has the focus is
// always marked: a ring in the highlight colour over its edge, in every window.
// The ring is a widget of its own laid over the control's border; the control's
// colours, palette and style sheet are left as they are. Installed once at
// start-up.
void installFocusRing();

// The control the ring surrounds, or nullptr while no control has the focus.
QWidget *focusRingTarget();

} // namespace core
