// Phase timers, easings, the sine counter, sprite animation and movement, and
// the divisions that data can break.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Globals.h"
#include "gfx/Animation.h"
#include "gfx/SineCounter.h"
#include "gfx/SlideLine.h"
#include "gfx/Sprite.h"

namespace {

struct Ticking : ::testing::Test {
  // With Delta 1, each Manage call advances one whole tick, and the timer lengths here come to a
  // fifth in ticks, so 250 is 50 ticks; TearDown restores 0 for the other suites.
  void SetUp() override { Delta = 1.0f; }
  void TearDown() override { Delta = 0.0f; }
};

// Runs `n` whole ticks; returns the tick (1-based) on which Manage first returned 1, 0 if never.
template <class T>
int RunUntilEnd(T& anim, int n) {
  // Manage keeps running for all n ticks after the first end, and only the first tick that
  // returned 1 is recorded.
  int ended = 0;
  for (int i = 1; i <= n; ++i)
    if (anim.Manage() == 1 && !ended) ended = i;
  return ended;
}

}  // namespace

using Animation = Ticking;

TEST_F(Animation, SinglePhaseEndsOnItsLastTickAndStops) {
  TAnimation a;
  a.Init(250, 0, 0, 0);   // 50 ticks
  a.Start();
  // The counter starts full and counts down, so the ratio reads 1 right after Start.
  EXPECT_FLOAT_EQ(a.GetRatio(), 1.0f);
  for (int i = 1; i < 50; ++i) ASSERT_EQ(a.Manage(), 0) << i;
  // Tick 50 empties the counter: Manage returns 1 once, clears Active and sets Finished, and later
  // calls return 0.
  EXPECT_EQ(a.Manage(), 1);
  EXPECT_EQ(a.Active, 0);
  EXPECT_EQ(a.Counter, 0);
  EXPECT_EQ(a.Finished, 1);
  EXPECT_EQ(a.Manage(), 0);
}

TEST_F(Animation, LeaveActiveStaysAtTheEndAndKeepsReportingIt) {
  for (int reverse : {0, 1}) {
    TAnimation a;
    a.Init(250, 1, reverse, 0);
    a.Start();
    // Going forward, the end comes on tick 50 with the ratio at 0; reversed, the counter climbs
    // and ends one tick later, on tick 51, with the ratio at 1.
    EXPECT_EQ(RunUntilEnd(a, 51), reverse ? 51 : 50);
    EXPECT_EQ(a.Active, 1);
    EXPECT_EQ(a.CurrentPhase, 0);
    EXPECT_FLOAT_EQ(a.GetRatio(), reverse ? 1.0f : 0.0f);
    EXPECT_EQ(a.Manage(), 1);
    EXPECT_EQ(a.Manage(), 1);
  }
}

TEST_F(Animation, CyclingPhasesStartOverWithoutFinishing) {
  TAnimation a;
  a.Init(50, 0, 0, 1);   // 10 ticks
  ASSERT_TRUE(a.AddPhase(100));   // 20 ticks
  a.Start();
  int ends = 0;
  // Phases of 10 and 20 ticks fill exactly 30 ticks; each phase end returns 1, and the cycle
  // reloads phase 0's full 10.
  for (int i = 0; i < 30; ++i) ends += a.Manage();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(a.CurrentPhase, 0);
  EXPECT_FLOAT_EQ(a.Counter, 10);
  EXPECT_EQ(a.Finished, 0);
  EXPECT_EQ(a.Active, 1);
}

TEST_F(Animation, StartResumesAPausedTimerFromPhaseZero) {
  TAnimation a;
  a.Init(250, 0, 0, 0);
  a.AddPhase(100);
  a.Start();
  for (int i = 0; i < 30; ++i) a.Manage();
  a.Active = 0;
  // 30 ticks into the 50-tick phase 0 the counter is 20; Start keeps that value, while Reset
  // reloads the full 50.
  a.Start();
  EXPECT_FLOAT_EQ(a.Counter, 20);
  EXPECT_EQ(a.CurrentPhase, 0);
  a.Reset();
  EXPECT_FLOAT_EQ(a.Counter, 50);
}

