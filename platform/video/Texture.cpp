// Textures: pictures decoded by SDL2_image into a pixel copy kept in memory,
// cut into frames, uploaded to the renderer on first use and again whenever
// the render device lost its textures.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <unordered_set>

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/sdl/SdlContext.h"
#include "platform/video/VideoState.h"

namespace platform {

namespace {

// Textures that currently hold an SDL copy. Never destroyed, so that
// textures held by program-wide objects can still leave it at exit.
std::unordered_set<Texture*>& Uploaded() {
  static auto* set = new std::unordered_set<Texture*>;
  return *set;
}

void DropSdl(Texture& t) {
  if (!t.sdl) return;
  // Only destroy a copy that still belongs to the live renderer: a destroyed
  // renderer took its textures with it.
  if (t.owner == detail::Renderer()) SDL_DestroyTexture(t.sdl);
  t.sdl = nullptr;
  t.owner = nullptr;
  Uploaded().erase(&t);
}

const ImageInfo kNoInfo{};

// Decodes a picture into ARGB pixels. `key`: make pixels of `maskRGB`
// transparent when the picture has no alpha channel of its own.
bool Decode(const std::string& path, bool key, uint32_t maskRGB, int& w, int& h, std::vector<uint32_t>& out) {
  // Data files name folders in any letter case ("Data/menus"); the program
  // folder is the current folder.
  std::string actual = path;
  if (!path.empty() && path[0] != '/' && !FileExists(path)) {
    std::string resolved = ResolveDataPath("", path);
    if (!resolved.empty()) actual = resolved;
  }
  SDL_Surface* raw = IMG_Load(actual.c_str());
  if (!raw) return false;
  const bool hadAlpha = raw->format->Amask != 0 || raw->format->palette != nullptr;
  w = raw->w;
  h = raw->h;
  out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Straight into the pixel copy; pictures with a palette or a colour key
  // go through a converted surface (SDL_ConvertPixels knows neither).
  SDL_LockSurface(raw);
  const bool direct = raw->format->palette == nullptr && !SDL_HasColorKey(raw) &&
                      SDL_ConvertPixels(w, h, raw->format->format, raw->pixels, raw->pitch, SDL_PIXELFORMAT_ARGB8888,
                                        out.data(), w * 4) == 0;
  SDL_UnlockSurface(raw);
  if (!direct) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
      SDL_FreeSurface(raw);
      return false;
    }
    SDL_LockSurface(argb);
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      std::copy(row, row + w, out.begin() + static_cast<long>(y) * w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(raw);
  if (key && !hadAlpha) {
    const uint32_t mask = maskRGB & 0xFFFFFFu;
    for (auto& p : out)
      if ((p & 0xFFFFFFu) == mask) p = 0;
  }
  return true;
}

// Decoded pictures kept by file, for a process that starts the same screens
// over unchanged files again and again (KeepDecodedPictures).
struct Decoded {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
};

struct Kept {
  bool on = false;
  std::map<std::tuple<std::string, bool, uint32_t>, Decoded> pictures;
};

Kept& KeptPictures() {
  static Kept kept;
  return kept;
}

bool DecodeOrKept(const std::string& path, bool key, uint32_t maskRGB, int& w, int& h, std::vector<uint32_t>& out) {
  Kept& kept = KeptPictures();
  if (!kept.on) return Decode(path, key, maskRGB, w, h, out);
  auto id = std::make_tuple(path, key, key ? maskRGB : 0u);
  if (auto it = kept.pictures.find(id); it != kept.pictures.end()) {
    w = it->second.w;
    h = it->second.h;
    out = it->second.pixels;
    return true;
  }
  if (!Decode(path, key, maskRGB, w, h, out)) return false;
  kept.pictures.emplace(std::move(id), Decoded{w, h, out});
  return true;
}

bool FilteredFlag(int flags) { return flags == -1 || (flags & 2) != 0; }
bool KeyFlag(int flags) { return flags != -1 && (flags & 1) != 0; }

}  // namespace

Texture::~Texture() { DropSdl(*this); }

namespace video {

TexturePtr MakeTexture(int w, int h, std::vector<uint32_t>&& argb, bool filtered) {
  auto t = std::make_shared<Texture>();
  t->info.width = t->info.frameW = w;
  t->info.height = t->info.frameH = h;
  t->info.frames = 1;
  t->pixels = std::move(argb);
  t->cells.push_back(SDL_Rect{0, 0, w, h});
  t->filtered = filtered;
  return t;
}

void Forget(Texture& t) {
  DropSdl(t);
  t.visibleParts.clear();
  t.opaqueFrames.clear();
}

void Refresh(Texture& t, const SDL_Rect& area) {
  if (!t.sdl || area.w <= 0 || area.h <= 0) return;
  const size_t first = static_cast<size_t>(area.y) * static_cast<size_t>(t.info.width) + static_cast<size_t>(area.x);
  SDL_UpdateTexture(t.sdl, &area, t.pixels.data() + first, t.info.width * 4);
  t.visibleParts.clear();
  t.opaqueFrames.clear();
}

SDL_Texture* Upload(Texture& t, SDL_Renderer* renderer) {
  if (!renderer || t.info.width <= 0 || t.info.height <= 0) return nullptr;
  if (t.sdl && t.owner == renderer && t.generation == detail::TextureGeneration()) return t.sdl;
  DropSdl(t);
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       t.info.width, t.info.height);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, t.pixels.data(), t.info.width * 4);
  SDL_SetTextureScaleMode(tex, t.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  t.sdl = tex;
  t.owner = renderer;
  t.generation = detail::TextureGeneration();
  Uploaded().insert(&t);
  return tex;
}

}  // namespace video

