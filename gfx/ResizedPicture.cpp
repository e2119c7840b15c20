#include "gfx/ResizedPicture.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/Files.h"

namespace gfx {

namespace {

// A picture is known by the bytes of its file, not by its name: a program
// that changes folder, or a file written again, never gets a stale picture.
struct Key {
  std::string bytes;
  int width = 0, height = 0, flags = 0, midHandle = 0;
  bool operator<(const Key& o) const {
    return std::tie(width, height, flags, midHandle, bytes) < std::tie(o.width, o.height, o.flags, o.midHandle, o.bytes);
  }
};

// Enough for every button of every screen in one language; past it the
// cache starts again rather than grow.
constexpr std::size_t kMostKept = 64;
// Button pictures are small files; a larger one is resampled every time.
constexpr std::size_t kLargestKeptFile = 256 * 1024;

std::map<Key, platform::TexturePtr>& Kept() {
  static std::map<Key, platform::TexturePtr> kept;
  return kept;
}

platform::TexturePtr Resample(const std::string& path, int width, int height, int flags) {
  auto source = platform::LoadTexture(path, flags);
  if (!source) return nullptr;
  const auto& info = platform::Info(source);
  std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const float fx = static_cast<float>(info.width) / static_cast<float>(width);
  const float fy = static_cast<float>(info.height) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    const float sy = std::max(0.0f, (static_cast<float>(y) + 0.5f) * fy - 0.5f);
    const int y0 = std::min(static_cast<int>(sy), info.height - 1), y1 = std::min(y0 + 1, info.height - 1);
    const float ty = sy - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float sx = std::max(0.0f, (static_cast<float>(x) + 0.5f) * fx - 0.5f);
      const int x0 = std::min(static_cast<int>(sx), info.width - 1), x1 = std::min(x0 + 1, info.width - 1);
      const float tx = sx - static_cast<float>(x0);
      const uint32_t p[4] = {platform::TexturePixel(source, x0, y0), platform::TexturePixel(source, x1, y0),
                             platform::TexturePixel(source, x0, y1), platform::TexturePixel(source, x1, y1)};
      uint8_t* o = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      const int shifts[4] = {16, 8, 0, 24};   // r, g, b, a
      for (int c = 0; c < 4; ++c) {
        auto ch = [&](uint32_t v) { return static_cast<float>((v >> shifts[c]) & 0xFF); };
        const float top = ch(p[0]) + (ch(p[1]) - ch(p[0])) * tx;
        const float bottom = ch(p[2]) + (ch(p[3]) - ch(p[2])) * tx;
        o[c] = static_cast<uint8_t>(std::clamp(top + (bottom - top) * ty + 0.5f, 0.0f, 255.0f));
      }
    }
  }
  return platform::CreateTexture(width, height, out.data(), flags == -1 || (flags & 2) != 0);
}

}  // namespace

platform::TexturePtr ResizedPicture(const std::string& path, int width, int height, int flags, int midHandle) {
  if (width <= 0 || height <= 0) return nullptr;
  auto bytes = platform::ReadFile(path, kLargestKeptFile);
  if (!bytes) return Resample(path, width, height, flags);   // a name to resolve, or too large to keep
  Key key{std::move(*bytes), width, height, flags, midHandle};
  auto& kept = Kept();
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  auto picture = Resample(path, width, height, flags);
  if (!picture) return nullptr;
  if (kept.size() >= kMostKept) kept.clear();
  kept.emplace(std::move(key), picture);
  return picture;
}

void ForgetResizedPictures() { Kept().clear(); }

}  // namespace gfx
