/*
 * Starts a headless game for each UI test, loads the program folder's manifest, texts and font
 * once per process, and turns pointer, key and character calls into platform events queued on the
 * headless backend. Queued events only reach the game when Tick runs a logic pass, so MoveTo,
 * Press, Key and Type take effect at the next Tick; ClickAt runs that Tick itself. Sounds played
 * by widgets are collected through the widget sound listener, which TearDown detaches along with
 * the global Game pointer.
 */
#include "UiFixture.h"

#include <algorithm>
#include <cstdlib>

#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "ui/WidgetSupport.h"

namespace uitest {

std::string UiTest::ContentDir() {
  // GLIMMER_CONTENT_DIR (set by the test main) names the program folder.
  const char* dirEnv = std::getenv("GLIMMER_CONTENT_DIR");
  // An unset or empty variable falls back to the relative folder "content".
  std::string d = dirEnv && *dirEnv ? dirEnv : "content";
  // Both branches above give a non-empty string, so back() is valid; the trailing slash lets
  // callers append paths such as "data/fonts/..." directly.
  if (d.back() != '/') d += '/';
  return d;
}

void UiTest::SetUp() {
  // Sends the game's user data (profile, scores) into this test's temporary folder.
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  platform::Config config;
  config.headless = true;
  config.renderEveryFrame = true;
  ASSERT_TRUE(platform::Init(config)) << platform::LastError();
  // Drops any event still queued from an earlier test in the same process.
  platform::headless::ClearPendingEvents();
  game = std::make_unique<TGlimmer>();
  Game = game.get();
  game->ProgramFolder = ContentDir();
  game->SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  game->CheckGoodExit();
  game->Init(0);
  game->ForceWindowedMode = 1;
  GraphicsReady = 1;
  game->GraphicsCreate();
  // A function-local static is initialised once per process, so the loads run only in the first
  // test and later tests reuse the same result; a failure then fails every test with the same
  // reasons. Each failed step appends its message and "; ".
  static const std::string failed = [] {
    std::string why;
    if (auto r = LoadResourceManifest(ContentDir()); !r.ok) why += r.message + "; ";
    // When language "0" is missing, that is recorded and localization loading still runs with no
    // text file name.
    const auto* english = FindLanguage("0");
    if (!english) why += "no English; ";
    if (auto r = LoadLocalization(ContentDir(), english ? english->textFile : ""); !r.ok) why += r.message + "; ";
    if (!LoadGameFonts(ContentDir() + "data/fonts/bluebold.ttf")) why += "no game font; ";
    return why;
  }();
  ASSERT_EQ(failed, "") << "content in " << ContentDir();
  // The listener captures this, which is why TearDown clears it before the fixture goes away.
  WidgetSoundListener() = [this](const std::string& name) { sounds.push_back(name); };
  screen.PreStart();
  game->FixedRateLogic.Init();
  FlushInput();
}

void UiTest::TearDown() {
  // Must be cleared here because the lambda set in SetUp points at this fixture.
  WidgetSoundListener() = nullptr;
  game->BlockKeys = 0;
  Game = nullptr;
  GraphicsReady = 0;
}

void UiTest::Tick(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    // Each tick sleeps 5 ms of real time, then runs one logic pass with a delta of 1.0.
    platform::SleepMs(5);
    game->RunLogicPasses(1.0);
  }
}

namespace {
// Fields that the caller's lambda does not set keep the Event's default values.
void Inject(platform::EventKind kind, auto&& fill) {
  platform::Event e;
  e.kind = kind;
  fill(e);
  platform::headless::InjectEvent(e);
}
}  // namespace

void UiTest::MoveTo(int x, int y) {
  Inject(platform::EventKind::MouseMove, [&](platform::Event& e) {
    e.x = x;
    e.y = y;
  });
}

void UiTest::Hold(int button) {
  Inject(platform::EventKind::MouseDown, [&](platform::Event& e) { e.button = button; });
}

void UiTest::Release(int button) {
  Inject(platform::EventKind::MouseUp, [&](platform::Event& e) { e.button = button; });
}

void UiTest::Press(int button) {
  Hold(button);
  Release(button);
}

void UiTest::ClickAt(int x, int y, int button) {
  // The move, the button down and the button up are queued in that order and all arrive in the
  // single Tick below.
  MoveTo(x, y);
  Press(button);
  Tick();
}

void UiTest::Key(int code) {
  Inject(platform::EventKind::KeyDown, [&](platform::Event& e) { e.key = code; });
  Inject(platform::EventKind::KeyUp, [&](platform::Event& e) { e.key = code; });
}

void UiTest::TypeCode(uint32_t ch) {
  Inject(platform::EventKind::Char, [&](platform::Event& e) { e.ch = ch; });
}

void UiTest::Type(const std::string& text) {
  // Iterating as unsigned char keeps bytes above 127 as codes 128 to 255 rather than negative
  // values; a multi-byte UTF-8 character becomes several events.
  for (unsigned char c : text) TypeCode(c);
}

int UiTest::SoundCount(const std::string& name) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

}  // namespace uitest
