// Playing a level's solution through the game: the replay it writes, how the
// game's answer is read, which program is used, and a real run of level 2.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameRun.h"
#include "Project.h"

using namespace levels;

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
  const char* game = std::getenv("GLIMMER_BINARY");
  ASSERT_NE(game, nullptr);
  const Paths paths{GLIMMER_SOURCE_DIR};
  std::vector<Diagnostic> errors;
  const auto all = LoadAll(paths, errors);
  ASSERT_TRUE(errors.empty());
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
