// The level select map through the real loop: button colours from the level
// states, what may be played, the level name on pointing, the chosen level's
// values, the music, the rebuilt level states and the first-visit hint.
#include <string>

#include "JourneyFixture.h"
#include "core/Globals.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PlayingGame.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "players/LevelStatusText.h"
#include "readers/LevelEntry.h"
#include "readers/LevelList.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"
#include "platform/Events.h"
#include "platform/headless/TestHooks.h"
#include "ui/Menu.h"

using namespace journeytest;

namespace {

// Level states with the first `finished` levels done, for the whole list.
std::string Finished(int finished) {
  std::string status = "1";
  for (int i = 1; i < 57; ++i) status += i < finished ? ",1" : ",0";
  return status;
}

class LevelSelect : public JourneyTest {
 protected:
  TLevelSelect& map = LevelSelectScreen();

  void Open(const std::string& status) {
    Player(status);
    map.Destination = &title;
    Enter(map);
    CloseHint();
  }
  void CloseHint() {
    if (!RunUntil([&] { return map.msgSelectLevelMessage != nullptr; }, 5)) return;
    Frames(60);   // the pop-up opens
    Press(kEnter);
    ASSERT_TRUE(RunUntil([&] { return !map.msgSelectLevelMessage; }, 200));
    Frames(2);
  }
  std::string Colour(int level) const {
    const auto& button = map.lvlButtonList.at(static_cast<std::size_t>(level));
    return button->image ? button->image->name : "";
  }
  void ClickLevelAt(float x, float y) {
    Click(x, y);
    SettleFade();
    Frames(2);
  }
  // Clicks a level's button and lets any screen change end.
  void ClickLevel(int level) {
    Click(map.lvlButtonList.at(static_cast<std::size_t>(level)));
    SettleFade();
    Frames(2);
  }
};

}  // namespace

TEST_F(LevelSelect, ANewPlayerSeesTheFirstLevelPinkTheSecondGreenAndTheRestBlue) {
  Open(FreshLevelStatus(57));
  ASSERT_EQ(map.lvlButtonList.size(), LevelList.size());
  EXPECT_EQ(Colour(0), "LEVELBUTTON_PINK");
  EXPECT_EQ(Colour(1), "LEVELBUTTON_GREEN");
  for (int i = 2; i < 57; ++i) EXPECT_EQ(Colour(i), "LEVELBUTTON_BLUE") << "level " << i + 1;
  // Each button at the place its line gives, named by its index.
  EXPECT_EQ(map.lvlButtonList[3]->name, "3");
  EXPECT_EQ(map.lvlButtonList[3]->x, std::stof(LevelFieldOf(LevelList[3], kLevelX)));
  EXPECT_EQ(map.lvlButtonList[3]->y, std::stof(LevelFieldOf(LevelList[3], kLevelY)));

  ClickLevel(2);
  EXPECT_EQ(game->CurrentTScreen, &map) << "a blue level is closed";
  ClickLevel(1);
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(iLevelIndex, 1);
  EXPECT_EQ(PlayScreen().Destination, &map);
}

TEST_F(LevelSelect, TheFirstLevelCanBePlayedFromTheStart) {
  Open(FreshLevelStatus(57));
  ClickLevel(0);
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(iLevelIndex, 0);
}

TEST_F(LevelSelect, FinishingTheSecondLevelOpensTheThirdOnly) {
  Open(Finished(2));   // indices 0 and 1 finished
  EXPECT_EQ(Colour(1), "LEVELBUTTON_PINK");
  EXPECT_EQ(Colour(2), "LEVELBUTTON_GREEN");
  EXPECT_EQ(Colour(3), "LEVELBUTTON_BLUE");
  ClickLevel(3);
  EXPECT_EQ(game->CurrentTScreen, &map);
  ClickLevel(2);
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(iLevelIndex, 2);
}

TEST_F(LevelSelect, PointingAtAClosedLevelShowsItsNameAndTheNameStays) {
  Open(FreshLevelStatus(57));
  const auto& button = map.lvlButtonList[10];
  MoveTo(button->x + 16, button->y + 16);
  EXPECT_EQ(txtLevelName, LevelFieldOf(LevelList[10], kLevelName));
  MoveTo(400, 590);
  EXPECT_EQ(txtLevelName, LevelFieldOf(LevelList[10], kLevelName));
}

