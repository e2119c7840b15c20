// Image fonts: FreeType renders a TrueType font at one pixel size, bold and
// anti-aliased, into a glyph atlas; text is then drawn glyph by glyph from
// that atlas with kerning. A glyph is loaded the first time a text measures
// it and rendered into the atlas the first time one draws it: a start-up
// that rendered every letter of every size spent more time on fonts than on
// anything else, and kept megabytes of letters no screen shows. Once a
// glyph is known, measuring and drawing it never allocate.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/Files.h"
#include "platform/video/VideoState.h"

namespace platform {

namespace {

struct Library {
  FT_Library ft = nullptr;
  Library() {
    if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
  }
  ~Library() {
    if (ft) FT_Done_FreeType(ft);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

std::shared_ptr<Library> SharedLibrary() {
  static std::weak_ptr<Library> weak;
  auto lib = weak.lock();
  if (!lib) {
    lib = std::make_shared<Library>();
    weak = lib;
  }
  return lib;
}

struct Glyph {
  uint32_t codepoint = 0;
  FT_UInt index = 0;      // the face's glyph index, for kerning
  SDL_Rect src{0, 0, 0, 0};
  int left = 0, top = 0;  // bitmap offset from the pen and from the baseline
  int advance = 0;
  bool rendered = false;  // its bitmap is in the atlas (src)
};

// The letters every font carries: ASCII, Latin-1, Latin Extended-A (which
// holds the Dutch ij, the French oe and Y with diaeresis) and the
// typographic marks of the six languages.
constexpr uint32_t kLowEnd = 0x180;
constexpr uint32_t kExtra[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022,
                               0x2026, 0x2039, 0x203A, 0x20AC, 0x2122, 0x1E9E};

bool Wanted(uint32_t cp) { return (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp < kLowEnd); }

// Decodes one UTF-8 sequence at `i`; a malformed byte gives U+FFFD and moves one byte.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = 0;
  uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(len);
  return cp;
}

}  // namespace

// A slot not looked up yet, and a letter the face does not have.
constexpr int kNotLoaded = -2;
constexpr int kAbsent = -1;
constexpr size_t kExtraCount = sizeof(kExtra) / sizeof(kExtra[0]);
// Every letter a font can hold: its glyph table is reserved for all of
// them, so a glyph found stays where it is while others are added.
constexpr size_t kMostGlyphs = (0x7F - 0x20) + (kLowEnd - 0xA0) + kExtraCount;

struct Font {
  std::shared_ptr<Library> lib;
  FT_Face face = nullptr;
  int pixelSize = 0;
  int ascent = 0, height = 0;
  bool kerning = false;
  bool embolden = false, smooth = true;
  FT_Pos strength = 0;                  // of the synthetic bold, 26.6
  std::vector<Glyph> glyphs;
  std::vector<int> low;                 // code point < kLowEnd -> glyph slot, kAbsent or kNotLoaded
  int extra[kExtraCount];               // the same for kExtra
  // The atlas and where its next glyph goes (shelves left to right, top to
  // bottom, a one-pixel gap so that filtered scaling does not bleed).
  TexturePtr atlas;
  int penX = 1, penY = 1, rowH = 0;

  Font() { std::fill(std::begin(extra), std::end(extra), kNotLoaded); }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    if (face) FT_Done_Face(face);
  }

  // The glyph's metrics, loaded on first use; null for a letter the font
  // does not carry.
  const Glyph* Find(uint32_t cp) {
    int* slot = SlotOf(cp);
    if (!slot) return nullptr;
    if (*slot == kNotLoaded) *slot = LoadMetrics(cp);
    return *slot < 0 ? nullptr : &glyphs[static_cast<size_t>(*slot)];
  }

  // The same, with its bitmap placed in the atlas.
  const Glyph* FindRendered(uint32_t cp) {
    const Glyph* g = Find(cp);
    if (!g || g->rendered) return g;
    Glyph& glyph = glyphs[static_cast<size_t>(g - glyphs.data())];
    Render(glyph);
    return &glyph;
  }

