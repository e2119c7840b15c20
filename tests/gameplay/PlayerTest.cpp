// The player's rules, each on a small level that shows it.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "gameplay/GlimmerActor.h"
#include "gameplay/MoveableObject.h"
#include "gameplay/Undo.h"
#include "gfx/Particle.h"
#include "platform/Clock.h"

using namespace testsupport;
using Tile2 = std::pair<int, int>;

namespace {

class PlayerRules : public GameplayTest {};

// Puts the player start '@' into a copy of `rows` at (x, y).
std::vector<std::string> WithPlayerAt(std::vector<std::string> rows, int x, int y) {
  // The strings are rows, so y picks the string and x the character within it.
  rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '@';
  return rows;
}

}  // namespace

TEST_F(PlayerRules, TakesAGlimmerFromTheNextTileWithoutMoving) {
  Level({"#####",
         "#hg@#",
         "#####"});
  // The glimmer 'g' is in the next tile West. Taking it leaves the player on (3,1) and counts no
  // move, but it does take an undo snapshot. The glimmer's record keeps its tile value, 201.
  WaitForPlayer();
  Step(kWest);
  EXPECT_EQ(PlayerTile(), Tile2(3, 1));
  EXPECT_EQ(iGlimmersFound, 1);
  EXPECT_EQ(Tile(2, 1, OBJECT), 0);
  EXPECT_EQ(iMoves, 0);
  EXPECT_EQ(UndoCount(), 1u);
  ASSERT_EQ(GlimmerHistory().size(), 1u);
  EXPECT_EQ(GlimmerHistory().front().iTileValue, 201);
  EXPECT_EQ(Count("SE01"), 1);
  ASSERT_EQ(ActorsOf<class Glimmer>().size(), 1u);
  EXPECT_EQ(ActorsOf<class Glimmer>()[0]->iGlimmerTile, 0);

  // The step into the emptied tile takes no snapshot of its own.
  Step(kWest);
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));
  EXPECT_EQ(iMoves, 1);
  EXPECT_EQ(UndoCount(), 1u);

  // The second kind plays its own note; the sparkle leaves after its ten frames.
  Step(kWest);
  EXPECT_EQ(iGlimmersFound, 2);
  EXPECT_EQ(Count("SE06"), 1);
  EXPECT_EQ(UndoCount(), 2u);
  // Ten updates, each after 111 ms, so every update falls just past one of the sparkle's frames.
  // After the tenth, the sparkle actor is gone and the glimmer count is unchanged.
  for (int i = 0; i < 10; ++i) {
    platform::SleepMs(111);
    UpdateActors();
  }
  EXPECT_TRUE(ActorsOf<class Glimmer>().empty());
  EXPECT_EQ(iGlimmersFound, 2);
}

