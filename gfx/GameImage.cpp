#include "gfx/GameImage.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gfx/Shadow.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"

std::string ImageNameFromPath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = file.rfind('.');
  if (dot != std::string::npos) file.erase(dot);
  return UpperCase(file);
}

void PrecacheImage(const platform::TexturePtr& image) { platform::PrecacheTexture(image); }

int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p <= INT_MAX / 2) p *= 2;
  return p;
}

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int midHandle) {
  auto img = std::make_shared<TGameImage>();
  img->Load(path, flags, 1);
  img->MidHandle(midHandle);
  return img;
}

int TGameImage::Frames() const { return image ? platform::Info(image).frames : 0; }

int TGameImage::CalcRAM() const { return w * 4 * h * Frames(); }
int TGameImage::CalcVRAM() const { return NextPowerOfTwo(w) * 4 * NextPowerOfTwo(h) * Frames(); }

void TGameImage::GetSize() {
  if (!image) return;
  const auto& info = platform::Info(image);
  w = info.frameW;
  h = info.frameH;
  w2 = static_cast<float>(w / 2);
  h2 = static_cast<float>(h / 2);
}

void TGameImage::Load(const std::string& path, int flags, int midHandle) {
  name = ImageNameFromPath(path);
  image = LoadImageOrFail(path, flags);
  GetSize();
  MidHandle(midHandle);
}

void TGameImage::LoadAnim(const std::string& path, int cellW, int cellH, int first, int count, int flags,
                          int midHandle) {
  name = ImageNameFromPath(path);
  image = LoadAnimImageOrFail(path, cellW, cellH, first, count, flags);
  GetSize();
  MidHandle(midHandle);
}

void TGameImage::MidHandle(int flag) {
  if (flag) {
    platform::MidHandle(image);
    midhandled = 1;
  } else {
    platform::SetHandle(image, 0, 0);
    midhandled = 0;
  }
}

void TGameImage::Precache() { PrecacheImage(image); }

namespace {

// Resampled pictures, kept while the platform keeps decoded pictures (a run
// that enters the same screens many times resamples each once).
using ResizedKey = std::tuple<std::string, int, int, int>;
std::map<ResizedKey, std::vector<uint8_t>>& Resized() {
  static std::map<ResizedKey, std::vector<uint8_t>> kept;
  return kept;
}

// Bilinear resampling of a picture to width x height RGBA pixels; empty when
// the file cannot be read.
std::vector<uint8_t> Resample(const std::string& path, int width, int height, int flags) {
  auto source = platform::LoadTexture(path, flags);
  if (!source) return {};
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
  return out;
}

}  // namespace

void TGameImageNew::LoadAndResize(const std::string& path, int width, int height, int flags, int midHandle) {
  name = ImageNameFromPath(path);
  image = nullptr;
  if (width > 0 && height > 0) {
    auto& kept = Resized();
    if (!platform::KeepsDecodedPictures()) kept.clear();
    const ResizedKey key{path, width, height, flags};
    auto found = platform::KeepsDecodedPictures() ? kept.find(key) : kept.end();
    std::vector<uint8_t> pixels = found != kept.end() ? found->second : Resample(path, width, height, flags);
    if (!pixels.empty()) {
      if (platform::KeepsDecodedPictures() && found == kept.end()) kept[key] = pixels;
      image = platform::CreateTexture(width, height, pixels.data(), flags == -1 || (flags & 2) != 0);
    }
  }
  if (!image) ReportError(PictureLoadError("bitmap", path), 1);
  GetSize();
  MidHandle(midHandle);
}

void DrawImageWithShadow(const platform::TexturePtr& image, float x, float y, const TShadow* shadow) {
  if (shadow) {
    shadow->Apply();
    platform::DrawImage(image, x + shadow->X, y + shadow->Y, 0);
    shadow->Restore();
  }
  platform::DrawImage(image, x, y, 0);
}

void DrawImagePart(const platform::TexturePtr& image, float x, float y, float sx, float sy, float sw, float sh,
                   int frame) {
  if (!image) return;
  const auto& info = platform::Info(image);
  if (sx + sw > static_cast<float>(info.frameW)) sw = static_cast<float>(info.frameW) - sx;
  if (sy + sh > static_cast<float>(info.frameH)) sh = static_cast<float>(info.frameH) - sy;
  if (!(sw > 0) || !(sh > 0)) return;
  platform::DrawImageRect(image, x - info.handleX, y - info.handleY, sx, sy, sw, sh, frame);
}
