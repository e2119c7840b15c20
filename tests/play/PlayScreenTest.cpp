// A level played through the play screen as a player would: keys and clicks
// go through the platform's events, the main loop and the screen system.
#include <chrono>
#include <cstdio>

#include "PlayFixture.h"
#include "core/Globals.h"
#include "gameplay/Actor.h"
#include "gameplay/GameMenu.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Hint.h"
#include "readers/LevelMap.h"
#include "gameplay/MiniMap.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Undo.h"
#include "platform/Display.h"
#include "readers/Localization.h"

using namespace playtest;

namespace {

// Level 1 (index 0): three glimmers in a row, the gate entered from below.
// x: 0123456789
const Rows kFirstLevel = {
    "##########",   // 0
    "#@...ggg.#",   // 1
    "#.......T#",   // 2
    "#.......G#",   // 3
    "#........#",   // 4
    "##########",
};
// A corridor patrolled by a creature; a glimmer below the start.
const Rows kCreatureLevel = {
    "#########",
    "#@.....>#",
    "#g.......",
    "#########",
};
// The start is (1,1), the only glimmer is at (2,3), and the gate tile G is at (5,4) under T; with
// one glimmer on the board, taking it leaves every glimmer found.
const Rows kOpenLevel = {
    "#######",
    "#@....#",
    "#.....#",
    "#.g..T#",
    "#....G#",
    "#.....#",
    "#######",
};

// Levels 1 to 6 carry tutorials; the test levels past them have none.
std::vector<Rows> List(const Rows& first, const Rows& seventh) {
  // Index 6 is the level under test; an eighth level follows it so that finishing it has a next
  // level, which the best-score test's wait for index 7 needs.
  return {first, kOpenLevel, kOpenLevel, kOpenLevel, kOpenLevel, kOpenLevel, seventh, kOpenLevel};
}


}  // namespace

TEST_F(PlayTest, TheFirstLevelRunsItsChainOfTutorialMessagesToTheEnd) {
  Levels(List(kFirstLevel, kOpenLevel));
  Begin(0);
  TPlayingGame& play = PlayScreen();
  EXPECT_EQ(Game->CurrentTScreen, &play);
  EXPECT_EQ(play.name, "game");
  ASSERT_TRUE(play.msgNewbieHints) << "the welcome shows at once";
  EXPECT_EQ(play.msgNewbieHints->txtCaption, Localize("newbiemessage"));
  Press(kEnter);
  ASSERT_TRUE(RunUntil([&] { return !play.msgNewbieHints; }));
  EXPECT_EQ(iGameState, 6);

  // Walking is held back for 300 ms after a message; then three steps.
  Frames(25);
  // From (1,1) three steps east end at (4,1), beside the first glimmer at (5,1).
  Steps({kEast, kEast, kEast});
  ASSERT_TRUE(RunUntil([&] { return play.msgHint[0] != nullptr; }, 10)) << "hint 1 after the third step";
  EXPECT_EQ(iMoves, 3);
  Press(kEnter);
  ASSERT_TRUE(RunUntil([&] { return !play.AnyDialog(); }));
  // 25 frames of 32 ms are about 800 ms of game time, past the 300 ms hold after a message.
  Frames(25);

  struct Expect {
    int key;
    int hint;   // index into msgHint, -1 none
  };
  // A step toward a glimmer takes it without moving, so from (4,1) the first, third and fifth
  // presses take the glimmers at x 5, 6 and 7, the second and fourth walk onto their tiles, and
  // the player ends at (6,1); the hints come with the first, second and third glimmer.
  const Expect walk[] = {{kEast, 1}, {kEast, -1}, {kEast, 9}, {kEast, -1}, {kEast, 2}};
  for (const Expect& e : walk) {
    Step(e.key);
    if (e.hint < 0) continue;
    // Each expected hint must appear within 10 frames after its step ends; the failure message
    // reports how many glimmers were found by then.
    ASSERT_TRUE(RunUntil([&] { return play.msgHint[static_cast<std::size_t>(e.hint)] != nullptr; }, 10))
        << "hint " << e.hint + 1 << " with " << iGlimmersFound << " glimmers";
    Press(kEnter);
    ASSERT_TRUE(RunUntil([&] { return !play.AnyDialog(); }));
    Frames(25);
  }
  EXPECT_EQ(iGlimmersFound, 3);
  EXPECT_EQ(iGameState, 0);
  EXPECT_FALSE(bGateLocked);

  // From (6,1): east to (7,1), south to (7,4), east to (8,4), then north into the gate at (8,3),
  // entered from below.
  Steps({kEast, kSouth, kSouth, kSouth, kEast, kNorth});
  ASSERT_TRUE(RunUntil([&] { return play.msgWellDone != nullptr; }, 20));
  EXPECT_EQ(iGameState, kStateFinalMessage);
  EXPECT_EQ(play.msgWellDone->txtCaption, Localize("congratulations") + "|" + Localize("letstryanotherlevel"));
  // Without a story page the next level follows, with its own tutorial.
  Press(kEnter);
  // Waits for both the new index and the end of the fade before the new level's state is checked.
  ASSERT_TRUE(RunUntil([&] { return iLevelIndex == 1 && !Game->GameFade.Active; }));
  SettleFade();
  EXPECT_EQ(Game->CurrentTScreen, &play);
  EXPECT_EQ(iGameState, 9);
  EXPECT_EQ(iMoves, 0);
}