TEST_F(PlayerRules, ItemsAreTakenWhenTheTopLeftCornerEntersTheirTile) {
  struct Case {
    int key;
    Tile2 keyTile;
    int tick;   // movement tick of the step in which the key is taken
  };
  // The key is taken once the player's top-left corner is inside the key's tile. Going West or
  // North, that corner crosses into the next tile after the first tick. Going East or South, it
  // reaches the key only when the whole 48-tick step is done.
  const Case cases[] = {{kWest, {1, 2}, 1}, {kNorth, {2, 1}, 1}, {kEast, {3, 2}, 48}, {kSouth, {2, 3}, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Level({"#####",
           "#.y.#",
           "#y@y#",
           "#.y.#",
           "#####"});
    WaitForPlayer();
    Hold(c.key);
    int ticks = 0;
    // The 100-tick bound ends the loop if no key is ever taken. The tick check then fails instead
    // of hanging.
    while (iNumKeys == 0 && ticks < 100) {
      Tick();
      ++ticks;
    }
    Release(c.key);
    EXPECT_EQ(ticks, c.tick);
    EXPECT_TRUE(bYellowKeyCollected);
    EXPECT_EQ(Tile(c.keyTile.first, c.keyTile.second, OBJECT), 0);
    EXPECT_EQ(Count("BunchKeysGrab"), 1);
  }
}

TEST_F(PlayerRules, PushedRockSinksBurnsOutOrStops) {
  struct Case {
    const char* name;
    const char* row;       // the player at 1 pushes East; the rock at 2 goes to 3
    const char* season;
    Tile2 player;          // where the player ends
    int objectAt3, baseAt3, fringeAt3, objectAt2;
    int splashes;
  };
  // Each case is the rock's result on cell 3 and on cell 2. Water turns cell 3's base to 244 and
  // the rock goes, with one splash. In winter (season "3"), '~' keeps the rock as 242 over base
  // 243. A rock or wall beyond stops the push, so the player stays on (1,1).
  const Case cases[] = {
      {"into water", "#@R~.#", "1", {2, 1}, 0, 244, 0, 0, 1},
      {"into the other water", "#@R=.#", "0", {2, 1}, 0, 244, 0, 0, 1},
      {"onto ice in winter", "#@R~.#", "3", {2, 1}, 242, 243, 0, 0, 0},
      {"onto fire", "#@RF.#", "1", {2, 1}, 242, 0, 0, 0, 0},
      {"onto ground", "#@R..#", "1", {2, 1}, 242, 0, 0, 0, 0},
      {"against a rock", "#@RR.#", "1", {1, 1}, 242, 0, 0, 242, 0},
      {"against a wall", "#@R#.#", "1", {1, 1}, 0, 0, 301, 242, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level({"######", c.row, "######"}, {}, c.season);
    WaitForPlayer();
    Step(kEast);
    EXPECT_EQ(PlayerTile(), c.player);
    EXPECT_EQ(Tile(3, 1, OBJECT), c.objectAt3);
    EXPECT_EQ(Tile(3, 1, BASE), c.baseAt3);
    EXPECT_EQ(Tile(3, 1, FRINGE), c.fringeAt3);
    EXPECT_EQ(Tile(2, 1, OBJECT), c.objectAt2);
    EXPECT_EQ(Count("rock_splash"), c.splashes);
    // Whatever happened, the sliding rock actor is gone and the push flag is cleared.
    EXPECT_TRUE(ActorsOf<MoveableObject>().empty());
    EXPECT_FALSE(P().bPushingRock);
    // The player ends on the grid whether it moved a tile or stayed.
    EXPECT_EQ(static_cast<int>(P().x) % 48, 0);
  }
}

TEST_F(PlayerRules, ARockOnTheLevelsLastColumnCannotBePushedOut) {
  // The rock sits in column 3 of a four-column level, so nothing lies beyond it. The push is
  // refused and takes no snapshot.
  Level({"#...", "#.@R", "####"});
  WaitForPlayer();
  Step(kEast);
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));
  EXPECT_EQ(Tile(3, 1, OBJECT), 242);
  EXPECT_EQ(UndoCount(), 0u);
}

TEST_F(PlayerRules, ARockSlidesInStepWithThePlayer) {
  Level({"#######",
         "#..R@.#",
         "#######"});
  WaitForPlayer();
  Hold(kWest);
  Tick();
  Release(kWest);
  // The push starts: the rock leaves the map and slides as an actor.
  ASSERT_EQ(ActorsOf<MoveableObject>().size(), 1u);
  EXPECT_EQ(Tile(3, 1, OBJECT), 0);
  // After 20 ticks, the rock actor keeps exactly one tile, 48 pixels, ahead of the player in the
  // push direction.
  for (int i = 0; i < 20; ++i) Tick();
  auto rock = ActorsOf<MoveableObject>()[0];
  EXPECT_FLOAT_EQ(rock->x, P().x - 48);
  while (P().m_Moving) Tick();
  EXPECT_TRUE(ActorsOf<MoveableObject>().empty());
  // When the step ends, the rock goes back onto the map as 242 one tile West. A second push moves
  // it on again.
  EXPECT_EQ(Tile(2, 1, OBJECT), 242);
  Step(kWest);
  EXPECT_EQ(Tile(1, 1, OBJECT), 242);
  EXPECT_EQ(PlayerTile(), Tile2(2, 1));
}

TEST_F(PlayerRules, RockIntoWaterMakesGroundThePlayerCanCross) {
  Level({"#####",
         "#.@.#",
         "#.R.#",
         "#.~.#",
         "#.~.#",
         "#####"});
  WaitForPlayer();
  Step(kSouth);
  EXPECT_EQ(PlayerTile(), Tile2(2, 2));
  // The sunk rock turns the first water cell's base to 244. The player can then walk onto it, but
  // the second '~' below still blocks.
  EXPECT_EQ(Tile(2, 3, BASE), 244);
  Step(kSouth);
  EXPECT_EQ(PlayerTile(), Tile2(2, 3));
  Step(kSouth);   // the next water still stops the player
  EXPECT_EQ(PlayerTile(), Tile2(2, 3));
}

