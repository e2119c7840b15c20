#pragma once
// Hooks for tests of the headless twin: events injected as if the player had
// caused them, delivered at the next event poll.
#include "platform/Events.h"

namespace platform::headless {
void InjectEvent(const Event& e);
void ClearPendingEvents();
}  // namespace platform::headless
