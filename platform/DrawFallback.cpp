// Minimal drawing layer: colour, alpha, blend, rectangles and clear on the
// SDL renderer. Textures and fonts arrive with the full drawing layer.
#include <SDL.h>

#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/sdl/SdlContext.h"

namespace platform {

// Keeps only the picture geometry: CreateTexture records its sizes, but no pixels are stored, and
// TexturePixel answers 0 for every pixel.
struct Texture {
  ImageInfo info;
};
struct Font {};

namespace {
// One global drawing state. The defaults are the ones ResetState promises: white, alpha 1, alpha
// blend, scale 1, rotation 0 and origin 0. cr, cg and cb hold the clear colour, black by default.
struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  Blend blend = Blend::Alpha;
  float sx = 1, sy = 1, rotation = 0, ox = 0, oy = 0;
  int cr = 0, cg = 0, cb = 0;
  FontPtr font;
};
// The state is a function-local static, so it is built on first use and exists before any drawing
// call, whatever order static objects start in.
DrawState& D() {
  static DrawState d;
  return d;
}
// SDL keeps one draw colour and one blend mode per renderer, and Clear overwrites that colour, so
// every primitive pushes the whole state again before it draws. Alpha becomes a byte by rounding:
// 0.5 gives 0.5*255+0.5 = 128.
void Apply(SDL_Renderer* r) {
  auto& d = D();
  SDL_SetRenderDrawBlendMode(r, d.blend == Blend::Solid ? SDL_BLENDMODE_NONE
                                : d.blend == Blend::Light ? SDL_BLENDMODE_ADD
                                                          : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(d.r), static_cast<Uint8>(d.g), static_cast<Uint8>(d.b),
                         static_cast<Uint8>(d.alpha * 255.0f + 0.5f));
}
}  // namespace

TexturePtr LoadTexture(const std::string&, int, uint32_t) { return nullptr; }
TexturePtr LoadAnimTexture(const std::string&, int, int, int, int, int) { return nullptr; }
// The whole picture is one frame: frameW and frameH equal the size, frames stays 1 and the handle
// stays at the top-left.
TexturePtr CreateTexture(int w, int h, const uint8_t*, bool) {
  auto t = std::make_shared<Texture>();
  t->info.width = t->info.frameW = w;
  t->info.height = t->info.frameH = h;
  return t;
}
// A null texture yields a static ImageInfo with zero sizes and one frame. Callers can therefore
// read sizes without a null check, and the reference stays valid for the whole program.
const ImageInfo& Info(const TexturePtr& t) {
  static ImageInfo none;
  return t ? t->info : none;
}
void SetHandle(const TexturePtr& t, float hx, float hy) {
  if (t) {
    t->info.handleX = hx;
    t->info.handleY = hy;
  }
}
// Puts the handle at the centre of a frame, in fractional pixels: a 33x20 frame gets (16.5, 10).
void MidHandle(const TexturePtr& t) {
  if (t) SetHandle(t, t->info.frameW / 2.0f, t->info.frameH / 2.0f);
}
uint32_t TexturePixel(const TexturePtr&, int, int) { return 0; }

void SetColor(int r, int g, int b) {
  D().r = r;
  D().g = g;
  D().b = b;
}
void GetColor(int& r, int& g, int& b) {
  r = D().r;
  g = D().g;
  b = D().b;
}
// Clamps to 0..1, so 1.7 becomes 1 and -0.2 becomes 0; this keeps Apply's byte conversion within
// 0..255.
void SetAlpha(float a) { D().alpha = a < 0 ? 0 : a > 1 ? 1 : a; }
float GetAlpha() { return D().alpha; }
void SetBlend(Blend b) { D().blend = b; }
Blend GetBlend() { return D().blend; }
void SetScale(float sx, float sy) {
  D().sx = sx;
  D().sy = sy;
}
void GetScale(float& sx, float& sy) {
  sx = D().sx;
  sy = D().sy;
}
void SetRotation(float degrees) { D().rotation = degrees; }
float GetRotation() { return D().rotation; }
void SetOrigin(float x, float y) {
  D().ox = x;
  D().oy = y;
}
void GetOrigin(float& x, float& y) {
  x = D().ox;
  y = D().oy;
}
void SetViewport(int, int, int, int) {}
void ResetViewport() {}
// Everything, the clear colour included, returns to its default. Only the current font survives,
// so a reset between screens does not drop the text font.
void ResetState() {
  auto font = D().font;
  D() = DrawState{};
  D().font = font;
}
void SetClearColor(int r, int g, int b) {
  D().cr = r;
  D().cg = g;
  D().cb = b;
}

// Fills with the clear colour at full opacity. The drawing colour and alpha are not used, and the
// next primitive restores them through Apply.
void Clear() {
  SDL_Renderer* r = detail::Renderer();
  if (!r || !DrawingEnabled()) return;
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(D().cr), static_cast<Uint8>(D().cg), static_cast<Uint8>(D().cb), 255);
  SDL_RenderClear(r);
}
void DrawImage(const TexturePtr&, float, float, int) {}
void DrawImageRect(const TexturePtr&, float, float, float, float, float, float, int) {}
void DrawImageStretched(const TexturePtr&, float, float, float, float, int) {}
// The position is shifted by the origin. Width and height are used as given.
void DrawRect(float x, float y, float w, float h, bool filled) {
  SDL_Renderer* r = detail::Renderer();
  if (!r || !DrawingEnabled()) return;
  Apply(r);
  SDL_FRect rect{x + D().ox, y + D().oy, w, h};
  if (filled) SDL_RenderFillRectF(r, &rect);
  else SDL_RenderDrawRectF(r, &rect);
}
void DrawLine(float x1, float y1, float x2, float y2) {
  SDL_Renderer* r = detail::Renderer();
  if (!r || !DrawingEnabled()) return;
  Apply(r);
  SDL_RenderDrawLineF(r, x1 + D().ox, y1 + D().oy, x2 + D().ox, y2 + D().oy);
}
void DrawPoint(float x, float y) {
  SDL_Renderer* r = detail::Renderer();
  if (!r || !DrawingEnabled()) return;
  Apply(r);
  SDL_RenderDrawPointF(r, x + D().ox, y + D().oy);
}

FontPtr LoadFont(const std::string&, int, bool, bool) { return nullptr; }
FontPtr DefaultFont() { return nullptr; }
void SetFont(const FontPtr& f) { D().font = f; }
FontPtr GetFont() { return D().font; }
int FontHeight(const FontPtr&) { return 12; }
// Fixed metrics: lines are 12 pixels high and text is 7 pixels per UTF-8 byte, so "héllo" (6
// bytes) measures 42.
int TextWidth(const FontPtr&, const std::string& utf8) { return static_cast<int>(utf8.size()) * 7; }
int KerningBetween(const FontPtr&, uint32_t, uint32_t) { return 0; }
bool HasGlyph(const FontPtr&, uint32_t) { return false; }
void DrawText(const std::string&, float, float) {}

}  // namespace platform
