#pragma once
// A level's reference solution as the game ships it (docs/formats.md,
// "Solution files"): data/solutions/<map name>.txt, written by
// `glimmer-levels build` from the level's source. The play screen's hint
// overlay offers to play it ("Show me") only when the file reads cleanly: a
// missing, damaged or cut-short file just means no solution to show.
//
//   # comment lines and blank lines are skipped
//   count: 62
//   DRRRRRRRRRRUULLLDLDRRRRRRRDDRRRRRRRRUURRRLLULDDLLLUULLLLLLLL
//   LU
//   end
//
// The letters U, D, L, R (an arrow) and Z (undo), spaces ignored, on any
// number of lines between the count and "end"; the count must match them.
#include <string>
#include <string_view>

#include "readers/ReadResult.h"

inline constexpr const char* kSolutionFolder = "data/solutions/";
inline constexpr int kMaxSolutionMoves = 20000;

// Reads a solution file's text into `moves` (the letters only). On refusal
// `moves` is left empty and the message names `name` and the line.
ReadResult ReadSolution(std::string_view text, const std::string& name, std::string& moves);

// Reads programFolder + kSolutionFolder + mapName + ".txt".
ReadResult LoadSolution(const std::string& programFolder, const std::string& mapName, std::string& moves);

// The text of a solution file for `moves` (letters of U, D, L, R, Z), with
// `comment` (any number of lines) as "#" lines at the top.
std::string SolutionFileText(const std::string& moves, const std::string& comment);
