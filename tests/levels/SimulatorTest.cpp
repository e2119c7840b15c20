// The rules model: one small level per rule, played move by move.
#include <gtest/gtest.h>

#include <functional>

#include "LevelSource.h"
#include "Simulator.h"
#include "Solver.h"

using namespace levels;

namespace {

// A 17 x 13 meadow walled by trees, the player at (2, 5), one glimmer and a
// gate whose entrance is at (14, 5) and whose upper tile is at (14, 4).
struct Meadow {
  // Base 1 everywhere. Fringe 21 lies on columns 0 and 16, row 0 and rows 10 to 12, leaving open
  // ground at x 1..15, y 1..9. The glimmer is value 201 at (14, 8).
  MapData m;
  Meadow() {
    m.width = 17;
    m.height = 13;
    for (auto& layer : m.cells) layer.assign(17 * 13, 0);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 17; ++x) {
        Put(kBase, x, y, 1);
        if (x == 0 || y == 0 || x == 16 || y >= 10) Put(kFringe, x, y, 21);
      }
    Put(kObject, 2, 5, tile::kStart);
    Put(kObject, 14, 5, tile::kGateLockedA);
    Put(kFringe, 14, 4, tile::kGateTopLockedA);
    Put(kObject, 14, 8, 201);
  }
  // Row-major with a fixed width of 17, so x and y must lie inside the 17 x 13 grid.
  void Put(int layer, int x, int y, int v) { m.cells[layer][static_cast<std::size_t>(y * 17 + x)] = v; }
};

