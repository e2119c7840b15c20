// The level select map as the content lays it out: the 57 buttons of the
// level list on the map picture, one chain in play order, none covering
// another, the OK button or the title, each season's levels on its own part
// of the map, and every level name readable where the screen shows it. That
// the chain follows the road drawn in the picture is checked by eye on the
// screenshot in docs/screens/.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "JourneyFixture.h"
#include "readers/LevelEntry.h"
#include "readers/LevelList.h"
#include "readers/Manifest.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"
#include "screens/PageText.h"
#include "ui/LocalizedButton.h"

using namespace journeytest;

namespace {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  int CentreX() const { return x + w / 2; }
  int CentreY() const { return y + h / 2; }
};

class MapLayout : public JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    map = platform::LoadTexture(game->ImageFile(ManifestValue("selectlevelpath", 0)), 2);
    ASSERT_TRUE(map);
    auto button = platform::LoadTexture(game->ImageFile("levelbutton_green.png"));
    ASSERT_TRUE(button);
    // A button's face: where any of its three pictures is opaque enough to answer the pointer.
    for (const char* colour : {"pink", "green", "blue"}) {
      auto picture = platform::LoadTexture(game->ImageFile(std::string("levelbutton_") + colour + ".png"));
      ASSERT_TRUE(picture);
      face.resize(static_cast<std::size_t>(platform::Info(picture).width * platform::Info(picture).height));
      for (int y = 0; y < platform::Info(picture).height; ++y)
        for (int x = 0; x < platform::Info(picture).width; ++x)
          if ((platform::TexturePixel(picture, x, y) >> 24) >= kFaceAlpha)
            face[static_cast<std::size_t>(y * platform::Info(picture).width + x)] = true;
    }
    for (std::size_t i = 0; i < LevelList.size(); ++i) {
      const std::string& line = LevelList[i];
      buttons.push_back({std::atoi(LevelFieldOf(line, kLevelX).c_str()), std::atoi(LevelFieldOf(line, kLevelY).c_str()),
                         platform::Info(button).width, platform::Info(button).height});
    }
  }
  // Whether the faces of buttons i and j share a pixel of the screen.
  bool FacesMeet(std::size_t i, std::size_t j) const {
    const Rect& a = buttons[i];
    const Rect& b = buttons[j];
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x) {
        const int bx = a.x + x - b.x, by = a.y + y - b.y;
        if (bx < 0 || by < 0 || bx >= b.w || by >= b.h) continue;
        if (face[static_cast<std::size_t>(y * a.w + x)] && face[static_cast<std::size_t>(by * b.w + bx)]) return true;
      }
    return false;
  }
  platform::TexturePtr map;
  std::vector<Rect> buttons;
  std::vector<bool> face;
};

}  // namespace

TEST_F(MapLayout, FiftySevenButtonsFitOnTheMapPicture) {
  ASSERT_EQ(LevelList.size(), 57u);
  EXPECT_EQ(platform::Info(map).width, 800);
  EXPECT_EQ(platform::Info(map).height, 600);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Rect& b = buttons[i];
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 800 && b.y + b.h <= 600) << "level " << i + 1;
  }
}

TEST_F(MapLayout, TheButtonsMakeOneChainInPlayOrder) {
  // Along a season's stretch of road each level follows the one before it
  // closely, and no other level is nearer to a level than the ones before
  // and after it: the road meets them in order without doubling back.
  auto distance = [&](std::size_t i, std::size_t j) {
    const double dx = buttons[i].CentreX() - buttons[j].CentreX();
    const double dy = buttons[i].CentreY() - buttons[j].CentreY();
    return std::sqrt(dx * dx + dy * dy);
  };
  auto season = [&](std::size_t i) { return LevelFieldOf(LevelList[i], kLevelSeason); };
  for (std::size_t i = 1; i < buttons.size(); ++i) {
    if (season(i) == season(i - 1)) {
      EXPECT_LE(distance(i - 1, i), 48.0) << "levels " << i << " and " << i + 1 << " are far apart";
    } else {
      // The road crosses to the next season where the last one ended: both
      // at the top of the map or both at the bottom.
      EXPECT_LE(std::abs(buttons[i].y - buttons[i - 1].y), 40)
          << "level " << i + 1 << " starts its season away from where level " << i << " ended";
    }
    for (std::size_t j = 0; j < buttons.size(); ++j) {
      if (j + 1 == i || j == i || j == i + 1) continue;
      const double nearest = std::min(distance(i, i - 1), i + 1 < buttons.size() ? distance(i, i + 1) : 1e9);
      EXPECT_GT(distance(i, j), nearest) << "level " << j + 1 << " lies nearer to level " << i + 1
                                         << " than its neighbours on the road";
    }
  }
}

