/*
 * Draws a map as a picture. Every tile is first painted at full size, kTile pixels square, layer
 * by layer in the order base, fringe, object, sky. Each tile is frame v - 1 of the season's
 * tileset or, when no tileset was loaded, a simple shape from Symbol. All drawing alpha-blends
 * onto an opaque result, which is then box-averaged down to the requested tile size.
 */
#include "Render.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levels {

namespace {

struct Rgba {
  int r, g, b, a = 255;
};

class Canvas {
 public:
  explicit Canvas(Image& img) : img_(img) {}

  // Integer source-over blend that leaves alpha at 255: red 240 at alpha 160 over 100 gives (240 *
  // 160 + 100 * 95) / 255 = 187. Pixels outside the image and fully transparent colours are
  // skipped.
  void Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height || c.a == 0) return;
    std::uint8_t* p = img_.At(x, y);
    const int a = c.a;
    p[0] = static_cast<std::uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
    p[1] = static_cast<std::uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
    p[2] = static_cast<std::uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
    p[3] = 255;
  }
  void Rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Blend(i, j, c);
  }
  void Circle(double cx, double cy, double r, Rgba c) {
    // A pixel is inside when its centre lies within r; the box is widened by one pixel so
    // truncation loses no edge pixels.
    for (int j = static_cast<int>(cy - r) - 1; j <= static_cast<int>(cy + r) + 1; ++j)
      for (int i = static_cast<int>(cx - r) - 1; i <= static_cast<int>(cx + r) + 1; ++i) {
        const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) Blend(i, j, c);
      }
  }
  void Diamond(double cx, double cy, double r, Rgba c) {
    // A pixel is inside when |dx| + |dy| from its centre is at most r.
    for (int j = static_cast<int>(cy - r); j <= static_cast<int>(cy + r); ++j)
      for (int i = static_cast<int>(cx - r); i <= static_cast<int>(cx + r); ++i)
        if (std::abs(i + 0.5 - cx) + std::abs(j + 0.5 - cy) <= r) Blend(i, j, c);
  }
  // A triangle pointing in a direction (0 north, 1 west, 2 south, 3 east).
  void Arrow(double cx, double cy, double r, int dir, Rgba c) {
    for (int j = static_cast<int>(cy - r); j <= static_cast<int>(cy + r); ++j)
      for (int i = static_cast<int>(cx - r); i <= static_cast<int>(cx + r); ++i) {
        double u = i + 0.5 - cx, v = j + 0.5 - cy;  // v along the arrow, u across
        double along = dir == 0 ? -v : dir == 2 ? v : dir == 1 ? -u : u;
        double across = dir == 0 || dir == 2 ? u : v;
        // along runs from -r at the base to r at the tip, and the half-width (r - along) / 2
        // shrinks from r to 0, so the triangle is as wide as it is long.
        if (along >= -r && along <= r && std::abs(across) <= (r - along) / 2) Blend(i, j, c);
      }
  }
  void Frame(const Image& sheet, int frame, int x, int y) {
    // The sheet is a grid of kTile squares, per to a row: with per = 10, frame 23 comes from
    // column 3, row 2. Frames below the sheet's bottom draw nothing, and sprite pixels blend with
    // their own alpha.
    const int per = sheet.width / kTile;
    if (per <= 0 || frame < 0) return;
    const int fx = (frame % per) * kTile, fy = (frame / per) * kTile;
    if (fy + kTile > sheet.height) return;
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i) {
        const std::uint8_t* s = sheet.At(fx + i, fy + j);
        Blend(x + i, y + j, {s[0], s[1], s[2], s[3]});
      }
  }

 private:
  Image& img_;
};

// Indexed by the results of DoorColour and KeyColour, which must be 0 to 3.
const std::array<Rgba, 4> kKeyColours = {{{240, 200, 40}, {240, 140, 40}, {220, 50, 50}, {150, 70, 200}}};

