// "Show me" on the hint overlay: the level starts again and its solution
// plays on the real play screen; the player's first key, click or pad button
// ends the show and starts the level again for the player. A shown run
// finishes nothing and writes nothing.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlayFixture.h"
#include "core/Input.h"
#include "gameplay/GameplayState.h"
#include "gameplay/GameMenu.h"
#include "gameplay/Hint.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/TutorialMessage.h"
#include "readers/LevelMap.h"
#include "players/NewHighScoreList.h"
#include "players/SelectProfile.h"
#include "readers/Localization.h"
#include "gameplay/GameText.h"
#include "platform/Display.h"
#include "ui/LocalizedButton.h"
#include "ui/GameDialogs.h"

namespace fs = std::filesystem;
using namespace playtest;

namespace {

// The seventh level of a list is the first without tutorial messages.
std::vector<Rows> Seven(const Rows& level) { return std::vector<Rows>(7, level); }
// West, the glimmer to the north, east, into the gate.
constexpr const char* kGateSolution = "count: 4\nLURU\nend\n";

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ShowSolution : public PlayTest {
 protected:
  TPlayingGame& play = PlayScreen();

  // The solution folder of the test's own program folder (not the shipped one).
  void OwnSolutions() {
    const fs::path folder = dir.File("prog/data/solutions");
    fs::remove(folder);
    fs::create_directories(folder);
  }
  // The game's own level list, maps and solutions.
  void ShippedLevels() {
    const char* env = std::getenv("GLIMMER_CONTENT_DIR");
    const fs::path content = (env && *env) ? env : GLIMMER_SOURCE_CONTENT_DIR;
    const fs::path prog = dir.File("prog");
    fs::create_symlink(content / "levelselect.ini", prog / "levelselect.ini");
    for (const auto& map : fs::directory_iterator(content / "data" / "maps"))
      fs::create_symlink(map.path(), prog / "data" / "maps" / map.path().filename());
  }
  TButtonPtr ShowMeButton() { return play.Hint->NewMenu->FindButton(kShowSolutionButton); }
  void OpenHint() {
    Press('H');
    ASSERT_TRUE(RunUntil([&] { return play.Hint->Active != 0; }, 30));
  }
  // Opens the hint overlay, presses "Show me" and waits for the show to start.
  void StartShow() {
    OpenHint();
    auto button = ShowMeButton();
    ASSERT_TRUE(button && button->Active);
    Click(button);
    ASSERT_TRUE(RunUntil([&] { return play.ShowingSolution() && !game->GameFade.Active; }, 200));
  }
  bool DoneMessageShown() const {
    return play.msgWellDone && play.ShownDialog() == play.msgWellDone.get() &&
           play.msgWellDone->txtCaption == "|" + Localize("showmedone");
  }
};

}  // namespace

// Level 5 of the game with its shipped solution, a player and a best-score
// table on disk: the show walks into the gate, the level is seen finished,
// and not a byte of the player's profile or the table changes.
TEST_F(ShowSolution, LevelFiveIsShownToTheGateAndNothingIsRecorded) {
  ShippedLevels();
  std::string states = "1,1,1,1,1";
  for (int level = 6; level <= 57; ++level) states += ",0";
  dir.Write("shared/Fernhollow Vavaz/Glimmer/profiles/Mira.dat", "2\r\n" + states + "\r\n");
  Begin(4);
  ASSERT_TRUE(SelectProfile("Mira"));
  ASSERT_TRUE(BestScores());
  BestScores()->Save();
  const std::string profileFile = game->ProfilePath + "Mira.dat", tableFile = game->SubPath + "Glimmer.dat";
  const std::string profile = Bytes(profileFile), table = Bytes(tableFile);
  ASSERT_FALSE(profile.empty());
  ASSERT_FALSE(table.empty());
  int recorded = 0, profileSaves = 0;
  LevelRecordHooks& hooks = LevelRecords();
  hooks.unlockLevel = [&, unlock = hooks.unlockLevel](int level) {
    ++recorded;
    unlock(level);
  };
  hooks.insertBestScore = [&, insert = hooks.insertBestScore](const std::string& p, int moves, int level) {
    ++recorded;
    return insert(p, moves, level);
  };
  game->SaveCurrentProfile = [&, save = game->SaveCurrentProfile] {
    ++profileSaves;
    save();
  };

  Step(kEast);
  ASSERT_EQ(iMoves, 1);
  StartShow();
  EXPECT_EQ(iMoves, 0) << "the level starts again for the show";
  EXPECT_FALSE(play.Hint->Active);
  ASSERT_TRUE(RunUntil([&] { return iGameState != kStatePlay && iGameState != kStateCaught && DoneMessageShown(); },
                       12000))
      << "glimmers " << iGlimmersFound << " of " << iGlimmerTotal << ", " << iMoves << " moves";
  EXPECT_EQ(iGlimmersFound, iGlimmerTotal);
  EXPECT_FALSE(bGateLocked);
  EXPECT_EQ(PlayerTile(), std::make_pair(GateEntrance.x, GateEntrance.y)) << "the gate has taken the player";
  const int shownMoves = iMoves;
  EXPECT_GT(shownMoves, 60);
  Frames(300);   // the finished level waits for the player
  EXPECT_TRUE(DoneMessageShown());
  EXPECT_TRUE(play.ShowingSolution());

  Press(kEnter);
  ASSERT_TRUE(RunUntil([&] { return !play.ShowingSolution(); }, 10));
  SettleFade();
  ASSERT_TRUE(RunUntil([&] { return CurrentPlayer && CurrentPlayer->bVisible; }, 200));
  EXPECT_EQ(iMoves, 0);
  EXPECT_EQ(iGlimmersFound, 0);
  EXPECT_EQ(iGameState, TutorialStartState(iLevelIndex));
  EXPECT_FALSE(play.AnyDialog());
  EXPECT_EQ(recorded, 0);
  EXPECT_EQ(profileSaves, 0);
  EXPECT_EQ(Bytes(profileFile), profile);
  EXPECT_EQ(Bytes(tableFile), table);
  Step(kEast);
  EXPECT_EQ(iMoves, 1) << "the level is the player's again";
}