  int Kern(FT_UInt left, FT_UInt right) const {
    if (!kerning || !face || left == 0 || right == 0) return 0;
    FT_Vector v{0, 0};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &v) != 0) return 0;
    return static_cast<int>((v.x + 32) >> 6);
  }

 private:
  int* SlotOf(uint32_t cp) {
    if (cp < kLowEnd) return Wanted(cp) && !low.empty() ? &low[cp] : nullptr;
    for (size_t i = 0; i < kExtraCount; ++i)
      if (kExtra[i] == cp) return &extra[i];
    return nullptr;
  }

  FT_Int32 LoadFlags() const { return FT_LOAD_NO_BITMAP | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO); }

  int LoadMetrics(uint32_t cp) {
    if (!face || glyphs.size() >= kMostGlyphs) return kAbsent;
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0 || FT_Load_Glyph(face, index, LoadFlags()) != 0) return kAbsent;
    FT_Pos advance = face->glyph->advance.x;
    if (embolden && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) advance += strength;
    Glyph g;
    g.codepoint = cp;
    g.index = index;
    g.advance = static_cast<int>((advance + 32) >> 6);
    glyphs.push_back(g);
    return static_cast<int>(glyphs.size() - 1);
  }

  void Render(Glyph& g);
  void MakeRoom(int w, int h);
};

namespace {

// The face's metrics; no glyph is loaded yet.
bool Setup(Font& f, bool bold, bool smooth) {
  FT_Face face = f.face;
  const FT_Size_Metrics& m = face->size->metrics;
  f.ascent = static_cast<int>((m.ascender + 63) >> 6);
  const int descent = static_cast<int>(-(m.descender >> 6));   // floor of the negative descender, made positive
  f.height = f.ascent + std::max(0, descent);
  f.kerning = FT_HAS_KERNING(face);
  // Synthetic bold only for faces that are not bold already.
  f.embolden = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  f.smooth = smooth;
  f.strength = static_cast<FT_Pos>(f.pixelSize) * 64 / 24;
  f.glyphs.reserve(kMostGlyphs);
  f.low.assign(kLowEnd, kNotLoaded);
  // A font with no letter of the basic set is no font.
  if (!f.Find('A') && !f.Find('a') && !f.Find('0')) return false;
  const int width = f.pixelSize <= 24 ? 256 : f.pixelSize <= 48 ? 512 : 1024;
  f.atlas = video::MakeTexture(width, 1, std::vector<uint32_t>(static_cast<size_t>(width), 0x00FFFFFFu), true);
  return true;
}

}  // namespace

// The atlas grows to hold a w x h bitmap at the pen: wider for a glyph
// wider than it, taller (doubling) when the shelf runs past its bottom.
void Font::MakeRoom(int w, int h) {
  Texture& t = *atlas;
  int width = t.info.width, height = t.info.height;
  if (w + 2 > width) width = w + 2;
  if (penX + w + 1 > width) {
    penX = 1;
    penY += rowH + 1;
    rowH = 0;
  }
  const int needed = penY + h + 1;
  if (width == t.info.width && needed <= height) return;
  while (height < needed) height *= 2;
  std::vector<uint32_t> grown(static_cast<size_t>(width) * static_cast<size_t>(height), 0x00FFFFFFu);
  for (int y = 0; y < t.info.height; ++y)
    std::copy_n(t.pixels.begin() + static_cast<long>(y) * t.info.width, t.info.width,
                grown.begin() + static_cast<long>(y) * width);
  t.pixels = std::move(grown);
  t.info.width = t.info.frameW = width;
  t.info.height = t.info.frameH = height;
  t.cells.assign(1, SDL_Rect{0, 0, width, height});
  video::Forget(t);
}

void Font::Render(Glyph& g) {
  g.rendered = true;
  if (FT_Load_Glyph(face, g.index, LoadFlags()) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, strength);
  if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  if (w <= 0 || h <= 0) return;
  MakeRoom(w, h);
  Texture& t = *atlas;
  g.src = SDL_Rect{penX, penY, w, h};
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
    uint32_t* out = t.pixels.data() + static_cast<size_t>(penY + y) * static_cast<size_t>(t.info.width) +
                    static_cast<size_t>(penX);
    for (int x = 0; x < w; ++x) {
      uint32_t c = 0;
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
        c = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
        c = bm.num_grays == 256 ? row[x] : static_cast<uint32_t>(row[x] * 255 / std::max(1, bm.num_grays - 1));
      out[x] = (c << 24) | 0x00FFFFFFu;
    }
  }
  video::Refresh(t, g.src);
  penX += w + 1;
  rowH = std::max(rowH, h);
}

