// Undo snapshots, the glimmer history and LoseGlimmer.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "gameplay/GlimmerActor.h"
#include "gameplay/MoveableObject.h"
#include "gameplay/NPC.h"
#include "gameplay/Undo.h"
#include "platform/Clock.h"

using namespace testsupport;
using Tile2 = std::pair<int, int>;

namespace {
class Undo : public GameplayTest {
 protected:
  int RocksOnMap() const {
    int n = 0;
    for (auto& column : aMap)
      for (auto& cell : column) n += cell[OBJECT] == 242 ? 1 : 0;
    return n;
  }
};
}  // namespace

TEST_F(Undo, OnlyTheLastTenStepsCanBeTakenBack) {
  Level({"##############", "#@...........#", "##############"});
  WaitForPlayer();
  for (int i = 0; i < 11; ++i) Step(kEast);
  ASSERT_EQ(PlayerTile(), Tile2(12, 1));
  EXPECT_EQ(UndoCount(), kUndoLimit);
  for (int i = 1; i <= 10; ++i) {
    UndoLastMove();
    EXPECT_EQ(PlayerTile(), Tile2(12 - i, 1));
  }
  UndoLastMove();   // the eleventh: nothing left
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));
  EXPECT_EQ(iMoves, 11);   // undo never changes the move count
  EXPECT_EQ(Tile(2, 1, OBJECT), 0);   // the player's marker never stays on the map
}

TEST_F(Undo, UndoingAGlimmerPickUpPutsItBackButKeepsItsRecord) {
  Level({"#####", "#.g@#", "#####"});
  WaitForPlayer();
  Step(kWest);
  Step(kWest);   // the step after a pick-up is undone with it
  UndoLastMove();
  EXPECT_EQ(PlayerTile(), Tile2(3, 1));
  EXPECT_EQ(Tile(2, 1, OBJECT), 201);
  EXPECT_EQ(iGlimmersFound, 0);
  EXPECT_EQ(GlimmerHistory().size(), 1u);
  EXPECT_EQ(UndoCount(), 0u);
}

TEST_F(Undo, KeysAndPotionsComeBackWithTheirSnapshot) {
  Level({"#######", "#@y3..#", "#######"});
  WaitForPlayer();
  Steps({kEast, kEast, kEast});
  ASSERT_TRUE(bYellowKeyCollected && bBluePotionCollected);
  UndoLastMove();
  EXPECT_TRUE(bYellowKeyCollected);
  EXPECT_TRUE(bBluePotionCollected);
  UndoLastMove();
  EXPECT_FALSE(bBluePotionCollected);
  EXPECT_EQ(Tile(3, 1, OBJECT), 165);
  UndoLastMove();
  EXPECT_FALSE(bYellowKeyCollected);
  EXPECT_EQ(iNumKeys, 0);
  EXPECT_EQ(PlayerTile(), Tile2(1, 1));
}

TEST_F(Undo, AfterTheGateOpenedUndoLocksItsTilesButTheGateStillLetsThrough) {
  Level({"######", "#...T#", "#g@.G#", "######"});
  WaitForPlayer();
  Step(kWest);
  ASSERT_FALSE(bGateLocked);
  ASSERT_EQ(Count("UnlockDoor"), 1);
  UndoLastMove();
  EXPECT_EQ(Tile(4, 1, FRINGE), 228);
  EXPECT_EQ(Tile(4, 2, OBJECT), 248);
  EXPECT_FALSE(bGateLocked);
  Step(kWest);   // the glimmer again: the gate tiles stay as they are, silently
  EXPECT_EQ(Count("UnlockDoor"), 1);
  EXPECT_EQ(Tile(4, 2, OBJECT), 248);
  Steps({kEast, kEast});
  EXPECT_EQ(PlayerTile(), Tile2(4, 2));
  EXPECT_EQ(iGameState, kStateLevelComplete);
}

