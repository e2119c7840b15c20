/*
 * Holds a picture in memory as one flat RGBA byte vector, which the PNG reader fills and the
 * writer reads.
 */
#pragma once
// RGBA pictures read from and written to PNG files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // row-major, 4 bytes per pixel

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
  // Byte offset (y * width + x) * 4: pixel (2, 1) of a 10-wide image starts at byte 48; x and y
  // must lie inside the image.
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]; }
  const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  }
};

std::optional<Image> ReadPng(const std::string& path);
bool WritePng(const std::string& path, const Image& image);

}  // namespace levels
