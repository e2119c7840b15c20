/*
 * Keeps the current player's level states in one global array whose element 0 starts at 1. A level
 * may be played when the element before it is 1. Unlocking a level writes the whole array back
 * into the current profile's LevelStatus and saves the profile.
 */
#include "players/LevelState.h"

#include "players/GlimmerProfile.h"
#include "players/SelectProfile.h"
#include "readers/LevelList.h"

std::array<int, kLevelStates> aLevelState = [] {
  std::array<int, kLevelStates> states{};
  states[0] = 1;
  return states;
}();

void FillLevelStates(std::string_view status) { aLevelState = LevelStatesFromText(status); }

bool IsLevelOpen(int index) {
  if (index < 0 || index >= kLevelStates) return false;
  if (index == 0) return aLevelState[0] == 1;
  // Openness comes from the previous level: level 3 is open when element 2 is 1.
  return aLevelState[static_cast<std::size_t>(index - 1)] == 1;
}

void UnlockLevel(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= kLevelStates) return;
  aLevelState[static_cast<std::size_t>(levelIndex)] = 1;
  TGlimmerProfile* profile = CurrentGlimmerProfile();
  if (!profile) return;
  // Only as many values as the level list has lines are written, so any set elements past that
  // count are left out of the saved text.
  profile->LevelStatus = LevelStatusText(aLevelState, static_cast<int>(LevelList.size()));
  profile->Save();
}
