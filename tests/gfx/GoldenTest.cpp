// Whole scenes on the software canvas compared with reviewed reference
// pictures in golden/. GLIMMER_UPDATE_GOLDEN=1 rewrites the references
// (look at them before committing).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Canvas.h"
#include "TestPictures.h"
#include "core/Globals.h"
#include "gfx/Label.h"
#include "gfx/Particle.h"
#include "gfx/Sprite.h"
#include "gfx/Support.h"
#include "gfx/Text.h"
#include "support/TempFolder.h"

using testpics::Rgba;

namespace {

// Loads a fresh font on every call, with no caching; a null result makes SetUp skip the test.
platform::FontPtr GameFont(int size) {
  return platform::LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", size);
}

// A soft round blob: white with alpha falling off from the centre.
TGameImagePtr Blob(int size, Rgba c) {
  std::vector<uint8_t> px;
  // r is the radius, and sampling at pixel centres (+0.5) keeps the blob symmetric: size 64 gives
  // r = 32, and the centre pixel (31, 31) sits at d ≈ 0.022, alpha ≈ 249.
  const float r = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      const float d = std::sqrt(dx * dx + dy * dy) / r;
      // d is the distance as a fraction of the radius, so alpha falls linearly to 0 at the rim and
      // stays 0 in the corners outside it.
      const auto a = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d));
      px.insert(px.end(), {c.r, c.g, c.b, a});
    }
  auto img = std::make_shared<TGameImage>();
  img->image = platform::CreateTexture(size, size, px.data());
  img->GetSize();
  img->MidHandle(1);
  return img;
}

class Golden : public CanvasTest {
 protected:
  void SetUp() override {
    if (!GameFont(20)) GTEST_SKIP() << "no DejaVu font";
    CanvasTest::SetUp();
    // After the base SetUp has cleared to black, the scene gets its own background, so the
    // reference pictures show this colour wherever nothing is drawn.
    platform::SetClearColor(40, 48, 72);
    platform::Clear();
    // Delta is the global step the timers advance by, and 1 makes each Manage call one whole tick;
    // TearDown puts it back to 0 for the tests that follow.
    Delta = 1;
  }
  void TearDown() override { Delta = 0; }

  // Compares the canvas with golden/NAME.png: every channel within 8, and at
  // most 0.2% of the pixels beyond that.
  void Check(const std::string& name) {
    const std::string file = std::string(GFX_GOLDEN_DIR) + "/" + name + ".png";
    // With GLIMMER_UPDATE_GOLDEN set to exactly "1", the canvas is written as the new reference
    // and nothing is compared.
    const char* update = std::getenv("GLIMMER_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
      ASSERT_TRUE(platform::SaveScreenshot(file));
      return;
    }
    auto ref = platform::LoadTexture(file, 0);
    ASSERT_TRUE(ref) << "missing reference " << file << " (run with GLIMMER_UPDATE_GOLDEN=1 and review it)";
    int off = 0;
    // The break makes a pixel count once, however many of its channels are off.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const uint32_t a = platform::ReadPixel(x, y), b = platform::TexturePixel(ref, x, y);
        for (int shift : {16, 8, 0})
          if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) {
            ++off;
            break;
          }
      }
    // 800*600/500 is 960 pixels, the 0.2% allowance; past it, the actual canvas is saved next to
    // the golden folder as NAME.actual.png so it can be viewed.
    EXPECT_LE(off, 800 * 600 / 500) << name << ": " << off << " pixels differ";
    if (off > 800 * 600 / 500) platform::SaveScreenshot(std::string(GFX_GOLDEN_DIR) + "/../" + name + ".actual.png");
  }
};

}  // namespace

TEST_F(Golden, TextAlignedWrappedShadowedAccented) {
  auto f20 = GameFont(20), f30 = GameFont(30);
  platform::SetFont(f30);
  // Alignments 0, 1 and 2 anchor the words Left, Centred and Right; the black lines drawn at x =
  // 400 and x = 780 mark the last two anchors.
  DrawTextAligned("Left", 20, 20, 0, 0, 1);
  DrawTextAligned("Centred", 400, 20, 0, 1, 1);
  DrawTextAligned("Right", 780, 20, 0, 2, 1);
  platform::SetColor(0, 0, 0);
  platform::DrawLine(400, 10, 400, 60);
  platform::DrawLine(780, 10, 780, 60);
  platform::SetColor(255, 255, 255);

  SetTextShadow(2, 2, 0.8f);
  platform::SetColor(255, 216, 74);
  DrawTextAt("Shadowed AVAWAY kerning", 20, 80, 1, 1);
  platform::SetColor(255, 255, 255);

  auto label = TLabel::CreateSpecial(
      "The glimmers light the way home.\nEvery key opens a door of its colour; rocks sink in water and put out fire.",
      20, 140, 0, 360);
  label->ImageFont = f20;
  label->Shadow = TShadow::Create(1, 1, 0.5f);
  label->PreCalcWordWrap();
  label->Draw(0, 0);
  platform::SetColor(255, 255, 255);
  platform::DrawLine(380, 130, 380, 300);

  platform::SetFont(f20);
  const char* lines[] = {"nl: Één ĳsje, wat vóór ëën café", "fr: Œuvre à l'été, garçon, « où ? »",
                         "de: Größe Übermaß, „Äpfel“ ẞ", "it: Più città, perché è così",
                         "es: ¿Mañana? ¡Sí! Ñandú, pingüino"};
  // The five lines sit 34 pixels apart, at y = 330, 364, 398, 432 and 466.
  float y = 330;
  for (const char* l : lines) {
    DrawTextAt(l, 20, y, 1, 1);
    y += 34;
  }
  Check("text");
}

