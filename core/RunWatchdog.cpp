/*
 * Computes the game time at which a headless scripted run stops.
 */
#include "core/RunWatchdog.h"

#include <algorithm>

namespace watchdog {

uint64_t ScriptDeadline(bool headless, bool hasScript, uint64_t scriptEndMs, int64_t quitAfterMs) {
  if (!headless || !hasScript) return 0;
  const uint64_t quit = quitAfterMs > 0 ? static_cast<uint64_t>(quitAfterMs) : 0;
  // For example, a script ending at 5000 ms with a quit-after of 8000 ms gives 8000 + 20000 =
  // 28000.
  return std::max(scriptEndMs, quit) + kScriptGraceMs;
}

}  // namespace watchdog
