// Steering with the mouse and with the W, A, S, D keys.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "gameplay/MousePointerNew.h"

using namespace testsupport;

namespace {
class Steering : public GameplayTest {
 protected:
  // Each test starts with the player on (3,3) of a 5x5 floor. The screen position is pinned so
  // pointer coordinates can be worked out by hand.
  void SetUp() override {
    GameplayTest::SetUp();
    Level({"#######", "#.....#", "#.....#", "#..@..#", "#.....#", "#.....#", "#######"});
    WaitForPlayer();
    // The character's tile on screen: (376, 252), centre (400, 276).
    P().ScreenCoordinate_X = 376;
    P().ScreenCoordinate_Y = 252;
  }
  TMousePointerNew& Pointer() { return *GamePointer(); }
  // Recomputes the button totals after b1 is set, so a press or release is seen by the next tick.
  void PointAt(int x, int y, bool held) {
    Pointer().x = x;
    Pointer().y = y;
    Pointer().b1 = held ? 1 : 0;
    Pointer().CalcButtonTotals();
  }
};
}  // namespace

TEST_F(Steering, TheWedgesAroundTheCharacter) {
  struct Case {
    int x, y;
    int image;
  };
  // Wedges are measured from the centre (400,276) and reach less than D = 96 pixels. The larger
  // offset picks the wedge: (430,246) is 30 across and 30 up, so it shows no arrow, while
  // (429,246) shows North. Points on the character's own tile show nothing. The images are 1
  // North, 2 South, 3 West and 4 East.
  const Case cases[] = {
      {400, 242, 1},   // 10 px above the tile
      {400, 252, 0},   // on the tile's top edge
      {400, 260, 0},   // on the tile
      {430, 246, 0},   // on a diagonal
      {429, 246, 1},
      {400, 181, 1},   // just nearer than D = 96
      {400, 180, 0},   // D away
      {400, 310, 2},  {400, 372, 0}, {360, 276, 3}, {305, 276, 3}, {304, 276, 0}, {440, 276, 4}, {495, 276, 4},
      {496, 276, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    PointAt(c.x, c.y, false);
    UpdatePointerDirection();
    EXPECT_EQ(Pointer().iPointerImage, c.image);
  }
}

TEST_F(Steering, HoldingAButtonInAWedgeWalksThatWay) {
  struct Case {
    int x, y;
    std::pair<int, int> tile;
  };
  // (400,230) is 46 pixels above the centre, so North, ending at (3,2). The other three cases are
  // 44 to 50 pixels South, West and East.
  const Case cases[] = {{400, 230, {3, 2}}, {400, 320, {3, 4}}, {350, 276, {2, 3}}, {450, 276, {4, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Each case rebuilds the level and re-pins the screen position, so every walk starts from
    // (3,3) at the same centre.
    Level({"#######", "#.....#", "#.....#", "#..@..#", "#.....#", "#.....#", "#######"});
    WaitForPlayer();
    P().ScreenCoordinate_X = 376;
    P().ScreenCoordinate_Y = 252;
    PointAt(c.x, c.y, true);
    Tick();
    // The button is held for one tick only. That is enough to start a whole step, which then runs
    // to the end.
    PointAt(c.x, c.y, false);
    while (P().m_Moving) Tick();
    EXPECT_EQ(PlayerTile(), c.tile);
  }
}

TEST_F(Steering, PointingWithoutAButtonOnlyShowsTheArrow) {
  PointAt(400, 230, false);
  Tick(5);
  EXPECT_EQ(Pointer().iPointerImage, 1);
  EXPECT_EQ(PlayerTile(), (std::pair<int, int>(3, 3)));
}

TEST_F(Steering, TheMenuCornerShowsTheWestArrowButDoesNotWalk) {
  P().ScreenCoordinate_X = 100;
  P().ScreenCoordinate_Y = 480;   // centre (124, 504)
  // (80,500) is 44 pixels West of the centre (124,504), so the West arrow shows. The point lies
  // inside the menu corner, so no step starts. At x 95 or y 489 the pointer is already outside the
  // corner.
  PointAt(80, 500, true);
  Tick();
  EXPECT_EQ(Pointer().iPointerImage, 3);
  EXPECT_FALSE(P().m_Moving);
  EXPECT_EQ(PlayerTile(), (std::pair<int, int>(3, 3)));
  EXPECT_FALSE(PointerOutsideMenuCorner());
  PointAt(95, 500, true);
  EXPECT_TRUE(PointerOutsideMenuCorner());
  PointAt(80, 489, true);
  EXPECT_TRUE(PointerOutsideMenuCorner());
}

TEST_F(Steering, SwitchedOffSteeringShowsNothingAndDoesNotWalk) {
  game->DisableDirectionalMouseState = 1;
  PointAt(400, 230, true);
  Tick(5);
  EXPECT_EQ(Pointer().iPointerImage, 0);
  EXPECT_EQ(PlayerTile(), (std::pair<int, int>(3, 3)));
  // The pointer's drawing clears a direction left over while steering is off.
  Pointer().iPointerImage = 2;
  Pointer().Draw();
  EXPECT_EQ(Pointer().iPointerImage, 0);
}

TEST_F(Steering, WasdWalkLikeTheArrows) {
  struct Case {
    int key;
    std::pair<int, int> tile;
  };
  const Case cases[] = {{'W', {3, 2}}, {'A', {2, 3}}, {'S', {3, 4}}, {'D', {4, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
    // Puts the player back on (3,3) before each key, so every case starts from the centre. iMoves
    // must still grow by one.
    P().x = 3 * 48;
    P().y = 3 * 48;
    const int moves = iMoves;
    Step(c.key);
    EXPECT_EQ(PlayerTile(), c.tile);
    EXPECT_EQ(iMoves, moves + 1);
  }
}
