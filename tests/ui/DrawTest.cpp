// What widgets put on the canvas: a button's faces in their order of
// precedence and its growth about its centre, a dialog's veil and face.
#include <gtest/gtest.h>

#include "TestArt.h"
#include "UiFixture.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "ui/Button.h"
#include "ui/Dialog.h"
#include "ui/Slider.h"

namespace {

class DrawTest : public uitest::UiTest {
 protected:
  // A white clear before each draw, so a pixel read shows only what the widget drew.
  void Blank() {
    platform::BeginFrame();
    platform::ResetState();
    platform::SetClearColor(255, 255, 255);
    platform::Clear();
  }
  // The mask drops the alpha byte, leaving 0xRRGGBB.
  static uint32_t Rgb(int x, int y) { return platform::ReadPixel(x, y) & 0xFFFFFFu; }
};

TEST_F(DrawTest, AButtonShowsPressedThenHoverThenDisabledThenNormalFace) {
  const std::string menus = dir.File("menus/");
  uitest::WriteBlock(menus, "face", 40, 40, 200, 0, 0);
  uitest::WriteBlock(menus, "faceMO", 40, 40, 0, 200, 0);
  uitest::WriteBlock(menus, "face_down", 40, 40, 0, 0, 200);
  uitest::WriteBlock(menus, "face_disabled", 40, 40, 100, 100, 100);
  game->MenuPath = menus;
  auto b = std::make_shared<TButton>();
  b->UseMenuPath = 1;
  b->Load("face", "faceMO", "", "", 0, 0, 1);
  b->LoadDisabled("face_disabled");
  b->LoadMouseClick("face_down", 50);
  b->x = b->y = 100;
  screen.logic = [b] { b->Manage(); };
  auto faceAt = [&](int x, int y) {
    Blank();
    b->Draw();
    return Rgb(x, y);
  };
  // 0xC8 is 200, the normal face written above.
  EXPECT_EQ(faceAt(120, 120), 0xC80000u);
  MoveTo(120, 120);
  Tick();
  EXPECT_EQ(faceAt(120, 120), 0x00C800u);
  Press();
  Tick();
  EXPECT_EQ(faceAt(120, 120), 0x0000C8u);
  // Ten ticks after the press the pressed face has ended, and the hover face is back while the
  // pointer stays.
  Tick(10);
  EXPECT_EQ(faceAt(120, 120), 0x00C800u);
  b->Disabled = 1;
  MoveTo(10, 10);
  Tick();
  // The disabled face shows once the pointer has left.
  EXPECT_EQ(faceAt(120, 120), 0x646464u);
  b->Disabled = 0;
  // Clearing Disabled shows the normal face at once, with no tick.
  EXPECT_EQ(faceAt(120, 120), 0xC80000u);
  EXPECT_EQ(faceAt(99, 120), 0xFFFFFFu);
  // Grown by half about its centre: 90..150.
  b->ScaleOnMO = 1.5f;
  // 40 x 1.5 = 60 pixels centred on 120 spans 90 to 150, so 92 and 148 are covered and 152 is not.
  EXPECT_EQ(faceAt(92, 120), 0xC80000u);
  EXPECT_EQ(faceAt(148, 148), 0xC80000u);
  EXPECT_EQ(faceAt(152, 120), 0xFFFFFFu);
  EXPECT_FLOAT_EQ(b->ScaleX, 1.0f);   // the sprite's own scale is put back
  EXPECT_FLOAT_EQ(b->x, 100.0f);
}

TEST_F(DrawTest, ADialogDimsTheScreenBehindItsFace) {
  game->MenuPath = dir.File("menus/");
  uitest::WriteDialogButtons(game->MenuPath);
  auto d = TDialogOK::Create("Hello", nullptr, 300, 0, 0);
  d->SetTransitions(0, 100, 0.5f, 1);
  d->Start();
  Blank();
  ASSERT_EQ(d->Draw(), 1);
  const uint32_t veil = Rgb(5, 5);
  // A half-opaque veil over white leaves about 128 in the blue channel.
  EXPECT_NEAR(static_cast<int>(veil & 0xFF), 128, 2);
  EXPECT_EQ(Rgb(d->x + 5, d->y + d->h / 2), 0u);   // the face in its colour, black
  d->Close(1);
  screen.logic = [d] { d->Manage(); };
  Tick(10);   // half closed: half the veil, half the opacity
  Blank();
  d->Draw();
  // Halfway through closing the veil is about 191, halfway between 128 and 255.
  EXPECT_NEAR(static_cast<int>(Rgb(5, 5) & 0xFF), 191, 3);
  EXPECT_NEAR(static_cast<int>(Rgb(d->x + 5, d->y + d->h / 2) & 0xFF), 96, 4);
}

TEST_F(DrawTest, ASliderDrawsItsDotOnItsValue) {
  auto s = TSlider::CreateSpecial("slider_bar", "slider_knob", 100, 300, 20, "sound", 5);
  s->SetValue(0);
  Blank();
  s->Draw();
  const uint32_t track = Rgb(300, 310);
  EXPECT_NE(track, 0xFFFFFFu);
  EXPECT_EQ(s->DotX, 102);
}

}  // namespace
