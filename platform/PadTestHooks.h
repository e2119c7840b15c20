#pragma once
// Hooks for tests of the windowed back end's controller support: a virtual
// controller that SDL treats as a real one plugged in, so that its events
// take the same way as a real pad's. Needs Init without headless (the dummy
// video driver will do).
#include "platform/Events.h"

namespace platform::padtest {
// Plugs the virtual controller in; false when SDL refuses.
bool Attach();
bool SetButton(PadButton button, bool down);
bool SetAxis(PadAxis axis, int value);
// Unplugs it.
bool Detach();
}  // namespace platform::padtest
