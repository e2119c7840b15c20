// Costs of the main loop: one empty logic pass, one frame, and how many game
// seconds the headless twin runs per wall-clock second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/CoreScreen.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Platform.h"

namespace {

class EmptyScreen : public TScreen {};

// Builds the shared game on the first call and returns that same game afterwards, so
// renderEveryFrame only takes effect on the first call. The platform starts headless with
// XDG_DATA_HOME pointed at a glimmer-bench folder under the temporary directory, which also serves
// as the program folder.
TGame& BenchGame(bool renderEveryFrame) {
  static TGame* game = nullptr;
  static EmptyScreen screen;
  if (!game) {
    const std::string home = (std::filesystem::temp_directory_path() / "glimmer-bench").string();
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    platform::Config config;
    config.headless = true;
    config.renderEveryFrame = renderEveryFrame;
    platform::Init(config);
    game = new TGame();
    Game = game;
    game->ProgramFolder = home + "/";
    game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
    game->Init(0);
    game->ForceWindowedMode = 1;
    GraphicsReady = 1;
    game->GraphicsCreate();
    screen.PreStart();
  }
  return *game;
}

void BM_EmptyLogicPass(benchmark::State& state) {
  TGame& game = BenchGame(false);
  Delta = 1.0f;
  for (auto _ : state) benchmark::DoNotOptimize(game.LogicWrapper());
}
BENCHMARK(BM_EmptyLogicPass);

void BM_FrameOfTheCoreScreen(benchmark::State& state) {
  TGame& game = BenchGame(false);
  static TCoreScreen core;
  // The core screen replaces whatever screen was current. It is static so that it outlives every
  // frame that points at it.
  game.CurrentTScreen = &core;
  for (auto _ : state) {
    game.MainLogicLoop();
    game.ScreenDraw();
  }
}
BENCHMARK(BM_FrameOfTheCoreScreen);

// One game second = 62.5 frames of 16 ms; the counter reports game seconds
// per wall second.
void BM_HeadlessGameSeconds(benchmark::State& state) {
  TGame& game = BenchGame(false);
  static TCoreScreen core;
  game.CurrentTScreen = &core;
  // Each iteration runs frames until one second of platform game time has passed, and gameMs sums
  // those seconds. kIsRate divides the total by wall time, so a result of 2 means two game seconds
  // per wall second.
  uint64_t gameMs = 0;
  for (auto _ : state) {
    const uint64_t start = platform::Millis();
    while (platform::Millis() - start < 1000) {
      game.MainLogicLoop();
      game.ScreenDraw();
    }
    gameMs += platform::Millis() - start;
  }
  state.counters["game_s_per_s"] =
      benchmark::Counter(static_cast<double>(gameMs) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGameSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
