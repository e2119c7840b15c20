#pragma once
// The main loop: logic, the replay's watchdog and the frame, until something
// ends it.
#include <cstdint>
#include <string>

class TGame;

enum class LoopEnd {
  GameLeft,      // the game ended (its exit screen, a close)
  ReplayEnded,   // the replay finished and its records are written, or it failed
  Watchdog,      // a scripted run passed its deadline (the line is printed)
};

class FrameLoop {
 public:
  // `bench`: the --bench lines after every frame (scripts/bench).
  explicit FrameLoop(bool bench) : bench_(bench) {}
  // Runs frames until the game leaves, the replay ends or the game time passes
  // `deadline` (0: no deadline).
  LoopEnd Run(TGame& game, uint64_t deadline);

 private:
  void BenchFrame(const TGame& game);
  bool bench_;
  uint64_t frames_ = 0;
  std::string benchScreen_;
};