TEST_F(PlayTest, FinishingRecordsTheLevelAndABestScoreMessageFollowsANewBest) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  // The start-up connected the records to the players; watch them instead.
  int unlocked = -1;
  std::string inserted;
  LevelRecords().unlockLevel = [&](int level) { unlocked = level; };
  LevelRecords().playerName = [] { return std::string("Mira"); };
  // Returning true reports a new best, which is what brings the best-score message after the
  // level-complete one.
  LevelRecords().insertBestScore = [&](const std::string& name, int moves, int number) {
    inserted = name + " " + std::to_string(moves) + " " + std::to_string(number);
    return true;
  };
  TPlayingGame& play = PlayScreen();
  // From (2,3) west to (1,3); north then takes the glimmer at (1,2) without moving, and east and
  // north enter the gate at (2,2).
  Steps({kWest, kNorth});   // take the glimmer
  ASSERT_EQ(iGlimmersFound, 1);
  Steps({kEast, kNorth});   // back under the gate and in
  ASSERT_TRUE(RunUntil([&] { return play.msgWellDone != nullptr; }, 20));
  Press(kEnter);
  ASSERT_TRUE(RunUntil([&] { return play.msgBestScore != nullptr; }));
  // unlockLevel receives 6, the index just played, while insertBestScore receives the level number
  // 7.
  EXPECT_EQ(unlocked, 6);
  EXPECT_EQ(inserted, "Mira " + std::to_string(iMoves) + " 7");
  EXPECT_EQ(play.msgBestScore->txtCaption, "|" + Localize("bestscoreachieved"));
  Press(kEnter);
  // Closing the best-score message moves on to index 7, the eighth entry of List.
  ASSERT_TRUE(RunUntil([&] { return iLevelIndex == 7; }));
}

TEST_F(PlayTest, TheLockedGateShowsTheMissedGlimmerMessageAndUndoWaitsForIt) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  EXPECT_EQ(iGameState, 0) << "no tutorial past level 6";
  // Holding north from (2,3) walks into the gate at (2,2) while the glimmer is still on the board,
  // which must bring the missed-glimmer message within 100 frames.
  Key(true, kNorth);
  ASSERT_TRUE(RunUntil([&] { return play.msgMissedGlimmer != nullptr; }, 100));
  Key(false, kNorth);
  EXPECT_EQ(play.msgMissedGlimmer->txtCaption, Localize("missedaglimmer"));
  // AcceptInput reads 0 while the message is up and 1 again once it has closed.
  EXPECT_EQ(play.NewMenu->AcceptInput, 0);
  const auto undoBefore = UndoCount();
  Press(kKeyU);
  EXPECT_EQ(UndoCount(), undoBefore) << "U does nothing while the message is up";
  Press(kEnter);
  ASSERT_TRUE(RunUntil([&] { return !play.msgMissedGlimmer; }));
  EXPECT_EQ(play.NewMenu->AcceptInput, 1);
  RunUntil([&] { return !CurrentPlayer->m_Moving; });
  EXPECT_EQ(PlayerTile(), std::make_pair(2, 3)) << "pushed back where it came from";
}

