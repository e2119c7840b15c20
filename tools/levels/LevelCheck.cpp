/*
 * Checks a parsed level against static rules and gathers every broken rule as a diagnostic rather
 * than stopping at the first. Checker runs its checks in a fixed order over the base, object,
 * fringe and sky layers; only a size out of range ends it early. Each diagnostic points at the
 * cell's source position when the parser recorded one, else at the header of its layer.
 * DefaultBest reads a per-level move count from a fixed table of kLevelCount entries.
 */
#include "LevelCheck.h"

#include <array>
#include <string>

namespace levels {

int DefaultBest(int n) {
  static constexpr std::array<int, kLevelCount> best = {
      50,  16,  52,  37,  140, 142, 144, 152, 180, 183, 194, 195, 201, 216, 237, 258, 258, 278, 348,
      410, 540, 129, 148, 193, 244, 252, 296, 302, 330, 332, 351, 360, 364, 388, 417, 468, 531, 164,
      307, 408, 418, 252, 280, 369, 385, 141, 195, 225, 229, 261, 296, 360, 498, 514, 274, 326, 487};
  // The table is indexed by n - 1, so level 1 reads entry 0; any n outside 1..kLevelCount gives 0.
  return n >= 1 && n <= kLevelCount ? best[static_cast<std::size_t>(n - 1)] : 0;
}

namespace {

// Cell(3, 4) gives "(3, 4)".
std::string Cell(int x, int y) {
  std::string s = "(";
  s += std::to_string(x);
  s += ", ";
  s += std::to_string(y);
  s += ")";
  return s;
}

class Checker {
 public:
  explicit Checker(const Level& level) : l_(level) {}

  std::vector<Diagnostic> Run() {
    // Every later check scans the full width x height grid, so a level of the wrong size returns
    // with this single diagnostic.
    if (l_.width < kMinWidth || l_.width > kMaxSize || l_.height < kMinHeight || l_.height > kMaxSize) {
      Error(l_.layerPos[kBase], "the level is " + std::to_string(l_.width) + " x " + std::to_string(l_.height) +
                                    " tiles; it must be at least the visible 17 x 13 and at most 100 x 100");
      return out_;
    }
    KnownValues();
    StartAndGlimmers();
    Gate();
    KeysAndDoors();
    Transporters();
    Border();
    Placement();
    return out_;
  }

 private:
  void Error(SourcePos pos, std::string text) { out_.push_back({l_.file, pos, std::move(text)}); }
  void ErrorAt(int layer, int x, int y, std::string text) {
    SourcePos p = l_.Where(layer, x, y);
    if (p.line == 0) p = l_.layerPos[layer];
    Error(p, std::move(text));
  }
  int At(int layer, int x, int y) const { return l_.At(layer, x, y); }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < l_.width && y < l_.height; }

  void KnownValues() {
    for (int layer = 0; layer < kLayers; ++layer)
      for (int y = 0; y < l_.height; ++y)
        for (int x = 0; x < l_.width; ++x) {
          const int v = At(layer, x, y);
          // Every cell of every layer is checked, zeros included, and whether a value has a
          // meaning depends on the layer and the level's season.
          if (!Known(layer, v))
            ErrorAt(layer, x, y, "tile value " + std::to_string(v) + " has no meaning on the " + LayerName(layer) +
                                     " layer of the " + SeasonName(l_.season) + " tileset");
        }
  }

  void StartAndGlimmers() {
    int starts = 0, glimmers = 0;
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        const int v = At(kObject, x, y);
        // ++starts runs only for a start tile because of &&; the first start passes and each
        // further one gets its own error.
        if (v == tile::kStart && ++starts > 1) ErrorAt(kObject, x, y, "a second player start; there must be exactly one");
        if (IsGlimmer(v)) ++glimmers;
      }
    if (starts == 0) Error(l_.layerPos[kObject], "the level has no player start (@, tile 206 on the object layer)");
    if (glimmers == 0) Error(l_.layerPos[kObject], "the level has no glimmer");
  }

