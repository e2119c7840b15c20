/*
 * Reads and writes the solution text format. ReadSolution walks the text one line at a time: first
 * a "count:" header, then move letters up to "end". It builds the letters in a local string and
 * moves them into `moves` only after every check has passed. LoadSolution checks the map name
 * before it becomes part of a path, then reads the file. SolutionFileText writes text in the
 * layout that ReadSolution accepts.
 */
#include "readers/SolutionFile.h"

#include "readers/DataFile.h"
#include "readers/LevelList.h"

namespace {

bool IsMove(char c) { return c == 'U' || c == 'D' || c == 'L' || c == 'R' || c == 'Z'; }

constexpr std::size_t kLettersPerLine = 60;

}  // namespace

ReadResult ReadSolution(std::string_view text, const std::string& name, std::string& moves) {
  moves.clear();
  std::string letters;
  // count stays -1 until the header is read, and that is how the loop tells the header line apart
  // from move lines.
  int count = -1;
  bool ended = false;
  int number = 0;
  std::size_t pos = 0;
  // Every refusal goes through here, so `moves` is never left partly filled. number is the 1-based
  // number of the current line, and skipped lines count too.
  auto fail = [&](const std::string& why) {
    moves.clear();
    return ReadResult::Fail(name + " line " + std::to_string(number) + ": " + why);
  };
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // Comments and blank lines are skipped anywhere, even after "end". So only other text after
    // "end" is refused.
    if (line.empty() || line.front() == '#') continue;
    if (ended) return fail("text after \"end\"");
    if (count < 0) {
      constexpr std::string_view kCount = "count:";
      if (line.substr(0, kCount.size()) != kCount) return fail("the file must start with \"count: N\"");
      std::string_view digits = line.substr(kCount.size());
      while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
      // More than six digits is refused before the loop, so n never goes past 999999 and cannot
      // overflow an int.
      if (digits.empty() || digits.size() > 6) return fail("a count of 1 to " + std::to_string(kMaxSolutionMoves));
      int n = 0;
      for (char c : digits) {
        if (c < '0' || c > '9') return fail("a count of 1 to " + std::to_string(kMaxSolutionMoves));
        n = n * 10 + (c - '0');
      }
      if (n < 1 || n > kMaxSolutionMoves) return fail("a count of 1 to " + std::to_string(kMaxSolutionMoves));
      count = n;
      continue;
    }
    if (line == "end") {
      ended = true;
      continue;
    }
    for (char c : line) {
      if (c == ' ' || c == '\t') continue;
      if (!IsMove(c)) return fail("'" + std::string(1, c) + "' is not a move (U, D, L, R or Z)");
      // The check comes before the append, so the first extra letter is refused on the line that
      // holds it rather than at the end.
      if (static_cast<int>(letters.size()) == count) return fail("more moves than the count of " + std::to_string(count));
      letters += c;
    }
  }
  // The end checks run in order: header missing, "end" missing, then too few letters (too many
  // were already refused in the loop). For example, "count: 3", "UD", "end" fails with "2 moves
  // where the count says 3".
  if (count < 0) return fail("no \"count: N\" line");
  if (!ended) return fail("the file ends before \"end\"");
  if (static_cast<int>(letters.size()) != count)
    return fail(std::to_string(letters.size()) + " moves where the count says " + std::to_string(count));
  moves = std::move(letters);
  return {};
}

ReadResult LoadSolution(const std::string& programFolder, const std::string& mapName, std::string& moves) {
  moves.clear();
  // A name refused by IsPlainMapName reads no file.
  if (!IsPlainMapName(mapName)) return ReadResult::Fail("no solution file for the map name \"" + mapName + "\"");
  std::string bytes, path;
  ReadResult r = ReadDataFile(programFolder, std::string(kSolutionFolder) + mapName + ".txt", bytes, path);
  if (!r.ok) return r;
  return ReadSolution(bytes, path, moves);
}

std::string SolutionFileText(const std::string& moves, const std::string& comment) {
  std::string s;
  std::size_t start = 0;
  // The empty check stops an empty comment from writing a lone "# " line. A trailing line feed
  // gives one extra "# " line: "a\n" writes "# a" and then "# ".
  while (start <= comment.size() && !comment.empty()) {
    std::size_t end = comment.find('\n', start);
    if (end == std::string::npos) end = comment.size();
    s += "# " + comment.substr(start, end - start) + "\n";
    start = end + 1;
  }
  s += "count: " + std::to_string(moves.size()) + "\n";
  // The moves are cut into lines of 60 letters, so 62 moves give one line of 60 and one line of 2.
  for (std::size_t i = 0; i < moves.size(); i += kLettersPerLine) s += moves.substr(i, kLettersPerLine) + "\n";
  s += "end\n";
  return s;
}