TEST_F(PlayerRules, DoorsOpenOnlyForTheKeyOfTheirColour) {
  struct Group {
    const char* colour;
    int doors[3];
    bool* key;
  };
  const Group groups[] = {{"yellow", {213, 233, 281}, &bYellowKeyCollected},
                          {"orange", {214, 234, 282}, &bOrangeKeyCollected},
                          {"red", {215, 235, 283}, &bRedKeyCollected},
                          {"purple", {216, 236, 284}, &bPurpleKeyCollected}};
  bool* const allKeys[] = {&bYellowKeyCollected, &bOrangeKeyCollected, &bRedKeyCollected, &bPurpleKeyCollected};
  for (const Group& g : groups) {
    for (int door : g.doors) {
      for (int floor : {1, 2}) {
        SCOPED_TRACE(std::string(g.colour) + " " + std::to_string(door) + " on " + std::to_string(floor));
        // The extra argument maps 'D' to a door on the fringe layer over a floor value 1 or 2 on
        // the base layer.
        Level({"#####", "#@D.#", "#####"}, {{'D', {{FRINGE, door}, {BASE, floor}}}});
        WaitForPlayer();
        // Every other key: the door stays shut and the player stays.
        for (bool* k : allKeys) *k = k != g.key;
        Step(kEast);
        EXPECT_EQ(PlayerTile(), Tile2(1, 1));
        EXPECT_EQ(Tile(2, 1, FRINGE), door);
        EXPECT_EQ(Count("UnlockDoor"), 0);
        // Its own key: the door opens and the player walks in at once.
        *g.key = true;
        Hold(kEast);
        Tick();
        Release(kEast);
        EXPECT_EQ(Tile(2, 1, FRINGE), 0);
        EXPECT_EQ(Count("UnlockDoor"), 1);
        // One tick opens the door and starts the step in the same tick, so x goes from 48 to 49.
        EXPECT_FLOAT_EQ(P().x, 48 + 1);
        const bool lowerGroup = door >= 233 && door <= 236;
        // Doors 233 to 236 also change the floor: 1 becomes 254 and 2 becomes 255. Every other
        // door leaves the floor as it was.
        EXPECT_EQ(Tile(2, 1, BASE), lowerGroup ? (floor == 1 ? 254 : 255) : floor);
        while (P().m_Moving) Tick();
        EXPECT_EQ(PlayerTile(), Tile2(2, 1));
        // Clears recorded sounds so the next iteration's UnlockDoor counts start from zero.
        sounds.clear();
      }
    }
  }
}

TEST_F(PlayerRules, KeysAreNeverUsedUp) {
  // One yellow key 'y' and two doors 213 in a row. The player passes both, and the key count stays
  // 1.
  Level({"#######", "#@yDD.#", "#######"}, {{'D', {{FRINGE, 213}}}});
  WaitForPlayer();
  Steps({kEast, kEast, kEast, kEast});
  EXPECT_EQ(PlayerTile(), Tile2(5, 1));
  EXPECT_EQ(iNumKeys, 1);
  EXPECT_TRUE(bYellowKeyCollected);
}

TEST_F(PlayerRules, PotionsAreCollectedWithTheirSoundAndSparkles) {
  Level({"######", "#@123#", "######"});
  WaitForPlayer();
  GameParticles->Clear();
  Steps({kEast, kEast, kEast});
  EXPECT_TRUE(bYellowPotionCollected);
  EXPECT_TRUE(bRedPotionCollected);
  EXPECT_TRUE(bBluePotionCollected);
  EXPECT_EQ(Count("BoxAMinor"), 1);
  EXPECT_EQ(Count("BoxCMajor"), 1);
  EXPECT_EQ(Count("BoxGMajor"), 1);
  // Three bursts of 40 at the game's particle density.
  EXPECT_EQ(GameParticles->Count(), static_cast<std::size_t>(3 * (40 * game->Particles / 100)));
  EXPECT_EQ(Tile(4, 1, OBJECT), 0);
}

