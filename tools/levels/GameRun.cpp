/*
 * Runs the game program as a shell child process on replay files written into a fresh temporary
 * folder, then reads the finish lines it prints. PlayInGame plays one level; PlayListInGame writes
 * one replay per solution plus a list file and matches each listed level to an output line in
 * order. Both give the child its own XDG_DATA_HOME inside that folder and remove the folder as
 * soon as the child ends, whatever the outcome. FinishedMoves and FinishedGameSeconds parse "level
 * N finished in M moves, S s of game time".
 */
#include "GameRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace levels {

namespace {

// Wraps s in single quotes for a POSIX shell; each embedded quote becomes '\'' (close the quote,
// an escaped quote, reopen), so "it's" becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

bool Runnable(const std::filesystem::path& p) {
  std::error_code ec;
  // The error_code overload keeps is_regular_file from throwing on unreadable paths; access then
  // checks execute permission for the current user.
  return std::filesystem::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

}  // namespace

std::string ActionReplay(int levelNumber, const std::string& moves) {
  return "# level " + std::to_string(levelNumber) + ": the solution's actions\nmoves " + moves + "\n";
}

double FinishedGameSeconds(const std::string& line) {
  const std::size_t comma = line.find(", ");
  double seconds = 0;
  // Only a line that FinishedMoves accepts is read further; scanning starts at the first ", ", so
  // "level 3 finished in 40 moves, 12.5 s of game time" gives 12.5. Any failure gives 0.
  if (FinishedMoves(line) < 0 || comma == std::string::npos ||
      std::sscanf(line.c_str() + comma, ", %lf s of game time", &seconds) != 1)
    return 0;
  return seconds;
}

int FinishedMoves(const std::string& line) {
  int level = 0, moves = -1;
  char tail[8] = {};
  // Success needs both numbers (a result of at least 2), so "level 5 finished in 140 moves" gives
  // 140. The tail after "move" is read into an 8-byte buffer with a 7-character limit and never
  // checked.
  if (std::sscanf(line.c_str(), "level %d finished in %d move%7s", &level, &moves, tail) < 2) return -1;
  return moves;
}

namespace {

// A user folder of its own: runs side by side never share the game's
// one-copy lock, and the player's profile and best scores stay untouched.
std::string TemporaryFolder(const char* name) {
  // mkdtemp replaces the six X characters in place and creates the folder; data() gives writable
  // storage.
  std::string folder = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
  return mkdtemp(folder.data()) ? folder : std::string();
}

struct ProgramOutput {
  bool started = false;
  int status = -1;
  std::string text;
  double wallSeconds = 0;
};

ProgramOutput RunProgram(const std::string& command) {
  ProgramOutput out;
  const auto started = std::chrono::steady_clock::now();
  // popen runs the command through /bin/sh; output is read in chunks of up to 511 characters and
  // appended, so long lines arrive whole in text.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out.text += buffer;
  // pclose gives the child's wait status, or -1 when it fails.
  out.status = pclose(pipe);
  out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Status 127 is the shell's "command not found", so it counts as not started; a child ended by a
  // signal also counts as not started.
  out.started = out.status != -1 && WIFEXITED(out.status) && WEXITSTATUS(out.status) != 127;
  return out;
}

// A child that did not exit normally gives -1.
int ExitCode(const ProgramOutput& out) { return WIFEXITED(out.status) ? WEXITSTATUS(out.status) : -1; }

// Splits at '\n', drops one trailing '\r' per line and removes trailing empty lines: "a\r\nb\n\n"
// gives {"a", "b"}; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string LastLine(const std::string& text) {
  const auto lines = Lines(text);
  return lines.empty() ? std::string() : lines.back();
}

bool WriteText(const std::string& file, const std::string& text) {
  // trunc overwrites an older file; the returned state reflects both the open and the write.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

GameResult PlayInGame(const std::string& game, const std::string& content, int levelNumber,
                      const std::string& moves) {
  GameResult r;
  std::error_code ignored;
  const std::string folder = TemporaryFolder("glimmer-replay");
  if (folder.empty()) {
    r.line = "cannot make a temporary folder";
    return r;
  }
  // Replay and home both live inside folder, so one remove_all clears everything.
  const std::string replay = folder + "/replay.txt", home = folder + "/home";
  std::filesystem::create_directory(home, ignored);
  if (!WriteText(replay, ActionReplay(levelNumber, moves))) {
    std::filesystem::remove_all(folder, ignored);
    r.line = "cannot write a temporary replay file";
    return r;
  }
  // stderr is merged into stdout, so an error message printed by the game can become the reported
  // last line.
  const ProgramOutput out = RunProgram("XDG_DATA_HOME=" + Quoted(home) + " " + Quoted(game) + " --headless --level " +
                                       std::to_string(levelNumber) + " --replay " + Quoted(replay) + " --content " +
                                       Quoted(content) + " 2>&1");
  // Only the captured text is needed from here on, so the folder goes right after the child ends.
  std::filesystem::remove_all(folder, ignored);
  r.ran = out.started;
  r.exitCode = ExitCode(out);
  r.wallSeconds = out.wallSeconds;
  // A child that could not be started but still printed something (such as a shell message) keeps
  // that last line; only with no output at all does the line say "cannot start". Moves and game
  // time are parsed only on exit code 0, otherwise they stay -1 and 0.
  r.line = out.started || !out.text.empty() ? LastLine(out.text) : "cannot start " + game;
  if (r.exitCode == 0) {
    r.moves = FinishedMoves(r.line);
    r.gameSeconds = FinishedGameSeconds(r.line);
  }
  return r;
}

ListRunResult PlayListInGame(const std::string& game, const std::string& content,
                             const std::vector<ListedSolution>& solutions) {
  ListRunResult r;
  r.levels.resize(solutions.size());
  // failAll copies r.ran into each level (still false before the run) and returns a copy of r.
  auto failAll = [&](const std::string& why) {
    for (GameResult& g : r.levels) {
      g.ran = r.ran;
      g.line = why;
    }
    return r;
  };
  std::error_code ignored;
  const std::string folder = TemporaryFolder("glimmer-replays");
  if (folder.empty()) return failAll("cannot make a temporary folder");
  const std::string home = folder + "/home", listFile = folder + "/list.txt";
  std::filesystem::create_directory(home, ignored);
  std::string list;
  bool written = true;
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    const ListedSolution& s = solutions[i];
    // File names carry the list position and the level, e.g. entry 2 for level 7 is
    // "2-level7.txt", so a level listed twice still gets two files.
    const std::string replay = folder + "/" + std::to_string(i + 1) + "-level" + std::to_string(s.level) + ".txt";
    // &= keeps written false once any write fails, while every file is still attempted.
    written &= WriteText(replay, ActionReplay(s.level, s.moves));
    list += std::to_string(s.level) + " " + replay + "\n";
  }
  written &= WriteText(listFile, list);
  if (!written) {
    std::filesystem::remove_all(folder, ignored);
    return failAll("cannot write the temporary replay files");
  }
  const ProgramOutput out = RunProgram("XDG_DATA_HOME=" + Quoted(home) + " " + Quoted(game) +
                                       " --headless --replay-list " + Quoted(listFile) + " --content " +
                                       Quoted(content) + " 2>&1");
  std::filesystem::remove_all(folder, ignored);
  r.ran = out.started;
  r.exitCode = ExitCode(out);
  r.wallSeconds = out.wallSeconds;
  if (!r.ran) return failAll("the game could not be run: cannot start " + game);
  if (out.text.find("unknown option --replay-list") != std::string::npos)
    return failAll("the game program " + game + " does not know --replay-list (built before it?)");
  // One line per listed level, in the list's order; other lines (warnings)
  // may come between them.
  const std::vector<std::string> lines = Lines(out.text);
  std::size_t at = 0;
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    GameResult& g = r.levels[i];
    g.ran = true;
    const std::string prefix = "level " + std::to_string(solutions[i].level) + " ";
    // The search starts after the previous match, so each output line is used at most once and
    // matches follow list order; lines not starting with "level N " are skipped. A level without a
    // match leaves at unchanged, so later levels search from the same place.
    std::size_t found = at;
    while (found < lines.size() && lines[found].compare(0, prefix.size(), prefix) != 0) ++found;
    if (found == lines.size()) {
      const std::string last = lines.empty() ? std::string("no output") : "its last line: " + lines.back();
      g.line = "the game gave no result for level " + std::to_string(solutions[i].level) + " (exit status " +
               std::to_string(r.exitCode) + ", " + last + ")";
      continue;
    }
    at = found + 1;
    g.line = lines[found];
    g.moves = FinishedMoves(g.line);
    g.gameSeconds = FinishedGameSeconds(g.line);
    // A level's exitCode comes from its own line, not from the process: 0 when the line parsed as
    // finished, else 1.
    g.exitCode = g.moves >= 0 ? 0 : 1;
  }
  return r;
}

std::string FindGame(const std::string& option, const std::string& tool) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("GLIMMER_BINARY"); env && *env) return env;
  const std::filesystem::path here = std::filesystem::path(tool).parent_path();
  for (const auto& p : {here / "glimmer", here / ".." / ".." / "app" / "glimmer"})
    if (Runnable(p)) return p.lexically_normal().string();
  return {};
}

}  // namespace levels
