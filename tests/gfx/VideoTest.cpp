// The drawing layer on the software canvas: blend modes, colour and alpha,
// frames and handles, scale and rotation, clipping, loading and pixel copies.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Canvas.h"
#include "TestPictures.h"
namespace platform::detail {
void NoteTexturesLost();   // platform-internal: the render device lost its textures
}
#include "support/TempFolder.h"

using testpics::Rgba;
using testsupport::TempFolder;
using namespace platform;

namespace {

TexturePtr Solid(int w, int h, Rgba c) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
  return CreateTexture(w, h, px.data(), false);
}

// Six 4x4 cells in a 3x2 grid: red, green, blue, yellow, cyan, magenta.
const std::vector<Rgba> kSix = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                                {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
constexpr uint32_t kSixRgb[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};

}  // namespace

using Video = CanvasTest;

TEST_F(Video, BlendModesOverBlue) {
  struct Case {
    Blend blend;
    uint32_t expected;
  } cases[] = {
      {Blend::Solid, 0xFF0000},   // alpha ignored
      {Blend::Alpha, 0x800080},   // half red over blue
      {Blend::Light, 0x8000FF},   // half red added to blue
  };
  auto red = Solid(4, 4, {255, 0, 0, 128});
  for (const auto& c : cases) {
    SetClearColor(0, 0, 255);
    Clear();
    SetBlend(c.blend);
    DrawImage(red, 10, 10);
    EXPECT_TRUE(NearRgb(Rgb(11, 11), c.expected)) << static_cast<int>(c.blend);
    EXPECT_EQ(Rgb(14, 14), 0x0000FFu);
  }
}

TEST_F(Video, ColourAndAlphaModulateImagesAndRectangles) {
  auto white = Solid(4, 4, {255, 255, 255, 255});
  SetColor(0, 255, 0);
  SetAlpha(0.5f);
  DrawImage(white, 0, 0);
  DrawRect(10, 0, 4, 4);
  EXPECT_TRUE(NearRgb(Rgb(1, 1), 0x008000));
  EXPECT_TRUE(NearRgb(Rgb(11, 1), 0x008000));
  // At full alpha a rectangle is its colour, and at any alpha the veil of
  // the screen fades darkens what is under it by that much.
  SetAlpha(1.0f);
  DrawRect(20, 0, 4, 4);
  EXPECT_EQ(Rgb(21, 1), 0x00FF00u);
  SetColor(0, 0, 0);
  SetAlpha(0.25f);
  DrawRect(20, 0, 4, 4);
  EXPECT_TRUE(NearRgb(Rgb(21, 1), 0x00BF00));
  SetAlpha(1.0f);
  SetBlend(Blend::Light);
  SetColor(255, 0, 0);
  DrawRect(20, 0, 4, 4);
  EXPECT_TRUE(NearRgb(Rgb(21, 1), 0xFFBF00)) << "added, not painted over";
}

TEST_F(Video, FramesAreCellsLeftToRightThenTopToBottomFromTheFirstCell) {
  TempFolder dir;
  const std::string file = dir.File("strip.png");
  ASSERT_TRUE(testpics::WritePng(file, 12, 8, testpics::Cells(3, 2, 4, 4, kSix)));
  auto t = LoadAnimTexture(file, 4, 4, 1, 0);   // cells 1..5
  ASSERT_TRUE(t);
  EXPECT_EQ(Info(t).frames, 5);
  EXPECT_EQ(Info(t).frameW, 4);
  for (int f = 0; f < 5; ++f) {
    DrawImage(t, 20.0f * static_cast<float>(f), 0, f);
    EXPECT_EQ(Rgb(20 * f + 1, 1), kSixRgb[f + 1]) << "frame " << f;
  }
  // Frames outside the strip draw nothing.
  Clear();
  DrawImage(t, 0, 0, -1);
  DrawImage(t, 0, 0, 5);
  EXPECT_EQ(Rgb(1, 1), 0u);
}

