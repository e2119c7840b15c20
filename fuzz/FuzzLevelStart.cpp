// A whole level start from hostile map bytes: the map file is written into a
// program folder of its own, the play screen sets the level up as the game
// does, and a few seconds of game time are played with input taken from the
// same bytes (arrows, undo and redo, the minimap, Escape and Enter, pause,
// clicks, the wheel, focus loss), on the headless twin's virtual clock.
//
// Input layout: the last byte says how many bytes before it are input
// (0 to 255, fewer when the input is short); everything before those is
// the map file. The real maps, each with one byte 0 after it, are seeds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSink.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/PadInput.h"
#include "gameplay/Actor.h"
#include "gameplay/GameplayState.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/MiniMap.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Replay.h"
#include "gameplay/Undo.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "readers/Glimmer.h"
#include "screens/GameResources.h"
#include "screens/GameStartup.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFrameMs = 16;
constexpr int kPlayMs = 3000;      // game time played per input, at most
constexpr int kTailFrames = 30;    // frames played on after the last input
constexpr int kDrawEvery = 4;      // every fourth frame is drawn, and the last

struct World {
  std::string startFolder;   // libFuzzer's own folder: its corpus paths are relative
  std::string mapFile;       // prog/data/maps/level0.map
  std::unique_ptr<TGlimmer> game;
};

std::string ContentFolder() {
  const char* env = std::getenv("GLIMMER_CONTENT_DIR");
  std::string folder = (env && *env) ? env : GLIMMER_SOURCE_CONTENT_DIR;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The game object over the real content, with a level list of one level
// whose map each input replaces; set up once per process.
World& TheWorld() {
  static World* world = [] {
    auto* w = new World;
    w->startFolder = fs::current_path().string();
    char pattern[] = "/tmp/glimmer-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    const fs::path root = made;
    setenv("XDG_DATA_HOME", (root / "shared").c_str(), 1);
    platform::Config config;
    config.headless = true;
    if (!platform::Init(config)) std::abort();
    // Every input starts the play screen again over the same pictures:
    // decoding them once keeps the runs on the map and the play.
    platform::KeepDecodedPictures(true);
    const fs::path content = ContentFolder();
    const fs::path prog = root / "prog";
    fs::create_directories(prog / "data" / "maps");
    fs::create_symlink(content / "settings.xml", prog / "settings.xml");
    for (const auto& entry : fs::directory_iterator(content / "data"))
      if (entry.path().filename() != "maps") fs::create_symlink(entry.path(), prog / "data" / entry.path().filename());
    std::ofstream(prog / "levelselect.ini") << "Fuzzed level:x:level0:1:1:0:0\n";
    w->mapFile = (prog / "data" / "maps" / "level0.map").string();
    std::ofstream(w->mapFile, std::ios::binary) << "";
    w->game = std::make_unique<TGlimmer>();
    Game = w->game.get();
    w->game->ProgramFolder = prog.string() + "/";
    if (!platform::ChangeFolder(w->game->ProgramFolder)) std::abort();
    w->game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
    w->game->CheckGoodExit();
    w->game->Init(0);
    w->game->ForceWindowedMode = 1;
    GameSetupBeforeDisplay();
    GraphicsReady = 1;
    w->game->GraphicsCreate();
    GameLoadResources(&PlayScreen());
    return w;
  }();
  return *world;
}

// Back to a quiet game with no screen running, between inputs.
void Settle(TGlimmer& game) {
  if (game.CurrentTScreen) game.CurrentTScreen->Kill();
  game.CurrentTScreen = nullptr;
  game.DestinationTScreen = nullptr;
  game.GameFade.Active = 0;
  game.Paused = 0;
  game.Suspended = game.SuspendedEvent = 0;
  game.InstantExit = game.ExitRequested = game.TerminatedEvent = 0;
  PlayScreen().Destination = nullptr;
  MiniMapScreen().Destination = nullptr;
  replay::Reset();
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
  platform::headless::ClearScheduledEvents();
  platform::headless::ClearPendingEvents();
  padinput::ReleaseAll();
  for (int k = 0; k < input::kKeys; ++k) input::KeyReleased(k);
  FlushInput();
}

void Inject(platform::EventKind kind, int key = 0, int x = -1, int y = -1, int button = 0, int wheel = 0) {
  platform::Event e;
  e.kind = kind;
  e.key = key;
  e.x = x;
  e.y = y;
  e.button = button;
  e.wheel = wheel;
  platform::headless::InjectEvent(e);
}

// One input byte (and the bytes it takes after it) becomes one action.
std::size_t Act(const std::uint8_t* in, std::size_t n, std::size_t i, int& keyHeld, int& waitFrames) {
  static constexpr int kKeys[] = {37, 38, 39, 40, 37, 38, 39, 40, 'U', 'R', 'M', 27, 13, 32, 'P', 9};
  const std::uint8_t b = in[i++];
  if (keyHeld) {
    Inject(platform::EventKind::KeyUp, keyHeld);
    keyHeld = 0;
  }
  switch (b >> 4) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
      keyHeld = kKeys[b & 15];
      Inject(platform::EventKind::KeyDown, keyHeld);
      waitFrames = 1 + (b >> 4);
      break;
    case 9: case 10: {
      // A click at a point of the canvas (800x600), left or right button.
      const int x = i < n ? in[i++] * 800 / 256 : 400;
      const int y = i < n ? in[i++] * 600 / 256 : 300;
      const int button = (b & 1) ? 2 : 1;
      Inject(platform::EventKind::MouseMove, 0, x, y);
      Inject(platform::EventKind::MouseDown, 0, x, y, button);
      Inject(platform::EventKind::MouseUp, 0, x, y, button);
      waitFrames = 1 + (b & 7);
      break;
    }
    case 11:
      Inject(platform::EventKind::MouseWheel, 0, -1, -1, 0, (b & 8) ? 120 : -120);
      waitFrames = 1;
      break;
    case 12:
      Inject((b & 1) ? platform::EventKind::FocusGained : platform::EventKind::FocusLost);
      waitFrames = 1 + (b & 15);
      break;
    default:
      waitFrames = 1 + (b & 31) * 4;   // the game runs on by itself
      break;
  }
  return i;
}

}  // namespace

