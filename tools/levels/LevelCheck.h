#pragma once
// The static rules every level must keep before it is compiled.
#include <vector>

#include "LevelSource.h"

namespace levels {

// The default best score (in moves) of level 1..57; 0 outside that range.
int DefaultBest(int levelNumber);
inline constexpr int kLevelCount = 57;

// Checks a designed level (or a placeholder) and returns one diagnostic per
// broken rule, each naming the file, line and column of the offending cell.
std::vector<Diagnostic> CheckLevel(const Level& level);

}  // namespace levels
