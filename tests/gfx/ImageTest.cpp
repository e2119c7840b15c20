// Game images and the image bank: names, file resolution, handles, frame
// sizes, fatal look-ups; image parts and drawing helpers on the canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include "Canvas.h"
#include "TestPictures.h"
#include "gfx/DrawHelpers.h"
#include "gfx/ImageBank.h"
#include "gfx/Shadow.h"
#include "gfx/Sprite.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

using testpics::Rgba;
using testsupport::TempFolder;

namespace {

// One opaque red colour, used to fill the test pictures.
const std::vector<Rgba> kRed = {{255, 0, 0, 255}};

struct Bank : CanvasTest {
  TempFolder dir;
  TImageBank bank;
  void SetUp() override {
    CanvasTest::SetUp();
    // The path has no trailing slash here; SetPath adds one, as BankPath shows.
    bank.SetPath(dir.Path() + "gfx");
    ASSERT_TRUE(platform::CreateFolders(dir.Path() + "gfx"));
  }
  void Picture(const std::string& file, int w, int h) {
    // Writes a solid red w×h PNG under gfx/, the folder the bank reads from.
    ASSERT_TRUE(testpics::WritePng(dir.Path() + "gfx/" + file, w, h, testpics::Cells(1, 1, w, h, kRed)));
  }
};

}  // namespace

TEST(BankPath, SeparatorRules) {
  TImageBank b;
  // A path that already ends in a backslash is kept as it is, one without a separator gets "/"
  // appended, and an empty path becomes "/".
  b.SetPath("data\\graphics\\");
  EXPECT_EQ(b.Path, "data\\graphics\\");
  b.SetPath("data/graphics");
  EXPECT_EQ(b.Path, "data/graphics/");
  b.SetPath("");
  EXPECT_EQ(b.Path, "/");
  // NextPowerOfTwo returns 1 for 0 and leaves exact powers unchanged.
  EXPECT_EQ(NextPowerOfTwo(0), 1);
  EXPECT_EQ(NextPowerOfTwo(48), 64);
  EXPECT_EQ(NextPowerOfTwo(64), 64);
}

TEST_F(Bank, NamesExtensionsAndHandles) {
  Picture("potion_yellow.png", 25, 17);
  Picture("photo.v2.jpg.png", 4, 4);   // only the last dot counts
  Picture("b_slider.png", 4, 4);
  auto potion = bank.Load("potion_yellow", "", -1, 1);
  // Names are upper-cased, and Find matches them in any case.
  EXPECT_EQ(potion->name, "POTION_YELLOW");
  // The halves are integer halves, 25/2 = 12 and 17/2 = 8, and the mid-handle sits at the half
  // width.
  EXPECT_EQ(potion->w2, 12.0f);
  EXPECT_EQ(potion->h2, 8.0f);
  EXPECT_EQ(platform::Info(potion->image).handleX, 12.0f);
  EXPECT_EQ(bank.Find("potion_yellow"), potion);
  EXPECT_EQ(bank.Find("POTION_YELLOW"), potion);
  // The second argument replaces the name taken from the file.
  auto renamed = bank.Load("photo.v2.jpg.png", "Snap", -1, 1);
  EXPECT_EQ(renamed->name, "SNAP");
  auto noMid = bank.LoadNoMid("b_slider", "", -1);
  EXPECT_EQ(noMid->midhandled, 0);
  EXPECT_EQ(platform::Info(noMid->image).handleX, 0.0f);
  // FindTImage returns null for an unknown name, while Find ends the program, as the death test
  // shows.
  EXPECT_EQ(bank.FindTImage("nothing"), nullptr);
  EXPECT_EQ(bank.FindTImage("b_SLIDER"), noMid->image);
  // The first of two with one name wins.
  bank.Load("b_slider", "potion_yellow", -1, 1);
  EXPECT_EQ(bank.Find("potion_yellow"), potion);
}

TEST_F(Bank, AnimationSheetsGiveCellSizedFrames) {
  ASSERT_TRUE(testpics::WritePng(dir.Path() + "gfx/footsteps.png", 96, 96,
                                 testpics::Cells(2, 2, 48, 48, {{255, 0, 0, 255}, {0, 255, 0, 255}})));
  // Four 48x48 cells from a 96x96 sheet: w is one cell and w2 is half of it.
  auto steps = bank.LoadAnim("footsteps", 48, 48, 0, 4, -1, 1);
  EXPECT_EQ(steps->name, "FOOTSTEPS");
  EXPECT_EQ(steps->w, 48);
  EXPECT_EQ(steps->w2, 24.0f);
  EXPECT_EQ(steps->Frames(), 4);
  EXPECT_EQ(platform::Info(steps->image).handleY, 24.0f);
  // 48·4·48·4 = 36864 for RAM; for VRAM each 48 is rounded up by NextPowerOfTwo to 64, giving
  // 64·4·64·4 = 65536.
  EXPECT_EQ(steps->CalcRAM(), 48 * 4 * 48 * 4);
  EXPECT_EQ(steps->CalcVRAM(), 64 * 4 * 64 * 4);
  EXPECT_EQ(bank.LoadAnim("footsteps", 48, 48, 0, 4, -1, 2)->midhandled, 0) << "only 1 mid-handles";
}

