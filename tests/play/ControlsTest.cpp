// The controls beyond the arrow keys and the mouse, through the headless
// script and the real game loop: W, A, S, D, redo, and a game controller.
#include <cstdint>
#include <vector>

#include "PlayFixture.h"
#include "core/PadInput.h"
#include "gameplay/GameMenu.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Hint.h"
#include "gameplay/MiniMap.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Undo.h"
#include "platform/Gamepad.h"
#include "readers/LevelMap.h"

using namespace playtest;

namespace {

// x: 0123456
const Rows kRow = {
    "#######",
    "#@g.y.#",   // a glimmer, then a key
    "#.....#",
    "#....T#",
    "#....G#",
    "#######",
};

// The seventh level of the list is the first without tutorial messages.
std::vector<Rows> Seventh(const Rows& level) { return {kRow, kRow, kRow, kRow, kRow, kRow, level}; }

// What an undo or a redo may change, for exact comparison.
struct Snapshot {
  std::vector<std::int32_t> cells;
  float x = 0, y = 0;
  int moves = 0, keys = 0, glimmers = 0;
  std::vector<bool> items;

  static Snapshot Now() {
    Snapshot s;
    const auto* first = &aMap[0][0][0];
    s.cells.assign(first, first + sizeof(MapArray) / sizeof(std::int32_t));
    s.x = CurrentPlayer->x;
    s.y = CurrentPlayer->y;
    s.moves = iMoves;
    s.keys = iNumKeys;
    s.glimmers = iGlimmersFound;
    s.items = {bYellowKeyCollected, bOrangeKeyCollected,  bRedKeyCollected,      bPurpleKeyCollected,
               bBluePotionCollected, bRedPotionCollected, bYellowPotionCollected};
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

class Controls : public PlayTest {
 protected:
  // Runs the game for about `ms` milliseconds of game time (a fixture
  // frame is 32 ms: its 16 ms wait and the 16 ms page flip).
  void Run(int ms) { Frames(ms / 32 + 1); }
};

}  // namespace

// Undo three, redo three: the level is exactly as before the undos, the
// move count never moved. A new move after an undo leaves nothing to redo.
TEST_F(Controls, RedoGivesBackTheUndoneMovesUntilANewMove) {
  Levels(Seventh(kRow));
  Begin(6);
  // A step takes about 1540 ms of the fixture's game time: 2000 ms apart.
  Script("0 key press D 100\n"     // takes the glimmer, walks on onto its tile
         "2000 key press Right 100\n"
         "4000 key press D 100\n"   // the key
         "6000 key press S 100\n");
  Run(8000);
  ASSERT_EQ(iGlimmersFound, 1);
  ASSERT_TRUE(bYellowKeyCollected);
  ASSERT_EQ(PlayerTile(), std::make_pair(4, 2));
  const Snapshot before = Snapshot::Now();
  Script("0 key press U\n300 key press U\n600 key press U\n");
  Run(1000);
  EXPECT_EQ(PlayerTile(), std::make_pair(2, 1));
  EXPECT_FALSE(bYellowKeyCollected);
  EXPECT_EQ(iMoves, before.moves);
  Script("0 key press R\n300 key press R\n600 key press R\n");
  Run(1000);
  EXPECT_TRUE(Snapshot::Now() == before);
  Script("0 key press R\n");   // nothing left to give back
  Run(300);
  EXPECT_TRUE(Snapshot::Now() == before);

  Script("0 key press U\n300 key press A 100\n2500 key press R\n");
  Run(3000);
  EXPECT_EQ(PlayerTile(), std::make_pair(3, 1)) << "the step west after the undo stays";
  EXPECT_TRUE(bYellowKeyCollected);
  EXPECT_EQ(RedoCount(), 0u);
  EXPECT_EQ(iMoves, before.moves + 1);
}

// A whole level with the pad alone: the d-pad and the stick steer, Y and the
// right shoulder undo and redo, A closes the level-complete message.
TEST_F(Controls, ALevelFinishedWithThePadOnly) {
  Levels(Seventh(kGateLevel));
  Begin(6);
  int unlocked = -1;
  LevelRecords().unlockLevel = [&](int level) { unlocked = level; };
  LevelRecords().insertBestScore = [](const std::string&, int, int) { return false; };
  TPlayingGame& play = PlayScreen();
  // A step takes about 1540 ms of the fixture's game time: 2000 ms apart.
  Script("0 pad added\n"
         "0 pad press Left 100\n"
         "2000 pad axis lefty -20000\n"   // takes the glimmer above, walks on onto its tile
         "2100 pad axis lefty 0\n"
         "4000 pad press Y\n"             // undo that step...
         "4300 pad press RightShoulder\n" // ...and redo it
         "4800 pad axis leftx 30000\n"    // into the gate from the side
         "4900 pad axis leftx 3000\n");
  Run(3900);
  EXPECT_EQ(iGlimmersFound, 1);
  EXPECT_EQ(PlayerTile(), std::make_pair(1, 2));
  EXPECT_GE(platform::PadsConnected(), 1);
  Run(300);
  EXPECT_EQ(PlayerTile(), std::make_pair(1, 3));
  EXPECT_EQ(RedoCount(), 1u);
  ASSERT_TRUE(RunUntil([&] { return play.msgWellDone != nullptr; }, 300));
  EXPECT_EQ(iMoves, 3);
  EXPECT_EQ(unlocked, -1);
  Script("0 pad press A\n");
  ASSERT_TRUE(RunUntil([&] { return unlocked == 6; }, 60));
}

// The pad's buttons open what their keys open: Back the hint, B closes it;
// Start the in-game menu, Start again closes it; X the minimap.
TEST_F(Controls, ThePadButtonsOpenTheHintTheMenuAndTheMinimap) {
  Levels(Seventh(kGateLevel));
  Begin(6);
  TPlayingGame& play = PlayScreen();
  Script("0 pad press Back\n");
  Run(400);
  EXPECT_TRUE(play.Hint->Active);
  Script("0 pad press B\n");
  Run(600);
  EXPECT_FALSE(play.Hint->Active);
  Script("0 pad press Start\n");
  Run(400);
  EXPECT_TRUE(play.GameMenu->Active);
  Script("0 pad press Start\n");
  Run(600);
  EXPECT_FALSE(play.GameMenu->Active);
  Script("0 pad press X\n");
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == &MiniMapScreen(); }, 200));
}

// Unplugged while a direction is held: the character ends its step and
// stands; plugged in again, the pad steers at once.
TEST_F(Controls, UnpluggingThePadLetsGoOfItsDirection) {
  Levels(Seventh(kRow));
  Begin(6);
  const int pads = platform::PadsConnected();
  Script("0 pad added\n0 pad down Down\n1000 pad removed\n");
  Run(3000);
  EXPECT_EQ(PlayerTile(), std::make_pair(1, 2));
  EXPECT_FALSE(CurrentPlayer->m_Moving);
  EXPECT_EQ(platform::PadsConnected(), pads);
  EXPECT_FALSE(padinput::Holds(40));
  Script("0 pad added\n0 pad press Down 100\n");
  Run(2000);
  EXPECT_EQ(PlayerTile(), std::make_pair(1, 3));
}