TEST_F(MapLayout, NoButtonCoversAnotherTheOKButtonOrTheTitle) {
  // Neighbours' squares may overlap at their see-through corners; their
  // faces, the part that answers the pointer, never do.
  auto menu = TMenuNew::Create("", "", 0, 0, 0);
  auto ok = menu->AddNewLocalized(ManifestValue(kLevelSelectOK, -1), GameFont(40));
  const Rect okRect{ok->Px, ok->Py, ok->HighlightWidth(), ok->HitHeight()};
  ASSERT_GT(okRect.w, 0);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(FacesMeet(i, j)) << "levels " << i + 1 << " and " << j + 1;
    EXPECT_FALSE(buttons[i].Overlaps(okRect)) << "level " << i + 1 << " under the OK button";
  }
  // The title's drawn part, in every language.
  for (const char* language : {"English", "Dutch", "French", "German", "Italian", "Spanish"}) {
    auto title = platform::LoadTexture(game->DataFile(std::string("data/localize/") + language + "/maptitle.png"), 3);
    ASSERT_TRUE(title) << language;
    const auto& info = platform::Info(title);
    Rect drawn{info.width, info.height, 0, 0};
    int right = 0, bottom = 0;
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x)
        if ((platform::TexturePixel(title, x, y) >> 24) > 16) {
          drawn.x = std::min(drawn.x, x);
          drawn.y = std::min(drawn.y, y);
          right = std::max(right, x + 1);
          bottom = std::max(bottom, y + 1);
        }
    drawn.w = right - drawn.x;
    drawn.h = bottom - drawn.y;
    ASSERT_GT(drawn.w, 0) << language;
    EXPECT_FALSE(drawn.Overlaps(okRect)) << language << ": the title runs under the OK button";
    for (std::size_t i = 0; i < buttons.size(); ++i)
      EXPECT_FALSE(buttons[i].Overlaps(drawn)) << language << ": level " << i + 1 << " under the title";
    // The level name shown at the top left stays clear of the title.
    for (const auto& line : LevelList) {
      const std::string name = LevelFieldOf(line, kLevelName);
      const TextBox box = MeasurePageText(name, LevelNameStyle(name), GameFont(30));
      EXPECT_GE(box.left, 0) << LevelFieldOf(line, kLevelName);
      EXPECT_FALSE(box.Overlaps({drawn.x, drawn.y, drawn.x + drawn.w, drawn.y + drawn.h}))
          << language << ": the name " << LevelFieldOf(line, kLevelName) << " runs into the title";
    }
  }
}

TEST_F(MapLayout, EachSeasonHasItsOwnPartOfTheMap) {
  // Spring, summer, fall and winter from left to right, a quarter each.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int season = std::atoi(LevelFieldOf(LevelList[i], kLevelSeason).c_str());
    ASSERT_TRUE(season >= 0 && season <= 3) << "level " << i + 1;
    EXPECT_GE(buttons[i].x, season * 200) << "level " << i + 1;
    EXPECT_LE(buttons[i].x + buttons[i].w, season * 200 + 200) << "level " << i + 1;
  }
  // Seasons come in order: no level of a later season before one of an earlier.
  for (std::size_t i = 1; i < LevelList.size(); ++i)
    EXPECT_LE(LevelFieldOf(LevelList[i - 1], kLevelSeason), LevelFieldOf(LevelList[i], kLevelSeason));
}
