#pragma once
#include <string>

// Finds the program folder (the one holding data/): the given override, the
// folder beside the executable, the install location or the source tree's
// content folder. Returns "" when none has a data folder. Ends with "/".
std::string FindProgramFolder(const std::string& override, const std::string& builtIn,
                              const std::string& installed);
