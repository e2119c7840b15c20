// Building a level from its map: actors from start tiles, seasons, refusals,
// the previous level cleared; drawing a layer.
#include <gtest/gtest.h>

#include "readers/Manifest.h"
#include "GameplayFixture.h"
#include "gameplay/AnimatedStationaryObject.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/MapDraw.h"
#include "gameplay/NPC.h"
#include "gameplay/Rodent.h"
#include "readers/Manifest.h"

using namespace testsupport;

namespace {
class LevelSetup : public GameplayTest {};
}  // namespace

TEST_F(LevelSetup, CreatureTilesMakeTheSeasonsKindsWithTheirDirectionAndRule) {
  struct Case {
    int tile;
    const char* season;
    const char* kind;
    int direction, type;
  };
  const Case cases[] = {
      {272, "3", "bear", NORTH, 0},   {272, "0", "bee", NORTH, 0},     {271, "1", "bee", EAST, 0},
      {273, "2", "beaver", NORTH, 5}, {294, "1", "slime", NORTH, 6},  {311, "0", "flower", EAST, 0},
      {313, "3", "penguin", NORTH, 5}, {314, "2", "flower", NORTH, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tile) + " in season " + c.season);
    Level({"@.x"}, {{'x', {{OBJECT, c.tile}}}}, c.season);
    auto npcs = ActorsOf<NPC>();
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_EQ(npcs[0]->charactertype, c.kind);
    EXPECT_EQ(npcs[0]->Direction, c.direction);
    EXPECT_EQ(npcs[0]->iNPCType, c.type);
    EXPECT_EQ(npcs[0]->Name, "npc");
    EXPECT_FLOAT_EQ(npcs[0]->x, 96);
    EXPECT_EQ(Tile(2, 0, OBJECT), 0);
  }
}

TEST_F(LevelSetup, StartTilesAreClearedTransportersStay) {
  Level({"@AbB", ".!?>"}, {{'!', {{OBJECT, 254}}}, {'?', {{OBJECT, 255}}}});
  // In visiting order: the player and its start animation, the critters, the creature.
  auto all = Actors.Items();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0], CurrentPlayer);
  EXPECT_TRUE(std::dynamic_pointer_cast<AnimatedStationaryObject>(all[1]));
  EXPECT_FALSE(CurrentPlayer->bVisible);
  auto critters = ActorsOf<Rodent>();
  ASSERT_EQ(critters.size(), 3u);
  EXPECT_EQ(critters[0]->RepeatDelay, 9000);   // butterfly
  EXPECT_EQ(critters[0]->iSpeed, 150);
  EXPECT_EQ(critters[1]->RepeatDelay, 5000);   // gopher
  EXPECT_EQ(critters[1]->iSpeed, 1000);
  EXPECT_EQ(critters[2]->iSpeed, 250);         // bird
  EXPECT_EQ(Tile(0, 0, OBJECT), 0);
  EXPECT_EQ(Tile(2, 0, OBJECT), 0);
  EXPECT_EQ(Tile(1, 1, OBJECT), 0);
  EXPECT_EQ(Tile(3, 1, OBJECT), 0);
  EXPECT_EQ(Tile(1, 0, OBJECT), 91);
  EXPECT_EQ(Tile(3, 0, OBJECT), 92);
}

TEST_F(LevelSetup, ALevelNeedsOnePlayerStart) {
  dir.Write("none.map", TextMapFile({"..g", "..."}));
  ReadResult r = ReloadMapData("none.map");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("player start"), std::string::npos);
  EXPECT_EQ(Actors.Count(), 0u);
  EXPECT_FALSE(CurrentPlayer);
  EXPECT_EQ(Tile(2, 0, OBJECT), 0);
  EXPECT_EQ(iMapWidth, 0);
  EXPECT_EQ(DrawLayer(0, 0, OBJECT), 0);

  dir.Write("two.map", TextMapFile({"@.@"}));
  r = ReloadMapData("two.map");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.warnings.size(), 1u);
  EXPECT_FLOAT_EQ(CurrentPlayer->x, 0);
  EXPECT_EQ(Tile(2, 0, OBJECT), 0);
  EXPECT_EQ(ActorsOf<Player>().size(), 1u);

  EXPECT_FALSE(ReloadMapData("missing.map").ok);
  EXPECT_EQ(Actors.Count(), 0u);
}

TEST_F(LevelSetup, ANewLevelClearsThePreviousOneAndItsState) {
  std::vector<std::string> big(20, std::string(30, '#'));
  big[1][1] = '@';
  Level(big);
  WaitForPlayer();
  iGlimmersFound = 3;
  bRedKeyCollected = true;
  iMoves = 9;
  Level({"@....", "....."});
  EXPECT_EQ(iGlimmersFound, 0);
  EXPECT_FALSE(bRedKeyCollected);
  EXPECT_EQ(iMoves, 0);
  int leftovers = 0;
  for (int x = 0; x < kMapSize; ++x)
    for (int y = 0; y < kMapSize; ++y)
      for (int l = 0; l < kMapLayers; ++l)
        if ((x >= 5 || y >= 2) && aMap[x][y][l] != 0) ++leftovers;
  EXPECT_EQ(leftovers, 0);
}

TEST_F(LevelSetup, AnUnknownSeasonCodeKeepsTheSeason) {
  Level({"@^"}, {}, "3");
  EXPECT_EQ(iSeason, 3);
  Level({"@^"}, {}, "7");
  EXPECT_EQ(iSeason, 3);
  EXPECT_EQ(ActorsOf<NPC>()[0]->charactertype, "bear");
  EXPECT_FALSE(SetTilePath(""));
  EXPECT_FALSE(SetTilePath("12"));
}

// A season whose tileset the manifest leaves empty cannot be drawn: that is
// as fatal as a tileset file that will not load, never the last season's tiles.
TEST_F(LevelSetup, AnEmptyTilesetValueIsFatalWithTheLoadersMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ManifestTable table;
  ASSERT_TRUE(ReadResourceManifest("<ResourceManifest><Resources><tilepathSummer value=\"\"/>"
                                   "</Resources></ResourceManifest>",
                                   "settings.xml", table)
                  .ok);
  Manifest = table;
  EXPECT_EXIT(SetTilePath("1"), ::testing::ExitedWithCode(1), "Error loading anim bitmap");
}

TEST_F(LevelSetup, DrawLayerDrawsOnlyTheVisibleCellsOfTheLevel) {
  // A level smaller than the screen: cells outside it draw nothing.
  Level({"@###", "####"});
  EXPECT_EQ(DrawLayer(0, 0, FRINGE), 7);
  EXPECT_EQ(DrawLayer(-400, -300, FRINGE), 7);
  EXPECT_EQ(DrawLayer(48, 0, FRINGE), 6);
  EXPECT_EQ(DrawLayer(1e6f, 0, FRINGE), 0);
  // The invisible wall is never drawn.
  Level({"@II", "..."}, {{'I', {{FRINGE, 245}}}});
  EXPECT_EQ(DrawLayer(0, 0, FRINGE), 0);
  // A large level: 17 x 13 cells cover the screen on the grid, 18 x 14
  // between cells (less the player's start cell, which has no wall).
  std::vector<std::string> big(40, std::string(40, '#'));
  big[1][1] = '@';
  Level(big);
  EXPECT_EQ(DrawLayer(0, 0, FRINGE), 17 * 13 - 1);
  EXPECT_EQ(DrawLayer(20, 30, FRINGE), 18 * 14 - 1);
  EXPECT_EQ(DrawLayer(96, 96, FRINGE), 17 * 13);
}
