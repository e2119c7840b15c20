/*
 * Reads single fields of a level list line and builds the map file name for field 2.
 */
#include "readers/LevelEntry.h"

#include "readers/LevelList.h"
#include "readers/Manifest.h"

std::string LevelFieldOf(const std::string& line, int field) { return FieldOf(line, ':', field); }

std::optional<std::string> LevelMapFile(const std::string& line) {
  std::string name = LevelFieldOf(line, kLevelFile);
  // This refuses, for example, "../x" or "a/b".
  if (!IsPlainMapName(name)) return std::nullopt;
  return name + ".map";
}
