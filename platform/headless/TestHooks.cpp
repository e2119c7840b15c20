/*
 * InjectEvent updates the shared input state at once (held keys, pad presses, focus) and queues
 * the event for the next poll; ScheduleEvent slots events into the timed script after its delivery
 * cursor, kept in time order.
 */
#include "platform/headless/TestHooks.h"

#include "platform/PlatformState.h"

namespace platform::headless {

void InjectEvent(const Event& e) {
  auto& s = detail::S();
  Event copy = e;
  switch (e.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      // Key codes outside 0 to 255 are still queued but are not tracked as held.
      if (e.key >= 0 && e.key < 256) s.keyHeld[static_cast<size_t>(e.key)] = e.kind == EventKind::KeyDown;
      break;
    case EventKind::PadButtonDown: ++s.padPresses; break;
    case EventKind::FocusLost: s.focused = false; break;
    case EventKind::FocusGained: s.focused = true; break;
    default: break;
  }
  s.pending.push_back(copy);
}

void ClearPendingEvents() { detail::S().pending.clear(); }

void ResetInput() {
  auto& s = detail::S();
  s.pending.clear();
  s.keyHeld.fill(false);
  s.mouseHeld.fill(false);
  s.mouseX = s.mouseY = 0;
  s.focused = true;
  detail::ForgetHeadlessPads();
}

}  // namespace platform::headless

namespace platform::headless {

void ScheduleEvent(uint64_t atMs, const Event& e) {
  auto& s = detail::S();
  TimedEvent te;
  te.atMs = atMs;
  te.event = e;
  auto pos = s.script.begin() + static_cast<long>(s.scriptNext);
  while (pos != s.script.end() && pos->atMs <= atMs) ++pos;
  s.script.insert(pos, te);
}

void ClearScheduledEvents() {
  auto& s = detail::S();
  s.script.erase(s.script.begin() + static_cast<long>(s.scriptNext), s.script.end());
}

}  // namespace platform::headless
