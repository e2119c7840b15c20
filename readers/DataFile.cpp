/*
 * Turns a relative data path into a real path and reads the whole file into memory, within
 * kMaxDataFileBytes.
 */
#include "readers/DataFile.h"

#include <sys/stat.h>

#include "platform/Files.h"

ReadResult ReadDataFile(const std::string& programFolder, const std::string& relative,
                        std::string& bytes, std::string& path) {
  path = platform::ResolveDataPath(programFolder, relative);
  // An empty result means ResolveDataPath refused the path. `path` is set to the relative name so
  // the caller still has something to report.
  if (path.empty()) {
    path = relative;
    return ReadResult::Fail("Error loading file " + relative +
                            ": the path must stay inside the program folder");
  }
  if (!platform::FileExists(path)) return ReadResult::Fail("Error loading file " + path);
  struct stat st {};
  // A size message is given before reading. If stat fails, this check is skipped and the limit
  // passed to ReadFile still applies.
  if (::stat(path.c_str(), &st) == 0 && static_cast<unsigned long long>(st.st_size) > kMaxDataFileBytes)
    return ReadResult::Fail("Error loading file " + path + ": larger than " +
                            std::to_string(kMaxDataFileBytes / 1024) + " KiB");
  auto data = platform::ReadFile(path, kMaxDataFileBytes);
  if (!data) return ReadResult::Fail("Error loading file " + path);
  bytes = std::move(*data);
  // A default ReadResult is the success value.
  return {};
}
