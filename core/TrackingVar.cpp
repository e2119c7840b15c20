/*
 * Formats and times the debug panel's values. TTrackingVar pads its numbers to the width of
 * displayLimit. TDebugVar measures the span between Start and Calc. TFPSCounter counts the frames
 * in windows of about a second.
 */
#include "core/TrackingVar.h"

#include "platform/Clock.h"
#include "platform/Draw.h"

void TTrackingVar::Init() {
  current = 0;
  maximum = 0;
  displayLimit = 999;
  // 999 has 3 digits, so values are zero-padded to 3 and 7 shows as "007".
  displayLimitChars = static_cast<int>(std::to_string(displayLimit).size());
}

std::string TTrackingVar::Padded(int value) const {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < displayLimitChars)
    digits.insert(0, static_cast<size_t>(displayLimitChars) - digits.size(), '0');
  return digits;
}

std::string TTrackingVar::GetDisplay() const { return Label + Padded(current) + "/" + Padded(maximum); }

void TTrackingVar::Display(float x, float y) const { platform::DrawText(GetDisplay(), x, y); }

void TDebugVar::Start() { current = static_cast<int>(platform::Millis()); }

void TDebugVar::Calc() {
  // Start stores the start time in current, and Calc turns it into the elapsed time, so Calc must
  // follow Start each frame.
  current = static_cast<int>(platform::Millis()) - current;
  if (maximum < current) maximum = current;
  if (maximum > displayLimit) maximum = displayLimit;
}

void TFPSCounter::Init() {
  counter = 0;
  time = static_cast<int>(platform::Millis());
  framerate = 0;
  minimum = 999;
  TTrackingVar::Init();
}

std::string TFPSCounter::GetDisplay() const { return Label + Padded(current) + "/" + Padded(minimum); }

void TFPSCounter::Calc() {
  ++counter;
  const int now = static_cast<int>(platform::Millis());
  // A rate is taken only after more than 1001 ms, so framerate is the number of frames in the last
  // window of about a second.
  if (now > time + 1001) {
    framerate = counter;
    counter = 0;
    time = now;
    if (framerate > maximum) maximum = framerate;
    if (framerate < minimum) minimum = framerate;
    current = framerate;
  }
}