TEST_F(PlayTest, ACatchWithoutGlimmersRestartsTheLevel) {
  Levels(List(kOpenLevel, kCreatureLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  // The creature reaches the player at the start with no input at all, within 2000 frames.
  ASSERT_TRUE(RunUntil([&] { return play.msgTheyGotMe != nullptr; }, 2000));
  EXPECT_EQ(play.msgTheyGotMe->txtCaption, Localize("collisionoccured"));
  Press(kKeyU);   // skipped while the caught message is up
  Press(kEnter);
  // The restart shows as a screen fade within 60 frames; after it the player is back at the start
  // (1,1) with no dialog.
  ASSERT_TRUE(RunUntil([&] { return Game->GameFade.Active != 0; }, 60));
  SettleFade();
  EXPECT_EQ(Game->CurrentTScreen, &play);
  EXPECT_FALSE(play.AnyDialog());
  EXPECT_EQ(PlayerTile(), std::make_pair(1, 1));
  EXPECT_EQ(iGameState, 0);
}

TEST_F(PlayTest, ACatchWithAGlimmerTakesItBackWithTheLostGlimmerMessageOncePerRun) {
  Levels(List(kOpenLevel, kCreatureLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  // South from (1,1) takes the glimmer at (1,2) without leaving the start tile.
  Step(kSouth);
  ASSERT_EQ(iGlimmersFound, 1);
  ASSERT_TRUE(RunUntil([&] { return play.msgLostAGlimmer != nullptr; }, 2000));
  EXPECT_EQ(play.msgLostAGlimmer->txtCaption, "|" + Localize("lostaglimmer"));
  EXPECT_EQ(iGlimmersFound, 0);
  // The counter, 0 after SetUp, reads -1 once the message has been shown.
  EXPECT_EQ(iLostGlimmerMessage, -1);
  // The caught message is not shown alongside it.
  EXPECT_FALSE(play.msgTheyGotMe);
  Press(kEnter);
  ASSERT_TRUE(RunUntil([&] { return !play.AnyDialog(); }));
}

TEST_F(PlayTest, UndoWorksWhileAHintIsShown) {
  Levels(List(kFirstLevel, kOpenLevel));
  Begin(0);
  TPlayingGame& play = PlayScreen();
  Press(kEnter);
  RunUntil([&] { return !play.AnyDialog(); });
  Frames(25);
  // Three steps end at (4,1) with hint 1 up; U then takes the last step back to (3,1) while the
  // hint stays, whereas under the missed-glimmer message U changes nothing.
  Steps({kEast, kEast, kEast});
  ASSERT_TRUE(RunUntil([&] { return play.msgHint[0] != nullptr; }, 10));
  EXPECT_EQ(PlayerTile(), std::make_pair(4, 1));
  Press(kKeyU);
  EXPECT_EQ(PlayerTile(), std::make_pair(3, 1));
  EXPECT_TRUE(play.msgHint[0]) << "the hint stays";
}

TEST_F(PlayTest, TheMinimapShowsTheLevelAndReturnsToItUnchanged) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  Steps({kWest, kNorth});
  const auto tile = PlayerTile();
  const int moves = iMoves, glimmers = iGlimmersFound;
  const auto actors = Actors.Count();
  Press(kKeyM);
  SettleFade();
  TMiniMap& map = MiniMapScreen();
  ASSERT_EQ(Game->CurrentTScreen, &map);
  // At zoom 16 the 5 by 6 map is 80 by 96 pixels, centred on 800 by 600: Left is 360 and Top 252.
  EXPECT_EQ(map.ZoomLevel, 16);
  EXPECT_EQ(map.Left(), (800 - 5 * 16) / 2);
  EXPECT_EQ(map.Top(), (600 - 6 * 16) / 2);
  auto zoomIn = map.NewMenu->FindButton("map_zoomin_button");
  ASSERT_TRUE(zoomIn);
  // Five clicks from 16 go 20, 24, 28, 32 and then stay at 32.
  for (int i = 0; i < 5; ++i) Click(zoomIn);
  EXPECT_EQ(map.ZoomLevel, 32);
  Press(kEscape);
  SettleFade();
  ASSERT_EQ(Game->CurrentTScreen, &play);
  EXPECT_EQ(PlayerTile(), tile);
  EXPECT_EQ(iMoves, moves);
  EXPECT_EQ(iGlimmersFound, glimmers);
  EXPECT_EQ(Actors.Count(), actors);
  EXPECT_EQ(iGameState, 0);
  EXPECT_FALSE(play.GameMenu->Active);
}

TEST(MiniMapZoom, StepsByFourBetweenSixteenAndThirtyTwo) {
  TMiniMap map;
  const struct {
    int start, ins, outs, expected;
  } cases[] = {{16, 3, 0, 28}, {16, 5, 0, 32}, {16, 0, 1, 16}, {32, 0, 2, 24}, {30, 1, 0, 32}, {18, 0, 1, 16}};
  for (const auto& c : cases) {
    map.ZoomLevel = c.start;
    for (int i = 0; i < c.ins; ++i) map.ZoomIn();
    for (int i = 0; i < c.outs; ++i) map.ZoomOut();
    EXPECT_EQ(map.ZoomLevel, c.expected) << c.start << " +" << c.ins << " -" << c.outs;
  }
  iMapWidth = 100;
  iMapHeight = 100;
  map.ZoomLevel = 32;
  // At zoom 32 a 100 by 100 map is 3200 pixels each way: (800 - 3200) / 2 = -1200 and (600 - 3200)
  // / 2 = -1300, so a map larger than the screen gets negative offsets.
  EXPECT_EQ(map.Left(), -1200);
  EXPECT_EQ(map.Top(), -1300);
  iMapWidth = 20;
  iMapHeight = 15;
  map.ZoomLevel = 16;
  // At zoom 16 a 20 by 15 map is 320 by 240 pixels: (800 - 320) / 2 = 240 and (600 - 240) / 2 =
  // 180.
  EXPECT_EQ(map.Left(), 240);
  EXPECT_EQ(map.Top(), 180);
}

TEST_F(PlayTest, TheMenuOpensWithEscapeAndItsUndoTakesTheLastStepBack) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  Steps({kEast, kNorth});
  // East then north from (2,3) end at (3,2), beside the gate; the menu's undo brings the player
  // back to (3,3).
  ASSERT_EQ(PlayerTile(), std::make_pair(3, 2));
  Press(kEscape);
  TGameMenu& menu = *play.GameMenu;
  ASSERT_TRUE(menu.Active);
  EXPECT_FALSE(menu.OptionsPage());
  const float x = CurrentPlayer->x;
  Key(true, kWest);   // the game stands still behind the menu
  Frames(30);
  Key(false, kWest);
  // An unchanged x after 30 frames of held west shows that no step began while the menu was open.
  EXPECT_EQ(CurrentPlayer->x, x);
  auto undo = menu.NewMenu->FindButton("undolastmove");
  Click(undo);
  EXPECT_EQ(PlayerTile(), std::make_pair(3, 3));
  ASSERT_TRUE(RunUntil([&] { return !menu.Active; }, 30)) << "the menu fades out";
  // With an empty undo stack the button only closes the menu.
  ClearUndoHistory();
  Press(kEscape);
  ASSERT_TRUE(menu.Active);
  Frames(15);
  Click(undo);
  EXPECT_EQ(PlayerTile(), std::make_pair(3, 3));
  EXPECT_TRUE(RunUntil([&] { return !menu.Active; }, 30));
}

TEST_F(PlayTest, EscapeDuringTheFadeInFadesOutFromWhereItStood) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TGameMenu& menu = *PlayScreen().GameMenu;
  Press(kEscape);
  ASSERT_TRUE(menu.Active);
  ASSERT_TRUE(menu.FadeIn->Active) << "still fading in";
  // reached is how far the fade-in got, its length minus the Counter still to run; the fade-out
  // must start no further along than that, with one unit of slack, and short of its full length.
  const float reached = menu.FadeIn->Length[0] - menu.FadeIn->Counter;
  Press(kEscape);
  EXPECT_FALSE(menu.FadeIn->Active);
  ASSERT_TRUE(menu.FadeOut->Active);
  EXPECT_LE(menu.FadeOut->Counter, reached + 1.0f);
  EXPECT_LT(menu.FadeOut->Counter, menu.FadeOut->Length[0]);
  ASSERT_TRUE(RunUntil([&] { return !menu.Active; }, 30));
}

TEST_F(PlayTest, TheMenuRestartsTheLevelFromItsMap) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  Steps({kWest, kNorth});
  ASSERT_EQ(iGlimmersFound, 1);
  Press(kEscape);
  Frames(15);
  // Restart reloads level 6 from its map: the glimmer is back, both counts are zero, and once
  // visible the player stands at the start (2,3).
  auto restart = play.GameMenu->NewMenu->FindButton("restartlevel");
  Click(restart);
  SettleFade();
  ASSERT_EQ(Game->CurrentTScreen, &play);
  EXPECT_FALSE(play.GameMenu->Active);
  EXPECT_EQ(iGlimmersFound, 0);
  EXPECT_EQ(iMoves, 0);
  RunUntil([] { return CurrentPlayer && CurrentPlayer->bVisible; });
  EXPECT_EQ(PlayerTile(), std::make_pair(2, 3));
}

