#pragma once
// The level list "levelselect.ini": one line per level, in play order. A
// line's index is its level number everywhere (level buttons, the profile's
// level states, best scores). Lines whose first character is "'" are
// comments. Each level line has seven fields separated by ":" (name, level
// path, map file name without ".map", season, enable flag, button x, button
// y); the screens split them with FieldOf.
#include <string>
#include <string_view>
#include <vector>

#include "readers/ReadResult.h"

inline constexpr int kMaxLevels = 100;
inline constexpr const char* kLevelListFile = "levelselect.ini";

// The game's level list, filled once at start-up.
extern std::vector<std::string> LevelList;

// Fills `levels` from the text of a level list. Every line that is not a
// comment is kept, a blank one too (level numbers must not shift); the empty
// rest after a final line break is not a line. Carriage returns are dropped
// and a UTF-8 byte-order mark at the start is skipped. Lines after the 100th
// level are ignored with a warning.
ReadResult ReadLevelList(std::string_view text, const std::string& name, std::vector<std::string>& levels);

// Reads programFolder + "levelselect.ini" into LevelList. A missing file is
// an error: the game cannot be played without it.
ReadResult LoadLevelList(const std::string& programFolder);

// A map name from the level list may be used only when it is a plain file
// name: not empty, no "/", no "\", no "..", no control characters.
bool IsPlainMapName(std::string_view name);
