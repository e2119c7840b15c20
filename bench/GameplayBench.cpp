// Costs of gameplay: one logic tick of a level full of creatures (every
// actor due for a movement tick), and one undo snapshot.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "gameplay/Actor.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelMap.h"
#include "gameplay/NPC.h"
#include "gameplay/Player.h"
#include "gameplay/Undo.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace {

void EnsurePlatform() {
  if (platform::IsHeadless()) return;
  const std::string home = (std::filesystem::temp_directory_path() / "glimmer-bench").string();
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  platform::Config config;
  config.headless = true;
  platform::Init(config);
}

// A 100 x 100 level: walls around the edge and on every fourth row and
// column (with gaps), water here and there, rocks, the player in a corner and
// one creature on every free tile of every third row, all four rules.
void BuildBusyLevel(int& creatures) {
  Actors.Clear();
  ClearUndoHistory();
  for (auto& column : aMap)
    for (auto& cell : column)
      for (auto& v : cell) v = 0;
  iMapWidth = iMapHeight = kMapSize;
  for (int x = 0; x < kMapSize; ++x) {
    for (int y = 0; y < kMapSize; ++y) {
      const bool edge = x == 0 || y == 0 || x == kMapSize - 1 || y == kMapSize - 1;
      const bool wall = (x % 4 == 0 && y % 7 != 3) || (y % 12 == 0 && x % 9 != 4);
      if (edge || wall) aMap[x][y][FRINGE] = 301;
      else if ((x * 7 + y * 3) % 29 == 0) aMap[x][y][BASE] = 243;
      else if ((x * 5 + y * 11) % 31 == 0) aMap[x][y][OBJECT] = 242;
    }
  }
  Player::Create(nullptr, 48, 48, NO_DIRECTION, 0)->bVisible = true;
  creatures = 0;
  static constexpr int kTypes[4] = {0, 0, 5, 6};
  for (int y = 2; y < kMapSize - 1; y += 3) {
    for (int x = 2; x < kMapSize - 1; ++x) {
      if (aMap[x][y][FRINGE] != 0 || aMap[x][y][OBJECT] != 0 || aMap[x][y][BASE] != 0) continue;
      NPC::Create(nullptr, "bee", static_cast<float>(x * 48), static_cast<float>(y * 48), (x + y) % 2 ? EAST : NORTH,
                  0, kTypes[(x * 3 + y) % 4], 3);
      ++creatures;
    }
  }
  bYellowPotionCollected = true;   // touches calm creatures instead of ending the run
}

void BM_LogicTickManyCreatures(benchmark::State& state) {
  EnsurePlatform();
  int creatures = 0;
  BuildBusyLevel(creatures);
  for (auto _ : state) {
    platform::SleepMs(11);   // every actor is due
    UpdateActors();
  }
  state.counters["creatures"] = creatures;
  state.counters["per_creature_ns"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * creatures,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Actors.Clear();
  CurrentPlayer.reset();
}
BENCHMARK(BM_LogicTickManyCreatures)->Unit(benchmark::kMicrosecond);

void BM_UndoSnapshot(benchmark::State& state) {
  EnsurePlatform();
  int creatures = 0;
  BuildBusyLevel(creatures);
  for (int i = 0; i < static_cast<int>(kUndoLimit); ++i) PushUndo();   // the stack is full: storage is reused
  for (auto _ : state) {
    PushUndo();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(MapArray)));
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMicrosecond);

void BM_UndoRestore(benchmark::State& state) {
  EnsurePlatform();
  int creatures = 0;
  BuildBusyLevel(creatures);
  for (auto _ : state) {
    state.PauseTiming();
    PushUndo();
    state.ResumeTiming();
    UndoLastMove();
  }
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
}
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMicrosecond);

}  // namespace
