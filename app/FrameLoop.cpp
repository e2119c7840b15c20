#include "FrameLoop.h"

#include <cstdio>

#include "core/Game.h"
#include "core/RunWatchdog.h"
#include "gameplay/Replay.h"
#include "platform/Clock.h"
#include "platform/Display.h"

namespace {

// --bench: one line on stdout (line-buffered, so it leaves at once) for
// scripts/bench, which times its arrival. Kept out of line so that
// valgrind --dump-before can cut its counts at each line.
[[gnu::noinline]] void BenchLine(const std::string& text) { std::printf("bench: %s\n", text.c_str()); }

}  // namespace

// After every frame of a --bench run: the first frame of each screen, and a
// count of the frames every 60 of them.
void FrameLoop::BenchFrame(const TGame& game) {
  ++frames_;
  const std::string screen = game.CurrentTScreen ? game.CurrentTScreen->name : std::string();
  if (screen != benchScreen_) {
    benchScreen_ = screen;
    if (frames_ == 1) BenchLine("renderer " + platform::GetDisplayInfo().rendererName);
    BenchLine("first frame of " + (screen.empty() ? std::string("(none)") : screen));
  }
  if (frames_ % 60 == 0) BenchLine("frames " + std::to_string(frames_));
}

LoopEnd FrameLoop::Run(TGame& game, uint64_t deadline) {
  for (;;) {
    if (game.MainLogicLoop() == -1) return LoopEnd::GameLeft;
    replay::Watch();
    if (replay::Ended()) return LoopEnd::ReplayEnded;
    if (deadline > 0 && platform::Millis() > deadline) {
      const TScreen* screen = game.CurrentTScreen;
      std::fprintf(stderr,
                   "glimmer: stopped by the watchdog at %llu ms of game time, 20 s after the script's end "
                   "(its last line or the end of loading, at %llu ms), on the %s screen\n",
                   static_cast<unsigned long long>(platform::Millis()),
                   static_cast<unsigned long long>(deadline - watchdog::kScriptGraceMs),
                   screen && !screen->name.empty() ? screen->name.c_str() : "unnamed");
      return LoopEnd::Watchdog;
    }
    game.ScreenDraw();
    if (bench_) BenchFrame(game);
  }
}
