#pragma once
// Builds level map files in the game's binary format for tests: one chunk
// per layer, each the layer name padded with zero bytes, the width at byte
// 22, the height at byte 26 and the tiles from byte 42 on (rows top first,
// 16-bit little-endian values).
#include <cstdint>
#include <string>
#include <vector>

#include "readers/LevelMap.h"

namespace testsupport {

class MapFileBuilder {
 public:
  MapFileBuilder(int width, int height);

  MapFileBuilder& Set(int layer, int x, int y, int value);
  int Get(int layer, int x, int y) const;

  // One chunk; `width`/`height` are the bytes written at 22 and 26.
  std::string Chunk(int layer, int width, int height) const;
  // The whole file, chunks in the order FRINGE, OBJECT, BASE, SKY.
  std::string Build() const;

  static const char* LayerName(int layer);

 private:
  int width_;
  int height_;
  std::vector<std::uint16_t> tiles_[kMapLayers];
};

}  // namespace testsupport
