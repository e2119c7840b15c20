// The real game, headless, plays a level's solution for a player named in
// the settings of a fresh data folder: the player's file and the best-score
// table are changed on disk. A hostile PROFILE NAME writes nothing outside
// the profile folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "players/HighScoreFile.h"
#include "players/LevelStatusText.h"
#include "players/ProfileFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value after "key: " in a level source, "" when absent.
std::string SourceValue(const std::string& source, const std::string& key) {
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
  return "";
}

struct GameRun {
  int exitCode = -1;
  int moves = -1;
  std::string output;
};

class RecordRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binary = std::getenv("GLIMMER_BINARY");
    ASSERT_NE(binary, nullptr);
    game = binary;
    shared = home.Path() + "Fernhollow Vavaz/Glimmer/";
    fs::create_directories(shared);
  }
  void Settings(const std::string& profileName) {
    std::ofstream(shared + "glimmer.ini", std::ios::binary) << "PROFILE NAME=" << profileName << "\r\n";
  }
  // A replay of `moves` on level `level` of the program folder `content`.
  GameRun Play(const std::string& content, int level, const std::string& moves) {
    const std::string replay = home.Path() + "replay.txt";
    std::ofstream(replay) << "moves " << moves << "\n";
    const std::string command = "XDG_DATA_HOME='" + home.Path() + "' XDG_RUNTIME_DIR='" + home.Path() +
                                "' timeout -s KILL 300 '" + game + "' --headless --level " + std::to_string(level) +
                                " --replay '" + replay + "' --content '" + content + "' 2>&1";
    GameRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    int number = 0;
    const std::size_t at = r.output.rfind("level ");
    if (at != std::string::npos) std::sscanf(r.output.c_str() + at, "level %d finished in %d", &number, &r.moves);
    return r;
  }
  std::array<int, kLevelStates> States(const std::string& player) {
    return LevelStatesFromText(ParseProfileText(Read(shared + "profiles/" + player + ".dat")).levelStatus);
  }
  THighScore BestOfLevel(int level) {
    const auto table = ParseScoreFile(Read(shared + "Glimmer.dat"));
    if (!table) return {};
    for (const auto& e : *table)
      if (e.level == level) return e;
    return {};
  }

  testsupport::TempFolder home;
  std::string game, shared;
  const std::string content = std::getenv("GLIMMER_CONTENT_DIR") ? std::getenv("GLIMMER_CONTENT_DIR") : "content";
  const std::string levels = std::string(GLIMMER_SOURCE_DIR) + "/levels/";
};

TEST_F(RecordRun, ASolutionOfLevelTwoIsRecordedForThePlayer) {
  Settings("Mira");
  const std::string solution = SourceValue(Read(levels + "02-pebble-push.level"), "solution");
  ASSERT_FALSE(solution.empty());
  const GameRun run = Play(content, 2, solution);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_GT(run.moves, 0) << run.output;
  auto expected = LevelStatesFromText("1,1");
  EXPECT_EQ(States("Mira"), expected);
  EXPECT_EQ(Read(shared + "profiles/Mira.dat").substr(0, 7), "0\r\n1,1,");
  // The table starts with 16 moves for level 2; the reference solution
  // takes fewer.
  const THighScore best = BestOfLevel(2);
  if (run.moves < 16)
    EXPECT_EQ(best, (THighScore{"Mira", run.moves, 2}));
  else
    EXPECT_EQ(best, (THighScore{"Fernhollow", 16, 2}));
}

TEST_F(RecordRun, AHostileProfileNameWritesNothingOutsideTheProfiles) {
  Settings("../../evil");
  const GameRun run = Play(content, 2, SourceValue(Read(levels + "02-pebble-push.level"), "solution"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(fs::exists(home.Path() + "evil.dat"));
  EXPECT_FALSE(fs::exists(shared + "../evil.dat"));
  EXPECT_TRUE(fs::is_empty(shared + "profiles"));
  // No player: no best score either.
  EXPECT_EQ(BestOfLevel(2), (THighScore{"Fernhollow", 16, 2}));
}

}  // namespace
