#include "JourneyFixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/Actor.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Undo.h"
#include "gfx/Particle.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "players/SelectProfile.h"
#include "screens/GameStartup.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"
#include "ui/LocalizedButton.h"
#include "support/LoopDriver.h"

namespace journeytest {
namespace {

// The folder comes from GLIMMER_CONTENT_DIR when it is set and non-empty, and otherwise from the
// build's default. A '/' is added when missing so that file names can be appended directly.
std::string ContentFolder() {
  const char* env = std::getenv("GLIMMER_CONTENT_DIR");
  std::string folder = (env && *env) ? env : GLIMMER_SOURCE_CONTENT_DIR;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

// Localized buttons are hit over Px/Py plus their highlight width and hit height, and other
// buttons over x, y, w and h. For example, a plain button at x 100 with w 40 has its centre x at
// 120.
std::pair<float, float> ButtonCentre(const TButtonPtr& button) {
  if (auto b = std::dynamic_pointer_cast<TLocalizedButton>(button))
    return {static_cast<float>(b->Px + b->HighlightWidth() / 2), static_cast<float>(b->Py + b->HitHeight() / 2)};
  return {button->x + static_cast<float>(button->w) / 2, button->y + static_cast<float>(button->h) / 2};
}

void JourneyTest::SetUp() {
  // Profiles are written under "shared" in the temporary folder, which is the path ProfileFile
  // reads back.
  setenv("XDG_DATA_HOME", dir.File("shared").c_str(), 1);
  platform::Config config;
  config.headless = true;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  // Discards any events left over from an earlier test before the game exists.
  platform::headless::ClearPendingEvents();
  game = std::make_unique<TGlimmer>();
  // Sets the global Game so that code reaching the game through it sees this fixture's object.
  // TearDown sets it back to null.
  Game = game.get();
  game->ProgramFolder = ContentFolder();
  // Changes into the content folder so that relative content paths resolve.
  ASSERT_TRUE(platform::ChangeFolder(game->ProgramFolder));
  game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  game->CheckGoodExit();
  game->Init(0);
  game->ForceWindowedMode = 1;
  GameSetupBeforeDisplay();
  GraphicsReady = 1;
  game->GraphicsCreate();
  GameLoadResources(&title);
  LinkJourneyScreens();
  game->TitleTScreen = &title;
  game->OptionsTScreen = &options;
  // Resets these flags so that the first visit to the map shows its hint, as it does for a new
  // player.
  bLevelSelectHintPending = true;
  iLostGlimmerMessage = 0;
  game->FixedRateLogic.Init();
}

void JourneyTest::TearDown() {
  if (Game && Game->CurrentTScreen) Game->CurrentTScreen->Kill();
  for (TScreen* s : {static_cast<TScreen*>(&PlayScreen()), static_cast<TScreen*>(&LevelSelectScreen())})
    s->Destination = nullptr;
  PlayLinks() = PlayScreenLinks{};
  bLevelSelectHintPending = true;
  Actors.Clear();
  CurrentPlayer.reset();
  ClearUndoHistory();
  GameplayImages = GameplayImageSet{};
  if (GameParticles) GameParticles->Clear();
  FillLevelStates("");
  txtLevelName.clear();
  iLevelIndex = 0;
  platform::headless::ClearPendingEvents();
  // Releases every key so that no key stays held into the next test.
  for (int k = 0; k < input::kKeys; ++k) input::KeyReleased(k);
  FlushInput();
  Game = nullptr;
  GraphicsReady = 0;
}

// The status is stored on the profile and also parsed into the level states the screens read.
void JourneyTest::Player(const std::string& status) {
  ASSERT_TRUE(SelectProfile("Tester"));
  game->CurrentProfile->LevelStatus = status;
  FillLevelStates(status);
}

void JourneyTest::Enter(TScreen& screen) {
  screen.PreStart();
  game->FixedRateLogic.Init();
  // Waits up to 200 frames for the fade in; the result is not checked here.
  RunUntil([&] { return !game->GameFade.Active; }, 200);
}

void JourneyTest::Frame() { testsupport::LoopFrame(*game); }

void JourneyTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool JourneyTest::RunUntil(const std::function<bool()>& done, int limit) {
  return testsupport::LoopUntil(*game, done, limit);
}

void JourneyTest::Key(bool down, int key) { testsupport::InjectKey(down, key); }

// Holds the key down for two frames so the loop sees it pressed, then releases it and runs one
// more frame.
void JourneyTest::Press(int key) {
  Key(true, key);
  Frames(2);
  Key(false, key);
  Frame();
}

void JourneyTest::MoveTo(float x, float y) {
  platform::Event e;
  e.kind = platform::EventKind::MouseMove;
  e.x = static_cast<int>(x);
  e.y = static_cast<int>(y);
  platform::headless::InjectEvent(e);
  Frames(2);
}

// Moves the pointer first so the button under it is marked as pointed at before the press arrives.
void JourneyTest::Click(float x, float y) {
  MoveTo(x, y);
  platform::Event e;
  e.kind = platform::EventKind::MouseDown;
  e.button = 1;
  e.x = static_cast<int>(x);
  e.y = static_cast<int>(y);
  platform::headless::InjectEvent(e);
  Frame();
  e.kind = platform::EventKind::MouseUp;
  platform::headless::InjectEvent(e);
  Frames(2);
}

void JourneyTest::Click(const TButtonPtr& button) {
  ASSERT_TRUE(button);
  const auto [x, y] = ButtonCentre(button);
  Click(x, y);
}

// After the fade ends, one more frame lets the screen that is now current run once.
void JourneyTest::SettleFade() {
  RunUntil([&] { return !game->GameFade.Active; }, 200);
  Frame();
}

// Reaching a screen needs both conditions: it is current and its fade has ended.
bool JourneyTest::Reach(TScreen& screen, int limit) {
  return RunUntil([&] { return game->CurrentTScreen == &screen && !game->GameFade.Active; }, limit);
}

std::string JourneyTest::ProfileFile(const std::string& name) const {
  return dir.Read("shared/Fernhollow Vavaz/Glimmer/profiles/" + name + ".dat");
}

}  // namespace journeytest
