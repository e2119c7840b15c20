#pragma once
// Hooks for tests of the headless twin: events injected as if the player had
// caused them, delivered at the next event poll.
#include <cstdint>

#include "platform/Events.h"

namespace platform::headless {
void InjectEvent(const Event& e);
void ClearPendingEvents();
// The twin's input as a fresh start has it: no key or mouse button held, the
// pointer at 0,0, the focus in, no controller, no event waiting.
void ResetInput();
}  // namespace platform::headless

namespace platform::headless {
// Delivers the event when the virtual clock reaches `atMs`, as a script line would.
void ScheduleEvent(uint64_t atMs, const Event& e);
// Forgets the scheduled events not yet delivered.
void ClearScheduledEvents();
}  // namespace platform::headless
