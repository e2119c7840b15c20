#pragma once
// The fields of a level list line ("levelselect.ini"), split at ":".
#include <optional>
#include <string>

enum LevelField : int {
  kLevelName = 0,
  kLevelPath = 1,   // not used
  kLevelFile = 2,   // map file name without ".map"
  kLevelSeason = 3, // "0" Spring, "1" Summer, "2" Fall, "3" Winter
  kLevelEnable = 4, // not used
  kLevelX = 5,      // button position on the level select map
  kLevelY = 6,
};

// Field n of a level line; "" when the line has fewer fields.
std::string LevelFieldOf(const std::string& line, int field);

// The map file of a level line: field 2 followed by ".map", or nullopt when
// field 2 is not a plain file name (such a level is listed but cannot be
// started).
std::optional<std::string> LevelMapFile(const std::string& line);
