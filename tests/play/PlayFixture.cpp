/*
 * Gives each play test its own game running the real main loop on the headless platform. SetUp
 * starts the platform and builds a program folder whose content links back to the source tree
 * while its maps folder stays empty; Levels then writes that folder's maps and level list, and
 * Begin initialises the game and opens the play screen on the chosen level, so the calls must come
 * in that order. The frame, key, click and script helpers drive the loop one frame at a time
 * through the test support functions. TearDown resets the global gameplay state, hooks and held
 * input that all tests share.
 */
#include "PlayFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MapFileBuilder.h"
#include "GameplayFixture.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/PadInput.h"
#include "gameplay/Actor.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelList.h"
#include "gameplay/MiniMap.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Replay.h"
#include "gameplay/Undo.h"
#include "gfx/ImageBank.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/Script.h"
#include "platform/headless/TestHooks.h"
#include "screens/GameResources.h"
#include "screens/GameStartup.h"
#include "ui/LocalizedButton.h"
#include "support/LoopDriver.h"

namespace fs = std::filesystem;

namespace playtest {
namespace {

// Prefers a non-empty GLIMMER_CONTENT_DIR over the folder fixed at build time, and adds a trailing
// slash so the result can serve as a folder prefix; an empty result is returned unchanged.
std::string ContentFolder() {
  const char* env = std::getenv("GLIMMER_CONTENT_DIR");
  std::string folder = (env && *env) ? env : GLIMMER_SOURCE_CONTENT_DIR;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

void PlayTest::SetUp() {
  // XDG_DATA_HOME is set, with overwrite on, to a folder inside the test's temporary folder before
  // the platform starts, so any outer value is replaced.
  setenv("XDG_DATA_HOME", dir.File("shared").c_str(), 1);
  platform::Config config;
  config.headless = true;
  config.renderEveryFrame = renderAll;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  // Events still queued from earlier use of the platform are dropped before any game code runs.
  platform::headless::ClearPendingEvents();
  // The program folder: the content linked in, but a level list and maps of our own.
  const fs::path content = ContentFolder();
  const fs::path prog = dir.File("prog");
  // data/maps is made as a real folder rather than a link, so Levels writes its maps here and
  // never into the source content; every other entry of data is linked.
  fs::create_directories(prog / "data" / "maps");
  fs::create_symlink(content / "settings.xml", prog / "settings.xml");
  for (const auto& entry : fs::directory_iterator(content / "data"))
    if (entry.path().filename() != "maps") fs::create_symlink(entry.path(), prog / "data" / entry.path().filename());
  game = std::make_unique<TGlimmer>();
  // The global Game borrows the object the fixture owns; TearDown sets it back to null before the
  // unique_ptr member is destroyed.
  Game = game.get();
  game->ProgramFolder = prog.string() + "/";
  ASSERT_TRUE(platform::ChangeFolder(game->ProgramFolder));
  game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  // After the lost-glimmer message has been shown this counter reads -1, so it is put back to 0
  // for each test.
  iLostGlimmerMessage = 0;
}

void PlayTest::TearDown() {
  // The current screen is killed first, while Game is still set; then the screen links, record
  // hooks, replay, actors, player and undo history are cleared so none of them reaches into the
  // next test.
  if (Game && Game->CurrentTScreen) Game->CurrentTScreen->Kill();
  PlayScreen().Destination = nullptr;
  MiniMapScreen().Destination = nullptr;
  PlayLinks() = PlayScreenLinks{};
  LevelRecords() = LevelRecordHooks{};
  replay::Reset();
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
  GameplayImages = GameplayImageSet{};
  platform::headless::ClearScheduledEvents();
  platform::headless::ClearPendingEvents();
  // Held pad buttons and every key are released and the input flushed, so a press a test leaves
  // down, such as a pad direction held while the pad is removed, is not seen by the next test.
  padinput::ReleaseAll();
  for (int k = 0; k < input::kKeys; ++k) input::KeyReleased(k);
  FlushInput();
  Game = nullptr;
  GraphicsReady = 0;
}

void PlayTest::Levels(const std::vector<Rows>& maps) {
  std::string list;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    // Map i is written as level<i>.map and its list line is numbered i+1: for i = 6 the line reads
    // "Test level 7:x:level6:1:1:0:0".
    const std::string name = "level" + std::to_string(i);
    dir.Write("prog/data/maps/" + name + ".map", testsupport::TextMapFile(maps[i]));
    list += "Test level " + std::to_string(i + 1) + ":x:" + name + ":1:1:0:0\n";
  }
  dir.Write("prog/levelselect.ini", list);
}

void PlayTest::Begin(int index) {
  // The order follows the game's start-up: init, window settings, graphics, resources, then the
  // level, whose map Levels must have written before this call.
  game->CheckGoodExit();
  game->Init(0);
  game->ForceWindowedMode = 1;
  GameSetupBeforeDisplay();
  GraphicsReady = 1;
  game->GraphicsCreate();
  GameLoadResources(&PlayScreen());
  ASSERT_TRUE(SelectLevel(index));
  PlayScreen().PreStart();
  game->FixedRateLogic.Init();
  // The first level's welcome comes before the character's arrival.
  ASSERT_TRUE(RunUntil([] { return (CurrentPlayer && CurrentPlayer->bVisible) || PlayScreen().AnyDialog(); }, 200));
}

void PlayTest::Frame() { testsupport::LoopFrame(*game); }

void PlayTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool PlayTest::RunUntil(const std::function<bool()>& done, int limit) {
  return testsupport::LoopUntil(*game, done, limit);
}

void PlayTest::Key(bool down, int key) { testsupport::InjectKey(down, key); }

void PlayTest::Press(int key) {
  Key(true, key);
  // Two frames held and one after the release: three frames of 32 ms, with the key down for about
  // 64 ms of game time.
  Frames(2);
  Key(false, key);
  Frame();
}

void PlayTest::Step(int key) {
  const int glimmers = iGlimmersFound, moves = iMoves;
  Key(true, key);
  // The wait ends at the first sign the key was acted on: the step started, a glimmer was taken
  // without moving, or the move count changed, within 20 frames; releasing then keeps the held key
  // from starting a second step.
  RunUntil([&] { return CurrentPlayer->m_Moving || iGlimmersFound != glimmers || iMoves != moves; }, 20);
  Key(false, key);
  // Up to 300 frames for the step to end, then one more frame.
  RunUntil([&] { return !CurrentPlayer->m_Moving; }, 300);
  Frame();
}

void PlayTest::Steps(const std::vector<int>& keys) {
  for (int k : keys) Step(k);
}

// The pointer moves first and gets a frame of its own before the button goes down, then up, each
// in a later frame.
void PlayTest::Click(float x, float y) {
  platform::Event e;
  e.kind = platform::EventKind::MouseMove;
  e.x = static_cast<int>(x);
  e.y = static_cast<int>(y);
  platform::headless::InjectEvent(e);
  Frame();
  e.kind = platform::EventKind::MouseDown;
  e.button = 1;
  platform::headless::InjectEvent(e);
  Frame();
  e.kind = platform::EventKind::MouseUp;
  platform::headless::InjectEvent(e);
  Frames(2);
}

void PlayTest::Click(const TButtonPtr& button) {
  ASSERT_TRUE(button);
  // Localized buttons are aimed at the middle of their highlight width and hit height measured
  // from Px and Py; other buttons at the middle of their x, y, w and h.
  if (auto b = std::dynamic_pointer_cast<TLocalizedButton>(button)) {
    Click(static_cast<float>(b->Px + b->HighlightWidth() / 2), static_cast<float>(b->Py + b->HitHeight() / 2));
  } else {
    Click(button->x + static_cast<float>(button->w) / 2, button->y + static_cast<float>(button->h) / 2);
  }
}

void PlayTest::Script(const std::string& text) {
  std::vector<platform::headless::TimedEvent> events;
  std::string error;
  ASSERT_TRUE(platform::headless::ParseScript(text, events, error)) << error;
  // Script times are offsets from the virtual clock at this call: a line "2000 pad press Y"
  // scheduled when the clock reads 500 ms fires at 2500 ms.
  const uint64_t now = platform::Millis();
  for (const auto& e : events) platform::headless::ScheduleEvent(now + e.atMs, e.event);
}

void PlayTest::SettleFade() {
  RunUntil([&] { return !game->GameFade.Active; }, 200);
  Frame();
}

std::pair<int, int> PlayTest::PlayerTile() const {
  // Tiles are 48 pixels and the coordinates are truncated: a player at (150.0, 100.0) stands on
  // tile (3, 2).
  return {static_cast<int>(CurrentPlayer->x) / 48, static_cast<int>(CurrentPlayer->y) / 48};
}

std::string PlayTest::SettingsText() const {
  // Reads the whole settings file as bytes; a file that cannot be opened gives an empty string.
  std::ifstream in(game->SettingsFilePath(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace playtest
