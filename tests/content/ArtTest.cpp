// Every picture the game loads exists, is a PNG the loader reads (8-bit RGB
// or RGBA, not interlaced) and has the size its frame layout needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct PngHeader {
  bool ok = false;
  std::string error;
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;
};

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads the signature and the IHDR chunk, which must come first.
PngHeader ReadPngHeader(const std::string& path) {
  PngHeader h;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    h.error = "missing";
    return h;
  }
  unsigned char b[33];
  in.read(reinterpret_cast<char*>(b), sizeof b);
  if (in.gcount() != sizeof b) {
    h.error = "too short for a PNG header";
    return h;
  }
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (b[i] != kSignature[i]) {
      h.error = "not a PNG";
      return h;
    }
  }
  if (BigEndian32(b + 8) != 13 || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR") {
    h.error = "first chunk is not IHDR";
    return h;
  }
  h.width = BigEndian32(b + 16);
  h.height = BigEndian32(b + 20);
  h.bitDepth = b[24];
  h.colourType = b[25];
  h.interlace = b[28];
  h.ok = true;
  return h;
}

// GLIMMER_CONTENT_DIR names the program folder; without it the test looks for
// "content/data" in the working folder and each folder above it.
std::string ContentDir() {
  const char* dir = std::getenv("GLIMMER_CONTENT_DIR");
  if (dir && *dir) return std::string(dir) + "/";
  std::string up;
  for (int depth = 0; depth < 8; ++depth, up += "../") {
    if (std::ifstream(up + "content/data/graphics/mainmenu.png")) return up + "content/";
  }
  return "content/";
}

// How a picture's size is checked.
enum class Fit {
  kExact,    // exactly w x h
  kAtMost,   // no larger than w x h
  kAtLeast,  // no smaller than w x h
  kFrames,   // cells of w x h, `count` frames laid out `columns` to a row
};

struct Picture {
  std::string path;  // under the content folder
  Fit fit;
  int w, h;
  int count = 1, columns = 1;
};

Picture Exact(std::string p, int w, int h) { return {std::move(p), Fit::kExact, w, h}; }
Picture AtMost(std::string p, int w, int h) { return {std::move(p), Fit::kAtMost, w, h}; }
Picture AtLeast(std::string p, int w, int h) { return {std::move(p), Fit::kAtLeast, w, h}; }
Picture Frames(std::string p, int count, int columns) {
  return {std::move(p), Fit::kFrames, 48, 48, count, columns};
}

