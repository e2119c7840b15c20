/*
 * Maps the level tools' numbers to names and back: layers, seasons, creature kinds, door colours
 * and the tile catalogue. The catalogue is built once on first use and searched linearly, always
 * filtered by layer, because the same value or code means different things on different layers.
 */
#include "Tiles.h"

#include <array>

namespace levels {

const char* LayerName(int layer) {
  // The array is indexed by layer number, so its order must follow kBase, kObject, kFringe and
  // kSky. Any value outside 0 to kLayers-1 gives "?" instead of indexing past the end.
  static const std::array<const char*, kLayers> names = {"base", "object", "fringe", "sky"};
  return layer >= 0 && layer < kLayers ? names[layer] : "?";
}

// Inverts LayerName by trying every layer, so "base" gives 0 and "sky" gives 3. The match is exact
// and case-sensitive; any other text, including "?", gives nullopt.
std::optional<int> LayerFromName(std::string_view name) {
  for (int l = 0; l < kLayers; ++l)
    if (name == LayerName(l)) return l;
  return std::nullopt;
}

// The switch covers the four enumerators. The trailing "?" is returned for a Season made by
// casting some other integer.
const char* SeasonName(Season s) {
  switch (s) {
    case Season::kSpring: return "spring";
    case Season::kSummer: return "summer";
    case Season::kFall: return "fall";
    case Season::kWinter: return "winter";
  }
  return "?";
}

std::optional<Season> SeasonFromName(std::string_view name) {
  // Tries the integers 0 to 3, relying on the enum values being exactly those. For example, "fall"
  // is matched at 2 and gives Season::kFall.
  for (int s = 0; s < 4; ++s)
    if (name == SeasonName(static_cast<Season>(s))) return static_cast<Season>(s);
  return std::nullopt;
}

const char* CreatureKindName(Season s, int kind) {
  // The rows follow the Season enum order and the columns follow the creature kind. Spring and
  // summer share their names, so only fall and winter change the first or third kind, as in
  // kinds[3][2], the winter "penguin".
  static const char* kinds[4][3] = {{"bee", "slime", "flower"},
                                    {"bee", "slime", "flower"},
                                    {"beaver", "slime", "flower"},
                                    {"bear", "slime", "penguin"}};
  // The kind is checked before indexing; only the season row is trusted.
  if (kind < 0 || kind > 2) return "?";
  return kinds[static_cast<int>(s)][kind];
}

// Each door style takes a run of four fringe values in colour order. Subtracting the run's first
// value gives the colour: 235 minus 233 is 2, red, the same numbering as KeyColour and ColourName.
std::optional<int> DoorColour(int v) {
  if (v >= 213 && v <= 216) return v - 213;
  if (v >= 233 && v <= 236) return v - 233;
  if (v >= 281 && v <= 284) return v - 281;
  return std::nullopt;
}

const char* ColourName(int colour) {
  // The order is yellow, orange, red, purple, the same as the door runs and the keys 261 to 264.
  static const char* names[4] = {"yellow", "orange", "red", "purple"};
  return colour >= 0 && colour < 4 ? names[colour] : "?";
}

namespace {

// The same number can stand for different tiles on different layers, and a code can repeat across
// layers. For example, 254 is door-floor on base and gopher on object, and "," is grass-flowers on
// base and tuft on object. Within one layer, the codes given here are all different, so
// ValueByCode has at most one answer per layer. Entries with an empty code can be reached only by
// name or value.
std::vector<TileName> MakeCatalogue() {
  std::vector<TileName> c = {
      // BASE: ground and water.
      {kBase, 0, "none", "0", "nothing; the season background shows"},
      {kBase, 1, "grass", ".", "grass (becomes door-floor under an opened fence door)"},
      {kBase, 2, "grass-flowers", ",", "grass with small flowers (becomes door-floor-b under an opened fence door)"},
      {kBase, 3, "meadow", "\"", "flower meadow"},
      {kBase, 4, "pebbly-grass", ";", "grass with pebbles"},
      {kBase, 5, "path", "_", "earth path"},
      {kBase, 6, "paving", "+", "paving stones"},
      {kBase, 7, "planks", "=", "wooden planks"},
      {kBase, 8, "sand", "s", "sand"},
      {kBase, 9, "dark-grass", "d", "dark grass"},
      {kBase, 10, "plain-grass", "-", "plain grass"},
      {kBase, 243, "water", "~", "water: stops walkers; a rock pushed in sinks and leaves sunk-rock"},
      {kBase, 231, "water-b", "w", "water, second look"},
      {kBase, 244, "sunk-rock", "o", "rock sunk in water: ground"},
      {kBase, 254, "door-floor", "", "floor under an opened fence door (from grass)"},
      {kBase, 255, "door-floor-b", "", "floor under an opened fence door (from grass-flowers)"},

      // OBJECT: items, rocks, the gate entrance, start tiles.
      {kObject, 0, "none", ".", "nothing"},
      {kObject, 206, "start", "@", "the player's start"},
      {kObject, 201, "glimmer", "*", "glimmer, kind 0"},
      {kObject, 202, "glimmer1", "1", "glimmer, kind 1"},
      {kObject, 203, "glimmer2", "2", "glimmer, kind 2"},
      {kObject, 204, "glimmer3", "3", "glimmer, kind 3"},
      {kObject, 205, "glimmer4", "4", "glimmer, kind 4"},
      {kObject, 221, "glimmer5", "5", "glimmer, kind 5"},
      {kObject, 222, "glimmer6", "6", "glimmer, kind 6"},
      {kObject, 223, "glimmer7", "7", "glimmer, kind 7"},
      {kObject, 224, "glimmer8", "8", "glimmer, kind 8"},
      {kObject, 225, "glimmer9", "9", "glimmer, kind 9"},
      {kObject, 242, "rock", "O", "rock: pushable"},
      {kObject, 248, "gate", "G", "exit gate entrance, locked (style A)"},
      {kObject, 308, "gate-b", "g", "exit gate entrance, locked (style B)"},
      {kObject, 246, "gate-open", "", "exit gate entrance, open (style A)"},
      {kObject, 306, "gate-b-open", "", "exit gate entrance, open (style B)"},
      {kObject, 91, "transporter-a", "T", "transporter end A"},
      {kObject, 92, "transporter-b", "t", "transporter end B"},
      {kObject, 125, "yellow-potion", "Y", "yellow potion: creatures stop instead of hurting"},
      {kObject, 145, "red-potion", "R", "red potion: walk through fire"},
      {kObject, 165, "blue-potion", "B", "blue potion: walk on water"},
      {kObject, 261, "yellow-key", "y", "yellow key"},
      {kObject, 262, "orange-key", "o", "orange key"},
      {kObject, 263, "red-key", "r", "red key"},
      {kObject, 264, "purple-key", "p", "purple key"},
      {kObject, 271, "creature1-east", ">", "first creature kind, starts East, reverses at obstacles"},
      {kObject, 272, "creature1-north", "^", "first creature kind, starts North, reverses at obstacles"},
      {kObject, 273, "creature1-right", ")", "first creature kind, starts North, turns right (else reverses)"},
      {kObject, 274, "creature1-left", "(", "first creature kind, starts North, turns left (else reverses)"},
      {kObject, 291, "creature2-east", "}", "second creature kind (slime), starts East, reverses"},
      {kObject, 292, "creature2-north", "|", "second creature kind, starts North, reverses"},
      {kObject, 293, "creature2-right", "]", "second creature kind, starts North, turns right"},
      {kObject, 294, "creature2-left", "[", "second creature kind, starts North, turns left"},
      {kObject, 311, "creature3-east", "", "third creature kind, starts East, reverses"},
      {kObject, 312, "creature3-north", "", "third creature kind, starts North, reverses"},
      {kObject, 313, "creature3-right", "", "third creature kind, starts North, turns right"},
      {kObject, 314, "creature3-left", "", "third creature kind, starts North, turns left"},
      {kObject, 253, "butterfly", "", "butterfly (decoration)"},
      {kObject, 254, "gopher", "", "gopher (decoration)"},
      {kObject, 255, "bird", "", "bird (decoration)"},
      {kObject, 41, "flowers", "f", "flowers: erased when walked over"},
      {kObject, 42, "tuft", ",", "grass tuft: erased when walked over"},
      {kObject, 43, "mushrooms", "m", "mushrooms: erased when walked over"},
      {kObject, 44, "clover", "c", "clover: erased when walked over"},
      {kObject, 45, "pebbles", ":", "pebbles: erased when walked over"},
      {kObject, 46, "leaves", "l", "leaves: erased when walked over"},
      {kObject, 47, "snowpatch", "w", "snow patch: erased when walked over"},
      {kObject, 48, "twig", "i", "twig: erased when walked over"},

      // FRINGE: walls, doors, fire, the gate's upper tile. Non-zero blocks.
      {kFringe, 0, "none", ".", "nothing"},
      {kFringe, 21, "tree", "#", "tree"},
      {kFringe, 22, "bush", "%", "bush"},
      {kFringe, 23, "stone", "S", "big stone"},
      {kFringe, 24, "hedge", "H", "hedge"},
      {kFringe, 25, "fence", "-", "fence, across"},
      {kFringe, 26, "fence-v", "|", "fence, up and down"},
      {kFringe, 27, "post", "+", "fence post"},
      {kFringe, 28, "wall", "W", "stone wall"},
      {kFringe, 29, "stump", "t", "tree stump"},
      {kFringe, 30, "pine", "A", "pine"},
      {kFringe, 31, "logs", "L", "log pile"},
      {kFringe, 32, "mushroom", "m", "big mushroom (a snowman in winter)"},
      {kFringe, 33, "flower-bush", "&", "flowering bush"},
      {kFringe, 34, "barrel", "c", "barrel"},
      {kFringe, 35, "crate", "C", "crate"},
      {kFringe, 36, "pillar", "I", "pillar"},
      {kFringe, 37, "rocks", "R", "rock pile (not pushable)"},
      {kFringe, 81, "tall-trunk", "T", "trunk of a tall tree (crown: tall-crown on sky, one row up)"},
      {kFringe, 82, "tall-pine", "P", "trunk of a tall pine (top: tall-pine-top on sky, one row up)"},
      {kFringe, 105, "fire", "F", "fire: the red potion lets the player through; a rock puts it out"},
      {kFringe, 228, "gate", "G", "exit gate upper tile, locked (style A)"},
      {kFringe, 288, "gate-b", "g", "exit gate upper tile, locked (style B)"},
      {kFringe, 226, "gate-open", "", "exit gate upper tile, open (style A)"},
      {kFringe, 286, "gate-b-open", "", "exit gate upper tile, open (style B)"},
      {kFringe, 245, "invisible-wall", "x", "invisible wall"},
      {kFringe, 213, "yellow-door", "y", "yellow door"},
      {kFringe, 214, "orange-door", "o", "orange door"},
      {kFringe, 215, "red-door", "r", "red door"},
      {kFringe, 216, "purple-door", "p", "purple door"},
      {kFringe, 233, "yellow-fence-door", "1", "yellow fence door (floor under it changes when opened)"},
      {kFringe, 234, "orange-fence-door", "2", "orange fence door"},
      {kFringe, 235, "red-fence-door", "3", "red fence door"},
      {kFringe, 236, "purple-fence-door", "4", "purple fence door"},
      {kFringe, 281, "yellow-crystal-door", "5", "yellow crystal door"},
      {kFringe, 282, "orange-crystal-door", "6", "orange crystal door"},
      {kFringe, 283, "red-crystal-door", "7", "red crystal door"},
      {kFringe, 284, "purple-crystal-door", "8", "purple crystal door"},

      // SKY: drawn above everything, never blocks.
      {kSky, 0, "none", ".", "nothing"},
      {kSky, 61, "tall-crown", "T", "crown of a tall tree"},
      {kSky, 62, "tall-pine-top", "P", "top of a tall pine"},
      {kSky, 228, "gate", "G", "exit gate upper tile, locked (style A), drawn over the player"},
      {kSky, 288, "gate-b", "g", "exit gate upper tile, locked (style B), drawn over the player"},
      {kSky, 226, "gate-open", "", "exit gate upper tile, open (style A)"},
      {kSky, 286, "gate-b-open", "", "exit gate upper tile, open (style B)"},
  };
  // Scenery that may also hang over the actors on SKY, by name only.
  const std::vector<TileName> overhang = {
      {kSky, 21, "tree", "", "tree"},          {kSky, 22, "bush", "", "bush"},
      {kSky, 24, "hedge", "", "hedge"},        {kSky, 33, "flower-bush", "", "flowering bush"},
      {kSky, 41, "flowers", "", "flowers"},    {kSky, 46, "leaves", "", "leaves"},
  };
  // The overhang entries are added after the main list and carry no code, so only Known and
  // ValueByName can return them. On sky, "tree" gives 21, the same value as the fringe tree.
  c.insert(c.end(), overhang.begin(), overhang.end());
  return c;
}

}  // namespace

const std::vector<TileName>& Catalogue() {
  // A function-local static is built once, on the first call, with initialisation that C++11 makes
  // thread-safe. It then lives until the program exits, so the references and the TileName
  // pointers that Known hands out stay valid.
  static const std::vector<TileName> catalogue = MakeCatalogue();
  return catalogue;
}

// Returns the first entry matching both layer and value. For example, Known(kObject, 242) is the
// rock entry, while Known(kBase, 242) is nullptr because rock appears on no other layer.
const TileName* Known(int layer, int value) {
  for (const TileName& t : Catalogue())
    if (t.layer == layer && t.value == value) return &t;
  return nullptr;
}

// Names are compared exactly, on the given layer only. ValueByName(kFringe, "gate") gives 228 and
// ValueByName(kObject, "gate") gives 248, because each layer lists its own gate tile.
std::optional<int> ValueByName(int layer, std::string_view name) {
  for (const TileName& t : Catalogue())
    if (t.layer == layer && t.name == name) return t.value;
  return std::nullopt;
}

std::optional<int> ValueByCode(int layer, std::string_view code) {
  // Entries without a code are skipped, so a query can never match one of them. For example, "G"
  // gives 248 on the object layer and 228 on the fringe layer, but "gate-open" can only be looked
  // up by name.
  for (const TileName& t : Catalogue())
    if (t.layer == layer && !t.code.empty() && t.code == code) return t.value;
  return std::nullopt;
}

}  // namespace levels