// `setup` edits a fresh Meadow, `moves` is played in `season`, and `extra`, when set, checks more
// of the final World.
struct RuleCase {
  const char* what;
  std::function<void(Meadow&)> setup;
  const char* moves;
  Outcome outcome;
  int score;       // completed steps
  int px, py;      // the player's tile at the end
  std::function<void(const World&)> extra;
  Season season = Season::kSpring;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class Rules : public testing::TestWithParam<RuleCase> {};

TEST_P(Rules, Play) {
  const RuleCase& c = GetParam();
  // Each case gets its own Meadow, so no edit carries over to the next case.
  Meadow m;
  c.setup(m);
  World w(m.m, c.season);
  w.PlayAll(c.moves);
  EXPECT_EQ(w.outcome(), c.outcome) << OutcomeName(w.outcome());
  EXPECT_EQ(w.moves(), c.score);
  EXPECT_EQ(w.playerTileX(), c.px);
  EXPECT_EQ(w.playerTileY(), c.py);
  if (c.extra) c.extra(w);
}

// In these cases a step toward a neighbouring glimmer takes it in place, without moving or
// counting. Walls: the two R bump into (3, 5), and U is the only counted step, ending at (2, 4).
const RuleCase kRules[] = {
    {"walls stop the player", [](Meadow& m) { m.Put(kFringe, 3, 5, 22); }, "RRU", Outcome::kPlaying, 1, 2, 4, nullptr},
    {"glimmer is taken from the neighbouring tile without a move",
     [](Meadow& m) { m.Put(kObject, 4, 5, 202); }, "RRR", Outcome::kPlaying, 2, 4, 5,
     [](const World& w) {
       // R to (3, 5) counts 1. The next R takes the glimmer at (4, 5) in place, and the third
       // steps onto (4, 5) for a count of 2.
       EXPECT_EQ(w.glimmersFound(), 1);
       EXPECT_EQ(w.Tile(kObject, 4, 5), 0);
     }},
    {"last glimmer opens the gate; entering it eastwards counts the step",
     [](Meadow& m) { m.Put(kObject, 14, 8, 0); m.Put(kObject, 12, 5, 201); },
     "RRRRRRRRRRRRR", Outcome::kComplete, 12, 14, 5,
     [](const World& w) {
       // Nine R reach (11, 5), counting 9. The tenth takes the last glimmer at (12, 5) and the
       // gate opens. Three more steps reach the gate at (14, 5): 9 + 3 = 12.
       EXPECT_FALSE(w.gateLocked());
       EXPECT_EQ(w.Tile(kFringe, 14, 4), tile::kGateTopOpenA);
       EXPECT_EQ(w.Tile(kObject, 14, 5), tile::kGateOpenA);
     }},
    {"entering the gate northwards does not count that step",
     [](Meadow& m) { m.Put(kObject, 14, 8, 0); m.Put(kObject, 2, 5, 0); m.Put(kObject, 14, 7, tile::kStart);
                     // From (14, 7), U takes the glimmer at (14, 6) in place and U steps there
                     // (1). The last U, into the gate, is not counted.
                     m.Put(kObject, 14, 6, 201); },
     "UUU", Outcome::kComplete, 1, 14, 5, nullptr},
    {"the locked gate turns the player back and counts the way back",
     [](Meadow& m) { m.Put(kObject, 2, 5, 0); m.Put(kObject, 13, 5, tile::kStart); }, "R",
     Outcome::kPlaying, 1, 13, 5, [](const World& w) { EXPECT_EQ(w.gateBounces(), 1); }},
    {"entering the locked gate northwards costs nothing",
     [](Meadow& m) { m.Put(kObject, 2, 5, 0); m.Put(kObject, 14, 6, tile::kStart); }, "U",
     Outcome::kPlaying, 0, 14, 6, [](const World& w) { EXPECT_EQ(w.gateBounces(), 1); }},
    {"a rock pushed into water sinks and makes ground",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kRock); m.Put(kBase, 4, 5, tile::kWaterB); }, "RRR",
     Outcome::kPlaying, 3, 5, 5, [](const World& w) { EXPECT_EQ(w.Tile(kBase, 4, 5), tile::kSunkRock); }},
    {"in winter a pushed rock stays on the ice and the player walks on it",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kRock); m.Put(kBase, 4, 5, tile::kWaterB);
                     // R pushes the rock onto the winter water at (4, 5), where it stays (1). D
                     // steps onto the water at (3, 6) (2).
                     m.Put(kBase, 3, 6, tile::kWaterA); },
     "RD", Outcome::kPlaying, 2, 3, 6,
     [](const World& w) {
       EXPECT_EQ(w.Tile(kObject, 4, 5), tile::kRock);
       EXPECT_EQ(w.Tile(kBase, 4, 5), tile::kWaterB);
     },
     Season::kWinter},
    {"a rock puts out a fire and stays on it",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kRock); m.Put(kFringe, 4, 5, tile::kFire); }, "R",
     Outcome::kPlaying, 1, 3, 5,
     [](const World& w) {
       // The fire's fringe cell is cleared and the rock rests on the object layer there.
       EXPECT_EQ(w.Tile(kFringe, 4, 5), 0);
       EXPECT_EQ(w.Tile(kObject, 4, 5), tile::kRock);
     }},
    {"a rock does not move into another rock or an object",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kRock); m.Put(kObject, 4, 5, 41); }, "R", Outcome::kPlaying, 0, 2, 5,
     nullptr},
    {"fire stops the player without the red potion", [](Meadow& m) { m.Put(kFringe, 3, 5, tile::kFire); }, "R",
     Outcome::kPlaying, 0, 2, 5, nullptr},
    {"the red potion lets the player through fire",
     [](Meadow& m) { m.Put(kObject, 2, 6, tile::kRedPotion); m.Put(kFringe, 3, 5, tile::kFire); }, "DURR",
     Outcome::kPlaying, 4, 4, 5, [](const World& w) { EXPECT_EQ(w.Tile(kFringe, 3, 5), tile::kFire); }},
    {"the blue potion lets the player on water",
     [](Meadow& m) { m.Put(kObject, 1, 5, tile::kBluePotion); m.Put(kBase, 3, 5, tile::kWaterA); }, "LRRR",
     Outcome::kPlaying, 4, 4, 5, nullptr},
    {"a door opens for its key, and a fence door changes the floor under it",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kOrangeKey); m.Put(kFringe, 5, 5, 234); m.Put(kBase, 5, 5, 2); },
     "RRR", Outcome::kPlaying, 3, 5, 5,
     [](const World& w) {
       // R takes the orange key at (3, 5) with a step, R goes to (4, 5), and R opens the fence
       // door and steps onto (5, 5): 3. The door's fringe is cleared and the base under it goes
       // from 2 to 255.
       EXPECT_EQ(w.Tile(kFringe, 5, 5), 0);
       EXPECT_EQ(w.Tile(kBase, 5, 5), 255);
     }},
    {"a door of another colour stays shut",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kOrangeKey); m.Put(kFringe, 5, 5, 215); }, "RRR",
     Outcome::kPlaying, 2, 4, 5, nullptr},
    {"a transporter sends the player beside the other end, without a move",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kTransporterA); m.Put(kObject, 10, 7, tile::kTransporterB); }, "R",
     Outcome::kPlaying, 0, 11, 7, nullptr},
    {"the other end sends the player back",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kTransporterA); m.Put(kObject, 10, 7, tile::kTransporterB); }, "RL",
     Outcome::kPlaying, 0, 2, 5, nullptr},
    {"undo takes back the glimmer and the step after it",
     [](Meadow& m) { m.Put(kObject, 3, 5, 202); }, "RRZ", Outcome::kPlaying, 1, 2, 5,
     [](const World& w) {
       // R takes the glimmer in place and R steps onto its cell (1). Z returns the player to (2,
       // 5) and puts the glimmer back, while the count stays 1.
       EXPECT_EQ(w.glimmersFound(), 0);
       EXPECT_EQ(w.Tile(kObject, 3, 5), 202);
     }},
    {"undo puts a pushed rock back",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kRock); m.Put(kBase, 4, 5, tile::kWaterB); }, "RZ",
     Outcome::kPlaying, 1, 2, 5,
     [](const World& w) {
       // The rock is back on (3, 5) and the cell at (4, 5) is water again, not a sunk rock.
       EXPECT_EQ(w.Tile(kObject, 3, 5), tile::kRock);
       EXPECT_EQ(w.Tile(kBase, 4, 5), tile::kWaterB);
     }},
    {"a bump at the level's edge is no step",
     [](Meadow& m) { m.Put(kObject, 2, 5, 0); m.Put(kFringe, 0, 5, 0); m.Put(kObject, 0, 5, tile::kStart); }, "LL",
     Outcome::kPlaying, 0, 0, 5, nullptr},
    {"a rock is not pushed out of the level",
     [](Meadow& m) { m.Put(kObject, 2, 5, 0); m.Put(kFringe, 0, 5, 0); m.Put(kObject, 0, 5, tile::kRock);
                     // The rock at (0, 5) has no cell beyond it, so the push fails and nothing
                     // moves.
                     m.Put(kObject, 1, 5, tile::kStart); }, "L",
     Outcome::kPlaying, 0, 1, 5, [](const World& w) { EXPECT_EQ(w.Tile(kObject, 0, 5), tile::kRock); }},
    {"a transporter landing past the level's edge is kept inside, on the far end itself",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kTransporterA); m.Put(kFringe, 16, 5, 0);
                     // The landing cell lies east of the far end at (16, 5), past the last column,
                     // so the player is put on (16, 5) itself.
                     m.Put(kObject, 16, 5, tile::kTransporterB); }, "R",
     Outcome::kPlaying, 0, 16, 5, nullptr},
    {"undo gives back the tile under the player",
     [](Meadow& m) { m.Put(kObject, 3, 5, tile::kTransporterA); m.Put(kFringe, 16, 5, 0); m.Put(kFringe, 16, 4, 0);
                     // R carries the player onto the far end at (16, 5), and U takes the glimmer
                     // 203 at (16, 4) in place. Z puts it back and restores the transporter tile
                     // under the player.
                     m.Put(kObject, 16, 5, tile::kTransporterB); m.Put(kObject, 16, 4, 203); }, "RUZ",
     Outcome::kPlaying, 0, 16, 5,
     [](const World& w) {
       EXPECT_EQ(w.Tile(kObject, 16, 5), tile::kTransporterB);
       EXPECT_EQ(w.Tile(kObject, 16, 4), 203);
       EXPECT_EQ(w.glimmersFound(), 0);
     }},
    {"a glimmer put back by an undo is taken again when its sparkle ends",
     [](Meadow& m) { m.Put(kObject, 3, 5, 202); }, "RZDU", Outcome::kPlaying, 2, 2, 5,
     [](const World& w) {
       // R takes the glimmer and Z puts it back. D and U step away and back (2), and the glimmer
       // is taken once more and its cell emptied.
       EXPECT_EQ(w.glimmersFound(), 1);
       EXPECT_EQ(w.Tile(kObject, 3, 5), 0);
     }},
    {"a creature that touches a player holding a glimmer takes it back and leaves",
     [](Meadow& m) { m.Put(kObject, 3, 5, 202); m.Put(kObject, 7, 5, 291); m.Put(kFringe, 9, 5, 22); }, "RRRR",
     Outcome::kPlaying, 2, 4, 5,
     [](const World& w) {
       // The glimmer taken from (3, 5) goes back to its cell, the catch is counted, and the
       // creature 291 is removed.
       EXPECT_EQ(w.catches(), 1);
       EXPECT_TRUE(w.creatures().empty());
       EXPECT_EQ(w.glimmersFound(), 0);
       EXPECT_EQ(w.Tile(kObject, 3, 5), 202);
     }},
    {"a creature coming back along its beat catches the player",
     [](Meadow& m) { m.Put(kObject, 6, 5, 291); m.Put(kFringe, 8, 5, 22); }, "RRR", Outcome::kCaught, 2, 4, 5,
     nullptr},
    {"with the yellow potion a creature stops instead",
     [](Meadow& m) { m.Put(kObject, 6, 5, 291); m.Put(kFringe, 8, 5, 22); m.Put(kObject, 2, 4, tile::kYellowPotion); },
     "UDRRLL", Outcome::kPlaying, 6, 2, 5, nullptr},
};

}  // namespace

