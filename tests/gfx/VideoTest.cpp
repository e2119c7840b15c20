// The drawing layer on the software canvas: blend modes, colour and alpha,
// frames and handles, scale and rotation, clipping, loading and pixel copies.
#include <gtest/gtest.h>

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
  EXPECT_EQ(TexturePixel(LoadTexture(dir.File("rgba.png"), 3, 0xFFFFFF), 0, 0), 0xFFFFFFFFu);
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
