/*
 * Loads pictures through the platform layer and keeps their frame size, handle and an upper-case
 * name taken from the file path. Every loader runs the load, then GetSize, then MidHandle, since
 * the sizes and handle need the loaded texture. RAM and VRAM estimates multiply the frame size by
 * 4 bytes per pixel and by the frame count, with the VRAM figure padding each side to a power of
 * two. Free helpers draw a frame with a shadow or draw part of a frame.
 */
#include "gfx/GameImage.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "gfx/ResizedPicture.h"
#include "gfx/Shadow.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"

std::string ImageNameFromPath(const std::string& path) {
  // Handles both slash kinds, so "data\tut1.png" gives "TUT1". A dot in a folder name is not
  // touched because the folder is cut off first.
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
  // Loads with a centred handle, then applies midHandle, so the final handle follows the argument.
  img->Load(path, flags, 1);
  img->MidHandle(midHandle);
  return img;
}

int TGameImage::Frames() const { return image ? platform::Info(image).frames : 0; }

int TGameImage::CalcRAM() const { return w * 4 * h * Frames(); }
// For example, one 100 x 60 frame needs 24000 bytes of RAM and 128 * 4 * 64 = 32768 of VRAM.
int TGameImage::CalcVRAM() const { return NextPowerOfTwo(w) * 4 * NextPowerOfTwo(h) * Frames(); }

void TGameImage::GetSize() {
  if (!image) return;
  const auto& info = platform::Info(image);
  w = info.frameW;
  h = info.frameH;
  // Integer division comes first, so a width of 33 gives 16.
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

void TGameImageNew::LoadAndResize(const std::string& path, int width, int height, int flags, int midHandle) {
  name = ImageNameFromPath(path);
  image = gfx::ResizedPicture(path, width, height, flags, midHandle);
  // On failure an error is reported; GetSize then returns early and leaves the old sizes.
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
  // Only the right and bottom edges are trimmed. For example, frame width 64, sx 50 and sw 30 give
  // sw 14.
  if (sx + sw > static_cast<float>(info.frameW)) sw = static_cast<float>(info.frameW) - sx;
  if (sy + sh > static_cast<float>(info.frameH)) sh = static_cast<float>(info.frameH) - sy;
  if (!(sw > 0) || !(sh > 0)) return;
  // The handle is subtracted so that the part lands where the whole frame would be drawn.
  platform::DrawImageRect(image, x - info.handleX, y - info.handleY, sx, sy, sw, sh, frame);
}
