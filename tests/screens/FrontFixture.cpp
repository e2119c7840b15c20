/*
 * Runs each test on the real game object over the real content with the headless platform, a
 * temporary per-user data folder and a program folder of links into the content. SetUp builds
 * both, StartGame runs the start-up up to the loading screen, and every input helper queues
 * platform events and then runs Frame, which waits, runs one logic pass and draws. TearDown kills
 * the screen objects and resets the shared globals, since both outlast the test.
 */
#include "FrontFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/LoadingScreen.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "screens/GameScreens.h"
#include "screens/GameStartup.h"
#include "screens/LoadingScreenNew.h"
#include "screens/TitleScreen.h"
#include "screens/TitleState.h"

namespace fs = std::filesystem;

namespace fronttest {
namespace {

std::string ContentFolder() {
  const char* env = std::getenv("GLIMMER_CONTENT_DIR");
  // An unset or empty GLIMMER_CONTENT_DIR means "content", and a slash is added when missing, so
  // "/c" becomes "/c/".
  std::string folder = (env && *env) ? env : "content";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Turns a linked folder into a real one whose entries link to the original's.
void Unlink(const fs::path& folder) {
  // A real folder is left alone, so unlinking the same folder twice is harmless.
  if (!fs::is_symlink(folder)) return;
  const fs::path target = fs::read_symlink(folder);
  fs::remove(folder);
  fs::create_directory(folder);
  for (const auto& entry : fs::directory_iterator(target))
    fs::create_symlink(entry.path(), folder / entry.path().filename());
}

void Inject(platform::EventKind kind, auto&& fill) {
  platform::Event e;
  e.kind = kind;
  fill(e);
  platform::headless::InjectEvent(e);
}

}  // namespace

std::pair<int, int> ButtonCentre(const TButton& button) {
  // A localized button is hit over its highlight width and hit height from Px, Py; other buttons
  // use x, y, w and h, so x 100 with w 64 gives 132.
  if (auto* b = dynamic_cast<const TLocalizedButton*>(&button))
    return {b->Px + b->HighlightWidth() / 2, b->Py + b->HitHeight() / 2};
  return {static_cast<int>(button.x) + button.w / 2, static_cast<int>(button.y) + button.h / 2};
}

void FrontTest::SetUp() {
  // Points the per-user data location at this test's temporary folder before the platform and the
  // game start.
  setenv("XDG_DATA_HOME", dir.File("shared").c_str(), 1);
  platform::Config config;
  config.headless = true;
  config.renderEveryFrame = true;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  platform::headless::ClearPendingEvents();
  const fs::path content = ContentFolder();
  const fs::path prog = dir.File("prog");
  fs::create_directories(prog);
  // Only these three entries are links, so whatever the game writes into its program folder stays
  // in the test's folder.
  for (const char* file : {"settings.xml", "levelselect.ini", "data"}) fs::create_symlink(content / file, prog / file);
  game = std::make_unique<TGlimmer>();
  Game = game.get();
  game->ProgramFolder = prog.string() + "/";
  ASSERT_TRUE(platform::ChangeFolder(game->ProgramFolder));
  game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  iChosenCharacter = 0;
  bShowingNamePrompt = 0;
}

void FrontTest::TearDown() {
  if (Game && Game->CurrentTScreen) Game->CurrentTScreen->Kill();
  // The screen objects live on; whatever they still hold goes now.
  for (TScreen* s : {game->TitleTScreen, game->OptionsTScreen, game->CharacterSelectTScreen}) {
    if (!s) continue;
    s->Kill();
    s->Destination = nullptr;
  }
  platform::headless::ClearPendingEvents();
  for (int k = 0; k < input::kKeys; ++k) input::KeyReleased(k);
  FlushInput();
  Game = nullptr;
  GraphicsReady = 0;
}

std::string FrontTest::Shared() const { return game->SubPath; }

std::string FrontTest::Profiles() const {
  // The game names its profile folder only in Init; a test writes players before that.
  const std::string folder = game->SubPath + "profiles/";
  // Created on every call, so a profile can be written before Init.
  platform::CreateFolders(folder);
  return folder;
}

void FrontTest::WriteProfile(const std::string& name, int character, const std::string& levelStatus) {
  // Character, then level status, each ending in CRLF: character 3 gives a file starting "3\r\n".
  ASSERT_TRUE(platform::WriteFileAtomic(Profiles() + name + ".dat",
                                        std::to_string(character) + "\r\n" + levelStatus + "\r\n"));
}

void FrontTest::ReplaceContentFile(const std::string& relative, const std::string& content) {
  fs::path path = dir.File("prog");
  const fs::path rel(relative);
  // Each folder on the way is unlinked in turn, so for "data/menus/x.png" prog/data and then
  // prog/data/menus become real folders whose other entries still link to the content.
  for (auto it = rel.begin(); it != rel.end(); ++it) {
    if (std::next(it) == rel.end()) break;
    path /= *it;
    Unlink(path);
  }
  path /= rel.filename();
  // Removes the link itself, not the content file it points at; with empty content the file then
  // stays missing.
  fs::remove(path);
  if (!content.empty()) {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }
}

void FrontTest::StartGame(const std::function<void()>& afterSettings) {
  game->CheckGoodExit();
  game->Init(0);
  game->ForceWindowedMode = 1;
  if (afterSettings) afterSettings();
  GameSetupBeforeDisplay();
  CreateGameScreens();
  GraphicsReady = 1;
  game->GraphicsCreate();
  GameLoadResources(game->TitleTScreen);
  game->FixedRateLogic.Init();
}

void FrontTest::ToTitle() {
  ASSERT_EQ(game->CurrentTScreen, game->LoadingScreen.get());
  Click(400, 300);
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  SettleFade();
}

void FrontTest::Frame() {
  // Lets about one 60-per-second frame of time pass before the logic runs.
  platform::SleepMs(16);
  // A result of -1 means the game has ended, which here fails the test.
  ASSERT_NE(game->MainLogicLoop(), -1);
  game->ScreenDraw();
}

void FrontTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool FrontTest::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    // Checked before each frame and once after the last, so a condition already true runs no
    // frame.
    if (done()) return true;
    Frame();
  }
  return done();
}