// An undo in the middle of a step ends the step: the player stands on the
// tile where the step began, and the next step starts from the grid.
TEST_F(Undo, UndoDuringAStepLeavesThePlayerOnTheGrid) {
  for (int ticks : {1, 7, 47}) {
    SCOPED_TRACE(ticks);
    Level({"######", "#.@..#", "######"});
    WaitForPlayer();
    Hold(kEast);
    Tick(ticks);
    Release(kEast);
    UndoLastMove();
    EXPECT_EQ(PlayerTile(), Tile2(2, 1));
    EXPECT_FLOAT_EQ(P().x, 96);
    EXPECT_FALSE(P().m_Moving);
    EXPECT_EQ(P().FrameCount, 0);
    Tick(60);
    EXPECT_FLOAT_EQ(P().x, 96);
    Step(kEast);
    EXPECT_FLOAT_EQ(P().x, 144);
  }
}

// An undo during a push puts the rock back and takes the sliding rock away:
// there is still exactly one rock, whichever way it was pushed.
TEST_F(Undo, UndoDuringAPushLeavesOneRockWhereItWas) {
  struct Case {
    int key;
    Tile2 rock;
  };
  for (const Case& c : {Case{kWest, {2, 2}}, Case{kEast, {4, 2}}, Case{kNorth, {3, 1}}, Case{kSouth, {3, 3}}}) {
    SCOPED_TRACE(c.key);
    std::vector<std::string> rows = {"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#######"};
    rows[2][3] = '@';
    rows[static_cast<std::size_t>(c.rock.second)][static_cast<std::size_t>(c.rock.first)] = 'R';
    if (c.key == kNorth) {   // room beyond for a push North
      rows.insert(rows.begin() + 1, "#.....#");
      rows[2][3] = 'R';
      rows[3][3] = '@';
      rows[1][3] = '.';
    }
    Level(rows);
    WaitForPlayer();
    const Tile2 start = PlayerTile();
    const Tile2 rockAt = c.key == kNorth ? Tile2(3, 2) : c.rock;
    Hold(c.key);
    Tick(20);
    Release(c.key);
    ASSERT_TRUE(P().bPushingRock);
    UndoLastMove();
    EXPECT_FALSE(P().bPushingRock);
    EXPECT_TRUE(ActorsOf<MoveableObject>().empty());
    EXPECT_EQ(PlayerTile(), start);
    EXPECT_EQ(Tile(rockAt.first, rockAt.second, OBJECT), 242);
    Tick(60);
    EXPECT_EQ(RocksOnMap(), 1);
    EXPECT_EQ(PlayerTile(), start);
  }
}

TEST_F(Undo, UndoLeavesTheCreaturesAlone) {
  Level({"#########", "#@......#", "#>......#", "#########"});
  WaitForPlayer();
  auto c = ActorsOf<NPC>()[0];
  Step(kEast);
  const float cx = c->x;
  UndoLastMove();
  EXPECT_FLOAT_EQ(c->x, cx);
  EXPECT_TRUE(Actors.Contains(c.get()));
}

// A creature catches a player holding three glimmers.
TEST_F(Undo, LoseGlimmerUndoesTheLastMoveAndReturnsTheNewestGlimmer) {
  Level({"########", "#ghg@..#", "########"});
  WaitForPlayer();
  Step(kWest);   // g at 3
  Steps({kWest});
  Step(kWest);   // h at 2
  Steps({kWest});
  Step(kWest);   // g at 1
  Step(kEast);   // a plain step
  ASSERT_EQ(iGlimmersFound, 3);
  ASSERT_EQ(PlayerTile(), Tile2(3, 1));
  LoseGlimmer();
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));   // the plain step was undone
  EXPECT_EQ(Tile(1, 1, OBJECT), 201);     // the newest glimmer is back
  EXPECT_EQ(Tile(2, 1, OBJECT), 0);
  EXPECT_EQ(iGlimmersFound, 2);
  EXPECT_EQ(UndoCount(), 0u);
  UndoLastMove();   // nothing more to undo until the next move
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));
  EXPECT_EQ(GlimmerHistory().size(), 2u);
  EXPECT_EQ(iLostGlimmerMessage, 1);
  // The message shows once per run: a flag already shown stays so.
  iLostGlimmerMessage = -1;
  LoseGlimmer();
  EXPECT_EQ(iLostGlimmerMessage, -1);
  EXPECT_EQ(iGlimmersFound, 1);
}

