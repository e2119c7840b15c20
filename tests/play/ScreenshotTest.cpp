// Pictures of the play screen and its pop-ups, drawn on every frame, and
// the frame cost of a busy level. With GLIMMER_SHOTS_DIR set the pictures
// are written there (docs/screens/ holds the reviewed ones).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "PlayFixture.h"
#include "gameplay/Actor.h"
#include "gameplay/GameMenu.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Hint.h"
#include "gameplay/MiniMap.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "core/Globals.h"
#include "platform/Clock.h"
#include "platform/Display.h"

using namespace playtest;

namespace {

// x: 0         1         2
//    0123456789012345678901234
const Rows kBusyLevel = {
    "#########################",
    "#@..g...~~~..g....>.....#",
    "#...R...~~~......F......#",
    "#.g.....~~~..^.....g....#",
    "#....>......y.......FF..#",
    "#..F.....g......b.......#",
    "#......^.......R.....g..#",
    "#.g....~~~.........>....#",
    "#..........T.....b......#",
    "#.....>....G..g.....^...#",
    "#....b........~~~.......#",
    "#..g.....F....~~~...g...#",
    "#.....^.....>.........b.#",
    "#########################",
};

class Screens : public PlayTest {
 protected:
  Screens() { renderAll = true; }
  void Shot(const std::string& name) {
    const char* folder = std::getenv("GLIMMER_SHOTS_DIR");
    const std::string path = (folder && *folder) ? std::string(folder) + "/" + name : dir.File(name);
    EXPECT_TRUE(platform::SaveScreenshot(path)) << path;
  }
};

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

TEST_F(Screens, ThePlayScreenItsMenuOptionsHintAndMinimap) {
  Levels({kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel});
  Begin(6);
  TPlayingGame& play = PlayScreen();
  Steps({kEast, kEast, kSouth});
  Frames(20);
  Shot("play.png");

  // Frame cost: logic passes and drawing, timed apart, over 300 frames.
  std::chrono::steady_clock::duration logic{}, draw{};
  const int frames = 300;
  for (int i = 0; i < frames; ++i) {
    platform::SleepMs(16);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_NE(game->MainLogicLoop(), -1);
    const auto t1 = std::chrono::steady_clock::now();
    game->ScreenDraw();
    const auto t2 = std::chrono::steady_clock::now();
    logic += t1 - t0;
    draw += t2 - t1;
  }
  std::printf("[ frame cost ] %zu actors, %dx%d tiles: logic %.3f ms, drawing %.3f ms per frame\n", Actors.Count(),
              iMapWidth, iMapHeight, Ms(logic) / frames, Ms(draw) / frames);

  Press(kEscape);
  Frames(20);
  Shot("menu.png");
  auto options = play.GameMenu->NewMenu->FindButton("popupoptions");
  Click(options);
  Frames(5);
  ASSERT_TRUE(play.GameMenu->OptionsPage());
  Shot("options.png");
  Press(kEscape);
  ASSERT_TRUE(RunUntil([&] { return !play.GameMenu->Active; }, 30));
  Frames(25);

  auto hint = play.NewMenu->FindButton("hintplaybuttonsettings");
  Click(hint);
  Frames(20);
  ASSERT_TRUE(play.Hint->Active);
  Shot("hint.png");
  Press(kEscape);
  ASSERT_TRUE(RunUntil([&] { return !play.Hint->Active; }, 30));
  Frames(25);

  Press(kKeyM);
  SettleFade();
  ASSERT_EQ(Game->CurrentTScreen, &MiniMapScreen());
  Frames(5);
  Shot("minimap.png");
}

// The "hint" label is drawn at a fixed spot; the button picture must hold it:
// every pixel of the label's white face lies inside the button's pill.
TEST_F(Screens, TheHintLabelSitsInsideItsButton) {
  Levels({kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel, kBusyLevel});
  Begin(6);
  Frames(30);
  auto button = PlayScreen().NewMenu->FindButton("hintplaybuttonsettings");
  ASSERT_TRUE(button);
  // The pill of hintbutton.png: two pixels in from its left, top and right edges, down to row 48.
  const int left = static_cast<int>(button->x) + 2, right = static_cast<int>(button->x) + button->w - 3;
  const int top = static_cast<int>(button->y) + 2, bottom = static_cast<int>(button->y) + 48;
  int face = 0, outside = 0;
  for (int y = 500; y < 600; ++y) {
    for (int x = 230; x < 300; ++x) {
      const uint32_t p = platform::ReadPixel(x, y);
      if (((p >> 16) & 0xFF) < 241 || ((p >> 8) & 0xFF) < 241 || (p & 0xFF) < 241) continue;
      ++face;
      if (x < left || x > right || y < top || y > bottom) ++outside;
    }
  }
  EXPECT_GT(face, 60) << "the label is drawn";
  EXPECT_EQ(outside, 0) << "label pixels outside the pill (" << left << "," << top << ")-(" << right << ","
                        << bottom << ")";
}
