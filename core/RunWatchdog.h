#pragma once
// A headless run driven by an input script always ends: a while of game time
// after the script's last line (or after the --quit-after close, when that
// comes later) the run stops, whatever screen the game is on.
#include <cstdint>

namespace watchdog {

// Game milliseconds a scripted run may go on after its last line.
inline constexpr uint64_t kScriptGraceMs = 20000;
// The program's exit status when the watchdog stopped it.
inline constexpr int kExitStatus = 3;

// The game time after which a run stops; 0 when no watchdog guards it (a
// window, or a headless run without a script). `scriptEndMs`: the script's
// last line, or the end of loading when that comes later.
uint64_t ScriptDeadline(bool headless, bool hasScript, uint64_t scriptEndMs, int64_t quitAfterMs);

}  // namespace watchdog