TEST_F(LevelSelect, TheChosenLevelsMapFileAndSeasonComeStraightFromItsLine) {
  Open(Finished(30));
  ClickLevel(29);   // a fall level
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(txtMapFile, LevelFieldOf(LevelList[29], kLevelFile) + ".map");
  EXPECT_EQ(txtSeasonCode, LevelFieldOf(LevelList[29], kLevelSeason));
  EXPECT_EQ(txtSeasonCode, "2");
  EXPECT_EQ(txtLevelName, LevelFieldOf(LevelList[29], kLevelName));
}

TEST_F(LevelSelect, TheMapPlaysItsTuneUnlessMusicIsOffOrItAlreadyPlays) {
  // Coming back from a level: its tune gives way to the map's.
  game->MusicLoad("Sanctuary.ogg", 1);
  game->MusicPlay(1);
  Open(FreshLevelStatus(57));
  EXPECT_EQ(game->MusicName, kMapMusic);
  EXPECT_EQ(game->MusicFileName, kMapMusic);
  // Already playing: not loaded again.
  const auto sample = game->MusicSample;
  ASSERT_TRUE(sample);
  map.Kill();
  Enter(map);
  EXPECT_EQ(game->MusicSample, sample);
  // Music off ("none"): nothing is started.
  map.Kill();
  game->MusicNone();
  Enter(map);
  EXPECT_EQ(game->MusicName, "none");
  EXPECT_EQ(game->MusicFileName, "none");
}

TEST_F(LevelSelect, AnEmptyLevelStatusIsRebuiltForEveryLevelOfTheList) {
  Open("");
  EXPECT_EQ(game->CurrentProfile->LevelStatus, FreshLevelStatus(static_cast<int>(LevelList.size())));
  EXPECT_EQ(game->CurrentProfile->LevelStatus.size(), 1u + 2u * 56u);
  EXPECT_EQ(aLevelState[0], 1);
  EXPECT_EQ(aLevelState[1], 0);
  EXPECT_EQ(Colour(0), "LEVELBUTTON_PINK");
  EXPECT_EQ(Colour(1), "LEVELBUTTON_GREEN");
}

TEST_F(LevelSelect, TheHintShowsOnceAndEscapeStaysOnTheMapAfterIt) {
  Player(FreshLevelStatus(57));
  map.Destination = &title;
  Enter(map);
  ASSERT_TRUE(map.msgSelectLevelMessage);
  EXPECT_FALSE(bLevelSelectHintPending);
  // Nothing on the map reacts while the hint is open.
  ClickLevel(1);
  EXPECT_EQ(game->CurrentTScreen, &map);
  CloseHint();
  Press(kEscape);
  SettleFade();
  EXPECT_EQ(game->CurrentTScreen, &map) << "Escape is ignored for the rest of this visit";

  // The OK button leads to the title; the next visit has no hint and Escape leaves.
  Click(map.NewMenu->FindButton(kLevelSelectOK));
  ASSERT_TRUE(Reach(title));
  Enter(map);
  Frames(3);
  EXPECT_FALSE(map.msgSelectLevelMessage);
  Press(kEscape);
  ASSERT_TRUE(Reach(title));
  EXPECT_EQ(title.starts, 2);
}

TEST_F(LevelSelect, ALevelButtonAnswersOnlyOverItsRoundFace) {
  // Levels 46 and 47 stand so close that the square picture of 46 reaches
  // over the face of 47: the point (696, 230) lies in both squares but on
  // the face of 47 only.
  Open(Finished(47));
  const auto& square46 = map.lvlButtonList[45];
  ASSERT_TRUE(square46->x <= 696 && 696 < square46->x + 32 && square46->y <= 230 && 230 < square46->y + 32);
  MoveTo(696, 230);
  EXPECT_EQ(txtLevelName, LevelFieldOf(LevelList[46], kLevelName));
  EXPECT_FALSE(square46->MouseOver);
  ClickLevelAt(696, 230);
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(iLevelIndex, 46);
}

