/*
 * Draws the score chart on a white canvas. Both axes run from 0 to the highest score, rounded up
 * to a hundred. The allowed band and its two edge lines go down first, then grey grid lines every
 * 100, the axes and their labels. Last comes a square dot per level in its season's colour, with
 * the level number beside it.
 */
#include "Plot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace levels {

namespace {

// Digits of a 3 x 5 pixel font, one row per entry, the high bit on the left.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

struct Rgb {
  std::uint8_t r, g, b;
};

class Canvas {
 public:
  Canvas(int w, int h) : img_(w, h) { Fill(0, 0, w, h, {255, 255, 255}); }
  Image& image() { return img_; }

  // Out-of-range pixels are dropped, so Fill, Line and Number may run past the canvas edges.
  void Dot(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
    std::uint8_t* p = img_.At(x, y);
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
  }
  void Fill(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Dot(x, y, c);
  }
  // A straight line, one pixel wide.
  void Line(int x0, int y0, int x1, int y1, Rgb c) {
    // Takes n steps, n being the larger of the x and y distances, and places each dot by integer
    // interpolation; from (0,0) to (4,2), n is 4 and the dots fall at y 0, 0, 1, 1, 2.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i)
      Dot(x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0), c);
  }
  // A number in the 3 x 5 font at `scale` pixels per font pixel; (x, y) is its top left.
  void Number(int x, int y, int value, int scale, Rgb c) {
    const std::string s = std::to_string(value);
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto& glyph = kDigits[static_cast<std::size_t>(s[i] - '0')];
      // Each character advances 4 font pixels, 3 for the glyph and 1 of gap; (4 >> col) tests bits
      // 4, 2 and 1 for columns 0 to 2.
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (glyph[static_cast<std::size_t>(row)] & (4 >> col))
            Fill(x + (static_cast<int>(i) * 4 + col) * scale, y + row * scale,
                 x + (static_cast<int>(i) * 4 + col + 1) * scale, y + (row + 1) * scale, c);
    }
  }
  // The trailing gap is not counted: 300 at scale 2 is (3 * 4 - 1) * 2 = 22 pixels wide.
  static int NumberWidth(int value, int scale) { return (static_cast<int>(std::to_string(value).size()) * 4 - 1) * scale; }

 private:
  Image img_;
};

Rgb SeasonColour(Season s) {
  switch (s) {
    case Season::kSpring: return {60, 170, 60};
    case Season::kSummer: return {220, 160, 20};
    case Season::kFall: return {200, 80, 30};
    case Season::kWinter: return {40, 110, 210};
  }
  return {0, 0, 0};
}

}  // namespace

Image PlotMoves(const std::vector<PlotPoint>& points) {
  int top = 100;
  for (const PlotPoint& p : points) top = std::max({top, p.best, p.moves});
  // Rounds up to a whole hundred, at least 100: a highest score of 437 gives 500.
  top = (top + 99) / 100 * 100;
  const int side = 600, left = 50, bottom = 40, margin = 20;
  // A 670 x 660 canvas around a 600-pixel square plot.
  Canvas c(left + side + margin, margin + side + bottom);
  // Pixel of a score on either axis.
  auto px = [&](int v) { return left + v * side / top; };
  // y is flipped so larger scores sit higher; v = top maps to the margin row.
  auto py = [&](int v) { return margin + side - v * side / top; };
  // The band between half the default best and the default best.
  for (int x = 0; x <= side; ++x) {
    // For column x the default best is x * top / side; the vertical stroke spans moves from best /
    // 2 up to best.
    const int best = x * top / side;
    c.Line(left + x, py(best), left + x, py(best / 2), {228, 236, 246});
  }
  const Rgb grid{215, 215, 215}, axis{60, 60, 60};
  for (int v = 100; v <= top; v += 100) {
    c.Line(px(v), py(0), px(v), py(top), grid);
    c.Line(px(0), py(v), px(top), py(v), grid);
  }
  // These two lines are the band's edges, moves = best and moves = best / 2.
  c.Line(px(0), py(0), px(top), py(top), {120, 140, 170});
  c.Line(px(0), py(0), px(top), py(top / 2), {120, 140, 170});
  c.Line(px(0), py(0), px(top), py(0), axis);
  c.Line(px(0), py(0), px(0), py(top), axis);
  for (int v = 0; v <= top; v += 100) {
    // x labels are centred on their tick; y labels end 8 pixels left of the axis and are raised 5
    // pixels, half the height of a scale-2 digit.
    c.Number(px(v) - Canvas::NumberWidth(v, 2) / 2, py(0) + 8, v, 2, axis);
    c.Number(px(0) - Canvas::NumberWidth(v, 2) - 8, py(v) - 5, v, 2, axis);
  }
  for (const PlotPoint& p : points) {
    const int x = px(p.best), y = py(p.moves);
    const Rgb col = SeasonColour(p.season);
    // A 7 x 7 square centred on the point.
    c.Fill(x - 3, y - 3, x + 4, y + 4, col);
    c.Number(x + 5, y - 12, p.number, 1, col);
  }
  return std::move(c.image());
}

}  // namespace levels
