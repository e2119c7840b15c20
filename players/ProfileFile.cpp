/*
 * Parses and builds a profile file's two-line text and forms its path, with no file access of its
 * own. Both lines are found by the same line reader and carry the same length cap.
 */
#include "players/ProfileFile.h"

#include "core/LeadingInt.h"
#include "core/PlayerName.h"

namespace {

// Line `index` (0-based) of the text: up to LF, without a CR before it, cut
// to the line limit. "" when the text has fewer lines.
std::string_view Line(std::string_view text, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t lf = text.find('\n', start);
    // Fewer line feeds than the requested index mean the line is missing, and "" is returned.
    if (lf == std::string_view::npos) return {};
    start = lf + 1;
  }
  std::size_t end = text.find('\n', start);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(start, end - start);
  // Only one trailing CR is removed, so both CR LF and LF files read the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Lines are cut at the byte limit, so a very long line costs at most kProfileLineLimit
  // characters.
  if (line.size() > kProfileLineLimit) line = line.substr(0, kProfileLineLimit);
  return line;
}

}  // namespace

ProfileText ParseProfileText(std::string_view text) {
  ProfileText p;
  const int character = LeadingInt(Line(text, 0));
  // A character outside 0..5, such as 9 or -1, falls back to 0.
  p.chosenCharacter = character >= 0 && character < kCharacters ? character : 0;
  p.levelStatus = std::string(Line(text, 1));
  return p;
}

std::string ProfileFileText(int chosenCharacter, const std::string& levelStatus) {
  // CR LF always ends both lines, so writing 2 and "1,0" gives "2\r\n1,0\r\n".
  return std::to_string(chosenCharacter) + "\r\n" + levelStatus + "\r\n";
}

std::string ProfileFilePath(const std::string& folder, const std::string& name) {
  if (folder.empty() || !IsValidPlayerName(name)) return "";
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path + "/" + name + ".dat";
}
