#pragma once
// A block of text on a story or help page: where it stands, how it breaks
// into lines, its size and colour. The pages draw their texts through it and
// the content checks measure them the same way, so a text that fits in the
// check fits on the screen.
#include <string>
#include <vector>

#include "platform/Draw.h"

// The ink of the story pages and the intro, on light paper.
inline constexpr int kInkR = 115, kInkG = 109, kInkB = 85;

struct PageText {
  float x = 0, y = 0;
  int align = 0;        // 0 left at x, 1 centred on x
  int wrapWidth = 0;    // characters per line before a break (with wrap)
  int fontSize = 18;    // one of the game font's sizes
  bool wrap = false;    // without it only "|" breaks a line
  int lineGap = -1;     // added to the font's line height
  int r = kInkR, g = kInkG, b = kInkB;
};

// A text as a page shows it: the text and its place and style.
struct PlacedText {
  std::string text;
  PageText style;
};

// Draws `text` with DrawTextLines in the style's place, size and colour.
void DrawPageText(const std::string& text, const PageText& style);

// The rectangle the drawn text covers: from the left edge of its widest
// line to the right edge, from y to the bottom of its last line. Empty text
// gives a rectangle of no size at (x, y).
struct TextBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Inside(const TextBox& outer) const {
    return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
  }
  bool Overlaps(const TextBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Empty() const { return right <= left || bottom <= top; }
};
TextBox MeasurePageText(const std::string& text, const PageText& style, const platform::FontPtr& font);
