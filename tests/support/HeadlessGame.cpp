/*
 * Builds a real TGame on the headless platform inside a fresh temporary data folder and drives it
 * one frame at a time for tests. SetUp runs a fixed order: point the data home at the folder,
 * start the platform, clear queued events, write a default ini, create the game and publish it
 * through the global Game, then initialise graphics, input, the first screen and the fixed-rate
 * logic. Frame advances the virtual clock, runs one logic pass and draws unless the loop returned
 * -1. The input helpers only queue platform events, which the next Frame consumes. TearDown clears
 * the globals before the fixture's members, including the game, are destroyed.
 */
#include "support/HeadlessGame.h"

#include <cstdlib>

#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"

namespace testsupport {

// The global is named with :: because the class's own Delta would otherwise hide it.
float RecordingScreen::Delta() { return ::Delta; }

void RecordingScreen::Start() {
  ++starts;
  TScreen::Start();
  // Reaches the game through the global Game, so it needs SetUp to have assigned it first.
  if (fadeInOnStart) Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
}

void HeadlessGame::SetUp() {
  // Set before anything else so every later step that reads the variable resolves data into the
  // temporary folder.
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  platform::Config config;
  config.headless = true;
  // If the platform fails to start, gtest stops SetUp here and does not run the test body.
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  // Drops events left queued by earlier tests or by Init, so a test sees only what it injects.
  platform::headless::ClearPendingEvents();
  // Written before the game is created so Init finds the default settings under the program
  // folder.
  dir.Write("prog/data/Default.ini", "MUSIC=1\n");
  game = std::make_unique<TGame>();
  Game = game.get();
  game->ProgramFolder = dir.File("prog/");
  game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  // Copied after SetSubPathWrapper so it holds the sub-path that call produced.
  shared = game->SubPath;
  game->CheckGoodExit();
  game->Init(0);
  game->ForceWindowedMode = 1;
  // Raised before GraphicsCreate and lowered again in TearDown.
  GraphicsReady = 1;
  game->GraphicsCreate();
  FlushInput();
  screen.PreStart();
  game->FixedRateLogic.Init();
}

void HeadlessGame::TearDown() {
  Game = nullptr;
  GraphicsReady = 0;
}

int HeadlessGame::Frame(uint32_t ms) {
  platform::SleepMs(ms);
  int result = game->MainLogicLoop();
  // -1 skips drawing; any other result still gets a frame drawn.
  if (result != -1) game->ScreenDraw();
  return result;
}

// Both events are queued together, so a single frame sees a whole press and release.
void HeadlessGame::Press(int key) {
  platform::Event e;
  e.kind = platform::EventKind::KeyDown;
  e.key = key;
  platform::headless::InjectEvent(e);
  e.kind = platform::EventKind::KeyUp;
  platform::headless::InjectEvent(e);
}

// Queues only the release, for a test that holds a key some other way.
void HeadlessGame::Release(int key) {
  platform::Event e;
  e.kind = platform::EventKind::KeyUp;
  e.key = key;
  platform::headless::InjectEvent(e);
}

void HeadlessGame::Focus(bool gained) {
  platform::Event e;
  e.kind = gained ? platform::EventKind::FocusGained : platform::EventKind::FocusLost;
  platform::headless::InjectEvent(e);
}

void HeadlessGame::Close() {
  platform::Event e;
  e.kind = platform::EventKind::Close;
  platform::headless::InjectEvent(e);
}

}  // namespace testsupport
