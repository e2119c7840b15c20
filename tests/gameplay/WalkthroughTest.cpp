// A level walked from its start tile through the open gate by a script of
// key presses that go the whole way through the game's input path: platform
// events, the main loop's event pump, the key tables, the player's controls.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameplayFixture.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/MapDraw.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/Undo.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "readers/Manifest.h"

using namespace testsupport;

namespace {

// What the play screen does with a level, and no more: actors move while no
// message is pending; the scene is drawn in layer order.
class PlayHarness : public TScreen {
 public:
  void Logic() override {
    if (iGameState == kStatePlay) UpdateActors();
    AnimateMiscellaneous();
  }
  void Draw() override {
    DrawLayer(fScrollX, fScrollY, BASE);
    DrawLayer(fScrollX, fScrollY, FRINGE);
    DrawLayer(fScrollX, fScrollY, OBJECT);
    DrawActors();
    DrawLayer(fScrollX, fScrollY, SKY);
    DrawFrameBorder();
    DrawHud();
  }
};

// GLIMMER_CONTENT_DIR names the program folder (the test main sets it).
std::string ContentFolder() {
  const char* dir = std::getenv("GLIMMER_CONTENT_DIR");
  std::string folder = (dir && *dir) ? dir : "content";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// x:  0123456789
const std::vector<std::string> kLevel = {
    "##########",   // 0
    "#@..g#..T#",   // 1  start, a glimmer, the locked gate's top
    "#R...D..G#",   // 2  a rock, the yellow door, the gate entrance
    "#~...#...#",   // 3  water under the rock
    "#y...#.h.#",   // 4  the key, the second glimmer
    "##########",
};

struct Trace {
  std::vector<std::pair<float, float>> positions;   // the player, every frame
  int frames = 0;
};

class Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    platform::Config config;
    config.headless = true;
    ASSERT_TRUE(platform::Init(config)) << platform::LastError();
    platform::headless::ClearPendingEvents();
    dir.Write("prog/data/Default.ini", "MUSIC=0\n");
    game = std::make_unique<TGlimmer>();
    Game = game.get();
    game->ProgramFolder = dir.File("prog/");
    game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
    game->CheckGoodExit();
    game->Init(0);
    game->ForceWindowedMode = 1;
    GraphicsReady = 1;
    game->GraphicsCreate();
    game->Mouse = std::make_shared<TMousePointerNew>();
    game->DisableDirectionalMouseState = 0;
    FlushInput();
    // The game's own pictures and manifest.
    const ReadResult manifest = LoadResourceManifest(ContentFolder());
    ASSERT_TRUE(manifest.ok) << manifest.message;
    game->ProgramFolder = ContentFolder();
    LoadGameplayImages(0);
    ASSERT_TRUE(SetTilePath("1"));
    game->ProgramFolder = dir.File("prog/");
    dir.Write("prog/" + ManifestValue("mappath", -1) + "walk.map", TextMapFile(kLevel, {{'D', {{FRINGE, 213}}}}));
    harness.PreStart();
    game->FixedRateLogic.Init();
  }
  void TearDown() override {
    Actors.Clear();
    CurrentPlayer.reset();
    ClearUndoHistory();
    GameplayImages = GameplayImageSet{};
    Game = nullptr;
    GraphicsReady = 0;
  }

  void Frame(Trace& trace) {
    platform::SleepMs(16);
    ASSERT_NE(game->MainLogicLoop(), -1);
    game->ScreenDraw();
    if (CurrentPlayer) trace.positions.emplace_back(CurrentPlayer->x, CurrentPlayer->y);
    ++trace.frames;
  }
  void Event(platform::EventKind kind, int key) {
    platform::Event e;
    e.kind = kind;
    e.key = key;
    platform::headless::InjectEvent(e);
  }

  // Builds the level afresh and plays the script: each key is pressed until
  // the player acts on it, then released, and the step is let finish.
  Trace Play(const std::vector<int>& script) {
    Trace trace;
    ClearUndoHistory();
    ResetCollectedItems();
    iGameState = kStatePlay;
    EXPECT_TRUE(ReloadMapData("walk.map").ok);
    for (int i = 0; i < 50 && !CurrentPlayer->bVisible; ++i) Frame(trace);
    for (int key : script) {
      const int glimmers = iGlimmersFound;
      Event(platform::EventKind::KeyDown, key);
      for (int i = 0; i < 10 && !CurrentPlayer->m_Moving && iGlimmersFound == glimmers; ++i) Frame(trace);
      Event(platform::EventKind::KeyUp, key);
      for (int i = 0; i < 200 && CurrentPlayer->m_Moving && iGameState == kStatePlay; ++i) Frame(trace);
    }
    for (int i = 0; i < 5; ++i) Frame(trace);
    return trace;
  }

  TempFolder dir;
  std::unique_ptr<TGlimmer> game;
  PlayHarness harness;
};

const std::vector<int> kScript = {
    kSouth,                  // push the rock into the water
    kSouth, kSouth,          // over the sunk rock onto the key
    kEast, kEast, kEast,     //
    kNorth, kNorth,          //
    kNorth,                  // the first glimmer, from the tile below it
    kEast,                   // the yellow door opens
    kEast, kEast, kSouth,    //
    kSouth,                  // the last glimmer: the gate opens
    kEast, kNorth,           // into the gate
};

}  // namespace

TEST_F(Walkthrough, AScriptWalksTheLevelFromTheStartThroughTheOpenGate) {
  ASSERT_TRUE(GameplayImages.tileset);
  ASSERT_TRUE(GameplayImages.playerSheet);
  Trace trace = Play(kScript);
  EXPECT_EQ(iGameState, kStateLevelComplete);
  EXPECT_EQ(iGlimmersFound, 2);
  EXPECT_EQ(iGlimmerTotal, 2);
  EXPECT_EQ(iMoves, 13);
  EXPECT_EQ(static_cast<int>(CurrentPlayer->x) / 48, 8);
  EXPECT_EQ(static_cast<int>(CurrentPlayer->y) / 48, 2);
  EXPECT_TRUE(bYellowKeyCollected);
  EXPECT_EQ(aMap[1][3][BASE], 244);    // the rock sank
  EXPECT_EQ(aMap[5][2][FRINGE], 0);    // the door is open
  EXPECT_EQ(aMap[8][1][FRINGE], 226);  // the gate is open
  EXPECT_EQ(aMap[8][2][OBJECT], 246);
  EXPECT_FALSE(bGateLocked);
  EXPECT_EQ(UndoCount(), 10u);

  // The same script is the same run, frame for frame.
  Trace again = Play(kScript);
  EXPECT_EQ(again.frames, trace.frames);
  EXPECT_EQ(again.positions, trace.positions);
  EXPECT_EQ(iGameState, kStateLevelComplete);
}
