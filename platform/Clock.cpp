/*
 * Supplies milliseconds, sleeping and frame advance: from SDL's real tick count in a window, or
 * from a virtual counter in headless runs that only SleepMs and AdvanceFrame move.
 */
#include "platform/Clock.h"

#include <SDL.h>

#include "platform/PlatformState.h"

namespace platform {

using detail::S;

uint64_t Millis() {
  auto& s = S();
  if (s.config.headless) return s.virtualMs;
  return SDL_GetTicks64() - s.realStart;
}

void SleepMs(uint32_t ms) {
  auto& s = S();
  if (s.config.headless) {
    s.virtualMs += ms;
    return;
  }
  SDL_Delay(ms);
}

void AdvanceFrame() {
  auto& s = S();
  if (s.config.headless) s.virtualMs += s.config.frameMs;
}

}  // namespace platform