void FrontTest::SettleFade() {
  RunUntil([&] { return !game->GameFade.Active; }, 200);
  Frame();
}

void FrontTest::MoveTo(int x, int y) {
  Inject(platform::EventKind::MouseMove, [&](platform::Event& e) {
    e.x = x;
    e.y = y;
  });
  Frame();
}

void FrontTest::MouseButton(bool down) {
  Inject(down ? platform::EventKind::MouseDown : platform::EventKind::MouseUp,
         [&](platform::Event& e) { e.button = 1; });
  Frame();
}

void FrontTest::Click(int x, int y) {
  MoveTo(x, y);
  MouseButton(true);
  MouseButton(false);
  // A click takes four frames: move, press, release and one more.
  Frame();
}

void FrontTest::ClickButton(const TMenu& menu, const std::string& name) {
  auto button = menu.FindButton(name);
  ASSERT_TRUE(button) << name;
  const auto [x, y] = ButtonCentre(*button);
  Click(x, y);
}

void FrontTest::Key(int code) {
  Inject(platform::EventKind::KeyDown, [&](platform::Event& e) { e.key = code; });
  // Backspace, Enter and Escape also arrive as characters; the key stays down for two frames
  // before its release.
  if (code == 8 || code == kEnter || code == kEscape)
    Inject(platform::EventKind::Char, [&](platform::Event& e) { e.ch = static_cast<uint32_t>(code); });
  Frames(2);
  Inject(platform::EventKind::KeyUp, [&](platform::Event& e) { e.key = code; });
  Frame();
}

void FrontTest::Type(const std::string& text) {
  for (unsigned char c : text)
    Inject(platform::EventKind::Char, [&](platform::Event& e) { e.ch = c; });
  Frame();
}

std::string FrontTest::ReadFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string FrontTest::SettingsText() const { return ReadFile(game->SettingsFilePath()); }

}  // namespace fronttest