TEST_F(PlayerRules, FireAndWaterLetThroughOnlyWithTheirPotionOrTheWinterIce) {
  struct Case {
    char tile;
    bool red, blue;
    const char* season;
    bool passes;
  };
  // Fire needs the red potion. Both '~' and '=' need the blue one. Winter (season "3") lets the
  // player over water without a potion, but not over fire.
  const Case cases[] = {
      {'F', false, false, "1", false}, {'F', true, false, "1", true},  {'F', false, true, "1", false},
      {'F', false, false, "3", false}, {'~', false, false, "1", false}, {'~', false, true, "1", true},
      {'=', false, true, "1", true},   {'~', true, false, "1", false},  {'~', false, false, "3", true},
      {'=', false, false, "3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.tile) + " red " + std::to_string(c.red) + " blue " + std::to_string(c.blue) +
                 " season " + c.season);
    Level({"#####", std::string("#@") + c.tile + ".#", "#####"}, {}, c.season);
    WaitForPlayer();
    bRedPotionCollected = c.red;
    bBluePotionCollected = c.blue;
    Step(kEast);
    EXPECT_EQ(PlayerTile(), c.passes ? Tile2(2, 1) : Tile2(1, 1));
  }
}

TEST_F(PlayerRules, TransportersCarryThePlayerFromEitherEnd) {
  Level({"#######",
         "#@A...#",
         "#...B.#",
         "#######"});
  WaitForPlayer();
  EXPECT_EQ(TransporterA, (TilePos{2, 1}));
  EXPECT_EQ(TransporterB, (TilePos{4, 2}));
  // East onto A: carried to the tile East of B, mid-step, onto the grid.
  Step(kEast);
  EXPECT_EQ(PlayerTile(), Tile2(5, 2));
  EXPECT_EQ(P().FrameCount, 0);
  EXPECT_EQ(static_cast<int>(P().x) % 48, 0);
  EXPECT_EQ(Count("Transport"), 1);
  EXPECT_EQ(iMoves, 0);
  // West onto B: carried to the tile West of A. The pads stay on the map.
  Step(kWest);
  EXPECT_EQ(PlayerTile(), Tile2(1, 1));
  EXPECT_EQ(Count("Transport"), 2);
  // The pads stay on the map as 91 (A) and 92 (B).
  EXPECT_EQ(Tile(2, 1, OBJECT), 91);
  EXPECT_EQ(Tile(4, 2, OBJECT), 92);
}

TEST_F(PlayerRules, ALoneTransporterEndIsJustAPad) {
  // With no B on the level, A is walked over like floor, and there is no Transport sound.
  Level({"######", "#@A..#", "######"});
  WaitForPlayer();
  Steps({kEast, kEast});
  EXPECT_EQ(PlayerTile(), Tile2(3, 1));
  EXPECT_EQ(Count("Transport"), 0);
}

TEST_F(PlayerRules, TheLastGlimmerOpensTheGateAndTheOpenGateEndsTheLevel) {
  Level({"#####",
         "#..T#",
         "#g@G#",
         "#####"});
  WaitForPlayer();
  EXPECT_EQ(GateTop, (TilePos{3, 1}));
  EXPECT_EQ(GateEntrance, (TilePos{3, 2}));
  // Taking the only glimmer unlocks the gate. Its top (3,1) gets fringe 226 and its entrance (3,2)
  // gets object 246.
  Step(kWest);
  EXPECT_FALSE(bGateLocked);
  EXPECT_EQ(Tile(3, 1, FRINGE), 226);
  EXPECT_EQ(Tile(3, 2, OBJECT), 246);
  EXPECT_EQ(Count("UnlockDoor"), 1);
  Step(kEast);
  EXPECT_EQ(PlayerTile(), Tile2(3, 2));
  EXPECT_EQ(iGameState, kStateLevelComplete);
  EXPECT_EQ(Tile(3, 2, OBJECT), 246);
}

TEST_F(PlayerRules, TheOpenGateLeavesTheFinalMessageStates) {
  // Stepping into the open gate sets kStateLevelComplete only from a state other than the final
  // message or best score. State 9 stands for such a state here.
  for (int state : {kStateFinalMessage, kStateBestScore, 9}) {
    Level({"####", "#@G#", "####"}, {{'G', {{OBJECT, 306}}}});
    WaitForPlayer();
    iGameState = state;
    Step(kEast);
    EXPECT_EQ(iGameState, state == 9 ? kStateLevelComplete : state);
  }
}