namespace {

// The game runs in its program folder (it reads its files by relative
// paths); libFuzzer, between inputs, in the folder it was started in.
int PlayOne(World& w, const std::uint8_t* data, std::size_t size);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = TheWorld();
  if (!platform::ChangeFolder(w.game->ProgramFolder)) std::abort();
  const int result = PlayOne(w, data, size);
  fs::current_path(w.startFolder);
  return result;
}

namespace {

int PlayOne(World& w, const std::uint8_t* data, std::size_t size) {
  TGlimmer& game = *w.game;
  std::size_t inputLen = 0;
  if (size > 0) {
    inputLen = data[size - 1];
    if (inputLen > size - 1) inputLen = size - 1;
  }
  const std::size_t mapLen = size > 0 ? size - 1 - inputLen : 0;
  const std::uint8_t* in = data + mapLen;
  {
    std::ofstream out(w.mapFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(mapLen));
  }
  Settle(game);
  if (!SelectLevel(0)) std::abort();
  // A map the game refuses ends in its error message, before the play
  // screen: the set-up is checked here, and only a level that starts plays.
  const ReadResult r = StartLevel();
  Sink(r.message.size() + r.warnings.size());
  if (!r.ok) return 0;
  PlayScreen().PreStart();
  game.FixedRateLogic.Init();
  std::size_t i = 0;
  int keyHeld = 0, wait = 0, tail = kTailFrames;
  // The run lasts as long as its input, then half a second more: short
  // inputs stay cheap, so the fuzzer tries many more maps.
  for (int t = 0, frame = 0; t < kPlayMs && tail > 0; t += kFrameMs, ++frame) {
    if (wait > 0) --wait;
    else if (i < inputLen) i = Act(in, inputLen, i, keyHeld, wait);
    else --tail;
    platform::SleepMs(kFrameMs);
    if (game.MainLogicLoop() == -1) break;
    if (frame % kDrawEvery == 0 || tail == 1 || t + kFrameMs >= kPlayMs) game.ScreenDraw();
    // Only the level and its minimap are played: another screen ends the run.
    const TScreen* now = game.CurrentTScreen;
    if (now != &PlayScreen() && now != &MiniMapScreen()) break;
  }
  Sink(static_cast<std::size_t>(iMoves + iGlimmersFound));
  Settle(game);
  return 0;
}

}  // namespace
