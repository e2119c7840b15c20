/*
 * Builds gameplay test levels from text rows and drives the game on the headless platform.
 * TextMapFile maps each character through the legend into a MapFileBuilder. SetUp prepares a
 * temporary data folder, a manifest, cleared globals and a sound recorder. Level writes the map
 * and starts it, while Tick, Step and WaitForPlayer advance the clock and update actors. TearDown
 * drops the actors, the player, the undo history and the game pointer. Step dereferences
 * CurrentPlayer, so a level must be started first.
 */
#include "GameplayFixture.h"

#include <filesystem>
#include <algorithm>
#include <cstdlib>

#include "MapFileBuilder.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/Undo.h"
#include "gfx/Particle.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "readers/Manifest.h"

namespace testsupport {

Legend DefaultLegend() {
  return {
      {'.', {}},
      {' ', {}},
      {'#', {{FRINGE, 301}}},
      {'@', {{OBJECT, 206}}},
      {'g', {{OBJECT, 201}}},
      {'h', {{OBJECT, 221}}},
      {'R', {{OBJECT, 242}}},
      {'~', {{BASE, 243}}},
      {'=', {{BASE, 231}}},
      {'F', {{FRINGE, 105}}},
      {'A', {{OBJECT, 91}}},
      {'B', {{OBJECT, 92}}},
      {'G', {{OBJECT, 248}}},
      {'T', {{FRINGE, 228}}},
      {'t', {{SKY, 228}}},
      {'y', {{OBJECT, 261}}},
      {'o', {{OBJECT, 262}}},
      {'r', {{OBJECT, 263}}},
      {'p', {{OBJECT, 264}}},
      {'1', {{OBJECT, 125}}},
      {'2', {{OBJECT, 145}}},
      {'3', {{OBJECT, 165}}},
      {'>', {{OBJECT, 271}}},
      {'^', {{OBJECT, 272}}},
      {'n', {{OBJECT, 273}}},
      {'m', {{OBJECT, 274}}},
      {'b', {{OBJECT, 253}}},
      {'s', {{BASE, 244}}},
  };
}

std::string TextMapFile(const std::vector<std::string>& rows, const Legend& extra) {
  Legend legend = DefaultLegend();
  // Entries in extra replace the default cells for that character, so a test can redefine '#' or
  // add new characters.
  for (const auto& [ch, cells] : extra) legend[ch] = cells;
  std::size_t width = 0;
  // The width is the longest row; cells past the end of a shorter row keep the builder's zero.
  for (const auto& row : rows) width = std::max(width, row.size());
  MapFileBuilder map(static_cast<int>(width), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      auto it = legend.find(rows[y][x]);
      if (it == legend.end()) {
        ADD_FAILURE() << "no legend entry for '" << rows[y][x] << "'";
        // An unknown character fails the test, but the map is still built, with that cell left
        // empty.
        continue;
      }
      for (const Cell& c : it->second) map.Set(c.layer, static_cast<int>(x), static_cast<int>(y), c.value);
    }
  }
  return map.Build();
}

void GameplayTest::SetUp() {
  // Anything the platform looks up under XDG_DATA_HOME now lands in this test's temporary folder.
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  platform::Config config;
  config.headless = true;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  platform::headless::ClearPendingEvents();
  game = std::make_unique<TGlimmer>();
  Game = game.get();
  game->ProgramFolder = dir.Path();
  // The real tilesets: a level cannot be set up without its season's tiles.
  {
    const char* content = std::getenv("GLIMMER_CONTENT_DIR");
    std::filesystem::create_directories(dir.File("data"));
    // A failure to make the link is stored in error and not checked, so SetUp goes on.
    std::error_code error;
    std::filesystem::create_symlink(std::string(content ? content : ".") + "/data/graphics", dir.File("data/graphics"),
                                    error);
  }
  game->Mouse = std::make_shared<TMousePointerNew>();
  game->DisableDirectionalMouseState = 0;
  ManifestTable table;
  ASSERT_TRUE(ReadResourceManifest(
                  "<ResourceManifest><Resources>"
                  "<mappath value=\"\"/><directiondistancecursorfromcenter value=\"96\"/>"
                  "<yellowpotionsettings value=\"yellowpotion,470,553\"/>"
                  "<tilepathSpring value=\"data/graphics/tiles_spring.png\"/>"
                  "<tilepathSummer value=\"data/graphics/tiles_summer.png\"/>"
                  "<tilepathFall value=\"data/graphics/tiles_fall.png\"/>"
                  "<tilepathWinter value=\"data/graphics/tiles_winter.png\"/>"
                  "</Resources></ResourceManifest>",
                  "settings.xml", table)
                  .ok);
  Manifest = table;
  GameplayImages = GameplayImageSet{};
  GameParticles = std::make_shared<TParticleList>();
  iPlayerDelay = 0;
  iLostGlimmerMessage = 0;
  // Season 1 matches the default season code "1" that Level passes.
  iSeason = 1;
  iMapWidth = iMapHeight = 0;
  for (auto& column : aMap)
    for (auto& cell : column)
      for (auto& v : cell) v = 0;
  FlushInput();
  for (int k = 0; k < input::kKeys; ++k) input::KeyReleased(k);
  sounds.clear();
  // Every gameplay sound name is appended to sounds, which Count searches.
  SetGameSoundFunction([this](const std::string& name, GameplaySoundChannel) { sounds.push_back(name); });
  // The clock starts well past zero, as it does by the time a level is played.
  platform::SleepMs(5000);
}

void GameplayTest::TearDown() {
  SetGameSoundFunction(nullptr);
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
  Game = nullptr;
}

void GameplayTest::Level(const std::vector<std::string>& rows, const Legend& extra, const std::string& season) {
  sounds.clear();
  dir.Write("test.map", TextMapFile(rows, extra));
  txtMapFile = "test.map";
  txtSeasonCode = season;
  ReadResult r = StartLevel();
  ASSERT_TRUE(r.ok) << r.message;
}

void GameplayTest::Tick(int n) {
  for (int i = 0; i < n; ++i) {
    // With iPlayerDelay at 0, each tick moves the clock 11 ms.
    platform::SleepMs(static_cast<uint32_t>(11 + iPlayerDelay));
    UpdateActors();
  }
}

void GameplayTest::WaitForPlayer() {
  // If the player is still hidden after 20 ticks, the assert fails.
  for (int i = 0; i < 20 && !(CurrentPlayer && CurrentPlayer->bVisible); ++i) Tick();
  ASSERT_TRUE(CurrentPlayer && CurrentPlayer->bVisible);
}

void GameplayTest::Hold(int key) { input::KeyPressed(key); }
void GameplayTest::Release(int key) { input::KeyReleased(key); }

// The key is held for exactly one tick, enough to begin a step, and released before the other
// ticks so the move does not repeat. The loop stops once m_Moving is false or after 500 ticks, and
// the first tick is included in the returned count.
int GameplayTest::Step(int key) {
  Hold(key);
  int ticks = 0;
  Tick();
  ++ticks;
  Release(key);
  while (CurrentPlayer->m_Moving && ticks < 500) {
    Tick();
    ++ticks;
  }
  return ticks;
}

void GameplayTest::Steps(const std::vector<int>& keys) {
  for (int k : keys) Step(k);
}

int GameplayTest::Count(const std::string& name) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

}  // namespace testsupport
