// The level list and the fields of its lines.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSink.h"
#include "readers/LevelList.h"
#include "readers/LevelEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> levels;
  ReadResult r = ReadLevelList(AsBytes(data, size), "levelselect.ini", levels);
  if (levels.size() > static_cast<std::size_t>(kMaxLevels)) __builtin_trap();
  Sink(r.ok + r.warnings.size());
  for (const std::string& line : levels) {
    for (int field = 0; field <= 7; ++field) Sink(LevelFieldOf(line, field).size());
    auto map = LevelMapFile(line);
    if (map) {
      // A map file name that passed is one path component other than "..",
      // so it stays inside the map folder.
      if (map->find('/') != std::string::npos || map->find('\\') != std::string::npos || *map == "..")
        __builtin_trap();
      Sink(map->size());
    }
  }
  return 0;
}
