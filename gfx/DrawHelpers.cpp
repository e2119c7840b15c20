/*
 * Wraps platform calls for veils, shadowed rectangles, outlines and screen clears, and adds small
 * number, text, file and list helpers. The veil and shadow helpers set the colour and alpha back
 * after drawing but leave the blend mode as they set it.
 */
#include "gfx/DrawHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Globals.h"
#include "core/Input.h"
#include "gfx/Shadow.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Files.h"

void DimScreen(float alpha) {
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(alpha);
  platform::DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
}

void DimScreenAround(float alpha, int x, int y, int w, int h) {
  // The hole is clamped to the screen, and a negative width or height counts as 0. For example, x
  // -10 and w 50 on an 800-wide screen give x0 0 and x1 40.
  const int x0 = std::clamp(x, 0, ScreenWidth), y0 = std::clamp(y, 0, ScreenHeight);
  const int x1 = std::clamp(x + std::max(w, 0), x0, ScreenWidth), y1 = std::clamp(y + std::max(h, 0), y0, ScreenHeight);
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(alpha);
  const auto band = [](int left, int top, int right, int bottom) {
    // Empty bands are skipped.
    if (right > left && bottom > top)
      platform::DrawRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                         static_cast<float>(bottom - top));
  };
  // Full-width bands above and below, then left and right bands only between y0 and y1, so no
  // pixel is blended twice.
  band(0, 0, ScreenWidth, y0);
  band(0, y1, ScreenWidth, ScreenHeight);
  band(0, y0, x0, y1);
  band(x1, y0, ScreenWidth, y1);
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
}

void DrawRectWithShadow(float x, float y, float w, float h, const TShadow* shadow) {
  if (shadow) {
    int r = 255, g = 255, b = 255;
    // Reads the current colour so it can be put back after the shadow pass; alpha goes back to 1,
    // not to its earlier value.
    platform::GetColor(r, g, b);
    shadow->Apply();
    platform::DrawRect(x + shadow->X, y + shadow->Y, w, h);
    platform::SetAlpha(1.0f);
    platform::SetColor(r, g, b);
  }
  platform::DrawRect(x, y, w, h);
}

void DrawRectOutline(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  // The right and bottom lines lie on the last pixel inside the rectangle, so a 1 x 1 rectangle
  // draws a single point.
  const auto right = static_cast<float>(x + w - 1), bottom = static_cast<float>(y + h - 1);
  platform::DrawLine(fx, fy, right, fy);
  platform::DrawLine(right, fy, right, bottom);
  platform::DrawLine(right, bottom, fx, bottom);
  platform::DrawLine(fx, bottom, fx, fy);
}

void ResetDrawState() {
  platform::SetBlend(platform::Blend::Solid);
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);
}

void ClearScreen(int r, int g, int b) {
  platform::SetClearColor(r, g, b);
  platform::Clear();
}

void ClearScreenAndFlip(int r, int g, int b) {
  ClearScreen(r, g, b);
  FlipScreen();
}

void ClearScreenAndFlipSynced(int r, int g, int b) {
  ClearScreen(r, g, b);
  platform::Present(1);
}

void SetPaletteColour(int index) {
  static constexpr int kPalette[8][3] = {{0, 0, 0},       {255, 255, 255}, {200, 200, 200}, {150, 150, 150},
                                         {115, 115, 115}, {255, 181, 181}, {153, 204, 51},  {102, 153, 255}};
  // The index is 1-based: index 1 reads row 0.
  if (index < 1 || index > 8) return;
  const auto& c = kPalette[index - 1];
  platform::SetColor(c[0], c[1], c[2]);
}

int RoundToInt(float x) {
  const double r = std::floor(static_cast<double>(x) + 0.5);
  // The negated test catches both values below the range and NaN, and NaN is told apart by being
  // unequal to itself. Halves round up: 2.5 gives 3 and -2.5 gives -2.
  if (!(r >= -2147483648.0)) return r != r ? 0 : INT_MIN;   // NaN gives 0
  if (r > 2147483647.0) return INT_MAX;
  return static_cast<int>(r);
}

void ClampPercent(int& value) {
  if (value < 0) value = 0;
  if (value > 100) value = 100;
}

std::string TextBefore(const std::string& text, const std::string& separator) {
  // An empty separator counts as not found: TextBefore returns the whole text and TextAfter
  // returns an empty string.
  const size_t at = separator.empty() ? std::string::npos : text.find(separator);
  return at == std::string::npos ? text : text.substr(0, at);
}

std::string TextAfter(const std::string& text, const std::string& separator) {
  const size_t at = separator.empty() ? std::string::npos : text.find(separator);
  // Only the first match splits, so TextAfter("a=b=c", "=") gives "b=c".
  return at == std::string::npos ? std::string() : text.substr(at + separator.size());
}

int FileExists(const std::string& path) {
  return platform::FileExists(path) || platform::FolderExists(path) ? 1 : 0;
}

int ListIndexOfText(const std::vector<std::string>& list, const std::string& text) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  // Returns the first index when the text appears more than once, and -1 when it is absent.
  return -1;
}
