#pragma once
// What a level looks like after a run of actions, as the differential test
// compares it between the rules model and the game: the outcome, the
// player, the counters, the items held, every cell and the creatures.
#include <array>
#include <string>
#include <vector>

#include "Simulator.h"

namespace levels {

struct Observation {
  std::string outcome;  // "playing", "complete" or "caught"
  int playerX = 0, playerY = 0;
  int moves = 0, glimmers = 0, numKeys = 0;
  std::array<bool, 4> keys{};
  std::array<bool, 3> potions{};
  int width = 0, height = 0;
  std::array<std::vector<int>, kLayers> cells;  // row-major
  std::vector<std::array<int, 3>> creatures;    // x, y, direction
  bool operator==(const Observation&) const = default;
};

Observation Observe(const World& w);

// The differences, one line each ("" when equal); `a` is the model, `b` the game.
std::string Differences(const Observation& model, const Observation& game);

}  // namespace levels
