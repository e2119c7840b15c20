#include "core/Game.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/PlayerName.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/System.h"

TGame::TGame() : ExitScreen(std::make_unique<TExitScreen>()), Mouse(std::make_shared<TMouseState>()) {
  ExitScreen->name = "exit";
}

TGame::~TGame() = default;

// ---- settings ----

int TGame::ClampSetting(const std::string& value, int low, int high) const {
  // Leading blanks and a sign are allowed; text without digits gives 0; the
  // result is saturated, then clamped to the setting's range.
  const char* text = value.c_str();
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (end == text) v = 0;
  if (v < low) return low;
  if (v > high) return high;
  return static_cast<int>(v);
}

void TGame::IniFill() {
  Ini.Clear();
  Ini.Add("Full Screen", std::to_string(FullScreen));
  Ini.Add("Sound", std::to_string(Sound));
  // Pausing and losing focus switch music and speech off for a while; the
  // file keeps the player's own choices.
  const bool held = Paused || Suspended;
  Ini.Add("Music", std::to_string(held ? PausedMusicState : Music));
  Ini.Add("Speech", std::to_string(held ? PausedSpeechState : Speech));
  Ini.Add("Sound Volume", std::to_string(SoundVolume));
  Ini.Add("Music Volume", std::to_string(MusicVolume));
  Ini.Add("Speech Volume", std::to_string(SpeechVolume));
  Ini.Add("Fade", std::to_string(Fade));
  Ini.Add("Particles", std::to_string(Particles));
  Ini.Add("Ziruve Splash", std::to_string(ZiruveSplash));
  Ini.Add("Ziruve Splash2", std::to_string(ZiruveSplash2));
  Ini.Add("Intro", std::to_string(IntroShow));
  Ini.Add("VSync", std::to_string(VSync));
  Ini.Add("Driver", std::to_string(Driver));
  Ini.Add("Sound Driver", SoundDriver);
  Ini.Add("Full Screen Process Priority", std::to_string(FullScreenProcess));
  Ini.Add("Full Screen Thread Priority", std::to_string(FullScreenThread));
  Ini.Add("Windowed Process Priority", std::to_string(WindowedProcess));
  Ini.Add("Windowed Thread Priority", std::to_string(WindowedThread));
  Ini.Add("Profile Name", ProfileName);
  Ini.Add("Region", std::to_string(Region));
  Ini.Add("Sub-Region", std::to_string(SubRegion));
}

void TGame::IniExtract() {
  for (const auto& line : Ini.Lines) {
    const std::string& n = line.Name;
    const std::string& v = line.Value;
    if (n == "FULL SCREEN") FullScreen = ClampSetting(v, 0, 1);
    else if (n == "SOUND") Sound = ClampSetting(v, 0, 1);
    else if (n == "MUSIC") Music = ClampSetting(v, 0, 1);
    else if (n == "SPEECH") Speech = ClampSetting(v, 0, 1);
    else if (n == "SOUND VOLUME") SoundVolume = ClampSetting(v, 0, 100);
    else if (n == "MUSIC VOLUME") MusicVolume = ClampSetting(v, 0, 100);
    else if (n == "SPEECH VOLUME") SpeechVolume = ClampSetting(v, 0, 100);
    else if (n == "FADE") Fade = ClampSetting(v, 0, 1);
    else if (n == "PARTICLES") Particles = ClampSetting(v, 0, 100);
    else if (n == "ZIRUVE SPLASH") ZiruveSplash = ClampSetting(v, 0, 1);
    else if (n == "ZIRUVE SPLASH2") ZiruveSplash2 = ClampSetting(v, 0, 1);
    else if (n == "INTRO") IntroShow = ClampSetting(v, 0, 1);
    else if (n == "VSYNC") VSync = ClampSetting(v, 0, 1);
    else if (n == "DRIVER") Driver = ClampSetting(v, 0, 1);
    else if (n == "SOUND DRIVER") SoundDriver = v;
    // Priorities are kept in the file but never handed to the system.
    else if (n == "FULL SCREEN PROCESS PRIORITY") FullScreenProcess = ClampSetting(v, 0, 2);
    else if (n == "FULL SCREEN THREAD PRIORITY") FullScreenThread = ClampSetting(v, -15, 15);
    else if (n == "WINDOWED PROCESS PRIORITY") WindowedProcess = ClampSetting(v, 0, 2);
    else if (n == "WINDOWED THREAD PRIORITY") WindowedThread = ClampSetting(v, -15, 15);
    // The name becomes a file name: one that breaks the name rule reads as no name.
    else if (n == "PROFILE NAME") ProfileName = IsValidPlayerName(v) ? v : std::string();
    else if (n == "REGION") Region = ClampSetting(v, INT_MIN, INT_MAX);
    else if (n == "SUB-REGION") SubRegion = ClampSetting(v, INT_MIN, INT_MAX);
  }
}

void TGame::IniUpdate(int changed) {
  IniFill();
  if (!Ini.Save()) ReportError("Failed to save file " + Ini.FileName + ".ini", 1);
  if (changed) platform::TouchFile((UseCorrectPath ? SubPath : std::string("data/")) + "inichanged.dat");
}

// ---- crash recovery ----

void TGame::MakeGoodExit() {
  if (!Game) return;
  platform::TouchFile((Game->UseCorrectPath ? Game->SubPath : std::string("data/")) + "GoodExit.dat");
}

