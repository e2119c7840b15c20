// Sliders dragged by the pointer: values at the ends and in the middle, the
// game's speed slider, clamping, and a track too short for its border.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Slider.h"

namespace {

class SliderTest : public uitest::UiTest {
 protected:
  // The game's 240 x 20 track with a 20-pixel border: 200 usable pixels.
  static constexpr int kX = 100, kY = 300;
  template <class S>
  std::shared_ptr<S> Make(int border = 20) {
    auto s = S::CreateSpecial("slider_bar", "slider_knob", kX, kY, border, "music", 24);
    screen.logic = [s] { s->Manage(); };
    return s;
  }
};

TEST_F(SliderTest, APointerHeldOnTheTrackSetsTheValue) {
  auto s = Make<TSlider>();
  ASSERT_EQ(s->w, 240);
  EXPECT_EQ(s->Value, 50);
  struct Case {
    int px, value;
  } cases[] = {{kX + 20, 0}, {kX - 5, 0}, {kX + 220, 100}, {kX + 245, 100}, {kX + 120, 50}, {kX + 70, 25},
               {kX + 21, 1}};
  for (const auto& c : cases) {
    MoveTo(c.px, kY + 10);
    Hold();
    Tick();
    EXPECT_EQ(s->Value, c.value) << c.px;
    EXPECT_EQ(s->DotX, kX + 20 + c.value * 2 - 18) << c.px;   // the dot's middle on the value's point
    Release();
    Tick();
  }
}

TEST_F(SliderTest, DraggingFollowsThePointerOnlyWhileHeldAndNear) {
  auto s = Make<TSlider>();
  MoveTo(kX + 120, kY + 10);
  Hold();
  Tick();
  ASSERT_EQ(s->Value, 50);
  MoveTo(kX + 170, kY + 10);
  Tick();
  EXPECT_EQ(s->Value, 75);
  MoveTo(kX + 60, kY - 24);   // still within the 24 pixels above
  Tick();
  EXPECT_EQ(s->Value, 20);
  MoveTo(kX + 120, kY - 25);  // beyond: no capture once the pointer leaves
  Tick();
  EXPECT_EQ(s->Value, 20);
  EXPECT_EQ(s->MouseOver, 0);
  MoveTo(kX + 120, kY + 10);
  Release();
  Tick();
  EXPECT_EQ(s->Value, 20);
  EXPECT_EQ(s->MouseOver, 1);
}

TEST_F(SliderTest, TheGameSlidersDrawTheirDotHigherAndTheSpeedSliderRunsFromOneToFour) {
  auto volume = Make<TGlimmerSlider>();
  EXPECT_EQ(volume->DotY, kY - 24);
  auto speed = Make<TGlimmerSpeedSlider>();
  EXPECT_EQ(speed->Value, 2);
  EXPECT_EQ(speed->DotY, kY - 24);
  struct Case {
    int px, value;
  } cases[] = {{kX + 20 + 22, 1}, {kX + 10, 1}, {kX + 20 + 100, 2}, {kX + 20 + 140, 3}, {kX + 230, 4}};
  for (const auto& c : cases) {
    MoveTo(c.px, kY);
    Hold();
    Tick();
    Release();
    Tick();
    EXPECT_EQ(speed->Value, c.value) << c.px;
    EXPECT_EQ(speed->DotX, kX + 20 + c.value * 50 - 18) << c.px;   // a quarter of the track per step
  }
}

TEST_F(SliderTest, ValuesAreClampedAndATrackShorterThanItsBorderStillWorks) {
  auto s = Make<TSlider>();
  s->SetValue(150);
  EXPECT_EQ(s->Value, 100);
  s->SetValue(-3);
  EXPECT_EQ(s->Value, 0);
  auto cramped = Make<TSlider>(200);   // 240 - 2 x 200 < 0
  cramped->SetValue(50);
  EXPECT_EQ(cramped->Value, 50);
  for (int px : {kX + 100, kX + 150}) {
    MoveTo(px, kY + 5);
    Hold();
    Tick();
    Release();
    Tick();
    EXPECT_TRUE(cramped->Value == 0 || cramped->Value == 100) << px;
  }
}

}  // namespace
