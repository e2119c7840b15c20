// Shores: where water (ice in Winter) meets land the play screen draws a
// bank over the water cell's edge, chosen from the neighbouring cells. The
// pictures are measured on the real play screen: a water cell's pixels
// change on the sides that face land, and only there.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GameplayFixture.h"
#include "PlayFixture.h"
#include "core/Globals.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Shore.h"
#include "platform/Display.h"
#include "readers/LevelMap.h"

using namespace playtest;

namespace {

// A pond of 5 x 5 cells (columns 3-7, rows 2-6) with a land cell bitten out
// of its top edge at (5, 2), so (4, 3) and (6, 3) get inner corners.
// x: 0123456789A
const Rows kPond = {
    "###########",   // 0
    "#@........#",   // 1
    "#..~~.~~..#",   // 2
    "#..~~~~~..#",   // 3
    "#..~~~~~..#",   // 4
    "#..~~~~~..#",   // 5
    "#..~~~~~..#",   // 6
    "#.......gT#",   // 7
    "#........G#",   // 8
    "###########",
};

// Ground under everything but the water.
testsupport::Legend GroundLegend() {
  return {
      {'.', {{BASE, 1}}},
      {'#', {{BASE, 1}, {FRINGE, 301}}},
      {'@', {{BASE, 1}, {OBJECT, 206}}},
      {'g', {{BASE, 1}, {OBJECT, 201}}},
      {'T', {{BASE, 1}, {FRINGE, 228}}},
      {'G', {{BASE, 1}, {OBJECT, 248}}},
  };
}

class Shores : public PlayTest {
 protected:
  Shores() { renderAll = true; }

  // The pond as level 7 of the list (past the tutorials), in the given
  // season (0 Spring .. 3 Winter).
  void PondLevel(int season) {
    dir.Write("prog/data/maps/pond.map", testsupport::TextMapFile(kPond, GroundLegend()));
    std::string list;
    for (int i = 0; i < 7; ++i) list += "Pond:x:pond:" + std::to_string(season) + ":1:0:0\n";
    dir.Write("prog/levelselect.ini", list);
    Begin(6);
    Frames(3);
    ASSERT_FALSE(PlayScreen().AnyDialog());
  }

  // Screen position of a cell's top-left corner; the cell must be in the
  // open part of the play screen (inside the frame).
  std::pair<int, int> Corner(int col, int row) const {
    const int x = col * 48 - static_cast<int>(fScrollX), y = row * 48 - static_cast<int>(fScrollY);
    EXPECT_TRUE(x >= 48 && x + 48 <= 720 && y >= 48 && y + 48 <= 480) << "cell " << col << "," << row << " at " << x
                                                                         << "," << y;
    return {x, y};
  }

  // Mean difference of the colour channels between two cells over the
  // rectangle [x0, x1) x [y0, y1) of cell pixels.
  double Difference(std::pair<int, int> a, std::pair<int, int> b, int x0, int y0, int x1, int y1) const {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint32_t p = platform::ReadPixel(a.first + x, a.second + y);
        const uint32_t q = platform::ReadPixel(b.first + x, b.second + y);
        for (int shift : {16, 8, 0}) sum += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
        ++n;
      }
    }
    return sum / (3.0 * n);
  }

  // Checks every side and corner of the pond against its open middle (5, 4).
  void CheckPond() {
    const auto open = Corner(5, 4);
    ASSERT_EQ(shore::FramesAt(5, 4).count, 0) << "open water has no shore";
    struct Edge {
      const char* what;
      int col, row;
      int x0, y0, x1, y1;   // the band on the land side
    };
    const Edge banks[] = {
        {"north bank", 4, 2, 4, 1, 30, 7},  {"south bank", 5, 6, 8, 41, 40, 47},
        {"west bank", 3, 4, 1, 8, 7, 40},       {"east bank", 7, 4, 41, 8, 47, 40},
        {"inner corner", 4, 3, 43, 0, 48, 5},   {"other inner corner", 6, 3, 0, 0, 5, 5},
        {"north-west corner", 3, 2, 0, 0, 14, 14},
    };
    for (const Edge& e : banks) {
      EXPECT_GT(Difference(Corner(e.col, e.row), open, e.x0, e.y0, e.x1, e.y1), 12.0) << e.what;
      EXPECT_FALSE(shore::FramesAt(e.col, e.row).count == 0) << e.what;
    }
    // Away from land a bank cell is the plain water tile.
    EXPECT_LT(Difference(Corner(5, 6), open, 4, 4, 44, 26), 0.5) << "south bank cell, towards the pond";
    EXPECT_LT(Difference(Corner(3, 4), open, 26, 4, 44, 44), 0.5) << "west bank cell, towards the pond";
    EXPECT_LT(Difference(Corner(4, 3), open, 4, 20, 30, 44), 0.5) << "inner corner cell, away from the corner";
    EXPECT_LT(Difference(Corner(5, 5), open, 0, 0, 48, 48), 0.5) << "open water beside open water";
  }
};

}  // namespace

