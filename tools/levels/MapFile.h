#pragma once
// The game's binary level map format: four chunks, each introduced by its
// layer's name ("FRINGE", "OBJECT", "BASE", "SKY"). A chunk is 42 header
// bytes (the name padded with zero bytes, the width at byte 22 and the height
// at byte 26, read from the FRINGE chunk only) and then the tiles, rows from
// the top, each value 16-bit unsigned little-endian.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tiles.h"

namespace levels {

struct Level;

struct MapData {
  int width = 0, height = 0;
  std::array<std::vector<int>, kLayers> cells;  // row-major
  int At(int layer, int x, int y) const { return cells[layer][static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const MapData&) const = default;
};

inline constexpr int kChunkHeader = 42;
inline constexpr int kWidthOffset = 22;
inline constexpr int kHeightOffset = 26;

MapData MapOf(const Level& level);

// The bytes of a map file. Values must be 0..65535 and the size 1..100 x 1..100.
std::string WriteMap(const MapData& map);

// Where a layer's tag starts: its first three letters are searched from the
// start of the file; after a mismatch the scan goes on with the byte after
// the one that failed (the game's reader does the same).
std::optional<std::size_t> FindTag(std::string_view bytes, std::string_view layerName);

// Reads a map file; nullopt with a message when a tag is missing, the size
// is outside 1..100 or the tiles run past the end of the file.
std::optional<MapData> ReadMap(std::string_view bytes, std::string& error);

}  // namespace levels
