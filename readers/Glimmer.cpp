#include "readers/Glimmer.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <map>

#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Platform.h"

TGlimmer::TGlimmer() { SetDefaultPaths(); }

void TGlimmer::SetDefaultPaths() {
  TGame::SetDefaultPaths();
  // Framework code that loads pictures, sounds and music uses the game's folders.
  TGame::ImagePath = ImagePath;
  TGame::SoundPath = SoundPath;
  TGame::MusicPath = MusicPath;
}
TGlimmer::~TGlimmer() = default;

TGlimmer* Glimmer() { return static_cast<TGlimmer*>(Game); }

void TGlimmer::Init(int soundDriverChoice) {
  UseCorrectPath = 1;
  ProfilePath = SubPath + "profiles/";
  TGame::ProfilePath = ProfilePath;
  ZiruveSplash = 1;
  IgnoreFrameworkKeys = 1;
  IgnoreDebugKey = 1;
  TGame::Init(soundDriverChoice);
  GameSoundChannel = platform::AllocChannel();
}

void TGlimmer::IniFill() {
  TGame::IniFill();
  // The game keeps Language and Speed where the framework keeps Sub-Region.
  if (!Ini.Lines.empty() && Ini.Lines.back().Name == "SUB-REGION") Ini.Lines.pop_back();
  Ini.Add("Language", std::to_string(Language));
  Ini.Add("Speed", std::to_string(PlayerSpeed));
}

void TGlimmer::IniExtract() {
  TGame::IniExtract();
  for (const auto& line : Ini.Lines) {
    if (line.Name == "LANGUAGE") {
      // A language the game does not have reads as English.
      const int code = ClampSetting(line.Value, -1, 6);
      Language = code >= 0 && code <= 5 ? code : 0;
    }
    else if (line.Name == "SPEED") PlayerSpeed = ClampSetting(line.Value, 1, 4);
  }
}

void TGlimmer::MoveBar() {
  if (!LoadingScreen) return;
  LoadingScreen->Progress();
  // In a window the bar is drawn at most once per refresh: every frame waits
  // for the display, and one frame per step kept the loading a second longer
  // than its work. A headless run draws every step, as its clock moves by
  // frames.
  constexpr uint64_t kRefreshMs = 16;
  const bool due = platform::IsHeadless() || !loadingFrameShown_ ||
                   platform::Millis() - loadingFrameMs_ >= kRefreshMs;
  if (due) {
    platform::BeginFrame();
    LoadingScreen->Draw();
    if (Mouse) Mouse->Draw();
    FlipScreen();
    loadingFrameShown_ = true;
    loadingFrameMs_ = platform::Millis();
  }
  // Loading is synchronous: keep the window answering and the music flowing.
  platform::PumpEvents();
  platform::AudioUpdate();
}

namespace {
constexpr std::array<int, 12> kFontSizes = {40, 38, 14, 16, 18, 22, 28, 30, 42, 50, 60, 70};
std::map<int, platform::FontPtr>& Fonts() {
  static std::map<int, platform::FontPtr> fonts;
  return fonts;
}
}  // namespace

bool LoadGameFonts(const std::string& ttfPath) {
  for (int size : kFontSizes) {
    auto font = platform::LoadFont(ttfPath, size, true, true);
    if (!font) return false;
    Fonts()[size] = font;
  }
  return true;
}

platform::FontPtr GameFont(int size) {
  auto& fonts = Fonts();
  if (fonts.empty()) return platform::DefaultFont();
  auto best = fonts.begin();
  for (auto it = fonts.begin(); it != fonts.end(); ++it)
    if (std::abs(it->first - size) < std::abs(best->first - size)) best = it;
  return best->second;
}