TEST_F(Video, AnimationStripCountsAreCutToThePicture) {
  TempFolder dir;
  const std::string file = dir.File("strip.png");
  ASSERT_TRUE(testpics::WritePng(file, 12, 8, testpics::Cells(3, 2, 4, 4, kSix)));
  EXPECT_EQ(Info(LoadAnimTexture(file, 4, 4, 4, 10)).frames, 2);
  EXPECT_FALSE(LoadAnimTexture(file, 4, 4, 6, 1));    // first cell past the end
  EXPECT_FALSE(LoadAnimTexture(file, 0, 4, 0, 1));    // no cell size
  EXPECT_FALSE(LoadAnimTexture(file, 13, 4, 0, 1));   // wider than the picture
  EXPECT_FALSE(LoadTexture(dir.File("missing.png")));
  dir.Write("broken.png", "\x89PNG\r\n\x1a\n garbage");
  EXPECT_FALSE(LoadTexture(dir.File("broken.png")));
}

TEST_F(Video, HandleLandsOnTheDrawingPositionAndCarriesScaleAndRotation) {
  // 20x10: left half red, right half green.
  std::vector<Rgba> px(200);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) px[static_cast<size_t>(y * 20 + x)] = x < 10 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
  std::vector<uint8_t> raw;
  for (auto p : px) raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
  auto t = CreateTexture(20, 10, raw.data(), false);

  MidHandle(t);   // (10, 5)
  DrawImage(t, 100, 100);
  EXPECT_EQ(Rgb(91, 96), 0xFF0000u);
  EXPECT_EQ(Rgb(108, 103), 0x00FF00u);
  EXPECT_EQ(Rgb(89, 100), 0u);

  Clear();
  SetScale(2, 2);
  DrawImage(t, 100, 100);   // 40x20 around (100, 100)
  EXPECT_EQ(Rgb(81, 91), 0xFF0000u);
  EXPECT_EQ(Rgb(118, 108), 0x00FF00u);
  EXPECT_EQ(Rgb(79, 100), 0u);

  Clear();
  SetScale(1, 1);
  SetHandle(t, 0, 0);
  SetRotation(90);   // clockwise about the handle: the picture now hangs down-left
  DrawImage(t, 100, 100);
  EXPECT_EQ(Rgb(95, 104), 0xFF0000u);
  EXPECT_EQ(Rgb(95, 115), 0x00FF00u);
  EXPECT_EQ(Rgb(105, 105), 0u);
}

TEST_F(Video, OriginShiftsAndViewportClipsEverything) {
  SetOrigin(5, 5);
  DrawRect(0, 0, 2, 2);
  EXPECT_EQ(Rgb(5, 5), 0xFFFFFFu);
  EXPECT_EQ(Rgb(4, 4), 0u);
  Clear();
  SetOrigin(0, 0);
  SetViewport(10, 10, 5, 5);
  DrawRect(0, 0, 100, 100);
  DrawImage(Solid(50, 50, {255, 0, 0, 255}), 0, 0);
  EXPECT_EQ(Rgb(9, 9), 0u);
  EXPECT_EQ(Rgb(15, 15), 0u);
  EXPECT_EQ(Rgb(10, 10), 0xFF0000u);
  ResetViewport();
  DrawRect(0, 0, 2, 2);
  EXPECT_EQ(Rgb(0, 0), 0xFFFFFFu);
}

TEST_F(Video, PartOfAFrameIsCutToTheFrame) {
  TempFolder dir;
  ASSERT_TRUE(testpics::WritePng(dir.File("s.png"), 12, 8, testpics::Cells(3, 2, 4, 4, kSix)));
  auto t = LoadAnimTexture(dir.File("s.png"), 4, 4, 0, 6);
  SetHandle(t, 2, 2);   // ignored by parts
  DrawImageRect(t, 10, 10, 2, 0, 100, 100, 1);   // right half of the green cell, nothing beyond it
  EXPECT_EQ(Rgb(10, 10), 0x00FF00u);
  EXPECT_EQ(Rgb(11, 13), 0x00FF00u);
  EXPECT_EQ(Rgb(12, 10), 0u);
  EXPECT_EQ(Rgb(10, 14), 0u);
}

