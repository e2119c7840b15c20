/*
 * Reads a replay list into ListedReplay entries, one per line of a level number and a file name.
 * ReadList skips blank and '#' lines and hands each remaining line, its leading blanks removed, to
 * ReadLine, which checks the number and resolves the file against the start folder.
 */
#include "gameplay/ReplayList.h"

#include <cctype>
#include <fstream>
#include <algorithm>
#include <utility>

namespace replay {

namespace {

constexpr int kHighestLevel = 100;   // as --level

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line of the list; false with the reason.
bool ReadLine(const std::string& line, const std::string& startFolder, ListedReplay& out, std::string& why) {
  std::size_t at = 0;
  long long level = 0;
  bool digits = false;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) {
    // The value is capped at 101 as digits arrive, so a long number cannot overflow and any number
    // above 100 is rejected, e.g. "999" reads as 101.
    level = std::min<long long>(level * 10 + (line[at] - '0'), kHighestLevel + 1);
    digits = true;
    ++at;
  }
  // The number must be followed by a blank or the end of the line, so "3a run.txt" is refused.
  if (!digits || (at < line.size() && !Blank(line[at]))) {
    why = "needs a level number, then the replay file";
    return false;
  }
  if (level < 1 || level > kHighestLevel) {
    why = "the level number must be 1 to " + std::to_string(kHighestLevel);
    return false;
  }
  while (at < line.size() && Blank(line[at])) ++at;
  std::size_t end = line.size();
  while (end > at && Blank(line[end - 1])) --end;
  if (end == at) {
    why = "level " + std::to_string(level) + " has no replay file";
    return false;
  }
  out.level = static_cast<int>(level);
  out.file = line.substr(at, end - at);
  // A name starting with '/' is kept as it is; any other is joined to the start folder with one
  // '/', e.g. "runs" and "a.txt" give "runs/a.txt".
  if (out.file.front() != '/' && !startFolder.empty())
    out.file = startFolder + (startFolder.back() == '/' ? "" : "/") + out.file;
  return true;
}

}  // namespace

bool ReadList(const std::string& file, const std::string& startFolder, std::vector<ListedReplay>& out,
              std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot be read";
    return false;
  }
  std::vector<ListedReplay> list;
  std::string line;
  // Line numbers count every line, skipped ones included, so errors point at the real line.
  for (int number = 1; std::getline(in, line); ++number) {
    std::size_t start = 0;
    while (start < line.size() && Blank(line[start])) ++start;
    if (start == line.size() || line[start] == '#') continue;
    ListedReplay entry;
    std::string why;
    if (!ReadLine(line.substr(start), startFolder, entry, why)) {
      error = file + " line " + std::to_string(number) + ": " + why;
      return false;
    }
    list.push_back(entry);
  }
  if (list.empty()) {
    error = file + ": lists no replay";
    return false;
  }
  // `out` is replaced only when the whole list was read without error.
  out = std::move(list);
  return true;
}

}  // namespace replay
