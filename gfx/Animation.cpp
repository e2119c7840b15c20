/*
 * A timer that counts in ticks, converted from milliseconds by gfx::Ticks. Each Manage call moves
 * Counter by Delta: down from the phase length, or up from 0 when Reverse is set. When a phase
 * runs out, EndAnim moves to the next phase. After the last phase it loops when Cycle is set;
 * otherwise it holds the last phase (LeaveActive) or deactivates. The ratio read-outs divide
 * Counter by the current phase length, and GetAnimFrame turns it into a frame index.
 */
#include "gfx/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Globals.h"
#include "gfx/Support.h"

namespace {

float SinDegrees(float d) { return static_cast<float>(std::sin(static_cast<double>(d) * std::numbers::pi / 180.0)); }

}  // namespace

int AnimFrameFromCounter(float counter, float length, int frames, int direction) {
  if (frames <= 1) return 0;   // one frame (or none): always the first
  // The negated test turns zero, negative and NaN lengths into 1.
  if (!(length > 0)) length = 1;
  // For example, counting down with counter 30 of 60 and 4 frames: part = 1 - 0.5 = 0.5, f = 2.0,
  // so frame 2.
  const float part = direction != 0 ? counter / length : 1.0f - counter / length;
  // Sprites ask on every tick: no floor() call, as the floor of a value is at
  // or above 0 (or the frame count) exactly when the value is, and truncation
  // is the floor from 0 up.
  const float f = part * static_cast<float>(frames);
  if (!(f >= 0)) return 0;   // below zero or NaN
  // A counter exactly at the end gives f equal to frames, which is clamped to the last frame.
  if (f >= static_cast<float>(frames)) return frames - 1;
  return static_cast<int>(f);
}

// Takes the sine of -90..90 degrees: v 0 gives 0, 0.5 gives 0.5 and 1 gives 1.
float SineEase(float v) { return 0.5f + SinDegrees((v - 0.5f) * 180.0f) / 2.0f; }

std::shared_ptr<TAnimation> TAnimation::Create(float ms, int leaveActive, int reverse, int cycle) {
  auto a = std::make_shared<TAnimation>();
  a->Init(ms, leaveActive, reverse, cycle);
  return a;
}

void TAnimation::Init(float ms, int leaveActive, int reverse, int cycle) {
  // Sets only phase 0's length and leaves Counter and Active untouched. Lengths of later phases
  // keep their old values until AddPhase overwrites them.
  Length[0] = gfx::Ticks(ms);
  LeaveActive = leaveActive;
  Reverse = reverse;
  Cycle = cycle;
  CurrentPhase = 0;
  TotalPhases = 1;
  Finished = 0;
}

bool TAnimation::AddPhase(float ms) {
  if (TotalPhases >= MAX_PHASES) return false;
  // The new phase goes at index TotalPhases.
  Length[static_cast<size_t>(TotalPhases)] = gfx::Ticks(ms);
  ++TotalPhases;
  return true;
}

void TAnimation::Clear() {
  Counter = 0;
  Active = 0;
  CurrentPhase = 0;
  TotalPhases = 1;
}

// Counting up always restarts from 0. Counting down resumes a positive counter and loads a length
// only when the counter is 0 or less; that length belongs to the phase that was current before
// CurrentPhase is set to 0.
void TAnimation::Start() {
  if (Reverse)
    Counter = 0;
  else if (Counter <= 0)
    Counter = Length[static_cast<size_t>(std::clamp(CurrentPhase, 0, MAX_PHASES - 1))];
  CurrentPhase = 0;
  Active = 1;
}

void TAnimation::Reset() {
  // Zeroing first makes Start load a fresh length when counting down.
  Counter = 0;
  Start();
}

int TAnimation::Manage() {
  if (!Active) return 0;
  if (!Reverse) {
    Counter -= Delta;
    // Negated so that NaN also ends the phase.
    if (!(Counter > 0)) {
      EndAnim();
      return 1;
    }
  } else {
    Counter += Delta;
    if (Counter > Length[static_cast<size_t>(std::clamp(CurrentPhase, 0, MAX_PHASES - 1))]) {
      EndAnim();
      return 1;
    }
  }
  return 0;
}

int TAnimation::EndAnim() {
  ++CurrentPhase;
  if (CurrentPhase >= TotalPhases) {
    if (Cycle) {
      CurrentPhase = 0;
    } else {
      Finished = 1;
      if (LeaveActive) {
        CurrentPhase = TotalPhases - 1;
        // A held animation keeps its end value: counting up keeps the full length, counting down
        // keeps 0.
        Counter = Reverse ? Length[static_cast<size_t>(CurrentPhase)] : 0.0f;
      } else {
        Counter = 0;
        CurrentPhase = 0;
        Active = 0;
      }
      return 1;
    }
  }
  // The next phase, or phase 0 when cycling, starts at its full length going down and at 0 going
  // up.
  Counter = Reverse ? 0.0f : Length[static_cast<size_t>(CurrentPhase)];
  return 0;
}

float TAnimation::PhaseLength() const {
  const float len = Length[static_cast<size_t>(std::clamp(CurrentPhase, 0, MAX_PHASES - 1))];
  // A length of 0 or less counts as 1, so the ratios never divide by zero.
  return len > 0 ? len : 1.0f;
}

float TAnimation::GetRatio() const { return Counter / PhaseLength(); }
float TAnimation::GetRatioInv() const { return 1.0f - GetRatio(); }
float TAnimation::GetRatioSine() const { return SinDegrees(GetRatio() * 90.0f); }
// Gives exactly the same value as GetRatioSine.
float TAnimation::GetRatioSin108() const { return GetRatioSine(); }
float TAnimation::GetRatioInvSine() const { return SinDegrees((1.0f - GetRatio()) * 90.0f); }
float TAnimation::GetRatioInvSine180() const { return SineEase(GetRatioInv()); }

int TAnimation::GetAnimFrame(int frames) const {
  const float len = Length[static_cast<size_t>(std::clamp(CurrentPhase, 0, MAX_PHASES - 1))];
  // The length is cut to whole ticks before the frame is worked out.
  return AnimFrameFromCounter(Counter, std::trunc(len), frames, Reverse);
}
