/*
 * Turns a World into a plain Observation and lists where two observations disagree, for the
 * differential test. Observe reads the outcome, the player, the counters, the held keys and
 * potions, every cell of every layer and the creatures. Differences compares the model's
 * observation with the game's field by field and writes one line per mismatch, model value first.
 * Cells are compared one by one only when both sizes agree; otherwise a single size line stands
 * for them.
 */
#include "Observation.h"

namespace levels {

Observation Observe(const World& w) {
  Observation o;
  // Any outcome other than complete or caught is reported as "playing".
  o.outcome = w.outcome() == Outcome::kComplete ? "complete" : w.outcome() == Outcome::kCaught ? "caught" : "playing";
  o.playerX = w.playerX();
  o.playerY = w.playerY();
  o.moves = w.moves();
  o.glimmers = w.glimmersFound();
  o.numKeys = w.numKeys();
  // Indexes follow the labels in Differences: keys yellow, orange, red, purple; potions yellow,
  // red, blue.
  for (int i = 0; i < 4; ++i) o.keys[static_cast<std::size_t>(i)] = w.HasKey(i);
  for (int i = 0; i < 3; ++i) o.potions[static_cast<std::size_t>(i)] = w.HasPotion(i);
  o.width = w.width();
  o.height = w.height();
  // Layer by layer and row by row, so cell (x, y) sits at y * width + x, the index Differences
  // uses.
  for (int layer = 0; layer < kLayers; ++layer)
    for (int y = 0; y < w.height(); ++y)
      for (int x = 0; x < w.width(); ++x) o.cells[static_cast<std::size_t>(layer)].push_back(w.Tile(layer, x, y));
  for (const auto& c : w.creatures()) o.creatures.push_back({c.x, c.y, c.dir});
  return o;
}

std::string Differences(const Observation& a, const Observation& b) {
  std::string out;
  auto field = [&](const char* name, const std::string& x, const std::string& y) {
    if (x != y) out += std::string(name) + ": model " + x + ", game " + y + "\n";
  };
  auto num = [](int v) { return std::to_string(v); };
  // Held items as digits: holding the yellow and red keys gives "1010".
  auto flags = [](const auto& f) {
    std::string s;
    for (bool held : f) s += held ? '1' : '0';
    return s;
  };
  field("outcome", a.outcome, b.outcome);
  field("player", "(" + num(a.playerX) + ", " + num(a.playerY) + ")", "(" + num(b.playerX) + ", " + num(b.playerY) + ")");
  field("moves", num(a.moves), num(b.moves));
  field("glimmers", num(a.glimmers), num(b.glimmers));
  field("keys taken", num(a.numKeys), num(b.numKeys));
  field("keys yellow/orange/red/purple", flags(a.keys), flags(b.keys));
  field("potions yellow/red/blue", flags(a.potions), flags(b.potions));
  // The flat cell indexes line up only when both sizes agree.
  if (a.width == b.width && a.height == b.height) {
    for (int layer = 0; layer < kLayers; ++layer)
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
          const std::size_t i = static_cast<std::size_t>(y * a.width + x);
          const std::string name = std::string(LayerName(layer)) + " (" + num(x) + ", " + num(y) + ")";
          field(name.c_str(), num(a.cells[static_cast<std::size_t>(layer)][i]),
                num(b.cells[static_cast<std::size_t>(layer)][i]));
        }
  } else {
    field("size", num(a.width) + " x " + num(a.height), num(b.width) + " x " + num(b.height));
  }
  auto creatures = [&](const Observation& o) {
    std::string s;
    // Direction 0 to 4 prints as N, W, S, E or '-'. A creature at (3, 7) with direction 2 gives
    // "(3, 7 S)".
    for (const auto& c : o.creatures) s += "(" + num(c[0]) + ", " + num(c[1]) + " " + "NWSE-"[c[2]] + ")";
    return s;
  };
  field("creatures", creatures(a), creatures(b));
  return out;
}

}  // namespace levels