// A glimmer's sparkle plays for ten of its 110 ms frames. When it ends on a
// cell that holds a glimmer again it takes that glimmer; a rock pushed into
// the emptied cell meanwhile stays a rock and counts for nothing.
TEST_F(Undo, ASparkleTakesBackOnlyItsGlimmer) {
  auto endSparkles = [this] {
    for (int i = 0; i < 11; ++i) {
      platform::SleepMs(111);
      UpdateActors();
    }
    EXPECT_TRUE(ActorsOf<class Glimmer>().empty());
  };
  {
    SCOPED_TRACE("undo");
    Level({"#####", "#.g@#", "#####"});
    WaitForPlayer();
    Step(kWest);
    UndoLastMove();
    ASSERT_EQ(Tile(2, 1, OBJECT), 201);
    ASSERT_EQ(iGlimmersFound, 0);
    endSparkles();
    EXPECT_EQ(Tile(2, 1, OBJECT), 0);
    EXPECT_EQ(iGlimmersFound, 1);
  }
  {
    SCOPED_TRACE("rock");
    game->PlayerSpeed = 4;
    Level({"#####", "#.Rg#", "#..@#", "#####"});
    WaitForPlayer();
    Steps({kNorth, kWest, kWest, kNorth, kEast});   // take the glimmer, walk round, push the rock into its cell
    ASSERT_EQ(PlayerTile(), Tile2(2, 1));
    ASSERT_EQ(Tile(3, 1, OBJECT), 242);
    ASSERT_FALSE(ActorsOf<class Glimmer>().empty()) << "the push must end while the sparkle plays";
    endSparkles();
    EXPECT_EQ(Tile(3, 1, OBJECT), 242);
    EXPECT_EQ(iGlimmersFound, 1);
  }
}

namespace {

// Everything an undo and a redo may touch, for exact comparison.
struct LevelState {
  std::vector<std::int32_t> cells;
  Tile2 player;
  float px = 0, py = 0;
  int moves = 0, keys = 0, glimmers = 0;
  std::vector<bool> items;
  std::size_t undos = 0;

  static LevelState Now() {
    LevelState s;
    const auto* first = &aMap[0][0][0];
    s.cells.assign(first, first + sizeof(MapArray) / sizeof(std::int32_t));
    s.px = CurrentPlayer->x;
    s.py = CurrentPlayer->y;
    s.player = {static_cast<int>(s.px) / 48, static_cast<int>(s.py) / 48};
    s.moves = iMoves;
    s.keys = iNumKeys;
    s.glimmers = iGlimmersFound;
    s.items = {bYellowKeyCollected, bOrangeKeyCollected,   bRedKeyCollected,     bPurpleKeyCollected,
               bBluePotionCollected, bRedPotionCollected, bYellowPotionCollected};
    s.undos = UndoCount();
    return s;
  }
  bool operator==(const LevelState&) const = default;
};

}  // namespace

