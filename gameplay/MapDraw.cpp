/*
 * Draws the level map one layer at a time on a 48-pixel grid for a camera. Fire cells show the
 * shared fire animation, and shimmer is laid over some objects. A background can be painted only
 * where no opaque tile will cover it. DrawLayer and DrawAroundLayer walk the visible cells the
 * same way, starting from the cell that holds the camera's corner, and AnimateMiscellaneous
 * advances the frame counters that DrawLayer reads. DrawOnCell places any picture's frame on a
 * cell, whatever the picture's handle.
 */
#include "gameplay/MapDraw.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"
#include "gameplay/Shore.h"

// AnimateMiscellaneous cycles these counters, and DrawLayer reads them for fire and shimmer cells.
int iFireFrame = 0;
int iShimmerFrame = 0;

namespace {
// The clock reading of the last counted tick, and the number of counted ticks since the frames
// last advanced.
int64_t animationStamp = 0;
int animationSubCounter = 0;
constexpr int kInvisibleWall = 245;
}  // namespace

int DrawLayer(float scrollX, float scrollY, int layer) {
  if (layer < 0 || layer >= kMapLayers || iMapWidth <= 0 || iMapHeight <= 0) return 0;
  if (!std::isfinite(scrollX) || !std::isfinite(scrollY)) return 0;
  // floor keeps negative cameras aligned. scrollX -10 gives c0 -1 and ox -38, so the first column
  // starts 38 pixels off screen and is skipped as outside the level. scrollX 100 gives c0 2 and ox
  // -4.
  const int c0 = static_cast<int>(std::floor(scrollX / 48));
  const int r0 = static_cast<int>(std::floor(scrollY / 48));
  const float ox = -(scrollX - static_cast<float>(c0) * 48);
  const float oy = -(scrollY - static_cast<float>(r0) * 48);
  const auto& tiles = GameplayImages.tileset;
  int drawn = 0;
  int row = r0;
  for (float sy = oy; sy < static_cast<float>(ScreenHeight); sy += 48, ++row) {
    // Rows outside the level still advance sy and row, so the grid stays aligned. The kMapSize
    // test keeps the index inside aMap.
    if (row < 0 || row >= iMapHeight || row >= kMapSize) continue;
    int col = c0;
    for (float sx = ox; sx < static_cast<float>(ScreenWidth); sx += 48, ++col) {
      if (col < 0 || col >= iMapWidth || col >= kMapSize) continue;
      const int v = aMap[col][row][layer];
      // Zero and negative values are empty cells. The invisible wall value on FRINGE is neither
      // drawn nor counted.
      if (v <= 0 || (layer == FRINGE && v == kInvisibleWall)) continue;
      ++drawn;
      if (layer == FRINGE && v == kFireTile) {
        DrawOnCell(GameplayImages.fire, sx, sy, iFireFrame);
      } else {
        DrawOnCell(tiles, sx, sy, v - 1);   // frames the tileset lacks draw nothing
      }
      // Water on BASE gets the shore edge frames computed for this cell, drawn over it from the
      // same tileset.
      if (layer == BASE && shore::IsWaterTile(v)) {
        const shore::Frames edge = shore::FramesAt(col, row);
        for (int i = 0; i < edge.count; ++i) DrawOnCell(tiles, sx, sy, edge.frame[static_cast<std::size_t>(i)]);
      }
      // OBJECT values 201..225 get the animated shimmer drawn over their own tile.
      if (layer == OBJECT && v >= 201 && v <= 225) DrawOnCell(GameplayImages.shimmer, sx, sy, iShimmerFrame);
    }
  }
  return drawn;
}

namespace {
// True when the cell's tile in `layer` is drawn as one fully opaque tileset
// frame covering the whole cell.
bool CoveredByTile(int col, int row, int layer) {
  if (col < 0 || col >= iMapWidth || col >= kMapSize || row < 0 || row >= iMapHeight || row >= kMapSize) return false;
  const int v = aMap[col][row][layer];
  // Invisible walls and fire never show their tileset frame, so they never count as covering. A
  // frame smaller than a cell, or one with any transparency, leaves the background visible.
  if (v <= 0 || (layer == FRINGE && (v == kInvisibleWall || v == kFireTile))) return false;
  const auto& tiles = GameplayImages.tileset;
  if (!tiles) return false;
  const auto& info = platform::Info(tiles);
  return info.frameW >= 48 && info.frameH >= 48 && platform::FrameOpaque(tiles, v - 1);
}
}  // namespace

