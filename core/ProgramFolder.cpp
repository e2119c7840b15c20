/*
 * Tries the candidate folders in order and returns the first one, with a trailing slash, that
 * holds a data folder.
 */
#include "core/ProgramFolder.h"

#include <cstdlib>

#include "core/IniFile.h"
#include "platform/Files.h"

std::string FindProgramFolder(const std::string& override, const std::string& builtIn,
                              const std::string& installed) {
  // The order is the override, the GLIMMER_CONTENT_DIR variable, content beside the executable,
  // ../share/glimmer beside it, the installed location and then the built-in path. Empty entries
  // are skipped.
  std::string candidates[] = {
      override,
      std::getenv("GLIMMER_CONTENT_DIR") ? std::getenv("GLIMMER_CONTENT_DIR") : "",
      platform::ExecutableFolder() + "content",
      platform::ExecutableFolder() + "../share/glimmer",
      installed,
      builtIn,
  };
  for (const std::string& c : candidates) {
    if (c.empty()) continue;
    const std::string folder = AddTrailingSlash(c);
    if (platform::FolderExists(folder + "data")) return folder;
    if (!override.empty() && c == override) return "";   // an explicit folder must be right
  }
  return "";
}
