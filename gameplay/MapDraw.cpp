#include "gameplay/MapDraw.h"

#include <cmath>

#include "core/Globals.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"

int iFireFrame = 0;
int iShimmerFrame = 0;

namespace {
int64_t animationStamp = 0;
int animationSubCounter = 0;
constexpr int kInvisibleWall = 245;
}  // namespace

int DrawLayer(float scrollX, float scrollY, int layer) {
  if (layer < 0 || layer >= kMapLayers || iMapWidth <= 0 || iMapHeight <= 0) return 0;
  if (!std::isfinite(scrollX) || !std::isfinite(scrollY)) return 0;
  const int c0 = static_cast<int>(std::floor(scrollX / 48));
  const int r0 = static_cast<int>(std::floor(scrollY / 48));
  const float ox = -(scrollX - static_cast<float>(c0) * 48);
  const float oy = -(scrollY - static_cast<float>(r0) * 48);
  const auto& tiles = GameplayImages.tileset;
  int drawn = 0;
  int row = r0;
  for (float sy = oy; sy < static_cast<float>(ScreenHeight); sy += 48, ++row) {
    if (row < 0 || row >= iMapHeight || row >= kMapSize) continue;
    int col = c0;
    for (float sx = ox; sx < static_cast<float>(ScreenWidth); sx += 48, ++col) {
      if (col < 0 || col >= iMapWidth || col >= kMapSize) continue;
      const int v = aMap[col][row][layer];
      if (v <= 0 || (layer == FRINGE && v == kInvisibleWall)) continue;
      ++drawn;
      if (layer == FRINGE && v == kFireTile) {
        DrawOnCell(GameplayImages.fire, sx, sy, iFireFrame);
      } else {
        DrawOnCell(tiles, sx, sy, v - 1);   // frames the tileset lacks draw nothing
      }
      if (layer == OBJECT && v >= 201 && v <= 225) DrawOnCell(GameplayImages.shimmer, sx, sy, iShimmerFrame);
    }
  }
  return drawn;
}

void DrawOnCell(const platform::TexturePtr& t, float left, float top, int frame) {
  if (!t) return;
  const auto& info = platform::Info(t);
  platform::DrawImage(t, left + info.handleX, top + info.handleY, frame);
}

void AnimateMiscellaneous() {
  const int64_t now = GameplayClock();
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
