#pragma once
// The level states as a profile stores them (LevelStatus): "1" or "0" for
// each level of the level list, separated by commas, the first always "1".
#include <array>
#include <string>
#include <string_view>

inline constexpr int kLevelStates = 100;
inline constexpr int kFreshProfileLevels = 57;

// The level states a LevelStatus text holds, element i at character 2i. The
// text is read as far as it keeps that form; from the first character that
// breaks it every later element is 0. Only "1" counts as finished (any other
// digit is 0). Element 0 is always 1.
std::array<int, kLevelStates> LevelStatesFromText(std::string_view status);
// "1" followed by ",0" for each further level: only the first level open.
std::string FreshLevelStatus(int levels);
// The LevelStatus text of `states` for `levels` levels (element 0 written as
// "1"); at most kLevelStates values.
std::string LevelStatusText(const std::array<int, kLevelStates>& states, int levels);
