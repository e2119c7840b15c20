/*
 * Calc turns the gap since the last frame into NumTicks, counted in units of MS (1000/Framerate,
 * truncated), and stores the whole part in `current`. After Init, the first FirstMax frames use
 * the raw gap. Later frames average a ring of up to 50 past gaps, and JitterCorrection chooses
 * which of the two is used.
 */
#include "core/FixedRateLogic.h"

#include "core/Globals.h"
#include "platform/Clock.h"

void TFixedRateLogic::Create() { History.fill(0); }

void TFixedRateLogic::Init() {
  CalcMS();
  LastTime = static_cast<double>(platform::Millis());
  NumTicks = 0;
  LastNumTicks = 1.0;
  SetDelta(1.0f);
  TTrackingVar::Init();
  First = FirstMax;
}

// 200 frames per second gives 5 ms, and 60 gives 16, not 16.67.
void TFixedRateLogic::CalcMS() { MS = static_cast<float>(static_cast<int>(1000.0f / Framerate)); }

void TFixedRateLogic::SetDelta(float delta) { Delta = delta; }

void TFixedRateLogic::HistoryClear() {
  // Only the slots in use are cleared. The history then restarts with one slot.
  for (int i = 0; i < HistorySize && i < HistorySizeMax; ++i) History[static_cast<size_t>(i)] = 0;
  HistorySize = 1;
  HistoryCounter = 0;
}

void TFixedRateLogic::Calc(double now, bool fast, bool windowMoved) {
  if (fast) {
    NumTicks = 1.0;
  } else {
    if (windowMoved) Init();
    if (now < LastTime) {
      NumTicks = LastNumTicks;   // the clock went backwards: reuse the last frame's ticks
    } else {
      TmpMS = now - LastTime;
      // Caps a stall at Threshold, so a 400 ms hitch counts as 50 ms, which is 10 ticks at 5 ms.
      if (TmpMS > Threshold) TmpMS = Threshold;
      double frameTime = TmpMS;
      if (First > 0) {
        --First;
      } else {
        History[static_cast<size_t>(HistoryCounter)] = static_cast<int>(TmpMS);
        double sum = 0;
        for (int i = 0; i < HistorySize; ++i) sum += History[static_cast<size_t>(i)];
        // With History {16,17} and HistorySize 2, frameTime is 16.5, which gives 3.3 ticks at 5
        // ms.
        frameTime = sum / HistorySize;
        ++HistoryCounter;
        if (HistorySize < HistorySizeMax) ++HistorySize;
        // The ring grows by one slot per frame up to 50, and the write position wraps at the
        // current size.
        if (HistoryCounter >= HistorySize) HistoryCounter = 0;
      }
      const float ms = MS > 0 ? MS : 5.0f;
      NumTicks = (JitterCorrection == 1 ? frameTime : TmpMS) / ms;
    }
    LastTime = now;
    LastNumTicks = NumTicks;
    if (NumTicks > maximum) maximum = static_cast<int>(NumTicks);
  }
  // Fast mode yields exactly one tick, and the timer state is left untouched.
  current = static_cast<int>(NumTicks);
}
