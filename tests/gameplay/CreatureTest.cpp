// Creatures, critters and the actor list.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "gameplay/NPC.h"
#include "gameplay/Rodent.h"
#include "gameplay/Undo.h"
#include "gfx/Particle.h"
#include "platform/Clock.h"

using namespace testsupport;

namespace {

class Creatures : public GameplayTest {
 protected:
  std::shared_ptr<NPC> Creature() {
    auto all = ActorsOf<NPC>();
    return all.empty() ? nullptr : all[0];
  }
  // Ticks until the creature stands at level pixel x (or gives up).
  void TickUntilX(float x, int limit = 400) {
    for (int i = 0; i < limit && Creature() && Creature()->x != x; ++i) Tick();
  }
};

}  // namespace

TEST_F(Creatures, AReversingCreatureBouncesBetweenWallsWithoutFootprints) {
  Level({"#####", "#>..#", "#####", "@...."});
  auto c = Creature();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Direction, EAST);
  EXPECT_EQ(c->charactertype, "bee");
  Tick(96);
  EXPECT_FLOAT_EQ(c->x, 144);
  Tick();
  EXPECT_EQ(c->Direction, WEST);
  EXPECT_FLOAT_EQ(c->x, 144);
  // Walking West the creature looks two pixels ahead, so at speed 1 it
  // turns one pixel short of the tile edge (as creatures always have).
  Tick(95);
  EXPECT_FLOAT_EQ(c->x, 49);
  Tick();
  EXPECT_EQ(c->Direction, EAST);
  EXPECT_FLOAT_EQ(c->x, 49);
  EXPECT_EQ(GameParticles->Count(), 0u);
}

TEST_F(Creatures, BearsAndPenguinsLeaveFootprintsInWinter) {
  Level({"######", "#>..q#", "######", "@....."}, {{'q', {{OBJECT, 311}}}}, "3");
  ASSERT_EQ(ActorsOf<NPC>().size(), 2u);
  EXPECT_EQ(ActorsOf<NPC>()[0]->charactertype, "bear");
  EXPECT_EQ(ActorsOf<NPC>()[1]->charactertype, "penguin");
  GameParticles->Clear();
  Tick(48 * 2);   // the bear walks two tiles: a print at the start of each
  EXPECT_GE(GameParticles->Count(), 2u);
}

// The turning rules, straight from the table: a creature whose way ahead is
// blocked turns to its first choice when that tile holds no wall or rock,
// else to its second choice (blocked or not); type 0 reverses.
TEST_F(Creatures, EachTurningRuleChoosesItsDirection) {
  struct Rule {
    int type;
    int direction;
    int first, second;
  };
  const Rule rules[] = {
      {5, WEST, NORTH, EAST},  {5, EAST, SOUTH, WEST},  {5, NORTH, EAST, SOUTH}, {5, SOUTH, WEST, NORTH},
      {6, WEST, SOUTH, EAST},  {6, EAST, NORTH, WEST},  {6, NORTH, WEST, SOUTH}, {6, SOUTH, EAST, NORTH},
      {0, WEST, EAST, EAST},   {0, EAST, WEST, WEST},   {0, NORTH, SOUTH, SOUTH}, {0, SOUTH, NORTH, NORTH},
  };
  // Neighbour tiles of the creature at (2, 2), by direction.
  const std::pair<int, int> offsets[4] = {{2, 1}, {1, 2}, {2, 3}, {3, 2}};   // N, W, S, E
  struct Blocker {
    char ch;
    bool blocksTurn;
  };
  const Blocker blockers[] = {{'#', true}, {'R', true}, {'~', false}};
  for (const Rule& r : rules) {
    for (const Blocker& firstTile : blockers) {
      SCOPED_TRACE("type " + std::to_string(r.type) + " dir " + std::to_string(r.direction) + " first tile " +
                   firstTile.ch);
      std::vector<std::string> rows = {"#####", "#...#", "#...#", "#...#", "#####", "@...."};
      rows[2][2] = r.type == 5 ? 'n' : r.type == 6 ? 'm' : '^';
      auto put = [&](int dir, char ch) { rows[offsets[dir].second][offsets[dir].first] = ch; };
      put(r.direction, '#');                     // the way ahead is a wall
      if (r.type != 0) put(r.first, firstTile.ch);
      put(r.second, '#');                        // the second choice is taken even when blocked
      Level(rows);
      auto c = Creature();
      ASSERT_TRUE(c);
      c->Direction = r.direction;
      Tick();
      const int expected = r.type == 0 ? r.first : (firstTile.blocksTurn ? r.second : r.first);
      EXPECT_EQ(c->Direction, expected);
      EXPECT_FLOAT_EQ(c->x, 96);
      EXPECT_FLOAT_EQ(c->y, 96);
    }
  }
}

