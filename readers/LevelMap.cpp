/*
 * Parses binary level maps into the global array aMap and answers tile queries by pixel position.
 * ReadLevelMap finds the four layer tags and takes the size from the FRINGE header. It checks
 * every layer's bounds before writing anything, then copies 16-bit tiles and collects glimmer,
 * gate and start counts into LevelMapInfo. LoadLevelMap reads the file through ReadDataFile. It
 * copies the info into the globals only when the map is accepted.
 */
#include "readers/LevelMap.h"

#include <algorithm>

#include "readers/DataFile.h"
#include "platform/Files.h"

MapArray aMap = {};
int iMapWidth = 0;
int iMapHeight = 0;
int iGlimmerTotal = 0;
TilePos GateTop;
TilePos GateEntrance;
bool bGateLocked = true;

namespace {

// Offsets inside a layer chunk, counted from the first letter of its tag.
constexpr std::size_t kWidthOffset = 22;
// Width and height are each one byte, at tag start + 22 and tag start + 26. The tiles begin at tag
// start + 42.
constexpr std::size_t kHeightOffset = 26;
constexpr std::size_t kDataOffset = 42;

struct Layer {
  const char* name;
  int index;
};
// The order in which the layers are read.
constexpr Layer kReadOrder[] = {{"SKY", SKY}, {"FRINGE", FRINGE}, {"OBJECT", OBJECT}, {"BASE", BASE}};

// Bounds are those of the fixed array, not of the current level's iMapWidth by iMapHeight.
bool CellInArray(int x, int y, int layer) {
  return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize && layer >= 0 && layer < kMapLayers;
}

}  // namespace

// Example: in "FFRI", the 'F' at 0 matches but the 'F' at 1 is not 'R'. The scan jumps to 2, where
// 'R' is not 'F', then to 3; there is no match.
std::optional<std::size_t> FindMapTag(std::string_view bytes, std::string_view layerName) {
  if (layerName.size() < 3) return std::nullopt;
  const char a = layerName[0], b = layerName[1], c = layerName[2];
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    if (bytes[i] != a) { ++i; continue; }
    // A first letter in the last byte ends the search without a match.
    if (i + 1 >= n) break;
    if (bytes[i + 1] != b) { i += 2; continue; }
    if (i + 2 >= n) break;
    if (bytes[i + 2] != c) { i += 3; continue; }
    return i;
  }
  return std::nullopt;
}

// A return of 0 means both "not found" and a tag at the very start of the file.
std::size_t FindMapChunk(std::string_view layerName, const std::string& path) {
  auto bytes = platform::ReadFile(path, kMaxDataFileBytes);
  if (!bytes) return 0;
  return FindMapTag(*bytes, layerName).value_or(0);
}

ReadResult ReadLevelMap(std::string_view bytes, const std::string& name, MapArray& map,
                        LevelMapInfo& info) {
  const std::size_t size = bytes.size();
  std::size_t offsets[kMapLayers] = {};
  for (const Layer& layer : kReadOrder) {
    auto at = FindMapTag(bytes, layer.name);
    if (!at) return ReadResult::Fail(name + ": the " + layer.name + " layer is missing");
    offsets[layer.index] = *at;
  }
  // Only the FRINGE header is read for the size. The other layers are assumed to share it.
  const std::size_t f = offsets[FRINGE];
  // Checking +26 also covers the width byte at +22.
  if (f + kHeightOffset >= size)
    return ReadResult::Fail(name + ": the file ends inside the FRINGE header");
  const int w = static_cast<unsigned char>(bytes[f + kWidthOffset]);
  const int h = static_cast<unsigned char>(bytes[f + kHeightOffset]);
  if (w < 1 || w > kMapSize || h < 1 || h > kMapSize)
    return ReadResult::Fail(name + ": the level size " + std::to_string(w) + " x " + std::to_string(h) +
                            " is outside 1 x 1 to 100 x 100");
  // Example: w = 10, h = 5 gives 42 + 2 × 50 = 142 bytes needed from each tag.
  const std::size_t need = kDataOffset + 2 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // Every layer is checked before the first write, so a refused file leaves `map` and `info`
  // untouched.
  for (const Layer& layer : kReadOrder) {
    if (offsets[layer.index] + need > size)
      return ReadResult::Fail(name + ": the " + layer.name + " layer's tiles run past the end of the file");
  }

  info = LevelMapInfo{};
  info.width = w;
  info.height = h;
  // Layers are read in the order SKY, FRINGE, OBJECT, BASE, and cells row by row. The last
  // matching cell wins, so a FRINGE gate top replaces one found on SKY.
  for (const Layer& layer : kReadOrder) {
    const std::size_t start = offsets[layer.index] + kDataOffset;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Example: x = 3, y = 2, w = 10 gives start + 2 × 23 = start + 46.
        const std::size_t at = start + 2 * (static_cast<std::size_t>(y) * w + x);
        // Low byte first, so values run from 0 to 65535.
        const int v = static_cast<unsigned char>(bytes[at]) + 256 * static_cast<unsigned char>(bytes[at + 1]);
        map[x][y][layer.index] = v;
        if (layer.index == SKY || layer.index == FRINGE) {
          if (IsLockedGateTop(v)) info.gateTop = {x, y};
        } else if (layer.index == OBJECT) {
          if (IsGlimmerTile(v)) ++info.glimmerTotal;
          else if (IsLockedGateEntrance(v)) info.gateEntrance = {x, y};
          // Start tiles are counted apart from the glimmer and gate checks above.
          if (v == kPlayerStartTile) ++info.playerStarts;
        }
      }
    }
  }
  return {};
}

ReadResult LoadLevelMap(const std::string& fileName, const std::string& programFolder,
                        const std::string& mapPath) {
  std::string bytes, path;
  ReadResult r = ReadDataFile(programFolder, mapPath + fileName, bytes, path);
  if (!r.ok) return r;
  LevelMapInfo info;
  r = ReadLevelMap(bytes, path, aMap, info);
  if (!r.ok) return r;
  iMapWidth = info.width;
  iMapHeight = info.height;
  iGlimmerTotal = info.glimmerTotal;
  GateTop = info.gateTop;
  GateEntrance = info.gateEntrance;
  // Every accepted load makes the gate locked again.
  bGateLocked = true;
  return r;
}

int GetMapTile(int px, int py, int layer) {
  // Example: px = 4799 gives column 99, while px = 4800 gives column 100, which is outside the
  // array and reads 0.
  const int x = std::max(px, 0) / iTileWidth;
  const int y = std::max(py, 0) / iTileHeight;
  return CellInArray(x, y, layer) ? aMap[x][y][layer] : 0;
}

void SetMapTile(int px, int py, int layer, int value) {
  const int x = std::max(px, 0) / iTileWidth;
  const int y = std::max(py, 0) / iTileHeight;
  if (CellInArray(x, y, layer)) aMap[x][y][layer] = value;
}