// Names come from `what`, with each character other than a letter or digit turned into '_'.
INSTANTIATE_TEST_SUITE_P(Cases, Rules, testing::ValuesIn(kRules), [](const testing::TestParamInfo<RuleCase>& p) {
  std::string n = p.param.what;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// A push starts in the tick the arrow is read; the player and the rock move
// from the next, so a push takes one tick more than a step.
TEST(Rules, APushWaitsATick) {
  // For each speed, a step east from (2, 5) and a push of the rock at (3, 5) must differ by
  // exactly one tick, while both count one move.
  Meadow plain, rock;
  rock.Put(kObject, 3, 5, tile::kRock);
  for (int speed = 1; speed <= 4; ++speed) {
    SCOPED_TRACE(speed);
    SimOptions o;
    o.speed = speed;
    World walk(plain.m, Season::kSpring, o), push(rock.m, Season::kSpring, o);
    walk.Play('R');
    push.Play('R');
    EXPECT_EQ(push.moves(), 1);
    EXPECT_EQ(push.Tile(kObject, 4, 5), tile::kRock);
    EXPECT_EQ(push.ticks(), walk.ticks() + 1);
  }
}

TEST(Rules, CreaturesTurnByTheirRuleAtAWall) {
  // A creature walks north from (8, 3) into the top wall while the player paces far away.
  struct Case {
    int value, dir;
  };
  // On meeting the top wall, values 273, 274 and 272 turn east, west and south.
  for (Case c : {Case{273, kEast}, Case{274, kWest}, Case{272, kSouth}}) {
    Meadow m;
    m.Put(kObject, 8, 3, c.value);
    World w(m.m, Season::kSpring);
    w.PlayAll("DUDU");
    ASSERT_EQ(w.creatures().size(), 1u);
    const auto n = w.creatures()[0];
    EXPECT_EQ(n.dir, c.dir) << c.value;
    if (c.dir == kEast) {
      // Creature positions are in pixels, 48 per tile. x beyond 8 * 48 is east of column 8, and
      // for south, y beyond 48 is below row 1.
      EXPECT_GT(n.x, 8 * 48);
    } else if (c.dir == kWest) {
      EXPECT_LT(n.x, 8 * 48);
    } else {
      EXPECT_GT(n.y, 48);
    }
  }
}

TEST(Solver, FindsTheFewestMoves) {
  Meadow m;
  m.Put(kObject, 14, 8, 0);
  m.Put(kObject, 9, 7, 203);
  m.Put(kFringe, 8, 5, 22);
  SolveResult r = Solve(m.m, Season::kSpring);
  ASSERT_TRUE(r.found);
  // One step south, seven east, take the glimmer below, five east, then north into the gate:
  // that last step is not counted.
  World w(m.m, Season::kSpring);
  EXPECT_EQ(w.PlayAll(r.solution), Outcome::kComplete);
  EXPECT_EQ(w.moves(), r.moves);
  // D (1), seven east to (9, 6) (8), the glimmer at (9, 7) taken in place, five east to (14, 6)
  // (13), then U into the gate, not counted: 13.
  EXPECT_EQ(r.moves, 13);
}

TEST(Solver, AGateBehindAHedgeCannotBeReached) {
  // A hedge from the top wall to the bottom one, between the player and the gate:
  // the search runs out of states to try, not out of its limit.
  Meadow m;
  // Hedge 24 fills column 8 from row 1 to row 9 and meets the border walls in rows 0 and 10,
  // closing off the gate's side.
  for (int y = 1; y < 10; ++y) m.Put(kFringe, 8, y, 24);
  SolveResult r = Solve(m.m, Season::kFall);
  EXPECT_FALSE(r.found);
  // Not found, and not exhausted: every reachable state was tried before the search's limit was
  // hit.
  EXPECT_FALSE(r.exhausted);
}
