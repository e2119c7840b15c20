#pragma once
// What the toolkit needs from the rest of the framework, in one place: tick
// conversion, the scroll offset and random numbers.
#include <cstdint>
#include <string>

namespace gfx {

// Milliseconds to logic ticks through the game object (ms / 5 at normal
// speed; the same when no game object exists, as in tool runs and tests).
float Ticks(float ms);
// The play screen's scroll offset (0 without a game object).
float ScrollX();
float ScrollY();

// The toolkit's random numbers: one seeded generator, so that a headless
// run with the same script is the same run.
void SeedRandom(uint32_t seed);
float RandomReal(float low, float high);   // uniform in [low, high]
int RandomInt(int a, int b);               // uniform, both ends included, either order
// The generator's whole state as text, and back: a run that plays several
// levels gives each the numbers a fresh program would.
std::string RandomState();
void SetRandomState(const std::string& state);

}  // namespace gfx
