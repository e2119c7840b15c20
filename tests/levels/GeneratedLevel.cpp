/*
 * Generates small random levels and action strings from a seed for comparing the rules model with
 * the game. Dice wraps a Mersenne Twister, so one seed always gives the same season, map, objects
 * and actions. GenerateLevel lays out ground, edge walls and scattered obstacles first, then
 * places the start, the gate and the other objects through one placement helper. Describe prints a
 * map as text grids, one per layer.
 */
#include "GeneratedLevel.h"

#include <random>
#include <vector>

namespace levels {

namespace {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : rng_(seed) {}
  // n must be positive; Below(0), and so Pick on an empty list, would divide by zero.
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  // Both bounds are included: Between(5, 9) gives 5 to 9.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True for draws 0 to percent - 1, so Chance(60) holds 60 times in 100.
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  T Pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(Below(static_cast<int>(v.size())))]; }

 private:
  std::mt19937 rng_;
};

const std::vector<int> kGlimmers = {201, 202, 203, 204, 205, 221, 222, 223, 224, 225};
const std::vector<int> kKeys = {tile::kYellowKey, tile::kOrangeKey, tile::kRedKey, tile::kPurpleKey};
const std::vector<int> kPotions = {tile::kYellowPotion, tile::kRedPotion, tile::kBluePotion};
const std::vector<int> kCreatures = {271, 272, 273, 274, 291, 292, 293, 294, 311, 312, 313, 314};
const std::vector<int> kDoors = {213, 214, 215, 216, 233, 234, 235, 236, 281, 282, 283, 284};
const std::vector<int> kWalls = {21, 22, 24, 28, 37, 245};
const std::vector<int> kLitter = {41, 42, 43, 44, 45, 46, 47, 48};
const std::vector<int> kCritters = {253, 254, 255};

}  // namespace

GeneratedLevel GenerateLevel(std::uint32_t seed) {
  // Every draw comes from this one stream in a fixed order; changing the order or number of draws
  // changes every later level for a seed, and reported seeds then no longer reproduce.
  Dice d(seed);
  GeneratedLevel g;
  // One of the four seasons, each with a generated level slot in the game.
  g.season = static_cast<Season>(d.Below(4));
  MapData& m = g.map;
  m.width = d.Between(5, 9);
  m.height = d.Between(5, 8);
  const int w = m.width, h = m.height;
  for (auto& layer : m.cells) layer.assign(static_cast<std::size_t>(w * h), 0);
  auto at = [&](int layer, int x, int y) -> int& { return m.cells[layer][static_cast<std::size_t>(y * w + x)]; };
  // Each edge is walled or left open.
  const bool walled[4] = {d.Chance(60), d.Chance(60), d.Chance(60), d.Chance(60)};  // north, west, south, east
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Every cell, edge ones included, gets ground 1 or 2 at 70 to 30.
      at(kBase, x, y) = d.Chance(70) ? 1 : 2;
      const bool edge = (y == 0 && walled[0]) || (x == 0 && walled[1]) || (y == h - 1 && walled[2]) ||
                        (x == w - 1 && walled[3]);
      if (edge) {
        at(kFringe, x, y) = d.Pick(kWalls);
        continue;
      }
      // Of 100: 0 to 9 water, 10 and 11 sunk rock, 12 to 20 a wall, 21 to 24 fire, 25 to 29 a
      // door, 30 and up left bare.
      const int r = d.Below(100);
      if (r < 10) at(kBase, x, y) = d.Chance(50) ? tile::kWaterA : tile::kWaterB;
      else if (r < 12) at(kBase, x, y) = tile::kSunkRock;
      else if (r < 21) at(kFringe, x, y) = d.Pick(kWalls);
      else if (r < 25) at(kFringe, x, y) = tile::kFire;
      else if (r < 30) at(kFringe, x, y) = d.Pick(kDoors);
    }
  // Objects on cells of the inner part, mostly on open ground.
  auto place = [&](int value, bool anywhere = false) {
    for (int tries = 0; tries < 50; ++tries) {
      const int x = d.Below(w), y = d.Below(h);
      if (at(kObject, x, y) != 0) continue;
      if (!anywhere && (at(kFringe, x, y) != 0 || IsWater(at(kBase, x, y)))) continue;
      at(kObject, x, y) = value;
      return std::make_pair(x, y);
    }
    return std::make_pair(-1, -1);
  };
  place(tile::kStart);
  if (d.Chance(3)) place(tile::kStart, true);  // a second start is ignored
  // The gate: its entrance, and its upper tile above it on fringe or sky.
  const bool styleB = d.Chance(30);
  const auto gate = place(styleB ? tile::kGateLockedB : tile::kGateLockedA);
  // The gate top needs a placed gate not on the top row, and is added 90 times in 100.
  if (gate.first >= 0 && gate.second > 0 && d.Chance(90)) {
    const int top = styleB ? tile::kGateTopLockedB : tile::kGateTopLockedA;
    at(d.Chance(60) ? kFringe : kSky, gate.first, gate.second - 1) = top;
  }
  for (int n = d.Between(1, 4); n > 0; --n) place(d.Pick(kGlimmers));
  for (int n = d.Between(0, 4); n > 0; --n) place(tile::kRock);
  for (int n = d.Between(0, 2); n > 0; --n) place(d.Pick(kKeys));
  for (int n = d.Between(0, 2); n > 0; --n) place(d.Pick(kPotions));
  for (int n = d.Between(0, 2); n > 0; --n) place(d.Pick(kCreatures));
  for (int n = d.Between(0, 3); n > 0; --n) place(d.Pick(kLitter));
  if (d.Chance(10)) place(d.Pick(kCritters), true);
  // Half the levels get both transporters; of the rest, one in ten gets just one of them.
  if (d.Chance(50)) {
    place(tile::kTransporterA);
    place(tile::kTransporterB);
  } else if (d.Chance(10)) {
    place(d.Chance(50) ? tile::kTransporterA : tile::kTransporterB);
  }
  if (d.Chance(10)) place(d.Pick(kGlimmers), true);  // now and then on a wall or in water
  if (d.Chance(10)) place(tile::kRock, true);
  return g;
}

std::string RandomActions(std::uint32_t seed, int minLength, int maxLength) {
  // The seed is mixed with a constant so the actions come from a different stream than the level
  // of the same seed.
  Dice d(seed ^ 0x9e3779b9u);
  const int n = d.Between(minLength, maxLength);
  std::string s;
  // About one action in ten is a Z, the undo; the rest are the four moves, equally likely.
  for (int i = 0; i < n; ++i) s += d.Chance(10) ? 'Z' : "UDLR"[d.Below(4)];
  return s;
}

std::string Describe(const MapData& map) {
  std::string s = std::to_string(map.width) + " x " + std::to_string(map.height) + "\n";
  for (int layer = 0; layer < kLayers; ++layer) {
    s += std::string(LayerName(layer)) + ":\n";
    for (int y = 0; y < map.height; ++y) {
      for (int x = 0; x < map.width; ++x) {
        const int v = map.At(layer, x, y);
        // Each value takes three places and a space: 0 prints "  .", 7 "  7", 42 " 42", 201 "201".
        s += v == 0 ? "  ." : (v < 10 ? "  " : v < 100 ? " " : "") + std::to_string(v);
        s += ' ';
      }
      s += '\n';
    }
  }
  return s;
}

}  // namespace levels
