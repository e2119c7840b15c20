/*
 * Wraps libpng's simplified API: ReadPng decodes a PNG into 8-bit RGBA, and WritePng saves an
 * Image as RGB without its alpha.
 */
#include "Png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace levels {

std::optional<Image> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // Set after begin_read so that finish_read converts the file's own format to RGBA.
  png.format = PNG_FORMAT_RGBA;
  Image img(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means packed rows, width * 4 bytes apart, which matches Image.
  if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return img;
}

bool WritePng(const std::string& path, const Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // Pictures of levels are opaque; dropping alpha keeps the files small.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  // Keeps the first three bytes of each 4-byte pixel.
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i)
    for (std::size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = image.rgba[i * 4 + c];
  return png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace levels
