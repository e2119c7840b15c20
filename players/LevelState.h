#pragma once
// The level state array: one element per line of the level list, 1 once the
// current player has finished that level. Level k is open when element k - 1
// is 1; the first level is open because element 0 is always 1. The array is
// filled from the current profile's LevelStatus whenever a profile loads and
// written back into it by UnlockLevel.
#include <array>
#include <string_view>

#include "players/LevelStatusText.h"

// The current player's level states.
extern std::array<int, kLevelStates> aLevelState;

// Fills aLevelState from a LevelStatus text.
void FillLevelStates(std::string_view status);
// True when level `index` (0-based) may be played.
bool IsLevelOpen(int index);

// Marks level `levelIndex` finished, rebuilds the current profile's
// LevelStatus for every level of the level list and saves the profile.
// Without a current profile only the array changes. An index outside the
// array changes nothing.
void UnlockLevel(int levelIndex);
