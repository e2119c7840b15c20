// Image fonts: FreeType renders a TrueType font once, at one pixel size,
// bold and anti-aliased, into a glyph atlas; text is then drawn glyph by
// glyph from that atlas with kerning. Drawing and measuring never allocate.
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

struct Font {
  std::shared_ptr<Library> lib;
  FT_Face face = nullptr;
  int pixelSize = 0;
  int ascent = 0, height = 0;
  bool kerning = false;
  std::vector<Glyph> glyphs;
  std::vector<int> low;                               // code point < kLowEnd -> glyph slot, -1 none
  std::vector<std::pair<uint32_t, int>> high;         // sorted by code point
  TexturePtr atlas;

  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    if (face) FT_Done_Face(face);
  }

  const Glyph* Find(uint32_t cp) const {
    if (cp < kLowEnd) {
      if (low.empty()) return nullptr;
      const int slot = low[cp];
      return slot < 0 ? nullptr : &glyphs[static_cast<size_t>(slot)];
    }
    auto it = std::lower_bound(high.begin(), high.end(), cp,
                               [](const std::pair<uint32_t, int>& e, uint32_t v) { return e.first < v; });
    if (it == high.end() || it->first != cp) return nullptr;
    return &glyphs[static_cast<size_t>(it->second)];
  }

  int Kern(FT_UInt left, FT_UInt right) const {
    if (!kerning || !face || left == 0 || right == 0) return 0;
    FT_Vector v{0, 0};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &v) != 0) return 0;
    return static_cast<int>((v.x + 32) >> 6);
  }
};

namespace {

struct Bitmap {
  int w = 0, h = 0;
  std::vector<uint8_t> coverage;
};

bool Build(Font& f, bool bold, bool smooth) {
  FT_Face face = f.face;
  const FT_Size_Metrics& m = face->size->metrics;
  f.ascent = static_cast<int>((m.ascender + 63) >> 6);
  const int descent = static_cast<int>(-(m.descender >> 6));   // floor of the negative descender, made positive
  f.height = f.ascent + std::max(0, descent);
  f.kerning = FT_HAS_KERNING(face);
  // Synthetic bold only for faces that are not bold already.
  const bool embolden = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  const FT_Pos strength = static_cast<FT_Pos>(f.pixelSize) * 64 / 24;

  std::vector<uint32_t> wanted;
  for (uint32_t cp = 0x20; cp < kLowEnd; ++cp)
    if (Wanted(cp)) wanted.push_back(cp);
  for (uint32_t cp : kExtra) wanted.push_back(cp);

  std::vector<Bitmap> bitmaps;
  f.low.assign(kLowEnd, -1);
  for (uint32_t cp : wanted) {
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0) continue;
    const FT_Int32 loadFlags = FT_LOAD_NO_BITMAP | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, index, loadFlags) != 0) continue;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos advance = slot->advance.x;
    if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline_Embolden(&slot->outline, strength);
      advance += strength;
    }
    if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) continue;
    const FT_Bitmap& bm = slot->bitmap;
    Bitmap b;
    b.w = static_cast<int>(bm.width);
    b.h = static_cast<int>(bm.rows);
    b.coverage.resize(static_cast<size_t>(b.w) * static_cast<size_t>(b.h));
    for (int y = 0; y < b.h; ++y) {
      const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
      for (int x = 0; x < b.w; ++x) {
        uint8_t c = 0;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          c = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
          c = static_cast<uint8_t>(bm.num_grays == 256 ? row[x] : row[x] * 255 / std::max(1, bm.num_grays - 1));
        b.coverage[static_cast<size_t>(y) * static_cast<size_t>(b.w) + static_cast<size_t>(x)] = c;
      }
    }
    Glyph g;
    g.codepoint = cp;
    g.index = index;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = static_cast<int>((advance + 32) >> 6);
    const int slotIndex = static_cast<int>(f.glyphs.size());
    if (cp < kLowEnd)
      f.low[cp] = slotIndex;
    else
      f.high.emplace_back(cp, slotIndex);
    f.glyphs.push_back(g);
    bitmaps.push_back(std::move(b));
  }
  std::sort(f.high.begin(), f.high.end());

  // Shelf packing with a one-pixel gap so that filtered scaling does not bleed.
  int widest = 0;
  for (const auto& b : bitmaps) widest = std::max(widest, b.w);
  const int atlasW = std::max(f.pixelSize <= 24 ? 256 : f.pixelSize <= 48 ? 512 : 1024, widest + 2);
  int penX = 1, penY = 1, rowH = 0;
  for (size_t i = 0; i < bitmaps.size(); ++i) {
    const auto& b = bitmaps[i];
    if (penX + b.w + 1 > atlasW) {
      penX = 1;
      penY += rowH + 1;
      rowH = 0;
    }
    f.glyphs[i].src = SDL_Rect{penX, penY, b.w, b.h};
    penX += b.w + 1;
    rowH = std::max(rowH, b.h);
  }
  const int atlasH = std::max(1, penY + rowH + 1);
  std::vector<uint32_t> pixels(static_cast<size_t>(atlasW) * static_cast<size_t>(atlasH), 0x00FFFFFFu);
  for (size_t i = 0; i < bitmaps.size(); ++i) {
    const auto& b = bitmaps[i];
    const SDL_Rect& r = f.glyphs[i].src;
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x)
        pixels[static_cast<size_t>(r.y + y) * static_cast<size_t>(atlasW) + static_cast<size_t>(r.x + x)] =
            (uint32_t{b.coverage[static_cast<size_t>(y) * static_cast<size_t>(b.w) + static_cast<size_t>(x)]} << 24) |
            0x00FFFFFFu;
  }
  f.atlas = video::MakeTexture(atlasW, atlasH, std::move(pixels), true);
  return !f.glyphs.empty();
}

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
  if (!Build(*f, bold, smooth)) return nullptr;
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
  const Font& font = *use;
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
  const Font& font = *use;
  if (!font.atlas) return;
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
