/*
 * Checks how TFixedRateLogic turns the time between frames into owed logic ticks: a 5 ms tick, a
 * 50 ms cap, slow motion, frame averaging, a clock that runs backwards and fast mode. It also
 * checks how tracking counters format, and how the headless game runs owed ticks as logic passes
 * and switches fast mode.
 */
#include <gtest/gtest.h>

#include "core/FixedRateLogic.h"
#include "core/Globals.h"
#include "support/HeadlessGame.h"

namespace {

// Each test starts from a timer whose last frame time is 1000, so a frame time of LastTime + n
// measures exactly n ms.
TFixedRateLogic Fresh() {
  TFixedRateLogic timer;
  timer.Create();
  timer.Init();
  timer.LastTime = 1000;
  return timer;
}

}  // namespace

TEST(FixedRateLogic, FrameTimeBecomesTicksWithTheFiftyMillisecondCap) {
  struct Case {
    double frameMs;
    bool slowMotion;
    double ticks;
  };
  // At the normal rate a tick is 5 ms, so 12.5 ms gives 2.5 ticks; 200 ms is cut to 50 ms, giving
  // 10 ticks, or 2.5 ticks at 20 ms a tick.
  const Case cases[] = {
      {5, false, 1.0},   {12.5, false, 2.5}, {16, false, 3.2},
      {50, false, 10.0}, {200, false, 10.0},  // a stall is capped at 50 ms
      {200, true, 2.5},                       // slow motion: 20 ms per tick
  };
  for (const Case& c : cases) {
    TFixedRateLogic timer = Fresh();
    if (c.slowMotion) {
      timer.Framerate = 50;
      timer.CalcMS();
    }
    timer.Calc(timer.LastTime + c.frameMs, false, false);
    EXPECT_DOUBLE_EQ(timer.NumTicks, c.ticks) << c.frameMs << " ms";
    // current holds the whole part of NumTicks, e.g. 3 for 3.2.
    EXPECT_EQ(timer.current, static_cast<int>(c.ticks));
  }
}

TEST(FixedRateLogic, FirstFiveFramesRawThenTheAverageOfTheHistory) {
  TFixedRateLogic timer = Fresh();
  double now = timer.LastTime;
  for (int i = 0; i < 5; ++i) {
    now += 10;
    timer.Calc(now, false, false);
    EXPECT_DOUBLE_EQ(timer.NumTicks, 2.0);
  }
  // Sixth frame: 30 ms enters a history of one entry.
  now += 30;
  timer.Calc(now, false, false);
  EXPECT_DOUBLE_EQ(timer.NumTicks, 6.0);
  // Seventh: history {30, 10}, averaged to 20 ms.
  now += 10;
  timer.Calc(now, false, false);
  EXPECT_DOUBLE_EQ(timer.NumTicks, 4.0);
}

TEST(FixedRateLogic, ClockGoingBackwardsReusesTheLastFrame) {
  TFixedRateLogic timer = Fresh();
  timer.Calc(1015, false, false);
  ASSERT_DOUBLE_EQ(timer.NumTicks, 3.0);
  // 900 is earlier than the previous frame at 1015, so the 15 ms frame (3 ticks) is used again.
  timer.Calc(900, false, false);
  EXPECT_DOUBLE_EQ(timer.NumTicks, 3.0);
}

TEST(FixedRateLogic, FastModeIsOneTickPerFrame) {
  TFixedRateLogic timer = Fresh();
  timer.Calc(5000, true, false);
  EXPECT_DOUBLE_EQ(timer.NumTicks, 1.0);
}

TEST(TrackingVars, DisplayPadsToTheLimitsWidth) {
  TFPSCounter fps;
  fps.Label = "FPS     ";
  fps.Init();
  fps.current = 60;
  fps.minimum = 58;
  // Both values print as at least three digits with leading zeros; 1234 below prints in full.
  EXPECT_EQ(fps.GetDisplay(), "FPS     060/058");
  TTrackingVar ticks;
  ticks.Label = "Ticks   ";
  ticks.Init();
  ticks.current = 3;
  ticks.maximum = 1234;
  EXPECT_EQ(ticks.GetDisplay(), "Ticks   003/1234");
}

using LogicPasses = testsupport::HeadlessGame;

TEST_F(LogicPasses, OwedTicksRunAsWholePassesThenTheFraction) {
  struct Case {
    double ticks;
    std::vector<float> deltas;
  };
  const Case cases[] = {
      {2.5, {1.0f, 1.0f, 0.5f}},
      {3.0, {1.0f, 1.0f, 1.0f}},
      {0.25, {0.25f}},
      {0.0, {}},
  };
  for (const Case& c : cases) {
    screen.deltas.clear();
    // RunLogicPasses returns 1 in every case here, even when no ticks are owed.
    ASSERT_EQ(game->RunLogicPasses(c.ticks), 1);
    EXPECT_EQ(screen.deltas, c.deltas) << c.ticks;
  }
}

TEST_F(LogicPasses, AnimationLengthIsTheSameInSlowMotion) {
  EXPECT_FLOAT_EQ(game->CalcAnimLength(500), 100);
  game->SlowMotionOn();
  EXPECT_FLOAT_EQ(game->CalcAnimLength(500), 100);
  game->SlowMotionOff();
  EXPECT_FLOAT_EQ(game->CalcAnimLength(500), 100);
}

TEST_F(LogicPasses, FastModeTurnsSyncOffAndRestoresIt) {
  FlipSync = 1;
  game->FastOn();
  EXPECT_EQ(FlipSync, 0);
  screen.deltas.clear();
  Frame(200);
  EXPECT_EQ(screen.deltas, std::vector<float>{1.0f});
  game->FastOff();
  EXPECT_EQ(FlipSync, 1);
}
