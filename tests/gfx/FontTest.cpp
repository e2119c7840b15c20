// Image fonts: glyph coverage of the six languages, kerning, widths and drawing.
#include <gtest/gtest.h>

#include <string>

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
