#pragma once
// Internal to the drawing layer: textures with their pixel copies, the
// drawing state, and the fonts' glyph tables. Nothing outside platform/video
// includes this.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Draw.h"

namespace platform {

// A rectangle of a frame with pixels to draw; `opaque`: all of them fully so.
struct VisiblePart {
  SDL_Rect rect;
  bool opaque;
};

struct Texture {
  ImageInfo info;
  std::vector<uint32_t> pixels;     // whole picture, 0xAARRGGBB, row-major
  std::vector<SDL_Rect> cells;      // one source rectangle per frame
  bool filtered = true;
  // Per frame, filled on first use (platform/video/Coverage.h): the
  // rectangles holding its visible pixels, and whether it is fully opaque.
  std::vector<std::vector<VisiblePart>> visibleParts;
  std::vector<bool> opaqueFrames;
  // The uploaded copy; made on first use and again after the render device
  // lost its textures or the renderer changed.
  SDL_Texture* sdl = nullptr;
  SDL_Renderer* owner = nullptr;
  uint32_t generation = 0;

  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();
};

namespace video {

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  Blend blend = Blend::Alpha;
  float scaleX = 1.0f, scaleY = 1.0f;
  float rotation = 0.0f;
  float originX = 0.0f, originY = 0.0f;
  bool clipped = false;
  SDL_Rect clip{0, 0, 800, 600};
  int clearR = 0, clearG = 0, clearB = 0;
};

DrawState& State();

// The renderer to draw with on this frame, or null when nothing is drawn.
SDL_Renderer* ActiveRenderer();
// The texture's SDL copy for `renderer`, uploading it when needed.
SDL_Texture* Upload(Texture& t, SDL_Renderer* renderer);
// After the pixel copy changed size: the uploaded copy is dropped (made
// again on next use) and the coverage measured again.
void Forget(Texture& t);
// After pixels inside `area` changed: the uploaded copy takes them.
void Refresh(Texture& t, const SDL_Rect& area);
// Applies colour, alpha and blend of the state to a texture before a copy.
void ApplyTextureState(SDL_Texture* tex);
SDL_BlendMode ToSdl(Blend b);
// Applies the clip rectangle of the state to the renderer.
void ApplyClip(SDL_Renderer* renderer);
// Builds a texture from ARGB pixels (takes them over).
TexturePtr MakeTexture(int w, int h, std::vector<uint32_t>&& argb, bool filtered);

}  // namespace video

namespace detail {
// Destroys every uploaded SDL texture (they are re-uploaded on next use).
// Must run before the renderer they belong to is destroyed.
void ReleaseVideoObjects();
}  // namespace detail

}  // namespace platform