TEST_F(Shores, WaterShowsABankOnEverySideThatMeetsLand) {
  PondLevel(1);
  CheckPond();
  // The bank is drawn only: the rules read the tiles the map holds.
  EXPECT_EQ(aMap[4][2][BASE], 243);
  EXPECT_EQ(aMap[5][2][BASE], 1);
}

TEST_F(Shores, IceShowsASnowBankInWinter) {
  PondLevel(3);
  ASSERT_EQ(iSeason, 3);
  CheckPond();
}

TEST(ShoreChoice, SidesAndCornersFollowTheNeighbours) {
  // A 3 x 3 level: water everywhere but the given land cells.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> land;
    std::vector<int> frames;   // over the middle cell
  };
  const Case cases[] = {
      {"open water", {}, {}},
      {"land to the north", {{1, 0}}, {shore::kFirstSideFrame + shore::kNorth - 1}},
      {"land west and south", {{0, 1}, {1, 2}}, {shore::kFirstSideFrame + shore::kWest + shore::kSouth - 1}},
      {"land all round", {{1, 0}, {2, 1}, {1, 2}, {0, 1}}, {shore::kFirstSideFrame + 15 - 1}},
      {"land across the north-east corner", {{2, 0}}, {shore::kFirstCornerFrame + 0}},
      {"land across the south-west corner", {{0, 2}}, {shore::kFirstCornerFrame + 2}},
      {"a corner beside a land side is no inner corner", {{1, 0}, {2, 0}}, {shore::kFirstSideFrame + shore::kNorth - 1}},
      {"all four corners", {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
       {shore::kFirstCornerFrame, shore::kFirstCornerFrame + 1, shore::kFirstCornerFrame + 2, shore::kFirstCornerFrame + 3}},
  };
  const int savedW = iMapWidth, savedH = iMapHeight;
  iMapWidth = iMapHeight = 3;
  for (const Case& c : cases) {
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) aMap[x][y][BASE] = 231;
    for (auto [x, y] : c.land) aMap[x][y][BASE] = 1;
    const shore::Frames got = shore::FramesAt(1, 1);
    ASSERT_EQ(got.count, static_cast<int>(c.frames.size())) << c.what;
    for (int i = 0; i < got.count; ++i) EXPECT_EQ(got.frame[static_cast<std::size_t>(i)], c.frames[static_cast<std::size_t>(i)]) << c.what;
  }
  // A land cell has no shore of its own, and a sunk rock counts as water;
  // outside the level is water too, so a lake runs on under the frame.
  aMap[1][1][BASE] = 1;
  EXPECT_EQ(shore::FramesAt(1, 1).count, 0);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) aMap[x][y][BASE] = 243;
  aMap[1][0][BASE] = 244;
  EXPECT_EQ(shore::FramesAt(1, 1).count, 0);
  EXPECT_EQ(shore::FramesAt(0, 0).count, 0);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) aMap[x][y][BASE] = 0;
  iMapWidth = savedW;
  iMapHeight = savedH;
}
