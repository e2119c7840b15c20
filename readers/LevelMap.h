#pragma once
// The tile map of the current level and the reader of level map files.
//
// A map file is binary. Each of the four layers is introduced by an ASCII
// tag; tags are found by searching, so anything between them is ignored.
// See docs/formats.md for the layout.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "readers/ReadResult.h"

enum MapLayer : int { BASE = 0, OBJECT = 1, FRINGE = 2, SKY = 3 };

inline constexpr int kMapSize = 100;   // columns and rows of aMap
inline constexpr int kMapLayers = 4;
inline constexpr int iTileWidth = 48;
inline constexpr int iTileHeight = 48;

using MapArray = std::int32_t[kMapSize][kMapSize][kMapLayers];  // [x][y][layer]

// A tile position; (-1, -1) while unset.
struct TilePos {
  int x = -1;
  int y = -1;
  bool IsSet() const { return x >= 0 && y >= 0; }
  bool operator==(const TilePos&) const = default;
};

// The level map, program-wide. A level occupies columns 0..iMapWidth-1 and
// rows 0..iMapHeight-1; every other cell stays 0.
extern MapArray aMap;
extern int iMapWidth;
extern int iMapHeight;
// Level-load results, set by every successful LoadLevelMap.
extern int iGlimmerTotal;     // glimmer tiles on OBJECT
extern TilePos GateTop;       // last SKY or FRINGE cell holding 228 or 288
extern TilePos GateEntrance;  // last OBJECT cell holding 248 or 308
extern bool bGateLocked;

// Tile values with a meaning to the map reader.
inline bool IsGlimmerTile(int v) { return (v >= 201 && v <= 205) || (v >= 221 && v <= 225); }
inline bool IsLockedGateTop(int v) { return v == 228 || v == 288; }
inline bool IsLockedGateEntrance(int v) { return v == 248 || v == 308; }
inline constexpr int kPlayerStartTile = 206;

// Where a layer's tag starts in a map file: the first three letters of the
// layer name ("FRI", "OBJ", "BAS", "SKY") are searched from the start. After
// a mismatch the scan goes on with the byte after the one that failed, so a
// failing byte is never looked at again as a first letter ("FFRI" holds no
// "FRI"). nullopt when the tag is not there.
std::optional<std::size_t> FindMapTag(std::string_view bytes, std::string_view layerName);

// The same search on a file; 0 when the tag (or the file) is not there.
std::size_t FindMapChunk(std::string_view layerName, const std::string& path);

struct LevelMapInfo {
  int width = 0;
  int height = 0;
  int glimmerTotal = 0;
  int playerStarts = 0;  // 206 tiles on OBJECT
  TilePos gateTop;
  TilePos gateEntrance;
};

// Reads a map file held in `bytes` into columns 0..w-1, rows 0..h-1 of
// `map`. The whole file is checked first: a refused file leaves `map` as it
// was. Refused: a layer tag missing, a width or height of 0 or over 100, a
// layer whose data runs past the end of the file. `name` is used in messages.
ReadResult ReadLevelMap(std::string_view bytes, const std::string& name, MapArray& map,
                        LevelMapInfo& info);

// Reads programFolder + "/" + mapPath + fileName into aMap and sets
// iMapWidth, iMapHeight, iGlimmerTotal, GateTop, GateEntrance and
// bGateLocked (true). `mapPath` is the manifest value "mappath". Like the
// other readers it does not clear aMap first: the level set-up clears the
// previous level's rectangle. On refusal nothing changes.
ReadResult LoadLevelMap(const std::string& fileName, const std::string& programFolder,
                        const std::string& mapPath);

// Tile accessors taking level pixel positions. Negative positions count as 0;
// cells outside the 100 x 100 array (and layers outside 0..3) read 0 and
// ignore writes.
int GetMapTile(int px, int py, int layer);
void SetMapTile(int px, int py, int layer, int value);
