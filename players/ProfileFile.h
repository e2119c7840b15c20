#pragma once
// The profile file: two text lines, each ended by CR LF. Line 1 is the
// chosen character as a decimal number, line 2 the level states
// (LevelState.h). The text of a file is parsed here, apart from any file
// access, so that every reader of it shares one set of limits.
#include <string>
#include <string_view>

inline constexpr int kCharacters = 6;
// Longer lines are cut: 100 level states need 199 characters.
inline constexpr std::size_t kProfileLineLimit = 1024;
// A bigger file is not a profile.
inline constexpr std::size_t kProfileFileLimit = 64 * 1024;

struct ProfileText {
  int chosenCharacter = 0;     // always 0..5
  std::string levelStatus;     // line 2, cut to kProfileLineLimit, no CR
};

// Reads a profile's text. The character is the platform's text-to-number
// reading (leading blanks and a sign, digits up to the first other
// character, 0 without digits); one outside 0..5 becomes 0. A missing line
// is empty.
ProfileText ParseProfileText(std::string_view text);
// The file's text for a profile.
std::string ProfileFileText(int chosenCharacter, const std::string& levelStatus);
// The profile file of a player: folder + "/" + name + ".dat" (no doubled
// "/"), or "" when the name is not a valid player name or there is no
// folder.
std::string ProfileFilePath(const std::string& folder, const std::string& name);