// Without a mouse: the arrows (the d-pad) walk a focus along the open levels
// in the road's order, skipping closed ones and stopping at the ends; Enter
// (A) plays the focused level; Tab hands the focus to OK; the mouse takes
// it away.
TEST_F(LevelSelect, TheArrowsWalkTheFocusAlongTheOpenLevelsAndEnterPlaysIt) {
  constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kTab = 9;
  Open(Finished(4));   // levels 1 to 4 finished: 1 to 5 open, 6 on closed
  MoveTo(400, 590);
  EXPECT_EQ(map.FocusedLevel(), -1);
  for (int i = 0; i < 57; ++i) EXPECT_EQ(TLevelSelect::LevelOpen(i), i <= 4) << i;
  const struct {
    int key;
    int focus;
  } walk[] = {
      {kLeft, 4},    // the first arrow lands on the level to play next
      {kRight, 4},   // the road's open end stops it
      {kDown, 4},
      {kUp, 3}, {kLeft, 2}, {kLeft, 1}, {kLeft, 0},
      {kLeft, 0},    // the start of the road too
      {kRight, 1},
  };
  for (const auto& w : walk) {
    Press(w.key);
    EXPECT_EQ(map.FocusedLevel(), w.focus) << "key " << w.key;
  }
  EXPECT_EQ(txtLevelName, LevelFieldOf(LevelList[1], kLevelName)) << "the focused level's name shows";
  Press(kTab);
  EXPECT_EQ(map.FocusedLevel(), -1) << "Tab moves on to OK";
  EXPECT_GE(map.NewMenu->Focus, 0);
  Press(kRight);
  EXPECT_EQ(map.FocusedLevel(), 4);
  EXPECT_EQ(map.NewMenu->Focus, -1);
  MoveTo(300, 300);
  EXPECT_EQ(map.FocusedLevel(), -1) << "the mouse takes over";
  Press(kEnter);
  EXPECT_EQ(game->CurrentTScreen, &map) << "Enter without a focus plays nothing";
  Press(kLeft);
  EXPECT_EQ(map.FocusedLevel(), 4);
  Press(kLeft);
  ASSERT_EQ(map.FocusedLevel(), 3);
  EXPECT_EQ(game->CurrentTScreen, &map);
  EXPECT_FALSE(game->GameFade.Active) << "the Enter pressed without a focus stays unused";
  Press(kEnter);
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(iLevelIndex, 3);
  EXPECT_EQ(PlayScreen().Destination, &map);
}

// A new player has two open levels; focus and play the second with the pad.
TEST_F(LevelSelect, ThePadPlaysALevelFromTheMap) {
  Open(FreshLevelStatus(57));
  MoveTo(400, 590);
  platform::Event e;
  for (auto [kind, button] : {std::pair{platform::EventKind::PadAdded, platform::PadButton::A},
                              {platform::EventKind::PadButtonDown, platform::PadButton::DpadLeft},
                              {platform::EventKind::PadButtonUp, platform::PadButton::DpadLeft},
                              {platform::EventKind::PadButtonDown, platform::PadButton::DpadLeft},
                              {platform::EventKind::PadButtonUp, platform::PadButton::DpadLeft},
                              {platform::EventKind::PadButtonDown, platform::PadButton::DpadRight},
                              {platform::EventKind::PadButtonUp, platform::PadButton::DpadRight}}) {
    e.kind = kind;
    e.pad = static_cast<int>(button);
    platform::headless::InjectEvent(e);
    Frames(2);
  }
  EXPECT_EQ(map.FocusedLevel(), 1);
  e.kind = platform::EventKind::PadButtonDown;
  e.pad = static_cast<int>(platform::PadButton::A);
  platform::headless::InjectEvent(e);
  Frames(2);
  e.kind = platform::EventKind::PadButtonUp;
  platform::headless::InjectEvent(e);
  ASSERT_TRUE(Reach(PlayScreen()));
  EXPECT_EQ(iLevelIndex, 1);
}
