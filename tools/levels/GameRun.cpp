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
  return std::filesystem::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

}  // namespace

std::string ActionReplay(int levelNumber, const std::string& moves) {
  return "# level " + std::to_string(levelNumber) + ": the solution's actions\nmoves " + moves + "\n";
}

double FinishedGameSeconds(const std::string& line) {
  const std::size_t comma = line.find(", ");
  double seconds = 0;
  if (FinishedMoves(line) < 0 || comma == std::string::npos ||
      std::sscanf(line.c_str() + comma, ", %lf s of game time", &seconds) != 1)
    return 0;
  return seconds;
}

int FinishedMoves(const std::string& line) {
  int level = 0, moves = -1;
  char tail[8] = {};
  if (std::sscanf(line.c_str(), "level %d finished in %d move%7s", &level, &moves, tail) < 2) return -1;
  return moves;
}

GameResult PlayInGame(const std::string& game, const std::string& content, int levelNumber,
                      const std::string& moves) {
  GameResult r;
  std::error_code ignored;
  std::string name = (std::filesystem::temp_directory_path() / "glimmer-replay-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    r.line = "cannot write a temporary replay file";
    return r;
  }
  close(fd);
  {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << ActionReplay(levelNumber, moves);
  }
  // A user folder of its own: runs side by side never share the game's
  // one-copy lock, and the player's profile and best scores stay untouched.
  std::string home = (std::filesystem::temp_directory_path() / "glimmer-home-XXXXXX").string();
  if (!mkdtemp(home.data())) {
    std::remove(name.c_str());
    r.line = "cannot make a temporary user folder";
    return r;
  }
  const std::string command = "XDG_DATA_HOME=" + Quoted(home) + " " + Quoted(game) + " --headless --level " + std::to_string(levelNumber) + " --replay " +
                              Quoted(name) + " --content " + Quoted(content) + " 2>&1";
  const auto started = std::chrono::steady_clock::now();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    std::remove(name.c_str());
    std::filesystem::remove_all(home, ignored);
    r.line = "cannot start " + game;
    return r;
  }
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::remove(name.c_str());
  std::filesystem::remove_all(home, ignored);
  r.ran = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) != 127;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  const std::size_t cut = output.rfind('\n');
  r.line = cut == std::string::npos ? output : output.substr(cut + 1);
  if (r.exitCode == 0) {
    r.moves = FinishedMoves(r.line);
    r.gameSeconds = FinishedGameSeconds(r.line);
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