void Symbol(Canvas& c, int layer, int v, int x, int y) {
  // Shapes are placed around a centre 24 pixels in from the tile's top-left corner.
  const double cx = x + 24, cy = y + 24;
  switch (layer) {
    case kBase:
      if (v == 0) return;
      // Water and sunk rock share a blue fill; values with no case of their own get a green whose
      // shade varies with v % 3 and v % 4.
      if (IsWater(v)) c.Rect(x, y, kTile, kTile, {70, 140, 220});
      else if (v == tile::kSunkRock) {
        c.Rect(x, y, kTile, kTile, {70, 140, 220});
        c.Circle(cx, cy, 16, {120, 130, 140});
      } else if (v == 5) c.Rect(x, y, kTile, kTile, {196, 160, 110});
      else if (v == 6) c.Rect(x, y, kTile, kTile, {170, 170, 165});
      else if (v == 7) c.Rect(x, y, kTile, kTile, {180, 130, 80});
      else if (v == 8) c.Rect(x, y, kTile, kTile, {230, 210, 150});
      else c.Rect(x, y, kTile, kTile, {120 + (v % 3) * 10, 190 - (v % 4) * 6, 90});
      return;
    case kFringe:
      if (v == 0 || v == tile::kInvisibleWall) return;
      if (v == tile::kFire) {
        c.Arrow(cx, cy + 2, 16, 0, {240, 120, 30});
        c.Arrow(cx, cy + 8, 8, 0, {250, 220, 60});
      } else if (auto colour = DoorColour(v)) {
        c.Rect(x + 4, y + 2, 40, 44, {60, 40, 30});
        Rgba k = kKeyColours[static_cast<std::size_t>(*colour)];
        c.Rect(x + 7, y + 5, 34, 38, k);
        c.Circle(cx, cy, 6, {60, 40, 30});
      } else if (IsGateTop(v)) {
        c.Rect(x + 6, y + 8, 36, 40, {110, 110, 120});
        c.Rect(x + 12, y + 14, 24, 34, IsLockedGateTop(v) ? Rgba{40, 40, 50} : Rgba{250, 230, 150});
      } else if (v >= 24 && v <= 27) {
        c.Rect(x, y + 18, kTile, 10, {140, 95, 60});
        c.Rect(x + 20, y + 6, 8, 38, {120, 80, 50});
      } else if (v == 23 || v == 28 || v == 36 || v == 37) {
        c.Rect(x + 2, y + 2, 44, 44, {130, 130, 135});
      } else if (v >= 29 && v <= 35) {
        c.Circle(cx, cy, 17, {150, 100, 60});
      } else {
        c.Circle(cx, cy, 20, {40, 120, 50});
      }
      return;
    case kObject:
      if (v == 0) return;
      if (IsGlimmer(v)) {
        c.Diamond(cx, cy, 15, {255, 230, 60});
        c.Diamond(cx, cy, 7, {255, 255, 200});
      } else if (v == tile::kRock) {
        c.Circle(cx, cy, 18, {90, 90, 95});
        c.Circle(cx - 4, cy - 4, 13, {150, 150, 155});
      } else if (IsGateEntrance(v)) {
        c.Rect(x + 6, y, 36, kTile, {110, 110, 120});
        c.Rect(x + 12, y, 24, kTile, IsLockedGateEntrance(v) ? Rgba{40, 40, 50} : Rgba{250, 230, 150});
      } else if (IsKey(v)) {
        Rgba k = kKeyColours[static_cast<std::size_t>(KeyColour(v))];
        c.Circle(cx - 9, cy, 8, k);
        c.Rect(static_cast<int>(cx - 4), static_cast<int>(cy - 3), 18, 6, k);
        c.Rect(static_cast<int>(cx + 8), static_cast<int>(cy), 4, 8, k);
      } else if (IsPotion(v)) {
        Rgba k = v == tile::kYellowPotion ? Rgba{240, 210, 40} : v == tile::kRedPotion ? Rgba{220, 40, 40} : Rgba{40, 90, 230};
        c.Circle(cx, cy + 6, 12, k);
        c.Rect(static_cast<int>(cx - 4), static_cast<int>(cy - 14), 8, 12, k);
      } else if (v == tile::kStart) {
        c.Circle(cx, cy, 16, {255, 255, 255});
        c.Circle(cx, cy, 10, {230, 80, 120});
      } else if (v == tile::kTransporterA || v == tile::kTransporterB) {
        c.Circle(cx, cy, 18, v == tile::kTransporterA ? Rgba{40, 200, 200} : Rgba{210, 80, 210});
        c.Circle(cx, cy, 10, {30, 40, 60});
      } else if (IsCreature(v)) {
        // The value range picks the body colour and the last decimal digit the marks: digit 1
        // turns the arrow east, other digits leave it pointing north, and 3 or more add a dot on
        // the right (3) or on the left.
        const int kind = v < 290 ? 0 : v < 310 ? 1 : 2;
        const std::array<Rgba, 3> body = {{{250, 190, 30}, {110, 210, 90}, {220, 100, 200}}};
        c.Circle(cx, cy, 17, body[static_cast<std::size_t>(kind)]);
        const int digit = v % 10;
        c.Arrow(cx, cy, 10, digit == 1 ? 3 : 0, {30, 30, 30});
        if (digit >= 3) c.Circle(cx + (digit == 3 ? 10 : -10), cy + 10, 4, {30, 30, 30});
      } else {
        // Object values with no case of their own get a small translucent dot.
        c.Circle(cx, cy, 5, {240, 240, 220, 160});
      }
      return;
    default:
      if (v == 0) return;
      // On the sky layer, gate tops are drawn as on the fringe; anything else is a translucent
      // green disc.
      if (IsGateTop(v)) Symbol(c, kFringe, v, x, y);
      else c.Circle(cx, cy, 20, {40, 110, 45, 170});
      return;
  }
}

}  // namespace

