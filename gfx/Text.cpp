/*
 * Draws text in the platform's current font with optional centring, right alignment, whole-pixel
 * rounding and a black drop shadow, and splits, wraps and pads strings. Shadowed drawing reads the
 * shared shadow globals, saves the caller's blend mode and colour, draws black at the shadow
 * offset, then draws the text in the saved colour and restores the blend. The alignment functions
 * all end in Plain, which picks shadowed or bare drawing.
 */
#include "gfx/Text.h"

#include <cmath>

#include "gfx/DrawHelpers.h"
#include "platform/Draw.h"

float TextShadowX = 1.0f;
float TextShadowY = 1.0f;
float TextShadowAlpha = 0.5f;
float TextAlpha = 1.0f;

float TextWidthOf(const std::string& text) {
  return static_cast<float>(platform::TextWidth(platform::GetFont(), text));
}

float TextHeightOf() { return static_cast<float>(platform::FontHeight(platform::GetFont())); }

void SetTextShadow(float x, float y, float alpha) {
  TextShadowX = x;
  TextShadowY = y;
  TextShadowAlpha = alpha;
}

void DrawTextShadowed(float x, float y, const std::string& text, int centre) {
  // Centring uses the unscaled width: text 80 pixels wide centred on x 100 starts at 60.
  if (centre) x -= TextWidthOf(text) / 2.0f;
  const platform::Blend blend = platform::GetBlend();
  int r = 255, g = 255, b = 255;
  platform::GetColor(r, g, b);
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetColor(0, 0, 0);
  // The shadow's opacity is the product of both values: TextAlpha 0.5 and shadow alpha 0.5 draw it
  // at 0.25.
  platform::SetAlpha(TextShadowAlpha * TextAlpha);
  platform::DrawText(text, x + TextShadowX, y + TextShadowY);
  platform::SetColor(r, g, b);
  platform::SetAlpha(TextAlpha);
  platform::DrawText(text, x, y);
  platform::SetBlend(blend);
}

void DrawTextLinesShadowed(float x, float y, const std::vector<std::string>& lines, int centre, float lineHeight) {
  // A line height of 0 means the font's own height.
  if (lineHeight == 0) lineHeight = TextHeightOf();
  const platform::Blend blend = platform::GetBlend();
  int r = 255, g = 255, b = 255;
  platform::GetColor(r, g, b);
  platform::SetBlend(platform::Blend::Alpha);
  for (const auto& line : lines) {
    const float lx = centre ? x - TextWidthOf(line) / 2.0f : x;
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(TextShadowAlpha * TextAlpha);
    platform::DrawText(line, lx + TextShadowX, y + TextShadowY);
    platform::SetColor(r, g, b);
    platform::SetAlpha(TextAlpha);
    platform::DrawText(line, lx, y);
    y += lineHeight;
  }
  platform::SetBlend(blend);
}

namespace {

void Plain(const std::string& text, float x, float y, int shadow) {
  if (shadow)
    DrawTextShadowed(x, y, text, 0);
  else
    platform::DrawText(text, x, y);
}

}  // namespace

void DrawTextAt(const std::string& text, float x, float y, int shadow, int round) {
  if (round) {
    // Rounds half up to whole pixels: 10.5 becomes 11, and -0.5 becomes 0.
    x = std::floor(x + 0.5f);
    y = std::floor(y + 0.5f);
  }
  Plain(text, x, y, shadow);
}

void DrawTextCentred(const std::string& text, float x, float y, int shadow, int round) {
  float sx = 1, sy = 1;
  platform::GetScale(sx, sy);
  float w = TextWidthOf(text);
  // The platform scale widens the drawn text, so the width is scaled before halving: a 50-pixel
  // text at scale 2 moves left by 50.
  if (sx != 1.0f) w *= sx;
  x -= w / 2.0f;
  if (sy != 1.0f) {
    const float h = TextHeightOf();
    // Moves up by half the extra height: height 10 at scale 2 moves up by 5.
    y -= (h * sy - h) / 2.0f;
  }
  DrawTextAt(text, x, y, shadow, round);
}

void DrawTextRight(const std::string& text, float x, float y, int shadow, int round) {
  if (round) {
    x = std::floor(x + 0.5f);
    y = std::floor(y + 0.5f);
  }
  // The right edge sits at x, so the text starts its measured width to the left.
  Plain(text, x - TextWidthOf(text), y, shadow);
}

void DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int round) {
  switch (alignment) {
    case 0: DrawTextAt(text, x, y, shadow, round); break;
    case 1: DrawTextCentred(text, x, y, shadow, round); break;
    case 2: DrawTextRight(text, x, y, shadow, round); break;
    default: break;
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final newline leaves start at the size, so the loop ends without adding an empty line.
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    size_t end = nl;
    // Only a carriage return directly before the newline is dropped; the end > start check keeps
    // an empty line from reading before its own start.
    if (end > start && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = nl + 1;
  }
  return lines;
}

std::vector<std::string> WrapText(const std::vector<std::string>& lines, float width) {
  std::vector<std::string> out;
  for (const auto& source : lines) {
    // Empty source lines pass through, so blank lines survive the wrapping.
    if (source.empty()) {
      out.push_back(source);
      continue;
    }
    std::string line;
    line.reserve(source.size());
    // Collapses each run of spaces to a single space, so every gap between words is one space.
    for (char c : source)
      if (c != ' ' || line.empty() || line.back() != ' ') line.push_back(c);
    std::string current = TextBefore(line, " ");
    std::string rest = TextAfter(line, " ");
    while (!rest.empty()) {
      const std::string word = TextBefore(rest, " ");
      rest = TextAfter(rest, " ");
      std::string candidate = current + " " + word;
      // A word joins the line while the result fits. Otherwise the line so far is emitted and the
      // word starts a new one, even when that word alone is wider than the width.
      if (TextWidthOf(candidate) <= width) {
        current = std::move(candidate);
      } else {
        out.push_back(current);
        current = word;
      }
    }
    out.push_back(current);
  }
  return out;
}

std::string PadRight(std::string text, int length, const std::string& filler) {
  // An empty filler would never lengthen the text. A longer filler can overshoot: "ab" padded to 5
  // with "--" gives "ab----".
  if (filler.empty()) return text;
  while (static_cast<int>(text.size()) < length) text += filler;
  return text;
}

std::string PadLeftZeros(std::string text, int length) {
  while (static_cast<int>(text.size()) < length) text.insert(text.begin(), '0');
  return text;
}