TEST_F(Golden, SpriteGlowRotationAlpha) {
  // A 60x40 card: red top half, yellow bottom half, mid-handled.
  std::vector<uint8_t> px;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool top = y < 20;
      // Four bytes per pixel, R, G, B, A: (255, 60, 40) on rows 0–19 and (255, 220, 40) below
      // them.
      px.insert(px.end(), {255, static_cast<uint8_t>(top ? 60 : 220), 40, 255});
    }
  auto card = std::make_shared<TGameImage>();
  card->image = platform::CreateTexture(60, 40, px.data());
  card->GetSize();
  card->MidHandle(1);

  struct Pose {
    float x, rotation, alpha, glow, scale;
  } poses[] = {{120, 0, 1, 0, 1}, {300, 30, 1, 0.6f, 1}, {480, 90, 0.5f, 0, 1.5f}, {660, 200, 0.7f, 1.0f, 0.8f}};
  for (const auto& p : poses) {
    auto s = TSprite::Create(card, p.x, 300);
    s->Rotation = p.rotation;
    s->Alpha = p.alpha;
    // A Y scale of 0 copies X, as SetScaleXY(2, 0) giving ScaleY 2 in the motion tests shows.
    s->SetScaleXY(p.scale, 0);
    s->SetShadow(1, 6, 6, 0.5f);
    if (p.glow > 0) s->SetGlow(1, p.glow, 0, 0, 1);
    s->Draw();
  }
  // A pulsing glow stopped at a known phase.
  auto pulse = TSprite::Create(Blob(64, {120, 200, 255, 255}), 400, 480);
  pulse->SetGlow(3, 0, 30, 0.1f, 0.9f);
  // Mode 3 moves the phase 30 degrees per call, so two calls leave it at 60° and the glow near 0.1
  // + 0.8·sin 60° ≈ 0.79, following the 45° case in the motion tests.
  for (int i = 0; i < 2; ++i) pulse->ManageGlow();
  pulse->Draw();
  Check("sprites");
}

TEST_F(Golden, AnimationStripFramesByHandle) {
  testsupport::TempFolder dir;
  const std::vector<Rgba> colours = {{230, 60, 60, 255}, {240, 160, 40, 255}, {240, 230, 60, 255},
                                     {80, 200, 90, 255}, {70, 150, 240, 255}, {170, 90, 230, 255}};
  // Six 32x32 cells in a 3x2 sheet; a dark dot marks each cell's centre.
  auto px = testpics::Cells(3, 2, 32, 32, colours);
  for (int c = 0; c < 6; ++c) {
    // cx, cy is the cell's centre: cell 4 is column 1, row 1, so (48, 48), and the 4x4 dot covers
    // cx-2 to cx+1.
    const int cx = (c % 3) * 32 + 16, cy = (c / 3) * 32 + 16;
    for (int y = cy - 2; y < cy + 2; ++y)
      for (int x = cx - 2; x < cx + 2; ++x) px[static_cast<size_t>(y * 96 + x)] = {20, 20, 20, 255};
  }
  ASSERT_TRUE(testpics::WritePng(dir.File("walk.png"), 96, 64, px));
  auto strip = std::make_shared<TGameImage>();
  strip->LoadAnim(dir.File("walk.png"), 32, 32, 1, 5, 0, 1);
  // One sprite per tick position of a 5-frame, 250 ms cycle, every frame's handle on a white cross.
  for (int i = 0; i < 5; ++i) {
    auto s = TSprite::Create(strip, 100.0f + 150.0f * static_cast<float>(i), 200);
    // 5 frames over 250 give 50 ticks, 10 per frame, so sprite i, after i*10 + 1 ticks, shows
    // frame i, and the row reads frame 0 to frame 4.
    s->SetupAnim(5, 250, 0, 0, 0);
    for (int t = 0; t < i * 10 + 1; ++t) s->ManageAnim();
    platform::SetColor(255, 255, 255);
    // The cross marks the sprite's x, y, so the reference shows where each frame lands against its
    // handle.
    platform::DrawLine(s->x - 30, s->y, s->x + 30, s->y);
    platform::DrawLine(s->x, s->y - 30, s->x, s->y + 30);
    s->Draw();
  }
  // Frames past the end and before the start draw nothing.
  platform::DrawImage(strip->image, 400, 400, 5);
  platform::DrawImage(strip->image, 400, 400, -1);
  Check("strip");
}

TEST_F(Golden, ParticleBurstAfterThirtyTicks) {
  // A fixed seed makes every RandomReal and RandomInt result, and so the picture, the same on each
  // run; reordering the calls below would change it.
  gfx::SeedRandom(7);
  auto spark = Blob(24, {255, 255, 255, 255});
  TParticleList list;
  for (int i = 0; i < 40; ++i) {
    // 40 particles 9 degrees apart cover the full circle: angle 0 gives velocity (0, -speed),
    // straight up, and 90° gives (speed, 0).
    const float angle = static_cast<float>(i) * 9.0f * 3.14159265f / 180.0f;
    const float speed = gfx::RandomReal(1.0f, 3.0f);
    auto p = list.AddNew(400, 300, spark, std::sin(angle) * speed, -std::cos(angle) * speed, 0.02f, 400, 1, 1,
                         gfx::RandomReal(1, 4), gfx::RandomReal(0.5f, 1.2f), -0.01f, 0, 0);
    p->Color = TColor::Create(gfx::RandomInt(120, 255), gfx::RandomInt(120, 255), 255, 1);
  }
  for (int t = 0; t < 30; ++t) list.Manage();
  list.Draw();
  Check("burst");
}
