#pragma once
// Turns the time since the previous frame into a number of 5 ms logic ticks
// (200 per second), smoothed over recent frames and capped so that a stall is
// never caught up beyond 50 ms.
#include <array>

#include "core/TrackingVar.h"

class TFixedRateLogic : public TTrackingVar {
 public:
  static constexpr int HistorySizeMax = 50;

  int FramerateDefault = 200;
  float Framerate = 200.0f;
  double LastTime = 0;
  double TmpMS = 0;
  double NumTicks = 0;
  double LastNumTicks = 0;
  float MS = 0;
  int Threshold = 50;
  int JitterCorrection = 1;
  int HistorySize = 1;
  std::array<int, HistorySizeMax> History{};
  int HistoryCounter = 0;
  int First = 0;
  int FirstMax = 5;

  void Create();
  void Init() override;   // restart: the next frames are timed raw
  void CalcMS();
  void SetThreshold(int value) { Threshold = value; }
  // Once per frame. `now` is the millisecond clock; `fast` gives one tick
  // per frame; `windowMoved` restarts the timer first.
  void Calc(double now, bool fast, bool windowMoved);
  void SetDelta(float delta);
  void HistoryClear();
};
