/*
 * Checks how ParseCommandLine turns an argument list into a CommandLine, whose empty error string
 * means success, and what the later steps do with that result. AnchorCommandLinePaths rewrites
 * file options against the starting folder. ReplayListConflict rejects options that clash with a
 * replay list. ChooseRandomSeed decides when runs must repeat. The help table from
 * CommandLineOptions must match what the parser accepts. The tests call these steps in that order:
 * parse first, then anchor or check the parsed result.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/CommandLine.h"
#include "core/CommandLineOptions.h"

TEST(CommandLine, HeadlessOptions) {
  // The two screenshots stay in the order given, so the one at 1500 ms is index 0 even though the
  // one at 0 ms comes earlier in time.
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
  // Each case holds exactly one mistake: a zero frame length, an option missing its value, a
  // screenshot not in MS:FILE form or with an empty file, a negative quit time, level 0, or an
  // unknown option. "--quit-after 0" is accepted elsewhere, so only the negative value fails.
  const std::vector<std::vector<std::string>> cases = {
      {"--frame-ms", "0"}, {"--frame-ms"}, {"--screenshot", "abc"}, {"--screenshot", "10:"},
      {"--quit-after", "-1"}, {"--level", "0"}, {"--bogus"}, {"--screen"},
  };
  for (const auto& args : cases) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

// Files named on the command line are relative to where the program was
// started, not to the program folder it moves into.
TEST(CommandLine, FilesAreAnchoredToTheStartingFolder) {
  CommandLine cl = ParseCommandLine({"--script", "s.txt", "--replay", "sol/r.txt", "--record", "/abs/rec.txt",
                                     "--screenshot", "10:shot.png", "--content", "prog", "--replay-list", "l.txt"});
  ASSERT_EQ(cl.error, "");
  AnchorCommandLinePaths(cl, "/home/ann/work");
  EXPECT_EQ(cl.platform.scriptFile, "/home/ann/work/s.txt");
  EXPECT_EQ(cl.replayFile, "/home/ann/work/sol/r.txt");
  EXPECT_EQ(cl.replayList, "/home/ann/work/l.txt");
  EXPECT_EQ(cl.recordFile, "/abs/rec.txt");
  EXPECT_EQ(cl.platform.shots[0].file, "/home/ann/work/shot.png");
  EXPECT_EQ(cl.contentFolder, "/home/ann/work/prog");
}

// A list of replays plays its own levels, headless, each from a clean start.
TEST(CommandLine, AReplayListTakesNoLevelOfItsOwn) {
  const struct {
    std::vector<std::string> args;
    // A fragment the conflict message must contain; an empty string means no conflict is expected.
    const char* conflict;
  } cases[] = {
      {{"--headless", "--replay-list", "l.txt"}, ""},
      {{"--headless", "--replay-list", "l.txt", "--seed", "3", "--content", "prog", "--frame-ms", "20"}, ""},
      {{"--headless"}, ""},
      {{"--replay-list", "l.txt"}, "--replay-list needs --headless"},
      {{"--headless", "--replay-list", "l.txt", "--level", "3"}, "not with --level"},
      {{"--headless", "--replay-list", "l.txt", "--replay", "r.txt"}, "not with --level"},
      {{"--headless", "--replay-list", "l.txt", "--record", "r.txt"}, "not with --level"},
      {{"--headless", "--replay-list", "l.txt", "--screen", "credits"}, "not with --level"},
      {{"--headless", "--replay-list", "l.txt", "--script", "s.txt"}, "not with --level"},
      {{"--headless", "--replay-list", "l.txt", "--quit-after", "0"}, "not with --level"},
  };
  for (const auto& c : cases) {
    const CommandLine cl = ParseCommandLine(c.args);
    // Every combination must parse cleanly, because the clash is found only by ReplayListConflict
    // after parsing.
    ASSERT_EQ(cl.error, "") << c.args.back();
    const std::string conflict = ReplayListConflict(cl);
    // Every clashing option reports the same "not with --level" wording. The option's presence
    // alone counts, so even "--quit-after 0" clashes.
    if (c.conflict[0] == '\0') EXPECT_EQ(conflict, "") << c.args.back();
    else EXPECT_NE(conflict.find(c.conflict), std::string::npos) << c.args.back() << ": " << conflict;
  }
  // A replay list gets kRepeatableSeed even without --headless, which shows the seed is chosen
  // apart from the conflict check.
  EXPECT_EQ(ChooseRandomSeed(ParseCommandLine({"--replay-list", "l.txt"}), false, 1000), kRepeatableSeed);
}

// The third argument varies the seed only in normal play: 1000 and 2000 must give different seeds,
// while headless ignores it. --seed wins in both modes. The seed must fit in 32 unsigned bits, so
// -1 and 4294967296 (one past the largest value) are rejected.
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

// The option table that --help and the manual page print lists only
// options the parser takes, each with the kind of value it wants.
TEST(CommandLine, EveryListedOptionIsUnderstood) {
  // Maps each value kind in the option table to a sample argument; "" stands for options that take
  // no value.
  const std::map<std::string, std::string> samples = {
      {"", ""}, {"N", "3"}, {"MS", "500"}, {"FILE", "f.txt"}, {"DIR", "prog"},
      {"NAME", "highscores"}, {"MS:FILE", "10:shot.png"},
  };
  std::set<std::string> names;
  for (const OptionHelp& option : CommandLineOptions()) {
    // The set both catches duplicate names and is reused below to search the help text.
    EXPECT_TRUE(names.insert(option.name).second) << option.name << " listed twice";
    ASSERT_TRUE(samples.count(option.value)) << option.name << " takes an unknown kind of value " << option.value;
    std::vector<std::string> args = {option.name};
    if (option.value[0] != '\0') args.push_back(samples.at(option.value));
    EXPECT_EQ(ParseCommandLine(args).error, "") << OptionUsage(option);
  }
  const std::string help = CommandLineHelp("glimmer");
  // Each name must appear after two spaces in the help text, which is how listed options are
  // indented.
  for (const std::string& name : names) EXPECT_NE(help.find("  " + name), std::string::npos) << name;
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_TRUE(ParseCommandLine({"--bench"}).bench);
  EXPECT_FALSE(ParseCommandLine({}).bench);
}
