#pragma once
// Tiny pictures made by the tests themselves: a minimal PNG writer (stored,
// uncompressed deflate blocks) and helpers that build pixel grids.
#include <cstdint>
#include <string>
#include <vector>

namespace testpics {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Writes a PNG file of w x h pixels (row-major). With `alpha` false the
// picture is stored as RGB without an alpha channel.
bool WritePng(const std::string& path, int w, int h, const std::vector<Rgba>& pixels, bool alpha = true);

// A picture of cols x rows cells of cw x ch pixels; cell i (left to right,
// top to bottom) is filled with colours[i % colours.size()].
std::vector<Rgba> Cells(int cols, int rows, int cw, int ch, const std::vector<Rgba>& colours);

// Splits 0xAARRGGBB.
inline int R(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int G(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int B(uint32_t p) { return static_cast<int>(p & 0xFF); }
inline int A(uint32_t p) { return static_cast<int>(p >> 24); }

}  // namespace testpics
