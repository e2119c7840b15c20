/*
 * Splits the text of the level list into level lines and stores them in the global LevelList. It
 * also checks map names taken from those lines. ReadLevelList only turns text into lines.
 * LoadLevelList adds the file reading and replaces LevelList only when the read succeeds.
 */
#include "readers/LevelList.h"

#include "readers/DataFile.h"

std::vector<std::string> LevelList;

ReadResult ReadLevelList(std::string_view text, const std::string& name, std::vector<std::string>& levels) {
  ReadResult result;
  levels.clear();
  // The byte-order mark is skipped only at the very start.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line;
    line.reserve(end - pos);
    for (std::size_t i = pos; i < end; ++i)
      if (text[i] != '\r') line += text[i];
    // Example: "a\n\nb\n" gives "a", "" and "b". Once pos reaches the end after the last break,
    // the loop ends, so no empty line is added.
    pos = end + 1;
    // The comment test runs after carriage returns are removed, and only on the first character.
    if (!line.empty() && line[0] == '\'') continue;
    // The test runs before storing, so a file with exactly 100 level lines gets no warning. The
    // warning comes only when a 101st non-comment line exists.
    if (static_cast<int>(levels.size()) == kMaxLevels) {
      result.warnings.push_back(name + ": more than " + std::to_string(kMaxLevels) +
                                " levels; the lines after level " + std::to_string(kMaxLevels) +
                                " are ignored");
      break;
    }
    levels.push_back(std::move(line));
  }
  return result;
}

ReadResult LoadLevelList(const std::string& programFolder) {
  std::string bytes, path;
  ReadResult r = ReadDataFile(programFolder, kLevelListFile, bytes, path);
  if (!r.ok) return r;
  std::vector<std::string> levels;
  r = ReadLevelList(bytes, path, levels);
  if (r.ok) LevelList = std::move(levels);
  return r;
}

bool IsPlainMapName(std::string_view name) {
  // A name such as "a..b" is refused as well, because any ".." counts.
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 32 || u == 127) return false;
  }
  return true;
}
