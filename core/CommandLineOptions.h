#pragma once
// The table of the program's options: `glimmer --help` prints it and the
// manual page (glimmer.6, written at build time by tools/manpage) lists it,
// so the two always say the same.
#include <span>
#include <string>

struct OptionHelp {
  const char* group;  // heading of the block the option belongs to; "" for the first block
  const char* name;   // "--level"
  const char* value;  // what follows it ("N", "FILE"), "" for none
  const char* text;   // one line, no full stop
};

// The game's controls, for --help and the manual's CONTROLS section.
struct ControlHelp {
  const char* keys;  // "U", "arrow keys, W A S D"
  const char* text;  // what they do, no full stop
};

// One line saying what the program is, for --help and the manual's NAME.
inline constexpr const char* kProgramSummary = "a casual grid-puzzle game";

std::span<const OptionHelp> CommandLineOptions();
std::span<const ControlHelp> ControlsHelp();
// "--level N": the option as a user types it.
std::string OptionUsage(const OptionHelp& option);