void DrawAroundLayer(const platform::TexturePtr& picture, float scrollX, float scrollY, int layer) {
  if (!picture) return;
  platform::SetBlend(platform::Blend::Solid);
  // The covering test assumes tiles land on cell corners, so any other tileset handle, or a camera
  // or map it cannot use, draws the whole picture instead.
  const bool mapUsable = layer >= 0 && layer < kMapLayers && iMapWidth > 0 && iMapHeight > 0 &&
                         std::isfinite(scrollX) && std::isfinite(scrollY) && platform::Info(GameplayImages.tileset).handleX == 0 &&
                         platform::Info(GameplayImages.tileset).handleY == 0;
  const float screenW = static_cast<float>(ScreenWidth), screenH = static_cast<float>(ScreenHeight);
  if (!mapUsable) {
    platform::DrawImage(picture, 0, 0);
    return;
  }
  const int c0 = static_cast<int>(std::floor(scrollX / 48));
  const int r0 = static_cast<int>(std::floor(scrollY / 48));
  const float ox = -(scrollX - static_cast<float>(c0) * 48);
  const float oy = -(scrollY - static_cast<float>(r0) * 48);
  int row = r0;
  // Each row is scanned into runs of uncovered cells. A run is drawn as one rectangle when a
  // covered cell or the screen's right edge ends it.
  for (float sy = oy; sy < screenH; sy += 48, ++row) {
    // top and bottom clip the row to the screen, and a row lying wholly off it is skipped.
    const float top = std::max(sy, 0.0f), bottom = std::min(sy + 48, screenH);
    if (bottom <= top) continue;
    int col = c0;
    float runStart = -1;
    // The loop takes one step past the screen so that a run reaching the edge still gets closed.
    // Example with ox 0: columns 0 and 1 open and column 2 covered give a run from 0 to 96, drawn
    // from x 0 to 97.
    for (float sx = ox;; sx += 48, ++col) {
      const bool inside = sx < screenW;
      const bool open = inside && !CoveredByTile(col, row, layer);
      if (open && runStart < 0) runStart = std::max(sx, 0.0f);
      if (!open && runStart >= 0) {
        // A pixel more on every side: where the camera stands between whole
        // pixels, the tiles drawn over it decide the edge.
        const float x0 = std::max(std::floor(runStart) - 1, 0.0f), x1 = std::min(std::ceil(std::min(sx, screenW)) + 1, screenW);
        const float y0 = std::max(std::floor(top) - 1, 0.0f), y1 = std::min(std::ceil(bottom) + 1, screenH);
        platform::DrawImageRect(picture, x0, y0, x0, y0, x1 - x0, y1 - y0, 0);
        runStart = -1;
      }
      if (!inside) break;
    }
  }
}

void DrawOnCell(const platform::TexturePtr& t, float left, float top, int frame) {
  if (!t) return;
  const auto& info = platform::Info(t);
  // Adding the handle cancels it. A frame whose handle is (24, 24) is drawn at left+24 and so
  // still spans left..left+48.
  platform::DrawImage(t, left + info.handleX, top + info.handleY, frame);
}

void AnimateMiscellaneous() {
  const int64_t now = GameplayClock();
  // Readings within 2 ms of the last counted one are ignored and leave the stamp alone. Every 16th
  // counted reading advances fire through 0..3 and shimmer through 0..7.
  if (now <= animationStamp + 2) return;
  if (animationSubCounter == 15) {
    iFireFrame = (iFireFrame + 1) % 4;
    iShimmerFrame = (iShimmerFrame + 1) % 8;
    animationSubCounter = 0;
  } else {
    ++animationSubCounter;
  }
  animationStamp = now;
}
