#pragma once
// Tile values, their names and the default one-character codes of the level
// source format (docs/levels.md).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

enum Layer : int { kBase = 0, kObject = 1, kFringe = 2, kSky = 3 };
inline constexpr int kLayers = 4;
inline constexpr int kTile = 48;       // pixels per tile side
inline constexpr int kMaxSize = 100;   // the map array's columns and rows
inline constexpr int kMinWidth = 17;   // the play screen shows 17 x 13 tiles
inline constexpr int kMinHeight = 13;

// Layer names as the source format writes them ("base", "object", ...).
const char* LayerName(int layer);
std::optional<int> LayerFromName(std::string_view name);

enum class Season : int { kSpring = 0, kSummer = 1, kFall = 2, kWinter = 3 };
const char* SeasonName(Season s);
std::optional<Season> SeasonFromName(std::string_view name);
// Creature kind names by season and kind (0 for values 271-274, 1 for 291-294, 2 for 311-314).
const char* CreatureKindName(Season s, int kind);

// Values with a meaning to the game.
namespace tile {
inline constexpr int kTransporterA = 91, kTransporterB = 92;
inline constexpr int kFire = 105;
inline constexpr int kYellowPotion = 125, kRedPotion = 145, kBluePotion = 165;
inline constexpr int kStart = 206;
inline constexpr int kRock = 242;
inline constexpr int kWaterA = 231, kWaterB = 243, kSunkRock = 244;
inline constexpr int kInvisibleWall = 245;
inline constexpr int kGateOpenA = 246, kGateLockedA = 248, kGateOpenB = 306, kGateLockedB = 308;
inline constexpr int kGateTopOpenA = 226, kGateTopLockedA = 228, kGateTopOpenB = 286, kGateTopLockedB = 288;
inline constexpr int kYellowKey = 261, kOrangeKey = 262, kRedKey = 263, kPurpleKey = 264;
}  // namespace tile

inline bool IsGlimmer(int v) { return (v >= 201 && v <= 205) || (v >= 221 && v <= 225); }
inline bool IsWater(int v) { return v == tile::kWaterA || v == tile::kWaterB; }
inline bool IsCreature(int v) {
  return (v >= 271 && v <= 274) || (v >= 291 && v <= 294) || (v >= 311 && v <= 314);
}
inline bool IsCritter(int v) { return v >= 253 && v <= 255; }
inline bool IsKey(int v) { return v >= tile::kYellowKey && v <= tile::kPurpleKey; }
inline bool IsPotion(int v) {
  return v == tile::kYellowPotion || v == tile::kRedPotion || v == tile::kBluePotion;
}
inline bool IsLockedGateEntrance(int v) { return v == tile::kGateLockedA || v == tile::kGateLockedB; }
inline bool IsGateEntrance(int v) {
  return v == tile::kGateOpenA || v == tile::kGateLockedA || v == tile::kGateOpenB || v == tile::kGateLockedB;
}
inline bool IsLockedGateTop(int v) { return v == tile::kGateTopLockedA || v == tile::kGateTopLockedB; }
inline bool IsGateTop(int v) {
  return v == tile::kGateTopOpenA || v == tile::kGateTopLockedA || v == tile::kGateTopOpenB ||
         v == tile::kGateTopLockedB;
}
// Door colour 0 yellow, 1 orange, 2 red, 3 purple; nullopt for other values.
std::optional<int> DoorColour(int fringeValue);
// Key colour of a key value, same numbering.
inline int KeyColour(int v) { return v - tile::kYellowKey; }
const char* ColourName(int colour);

// One entry of the tile catalogue: a value that may stand on a layer, its
// name, and its default code in the source format ("" when it has none).
struct TileName {
  int layer;
  int value;
  std::string_view name;
  std::string_view code;
  std::string_view what;  // one line for the documentation
};
const std::vector<TileName>& Catalogue();

// The catalogue entry for a value on a layer, or nullptr when the value has
// no place on that layer (such a value is refused by the checker).
const TileName* Known(int layer, int value);
// Looks a name up on a layer.
std::optional<int> ValueByName(int layer, std::string_view name);
// Looks a default code up on a layer.
std::optional<int> ValueByCode(int layer, std::string_view code);

}  // namespace levels
