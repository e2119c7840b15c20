#pragma once
// Finds a solution with the fewest moves (completed steps) by searching the
// rules model breadth first. Pick-ups, rides and bumps cost no move; with
// creatures on the map a bump is also a way to wait.
#include <optional>
#include <string>

#include "Simulator.h"

namespace levels {

struct SolveResult {
  bool found = false;
  std::string solution;  // U, D, L, R
  int moves = 0;
  long states = 0;       // states looked at
  bool exhausted = false;  // the state limit was reached before the search ended
};

SolveResult Solve(const MapData& map, Season season, long maxStates = 4'000'000, SimOptions options = {});

// The same map with its creatures left out: a quick first search for levels
// with creatures, whose result is then played with them.
MapData WithoutCreatures(const MapData& map);

}  // namespace levels