TEST_F(PlayTest, TheMenuExitsTheLevelToTheLevelSelectOrOutOfTheGame) {
  Levels(List(kOpenLevel, kGateLevel));
  TScreen levelSelect;
  levelSelect.name = "levelselect";
  PlayLinks().levelSelect = &levelSelect;
  Begin(6);
  Press(kEscape);
  Frames(15);
  auto exit = PlayScreen().GameMenu->NewMenu->FindButton("exitlevel");
  Click(exit);
  // Exit sets the destination screen at once; the current screen changes only after the fade.
  EXPECT_EQ(Game->DestinationTScreen, &levelSelect);
  SettleFade();
  EXPECT_EQ(Game->CurrentTScreen, &levelSelect);
  // levelSelect is a local destroyed when the test body ends, before TearDown kills the current
  // screen, so the pointer is cleared here.
  Game->CurrentTScreen = nullptr;   // the stand-in goes before the fixture
}

TEST_F(PlayTest, OptionsApplyAtOnceAndAreSavedOnlyByTheBackButton) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TGameMenu& menu = *PlayScreen().GameMenu;
  Press(kEscape);
  Frames(15);
  auto options = menu.NewMenu->FindButton("popupoptions");
  Click(options);
  ASSERT_TRUE(menu.OptionsPage());
  EXPECT_FALSE(menu.NewMenu->FindButton("showmap")->Active);
  EXPECT_TRUE(menu.NewMenu->FindButton("fullscreen")->Active);
  // The settings file as it was before any change, for the comparisons below.
  const std::string saved = SettingsText();
  // The speed slider's track at three quarters: speed 3.
  auto& slider = *menu.MovementSpeedSlider;
  Click(slider.x + static_cast<float>(slider.w) * 2.0f / 3.0f, slider.y + static_cast<float>(slider.h) / 2);
  EXPECT_EQ(Glimmer()->PlayerSpeed, 3);
  Press(kEscape);
  ASSERT_TRUE(RunUntil([&] { return !menu.Active; }, 30));
  // After Escape the file still matches saved, while the player's speed already reads 3.
  EXPECT_EQ(SettingsText(), saved) << "Escape keeps the change but does not save it";
  EXPECT_EQ(CurrentPlayerSpeed(), 3);

  Frames(25);
  Press(kEscape);
  ASSERT_TRUE(menu.Active);
  EXPECT_FALSE(menu.OptionsPage()) << "every opening starts on the main page";
  EXPECT_EQ(menu.MovementSpeedSlider->Value, 3);
  Frames(15);
  Click(options);
  auto back = menu.NewMenu->FindButton("popupback");
  Click(back);
  EXPECT_FALSE(menu.OptionsPage());
  // Only the Back button writes the file, so it now differs from saved.
  EXPECT_NE(SettingsText(), saved) << "Back saves the settings";
}

