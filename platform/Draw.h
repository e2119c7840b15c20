#pragma once
// The 2D drawing layer: textures of equal frames with a handle point, drawn
// whole, framed or in part; rectangles, lines and image-font text. The
// drawing state (colour, alpha, blend, scale, rotation, origin, viewport,
// font) is global, as in the rest of the game: an operation that changes it
// for its own drawing puts the defaults back afterwards.
//
// All positions are in the 800x600 logical screen. Calls do nothing on a
// frame that does not draw (headless; see DrawingEnabled).
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class Blend : uint8_t { Solid, Alpha, Light };   // Light = additive

// A picture in video memory, cut into `frames` cells of frameW x frameH
// laid out left to right, top to bottom. The handle is the point of a frame
// that lands on the drawing position (0,0 = top-left).
struct Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct ImageInfo {
  int width = 0, height = 0;           // whole picture
  int frameW = 0, frameH = 0, frames = 1;
  float handleX = 0, handleY = 0;
};

// Loads a PNG or JPEG picture. `flags`: bit 1 colour-key with `maskRGB`
// (only for pictures without alpha), bit 2 linear filtering; -1 filtering
// only; 0 nearest sampling. Returns nullptr when the file cannot be read.
TexturePtr LoadTexture(const std::string& path, int flags = -1, uint32_t maskRGB = 0);
// Same, cut into frames of frameW x frameH starting at cell `first`,
// `count` cells (count <= 0: every cell).
TexturePtr LoadAnimTexture(const std::string& path, int frameW, int frameH,
                           int first = 0, int count = 0, int flags = -1);
// On: every picture decoded from now on is kept by its path, and a later
// load of the same path copies it instead of decoding the file again. For a
// process that starts the same screens over unchanged files again and again
// (the level-start fuzz target, a list of replays); normal play leaves it
// off. Off forgets every kept picture.
void KeepDecodedPictures(bool keep);
// A texture made from RGBA pixels (4 bytes each, row-major).
TexturePtr CreateTexture(int w, int h, const uint8_t* rgba, bool filtered = true);
const ImageInfo& Info(const TexturePtr& t);
void SetHandle(const TexturePtr& t, float hx, float hy);
void MidHandle(const TexturePtr& t);
// True when every pixel of the frame is fully opaque (what it is drawn over
// cannot show through).
bool FrameOpaque(const TexturePtr& t, int frame);
// The largest rectangle of the frame, in frame pixels, that a drawing of it
// is known to cover with fully opaque pixels; false when none is known.
bool OpaqueArea(const TexturePtr& t, int frame, int& x, int& y, int& w, int& h);
// Reads a pixel of frame 0 (0xAARRGGBB) from the copy kept in memory.
uint32_t TexturePixel(const TexturePtr& t, int x, int y);
// Uploads the texture now, so that its first draw does not stall.
void PrecacheTexture(const TexturePtr& t);

// ---- drawing state ----
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);                 // 0..1
float GetAlpha();
void SetBlend(Blend b);
Blend GetBlend();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);        // clockwise
float GetRotation();
void SetOrigin(float x, float y);       // added to every position
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int w, int h);   // clip rectangle
void ResetViewport();
void ResetState();                      // white, alpha 1, alpha blend, scale 1, rotation 0, origin 0, full viewport
void SetClearColor(int r, int g, int b);

// ---- drawing ----
void Clear();
// Draws `frame` with its handle at (x, y), scaled and rotated about the handle.
// Frame numbers outside 0..frames-1 draw nothing.
void DrawImage(const TexturePtr& t, float x, float y, int frame = 0);
// Draws the part (px, py, pw, ph) of `frame` with its top-left at (x, y)
// (scaled; the handle is ignored).
void DrawImageRect(const TexturePtr& t, float x, float y, float px, float py,
                   float pw, float ph, int frame = 0);
// Draws a frame stretched into the rectangle (x, y, w, h).
void DrawImageStretched(const TexturePtr& t, float x, float y, float w, float h, int frame = 0);
void DrawRect(float x, float y, float w, float h, bool filled = true);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawPoint(float x, float y);

// ---- image fonts ----
// A TrueType font rendered once at a pixel size into a glyph atlas.
struct Font;
using FontPtr = std::shared_ptr<Font>;
FontPtr LoadFont(const std::string& ttfPath, int pixelSize, bool bold = true, bool smooth = true);
FontPtr DefaultFont();                 // small built-in fallback font (debug panel, error box)
void SetFont(const FontPtr& f);
FontPtr GetFont();
int FontHeight(const FontPtr& f);      // line height in pixels
int TextWidth(const FontPtr& f, const std::string& utf8);
int KerningBetween(const FontPtr& f, uint32_t left, uint32_t right);
bool HasGlyph(const FontPtr& f, uint32_t codepoint);
int FontPixelSize(const FontPtr& f);   // the size it was rendered at (0: empty font)
// Draws UTF-8 text with its top-left at (x, y) in the current font, colour,
// alpha, blend and scale.
void DrawText(const std::string& utf8, float x, float y);

}  // namespace platform
