/*
 * Draws and measures page texts from the same style fields and line breaking, so the size checks
 * and the screen agree.
 */
#include "screens/PageText.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameText.h"
#include "readers/Glimmer.h"

void DrawPageText(const std::string& text, const PageText& s) {
  DrawTextLines(text, s.x, s.y, s.align, s.r, s.g, s.b, s.wrapWidth, GameFont(s.fontSize), 0, 0, -1, nullptr, s.wrap,
                s.lineGap);
}

TextBox MeasurePageText(const std::string& text, const PageText& s, const platform::FontPtr& font) {
  const int x = static_cast<int>(std::floor(s.x));
  const int y = static_cast<int>(std::floor(s.y));
  // Starts as an empty box at the floored position; it is returned unchanged when there are no
  // lines.
  TextBox box{x, y, x, y};
  const auto lines = TextLinesOf(text, s.wrapWidth, s.wrap);
  if (lines.empty()) return box;
  const int height = platform::FontHeight(font);
  bool first = true;
  for (const auto& line : lines) {
    const int w = platform::TextWidth(font, line);
    // Blank lines do not widen the box, but they still count towards its height below.
    if (w == 0) continue;
    // The same placement as DrawTextLines.
    int left = x;
    if (s.align == 1) left = x - w / 2;
    else if (s.align == 2) left = x + s.wrapWidth - w;
    box.left = first ? left : std::min(box.left, left);
    box.right = first ? left + w : std::max(box.right, left + w);
    first = false;
  }
  const int n = static_cast<int>(lines.size());
  // With 3 lines, a font height of 20 and a line gap of -1, the bottom is y + 2 * 19 + 20 = y +
  // 58.
  box.bottom = y + (n - 1) * (height + s.lineGap) + height;
  return box;
}