void TGame::CheckGoodExit() {
  const std::string folder = UseCorrectPath ? SubPath : std::string("data/");
  const std::string goodExit = folder + "GoodExit.dat";
  const std::string changed = folder + "inichanged.dat";
  const std::string settings = folder + "glimmer.ini";
  if (platform::FileExists(goodExit)) {
    platform::DeleteFile(goodExit);
  } else if (platform::FileExists(changed)) {
    // The last run changed its settings and did not end normally: go back to
    // the packaged defaults, keeping the last player.
    const std::string profile = IniReadValue(settings, "profile name");
    const std::string defaults = DataFile("data/Default.ini");
    if (!CopyIniReplacingKey(defaults, settings, "PROFILE NAME", profile)) {
      // No packaged defaults: the field defaults plus the saved player.
      TIniFile fresh;
      fresh.FileName = folder + "glimmer";
      std::swap(fresh, Ini);
      const std::string keep = ProfileName;
      ProfileName = profile;
      IniFill();
      Ini.Save();
      ProfileName = keep;
      std::swap(fresh, Ini);
    }
    platform::MessageBox("Glimmer", "Default ini file restored!", false);
  }
  platform::DeleteFile(changed);
}

// ---- folders ----

void TGame::SetDefaultPaths() {
  SetImagePath(DataPrefix + "Data/graphics");
  SetSoundPath(DataPrefix + "Data/sound");
  SetMusicPath(DataPrefix + "Data/music");
  SetSpeechPath(DataPrefix + "Data/speech");
  SetMenuPath(DataPrefix + "Data/menus");
  SetProfilePath(UseCorrectPath ? std::string("profiles") : DataPrefix + "Data/profiles");
  SetTextPath(DataPrefix + "Data/text");
  SetLevelsPath(DataPrefix + "Data/levels");
}

void TGame::SetSubPath(const std::string& path) {
  SubPath = path.empty() ? std::string() : AddTrailingSlash(path);
  if (UseCorrectPath == 1) {
    // The per-user data folder stands in for a folder shared by every user.
    SubPath = platform::UserDataHome() + SubPath;
    ApplySubPath();
  }
}

void TGame::SetSubPathWrapper(const std::string& path) {
  SetDefaultPaths();
  SetSubPath(path);
}

void TGame::ApplySubPath() { SetProfilePath(SubPath + ProfilePath); }

std::string TGame::DataFile(const std::string& relative) const {
  std::string resolved = platform::ResolveDataPath(ProgramFolder, relative);
  if (!resolved.empty()) return resolved;
  // Refused (absolute, or climbing out with ".."): a path under a folder that
  // never exists, so the loader reports the file missing with its name and
  // nothing outside the program folder is opened.
  return ProgramFolder + kRefusedDataFolder + relative;
}

// ---- start-up ----

void TGame::Init(int soundDriverChoice) {
  std::srand(static_cast<unsigned>(platform::Millis() ^ static_cast<uint64_t>(std::time(nullptr))));
  FixedRateLogic.Label = "Ticks   ";
  LogicTime.Label = "Logic   ";
  DrawTime.Label = "Draw    ";
  CodeTime.Label = "Code    ";
  FPS.Label = "FPS     ";
  if (UseCorrectPath == 1 && !platform::FolderExists(SubPath)) {
    if (!platform::CreateFolders(SubPath, 0700)) ReportError("Cannot create shared data folder " + SubPath, 1);
  }
  // Settings: the fields are the defaults; the packaged file seeds a first run.
  Ini.FileName = (UseCorrectPath ? SubPath : ProgramFolder) + "glimmer";
  IniFill();
  const std::string defaults = DataFile("data/Default.ini");
  if (!platform::FileExists(SettingsFilePath()) && platform::FileExists(defaults)) {
    if (auto text = platform::ReadFile(defaults, 64u << 10)) platform::WriteFileAtomic(SettingsFilePath(), *text);
  }
  if (!Ini.Load()) ReportError("Failed to save file " + Ini.FileName + ".ini", 1);
  IniExtract();
  if (!platform::FolderExists(ProfilePath) && !platform::CreateFolder(ProfilePath, 0700))
    ReportError("Cannot create shared profiles folder " + ProfilePath, 1);
  SetFlipSync();
  if (soundDriverChoice == 1) SoundDriver = "FreeAudio";
  else if (soundDriverChoice == 2) SoundDriver = "DirectSound";
  else if (soundDriverChoice == 3) SoundDriver = "OpenAL Generic Software";
  ChangeSoundDriver(SoundDriver, 0);
  // This system has one audio back end.
  OSVersion = "";
  SoundDriver = "OpenAL Generic Software";
  ChangeSoundDriver(SoundDriver, 0);
  FixedRateLogic.Create();
  AudioInit();
}

float TGame::CalcAnimLength(float ms) {
  const float tick = FixedRateLogic.MS > 0 ? FixedRateLogic.MS : 5.0f;
  const float speed = CurrentSpeed > 0 ? CurrentSpeed : 1.0f;
  return ms / tick / speed;
}

void TGame::ParticlesSet(int amount) {
  Particles = amount < 0 ? 0 : amount > 100 ? 100 : amount;
  IniUpdate(1);
}

void TGame::ParticlesChange(int delta) { ParticlesSet(Particles + delta); }