TEST_F(Video, LinesPointsOutlines) {
  DrawLine(0, 0, 9, 0);
  DrawPoint(20, 20);
  DrawRect(30, 30, 5, 5, false);
  EXPECT_EQ(Rgb(9, 0), 0xFFFFFFu);
  EXPECT_EQ(Rgb(10, 0), 0u);
  EXPECT_EQ(Rgb(20, 20), 0xFFFFFFu);
  EXPECT_EQ(Rgb(34, 34), 0xFFFFFFu);
  EXPECT_EQ(Rgb(32, 32), 0u);
}

TEST_F(Video, PixelCopySurvivesLostTextures) {
  TempFolder dir;
  std::vector<Rgba> px = {{255, 255, 255, 255}, {10, 20, 30, 255}, {0, 0, 0, 0}, {1, 2, 3, 4}};
  ASSERT_TRUE(testpics::WritePng(dir.File("p.png"), 2, 2, px));
  auto t = LoadTexture(dir.File("p.png"));
  ASSERT_TRUE(t);
  EXPECT_EQ(TexturePixel(t, 1, 0), 0xFF0A141Eu);
  EXPECT_EQ(TexturePixel(t, 1, 1), 0x04010203u);
  EXPECT_EQ(TexturePixel(t, 2, 0), 0u);
  DrawImage(t, 0, 0);
  detail::NoteTexturesLost();
  Clear();
  DrawImage(t, 0, 0);
  EXPECT_EQ(Rgb(1, 0), 0x0A141Eu);
}

TEST_F(Video, ColourKeyOnlyForPicturesWithoutAlpha) {
  TempFolder dir;
  std::vector<Rgba> px = {{255, 255, 255, 255}, {255, 0, 0, 255}};
  ASSERT_TRUE(testpics::WritePng(dir.File("rgb.png"), 2, 1, px, false));
  ASSERT_TRUE(testpics::WritePng(dir.File("rgba.png"), 2, 1, px, true));
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("rgb.png"), 3, 0xFFFFFF), 0, 0), 0u);
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("rgb.png"), -1, 0xFFFFFF), 0, 0), 0xFFFFFFFFu);
  // A picture without alpha is wholly opaque.
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("rgb.png"), -1, 0xFFFFFF), 1, 0), 0xFFFF0000u);
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("rgba.png"), 3, 0xFFFFFF), 0, 0), 0xFFFFFFFFu);
}

TEST_F(Video, KeptPicturesComeBackAsFirstDecodedUntilForgotten) {
  TempFolder dir;
  const std::vector<Rgba> red = {{255, 0, 0, 255}, {255, 255, 255, 255}};
  const std::vector<Rgba> blue = {{0, 0, 255, 255}, {255, 255, 255, 255}};
  ASSERT_TRUE(testpics::WritePng(dir.File("p.png"), 2, 1, red, false));
  KeepDecodedPictures(true);
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("p.png")), 0, 0), 0xFFFF0000u);
  // The colour key is part of what is kept: keyed and plain loads differ.
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("p.png"), 3, 0xFFFFFF), 1, 0), 0u);
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("p.png"), -1), 1, 0), 0xFFFFFFFFu);
  ASSERT_TRUE(testpics::WritePng(dir.File("p.png"), 2, 1, blue, false));
  auto kept = LoadTexture(dir.File("p.png"));
  auto frames = LoadAnimTexture(dir.File("p.png"), 1, 1);
  EXPECT_EQ(TexturePixel(kept, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(TexturePixel(frames, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(Info(frames).frames, 2);
  KeepDecodedPictures(false);
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("p.png")), 0, 0), 0xFF0000FFu);
  EXPECT_EQ(TexturePixel(kept, 0, 0), 0xFFFF0000u);   // a loaded picture keeps its pixels
}

TEST(VideoHeadless, NothingDrawsOnFramesThatAreNotDrawn) {
  // Measuring and state work without a renderer; drawing is a no-op.
  platform::SetColor(1, 2, 3);
  int r = 0, g = 0, b = 0;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 6);
  platform::DrawRect(0, 0, 10, 10);
  platform::ResetState();
}

