#pragma once
// The real program (GLIMMER_BINARY) run headless with the given arguments,
// killed after two minutes so that a run that hangs fails.
#include <string>

namespace playtest {

struct ProgramRun {
  int status = -1;      // exit status, -1 when it did not exit by itself
  std::string output;   // standard output and error together
};

// `glimmer --headless ARGS`; `folder`, when given, is the folder it starts in.
ProgramRun Glimmer(const std::string& args, const std::string& folder = "");

}  // namespace playtest