TEST_F(Animation, RatiosAndEasingsAtTheEndsAndTheMiddle) {
  struct Case {
    float counter;
    float ratio, inv, sine, invSine, ease;
  } cases[] = {
      {40, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
      {20, 0.5f, 0.5f, std::sqrt(0.5f), std::sqrt(0.5f), 0.5f},
      {0, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f},
  };
  TAnimation a;
  a.Init(200, 0, 0, 0);   // 40 ticks
  for (const auto& c : cases) {
    // For 40 ticks, counter 20 is a ratio of 0.5, where both sine curves give √0.5 = sin 45°; the
    // eased value runs 0, 0.5, 1 across the three counters.
    a.Counter = c.counter;
    EXPECT_NEAR(a.GetRatio(), c.ratio, 1e-5) << c.counter;
    EXPECT_NEAR(a.GetRatioInv(), c.inv, 1e-5) << c.counter;
    EXPECT_NEAR(a.GetRatioSine(), c.sine, 1e-5) << c.counter;
    EXPECT_NEAR(a.GetRatioSin108(), c.sine, 1e-5) << c.counter;
    EXPECT_NEAR(a.GetRatioInvSine(), c.invSine, 1e-5) << c.counter;
    EXPECT_NEAR(a.GetRatioInvSine180(), c.ease, 1e-5) << c.counter;
  }
}

TEST_F(Animation, ZeroLengthsAndTooManyPhasesAreHarmless) {
  TAnimation a;
  a.Init(3, 0, 0, 0);   // under one tick
  // Length 0 with counter 0 would divide zero by zero, and the ratio must still be finite.
  a.Length[0] = 0;
  a.Counter = 0;
  EXPECT_TRUE(std::isfinite(a.GetRatio()));
  EXPECT_EQ(a.GetAnimFrame(4), 3);   // counter 0 counting down: the last frame
  // Init makes the first phase, so MAX_PHASES - 1 more fit; the next one is refused and the count
  // stays at MAX_PHASES.
  for (int i = 1; i < MAX_PHASES; ++i) ASSERT_TRUE(a.AddPhase(100)) << i;
  EXPECT_FALSE(a.AddPhase(100));
  EXPECT_EQ(a.TotalPhases, MAX_PHASES);
  TSlideLine line;
  line.InitLine("x", 0, 0, 1, 1, 100);
  for (int i = 1; i < MAX_PHASES; ++i) ASSERT_TRUE(line.AddPhaseSpecial(0, 0, 1, 1, 100));
  EXPECT_FALSE(line.AddPhaseSpecial(0, 0, 1, 1, 100));
}

TEST(AnimFrame, FromCounterTable) {
  struct Case {
    float counter, length;
    int frames, direction, expected;
  } cases[] = {
      {0, 40, 4, 1, 0},     {10, 40, 4, 1, 1},   {39.9f, 40, 4, 1, 3}, {40, 40, 4, 1, 3},   // top clamped
      {40, 40, 4, 0, 0},    {30, 40, 4, 0, 1},   {0, 40, 4, 0, 3},      {50, 40, 4, 0, 0},   // below zero clamped
      {5, 0, 4, 1, 3},      {5, -3, 4, 0, 0},    {NAN, 40, 4, 1, 0},    {5, 40, 0, 1, 0},    // broken data
  };
  // Direction 1 counts up: 10 of 40 with 4 frames is frame 1, and 40 of 40 would be frame 4,
  // clamped to 3. Direction 0 counts down: 30 of 40 is (40 - 30)/40 × 4 = frame 1, and 50 would be
  // -1, clamped to 0. A zero or negative length, a NaN counter and zero frames all still give a
  // frame in range.
  for (const auto& c : cases)
    EXPECT_EQ(AnimFrameFromCounter(c.counter, c.length, c.frames, c.direction), c.expected)
        << c.counter << "/" << c.length << " x" << c.frames << " dir " << c.direction;
}

using SineCounter = Ticking;

TEST_F(SineCounter, WrapsIntoItsCycle) {
  struct Case {
    float start, end, speed, counter, expected;
  } cases[] = {
      {0, 360, 7, 357, 4},      // over the top
      {0, 360, -7, 3, 356},     // under the bottom
      {0, 360, 7, 100, 107},    // plain step
      {90, 90, 7, 90, 97},      // empty cycle: no wrap, no hang
  };
  for (const auto& c : cases) {
    TSineCounter s;
    s.Init(c.start, c.end, c.speed);
    s.Counter = c.counter;
    // 357 + 7 = 364 wraps by the 360 span to 4, and 3 - 7 = -4 becomes 356; with start equal to
    // end the span is 0, and the counter just steps to 97.
    s.Manage();
    EXPECT_NEAR(s.Counter, c.expected, 1e-4) << c.counter << " + " << c.speed;
    // ratio is the sine of the counter taken as degrees.
    EXPECT_NEAR(s.ratio, std::sin(c.expected * 3.14159265f / 180), 1e-5);
  }
}

using SlideLine = Ticking;

TEST_F(SlideLine, GlidesFromStartToEndAndWaitsAtTheEnd) {
  TSlideLine line;
  line.InitLine("hello", 100, 50, 300, 50, 100);   // 20 ticks
  line.AddPhaseSpecial(300, 50, 300, 150, 50);     // 10 ticks
  EXPECT_FLOAT_EQ(line.GetX(), 300);   // not started: at the end of the last phase
  EXPECT_FLOAT_EQ(line.GetY(), 150);
  line.Start();
  EXPECT_FLOAT_EQ(line.GetX(), 100);
  for (int i = 0; i < 10; ++i) line.Manage();
  // 10 of phase 0's 20 ticks put x halfway from 100 to 300.
  EXPECT_FLOAT_EQ(line.GetX(), 200);
  for (int i = 0; i < 15; ++i) line.Manage();
  EXPECT_EQ(line.CurrentPhase, 1);
  // 25 ticks are phase 0's 20 plus 5 of phase 1's 10, so y is halfway from 50 to 150.
  EXPECT_FLOAT_EQ(line.GetY(), 100);
  for (int i = 0; i < 5; ++i) line.Manage();
  EXPECT_EQ(line.Active, 0);
  EXPECT_FLOAT_EQ(line.GetY(), 150);
}

TEST(SlideLineList, LinesShareTheListColour) {
  TSlideLineList list;
  auto a = list.Add("a", 0, 0, 1, 1, 100);
  auto b = list.Add("b", 0, 0, 1, 1, 100);
  // Added lines hold the list's own colour object, so setting it once changes the colour of each
  // line.
  list.Color->Set(10, 20, 30, 0.5f);
  EXPECT_EQ(a->Color->G, 20);
  EXPECT_EQ(b->Color.get(), list.Color.get());
}

using SpriteMotion = Ticking;

TEST_F(SpriteMotion, FourFramesOverFortyTicksWrapOnceAndCallBack) {
  TSprite s;
  int calls = 0;
  s.AnimStoppedFunction = [&](TSprite&) { return ++calls; };
  // 4 frames over 200 give a 40-tick counter, which is 10 ticks per frame.
  s.SetupAnim(4, 200, 0, 0, 0);
  EXPECT_FLOAT_EQ(s.AnimCounter, 40);
  int wraps = 0;
  std::vector<int> frames;
  for (int i = 1; i <= 40; ++i) {
    wraps += s.ManageAnim();
    if (i % 10 == 0) frames.push_back(s.frame);
  }
  // Frames are sampled after ticks 10, 20, 30 and 40. The fortieth tick empties the counter, wraps
  // to frame 0, reloads 40, returns 1 and calls AnimStoppedFunction once.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(wraps, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(s.AnimCounter, 40);
}

TEST_F(SpriteMotion, StartPositionsOfEachPlayDirection) {
  struct Case {
    int dir, reverse;
    float counter;
    std::vector<int> firstFrames;   // frame after ticks 1, 11, 21, 31
  } cases[] = {
      {0, 0, 40, {0, 1, 2, 3}},
      {0, 1, 0.1f, {3, 2, 1, 0}},
      {1, 0, 0, {0, 1, 2, 3}},
      {1, 1, 40, {3, 2, 1, 0}},
  };
  for (const auto& c : cases) {
    TSprite s;
    // Each direction and reverse pair starts the counter at a different end, and the frames rise
    // or fall by one every 10 ticks.
    s.SetupAnim(4, 200, c.dir, c.reverse, 0);
    EXPECT_FLOAT_EQ(s.AnimCounter, c.counter);
    std::vector<int> seen;
    for (int i = 1; i <= 31; ++i) {
      s.ManageAnim();
      if (i % 10 == 1) seen.push_back(s.frame);
    }
    EXPECT_EQ(seen, c.firstFrames) << "dir " << c.dir << " reverse " << c.reverse;
  }
}

TEST_F(SpriteMotion, MovementGravityHeadingAndBounds) {
  TSprite s;
  s.ygravity = 0.5f;
  s.Move();
  // The first Move leaves y at 0 while dy gains the 0.5 gravity; a negative ygravity then leaves
  // dy unchanged.
  EXPECT_EQ(s.y, 0);
  EXPECT_FLOAT_EQ(s.dy, 0.5f);
  s.ygravity = -1;
  s.Move();
  EXPECT_FLOAT_EQ(s.dy, 0.5f);

  TSprite f;
  f.Rotation = 90;
  f.speed = 2;
  f.MoveForward();
  // A rotation of 90 with speed 2 moves 2 along +x and nothing along y.
  EXPECT_NEAR(f.x, 2, 1e-5);
  EXPECT_NEAR(f.y, 0, 1e-5);

  TSprite wide;
  wide.w2 = 450;
  wide.h2 = 10;
  wide.x = 100;
  wide.BoundsCheck();
  // With w2 at 450 the allowed range is inverted, 450 on the left and 800 - 450 = 350 on the
  // right: x = 100 is pushed to 450 and x = 500 is pulled to 350.
  EXPECT_EQ(wide.x, 450);
  wide.x = 500;
  wide.BoundsCheck();
  EXPECT_EQ(wide.x, 350);
}

TEST_F(SpriteMotion, OutOfBoundsByHandle) {
  auto mid = std::make_shared<TGameImage>();
  mid->w = mid->h = 40;
  mid->w2 = mid->h2 = 20;
  mid->midhandled = 1;
  // Copies mid's sizes and changes only the handle flag.
  auto corner = std::make_shared<TGameImage>(*mid);
  corner->midhandled = 0;
  struct Case {
    TGameImagePtr img;
    float x;
    int out;
  } cases[] = {{mid, -19, 0}, {mid, -21, 1}, {corner, 800, 0}, {corner, 800.5f, 1}, {corner, -40, 0}, {corner, -41, 1}};
  for (const auto& c : cases) {
    TSprite s;
    s.SetImage(c.img);
    s.x = c.x;
    s.y = 300;
    // A mid-handled 40-wide image spans x - 20 to x + 20, so x = -19 still reaches the screen and
    // -21 does not; a corner-handled one spans x to x + 40 and is out past 800 or below -40.
    EXPECT_EQ(s.OutOfBounds(), c.out) << c.x << (c.img->midhandled ? " mid" : " corner");
  }
}

TEST_F(SpriteMotion, TimedScaleRotationAndGlow) {
  TSprite s;
  s.SetupScale(0.1f, 0.2f, 50);   // 10 ticks
  s.SetupRotation(3, 50);
  for (int i = 0; i < 15; ++i) {
    s.ManageScale();
    s.ManageRotation();
  }
  // Starting from 1, ten steps of 0.1 and 0.2 give 2 and 3, so the five ticks past the 10-tick
  // window add nothing; rotation likewise stops at 10 × 3 = 30.
  EXPECT_NEAR(s.ScaleX, 2.0f, 1e-5);
  EXPECT_NEAR(s.ScaleY, 3.0f, 1e-5);
  EXPECT_NEAR(s.Rotation, 30, 1e-4);
  s.SetScaleXY(2, 0);
  // A Y scale of 0 copies X.
  EXPECT_EQ(s.ScaleY, 2);

  s.SetGlow(2, 0.25f, 0.1f, 0, 1);
  for (int i = 0; i < 5; ++i) s.ManageGlow();
  // After five calls, mode 2 rests at exactly 0 and not below it.
  EXPECT_EQ(s.Glow, 0.0f);

  s.SetGlow(3, 0, 45, 0.2f, 0.6f);
  s.ManageGlow();   // 45 degrees
  // Mode 3 steps the angle by 45 per call and sets the glow to 0.2 + (0.6 - 0.2)·sin angle.
  EXPECT_NEAR(s.Glow, 0.2f + 0.4f * std::sqrt(0.5f), 1e-5);
  s.ManageGlow();   // 90
  EXPECT_NEAR(s.Glow, 0.6f, 1e-5);
}
