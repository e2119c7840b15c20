#pragma once
// The program's command line.
#include <string>
#include <vector>

#include "platform/Platform.h"

struct CommandLine {
  bool help = false;
  bool windowed = false;      // start in a window whatever the settings say
  std::string contentFolder;  // program folder override
  platform::Config platform;
  int level = 0;              // --level N (counted from 1), 0 = title screen
  std::string screen;         // --screen NAME: start on that screen
  std::string replayFile;
  std::string recordFile;
  std::string error;          // non-empty when the line could not be understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp(const std::string& program);