std::vector<Picture> AllPictures() {
  const std::string g = "data/graphics/";
  std::vector<Picture> v = {
      // start-up and loading
      AtMost("data/logo.png", 800, 600), AtMost("data/ziruvelogo.png", 800, 600),
      Exact(g + "loadingscreen.png", 800, 600), AtMost(g + "loadingbar.png", 800, 600),
      AtMost(g + "loadingmessage.png", 800, 600), AtMost(g + "loadingsmall.png", 800, 600),
      AtMost(g + "clicktocontinue.png", 800, 600),
      // pointer, sparkle, direction arrows (placed against the 48 px tile)
      AtLeast(g + "pointer.png", 21, 26), AtMost(g + "particle1.png", 64, 64),
      AtMost(g + "Mouse_Move_North.png", 32, 32), AtMost(g + "Mouse_Move_South.png", 32, 32),
      AtMost(g + "Mouse_Move_West.png", 32, 16), AtMost(g + "Mouse_Move_East.png", 32, 16),
      AtMost(g + "paused.png", 800, 600), AtMost(g + "b_slider.png", 800, 600),
      // characters: the bank cuts six 48 px cells; the frame must not overlap its neighbour
      AtLeast(g + "characters.png", 288, 48), AtMost(g + "charselection.png", 122, 400),
      Frames(g + "footsteps.png", 4, 4),
      // creatures: one row per direction; critters: one strip
      Frames(g + "bee.png", 16, 4), Frames(g + "slime.png", 16, 4), Frames(g + "flower.png", 16, 4),
      Frames(g + "beaver.png", 16, 4), Frames(g + "bear.png", 16, 4), Frames(g + "penguin.png", 16, 4),
      Frames(g + "butterfly.png", 8, 8), Frames(g + "gopher.png", 8, 8), Frames(g + "bird.png", 8, 8),
      // map art
      Frames(g + "glimmer.png", 90, 9), Frames(g + "fire.png", 4, 4), Frames(g + "shimmer.png", 8, 8),
      // held-item icons
      AtMost(g + "potion_yellow.png", 96, 96), AtMost(g + "potion_red.png", 96, 96),
      AtMost(g + "potion_blue.png", 96, 96), AtMost(g + "key_yellow.png", 96, 96),
      AtMost(g + "key_orange.png", 96, 96), AtMost(g + "key_red.png", 96, 96),
      AtMost(g + "key_purple.png", 96, 96),
      // dialogs and panels are centred on the 800 x 600 screen
      AtMost(g + "dialog_small.png", 800, 600), AtMost(g + "dialog_large.png", 800, 600),
      AtMost(g + "blank_popup.png", 800, 600), AtMost(g + "option_popup.png", 800, 600),
      // tutorial and hint pictures sit centred at (260, 310) inside the hint dialog
      AtMost(g + "hint1.png", 360, 320), AtMost(g + "levelselecthint.png", 360, 320),
      // screens
      Exact(g + "mainmenu.png", 800, 600), Exact(g + "selectlevel.png", 800, 600),
      Exact(g + "selectcharacter.png", 800, 600), Exact(g + "options.png", 800, 600),
      Exact(g + "bestscore.png", 800, 600), Exact(g + "intro1.png", 800, 600),
      Exact(g + "intro2.png", 800, 600), Exact(g + "journal.png", 800, 600),
      Exact(g + "congrats.png", 800, 600), Exact(g + "tutorial1.png", 800, 600),
      Exact(g + "tutorial2.png", 800, 600), Exact(g + "credits.png", 800, 600),
      AtMost(g + "levelbutton_pink.png", 64, 64), AtMost(g + "levelbutton_green.png", 64, 64),
      AtMost(g + "levelbutton_blue.png", 64, 64),
      AtMost(g + "zoomin.png", 200, 100), AtMost(g + "zoomout.png", 200, 100),
      // widgets
      AtMost(g + "b_hi_l.png", 200, 100), AtMost(g + "b_hi_m.png", 200, 100),
      AtMost(g + "b_hi_r.png", 200, 100), AtMost(g + "b_lo_l.png", 200, 100),
      AtMost(g + "b_lo_m.png", 200, 100), AtMost(g + "b_lo_r.png", 200, 100),
      AtMost(g + "slider_bar.png", 600, 64), AtMost(g + "slider_knob.png", 64, 96),
      AtMost("data/menus/checkbox_off.png", 400, 200), AtMost("data/menus/checkbox_on.png", 400, 200),
  };
  for (const char* season : {"spring", "summer", "fall", "winter"}) {
    v.push_back(Frames(g + "tiles_" + season + ".png", 400, 20));
    v.push_back(Exact(g + "background_" + season + ".png", 800, 600));
  }
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    v.push_back(Frames(g + "character" + n + "wave.png", 10, 10));
    v.push_back(Frames(g + "character" + n + "sheet.png", 32, 8));
  }
  for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    v.push_back(AtMost(g + "tut" + std::to_string(t) + ".png", 360, 320));
  }
  for (const char* b : {"menubutton", "hintbutton", "journal_next", "journal_back", "tutorial_next",
                        "tutorial_back"}) {
    v.push_back(AtMost(std::string("data/menus/") + b + ".png", 200, 120));
    v.push_back(AtMost(std::string("data/menus/") + b + "MO.png", 200, 120));
  }
  for (const char* lang : {"English", "Dutch", "French", "German", "Italian", "Spanish"}) {
    const std::string d = std::string("data/localize/") + lang + "/";
    v.push_back(AtMost(d + "menu.png", 800, 600));
    v.push_back(AtMost(d + "maptitle.png", 800, 600));
    v.push_back(AtMost(d + "CharacterSelect.png", 800, 200));   // drawn at (0, 400)
    v.push_back(AtMost(d + "Options.png", 800, 600));
    v.push_back(AtMost(d + "smallmenu.png", 590 - 210, 515 - 85));  // at (210, 85) on the panel
    v.push_back(AtMost(d + "smalloptions.png", 590 - 210, 515 - 85));
    v.push_back(AtMost(d + "smallhint.png", 590 - 210, 515 - 85));
  }
  return v;
}

