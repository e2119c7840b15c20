#pragma once
// Plays a level's solution through the game itself: the game program runs
// headless with a replay of the solution's actions (docs/replay.md) and
// reports whether the gate took the player and after how many moves.
#include <string>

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

// The game program to use: `option` when given, else the environment's
// GLIMMER_BINARY, else a `glimmer` beside this tool or in the build tree's
// app folder (`tool` is the tool's own path). Empty when none exists.
std::string FindGame(const std::string& option, const std::string& tool);

}  // namespace levels
