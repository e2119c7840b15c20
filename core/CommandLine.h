#pragma once
// The program's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct CommandLine {
  bool help = false;
  bool version = false;       // --version: print it and leave
  bool windowed = false;      // start in a window whatever the settings say
  std::string contentFolder;  // program folder override
  platform::Config platform;
  int level = 0;              // --level N (counted from 1), 0 = title screen
  std::string screen;         // --screen NAME: start on that screen
  std::string replayFile;
  std::string replayList;     // --replay-list FILE: lines "LEVEL REPLAYFILE", played in one run
  std::string recordFile;
  bool seedGiven = false;     // --seed N
  uint32_t seed = 0;
  bool bench = false;         // --bench: no splash pictures, no click after loading, timing lines (scripts/bench)
  std::string error;          // non-empty when the line could not be understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
// Files named on the command line are relative to the folder the program was
// started in (`startFolder`), as every command-line program's are; the game
// later works in its program folder, so they are made absolute first.
void AnchorCommandLinePaths(CommandLine& cl, const std::string& startFolder);
// Why --replay-list cannot run with the other options given (it plays its own
// levels, headless, each from a clean start); empty when it can, or without it.
std::string ReplayListConflict(const CommandLine& cl);

// The seed of the game's random numbers (music, dialog sides, sparkles):
// --seed when given; otherwise a fixed one for headless runs and replays, so
// they repeat exactly, and one from the clock in normal play, so no two
// games look alike.
inline constexpr uint32_t kRepeatableSeed = 20240611u;
uint32_t ChooseRandomSeed(const CommandLine& cl, bool headless, uint64_t clockEntropy);
std::string CommandLineHelp(const std::string& program);