TEST_F(Creatures, WaterRocksDoorsAndFireTurnCreaturesBackWhateverThePlayerHolds) {
  for (char ahead : {'~', '=', 'R', 'D', 'F', '#'}) {
    SCOPED_TRACE(ahead);
    Level({"#####", std::string("#>") + ahead + ".#", "#####", "@...."}, {{'D', {{FRINGE, 233}, {BASE, 1}}}});
    bYellowKeyCollected = bRedPotionCollected = bBluePotionCollected = true;
    auto c = Creature();
    Tick();
    EXPECT_EQ(c->Direction, WEST);
    EXPECT_FLOAT_EQ(c->x, 48);
    EXPECT_EQ(Count("UnlockDoor"), 0);
  }
}

TEST_F(Creatures, ACreatureStaysInsideTheLevel) {
  Level({"..>", "@.."});
  auto c = Creature();
  Tick();
  EXPECT_FLOAT_EQ(c->x, 96);
  EXPECT_EQ(c->Direction, WEST);
}

TEST_F(Creatures, TouchingAPlayerWithNoGlimmerEndsInTheCaughtState) {
  Level({"######", "#@..>#", "######"});
  WaitForPlayer();
  auto c = Creature();
  TickUntilX(96);
  EXPECT_EQ(Count("Pain"), 0);
  Tick();
  EXPECT_EQ(Count("Pain"), 1);
  EXPECT_EQ(iGameState, kStateCaught);
  EXPECT_EQ(c->Direction, EAST);
  EXPECT_TRUE(Actors.Contains(c.get()));
}

TEST_F(Creatures, ACreatureHurtsOnlyOnceASecond) {
  game->PlayerSpeed = 4;
  Level({"#####", "#@.>#", "#####"});
  WaitForPlayer();
  auto c = Creature();
  TickUntilX(96);
  Tick();
  ASSERT_EQ(Count("Pain"), 1);
  const int64_t firstHit = c->iLastCollisionTime;
  // Back and forth between the player and the wall: the next touch comes
  // within the second, so the creature walks on into the player.
  Tick(2);
  TickUntilX(96);
  ASSERT_LT(GameplayClock() - firstHit, 1000);
  Tick();
  EXPECT_EQ(Count("Pain"), 1);
  EXPECT_FLOAT_EQ(c->x, 92);
  // Later touches hurt again.
  for (int i = 0; i < 400 && Count("Pain") == 1; ++i) Tick();
  EXPECT_EQ(Count("Pain"), 2);
  EXPECT_GT(c->iLastCollisionTime, firstHit + 1000);
}

TEST_F(Creatures, TheYellowPotionCalmsACreatureForTheRestOfTheLevel) {
  Level({"######", "#@..>#", "######"});
  WaitForPlayer();
  bYellowPotionCollected = true;
  auto c = Creature();
  TickUntilX(96);
  Tick();
  EXPECT_EQ(c->Direction, NO_DIRECTION);
  EXPECT_EQ(Count("Pain"), 0);
  EXPECT_EQ(iGameState, kStatePlay);
  // An undo does not wake it.
  Step(kEast);
  UndoLastMove();
  EXPECT_EQ(PlayerTile(), (std::pair<int, int>(1, 1)));
  Tick(100);
  EXPECT_FLOAT_EQ(c->x, 96);
  EXPECT_EQ(c->Direction, NO_DIRECTION);
}