// Any key, click or pad button during the show stops it: the level starts
// again with the move count at 0 and the player steers.
TEST_F(ShowSolution, APressDuringTheShowStopsItAndRestartsTheLevel) {
  ShippedLevels();
  Begin(4);
  for (const char* press : {"0 key press Space", "0 key press Right", "0 click 700 100", "0 pad press B",
                            "0 pad axis leftx 30000\n100 pad axis leftx 0"}) {
    SCOPED_TRACE(press);
    StartShow();
    ASSERT_TRUE(RunUntil([&] { return iMoves >= 3; }, 600));
    Script(std::string("0 pad added\n") + press + "\n");
    ASSERT_TRUE(RunUntil([&] { return !play.ShowingSolution(); }, 20));
    SettleFade();
    ASSERT_TRUE(RunUntil([&] { return CurrentPlayer && CurrentPlayer->bVisible && !game->GameFade.Active; }, 200));
    Frames(40);
    EXPECT_EQ(iMoves, 0);
    EXPECT_FALSE(play.ShowingSolution());
    EXPECT_FALSE(play.GameMenu->Active) << "the press only ends the show";
    const auto start = PlayerTile();
    Step(kSouth);
    EXPECT_EQ(iMoves, 1);
    EXPECT_NE(PlayerTile(), start);
    Press(kKeyU);
    Frames(20);
  }
}

// "Show me" is there only for a level whose solution file reads cleanly; a
// missing, damaged or cut-short file shows the overlay without it.
TEST_F(ShowSolution, OnlyAReadableSolutionGivesTheButton) {
  Levels(Seven(kGateLevel));
  OwnSolutions();
  const struct {
    const char* text;   // nullptr: no file
    bool button;
  } cases[] = {
      {kGateSolution, true},
      {nullptr, false},
      {"count: 4\nLURU\n", false},
      {"count: 5\nLURU\nend\n", false},
      {"count: 4\nLU?U\nend\n", false},
      {"\x89PNG\r\n\x1a\n", false},
  };
  Begin(6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(no file)");
    fs::remove(dir.File("prog/data/solutions/level6.txt"));
    if (c.text) dir.Write("prog/data/solutions/level6.txt", c.text);
    // The file is read when the level starts: restart it from the menu.
    Press(kEscape);
    ASSERT_TRUE(RunUntil([&] { return play.GameMenu->Active != 0; }, 30));
    Click(play.GameMenu->NewMenu->FindButton("restartlevel"));
    SettleFade();
    ASSERT_TRUE(RunUntil([&] { return CurrentPlayer && CurrentPlayer->bVisible; }, 200));
    EXPECT_EQ(play.CanShowSolution(), c.button);
    OpenHint();
    EXPECT_EQ(ShowMeButton()->Active != 0, c.button);
    Press(kEscape);
    ASSERT_TRUE(RunUntil([&] { return !play.Hint->Active; }, 30));
    Frames(20);
  }
}

// The small level shown to its end, and the tick after its last step: the
// show's key is let go, so the player never walks on by the show's doing.
TEST_F(ShowSolution, AShownLevelEndsWithTheKeysLetGo) {
  Levels(Seven(kGateLevel));
  OwnSolutions();
  dir.Write("prog/data/solutions/level6.txt", kGateSolution);
  Begin(6);
  StartShow();
  ASSERT_TRUE(RunUntil([&] { return DoneMessageShown(); }, 600));
  EXPECT_EQ(iMoves, 2);
  for (int key : {kWest, kNorth, kEast, kSouth}) EXPECT_EQ(input::T().KeyDownState[static_cast<std::size_t>(key)], 0);
}