  void Gate() {
    // tx, ty and tl are only read when exactly one upper tile was found; tl defaults to the fringe
    // layer.
    int entrances = 0, tops = 0, ex = -1, ey = -1, tx = -1, ty = -1, tl = kFringe;
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        const int v = At(kObject, x, y);
        if (v == tile::kGateOpenA || v == tile::kGateOpenB) ErrorAt(kObject, x, y, "the gate must start locked");
        if (IsLockedGateEntrance(v)) {
          if (++entrances > 1) ErrorAt(kObject, x, y, "a second gate entrance; there must be exactly one");
          // The last entrance found is kept, but its position is only used when there is exactly
          // one.
          ex = x, ey = y;
        }
        for (int layer : {kFringe, kSky}) {
          const int t = At(layer, x, y);
          if (t == tile::kGateTopOpenA || t == tile::kGateTopOpenB)
            ErrorAt(layer, x, y, "the gate must start locked");
          if (IsLockedGateTop(t)) {
            if (++tops > 1) ErrorAt(layer, x, y, "a second gate upper tile; there must be exactly one");
            tx = x, ty = y, tl = layer;
          }
        }
      }
    if (entrances == 0) Error(l_.layerPos[kObject], "the level has no gate entrance (G, tile 248 or 308)");
    if (tops == 0) Error(l_.layerPos[kFringe], "the level has no gate upper tile (G on fringe or sky, tile 228 or 288)");
    // The position and style checks need exactly one of each; missing or extra ones were already
    // reported above.
    if (entrances != 1 || tops != 1) return;
    // The upper tile must sit one row above the entrance: an entrance at (8, 5) needs its top at
    // (8, 4).
    if (tx != ex || ty != ey - 1)
      ErrorAt(tl, tx, ty, "the gate's upper tile must stand directly above its entrance at " + Cell(ex, ey - 1));
    else if ((At(tl, tx, ty) == tile::kGateTopLockedA) != (At(kObject, ex, ey) == tile::kGateLockedA))
      ErrorAt(tl, tx, ty, "the gate's upper tile and entrance are of different styles");
    // The entrance cell itself must have no fringe tile.
    if (At(kFringe, ex, ey) != 0) ErrorAt(kFringe, ex, ey, "the gate entrance is walled in");
  }

  void KeysAndDoors() {
    // One flag per colour, indexed by the colour's value. The first pass records which colours
    // have keys and doors; the second reports every unmatched door and key cell on its own.
    std::array<bool, 4> key{}, door{};
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        if (IsKey(At(kObject, x, y))) key[static_cast<std::size_t>(KeyColour(At(kObject, x, y)))] = true;
        if (auto c = DoorColour(At(kFringe, x, y))) door[static_cast<std::size_t>(*c)] = true;
      }
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        if (auto c = DoorColour(At(kFringe, x, y)); c && !key[static_cast<std::size_t>(*c)])
          ErrorAt(kFringe, x, y, std::string("a ") + ColourName(*c) + " door but no " + ColourName(*c) + " key");
        const int v = At(kObject, x, y);
        if (IsKey(v) && !door[static_cast<std::size_t>(KeyColour(v))])
          ErrorAt(kObject, x, y, std::string("a ") + ColourName(KeyColour(v)) + " key but no " +
                                     ColourName(KeyColour(v)) + " door");
      }
  }

  // A walled cell that no rule opens (doors and fire can be passed later).
  bool PlainWall(int x, int y) const {
    const int f = At(kFringe, x, y);
    // Fringe value 0 is open ground; fire and doors are not counted as walls here.
    return f != 0 && f != tile::kFire && !DoorColour(f);
  }

  void Transporters() {
    int na = 0, nb = 0, ax = 0, ay = 0, bx = 0, by = 0;
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        const int v = At(kObject, x, y);
        if (v == tile::kTransporterA && ++na > 1) ErrorAt(kObject, x, y, "a second transporter end A");
        if (v == tile::kTransporterB && ++nb > 1) ErrorAt(kObject, x, y, "a second transporter end B");
        if (v == tile::kTransporterA) ax = x, ay = y;
        if (v == tile::kTransporterB) bx = x, by = y;
      }
    if (na != nb) {
      Error(l_.layerPos[kObject], "transporters come in pairs: one end A (T) and one end B (t)");
      return;
    }
    // With no transporters there is nothing to check; na == nb == 1 is the only case checked
    // further.
    if (na != 1) return;
    // Directions are north, west, south and east, with y growing downwards, so north is dy -1.
    static constexpr int dx[4] = {0, -1, 0, 1}, dy[4] = {-1, 0, 1, 0};
    static const char* dir[4] = {"north", "west", "south", "east"};
    // Each row is (entry end, exit end), so both directions of travel are checked.
    const int ends[2][4] = {{ax, ay, bx, by}, {bx, by, ax, ay}};
    for (const auto& e : ends)
      for (int d = 0; d < 4; ++d) {
        // Entering end e moving in direction d means stepping in from the neighbour on the
        // opposite side; if that neighbour is outside or a plain wall, no one can enter that way.
        // The landing cell is one step past the other end: with A at (5, 5) and B at (10, 3),
        // entering A moving east comes from (4, 5) and lands on (11, 3).
        const int fromX = e[0] - dx[d], fromY = e[1] - dy[d];
        if (!Inside(fromX, fromY) || PlainWall(fromX, fromY)) continue;
        const int lx = e[2] + dx[d], ly = e[3] + dy[d];
        const std::string what = std::string("entering this transporter moving ") + dir[d] + " lands on " + Cell(lx, ly);
        // Only the first problem per direction is reported: wall or outside first, then water,
        // then a blocking object.
        if (!Inside(lx, ly) || PlainWall(lx, ly)) ErrorAt(kObject, e[0], e[1], what + ", which is a wall or outside the level");
        else if (IsWater(At(kBase, lx, ly))) ErrorAt(kObject, e[0], e[1], what + ", which is water");
        else if (const int v = At(kObject, lx, ly); IsGlimmer(v) || v == tile::kRock || IsGateEntrance(v) ||
                                                  v == tile::kTransporterA || v == tile::kTransporterB)
          ErrorAt(kObject, e[0], e[1], what + ", which holds tile " + std::to_string(v));
      }
  }

  // The outer ring and the bottom three rows lie under the frame border and
  // the bottom panel of the play screen: they must block.
  void Border() {
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        // For a level 13 rows high, the bottom rows y = 10, 11 and 12 count as edge along with the
        // outer ring.
        const bool edge = x == 0 || y == 0 || x == l_.width - 1 || y >= l_.height - 3;
        if (edge && At(kFringe, x, y) == 0) {
          ErrorAt(kFringe, x, y, "cell " + Cell(x, y) + " lies under the play screen's frame; it must hold a wall");
          // Only the first open edge cell, in row order, is reported.
          return;
        }
      }
  }

  void Placement() {
    for (int y = 0; y < l_.height; ++y)
      for (int x = 0; x < l_.width; ++x) {
        const int v = At(kObject, x, y);
        if (v == 0) continue;
        const bool walled = At(kFringe, x, y) != 0;
        const bool wet = IsWater(At(kBase, x, y));
        const bool mustStand = v == tile::kStart || v == tile::kRock || IsCreature(v) ||
                               v == tile::kTransporterA || v == tile::kTransporterB;
        // Only critters may stand on a fringe wall or door; the water check applies only to cells
        // that are not walled, and only to the tiles that must stand.
        if (walled && !IsCritter(v))
          ErrorAt(kObject, x, y, "tile " + std::to_string(v) + " stands on a wall or door of the fringe layer");
        else if (wet && mustStand)
          ErrorAt(kObject, x, y, "tile " + std::to_string(v) + " stands in water");
      }
  }

  const Level& l_;
  std::vector<Diagnostic> out_;
};

}  // namespace

std::vector<Diagnostic> CheckLevel(const Level& level) { return Checker(level).Run(); }

}  // namespace levels