TEST_F(Bank, ResizedLoadHasTheAskedSize) {
  Picture("piece.png", 10, 10);
  TGameImageNew img;
  img.LoadAndResize(dir.Path() + "gfx/piece.png", 30, 7, -1, 0);
  EXPECT_EQ(img.w, 30);
  EXPECT_EQ(img.h, 7);
  // Pixels read back as 0xAARRGGBB, so the far corner (29, 6) being opaque red shows that the
  // stretch fills the asked size.
  EXPECT_EQ(platform::TexturePixel(img.image, 29, 6), 0xFFFF0000u);
}

TEST_F(Bank, ResizedPicturesAreSharedByFileAndSizeAndFollowTheFile) {
  Picture("piece.png", 10, 10);
  TGameImageNew a, b, c, d;
  a.LoadAndResize(dir.Path() + "gfx/piece.png", 30, 7, -1, 0);
  b.LoadAndResize(dir.Path() + "gfx/piece.png", 30, 7, -1, 0);
  c.LoadAndResize(dir.Path() + "gfx/piece.png", 31, 7, -1, 0);
  // The same file at the same size shares one texture; a width of 31 gets its own.
  EXPECT_EQ(a.image, b.image);
  EXPECT_NE(a.image, c.image);
  EXPECT_EQ(c.w, 31);
  // The same name with other contents is another picture.
  ASSERT_TRUE(testpics::WritePng(dir.Path() + "gfx/piece.png", 10, 10,
                                 testpics::Cells(1, 1, 10, 10, {{0, 0, 255, 255}})));
  d.LoadAndResize(dir.Path() + "gfx/piece.png", 30, 7, -1, 0);
  // After the file turns blue, a new load sees blue while the earlier texture stays red, so
  // sharing follows the file's contents and not only its name.
  EXPECT_EQ(platform::TexturePixel(d.image, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(platform::TexturePixel(a.image, 0, 0), 0xFFFF0000u);
}

using BankDeathTest = Bank;

TEST_F(BankDeathTest, MissingNamesAndFilesStopTheProgram) {
  // Each death statement runs in a child process, so its chdir never moves the parent's working
  // folder.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Copied for the children; a failed chdir exits with 9, which cannot match the expected code 1.
  const std::string folder = dir.Path();
  // The error log lands in the current folder: keep it in the temporary one.
  EXPECT_EXIT(
      {
        if (chdir(folder.c_str()) != 0) std::exit(9);
        bank.Find("ghost");
      },
      ::testing::ExitedWithCode(1), "Image 'GHOST' was not found in the ImageBank");
  EXPECT_EXIT(
      {
        if (chdir(folder.c_str()) != 0) std::exit(9);
        bank.Load("absent", "", -1, 1);
      },
      ::testing::ExitedWithCode(1), "Error loading bitmap .*gfx/absent.png");
  EXPECT_EXIT(
      {
        if (chdir(folder.c_str()) != 0) std::exit(9);
        bank.LoadAnim("absent", 48, 48, 0, 4, -1, 1);
      },
      ::testing::ExitedWithCode(1), "Error loading anim bitmap .*gfx/absent.png");
}

TEST_F(Bank, ImagePartHonoursTheHandleAndStopsAtTheImageEdge) {
  Picture("bar.png", 20, 4);
  auto bar = bank.Load("bar", "", -1, 1);   // handle (10, 2)
  // bar is 20x4 with its handle at (10, 2), so drawing at (110, 102) puts its top-left corner at
  // (100, 100); the 500-wide source part is cut at the image's 20 columns, which lights x 100–119
  // only.
  DrawImagePart(bar->image, 110, 102, 0, 0, 500, 4, 0);
  EXPECT_EQ(Rgb(100, 100), 0xFF0000u);
  EXPECT_EQ(Rgb(119, 103), 0xFF0000u);
  EXPECT_EQ(Rgb(120, 100), 0u);
  EXPECT_EQ(Rgb(99, 100), 0u);
}

TEST_F(Bank, OutlinesShadowsDimming) {
  DrawRectOutline(10, 10, 1, 1);
  EXPECT_EQ(Rgb(10, 10), 0xFFFFFFu);
  EXPECT_EQ(Rgb(11, 10), 0u);
  // A full-screen outline lights the last column, 799, and the last row, 599, and leaves column
  // 798 inside it dark.
  DrawRectOutline(0, 0, 800, 600);
  EXPECT_EQ(Rgb(799, 300), 0xFFFFFFu);
  EXPECT_EQ(Rgb(400, 599), 0xFFFFFFu);
  EXPECT_EQ(Rgb(798, 300), 0u);
  DrawRectOutline(50, 50, 0, 5);   // nothing, and no stray pixel
  EXPECT_EQ(Rgb(50, 50), 0u);

  platform::Clear();
  auto shadow = TShadow::Create(4, 4, 1.0f);
  platform::SetColor(0, 0, 255);
  platform::SetClearColor(255, 255, 255);
  platform::Clear();
  // The rectangle covers 100–109 and its shadow is offset by 4 at full alpha, so (112, 112) lies
  // only in the shadow and reads black, while (101, 101) is the blue fill.
  DrawRectWithShadow(100, 100, 10, 10, shadow.get());
  EXPECT_EQ(Rgb(112, 112), 0u);
  EXPECT_EQ(Rgb(101, 101), 0x0000FFu);

  Picture("tile.png", 4, 4);
  auto tile = bank.LoadNoMid("tile", "", -1);
  DimScreen(0.5f);
  // Black at half alpha over the white background gives about 0x80 per channel, within NearRgb's
  // default tolerance of 2.
  EXPECT_TRUE(NearRgb(Rgb(300, 300), 0x808080));
  platform::DrawImage(tile->image, 300, 300);
  EXPECT_EQ(Rgb(301, 301), 0xFF0000u) << "colour and alpha are back after dimming";
  for (int i : {1, 6, 8}) {
    SetPaletteColour(i);
    platform::DrawPoint(static_cast<float>(500 + i), 500);
  }
  // Index 9 leaves colour 8 in place, so x = 510 matches x = 508.
  SetPaletteColour(9);   // unchanged
  platform::DrawPoint(510, 500);
  EXPECT_EQ(Rgb(506, 500), 0xFFB5B5u);
  EXPECT_EQ(Rgb(508, 500), 0x6699FFu);
  EXPECT_EQ(Rgb(510, 500), 0x6699FFu);
  ResetDrawState();
  EXPECT_EQ(platform::GetBlend(), platform::Blend::Solid);
}

TEST_F(Bank, SpriteShadowAlphaIsShadowAlphaTimesAlpha) {
  Picture("white.png", 8, 8);
  auto img = bank.LoadNoMid("white", "", -1);
  platform::SetClearColor(255, 255, 255);
  platform::Clear();
  auto s = TSprite::Create(img, 100, 100);
  s->SetShadow(1, 20, 0, 0.5f);
  s->Alpha = 0.5f;
  s->Color = TColor::Create(255, 0, 0, 1);
  s->Draw();
  // The shadow sits 20 pixels to the right: black at 0.5 × 0.5 = 0.25 over white leaves 255 × 0.75
  // ≈ 191, which is 0xBF.
  EXPECT_TRUE(NearRgb(Rgb(122, 102), 0xBFBFBF)) << "black at 0.25 over white";
  // The red tint at alpha 0.5 over white keeps red at 255 and brings green and blue to about 0x80.
  EXPECT_TRUE(NearRgb(Rgb(102, 102), 0xFF8080)) << "red tint at half alpha";
  int r = 0, g = 0, b = 0;
  platform::GetColor(r, g, b);
  // Drawing the tinted sprite leaves the current colour's green and the global alpha as they were.
  EXPECT_EQ(g, 255);
  EXPECT_EQ(platform::GetAlpha(), 1.0f);
}

// A veil drawn round a rectangle that an opaque picture then covers gives
// the same screen as a veil over everything, wherever the rectangle lies.
TEST_F(CanvasTest, VeilAroundASolidPanelMatchesTheWholeVeil) {
  std::vector<uint8_t> solid(200 * 100 * 4);
  // The RGBA bytes (200, 100, 50, 255) are fully opaque, so whatever the veil left under the panel
  // is hidden.
  for (size_t i = 0; i < solid.size(); i += 4) solid[i] = 200, solid[i + 1] = 100, solid[i + 2] = 50, solid[i + 3] = 255;
  auto panel = platform::CreateTexture(200, 100, solid.data(), false);
  const auto scene = [&](int x, int y, bool around) {
    platform::SetClearColor(0, 0, 255);
    platform::Clear();
    platform::SetColor(250, 240, 10);
    platform::DrawRect(0, 0, 800, 250);
    if (around)
      DimScreenAround(0.5f, x, y, 200, 100);
    else
      DimScreen(0.5f);
    platform::DrawImage(panel, static_cast<float>(x), static_cast<float>(y));
    std::vector<uint32_t> shot;
    // Every second pixel in each direction, 400 × 300 samples, spans the whole screen.
    for (int py = 0; py < 600; py += 2)
      for (int px = 0; px < 800; px += 2) shot.push_back(Rgb(px, py));
    return shot;
  };
  // The positions include a panel hanging off the top-left, one off the bottom-right and one at
  // the origin, so clipping of the cut-out is checked too.
  for (auto [x, y] : {std::pair{300, 200}, std::pair{-50, -30}, std::pair{700, 550}, std::pair{0, 0}}) {
    EXPECT_EQ(scene(x, y, true), scene(x, y, false)) << x << "," << y;
  }
  // The veils must leave the global alpha at 1.
  EXPECT_EQ(platform::GetAlpha(), 1.0f);
}
