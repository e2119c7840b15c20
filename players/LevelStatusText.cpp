/*
 * Converts between the level-state array and its comma-separated profile text, in both directions.
 * Reading stops at the first character that breaks the pattern, and every writer puts "1" first.
 */
#include "players/LevelStatusText.h"

#include <algorithm>

std::array<int, kLevelStates> LevelStatesFromText(std::string_view status) {
  std::array<int, kLevelStates> states{};
  // Even positions must be digits and odd positions commas. The pos / 2 bound stops after 100
  // values; for example, "1,1,0" fills elements 0 to 2 with 1, 1, 0.
  for (std::size_t pos = 0; pos < status.size() && pos / 2 < states.size(); ++pos) {
    const char c = status[pos];
    if (pos % 2 == 1) {
      if (c != ',') break;
      continue;
    }
    if (c < '0' || c > '9') break;
    states[pos / 2] = c == '1' ? 1 : 0;
  }
  // Set after the loop, so even an empty or malformed text leaves the first level open.
  states[0] = 1;
  return states;
}

std::string FreshLevelStatus(int levels) {
  std::string text = "1";
  // The level count is capped at kLevelStates; a count of 1 or less gives just "1".
  for (int i = 1; i < std::min(levels, kLevelStates); ++i) text += ",0";
  return text;
}

std::string LevelStatusText(const std::array<int, kLevelStates>& states, int levels) {
  std::string text = "1";
  for (int i = 1; i < std::min(levels, kLevelStates); ++i) {
    text += ',';
    text += states[static_cast<std::size_t>(i)] == 1 ? '1' : '0';
  }
  return text;
}
