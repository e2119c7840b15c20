// Text functions: splitting, wrapping, alignment with rounding and scale,
// shadows, labels; the small text and number helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Canvas.h"
#include "gfx/DrawHelpers.h"
#include "gfx/Label.h"
#include "gfx/Text.h"

using Lines = std::vector<std::string>;

namespace {

// The font is loaded once; it is null when the file is absent, which makes the Text fixture skip.
platform::FontPtr Font20() {
  static auto f = platform::LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 20);
  return f;
}

// Leftmost and rightmost lit columns of the canvas in rows y0..y1 (-1 when none).
std::pair<int, int> LitColumns(int y0, int y1) {
  int left = -1, right = -1;
  // A pixel is lit when any of its low 24 bits is set. The row scan of a column stops at its first
  // lit pixel; left keeps the first lit column and right ends on the last.
  for (int x = 0; x < 800; ++x)
    for (int y = y0; y <= y1; ++y)
      if (platform::ReadPixel(x, y) & 0xFFFFFF) {
        if (left < 0) left = x;
        right = x;
        break;
      }
  return {left, right};
}

}  // namespace

// By the table, CRLF and LF end lines but a lone CR stays in the text. A trailing newline adds no
// empty line, and empty text has no lines.
TEST(SplitLines, Table) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"a\r\n\r\nb", {"a", "", "b"}}, {"a\n", {"a"}},          {"", {}},
      {"\n", {""}},                   {"a\rb\nc", {"a\rb", "c"}}, {"one", {"one"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextHelpers, BeforeAfterRoundClampIndex) {
  EXPECT_EQ(TextBefore("word", " "), "word");
  EXPECT_EQ(TextAfter("word", " "), "");
  EXPECT_EQ(TextAfter("one two three", " "), "two three");
  EXPECT_EQ(TextBefore("a=b=c", "="), "a");
  // Halves round toward positive infinity (2.5 to 3, -2.5 to -2). A value past int range gives
  // INT_MAX, and NaN gives 0.
  struct R {
    float in;
    int out;
  } rounds[] = {{2.5f, 3}, {-2.5f, -2}, {-0.5f, 0}, {0.49f, 0}, {1e20f, INT_MAX}, {NAN, 0}};
  for (const auto& r : rounds) EXPECT_EQ(RoundToInt(r.in), r.out) << r.in;
  for (auto [in, out] : {std::pair{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {101, 100}}) {
    int v = in;
    ClampPercent(v);
    EXPECT_EQ(v, out);
  }
  // A list with both B and b gives index 2 for b, not 1. An empty pad string pads nothing.
  EXPECT_EQ(ListIndexOfText({}, "x"), -1);
  EXPECT_EQ(ListIndexOfText({"a", "B", "b"}, "b"), 2);
  EXPECT_EQ(PadLeftZeros("7", 3), "007");
  EXPECT_EQ(PadRight("ab", 5, "."), "ab...");
  EXPECT_EQ(PadRight("ab", 5, ""), "ab");
}

class Text : public CanvasTest {
 protected:
  // The test skips before canvas setup when the font is missing. Every test starts with that font,
  // a 1, 1 shadow at 0.5 and TextAlpha 1.
  void SetUp() override {
    if (!Font20()) GTEST_SKIP() << "no DejaVu font";
    CanvasTest::SetUp();
    platform::SetFont(Font20());
    SetTextShadow(1, 1, 0.5f);
    TextAlpha = 1;
  }
  float W(const std::string& s) { return TextWidthOf(s); }
};

TEST_F(Text, WrapTable) {
  // A space's width is what two words plus a space measure beyond the two words. The second case's
  // width is exactly that sum, so a fit touching the limit still counts.
  const float word = W("wrap"), space = W("wrap wrap") - 2 * word;
  ASSERT_GT(space, 0);
  struct Case {
    Lines in;
    float width;
    Lines out;
  } cases[] = {
      {{"wrap wrap wrap"}, word, {"wrap", "wrap", "wrap"}},              // narrower than two words
      {{"wrap wrap wrap"}, 2 * word + space, {"wrap wrap", "wrap"}},     // exactly two words fit
      {{"wrap  wrap", "", "wrap"}, 1000, {"wrap wrap", "", "wrap"}},    // blank lines stay, doubles go
      {{"wrap    wrap   wrap"}, 1000, {"wrap wrap wrap"}},              // longer runs collapse too
      {{"supercalifragilistic wrap"}, word, {"supercalifragilistic", "wrap"}},   // long word alone
      {{"wrap"}, 0, {"wrap"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.in, c.width), c.out) << c.in[0] << " @ " << c.width;
  // Accented words are measured by their glyphs.
  EXPECT_EQ(WrapText({"Größe Ñandú Œuvre ĳs"}, W("Größe Ñandú")), (Lines{"Größe Ñandú", "Œuvre ĳs"}));
}

TEST_F(Text, AlignmentRoundingAndScale) {
  const std::string t = "Glimmer";
  const float w = W(t);
  DrawTextAt(t, 0, 10, 0, 1);
  // Drawing at x 0 puts the first lit column at the glyph bearing, and each expected edge adds
  // that bearing times sx. Centred text starts at x - w * sx / 2 rounded, so with sx 2 it shifts
  // by the whole w. Right-aligned text at 200.6 starts at 201 - w, with x rounded first.
  const int bearing = LitColumns(10, 40).first;   // the first glyph's left side bearing
  struct Case {
    int align;
    float x, sx;
    float expectLeft;
  } cases[] = {
      {0, 10.6f, 1, 11},
      {1, 400, 1, std::floor(400 - w / 2 + 0.5f)},
      {2, 200.6f, 1, 201 - w},
      {1, 400, 2, std::floor(400 - w + 0.5f)},
      {2, 400, 2, 400 - w},   // right alignment ignores the scale
  };
  for (const auto& c : cases) {
    platform::Clear();
    platform::SetScale(c.sx, c.sx);
    DrawTextAligned(t, c.x, 100, 0, c.align, 1);
    platform::SetScale(1, 1);
    EXPECT_NEAR(LitColumns(80, 160).first, c.expectLeft + static_cast<float>(bearing) * c.sx, 1.01)
        << "align " << c.align << " scale " << c.sx;
  }
  platform::Clear();
  DrawTextAligned(t, 400, 100, 0, 3, 1);
  EXPECT_EQ(LitColumns(80, 160).first, -1) << "unknown alignment draws nothing";
}

TEST_F(Text, ShadowIsDrawnFirstAndStateComesBack) {
  platform::SetClearColor(255, 255, 255);
  platform::Clear();
  platform::SetColor(255, 0, 0);
  platform::SetBlend(platform::Blend::Light);
  SetTextShadow(3, 3, 1.0f);
  DrawTextAt("I", 100, 100, 1, 1);
  // Under the light blend, red over white stays white, so pure red needs the black shadow beneath
  // it and shows the shadow went down first.
  int shadowOnly = 0, red = 0;
  for (int y = 95; y < 130; ++y)
    for (int x = 95; x < 120; ++x) {
      const uint32_t p = Rgb(x, y);
      if (p == 0x000000) ++shadowOnly;
      if (p == 0xFF0000) ++red;
    }
  EXPECT_GT(shadowOnly, 5);
  EXPECT_GT(red, 20);
  int r = 0, g = 0, b = 0;
  platform::GetColor(r, g, b);
  // This packs the channels into one number: 255, 0, 0 gives 255000000.
  EXPECT_EQ(r * 1000000 + g * 1000 + b, 255000000);
  EXPECT_EQ(platform::GetBlend(), platform::Blend::Light);
}

TEST_F(Text, LabelWrapsToLinesOfFontHeightAndInvisibleOnesDrawNothing) {
  auto label = TLabel::CreateSpecial("wrap wrap wrap\nwrap", 10, 20, 0, static_cast<int>(W("wrap wrap")));
  label->ImageFont = Font20();
  // At the width of "wrap wrap", the first source line splits in two and the line after the
  // newline stays whole, giving three lines.
  label->PreCalcWordWrap();
  EXPECT_EQ(label->TextArray, (Lines{"wrap wrap", "wrap", "wrap"}));
  EXPECT_EQ(label->LineGap, platform::FontHeight(Font20()));
  EXPECT_EQ(label->CalcHeight(), static_cast<float>(3 * label->LineGap));

  // An invisible label returns 0 and keeps the colour and alpha set before it. A visible one
  // returns 1 and leaves alpha at 1.
  label->Visible = 0;
  platform::SetColor(1, 2, 3);
  platform::SetAlpha(0.25f);
  EXPECT_EQ(label->Draw(0, 0), 0);
  int r = 0, g = 0, b = 0;
  platform::GetColor(r, g, b);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(platform::GetAlpha(), 0.25f);
  label->Visible = 1;
  EXPECT_EQ(label->Draw(0, 0), 1);
  EXPECT_EQ(platform::GetAlpha(), 1.0f);
  EXPECT_NE(LitColumns(20, 20 + 3 * label->LineGap).first, -1);
}