namespace {

FontPtr& Current() {
  static FontPtr current;
  return current;
}

bool EndsWithTtf(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ttf" || ext == ".otf";
}

std::string FirstFontIn(const std::string& folder) {
  for (const auto& name : ListFiles(folder))
    if (EndsWithTtf(name)) return folder + name;
  return "";
}

}  // namespace

FontPtr LoadFont(const std::string& ttfPath, int pixelSize, bool bold, bool smooth) {
  if (pixelSize < 1 || pixelSize > 512) return nullptr;
  auto f = std::make_shared<Font>();
  f->lib = SharedLibrary();
  if (!f->lib->ft) return nullptr;
  if (FT_New_Face(f->lib->ft, ttfPath.c_str(), 0, &f->face) != 0) {
    f->face = nullptr;
    return nullptr;
  }
  if (FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
  f->pixelSize = pixelSize;
  if (!Setup(*f, bold, smooth)) return nullptr;
  return f;
}

FontPtr DefaultFont() {
  static FontPtr font;
  if (font) return font;
  std::vector<std::string> candidates;
  candidates.push_back(FirstFontIn("data/fonts/"));
  if (const char* content = std::getenv("GLIMMER_CONTENT_DIR"); content && *content)
    candidates.push_back(FirstFontIn(std::string(content) + "/data/fonts/"));
  candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  for (const auto& path : candidates) {
    if (path.empty()) continue;
    if ((font = LoadFont(path, 14, true, true))) return font;
  }
  font = std::make_shared<Font>();   // no glyphs: measures 0 and draws nothing
  return font;
}

void SetFont(const FontPtr& f) { Current() = f; }

FontPtr GetFont() {
  if (!Current()) return DefaultFont();
  return Current();
}

int FontHeight(const FontPtr& f) {
  const Font* font = f ? f.get() : DefaultFont().get();
  return font->height;
}

int FontPixelSize(const FontPtr& f) { return f ? f->pixelSize : 0; }

int TextWidth(const FontPtr& f, const std::string& utf8) {
  const FontPtr& use = f ? f : GetFont();
  Font& font = *use;
  int width = 0;
  FT_UInt previous = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Glyph* g = font.Find(NextCodepoint(utf8, i));
    if (!g) continue;
    width += font.Kern(previous, g->index) + g->advance;
    previous = g->index;
  }
  return width;
}

int KerningBetween(const FontPtr& f, uint32_t left, uint32_t right) {
  if (!f) return 0;
  const Glyph* a = f->Find(left);
  const Glyph* b = f->Find(right);
  if (!a || !b) return 0;
  return f->Kern(a->index, b->index);
}

bool HasGlyph(const FontPtr& f, uint32_t codepoint) { return f && f->Find(codepoint) != nullptr; }

void DrawText(const std::string& utf8, float x, float y) {
  SDL_Renderer* r = video::ActiveRenderer();
  if (!r || utf8.empty()) return;
  const FontPtr use = GetFont();
  Font& font = *use;
  if (!font.atlas) return;
  // Every letter into the atlas first: adding one may grow it, which makes
  // a new texture.
  for (size_t i = 0; i < utf8.size();) font.FindRendered(NextCodepoint(utf8, i));
  SDL_Texture* tex = video::Upload(*font.atlas, r);
  if (!tex) return;
  video::ApplyTextureState(tex);
  video::ApplyClip(r);
  const auto& s = video::State();
  const float sx = s.scaleX, sy = s.scaleY;
  const float baseX = s.originX + x, baseY = s.originY + y;
  int pen = 0;
  FT_UInt previous = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Glyph* g = font.Find(NextCodepoint(utf8, i));
    if (!g) continue;
    pen += font.Kern(previous, g->index);
    previous = g->index;
    if (g->src.w > 0 && g->src.h > 0) {
      const SDL_FRect dst{baseX + static_cast<float>(pen + g->left) * sx,
                          baseY + static_cast<float>(font.ascent - g->top) * sy, static_cast<float>(g->src.w) * sx,
                          static_cast<float>(g->src.h) * sy};
      SDL_RenderCopyF(r, tex, &g->src, &dst);
    }
    pen += g->advance;
  }
}

}  // namespace platform