// A glimmer taken, a key, a potion and two pushes: undone four deep and
// given back one by one, each redo puts back exactly the level as it was
// before the matching undo. (The step after a pick-up shares its snapshot.)
TEST_F(Undo, RedoGivesBackEachUndoneMoveExactly) {
  Level({"##########", "#g@y3R...#", "##########"});
  WaitForPlayer();
  Steps({kWest, kEast, kEast, kEast, kEast});
  ASSERT_EQ(iGlimmersFound, 1);
  ASSERT_TRUE(bYellowKeyCollected && bBluePotionCollected);
  ASSERT_EQ(Tile(7, 1, OBJECT), 242);   // the rock was pushed twice
  const LevelState end = LevelState::Now();
  std::vector<LevelState> beforeUndo;
  for (int i = 0; i < 4; ++i) {
    beforeUndo.push_back(LevelState::Now());
    UndoLastMove();
  }
  EXPECT_FALSE(bYellowKeyCollected);
  EXPECT_EQ(RedoCount(), 4u);
  EXPECT_EQ(iMoves, end.moves);
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(i);
    RedoMove();
    EXPECT_TRUE(LevelState::Now() == beforeUndo[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(RedoCount(), 0u);
  RedoMove();   // nothing more to give back
  EXPECT_TRUE(LevelState::Now() == end);
}

// A new move (a step, a push, a glimmer taken, a ride) ends redo; a bump
// into a wall changes nothing and leaves it.
TEST_F(Undo, ANewMoveEndsRedoABumpDoesNot) {
  Level({"#######", "#..@..#", "#######"});
  WaitForPlayer();
  Steps({kEast, kEast});
  UndoLastMove();
  ASSERT_EQ(RedoCount(), 1u);
  Step(kNorth);   // the wall
  EXPECT_EQ(RedoCount(), 1u);
  RedoMove();
  EXPECT_EQ(PlayerTile(), Tile2(5, 1));
  UndoLastMove();
  Step(kWest);
  EXPECT_EQ(RedoCount(), 0u);
  RedoMove();
  EXPECT_EQ(PlayerTile(), Tile2(3, 1));
  EXPECT_EQ(iMoves, 3);
}

TEST_F(Undo, TheLimitStaysTenAndRedoCoversWhatWasUndone) {
  Level({"##############", "#@...........#", "##############"});
  WaitForPlayer();
  for (int i = 0; i < 11; ++i) Step(kEast);
  const LevelState end = LevelState::Now();
  for (int i = 0; i < 12; ++i) UndoLastMove();
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));
  EXPECT_EQ(RedoCount(), kUndoLimit);
  for (int i = 0; i < 12; ++i) RedoMove();
  EXPECT_TRUE(LevelState::Now() == end);
  EXPECT_EQ(UndoCount(), kUndoLimit);
}

// An undo in the middle of a step or push takes back a move that never
// ended: there is nothing to give back, and older undone moves are gone.
TEST_F(Undo, AnUndoMidStepLeavesNothingToRedo) {
  Level({"#######", "#.@.R.#", "#######"});
  WaitForPlayer();
  Step(kWest);
  Step(kEast);
  UndoLastMove();
  ASSERT_EQ(RedoCount(), 1u);
  Hold(kEast);
  Tick(5);
  Release(kEast);
  ASSERT_TRUE(P().m_Moving);
  UndoLastMove();
  EXPECT_EQ(RedoCount(), 0u);
  EXPECT_EQ(PlayerTile(), Tile2(1, 1));
  Steps({kEast, kEast});
  Hold(kEast);   // a push, stopped half way
  Tick(5);
  Release(kEast);
  ASSERT_TRUE(P().bPushingRock);
  UndoLastMove();
  EXPECT_EQ(RedoCount(), 0u);
  EXPECT_EQ(PlayerTile(), Tile2(3, 1));
  EXPECT_EQ(RocksOnMap(), 1);
}

TEST_F(Undo, ACatchEndsRedo) {
  Level({"######", "#g@..#", "######"});
  WaitForPlayer();
  Step(kWest);
  Step(kEast);
  UndoLastMove();
  ASSERT_EQ(RedoCount(), 1u);
  LoseGlimmer();
  EXPECT_EQ(RedoCount(), 0u);
}
