#pragma once
// Reading one of the game's data files into memory, with the messages the
// readers hand on when that fails.
#include <string>

#include "readers/ReadResult.h"

// Resolves `relative` under `programFolder` ("\" becomes "/", folder names
// match in any letter case) and reads the whole file into `bytes`. `path`
// receives the path that was tried. Refuses paths that are absolute or climb
// out with "..", missing files and files over kMaxDataFileBytes.
ReadResult ReadDataFile(const std::string& programFolder, const std::string& relative,
                        std::string& bytes, std::string& path);
