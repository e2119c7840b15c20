// Every object of a level is drawn on its own cell. Each one is drawn alone
// on a black frame and the centre of its visible pixels is measured: it must
// lie within a few pixels of the cell's centre, with nearly all of its
// pixels inside the cell. A picture drawn from its centre handle at the
// cell's corner would be half a tile off and fail.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "GameplayFixture.h"
#include "PlayFixture.h"
#include "gameplay/Actor.h"
#include "gameplay/AnimatedStationaryObject.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/GlimmerActor.h"
#include "gameplay/MapDraw.h"
#include "gameplay/MoveableObject.h"
#include "gameplay/NPC.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Rodent.h"
#include "platform/Display.h"
#include "platform/Draw.h"

using namespace playtest;

namespace {

// Objects spaced three cells apart so that a misplaced one cannot be
// mistaken for a neighbour, all within the first screen. Row 2 holds the
// player and the creatures of the three kinds, row 5 the critters, row 8
// the fire, a glimmer and a rock.
//                 0         1
//                 0123456789012345
const Rows kShowcase = {"################",
                        "#..............#",
                        "#.@..>..X..Y...#",
                        "#..............#",
                        "#..............#",
                        "#.b..c..d......#",
                        "#..............#",
                        "#..............#",
                        "#.F.....g..R...#",
                        "#..............#",
                        "################"};
const testsupport::Legend kExtra = {
    {'X', {{OBJECT, 291}}}, {'Y', {{OBJECT, 311}}}, {'c', {{OBJECT, 254}}}, {'d', {{OBJECT, 255}}}};

struct Spot {
  double cx = 0, cy = 0;   // centre of the box around the visible pixels
  int pixels = 0;
  int inside = 0;          // of them, inside the cell
};

// Visible pixels in the 3x3 cells around the cell whose top-left corner is
// at screen (left, top): those that differ from `background` (the same frame
// drawn without the object).
Spot Measure(int left, int top, const std::function<uint32_t(int, int)>& background) {
  Spot s;
  int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
  for (int y = top - 48; y < top + 96; ++y) {
    for (int x = left - 48; x < left + 96; ++x) {
      if (x < 0 || y < 0 || x >= 800 || y >= 600) continue;
      const uint32_t p = platform::ReadPixel(x, y) & 0xFFFFFFu;
      if (p == background(x, y)) continue;
      ++s.pixels;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
      if (x >= left && x < left + 48 && y >= top && y < top + 48) ++s.inside;
    }
  }
  s.cx = (x0 + x1) / 2.0;
  s.cy = (y0 + y1) / 2.0;
  return s;
}

void BlackFrame() {
  platform::BeginFrame();
  platform::ResetState();
  platform::SetClearColor(0, 0, 0);
  platform::Clear();
  platform::SetBlend(platform::Blend::Alpha);
}

uint32_t Black(int, int) { return 0; }

// Half a tile off is 24 pixels. Pictures need not fill their cell evenly (a
// gopher peeps out at the bottom of its cell), so the box's centre may lie up
// to a third of a tile from the cell's; what must not happen is pixels
// spilling into the neighbours.
void ExpectOnCell(const std::string& what, int left, int top, const Spot& s) {
  SCOPED_TRACE(what + " at " + std::to_string(left) + "," + std::to_string(top));
  ASSERT_GT(s.pixels, 20) << "nothing visible was drawn";
  EXPECT_NEAR(s.cx, left + 23.5, 16.0);
  EXPECT_NEAR(s.cy, top + 23.5, 16.0);
  EXPECT_GE(s.inside, s.pixels * 9 / 10) << "pixels spill out of the cell";
}

class CellPlacement : public PlayTest {
 protected:
  CellPlacement() { renderAll = true; }
};

}  // namespace

TEST_F(CellPlacement, EveryActorIsDrawnOnItsOwnCell) {
  dir.Write("prog/data/maps/level0.map", testsupport::TextMapFile(kShowcase, kExtra));
  dir.Write("prog/levelselect.ini", "Showcase:x:level0:1:1:0:0\n");
  Begin(0);
  fScrollX = 0;
  fScrollY = 0;
  // The start animation and a collected glimmer's sparkle, made as the game makes them.
  AnimatedStationaryObject::Create(GameplayImages.playerWave, 48 * 11, 48 * 5, NO_DIRECTION, 1);
  Glimmer::CreateWType(GameplayImages.glimmer, 48 * 13, 48 * 5, 201, 1, 0);
  int checked = 0;
  for (const ActorPtr& actor : Actors.Items()) {
    actor->bVisible = true;
    const int left = static_cast<int>(actor->x), top = static_cast<int>(actor->y);
    BlackFrame();
    actor->Draw();
    const Actor& drawn = *actor;
    ExpectOnCell(typeid(drawn).name(), left, top, Measure(left, top, Black));
    ++checked;
  }
  // Player, two start animations, three creatures, three critters, a sparkle.
  EXPECT_EQ(checked, 10);
}

TEST_F(CellPlacement, FireAndTheGlimmersShimmerSitOnTheirCells) {
  dir.Write("prog/data/maps/level0.map", testsupport::TextMapFile(kShowcase, kExtra));
  dir.Write("prog/levelselect.ini", "Showcase:x:level0:1:1:0:0\n");
  Begin(0);
  // Fire: the fringe layer alone; the walls are far from the fire's cell.
  BlackFrame();
  DrawLayer(0, 0, FRINGE);
  ExpectOnCell("fire", 2 * 48, 8 * 48, Measure(2 * 48, 8 * 48, Black));

  // The shimmer: the object layer with and without it; what differs is the shimmer.
  std::vector<uint32_t> plain(800 * 600);
  auto shimmer = GameplayImages.shimmer;
  GameplayImages.shimmer = nullptr;
  BlackFrame();
  DrawLayer(0, 0, OBJECT);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) plain[static_cast<size_t>(y * 800 + x)] = platform::ReadPixel(x, y) & 0xFFFFFFu;
  GameplayImages.shimmer = shimmer;
  int seen = 0;
  for (int frame = 0; frame < 8; ++frame) {
    iShimmerFrame = frame;
    BlackFrame();
    DrawLayer(0, 0, OBJECT);
    const Spot s = Measure(8 * 48, 8 * 48, [&](int x, int y) { return plain[static_cast<size_t>(y * 800 + x)]; });
    if (s.pixels < 20) continue;   // a frame of the shimmer may be nearly empty
    ExpectOnCell("shimmer frame " + std::to_string(frame), 8 * 48, 8 * 48, s);
    ++seen;
  }
  EXPECT_GT(seen, 0) << "the shimmer was never seen";
}
