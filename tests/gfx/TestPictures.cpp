/*
 * Writes tiny PNG files without a compression library and fills pixel grids for tests. WritePng
 * turns pixels into unfiltered scanlines and wraps them in a zlib stream of stored deflate blocks
 * closed by an Adler-32 sum. It then emits IHDR, IDAT and IEND through Chunk, which frames each
 * with a big-endian length from Be32 and a CRC-32 from Crc.
 */
#include "TestPictures.h"

#include <array>
#include <fstream>

namespace testpics {

namespace {

// This is a table-driven CRC-32 whose table is built once, on the first call. Chunk runs it over
// type plus data, leaving out the length.
uint32_t Crc(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  Be32(out, Crc(body));
}

}  // namespace

bool WritePng(const std::string& path, int w, int h, const std::vector<Rgba>& pixels, bool alpha) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);   // filter: none
    for (int x = 0; x < w; ++x) {
      const Rgba& p = pixels[static_cast<size_t>(y * w + x)];
      raw.push_back(static_cast<char>(p.r));
      raw.push_back(static_cast<char>(p.g));
      raw.push_back(static_cast<char>(p.b));
      if (alpha) raw.push_back(static_cast<char>(p.a));
    }
  }
  // zlib stream of stored blocks.
  std::string z = "\x78\x01";
  size_t pos = 0;
  // Each block holds at most 65535 bytes, and its length and that length's ones' complement are
  // written little-endian. Empty raw data still gets one empty final block. A 12x8 RGBA picture
  // gives 8 rows of 49 bytes: 392 bytes in one block.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xFF));
    z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xFF));
    z.push_back(static_cast<char>((~n >> 8) & 0xFF));
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Be32(ihdr, static_cast<uint32_t>(w));
  Be32(ihdr, static_cast<uint32_t>(h));
  // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then compression, filter and interlace 0.
  ihdr += std::string{8, static_cast<char>(alpha ? 6 : 2), 0, 0, 0};
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  std::ofstream f(path, std::ios::binary);
  f << png;
  return static_cast<bool>(f);
}

std::vector<Rgba> Cells(int cols, int rows, int cw, int ch, const std::vector<Rgba>& colours) {
  const int w = cols * cw, h = rows * ch;
  std::vector<Rgba> px(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With cols 3 and 4x4 cells, pixel (5, 6) lies in cell row 1, column 1, so it is cell 4.
      const int cell = (y / ch) * cols + x / cw;
      px[static_cast<size_t>(y * w + x)] = colours[static_cast<size_t>(cell) % colours.size()];
    }
  return px;
}

}  // namespace testpics