TEST_F(PlayTest, TheHintButtonOpensTheLevelsHintAndEscapeClosesIt) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  auto button = play.NewMenu->FindButton("hintplaybuttonsettings");
  ASSERT_TRUE(button);
  Click(button);
  ASSERT_TRUE(play.Hint->Active);
  // Level index 6 takes its hint from the text hint7, one past the index.
  EXPECT_EQ(HintText(iLevelIndex), Localize("hint7"));
  const float x = CurrentPlayer->x;
  Key(true, kWest);
  Frames(20);
  Key(false, kWest);
  EXPECT_EQ(CurrentPlayer->x, x) << "the game waits behind the overlay";
  Press(kEscape);
  ASSERT_TRUE(RunUntil([&] { return !play.Hint->Active; }, 30));
  EXPECT_TRUE(play.bInputPause);
}

// Undo pressed together with a step into the locked gate, at every moment of
// the step and of the push-back: one logic tick a frame, so the U press lands
// in each tick in turn. The move count never goes down.
TEST_F(PlayTest, UndoDuringTheLockedGatesPushBackNeverLowersTheMoveCount) {
  Levels(List(kOpenLevel, kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  // With NoTiming and one tick per frame, each Frame is exactly one logic tick, so delay counts
  // ticks.
  game->NoTiming = 1;
  game->NoTimingTicks = 1;
  for (int delay = 0; delay < 70; delay += 1) {
    SCOPED_TRACE("U after " + std::to_string(delay) + " ticks");
    // Each round reloads and restarts level 6 so every delay begins on the start tile with zero
    // moves.
    SelectLevel(6);
    play.Start();
    ASSERT_TRUE(RunUntil([] { return CurrentPlayer && CurrentPlayer->bVisible; }, 400));
    ASSERT_EQ(iMoves, 0);
    int last = 0;
    // watch keeps the move count from after each frame and fails if a later count is lower.
    auto watch = [&] {
      EXPECT_GE(iMoves, last) << "the move count went down";
      last = iMoves;
    };
    Key(true, kNorth);
    for (int i = 0; i < delay; ++i) {
      Frame();
      watch();
    }
    // U goes down in a single frame after delay ticks of held north; both keys are then released.
    Key(true, kKeyU);
    Frame();
    watch();
    Key(false, kKeyU);
    Key(false, kNorth);
    // For up to 200 iterations the missed-glimmer message is closed with Enter whenever it is up;
    // those iterations run Press's three frames and skip watch.
    for (int i = 0; i < 200; ++i) {
      if (play.msgMissedGlimmer) {
        Press(kEnter);
        continue;
      }
      Frame();
      watch();
    }
    // Whatever the delay, the count ends at 0 or 1: the step into the gate either stands once or
    // was taken back.
    EXPECT_GE(iMoves, 0);
    EXPECT_LE(iMoves, 1);
  }
}

// The lost-glimmer message ends a tutorial's wait: the state is plain play
// while it is shown, so a chain waiting for a count does not fire under it.
TEST_F(PlayTest, TheLostGlimmerMessageStopsATutorialChain) {
  Levels(List(kOpenLevel, kCreatureLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  Step(kSouth);
  ASSERT_EQ(iGlimmersFound, 1);
  iGameState = 11;   // a tutorial waiting for eight moves
  ASSERT_TRUE(RunUntil([&] { return play.msgLostAGlimmer != nullptr; }, 2000));
  // Showing the message puts the state back to kStatePlay, so the eight-move wait set above no
  // longer holds.
  EXPECT_EQ(iGameState, kStatePlay);
}

// A catch in the tick in which the player reached the open gate takes the
// glimmer back and the player with it: the level is not finished.
TEST_F(PlayTest, ACatchInTheTickTheGateIsReachedDoesNotFinishTheLevel) {
  Levels(List(kOpenLevel, kOpenLevel));
  Begin(6);
  Steps({kSouth, kSouth, kEast});   // the glimmer at (2, 3): every glimmer found
  ASSERT_EQ(iGlimmersFound, iGlimmerTotal);
  ASSERT_FALSE(bGateLocked);
  // As the creature's catch would, in the tick the gate was reached.
  iGameState = kStateLevelComplete;
  LoseGlimmer();
  EXPECT_EQ(iGameState, kStatePlay);
  EXPECT_LT(iGlimmersFound, iGlimmerTotal);
}
