#include <gtest/gtest.h>

#include "core/CommandLine.h"

TEST(CommandLine, HeadlessOptions) {
  CommandLine cl = ParseCommandLine({"--headless", "--script", "s.txt", "--frame-ms", "20", "--quit-after", "3000",
                                     "--screenshot", "1500:a.png", "--screenshot", "0:b.png", "--level", "4",
                                     "--screen", "highscores"});
  ASSERT_EQ(cl.error, "");
  EXPECT_TRUE(cl.platform.headless);
  EXPECT_EQ(cl.platform.scriptFile, "s.txt");
  EXPECT_EQ(cl.platform.frameMs, 20u);
  EXPECT_EQ(cl.platform.quitAfterMs, 3000);
  ASSERT_EQ(cl.platform.shots.size(), 2u);
  EXPECT_EQ(cl.platform.shots[0].atMs, 1500u);
  EXPECT_EQ(cl.platform.shots[0].file, "a.png");
  EXPECT_EQ(cl.level, 4);
  EXPECT_EQ(cl.screen, "highscores");
}

TEST(CommandLine, MistakesAreReported) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frame-ms", "0"}, {"--frame-ms"}, {"--screenshot", "abc"}, {"--screenshot", "10:"},
      {"--quit-after", "-1"}, {"--level", "0"}, {"--bogus"}, {"--screen"},
  };
  for (const auto& args : cases) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}
