// Image fonts: glyph coverage of the six languages, kerning, widths and drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Canvas.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

FontPtr TestFont(int size) {
  static FontPtr cache[128];
  if (!cache[size]) cache[size] = LoadFont(kFontFile, size);
  return cache[size];
}

std::vector<uint32_t> Codepoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace

class Fonts : public CanvasTest {
 protected:
  void SetUp() override {
    if (!TestFont(20)) GTEST_SKIP() << "no DejaVu font on this machine";
    CanvasTest::SetUp();
  }
};

TEST_F(Fonts, EveryLetterOfTheSixLanguagesHasAGlyph) {
  const std::string letters[] = {
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
      "áéíóúàèëïöüÁÉÍÓÚÀÈËÏÖÜĳĲ",                 // nl
      "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»",        // fr
      "äöüßÄÖÜẞ„“",                               // de
      "àèéìíîòóùúÀÈÉÌÍÎÒÓÙÚ",                     // it
      "áéíñóúüÁÉÍÑÓÚÜ¿¡ºª",                       // es
      "‘’“”–—…€",
  };
  const auto font = TestFont(20);
  for (const auto& line : letters)
    for (uint32_t cp : Codepoints(line)) EXPECT_TRUE(HasGlyph(font, cp)) << "U+" << std::hex << cp;
  EXPECT_FALSE(HasGlyph(font, 0x4E2D));   // not in the atlas: measured 0, drawn as nothing
  EXPECT_EQ(TextWidth(font, "\xE4\xB8\xAD"), 0);
}

TEST_F(Fonts, WidthIsTheSumOfAdvancesWithKerning) {
  const auto font = TestFont(20);
  const int a = TextWidth(font, "A"), v = TextWidth(font, "V");
  EXPECT_GT(a, 0);
  EXPECT_EQ(TextWidth(font, "AV"), a + v + KerningBetween(font, 'A', 'V'));
  EXPECT_LT(KerningBetween(font, 'A', 'V'), 0) << "the font's kerning table is used";
  EXPECT_EQ(TextWidth(font, ""), 0);
  // A broken UTF-8 byte is skipped, not read past the end.
  EXPECT_EQ(TextWidth(font, std::string("A\xC3", 2)), a);
  // Sizes scale the metrics.
  EXPECT_GT(FontHeight(TestFont(40)), FontHeight(font) * 3 / 2);
  EXPECT_GT(TextWidth(TestFont(40), "Glimmer"), TextWidth(font, "Glimmer") * 3 / 2);
}

TEST_F(Fonts, TextDrawsInTheCurrentColourInsideItsBox) {
  const auto font = TestFont(20);
  SetFont(font);
  SetColor(255, 0, 0);
  DrawText("Il", 100, 100);
  const int w = TextWidth(font, "Il"), h = FontHeight(font);
  int lit = 0;
  for (int y = 95; y < 100 + h + 5; ++y)
    for (int x = 95; x < 100 + w + 5; ++x) {
      const uint32_t p = Rgb(x, y);
      if (p == 0) continue;
      EXPECT_TRUE(x >= 100 && x < 100 + w + 1 && y >= 100 && y < 100 + h) << x << "," << y;
      EXPECT_EQ(p & 0x00FFFF, 0u) << "only red";
      ++lit;
    }
  EXPECT_GT(lit, 40);
}

// Letters reach the atlas as texts first draw them, and the atlas grows on
// the way: a word drawn before and after many other letters looks the same,
// and the same as from a font that never drew anything else.
TEST_F(Fonts, LettersDrawnLaterLookTheSameAsLettersDrawnFirst) {
  std::string everything;
  for (uint32_t cp = 0x21; cp < 0x17F; ++cp)
    if (cp < 0x7F || cp >= 0xA1) {
      if (cp < 0x80) everything += static_cast<char>(cp);
      else everything += {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    }
  everything += "\xE2\x80\x9E\xE2\x82\xAC";   // „€
  const auto picture = [](const FontPtr& font, const std::string& text) {
    Clear();
    SetFont(font);
    SetColor(255, 255, 255);
    DrawText(text, 10, 10);
    std::vector<uint32_t> px;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 300; ++x) px.push_back(Rgb(x, y));
    return px;
  };
  const auto one = LoadFont(kFontFile, 60), first = LoadFont(kFontFile, 60), later = LoadFont(kFontFile, 60);
  ASSERT_TRUE(one && first && later);
  const std::string word = "Ag\xC3\x9F";
  const auto fresh = picture(one, word);
  EXPECT_GT(std::count_if(fresh.begin(), fresh.end(), [](uint32_t p) { return p != 0; }), 500);
  // "A" is in the atlas and on the screen before the rest come and grow it.
  picture(first, "A");
  picture(first, everything);
  EXPECT_EQ(picture(first, word), fresh);
  picture(later, everything);
  EXPECT_EQ(picture(later, word), fresh);
  // A letter that fits the atlas as it stands reaches the drawn copy too.
  const auto two = LoadFont(kFontFile, 60), added = LoadFont(kFontFile, 60);
  const auto il = picture(two, "Il");
  picture(added, "I");
  EXPECT_EQ(picture(added, "Il"), il);
  EXPECT_EQ(TextWidth(later, word), TextWidth(one, word));
}

TEST_F(Fonts, MissingFilesAndSizesGiveNoFontAndTheDefaultNeverFails) {
  EXPECT_FALSE(LoadFont("/no/such/font.ttf", 20));
  EXPECT_FALSE(LoadFont(kFontFile, 0));
  testsupport::TempFolder dir;
  dir.Write("bad.ttf", "not a font");
  EXPECT_FALSE(LoadFont(dir.File("bad.ttf"), 20));
  ASSERT_TRUE(DefaultFont());
  SetFont(nullptr);
  EXPECT_EQ(GetFont(), DefaultFont());
  DrawText("default", 0, 0);
}