// A file that cannot be read leaves its optional empty. Without a tileset, RenderLevel falls back
// to Symbol; without the fire sheet, fire uses the tileset.
RenderArt LoadArt(const std::string& contentDir, Season season) {
  RenderArt art;
  const std::string graphics = contentDir + "/data/graphics/";
  art.tileset = ReadPng(graphics + "tiles_" + SeasonName(season) + ".png");
  art.fire = ReadPng(graphics + "fire.png");
  return art;
}

Image RenderLevel(const MapData& map, const RenderArt& art, int tileSize) {
  Image full(map.width * kTile, map.height * kTile);
  Canvas c(full);
  // The light blue backdrop shows wherever every layer is empty.
  c.Rect(0, 0, full.width, full.height, {150, 200, 240});
  for (int layer : {kBase, kFringe, kObject, kSky})
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        const int v = map.At(layer, x, y);
        if (v <= 0) continue;
        const int px = x * kTile, py = y * kTile;
        // Invisible walls are skipped both with and without a tileset.
        if (layer == kFringe && v == tile::kInvisibleWall) continue;
        if (!art.tileset) {
          Symbol(c, layer, v, px, py);
          continue;
        }
        // Fire uses frame 0 of its own sheet when that sheet was loaded; every other value v uses
        // tileset frame v - 1, so value 1 is frame 0.
        if (layer == kFringe && v == tile::kFire && art.fire) c.Frame(*art.fire, 0, px, py);
        else c.Frame(*art.tileset, v - 1, px, py);
      }
  // Shrink factor kTile / tileSize, rounded down and held to 1..kTile; a tileSize of 0 or less
  // acts as 1 and gives the smallest picture.
  const int f = std::clamp(kTile / std::max(tileSize, 1), 1, kTile);
  if (f == 1) return full;
  // Each small pixel averages an f x f block of full pixels, alpha included; rows and columns left
  // over after the last whole block are dropped.
  Image small(full.width / f, full.height / f);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x)
      for (int ch = 0; ch < 4; ++ch) {
        int sum = 0;
        for (int j = 0; j < f; ++j)
          for (int i = 0; i < f; ++i) sum += full.At(x * f + i, y * f + j)[ch];
        small.At(x, y)[ch] = static_cast<std::uint8_t>(sum / (f * f));
      }
  return small;
}

}  // namespace levels
