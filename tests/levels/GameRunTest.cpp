// Playing a level's solution through the game: the replay it writes, how the
// game's answer is read, which program is used, a real run of level 2 and
// one run of the game for several levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "GameRun.h"
#include "Project.h"
#include "support/TempFolder.h"

using namespace levels;

namespace {

// The game program the test environment names, and the designed levels.
struct TheGame {
  const char* game = std::getenv("GLIMMER_BINARY");
  Paths paths{GLIMMER_SOURCE_DIR};
  std::vector<Diagnostic> errors;
  std::vector<Level> levels = LoadAll(paths, errors);
};

}  // namespace

TEST(GameRun, TheReplayIsOneActionLine) {
  EXPECT_EQ(ActionReplay(2, "URRZ"), "# level 2: the solution's actions\nmoves URRZ\n");
}

TEST(GameRun, OnlyAFinishedLineGivesMoves) {
  const struct {
    const char* line;
    int moves;
    double seconds;
  } cases[] = {
      {"level 7 finished in 23 moves, 12.345 s of game time", 23, 12.345},
      {"level 7 finished in 23 moves", 23, 0},
      {"level 1 finished in 1 move, 0.800 s of game time", 1, 0.8},
      {"level 7 not finished: 2 of 3 glimmers, 18 moves", -1, 0},
      {"level 7 not finished: the game ended first", -1, 0},
      {"glimmer: FILE line 3: unknown move 'X'", -1, 0},
      {"", -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FinishedMoves(c.line), c.moves) << c.line;
    EXPECT_DOUBLE_EQ(FinishedGameSeconds(c.line), c.seconds) << c.line;
  }
}

TEST(GameRun, AnOptionWinsOverTheEnvironment) {
  EXPECT_EQ(FindGame("/opt/game", "/nowhere/glimmer-levels"), "/opt/game");
  const char* env = std::getenv("GLIMMER_BINARY");
  ASSERT_NE(env, nullptr) << "the test environment names the game";
  EXPECT_EQ(FindGame("", "/nowhere/glimmer-levels"), env);
}

TEST(GameRun, TheGameFinishesASolutionAndRefusesAWrongOne) {
  const TheGame real;
  ASSERT_NE(real.game, nullptr);
  ASSERT_TRUE(real.errors.empty());
  const char* game = real.game;
  const Paths& paths = real.paths;
  const std::vector<Level>& all = real.levels;
  const Level& two = all.at(1);
  const GameResult good = PlayInGame(game, paths.Content(), 2, two.solution);
  EXPECT_TRUE(good.ran);
  EXPECT_EQ(good.exitCode, 0) << good.line;
  EXPECT_GT(good.moves, 0) << good.line;
  // Only the first half of the solution: the gate is never reached.
  const GameResult half = PlayInGame(game, paths.Content(), 2, two.solution.substr(0, two.solution.size() / 2));
  EXPECT_EQ(half.exitCode, 1) << half.line;
  EXPECT_EQ(half.moves, -1);
  EXPECT_NE(half.line.find("level 2 not finished"), std::string::npos) << half.line;
}

// One run of the game for several levels gives each the line a run of its
// own gives it, a level after a failed one included.
TEST(GameRun, AListRunGivesEachLevelItsOwnRunsResult) {
  const TheGame real;
  ASSERT_NE(real.game, nullptr);
  ASSERT_TRUE(real.errors.empty());
  const char* game = real.game;
  const Paths& paths = real.paths;
  const std::vector<Level>& all = real.levels;
  const std::string two = all.at(1).solution, three = all.at(2).solution;
  const std::vector<ListedSolution> list = {{2, two.substr(0, two.size() / 2)}, {3, three}, {2, two}};
  const ListRunResult run = PlayListInGame(game, paths.Content(), list);
  EXPECT_TRUE(run.ran);
  EXPECT_EQ(run.exitCode, 1) << "one level was not finished";
  EXPECT_GT(run.wallSeconds, 0);
  ASSERT_EQ(run.levels.size(), list.size());
  const int codes[] = {1, 0, 0};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const GameResult alone = PlayInGame(game, paths.Content(), list[i].level, list[i].moves);
    EXPECT_EQ(run.levels[i].line, alone.line) << "entry " << i + 1;
    EXPECT_EQ(run.levels[i].moves, alone.moves) << "entry " << i + 1;
    EXPECT_EQ(run.levels[i].exitCode, codes[i]) << run.levels[i].line;
  }
  EXPECT_GT(run.levels[2].gameSeconds, 0);
}

// A game that does not know the list, or stops before the end of it: every
// level without its line says why, naming the level.
TEST(GameRun, ALevelWithoutItsLineFailsClearly) {
  testsupport::TempFolder dir;
  const struct {
    const char* program;
    const char* first;
    const char* second;
  } cases[] = {
      {"#!/bin/sh\necho 'glimmer: unknown option --replay-list'\nexit 2\n", "does not know --replay-list",
       "does not know --replay-list"},
      {"#!/bin/sh\necho 'level 2 finished in 13 moves, 11.168 s of game time'\necho 'Segmentation fault'\nexit 139\n",
       "level 2 finished in 13 moves, 11.168 s of game time",
       "the game gave no result for level 3 (exit status 139, its last line: Segmentation fault)"},
  };
  for (const auto& c : cases) {
    dir.Write("game.sh", c.program);
    std::filesystem::permissions(dir.File("game.sh"), std::filesystem::perms::owner_all);
    const ListRunResult run = PlayListInGame(dir.File("game.sh"), "content", {{2, "UR"}, {3, "UR"}});
    ASSERT_EQ(run.levels.size(), 2u);
    EXPECT_NE(run.levels[0].line.find(c.first), std::string::npos) << run.levels[0].line;
    EXPECT_NE(run.levels[1].line.find(c.second), std::string::npos) << run.levels[1].line;
    EXPECT_EQ(run.levels[1].moves, -1);
  }
}