namespace {

struct Box {
  int x, y, w, h;
  bool Inside(const Box& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
  bool Meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
}
// The overlay's panel (the in-game menu's), 190..610 x 70..530.
constexpr Box kPanel{190, 70, 420, 460};
constexpr int kIntoEnd = 16;   // a label may reach this far into a button's rounded ends
Box Face(const TLocalizedButton& b) { return {b.Px, b.Py, b.HighlightWidth(), b.HitHeight()}; }
Box LabelRoom(const TLocalizedButton& b) {
  const int end = b.Image_Left_Highlight ? b.Image_Left_Highlight->w : 0;
  return {b.Px + end - kIntoEnd, b.Py, b.Image_Middle_Highlight->w + 2 * kIntoEnd, b.HitHeight()};
}
Box Label(const TLocalizedButton& b) {
  const int textW = platform::TextWidth(b.Font, b.sLabel), textH = platform::FontHeight(b.Font);
  const int cx = b.Px + b.Image_Left_Highlight->w + b.Image_Middle_Highlight->w / 2;
  return {cx - textW / 2, b.Py + (b.Image_Middle_Highlight->h - textH) / 2, textW, textH};
}

}  // namespace

// In every language: both labels inside their buttons, the buttons apart
// and on the panel, and every level's hint text above "Show me".
TEST_F(ShowSolution, TheHintOverlayFitsShowMeInEveryLanguage) {
  Levels(Seven(kGateLevel));
  OwnSolutions();
  dir.Write("prog/data/solutions/level6.txt", kGateSolution);
  Begin(6);
  for (const char* code : {"0", "1", "2", "3", "4", "5"}) {
    ASSERT_TRUE(SetLanguage(code, game->ProgramFolder, [&](const LanguageRow& row) {
      game->Language = row.index;
      game->LanguagePath = row.path;
    }));
    SCOPED_TRACE(game->LanguagePath);
    play.Hint->Kill();
    play.Hint->Load();
    OpenHint();
    Frames(10);
    auto show = std::dynamic_pointer_cast<TLocalizedButton>(ShowMeButton());
    auto back = std::dynamic_pointer_cast<TLocalizedButton>(play.Hint->NewMenu->FindButton("returntogame"));
    ASSERT_TRUE(show && back);
    ASSERT_TRUE(show->Active);
    EXPECT_EQ(show->sLabel, Localize("btn_showme"));
    for (const auto& b : {show, back}) {
      SCOPED_TRACE(b->sLabel);
      EXPECT_FALSE(b->sLabel.empty());
      EXPECT_TRUE(Face(*b).Inside(kPanel)) << Face(*b);
      EXPECT_TRUE(Label(*b).Inside(LabelRoom(*b))) << "label " << Label(*b) << " in " << LabelRoom(*b);
    }
    EXPECT_FALSE(Face(*show).Meets(Face(*back))) << Face(*show) << " on " << Face(*back);
    const auto font = GameFont(22);
    const int step = platform::FontHeight(font) + 5;
    for (int level = 0; level < 57; ++level) {
      const auto lines = TextLinesOf(HintText(level), 40, true);
      const int bottom = 225 + static_cast<int>(lines.size() - 1) * step + platform::FontHeight(font);
      EXPECT_LT(bottom, Face(*show).y) << "hint" << level + 1 << ": " << lines.size() << " lines";
      for (const auto& line : lines) EXPECT_LE(platform::TextWidth(font, line), kPanel.w - 20) << line;
    }
    // The message the finished show leaves: two lines inside the dialog's face.
    const std::string done = Localize("showmedone");
    ASSERT_NE(done.find('|'), std::string::npos) << done;
    for (const auto& line : TextLinesOf(done, 0, false))
      EXPECT_LE(platform::TextWidth(GameFont(30), line), 520 - 40) << line;
    // The caption while a solution plays: one line between the two counters
    // at the top (the glimmers end at x 175, the moves start at 608).
    const std::string caption = Localize("showmeplaying");
    EXPECT_EQ(caption.find('|'), std::string::npos);
    const int w = platform::TextWidth(GameFont(22), caption);
    EXPECT_FALSE(caption.empty());
    EXPECT_GE(static_cast<int>(kShowCaptionX) - w / 2, 185) << caption << ": " << w << " px";
    EXPECT_LE(static_cast<int>(kShowCaptionX) + w / 2, 598) << caption << ": " << w << " px";
    Press(kEscape);
    ASSERT_TRUE(RunUntil([&] { return !play.Hint->Active; }, 30));
    Frames(20);
  }
}
