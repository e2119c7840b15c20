#pragma once
// Shores: where water (ice in Winter) meets land, a bank is drawn over the
// water cell's edge. The pictures are cells of the season's tileset; which
// ones a cell gets follows from its neighbours on the BASE layer, so map
// files and the tiles the rules read stay as they are.
#include <array>

namespace shore {

// Tileset frames. A side picture is 180 + mask - 1, the mask holding the
// sides that are land (North 1, East 2, South 4, West 8). The inner corners
// (both sides of the corner water, the cell across the corner land) follow
// at 196 (North-East), 197 (South-East), 198 (South-West), 199 (North-West).
inline constexpr int kFirstSideFrame = 180;
inline constexpr int kFirstCornerFrame = 196;
inline constexpr int kNorth = 1, kEast = 2, kSouth = 4, kWest = 8;

// Water and ice, and a rock sunk in them.
bool IsWaterTile(int baseValue);

// The pictures to draw over one cell, in drawing order (none for a land
// cell or open water). Cells outside the level count as water, so a lake
// runs on under the frame.
struct Frames {
  std::array<int, 5> frame{};
  int count = 0;
};
Frames FramesAt(int col, int row);

}  // namespace shore
