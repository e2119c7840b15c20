// The drawing state and the drawing of pictures and primitives.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Display.h"
#include "platform/sdl/SdlContext.h"
#include "platform/video/Coverage.h"
#include "platform/video/VideoState.h"

namespace platform {

namespace video {

DrawState& State() {
  static DrawState state;
  return state;
}

SDL_Renderer* ActiveRenderer() {
  if (!DrawingEnabled()) return nullptr;
  return detail::Renderer();
}

SDL_BlendMode ToSdl(Blend b) {
  switch (b) {
    case Blend::Solid: return SDL_BLENDMODE_NONE;
    case Blend::Light: return SDL_BLENDMODE_ADD;
    case Blend::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

namespace {

Uint8 AlphaByte(float a) {
  if (!(a > 0.0f)) return 0;   // also NaN
  if (a >= 1.0f) return 255;
  return static_cast<Uint8>(std::lround(a * 255.0f));
}

Uint8 ColourByte(int c) { return static_cast<Uint8>(std::clamp(c, 0, 255)); }

// Prepares the renderer for a primitive in the current colour, alpha and blend.
SDL_Renderer* PrimitiveRenderer() {
  SDL_Renderer* r = ActiveRenderer();
  if (!r) return nullptr;
  const DrawState& s = State();
  // A fully opaque colour blended over anything is that colour: the plain
  // fill gives the same pixels, without a blend per pixel in software.
  const bool opaque = s.blend == Blend::Alpha && AlphaByte(s.alpha) == 255;
  SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : ToSdl(s.blend));
  SDL_SetRenderDrawColor(r, ColourByte(s.r), ColourByte(s.g), ColourByte(s.b), AlphaByte(s.alpha));
  ApplyClip(r);
  return r;
}

// True when a part whose pixels are all fully opaque, drawn this way, covers
// what is under it exactly as an alpha blend would: upright, at its own size,
// with full alpha, and sampled without filtering or at whole pixels (a
// filtered copy between pixels mixes in the clear pixels round the part).
bool CopiesWithoutBlend(const Texture& t, float dx, float dy, float dw, float dh, const SDL_Rect& src) {
  const DrawState& s = State();
  if (s.blend != Blend::Alpha || AlphaByte(s.alpha) != 255 || s.rotation != 0.0f) return false;
  if (dw != static_cast<float>(src.w) || dh != static_cast<float>(src.h)) return false;
  const bool wholePixels = std::floor(dx) == dx && std::floor(dy) == dy;
  return wholePixels || !t.filtered || !GetDisplayInfo().accelerated;
}

// `opaque`: every pixel of `src` is fully opaque. Such a part is copied
// without blending where that changes no pixel: a plain copy of rows for a
// software renderer instead of a blend per pixel.
void Copy(SDL_Renderer* r, Texture& t, const SDL_Rect& src, float dx, float dy, float dw, float dh, float cx,
          float cy, bool opaque = false) {
  SDL_Texture* tex = Upload(t, r);
  if (!tex) return;
  ApplyTextureState(tex);
  if (opaque && CopiesWithoutBlend(t, dx, dy, dw, dh, src)) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  ApplyClip(r);
  const DrawState& s = State();
  int flip = SDL_FLIP_NONE;
  if (dw < 0) {
    flip |= SDL_FLIP_HORIZONTAL;
    dw = -dw;
    dx -= dw;
    cx = dw - cx;
  }
  if (dh < 0) {
    flip |= SDL_FLIP_VERTICAL;
    dh = -dh;
    dy -= dh;
    cy = dh - cy;
  }
  const SDL_FRect dst{dx, dy, dw, dh};
  const SDL_FPoint centre{cx, cy};
  SDL_RenderCopyExF(r, tex, &src, &dst, static_cast<double>(s.rotation), &centre, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

void ApplyTextureState(SDL_Texture* tex) {
  const DrawState& s = State();
  SDL_SetTextureColorMod(tex, ColourByte(s.r), ColourByte(s.g), ColourByte(s.b));
  SDL_SetTextureAlphaMod(tex, AlphaByte(s.alpha));
  SDL_SetTextureBlendMode(tex, ToSdl(s.blend));
}

void ApplyClip(SDL_Renderer* renderer) {
  const DrawState& s = State();
  if (s.clipped)
    SDL_RenderSetClipRect(renderer, &s.clip);
  else
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace video

using video::State;

namespace {
// Frames from this many pixels up are drawn by their visible parts.
constexpr int kLargeFrame = 128 * 128;
}  // namespace

void SetColor(int r, int g, int b) {
  State().r = r;
  State().g = g;
  State().b = b;
}

void GetColor(int& r, int& g, int& b) {
  r = State().r;
  g = State().g;
  b = State().b;
}

void SetAlpha(float a) { State().alpha = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }
float GetAlpha() { return State().alpha; }
void SetBlend(Blend b) { State().blend = b; }
Blend GetBlend() { return State().blend; }

void SetScale(float sx, float sy) {
  State().scaleX = sx;
  State().scaleY = sy;
}

void GetScale(float& sx, float& sy) {
  sx = State().scaleX;
  sy = State().scaleY;
}

void SetRotation(float degrees) { State().rotation = degrees; }
float GetRotation() { return State().rotation; }

void SetOrigin(float x, float y) {
  State().originX = x;
  State().originY = y;
}

void GetOrigin(float& x, float& y) {
  x = State().originX;
  y = State().originY;
}

void SetViewport(int x, int y, int w, int h) {
  State().clipped = true;
  State().clip = SDL_Rect{x, y, std::max(0, w), std::max(0, h)};
}

void ResetViewport() { State().clipped = false; }

void ResetState() {
  const auto& keep = State();
  video::DrawState fresh;
  fresh.clearR = keep.clearR;
  fresh.clearG = keep.clearG;
  fresh.clearB = keep.clearB;
  State() = fresh;
}

void SetClearColor(int r, int g, int b) {
  State().clearR = r;
  State().clearG = g;
  State().clearB = b;
}

void Clear() {
  SDL_Renderer* r = video::ActiveRenderer();
  if (!r) return;
  const auto& s = State();
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(std::clamp(s.clearR, 0, 255)),
                         static_cast<Uint8>(std::clamp(s.clearG, 0, 255)),
                         static_cast<Uint8>(std::clamp(s.clearB, 0, 255)), 255);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_RenderClear(r);
}

void DrawImage(const TexturePtr& t, float x, float y, int frame) {
  if (!t || frame < 0 || frame >= static_cast<int>(t->cells.size())) return;
  SDL_Renderer* r = video::ActiveRenderer();
  if (!r) return;
  const auto& s = State();
  const auto& info = t->info;
  const float sx = s.scaleX, sy = s.scaleY;
  const float dx = s.originX + x - info.handleX * sx;
  const float dy = s.originY + y - info.handleY * sy;
  const SDL_Rect& cell = t->cells[static_cast<size_t>(frame)];
  // A large frame drawn upright with a blend in which a clear pixel changes
  // nothing is drawn by its visible parts only: the same picture for a
  // fraction of the pixels.
  if (s.rotation == 0.0f && sx > 0 && sy > 0 && s.blend != Blend::Solid &&
      cell.w * cell.h >= kLargeFrame) {
    for (const VisiblePart& visible : video::VisibleParts(*t, frame)) {
      const SDL_Rect& part = visible.rect;
      const SDL_Rect src{cell.x + part.x, cell.y + part.y, part.w, part.h};
      video::Copy(r, *t, src, dx + static_cast<float>(part.x) * sx, dy + static_cast<float>(part.y) * sy,
                  static_cast<float>(part.w) * sx, static_cast<float>(part.h) * sy, 0, 0, visible.opaque);
    }
    return;
  }
  video::Copy(r, *t, cell, dx, dy, static_cast<float>(info.frameW) * sx, static_cast<float>(info.frameH) * sy,
              info.handleX * sx, info.handleY * sy, video::FrameOpaque(*t, frame));
}

bool FrameOpaque(const TexturePtr& t, int frame) { return t && video::FrameOpaque(*t, frame); }

bool OpaqueArea(const TexturePtr& t, int frame, int& x, int& y, int& w, int& h) {
  if (!t || frame < 0 || frame >= static_cast<int>(t->cells.size())) return false;
  const SDL_Rect* best = nullptr;
  for (const VisiblePart& part : video::VisibleParts(*t, frame))
    if (part.opaque && (!best || part.rect.w * part.rect.h > best->w * best->h)) best = &part.rect;
  if (!best) return false;
  x = best->x;
  y = best->y;
  w = best->w;
  h = best->h;
  return true;
}

void DrawImageRect(const TexturePtr& t, float x, float y, float px, float py, float pw, float ph, int frame) {
  if (!t || frame < 0 || frame >= static_cast<int>(t->cells.size())) return;
  SDL_Renderer* r = video::ActiveRenderer();
  if (!r) return;
  const SDL_Rect& cell = t->cells[static_cast<size_t>(frame)];
  // The part is cut to the frame.
  const int x0 = std::clamp(static_cast<int>(std::floor(px)), 0, cell.w);
  const int y0 = std::clamp(static_cast<int>(std::floor(py)), 0, cell.h);
  const int x1 = std::clamp(static_cast<int>(std::floor(px + pw)), 0, cell.w);
  const int y1 = std::clamp(static_cast<int>(std::floor(py + ph)), 0, cell.h);
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect src{cell.x + x0, cell.y + y0, x1 - x0, y1 - y0};
  const auto& s = State();
  const float dx = s.originX + x + (static_cast<float>(x0) - px) * s.scaleX;
  const float dy = s.originY + y + (static_cast<float>(y0) - py) * s.scaleY;
  video::Copy(r, *t, src, dx, dy, static_cast<float>(src.w) * s.scaleX, static_cast<float>(src.h) * s.scaleY, 0, 0,
              video::FrameOpaque(*t, frame));
}

void DrawImageStretched(const TexturePtr& t, float x, float y, float w, float h, int frame) {
  if (!t || frame < 0 || frame >= static_cast<int>(t->cells.size())) return;
  SDL_Renderer* r = video::ActiveRenderer();
  if (!r) return;
  const auto& s = State();
  video::Copy(r, *t, t->cells[static_cast<size_t>(frame)], s.originX + x, s.originY + y, w, h, 0, 0);
}

void DrawRect(float x, float y, float w, float h, bool filled) {
  if (!(w > 0) || !(h > 0)) return;
  SDL_Renderer* r = video::PrimitiveRenderer();
  if (!r) return;
  const auto& s = State();
  const SDL_FRect rect{s.originX + x, s.originY + y, w, h};
  if (filled)
    SDL_RenderFillRectF(r, &rect);
  else
    SDL_RenderDrawRectF(r, &rect);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  SDL_Renderer* r = video::PrimitiveRenderer();
  if (!r) return;
  const auto& s = State();
  // A line whose ends meet is one pixel (some renderers draw nothing for it).
  if (std::lround(x1) == std::lround(x2) && std::lround(y1) == std::lround(y2))
    SDL_RenderDrawPointF(r, s.originX + x1, s.originY + y1);
  else
    SDL_RenderDrawLineF(r, s.originX + x1, s.originY + y1, s.originX + x2, s.originY + y2);
}

void DrawPoint(float x, float y) {
  SDL_Renderer* r = video::PrimitiveRenderer();
  if (!r) return;
  const auto& s = State();
  SDL_RenderDrawPointF(r, s.originX + x, s.originY + y);
}

}  // namespace platform
