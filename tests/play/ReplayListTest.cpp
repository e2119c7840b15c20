// A list of replays played by one run of the real program
// (`glimmer --headless --replay-list FILE`): each level as a run of its own
// would play it, one result line per listed replay, whatever the replays
// before it left behind; a list the program cannot take is refused before
// anything plays.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "ProgramRun.h"

using namespace playtest;

namespace {

// The lines of `output` that start with "level ".
std::vector<std::string> ResultLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("level ", 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace

class ReplayList : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // Levels 1 to 6 open their tutorial messages, each at its own points.
    Levels({kGateLevel, kGateLevel, kGateLevel, kGateLevel, kGateLevel, kGateLevel, kGateLevel});
    dir.Write("solution.txt", "moves LURU\n");
  }
  std::string Content() const { return "--content " + dir.File("prog") + " "; }
};

TEST_F(ReplayList, EachLevelPlaysAsInARunOfItsOwn) {
  // Replays that leave the game on the minimap, paused, without the focus and
  // closed, one that cannot be read and a level the list does not have, each
  // followed by a solution.
  dir.Write("minimap.txt", "3000 key press M\n");
  dir.Write("pause.txt", "2000 key press P\n");
  dir.Write("focus.txt", "2000 focus lost\n");
  dir.Write("close.txt", "2000 close\n");
  dir.Write("broken.txt", "2000 key press Upp\n");
  const struct {
    int level;
    const char* replay;
    const char* says;   // for a replay the list refuses
  } list[] = {
      {1, "minimap.txt", nullptr}, {2, "solution.txt", nullptr}, {3, "pause.txt", nullptr},
      {7, "solution.txt", nullptr}, {5, "broken.txt", "level 5 not played: "},
      {9, "solution.txt", "level 9 not played: it is not in the level list"}, {6, "focus.txt", nullptr},
      {4, "solution.txt", nullptr}, {7, "close.txt", nullptr}, {1, "solution.txt", nullptr},
  };
  std::string text = "# level, replay\n\n";
  for (const auto& entry : list) text += std::to_string(entry.level) + " " + entry.replay + "\n";
  dir.Write("list.txt", text);
  // The list's files are relative to the folder the program starts in.
  const ProgramRun run = Glimmer(Content() + "--replay-list list.txt", dir.Path());
  EXPECT_EQ(run.status, 1) << run.output;
  const std::vector<std::string> lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), std::size(list)) << run.output;
  int finished = 0;
  for (std::size_t i = 0; i < std::size(list); ++i) {
    const auto& entry = list[i];
    if (entry.says) {
      EXPECT_EQ(lines[i].rfind(entry.says, 0), 0u) << lines[i];
      continue;
    }
    const ProgramRun alone =
        Glimmer(Content() + "--level " + std::to_string(entry.level) + " --replay " + entry.replay, dir.Path());
    const std::vector<std::string> own = ResultLines(alone.output);
    ASSERT_EQ(own.size(), 1u) << alone.output;
    EXPECT_EQ(lines[i], own[0]) << "entry " << i + 1 << " of the list";
    finished += own[0].find(" finished in ") != std::string::npos;
  }
  EXPECT_EQ(finished, 4) << run.output;
  EXPECT_NE(run.output.find("line 1: unknown key 'Upp'"), std::string::npos) << run.output;
}

TEST_F(ReplayList, EveryReplayFinishedExitsWell) {
  // A replay file's name is the rest of its line: blanks inside it stay.
  dir.Write("solution copy.txt", "moves LURU\n");
  dir.Write("list.txt", "2 solution.txt\n  7\tsolution copy.txt \r\n");
  const ProgramRun run = Glimmer(Content() + "--replay-list " + dir.File("list.txt"), dir.Path());
  EXPECT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 2u) << run.output;
  EXPECT_EQ(lines[0].rfind("level 2 finished in 2 moves, ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("level 7 finished in 2 moves, ", 0), 0u) << lines[1];
}

// The last replay never finishes: its watchdog ends it, and so the run.
TEST_F(ReplayList, TheWatchdogEndsAReplayThatNeverFinishes) {
  dir.Write("wander.txt", "moves LR\n");
  dir.Write("list.txt", "7 solution.txt\n7 wander.txt\n");
  const ProgramRun run = Glimmer(Content() + "--replay-list " + dir.File("list.txt"), dir.Path());
  EXPECT_EQ(run.status, 1) << run.output;
  const std::vector<std::string> lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 2u) << run.output;
  EXPECT_EQ(lines[1], "level 7 not finished: 0 of 1 glimmers, 2 moves") << run.output;
}

TEST_F(ReplayList, AListItCannotTakeIsRefusedBeforeAnythingPlays) {
  const struct {
    const char* list;     // nullptr: no such file
    const char* options;
    const char* says;
  } cases[] = {
      {"7\n", "", "list.txt line 1: level 7 has no replay file"},
      {"# level, replay\n\nseven solution.txt\n", "", "list.txt line 3: needs a level number, then the replay file"},
      {"7solution.txt\n", "", "list.txt line 1: needs a level number, then the replay file"},
      {"0 solution.txt\n", "", "list.txt line 1: the level number must be 1 to 100"},
      {"# nothing\n\n", "", "list.txt: lists no replay"},
      {nullptr, "", "list.txt: cannot be read"},
      {"7 solution.txt\n", "--level 7 ", "not with --level"},
      {"7 solution.txt\n", "--quit-after 5000 ", "not with --level, --replay, --record, --screen, --script or --quit-after"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir.File("list.txt"));
    if (c.list) dir.Write("list.txt", c.list);
    const ProgramRun run = Glimmer(Content() + c.options + "--replay-list list.txt", dir.Path());
    EXPECT_EQ(run.status, 2) << c.says << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_TRUE(ResultLines(run.output).empty()) << run.output;
  }
}
