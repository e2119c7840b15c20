#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since the platform started. Real and monotonic in a window;
// virtual in the headless twin, where it moves only at page flips and sleeps.
uint64_t Millis();

// Sleeps (real) or moves the virtual clock (headless).
void SleepMs(uint32_t ms);

// Headless only: moves the virtual clock by one frame time. Called for a
// frame that is neither drawn nor flipped, so that time still passes.
void AdvanceFrame();

}  // namespace platform