TEST_F(Creatures, ACreatureTakesAGlimmerBackAndLeavesTheLevel) {
  Level({"########", "#g@...>#", "########"});
  WaitForPlayer();
  Step(kWest);   // the glimmer (with its snapshot)
  Step(kWest);   // into its tile (no snapshot of its own)
  Step(kEast);   // a plain step: snapshot
  ASSERT_EQ(iGlimmersFound, 1);
  ASSERT_EQ(UndoCount(), 2u);
  GameParticles->Clear();
  auto c = Creature();
  for (int i = 0; i < 400 && Count("Pain") == 0; ++i) Tick();
  ASSERT_EQ(Count("Pain"), 1);
  EXPECT_FALSE(Actors.Contains(c.get()));
  EXPECT_TRUE(ActorsOf<NPC>().empty());
  EXPECT_EQ(iGlimmersFound, 0);
  EXPECT_EQ(Tile(1, 1, OBJECT), 201);
  EXPECT_EQ(iLostGlimmerMessage, 1);
  EXPECT_EQ(UndoCount(), 0u);
  EXPECT_TRUE(GlimmerHistory().empty());
  EXPECT_EQ(GameParticles->Count(), static_cast<std::size_t>(40 * game->Particles / 100));
  EXPECT_EQ(iGameState, kStatePlay);
  // The last move was undone: the player stands where that step began, on the grid.
  EXPECT_EQ(PlayerTile(), (std::pair<int, int>(1, 1)));
  EXPECT_FALSE(P().m_Moving);
}

TEST_F(Creatures, CrittersPlayForwardsBackwardsThenRest) {
  Level({"@b"});
  auto critters = ActorsOf<Rodent>();
  ASSERT_EQ(critters.size(), 1u);
  auto b = critters[0];
  EXPECT_EQ(b->RepeatDelay, 9000);
  std::vector<int> frames;
  for (int i = 0; i < 15; ++i) {
    platform::SleepMs(151);
    UpdateActors();
    frames.push_back(b->Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(b->bWait);
  platform::SleepMs(8900);
  UpdateActors();
  EXPECT_TRUE(b->bWait);
  platform::SleepMs(200);
  UpdateActors();
  EXPECT_FALSE(b->bWait);
  platform::SleepMs(151);
  UpdateActors();
  EXPECT_EQ(b->Frame, 0);
}

namespace {
// An actor that does something to the list when it is updated.
class ListActor : public Actor {
 public:
  std::function<void(ListActor&)> onUpdate;
  int updates = 0;
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate(*this);
  }
};
}  // namespace

TEST(ActorListWalk, ActorsMayLeaveOrArriveWhileTheListIsUpdated) {
  ActorList list;
  auto a = std::make_shared<ListActor>(), b = std::make_shared<ListActor>(), c = std::make_shared<ListActor>(),
       d = std::make_shared<ListActor>();
  auto late = std::make_shared<ListActor>();
  for (auto& x : {a, b, c, d}) list.Add(x);
  const Actor* first = a.get();
  b->onUpdate = [&](ListActor& self) {
    list.Remove(&self);     // itself
    list.Remove(first);     // one already updated
    list.Remove(c.get());   // one not yet updated
    list.Add(late);         // one that arrives
  };
  a.reset();   // the list holds the only reference to a now
  list.UpdateAll();
  EXPECT_EQ(b->updates, 1);
  EXPECT_EQ(c->updates, 0);
  EXPECT_EQ(d->updates, 1);
  EXPECT_EQ(late->updates, 1);
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_TRUE(list.Contains(d.get()));
  EXPECT_TRUE(list.Contains(late.get()));
  // KillMe actors are skipped but stay; a cleared list is empty.
  d->KillMe = 1;
  list.UpdateAll();
  EXPECT_EQ(d->updates, 1);
  late->onUpdate = [&](ListActor&) { list.Clear(); };
  list.UpdateAll();
  EXPECT_EQ(list.Count(), 0u);
}