namespace detail {

void ReleaseVideoObjects() {
  std::vector<Texture*> all(Uploaded().begin(), Uploaded().end());
  for (Texture* t : all) DropSdl(*t);
}

}  // namespace detail

void KeepDecodedPictures(bool keep) {
  KeptPictures().on = keep;
  if (!keep) KeptPictures().pictures.clear();
}

TexturePtr LoadTexture(const std::string& path, int flags, uint32_t maskRGB) {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  if (!DecodeOrKept(path, KeyFlag(flags), maskRGB, w, h, pixels) || w <= 0 || h <= 0) return nullptr;
  return video::MakeTexture(w, h, std::move(pixels), FilteredFlag(flags));
}

TexturePtr LoadAnimTexture(const std::string& path, int frameW, int frameH, int first, int count, int flags) {
  if (frameW <= 0 || frameH <= 0 || first < 0) return nullptr;
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  if (!DecodeOrKept(path, KeyFlag(flags), 0, w, h, pixels)) return nullptr;
  const int perRow = w / frameW;
  const int rows = h / frameH;
  const int cellsInPicture = perRow * rows;
  if (first >= cellsInPicture) return nullptr;
  // Only the cells the picture really has; a count reaching past them stops there.
  const int available = cellsInPicture - first;
  const int n = count <= 0 ? available : std::min(count, available);
  auto t = video::MakeTexture(w, h, std::move(pixels), FilteredFlag(flags));
  t->info.frameW = frameW;
  t->info.frameH = frameH;
  t->info.frames = n;
  t->cells.clear();
  for (int i = 0; i < n; ++i) {
    const int cell = first + i;
    t->cells.push_back(SDL_Rect{(cell % perRow) * frameW, (cell / perRow) * frameH, frameW, frameH});
  }
  return t;
}

TexturePtr CreateTexture(int w, int h, const uint8_t* rgba, bool filtered) {
  if (w <= 0 || h <= 0 || !rgba) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint8_t* p = rgba + i * 4;
    pixels[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
  }
  return video::MakeTexture(w, h, std::move(pixels), filtered);
}

const ImageInfo& Info(const TexturePtr& t) { return t ? t->info : kNoInfo; }

void SetHandle(const TexturePtr& t, float hx, float hy) {
  if (!t) return;
  t->info.handleX = hx;
  t->info.handleY = hy;
}

void MidHandle(const TexturePtr& t) {
  if (!t) return;
  t->info.handleX = static_cast<float>(t->info.frameW / 2);
  t->info.handleY = static_cast<float>(t->info.frameH / 2);
}

uint32_t TexturePixel(const TexturePtr& t, int x, int y) {
  if (!t || t->cells.empty()) return 0;
  const SDL_Rect& c = t->cells.front();
  if (x < 0 || y < 0 || x >= c.w || y >= c.h) return 0;
  return t->pixels[static_cast<size_t>(c.y + y) * static_cast<size_t>(t->info.width) + static_cast<size_t>(c.x + x)];
}

void PrecacheTexture(const TexturePtr& t) {
  if (t) video::Upload(*t, detail::Renderer());
}

}  // namespace platform
