/*
 * Provides tick conversion, the scroll offset and random numbers, each with a fixed answer when no
 * game object exists. Every random call draws from one shared generator, so seeding it, or saving
 * and restoring its state, repeats the same sequence.
 */
#include "gfx/Support.h"

#include <random>
#include <sstream>
#include <utility>

#include "core/Game.h"
#include "core/Globals.h"

namespace gfx {

namespace {

// The generator is built on first use with a fixed seed, so a run that never calls SeedRandom
// still gets the same numbers every time.
std::mt19937& Generator() {
  static std::mt19937 gen(20240611u);
  return gen;
}

}  // namespace

float Ticks(float ms) { return Game ? Game->CalcAnimLength(ms) : ms / 5.0f; }
float ScrollX() { return Game ? Game->ScrollX : 0.0f; }
float ScrollY() { return Game ? Game->ScrollY : 0.0f; }

void SeedRandom(uint32_t seed) { Generator().seed(seed); }

float RandomReal(float low, float high) {
  // An empty or reversed range, or a NaN bound, returns low without drawing from the generator.
  if (!(high > low)) return low;
  return std::uniform_real_distribution<float>(low, high)(Generator());
}

std::string RandomState() {
  std::ostringstream out;
  out << Generator();
  return out.str();
}

void SetRandomState(const std::string& state) {
  std::istringstream in(state);
  std::mt19937 gen;
  // A string that does not parse leaves the current generator untouched.
  if (in >> gen) Generator() = gen;
}

int RandomInt(int a, int b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(Generator());
}

}  // namespace gfx
