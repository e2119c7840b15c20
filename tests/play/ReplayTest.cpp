// Solution replays through the real program: `glimmer --headless --level N
// --replay FILE` exits 0 once the level is finished and 1 otherwise; a run
// with --record writes a replay that plays back the same way.
#include <string>

#include "PlayFixture.h"
#include "ProgramRun.h"

using namespace playtest;

namespace {

// The solution: west, take the glimmer to the north, east, into the gate.
const char* kSolution =
    "# level 7 of the test list\n"
    "2000 key press Left 100\n"
    "3500 key press Up 100\n"
    "5000 key press Right 100\n"
    "6500 key press Up 100\n";

}  // namespace

class ReplayRun : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Levels({kGateLevel, kGateLevel, kGateLevel, kGateLevel, kGateLevel, kGateLevel, kGateLevel});
  }
  std::string Common() const { return "--content " + dir.File("prog") + " --level 7 "; }
};

TEST_F(ReplayRun, ASolutionFinishesTheLevelAndReportsItsMoves) {
  dir.Write("solution.txt", kSolution);
  const ProgramRun run = Glimmer(Common() + "--replay " + dir.File("solution.txt"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("level 7 finished in 3 moves"), std::string::npos) << run.output;
}

TEST_F(ReplayRun, AFinishedReplayEndsOnceThePlayersRecordsAreWritten) {
  // The timed solution has no input for the messages that follow the gate:
  // the replay closes them itself, and the player named in the settings has
  // the level finished on disk when the program ends.
  dir.Write("shared/Fernhollow Vavaz/Glimmer/glimmer.ini", "PROFILE NAME=Mira\r\n");
  dir.Write("solution.txt", kSolution);
  const ProgramRun run = Glimmer(Common() + "--replay " + dir.File("solution.txt"));
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string profile = dir.Read("shared/Fernhollow Vavaz/Glimmer/profiles/Mira.dat");
  EXPECT_EQ(profile, "0\r\n1,0,0,0,0,0,1\r\n");
}

TEST_F(ReplayRun, AnUnfinishedOrBrokenReplayFails) {
  const struct {
    const char* text;
    int status;
    const char* says;
  } cases[] = {
      {"2000 key press Left 100\n3500 key press Up 100\n", 1, "level 7 not finished: 1 of 1 glimmers"},
      {"2000 key press Upp\n", 2, "line 1"},
      // The last input leaves the level for the minimap: the watchdog counts
      // game time there too, so the replay still ends.
      {"3000 key press M\n", 1, "level 7 not finished: 0 of 1 glimmers, 0 moves, on the minimap screen"},
  };
  for (const auto& c : cases) {
    dir.Write("replay.txt", c.text);
    const ProgramRun run = Glimmer(Common() + "--replay " + dir.File("replay.txt"));
    EXPECT_EQ(run.status, c.status) << c.text << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

// A scripted run ends by itself whatever screen its last line left the game
// on: 20 s of game time after the script's end (or after --quit-after, when
// that comes later) the watchdog stops it with exit status 3.
TEST_F(ReplayRun, AScriptRunEndsOnAnyScreen) {
  const struct {
    const char* args;
    const char* script;
    int status;
    const char* says;
  } cases[] = {
      {"--level 7", "3000 key press M\n", 3, "at 3050 ms), on the minimap screen"},
      {"--screen levelselect", "500 mouse move 10 10\n", 3, "on the levelselect screen"},
      {"--screen journal", "500 focus lost\n", 3, "on the journal screen"},
      // The --quit-after close comes after the script's end and ends the game.
      {"--screen credits --quit-after 30000", "500 key press Down\n", 0, ""},
      // A script that closes the game ends normally.
      {"--level 7", "3000 key press M\n4000 close\n", 0, ""},
      // Loading takes frames: at a second per frame it outlasts this script
      // (the monkey's input, shrunk), whose close still ends the game well.
      {"--level 7 --frame-ms 1000", "14402 close\n", 0, ""},
  };
  for (const auto& c : cases) {
    dir.Write("script.txt", c.script);
    const ProgramRun run =
        Glimmer("--content " + dir.File("prog") + " " + c.args + " --script " + dir.File("script.txt"));
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("stopped by the watchdog") != std::string::npos, c.status == 3) << run.output;
  }
}

TEST_F(ReplayRun, ARecordingPlaysBackToTheSameEnd) {
  // The recorded run is driven by a script counted from the program's start;
  // the recording counts from the level's start.
  dir.Write("script.txt",
            "2000 key press Left 100\n3500 key press Up 100\n5000 key press Right 100\n6500 key press Up 100\n");
  const ProgramRun recorded = Glimmer(Common() + "--script " + dir.File("script.txt") + " --quit-after 10000 --record " +
                               dir.File("recorded.txt"));
  EXPECT_EQ(recorded.status, 0) << recorded.output;
  const std::string text = dir.Read("recorded.txt");
  EXPECT_NE(text.find("key down Left"), std::string::npos) << text;
  EXPECT_NE(text.find("# finished in 3 moves"), std::string::npos) << text;
  const ProgramRun replayed = Glimmer(Common() + "--replay " + dir.File("recorded.txt"));
  EXPECT_EQ(replayed.status, 0) << replayed.output << text;
  EXPECT_NE(replayed.output.find("finished in 3 moves"), std::string::npos);
}

// `moves` lines: each letter one action, pressed when the player can act.
TEST_F(ReplayRun, ActionLinesPlayOneActionPerLetter) {
  const struct {
    int level;
    const char* text;
    int status;
    const char* says;
  } cases[] = {
      // Taking the glimmer to the north does not walk on onto its tile (entering
      // the gate northwards is not counted).
      {7, "moves LURU\n", 0, "level 7 finished in 2 moves"},
      // Level 1 opens tutorial messages at once and at the glimmer: Enter closes them.
      {1, "moves LURU\n", 0, "level 1 finished in 2 moves"},
      // An undone step still counts; several lines follow one another.
      {7, "moves LZ  # back again\nmoves L U R U\n", 0, "level 7 finished in 3 moves"},
      // Undoing the glimmer puts it back: the gate stays shut until it is taken again.
      {7, "moves LUZURU\n", 0, "level 7 finished in 2 moves"},
      {7, "moves LUZRU\n", 1, "level 7 not finished"},
      {7, "moves LUX\n", 2, "line 1: unknown move 'X'"},
      {7, "# no actions\nmoves\n", 1, "level 7 not finished"},
  };
  for (const auto& c : cases) {
    dir.Write("replay.txt", c.text);
    const ProgramRun run = Glimmer("--content " + dir.File("prog") + " --level " + std::to_string(c.level) +
                                   " --replay " + dir.File("replay.txt"));
    EXPECT_EQ(run.status, c.status) << c.text << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.text << run.output;
  }
}

// A run steered with the controller records pad lines (not key lines) and
// plays back to the same end.
TEST_F(ReplayRun, ARecordedPadRunPlaysBackToTheSameEnd) {
  dir.Write("script.txt",
            "0 pad added\n"
            "2000 pad press Left 100\n"
            "3500 pad axis lefty -20000\n"   // the stick takes the glimmer to the north
            "3600 pad axis lefty 0\n"
            "5000 pad press Right 100\n");  // into the gate
  const ProgramRun recorded = Glimmer(Common() + "--script " + dir.File("script.txt") + " --quit-after 10000 --record " +
                                      dir.File("recorded.txt"));
  EXPECT_EQ(recorded.status, 0) << recorded.output;
  const std::string text = dir.Read("recorded.txt");
  for (const char* line : {" pad added\n", " pad down Left\n", " pad up Left\n", " pad axis lefty -20000\n",
                           " pad axis lefty 0\n", " pad down Right\n", "# finished in 3 moves"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_EQ(text.find("key "), std::string::npos) << text;
  const ProgramRun replayed = Glimmer(Common() + "--replay " + dir.File("recorded.txt"));
  EXPECT_EQ(replayed.status, 0) << replayed.output << text;
  EXPECT_NE(replayed.output.find("finished in 3 moves"), std::string::npos) << replayed.output;
}
