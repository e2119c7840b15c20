#include <gtest/gtest.h>

#include "core/CommandLine.h"

TEST(CommandLine, HeadlessOptions) {
  CommandLine cl = ParseCommandLine({"--headless", "--script", "s.txt", "--frame-ms", "20", "--quit-after", "3000",
                                     "--screenshot", "1500:a.png", "--screenshot", "0:b.png", "--level", "4"});
  ASSERT_EQ(cl.error, "");
  EXPECT_TRUE(cl.platform.headless);
  EXPECT_EQ(cl.platform.scriptFile, "s.txt");
  EXPECT_EQ(cl.platform.frameMs, 20u);
  EXPECT_EQ(cl.platform.quitAfterMs, 3000);
  ASSERT_EQ(cl.platform.shots.size(), 2u);
  EXPECT_EQ(cl.platform.shots[0].atMs, 1500u);
  EXPECT_EQ(cl.platform.shots[0].file, "a.png");
  EXPECT_EQ(cl.level, 4);
}

TEST(CommandLine, MistakesAreReported) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frame-ms", "0"}, {"--frame-ms"}, {"--screenshot", "abc"}, {"--screenshot", "10:"},
      {"--quit-after", "-1"}, {"--level", "0"}, {"--bogus"},
  };
  for (const auto& args : cases) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

// Files named on the command line are relative to where the program was
// started, not to the program folder it moves into.
TEST(CommandLine, FilesAreAnchoredToTheStartingFolder) {
  CommandLine cl = ParseCommandLine({"--script", "s.txt", "--replay", "sol/r.txt", "--record", "/abs/rec.txt",
                                     "--screenshot", "10:shot.png", "--content", "prog"});
  ASSERT_EQ(cl.error, "");
  AnchorCommandLinePaths(cl, "/home/ann/work");
  EXPECT_EQ(cl.platform.scriptFile, "/home/ann/work/s.txt");
  EXPECT_EQ(cl.replayFile, "/home/ann/work/sol/r.txt");
  EXPECT_EQ(cl.recordFile, "/abs/rec.txt");
  EXPECT_EQ(cl.platform.shots[0].file, "/home/ann/work/shot.png");
  EXPECT_EQ(cl.contentFolder, "/home/ann/work/prog");
}

TEST(CommandLine, RandomSeedsRepeatOnlyWhereRunsMustRepeat) {
  const CommandLine plain = ParseCommandLine({});
  EXPECT_NE(ChooseRandomSeed(plain, false, 1000), ChooseRandomSeed(plain, false, 2000)) << "normal play varies";
  EXPECT_EQ(ChooseRandomSeed(plain, true, 1000), ChooseRandomSeed(plain, true, 2000)) << "headless repeats";
  const CommandLine replay = ParseCommandLine({"--replay", "r.txt"});
  EXPECT_EQ(ChooseRandomSeed(replay, false, 1000), kRepeatableSeed);
  const CommandLine seeded = ParseCommandLine({"--seed", "42"});
  EXPECT_EQ(ChooseRandomSeed(seeded, false, 1000), 42u);
  EXPECT_EQ(ChooseRandomSeed(seeded, true, 1000), 42u);
  EXPECT_NE(ParseCommandLine({"--seed", "-1"}).error, "");
  EXPECT_NE(ParseCommandLine({"--seed", "4294967296"}).error, "");
}
