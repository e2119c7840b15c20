/*
 * Writes the map file format from per-layer tile grids: four layers, each holding width × height
 * 16-bit values stored row by row. Build emits one chunk per layer in FRINGE, OBJECT, BASE, SKY
 * order.
 */
#include "MapFileBuilder.h"

namespace testsupport {

MapFileBuilder::MapFileBuilder(int width, int height) : width_(width), height_(height) {
  for (auto& layer : tiles_) layer.assign(static_cast<std::size_t>(width) * height, 0);
}

MapFileBuilder& MapFileBuilder::Set(int layer, int x, int y, int value) {
  // Cell (x, y) sits at y * width + x, and its value is truncated to 16 bits.
  tiles_[layer][static_cast<std::size_t>(y) * width_ + x] = static_cast<std::uint16_t>(value);
  return *this;
}

int MapFileBuilder::Get(int layer, int x, int y) const {
  return tiles_[layer][static_cast<std::size_t>(y) * width_ + x];
}

const char* MapFileBuilder::LayerName(int layer) {
  switch (layer) {
    case BASE: return "BASE";
    case OBJECT: return "OBJECT";
    case FRINGE: return "FRINGE";
    default: return "SKY";
  }
}

std::string MapFileBuilder::Chunk(int layer, int width, int height) const {
  // A 42-byte zeroed header holds the layer name from byte 0, the width in byte 22 and the height
  // in byte 26, one byte each.
  std::string chunk(42, '\0');
  const std::string name = LayerName(layer);
  chunk.replace(0, name.size(), name);
  chunk[22] = static_cast<char>(width);
  chunk[26] = static_cast<char>(height);
  for (std::uint16_t v : tiles_[layer]) {
    // Each tile value follows the header, low byte first.
    chunk += static_cast<char>(v & 0xFF);
    chunk += static_cast<char>(v >> 8);
  }
  return chunk;
}

std::string MapFileBuilder::Build() const {
  return Chunk(FRINGE, width_, height_) + Chunk(OBJECT, width_, height_) + Chunk(BASE, width_, height_) +
         Chunk(SKY, width_, height_);
}

}  // namespace testsupport
