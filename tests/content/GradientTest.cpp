// The full-screen pictures show no rings in their skies and glows. An 8-bit
// gradient drawn without dithering climbs in runs of one colour, each a
// level above the last (up a column: 10 to 30 such runs in a row on the
// skies of the first art set). Dithered pictures break every run up, so a
// column never holds three runs of six or more pixels in a row that step by
// one or two levels. Flat fills (clouds, tree tops) do not count: their
// neighbours are further apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Canvas.h"
#include "platform/Draw.h"

namespace {

std::string ContentDir() {
  const char* dir = std::getenv("GLIMMER_CONTENT_DIR");
  std::string path = (dir && *dir) ? dir : "content";
  if (path.back() != '/') path += '/';
  return path;
}

struct Run {
  int top, length;
  uint32_t colour;
};

bool StepsByALevelOrTwo(uint32_t a, uint32_t b) {
  for (int shift : {16, 8, 0}) {
    const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    if (d > 2) return false;
  }
  return true;
}

// The longest staircase of runs (each at least `minRun` long, each a level
// or two from the one before) down any fourth column; `where` gets its place.
int LongestStaircase(const platform::TexturePtr& t, int minRun, std::string& where) {
  const auto& info = platform::Info(t);
  int best = 0;
  for (int x = 0; x < info.width; x += 4) {
    std::vector<Run> runs;
    for (int y = 0; y < info.height; ++y) {
      const uint32_t c = platform::TexturePixel(t, x, y) & 0xFFFFFFu;
      if (!runs.empty() && runs.back().colour == c) {
        ++runs.back().length;
      } else {
        runs.push_back({y, 1, c});
      }
    }
    int steps = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].length < minRun) {
        steps = 0;
      } else if (steps > 0 && StepsByALevelOrTwo(runs[i].colour, runs[i - 1].colour)) {
        ++steps;
      } else {
        steps = 1;
      }
      if (steps > best) {
        best = steps;
        where = "column " + std::to_string(x) + ", row " + std::to_string(runs[i].top);
      }
    }
  }
  return best;
}

class Gradients : public CanvasTest {};

}  // namespace

TEST_F(Gradients, FullScreenPicturesShowNoRings) {
  const char* pictures[] = {
      "graphics/background_spring.png", "graphics/background_summer.png", "graphics/background_fall.png",
      "graphics/background_winter.png", "graphics/mainmenu.png",          "graphics/selectlevel.png",
      "graphics/selectcharacter.png",   "graphics/options.png",           "graphics/bestscore.png",
      "graphics/intro1.png",            "graphics/intro2.png",            "graphics/journal.png",
      "graphics/congrats.png",          "graphics/tutorial1.png",         "graphics/tutorial2.png",
      "graphics/credits.png",           "graphics/loadingscreen.png",     "logo.png",
      "ziruvelogo.png",
  };
  for (const char* name : pictures) {
    const auto t = platform::LoadTexture(ContentDir() + "data/" + name, 0);
    ASSERT_TRUE(t) << name;
    ASSERT_EQ(platform::Info(t).width, 800) << name;
    std::string where;
    EXPECT_LE(LongestStaircase(t, 6, where), 2) << name << ": a ring of runs at " << where;
  }
}

TEST_F(Gradients, AnUnditheredGradientIsCaught) {
  // A sky drawn the plain way: 600 rows from one blue to another in 8 bits.
  std::vector<uint8_t> rgba(800 * 600 * 4);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      uint8_t* p = &rgba[static_cast<std::size_t>((y * 800 + x) * 4)];
      p[0] = static_cast<uint8_t>(150 + 76 * y / 600);
      p[1] = static_cast<uint8_t>(206 + 38 * y / 600);
      p[2] = static_cast<uint8_t>(250 + 5 * y / 600);
      p[3] = 255;
    }
  }
  const auto t = platform::CreateTexture(800, 600, rgba.data(), false);
  ASSERT_TRUE(t);
  std::string where;
  EXPECT_GT(LongestStaircase(t, 6, where), 10);
}
