/*
 * Splits UTF-8 text into lines at "|" and, when asked, wraps them at a count of characters; draws
 * those lines; inserts "|" breaks every 66 characters; and adds sparkles to the shared particle
 * list. Decode and Encode convert between UTF-8 and code points, so every length and break
 * position counts characters, not bytes. TextLinesOf does the splitting for both paths of
 * DrawTextLines, so the count returned when nothing is drawn equals the number of lines drawn
 * otherwise.
 */
#include "gameplay/GameText.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Globals.h"
#include "gfx/DrawHelpers.h"
#include "gfx/Particle.h"
#include "gfx/Support.h"
#include "platform/Display.h"
#include "readers/Glimmer.h"

namespace {

// Texts are UTF-8; lengths and break positions count characters.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes: 3 from 0xF0 up, 2 from 0xE0, 1 from
    // 0xC0, and 0 for ASCII.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && c < 0xC0) extra = 0;   // a stray continuation byte stands for itself
    // The mask keeps the lead byte's payload bits: 0x1F for one continuation byte, 0x0F for two,
    // 0x07 for three.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    std::size_t j = 1;
    // Stops at the end of the string or at the first byte that is not a continuation byte, which
    // leaves j short of extra + 1.
    for (; j <= static_cast<std::size_t>(extra) && i + j < s.size(); ++j) {
      const auto d = static_cast<unsigned char>(s[i + j]);
      if ((d & 0xC0) != 0x80) break;
      cp = (cp << 6) | (d & 0x3F);
    }
    // For example, 0xC3 followed by 'A' stops with j == 1 instead of 2, so 0xC3 becomes a code
    // point of its own and 'A' is read on the next pass.
    if (j != static_cast<std::size_t>(extra) + 1) {   // a broken sequence: keep its first byte as it is
      cp = c;
      j = 1;
    }
    out.push_back(cp);
    i += j;
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  // The reserve is only a lower bound; code points of two to four bytes grow the string past it.
  out.reserve(s.size());
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> TextLinesOf(const std::string& utf8, int wrapWidth, bool wrap) {
  std::u32string text = Decode(utf8);
  // A negative width counts as 0, and 0 turns wrapping off: breakAt starts at 0, which no position
  // from 1 up ever equals.
  const long width = std::max(wrapWidth, 0);
  // breakAt is the 1-based character position where a wrapped line may end, and 0 means no break
  // is pending, so text no longer than the width never wraps its first line.
  long breakAt = (wrap && static_cast<long>(text.size()) > width) ? width : 0;
  // The trailing "|" makes the loop flush the last line. Text that already ends in "|" gets no
  // second one, so "a|" yields the one line "a", and empty text yields one empty line.
  if (text.empty() || text.back() != U'|') text.push_back(U'|');
  const long length = static_cast<long>(text.size());
  std::vector<std::string> lines;
  std::u32string line;
  for (long i = 1; i <= length; ++i) {
    const char32_t ch = text[static_cast<std::size_t>(i - 1)];
    if (ch != U'|' && i != breakAt) {
      line.push_back(ch);
    } else if (ch != U'|' && i == breakAt && ch != U' ') {
      line.push_back(ch);
      ++breakAt;   // the break waits for the end of the word
    } else {
      if (ch == U'|') {
        // After an explicit "|" the next break is width characters further on, unless the rest of
        // the text is shorter than the width.
        breakAt = (!wrap || length - i < width) ? 0 : i + width;
      } else {
        // A space at the break position stays at the end of the line, and the next break is
        // counted from it. With width 3, "ab cd ef" gives "ab ", "cd " and "ef".
        line.push_back(ch);
        breakAt = i + width;
      }
      lines.push_back(Encode(line));
      line.clear();
    }
  }
  return lines;
}

int DrawTextLines(const std::string& text, float x, float y, int align, int r, int g, int b, int wrapWidth,
                  const platform::FontPtr& font, int /*flagA*/, int /*flagB*/, int paletteIndex,
                  const TColorPtr& /*colour*/, bool wrap, int lineGap) {
  // A frame that reaches no pixels (headless runs, replays) only counts the lines.
  if (!platform::DrawingEnabled()) return static_cast<int>(TextLinesOf(text, wrapWidth, wrap).size());
  // The caller's font and colour are saved here and restored after the loop, so drawing a block
  // leaves them unchanged.
  const platform::FontPtr previousFont = platform::GetFont();
  int pr = 255, pg = 255, pb = 255;
  platform::GetColor(pr, pg, pb);
  platform::SetFont(font ? font : platform::DefaultFont());
  const int lineHeight = platform::FontHeight(font ? font : GameFont(22));
  if (paletteIndex == -1) platform::SetColor(r, g, b);
  else SetPaletteColour(paletteIndex);
  const auto lines = TextLinesOf(text, wrapWidth, wrap);
  int yOffset = 0;
  for (const auto& line : lines) {
    const int w = platform::TextWidth(platform::GetFont(), line);
    float lx = x;
    if (align == 1) lx = x - static_cast<float>(w / 2);
    else if (align == 2) lx = x + static_cast<float>(wrapWidth - w);
    platform::DrawText(line, lx, y + static_cast<float>(yOffset));
    yOffset += lineHeight + lineGap;
  }
  platform::SetColor(pr, pg, pb);
  platform::SetFont(previousFont);
  return static_cast<int>(lines.size());
}

// Each pass looks for the last space among the first 66 characters, cuts after it, appends "|" and
// drops the cut part. Text of 66 characters or fewer is returned whole; 70 characters with a space
// at position 60 become 60 characters, "|", then 10.
std::string WrapText66(const std::string& utf8) {
  constexpr std::size_t kWidth = 66;
  std::u32string text = Decode(utf8);
  std::u32string result;
  std::size_t lastSpace = 0;   // kept from one line to the next
  while (text.size() > kWidth) {
    for (std::size_t i = 1; i <= kWidth; ++i)
      if (text[i - 1] == U' ') lastSpace = i;
    const std::size_t cut = lastSpace == 0 ? kWidth : lastSpace;   // no space ever seen: cut hard
    result += text.substr(0, cut);
    result.push_back(U'|');
    text.erase(0, cut);
  }
  result += text;
  return Encode(result);
}

void EmitParticle(float x, float y, const TGameImagePtr& image, int spin) {
  // Any other spin value passes through unchanged.
  if (spin == -5) spin = gfx::RandomInt(0, 1) == 0 ? 1 : -1;
  // The shared particle list is created on first use.
  if (!GameParticles) GameParticles = std::make_shared<TParticleList>();
  const float dx = gfx::RandomReal(-2.0f, 2.0f);
  const float dy = gfx::RandomReal(-1.5f, 0.0f);
  const float rotSpeed = gfx::RandomReal(0.5f, 10.0f);
  const float scale = gfx::RandomReal(0.3f, 1.0f);
  GameParticles->AddNew(static_cast<int>(x), static_cast<int>(y), image, dx, dy, 0.01f, 2000, 1, spin, rotSpeed, scale,
                        0, 0, 0);
}

void EmitParticleBurst(float x, float y, const TGameImagePtr& image, int count, int spin) {
  // Density is the game's particle setting clamped to 0..100, or 100 without a game object. Count
  // 12 at setting 50 gives 6 sparkles, and count 7 gives 3, because 3.5 is truncated.
  const int density = Game ? std::clamp(Game->Particles, 0, 100) : 100;
  const int n = static_cast<int>(count * density / 100.0);
  for (int i = 0; i < n; ++i) EmitParticle(x, y, image, spin);
}
