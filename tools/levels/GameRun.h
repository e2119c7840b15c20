#pragma once
// Plays a level's solution through the game itself: the game program runs
// headless with a replay of the solution's actions (docs/replay.md) and
// reports whether the gate took the player and after how many moves. Many
// levels go to one run of the game (--replay-list), which starts only once.
#include <string>
#include <vector>

namespace levels {

// The replay file text that plays `moves` (U, D, L, R, Z) as actions.
std::string ActionReplay(int levelNumber, const std::string& moves);

struct GameResult {
  bool ran = false;       // the program could be started
  int exitCode = -1;      // the program's exit code (docs/replay.md)
  int moves = -1;         // from "level N finished in M moves", -1 otherwise
  double gameSeconds = 0; // from "..., S s of game time"
  double wallSeconds = 0; // how long the program ran
  std::string line;       // the program's last output line
};

// Reads the game's last output line: "level N finished in M moves" gives M,
// anything else -1.
int FinishedMoves(const std::string& line);
// The game time of the same line ("..., 12.345 s of game time"), 0 without it.
double FinishedGameSeconds(const std::string& line);

// Runs `game --headless --level N --replay FILE --content DIR` with the
// moves in a temporary replay file.
GameResult PlayInGame(const std::string& game, const std::string& content, int levelNumber,
                      const std::string& moves);

// One level of a list run: its number and the actions to play on it.
struct ListedSolution {
  int level = 0;
  std::string moves;
};

struct ListRunResult {
  bool ran = false;          // the program could be started
  int exitCode = -1;         // the program's exit code: 0 when every level was finished
  double wallSeconds = 0;    // how long the program ran
  std::vector<GameResult> levels;   // one per listed level, in the list's order
};

// Runs `game --headless --replay-list LIST --content DIR` once for all of
// `solutions`, each in a temporary replay file, and reads each level's result
// line ("level N ...", in the list's order). A level without its line, or a
// game that does not know --replay-list, gets the reason as its line and
// moves -1; each level's `exitCode` is 0 for a finished line, 1 otherwise.
ListRunResult PlayListInGame(const std::string& game, const std::string& content,
                             const std::vector<ListedSolution>& solutions);

// The game program to use: `option` when given, else the environment's
// GLIMMER_BINARY, else a `glimmer` beside this tool or in the build tree's
// app folder (`tool` is the tool's own path). Empty when none exists.
std::string FindGame(const std::string& option, const std::string& tool);

}  // namespace levels
