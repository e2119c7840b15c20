/*
 * Covers the level map reader. It finds each layer's chunk by searching the raw bytes for its tag
 * and fills a MapArray indexed [x][y][layer]. While reading it derives the level size, glimmer
 * count, player starts and gate positions, and it refuses broken files with a message naming the
 * file while leaving the grid untouched. LoadLevelMap does the same for a file in the data folder
 * and sets the level globals, and GetMapTile and SetMapTile reach the global aMap by pixel
 * position.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "MapFileBuilder.h"
#include "readers/LevelMap.h"
#include "support/TempFolder.h"

using testsupport::MapFileBuilder;
using testsupport::TempFolder;

namespace {

// cells{} value-initialises every cell to zero, so any cell a test does not set reads 0.
struct Grid {
  MapArray cells{};
};

struct Loaded {
  ReadResult result;
  LevelMapInfo info;
  std::unique_ptr<Grid> grid = std::make_unique<Grid>();
};

// Parses bytes under the name "test.map" into a fresh, zeroed grid.
Loaded Read(const std::string& bytes) {
  Loaded l;
  l.result = ReadLevelMap(bytes, "test.map", l.grid->cells, l.info);
  return l;
}

// LoadLevelMap and SetMapTile write the global aMap, which all tests share, so tests that check it
// zero it first.
void ClearGlobalMap() {
  for (auto& column : aMap)
    for (auto& cell : column)
      for (auto& v : cell) v = 0;
}

}  // namespace

// A match needs only the tag's first three letters ("FRI" is found, "FR" is not). After a mismatch
// the scan goes on from the byte after the one that failed and never backs up. So in "FFRI" the
// second F is spent, while in "FFFRI" the third F starts afresh and is found at 2.
TEST(MapTagSearch, AFailingByteIsNeverLookedAtAgainAsAFirstLetter) {
  struct Case {
    const char* bytes;
    std::optional<std::size_t> expected;
  };
  const Case cases[] = {
      {"FRI", 0},
      {"xxFRINGE", 2},
      {"FFRI", std::nullopt},   // the second F is used up as the failed second letter
      {"FRFRI", std::nullopt},  // the third letter fails on F, the scan goes on at R
      {"FFFRI", 2},             // F F fails, the third F starts afresh
      {"FR", std::nullopt},
      {"F", std::nullopt},
      {"", std::nullopt},
      {"fri", std::nullopt},    // letters are matched in their case
  };
  for (const Case& c : cases) EXPECT_EQ(FindMapTag(c.bytes, "FRINGE"), c.expected) << c.bytes;
}

// The file form returns 0 both for a tag that is not there and for a file that does not exist.
TEST(MapTagSearch, FileFormReturnsZeroForAMissingTag) {
  TempFolder dir;
  dir.Write("a.map", "xxxOBJECTyy");
  EXPECT_EQ(FindMapChunk("OBJECT", dir.File("a.map")), 3u);
  EXPECT_EQ(FindMapChunk("SKY", dir.File("a.map")), 0u);
  EXPECT_EQ(FindMapChunk("SKY", dir.File("none.map")), 0u);
}

TEST(MapReader, ReadsEveryLayerIntoItsIndexWithLittleEndianValues) {
  MapFileBuilder b(3, 2);  // not square, so a swapped x and y shows
  b.Set(SKY, 2, 0, 7).Set(FRINGE, 0, 1, 0x1234).Set(OBJECT, 1, 1, 65535).Set(BASE, 2, 1, 256);
  // Chunks in another order than the reading order: tags are searched.
  std::string bytes = "junk" + b.Chunk(SKY, 0, 0) + b.Chunk(BASE, 9, 9) + b.Chunk(FRINGE, 3, 2) +
                      b.Chunk(OBJECT, 0, 0);
  // Tags are searched for, so "junk" in front and chunks out of order still read. The BASE
  // header's 9 x 9 does not change the size.
  Loaded l = Read(bytes);
  ASSERT_TRUE(l.result.ok) << l.result.message;
  EXPECT_EQ(l.info.width, 3);  // only the FRINGE chunk's size counts
  EXPECT_EQ(l.info.height, 2);
  for (int layer = 0; layer < kMapLayers; ++layer)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(l.grid->cells[x][y][layer], b.Get(layer, x, y)) << layer << " " << x << "," << y;
}

// Column 3 and row 2 lie outside a 3 x 2 level, so their marks must survive the read.
TEST(MapReader, LeavesCellsOutsideTheLevelAsTheyWere) {
  Loaded l;
  l.grid->cells[3][0][BASE] = 99;
  l.grid->cells[0][2][SKY] = 98;
  MapFileBuilder b(3, 2);
  l.result = ReadLevelMap(b.Build(), "test.map", l.grid->cells, l.info);
  ASSERT_TRUE(l.result.ok);
  EXPECT_EQ(l.grid->cells[3][0][BASE], 99);
  EXPECT_EQ(l.grid->cells[0][2][SKY], 98);
}

// The same glimmer numbers on FRINGE, BASE or SKY are not counted.
TEST(MapReader, CountsGlimmersOnTheObjectLayerOnly) {
  MapFileBuilder b(10, 3);
  const int objects[] = {200, 201, 205, 206, 220, 221, 225, 226, 248};
  for (int i = 0; i < 9; ++i) b.Set(OBJECT, i, 0, objects[i]);  // glimmers: 201, 205, 221, 225
  b.Set(FRINGE, 0, 2, 201).Set(BASE, 1, 2, 203).Set(SKY, 2, 2, 222);
  Loaded l = Read(b.Build());
  ASSERT_TRUE(l.result.ok);
  EXPECT_EQ(l.info.glimmerTotal, 4);
  EXPECT_EQ(l.info.playerStarts, 1);
}

TEST(MapReader, GatePositionsAreTheLastCellsInReadingOrder) {
  MapFileBuilder b(6, 5);
  // Upper tile: SKY is read before FRINGE, so FRINGE wins even from a higher
  // row; within FRINGE the lower row wins over the rightmost cell.
  b.Set(SKY, 3, 4, 288).Set(FRINGE, 5, 0, 228).Set(FRINGE, 0, 1, 288);
  // Entrance: the last 248 or 308 on OBJECT, rightmost in the lowest row.
  b.Set(OBJECT, 1, 2, 308).Set(OBJECT, 2, 3, 248).Set(OBJECT, 4, 3, 308);
  // Open gate tiles are not recorded.
  b.Set(FRINGE, 5, 4, 226).Set(OBJECT, 5, 4, 246);
  Loaded l = Read(b.Build());
  ASSERT_TRUE(l.result.ok);
  EXPECT_EQ(l.info.gateTop, (TilePos{0, 1}));
  EXPECT_EQ(l.info.gateEntrance, (TilePos{4, 3}));

  // With the upper tile only on SKY, gateTop comes from SKY. No entrance tile leaves gateEntrance
  // unset.
  MapFileBuilder sky(6, 5);
  sky.Set(SKY, 2, 3, 228);
  Loaded onlySky = Read(sky.Build());
  EXPECT_EQ(onlySky.info.gateTop, (TilePos{2, 3}));
  EXPECT_FALSE(onlySky.info.gateEntrance.IsSet());
}

// 100 x 100 is accepted, and 101 is refused among the broken cases below.
TEST(MapReader, AcceptsTheLargestLevel) {
  MapFileBuilder b(100, 100);
  b.Set(BASE, 99, 99, 5).Set(SKY, 99, 0, 6);
  Loaded l = Read(b.Build());
  ASSERT_TRUE(l.result.ok) << l.result.message;
  EXPECT_EQ(l.grid->cells[99][99][BASE], 5);
  EXPECT_EQ(l.grid->cells[99][0][SKY], 6);
}

TEST(MapReader, RefusesBrokenFilesWithAClearMessageAndLeavesTheMapAlone) {
  MapFileBuilder b(4, 3);
  for (int layer = 0; layer < kMapLayers; ++layer) b.Set(layer, 3, 2, 100 + layer);
  const std::string good = b.Build();
  // A 4 x 3 chunk is 42 bytes besides its tiles plus 2 bytes per tile: 42 + 24 = 66. Build writes
  // FRINGE first and SKY last, so substr(chunk) swaps out FRINGE and substr(0, 3 * chunk) drops
  // SKY.
  const std::size_t chunk = 42 + 2 * 4 * 3;
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty file", "", "layer is missing"},
      {"no SKY chunk", good.substr(0, 3 * chunk), "SKY layer is missing"},
      {"OBJ tag misspelt",
       b.Chunk(FRINGE, 4, 3) + "0BJ" + b.Chunk(OBJECT, 4, 3).substr(3) + b.Chunk(BASE, 4, 3) + b.Chunk(SKY, 4, 3),
       "OBJECT layer is missing"},
      {"tag behind an F", "F" + good, "FRINGE layer is missing"},
      {"width 0", b.Chunk(FRINGE, 0, 3) + good.substr(chunk), "0 x 3"},
      {"height 0", b.Chunk(FRINGE, 4, 0) + good.substr(chunk), "4 x 0"},
      {"width 101", b.Chunk(FRINGE, 101, 3) + good.substr(chunk), "101 x 3"},
      {"height 255", b.Chunk(FRINGE, 4, 255) + good.substr(chunk), "4 x 255"},
      {"ends inside the FRINGE header", good.substr(3 * chunk) + good.substr(chunk, chunk * 2) + "FRINGE",
       "ends inside the FRINGE header"},
      {"last layer one byte short", good.substr(0, good.size() - 1), "SKY layer's tiles run past the end"},
      {"size larger than the data", b.Chunk(FRINGE, 4, 4) + good.substr(chunk), "run past the end"},
  };
  // Each case must fail with the file name and the reason in its message, and both grid marks must
  // still be there, so nothing was written before the refusal.
  for (const Case& c : cases) {
    Loaded l;
    l.grid->cells[0][0][BASE] = 77;
    l.grid->cells[3][2][SKY] = 78;
    l.result = ReadLevelMap(c.bytes, "level07.map", l.grid->cells, l.info);
    EXPECT_FALSE(l.result.ok) << c.what;
    EXPECT_NE(l.result.message.find("level07.map"), std::string::npos) << c.what << ": " << l.result.message;
    EXPECT_NE(l.result.message.find(c.reason), std::string::npos) << c.what << ": " << l.result.message;
    EXPECT_EQ(l.grid->cells[0][0][BASE], 77) << c.what;
    EXPECT_EQ(l.grid->cells[3][2][SKY], 78) << c.what;
  }
}

// "Data\\Maps\\" finds the file under data/maps, and each load sets bGateLocked to true again.
TEST(LevelMapFile, LoadSetsTheLevelGlobalsAndResetsTheGates) {
  TempFolder dir;
  ClearGlobalMap();
  MapFileBuilder gated(5, 4);
  gated.Set(FRINGE, 2, 0, 228).Set(OBJECT, 2, 1, 248).Set(OBJECT, 1, 3, 203).Set(OBJECT, 3, 3, 223);
  dir.Write("data/maps/gated.map", gated.Build());
  MapFileBuilder plain(3, 3);
  plain.Set(BASE, 2, 2, 12);
  dir.Write("data/maps/plain.map", plain.Build());

  ReadResult r = LoadLevelMap("gated.map", dir.Path(), "Data\\Maps\\");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(iMapWidth, 5);
  EXPECT_EQ(iMapHeight, 4);
  EXPECT_EQ(iGlimmerTotal, 2);
  EXPECT_EQ(GateTop, (TilePos{2, 0}));
  EXPECT_EQ(GateEntrance, (TilePos{2, 1}));
  EXPECT_TRUE(bGateLocked);
  EXPECT_EQ(aMap[3][3][OBJECT], 223);

  bGateLocked = false;
  r = LoadLevelMap("plain.map", dir.Path(), "data/maps/");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(iMapWidth, 3);
  EXPECT_EQ(iGlimmerTotal, 0);
  EXPECT_FALSE(GateTop.IsSet());  // a gateless level does not keep the old gate
  EXPECT_FALSE(GateEntrance.IsSet());
  EXPECT_TRUE(bGateLocked);
  EXPECT_EQ(aMap[2][2][BASE], 12);
}

// A missing file, a damaged file, a climbing name and an absolute map path are all refused. The
// message names the joined path, and the width and height are left as they were.
TEST(LevelMapFile, RefusalsNameTheFileAndChangeNothing) {
  TempFolder dir;
  dir.Write("data/maps/bad.map", "FRINGE");
  iMapWidth = 7;
  iMapHeight = 8;
  struct Case {
    const char* file;
    const char* mapPath;
    const char* named;
  };
  const Case cases[] = {
      {"none.map", "data/maps/", "data/maps/none.map"},
      {"bad.map", "data/maps/", "data/maps/bad.map"},
      {"../../secret.map", "data/maps/", "../../secret.map"},
      {"x.map", "/etc/", "/etc/x.map"},
  };
  for (const Case& c : cases) {
    ReadResult r = LoadLevelMap(c.file, dir.Path(), c.mapPath);
    EXPECT_FALSE(r.ok) << c.file;
    EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
  }
  EXPECT_EQ(iMapWidth, 7);
  EXPECT_EQ(iMapHeight, 8);
}

// Tiles are 48 pixels: x 0 to 47 is column 0 and y 96 to 143 is row 2, while 4799 falls in cell
// 99. A negative x clamps to column 0, but 4800 or more and a layer outside 0 to 3 are out of
// range.
TEST(MapTiles, PixelPositionsClampBelowZeroAndStayInsideTheArray) {
  ClearGlobalMap();
  SetMapTile(0, 96, BASE, 41);
  EXPECT_EQ(GetMapTile(-5, 100, BASE), 41);  // column 0, row 2
  SetMapTile(47, 143, BASE, 42);            // the same cell
  EXPECT_EQ(GetMapTile(0, 96, BASE), 42);
  SetMapTile(4799, 4799, SKY, 43);
  EXPECT_EQ(aMap[99][99][SKY], 43);

  // Outside the array: reads give 0 and writes go nowhere.
  const int outside[][3] = {{4800, 0, BASE}, {0, 4800, BASE}, {INT_MAX, INT_MAX, OBJECT},
                            {0, 0, -1},      {0, 0, 4},      {INT_MIN, 4800, SKY}};
  for (const auto& o : outside) {
    SetMapTile(o[0], o[1], o[2], 9);
    EXPECT_EQ(GetMapTile(o[0], o[1], o[2]), 0) << o[0] << "," << o[1] << " layer " << o[2];
  }
  // None of the out-of-range writes, including INT_MIN clamped to column 0, reached cell 0,0.
  EXPECT_EQ(aMap[0][0][BASE], 0);
}
