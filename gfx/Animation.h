#pragma once
// A timer that runs through one or more timed phases, with ratio and easing
// read-outs: fades, dialog and menu transitions, hints, strip animations.
#include <array>
#include <memory>

inline constexpr int MAX_PHASES = 50;

// The frame of an n-frame animation for a counter within 0..length:
// direction != 0 counts up, 0 counts down. Always within 0..frames-1 (0 for
// no frames); a length of zero or less counts as 1.
int AnimFrameFromCounter(float counter, float length, int frames, int direction);

// An S-shaped ease from 0 to 1 that starts and ends slowly.
float SineEase(float v);

class TAnimation {
 public:
  int Active = 0;
  float Counter = 0;                    // position within the current phase, in ticks
  std::array<float, MAX_PHASES> Length{};
  int LeaveActive = 0;
  int CurrentPhase = 0;
  int TotalPhases = 1;
  int Reverse = 0;                      // 0 counts down from the length, 1 counts up
  int Cycle = 0;
  int Finished = 0;

  virtual ~TAnimation() = default;
  static std::shared_ptr<TAnimation> Create(float ms, int leaveActive, int reverse, int cycle);
  virtual void Init(float ms, int leaveActive, int reverse, int cycle);
  // Adds a phase; a phase beyond MAX_PHASES is refused (returns false).
  virtual bool AddPhase(float ms);
  virtual void Clear();
  virtual void Start();
  virtual void Reset();
  virtual int Manage();
  virtual int EndAnim();
  float GetRatio() const;
  float GetRatioInv() const;
  float GetRatioSine() const;
  float GetRatioInvSine() const;
  float GetRatioSin108() const;
  float GetRatioInvSine180() const;
  int GetAnimFrame(int frames) const;

 protected:
  float PhaseLength() const;   // of the current phase, never 0 for division
};
using TAnimationPtr = std::shared_ptr<TAnimation>;
