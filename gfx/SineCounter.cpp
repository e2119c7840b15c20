#include "gfx/SineCounter.h"

#include <cmath>
#include <numbers>

#include "core/Globals.h"

void TSineCounter::Init(float start, float end, float speed) {
  StartPoint = start;
  EndPoint = end;
  Speed = speed;
  Counter = start;
}

void TSineCounter::Manage() {
  Counter += Speed * Delta;
  const float span = EndPoint - StartPoint;
  // One wrap per tick, as a step never exceeds the cycle in practice; an
  // empty or reversed cycle does not wrap at all.
  if (span > 0) {
    if (Counter >= EndPoint) Counter -= span;
    if (Counter < StartPoint) Counter += span;
  }
  ratio = static_cast<float>(std::sin(static_cast<double>(Counter) * std::numbers::pi / 180.0));
}
