/*
 * Converts between a level's grids and the game's binary map bytes. WriteMap emits the four chunks
 * in kChunks order, each a zeroed 42-byte header carrying the name and size, followed by the
 * tiles. ReadMap finds each tag with the game's own search, takes the size from the FRINGE header
 * only, and decodes every layer with that size. MapOf supplies WriteMap's input, so a map rebuilt
 * from a level can be compared byte for byte with one on disk.
 */
#include "MapFile.h"

#include "LevelSource.h"
#include "readers/LevelMap.h"

namespace levels {

namespace {
// Chunk order in the file. Tile values stay below 16640, so no pair of data
// bytes can spell a tag and the order does not matter to the reader.
constexpr std::array<std::pair<int, std::string_view>, kLayers> kChunks = {
    {{kFringe, "FRINGE"}, {kObject, "OBJECT"}, {kBase, "BASE"}, {kSky, "SKY"}}};
}  // namespace

// Only the size and the grids are copied; the other Level fields are not part of the map.
MapData MapOf(const Level& level) {
  MapData m;
  m.width = level.width;
  m.height = level.height;
  m.cells = level.cells;
  return m;
}

std::string WriteMap(const MapData& map) {
  std::string out;
  for (const auto& [layer, name] : kChunks) {
    std::string header(kChunkHeader, '\0');
    header.replace(0, name.size(), name);
    // Width and height take one byte each.
    header[kWidthOffset] = static_cast<char>(map.width);
    header[kHeightOffset] = static_cast<char>(map.height);
    out += header;
    for (int v : map.cells[layer]) {
      // Low byte first: 300 (0x12C) is written as 44, then 1.
      out += static_cast<char>(v & 0xFF);
      out += static_cast<char>((v >> 8) & 0xFF);
    }
  }
  return out;
}

// The game's own tag search, so that the tool reads maps exactly as the game does.
std::optional<std::size_t> FindTag(std::string_view bytes, std::string_view layerName) {
  return FindMapTag(bytes, layerName);
}

std::optional<MapData> ReadMap(std::string_view bytes, std::string& error) {
  std::array<std::size_t, kLayers> at{};
  for (const auto& [layer, name] : kChunks) {
    auto t = FindTag(bytes, name);
    if (!t) {
      error = "the " + std::string(name) + " layer is missing";
      return std::nullopt;
    }
    at[layer] = *t;
  }
  const std::size_t f = at[kFringe];
  // Both size bytes, at f + 22 and f + 26, must lie inside the file.
  if (f + kHeightOffset >= bytes.size()) {
    error = "the file ends inside the FRINGE header";
    return std::nullopt;
  }
  MapData m;
  m.width = static_cast<unsigned char>(bytes[f + kWidthOffset]);
  m.height = static_cast<unsigned char>(bytes[f + kHeightOffset]);
  if (m.width < 1 || m.width > kMaxSize || m.height < 1 || m.height > kMaxSize) {
    error = "the size " + std::to_string(m.width) + " x " + std::to_string(m.height) + " is outside 1..100";
    return std::nullopt;
  }
  const std::size_t count = static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height);
  for (int layer = 0; layer < kLayers; ++layer) {
    // at is indexed by layer number, so chunks are found wherever they sit; tiles start 42 bytes
    // after the tag.
    const std::size_t start = at[layer] + kChunkHeader;
    // Two bytes per tile: a 10 x 8 map needs 160 tile bytes after each header.
    if (start + 2 * count > bytes.size()) {
      error = std::string("the ") + LayerName(layer) + " tiles run past the end of the file";
      return std::nullopt;
    }
    // Each tile is the low byte plus 256 times the high byte, so 44 and 1 read back as 300.
    m.cells[layer].resize(count);
    for (std::size_t i = 0; i < count; ++i)
      m.cells[layer][i] = static_cast<unsigned char>(bytes[start + 2 * i]) +
                          256 * static_cast<unsigned char>(bytes[start + 2 * i + 1]);
  }
  return m;
}

}  // namespace levels
