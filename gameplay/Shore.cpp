/*
 * Picks the bank pictures for one water cell from its neighbours on the BASE layer: one side
 * picture for all land sides together, then one per inner corner.
 */
#include "gameplay/Shore.h"

#include "readers/LevelMap.h"

namespace shore {
namespace {

bool WaterAt(int col, int row) {
  // Neighbours outside the level or beyond the map array count as water, so no bank is drawn
  // towards the frame.
  if (col < 0 || row < 0 || col >= iMapWidth || row >= iMapHeight || col >= kMapSize || row >= kMapSize) return true;
  return IsWaterTile(aMap[col][row][BASE]);
}

}  // namespace

bool IsWaterTile(int baseValue) { return baseValue == 231 || baseValue == 243 || baseValue == 244; }

Frames FramesAt(int col, int row) {
  Frames out;
  if (col < 0 || row < 0 || col >= iMapWidth || row >= iMapHeight || col >= kMapSize || row >= kMapSize) return out;
  if (!IsWaterTile(aMap[col][row][BASE])) return out;
  struct Side {
    int bit, dx, dy;
  };
  static constexpr Side kSides[] = {{kNorth, 0, -1}, {kEast, 1, 0}, {kSouth, 0, 1}, {kWest, -1, 0}};
  int mask = 0;
  for (const Side& s : kSides)
    if (!WaterAt(col + s.dx, row + s.dy)) mask |= s.bit;
  // One side frame and four corners at most fit the five slots.
  if (mask) out.frame[static_cast<std::size_t>(out.count++)] = kFirstSideFrame + mask - 1;
  // North-East, South-East, South-West, North-West.
  static constexpr int kCorner[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    const int dx = kCorner[i][0], dy = kCorner[i][1];
    // A corner needs water on both sides and land diagonally across, e.g. the North-East one gives
    // 196.
    if (WaterAt(col + dx, row) && WaterAt(col, row + dy) && !WaterAt(col + dx, row + dy))
      out.frame[static_cast<std::size_t>(out.count++)] = kFirstCornerFrame + i;
  }
  return out;
}

}  // namespace shore