// A locked gate turns the player back to the tile it came from, on the grid,
// and the move count nets the push-back out, whichever way it was entered.
TEST_F(PlayerRules, LockedGatePushesThePlayerBackOntoTheTileItCameFrom) {
  const std::vector<std::string> rows = {"#####",
                                         "#.t.#",
                                         "#.G.#",
                                         "#g..#",
                                         "#####"};
  struct Case {
    const char* name;
    Tile2 start;
    int key;
    int moves;   // the step in counts only when it ended on the gate
  };
  // The glimmer 'g' at (1,3) is never taken, so the gate at (2,2) stays locked in every case. Each
  // case runs at all four speeds.
  const Case cases[] = {{"from the south", {2, 3}, kNorth, 0},
                        {"from the east", {3, 2}, kWest, 0},
                        {"from the west", {1, 2}, kEast, 1},
                        {"from the north", {2, 1}, kSouth, 1}};
  for (int speed = 1; speed <= 4; ++speed) {
    game->PlayerSpeed = speed;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at speed " + std::to_string(speed));
      Level(WithPlayerAt(rows, c.start.first, c.start.second));
      WaitForPlayer();
      Step(c.key);
      EXPECT_EQ(iGameState, kStateMissedGlimmer);
      EXPECT_EQ(PlayerTile(), c.start);
      EXPECT_EQ(static_cast<int>(P().x) % 48, 0);
      EXPECT_EQ(static_cast<int>(P().y) % 48, 0);
      EXPECT_FALSE(P().m_Moving);
      EXPECT_EQ(iMoves, c.moves);
      // The message was seen once; play goes on from there.
      iGameState = kStatePlay;
      Tick(5);
      EXPECT_EQ(iGameState, kStatePlay);
      EXPECT_EQ(PlayerTile(), c.start);
    }
  }
}

TEST_F(PlayerRules, EveryStepTakes48PixelsAtEachSpeed) {
  for (int speed = 1; speed <= 4; ++speed) {
    SCOPED_TRACE(speed);
    game->PlayerSpeed = speed;
    Level({"#####", "#@..#", "#####"});
    WaitForPlayer();
    // A step takes 48 / speed ticks: 48, 24, 16 and 12 for speeds 1 to 4. In each case x goes from
    // 48 to 96.
    EXPECT_EQ(Step(kEast), 48 / speed);
    EXPECT_FLOAT_EQ(P().x, 96);
    EXPECT_EQ(iMoves, 1);
  }
}

TEST_F(PlayerRules, ASpeedChangedMidStepTakesEffectWithTheNextStep) {
  game->PlayerSpeed = 4;
  Level({"######", "#@...#", "######"});
  WaitForPlayer();
  Hold(kEast);
  Tick(2);
  Release(kEast);
  game->PlayerSpeed = 3;   // 8 pixels gone; 3 does not divide the 40 left
  int ticks = 2;
  while (P().m_Moving) {
    Tick();
    ++ticks;
  }
  // At speed 4, two ticks cover 8 pixels and the remaining 40 take 10 more at the same speed, 12
  // ticks in all. A switch to 3 would not land on the grid. The next step then takes 48 / 3 = 16
  // ticks.
  EXPECT_EQ(ticks, 12);
  EXPECT_FLOAT_EQ(P().x, 96);
  EXPECT_EQ(Step(kEast), 16);
  EXPECT_FLOAT_EQ(P().x, 144);
}

TEST_F(PlayerRules, NoStepLeavesTheLevel) {
  // A 2x2 level with no walls. West and North from (0,0) are refused and not counted. Of the four
  // later steps, only one East and one South can be taken.
  Level({"@.", ".."});
  WaitForPlayer();
  Step(kWest);
  Step(kNorth);
  EXPECT_EQ(PlayerTile(), Tile2(0, 0));
  EXPECT_EQ(iMoves, 0);
  Steps({kEast, kEast, kSouth, kSouth});
  EXPECT_EQ(PlayerTile(), Tile2(1, 1));
  EXPECT_EQ(iMoves, 2);
}

TEST_F(PlayerRules, WinterStepsLeaveFootprints) {
  // Season "3" leaves one footprint particle per step. Season "2" leaves none.
  Level({"#####", "#@..#", "#####"}, {}, "3");
  WaitForPlayer();
  GameParticles->Clear();
  Step(kEast);
  EXPECT_EQ(GameParticles->Count(), 1u);
  Level({"#####", "#@..#", "#####"}, {}, "2");
  WaitForPlayer();
  GameParticles->Clear();
  Step(kEast);
  EXPECT_EQ(GameParticles->Count(), 0u);
}
