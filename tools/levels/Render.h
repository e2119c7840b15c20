#pragma once
// A picture of a whole level: the season's tileset frames when the tileset
// is at hand, otherwise plain coloured symbols per kind of tile.
#include <optional>
#include <string>

#include "MapFile.h"
#include "Png.h"
#include "Tiles.h"

namespace levels {

struct RenderArt {
  std::optional<Image> tileset;  // 400 frames of 48 x 48, 20 per row
  std::optional<Image> fire;     // fire animation, first frame used
};

// Loads <content>/data/graphics/tiles_<season>.png and fire.png when present.
RenderArt LoadArt(const std::string& contentDir, Season season);

// tileSize must divide 48 (48, 24, 16 or 12 pixels per tile).
Image RenderLevel(const MapData& map, const RenderArt& art, int tileSize);

}  // namespace levels