std::string Describe(const PngHeader& h) {
  return std::to_string(h.width) + "x" + std::to_string(h.height);
}

TEST(ArtPictures, EveryPictureExistsAndFitsItsLayout) {
  const std::string root = ContentDir();
  const auto pictures = AllPictures();
  EXPECT_GE(pictures.size(), 150u);
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.path);
    const PngHeader h = ReadPngHeader(root + p.path);
    ASSERT_TRUE(h.ok) << h.error;
    // What SDL_image reads without surprises: 8 bits per channel, RGB or RGBA, not interlaced.
    EXPECT_EQ(h.bitDepth, 8);
    EXPECT_TRUE(h.colourType == 2 || h.colourType == 6) << "colour type " << h.colourType;
    EXPECT_EQ(h.interlace, 0);
    switch (p.fit) {
      case Fit::kExact:
        EXPECT_TRUE(int(h.width) == p.w && int(h.height) == p.h) << Describe(h);
        break;
      case Fit::kAtMost:
        EXPECT_TRUE(h.width > 0 && h.height > 0 && int(h.width) <= p.w && int(h.height) <= p.h)
            << Describe(h);
        break;
      case Fit::kAtLeast:
        EXPECT_TRUE(int(h.width) >= p.w && int(h.height) >= p.h) << Describe(h);
        break;
      case Fit::kFrames: {
        const int rows = (p.count + p.columns - 1) / p.columns;
        EXPECT_EQ(int(h.width), p.columns * p.w) << Describe(h);
        EXPECT_EQ(int(h.height), rows * p.h) << Describe(h);
        break;
      }
    }
  }
}

// Pieces and variants that the game combines must agree with each other.
TEST(ArtPictures, CombinedPiecesAgreeInSize) {
  const std::string g = ContentDir() + "data/graphics/";
  struct Same {
    std::string a, b;
    bool width, height;
  };
  const std::vector<Same> pairs = {
      // the bar is revealed over its empty copy and replaced by its final copy
      {"loadingbar.png", "loadingbar.empty.png", true, true},
      {"loadingbar.png", "loadingbar.final.png", true, true},
      // the hit area uses the normal pieces, the stretch height the highlighted left piece
      {"b_hi_l.png", "b_lo_l.png", true, true},
      {"b_hi_r.png", "b_lo_r.png", true, true},
      {"b_hi_l.png", "b_hi_m.png", false, true},
      {"b_hi_l.png", "b_hi_r.png", false, true},
      {"b_lo_l.png", "b_lo_m.png", false, true},
      // the check box swaps pictures in place when toggled
      {"../menus/checkbox_off.png", "../menus/checkbox_on.png", true, true},
  };
  for (const Same& s : pairs) {
    SCOPED_TRACE(s.a + " / " + s.b);
    const PngHeader a = ReadPngHeader(g + s.a), b = ReadPngHeader(g + s.b);
    ASSERT_TRUE(a.ok && b.ok) << a.error << b.error;
    if (s.width) {
      EXPECT_EQ(a.width, b.width);
    }
    if (s.height) {
      EXPECT_EQ(a.height, b.height);
    }
  }
}

// The header reader itself must refuse what is not a PNG rather than report a size.
TEST(ArtPictures, HeaderReaderRejectsBrokenFiles) {
  testsupport::TempFolder dir;
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                          std::string("\0\0\x01\x00\0\0\0\x30\x08\x06\0\0\0", 13) + "crc!";
  dir.Write("good.png", png);
  dir.Write("short.png", png.substr(0, 20));
  dir.Write("jpeg.png", "\xff\xd8\xff\xe0" + std::string(40, 'x'));
  std::string wrongChunk = png;
  wrongChunk.replace(12, 4, "IDAT");
  dir.Write("idat.png", wrongChunk);

  const PngHeader good = ReadPngHeader(dir.File("good.png"));
  ASSERT_TRUE(good.ok) << good.error;
  EXPECT_EQ(good.width, 256u);
  EXPECT_EQ(good.height, 48u);
  EXPECT_EQ(good.colourType, 6);
  for (const char* bad : {"short.png", "jpeg.png", "idat.png", "absent.png"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ReadPngHeader(dir.File(bad)).ok);
  }
}

}  // namespace