namespace {

// A 160x160 picture (large enough to be drawn by its visible parts): a clear
// band at the left, a half-transparent band at the top, rounded-off clear
// corners at the bottom right, and solid pixels of changing colour elsewhere.
std::vector<uint8_t> PanelPixels() {
  std::vector<uint8_t> px;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      uint8_t a = 255;
      if (x < 20) a = 0;
      else if (y < 37) a = 128;
      else if (x > 150 && y > 150) a = 0;
      px.insert(px.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y + 60), static_cast<uint8_t>(200 - y), a});
    }
  return px;
}

// What an alpha blend of the panel's pixel over `under` gives.
uint32_t Blended(const std::vector<uint8_t>& px, int x, int y, uint32_t under, Rgba colour, float alpha) {
  const uint8_t* p = &px[static_cast<size_t>(y * 160 + x) * 4];
  const float a = static_cast<float>(p[3]) / 255.0f * alpha;
  const auto mix = [&](int src, int mod, int dst) {
    return static_cast<uint32_t>(std::lround(static_cast<float>(src * mod) / 255.0f * a + static_cast<float>(dst) * (1 - a)));
  };
  return mix(p[0], colour.r, testpics::R(under)) << 16 | mix(p[1], colour.g, testpics::G(under)) << 8 |
         mix(p[2], colour.b, testpics::B(under));
}

}  // namespace

// Solid pixels are copied without blending where that changes nothing; a
// drawing with less than full alpha, a colour or parts that are not solid
// must still come out exactly as a blend.
TEST_F(Video, SolidPartsOfPicturesLookExactlyAsBlended) {
  const auto px = PanelPixels();
  auto panel = CreateTexture(160, 160, px.data(), false);
  struct Case {
    Rgba colour;
    float alpha;
  } cases[] = {{{255, 255, 255, 255}, 1.0f}, {{255, 255, 255, 255}, 0.5f}, {{255, 128, 0, 255}, 1.0f}};
  for (const auto& c : cases) {
    SetClearColor(0, 0, 255);
    Clear();
    SetColor(250, 240, 10);
    DrawRect(0, 0, 400, 150);   // the picture's top half lies over yellow, the rest over blue
    SetColor(c.colour.r, c.colour.g, c.colour.b);
    SetAlpha(c.alpha);
    DrawImage(panel, 100, 100);
    ResetState();
    int wrong = 0;
    for (int y = 0; y < 160; y += 3)
      for (int x = 0; x < 160; x += 3) {
        const uint32_t under = 100 + y < 150 ? 0xFAF00Au : 0x0000FFu;
        if (!NearRgb(Rgb(100 + x, 100 + y), Blended(px, x, y, under, c.colour, c.alpha))) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "alpha " << c.alpha << " colour " << int(c.colour.g);
  }
  // A small solid frame at half alpha still lets the blue through.
  SetClearColor(0, 0, 255);
  Clear();
  SetAlpha(0.5f);
  DrawImage(Solid(4, 4, {255, 0, 0, 255}), 10, 10);
  EXPECT_TRUE(NearRgb(Rgb(11, 11), 0x800080));
}

TEST_F(Video, OpaqueAreaHoldsOnlySolidPixels) {
  const auto px = PanelPixels();
  auto panel = CreateTexture(160, 160, px.data(), false);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(OpaqueArea(panel, 0, x, y, w, h));
  for (int py = y; py < y + h; ++py)
    for (int px_ = x; px_ < x + w; ++px_) ASSERT_EQ(px[static_cast<size_t>(py * 160 + px_) * 4 + 3], 255) << px_ << "," << py;
  // Most of the solid middle (x 20..159, y 37..159), to the 16-pixel blocks it is measured in.
  EXPECT_GE(w * h, 100 * 100);
  EXPECT_FALSE(OpaqueArea(Solid(4, 4, {0, 0, 0, 0}), 0, x, y, w, h));
  EXPECT_FALSE(OpaqueArea(panel, 1, x, y, w, h));
  EXPECT_FALSE(OpaqueArea(nullptr, 0, x, y, w, h));
}
