#pragma once
// The game object: owns the settings, the logic timer, the screen fade, the
// audio switches, the mouse pointer and the current screen, and runs the
// main loop. The game derives its own class from it.
#include <functional>
#include <memory>
#include <string>

#include "core/FixedRateLogic.h"
#include "core/GameAudio.h"
#include "core/GameFade.h"
#include "core/IniFile.h"
#include "core/MouseState.h"
#include "core/Screen.h"
#include "core/TrackingVar.h"
#include "platform/Draw.h"

// DataFile's answer for a path it refuses starts with the program folder and
// this folder, which the game never creates.
inline constexpr const char* kRefusedDataFolder = "<refused>/";
// The window's icon, from the game's own icon set.
inline constexpr const char* kWindowIconFile = "data/graphics/icon/glimmer64.png";

class TGame : public TGameAudio {
 public:
  TGame();
  ~TGame() override;

  TIniFile Ini;
  int FullScreen = 1;
  int ForceWindowedMode = 0;
  int Hertz = 60;
  int DesktopRefreshRate = 0;
  int GameRefreshRate = 0;
  int Fast = 0, LastFlipSync = 0, SlowMotion = 0;
  float SlowMotionSpeed = 0.25f;
  float CurrentSpeed = 1.0f;
  int WindowIconSet = 0;          // 1 once the window has its icon
  int WindowHandle = 0;
  int WindowX = 0, WindowY = 0;
  int ClientX = 0, ClientY = 0;
  float ScrollX = 0, ScrollY = 0;
  TScreen* CurrentTScreen = nullptr;
  TScreen* DestinationTScreen = nullptr;
  TScreen* LastTScreen = nullptr;
  int VSync = 1;
  int FadeOnExit = 1;
  int NoTiming = 0;
  int NoTimingTicks = 1;
  int Driver = 0;
  std::string DirectXVersion;
  int FadeMouse = 0;
  int DesktopWidth = 0, DesktopHeight = 0;
  int FullScreenProcess = 0, FullScreenThread = 0, WindowedProcess = 0, WindowedThread = 0;
  int UseCorrectPath = 1;
  std::string SubPath = "QuillmoorVavaz/My Game/";
  std::string DataPrefix;
  std::string ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath, TextPath, LevelsPath;
  platform::TexturePtr SpritePaused;
  int FirstTime = 1;
  int InstantExit = 0;
  int ExitRequested = 0;         // 1 once the window was closed: the exit fade runs whatever the state
  int Fade = 1;
  int NoFade = 0;
  int NoDraw = 0;
  int Particles = 80;
  int ZiruveSplash = 0, ZiruveSplash2 = 0, IntroShow = 0;
  int Paused = 0;
  int DimWhenPaused = 1;
  int PauseOnLossOfFocus = 0;
  int PausedMusicState = 1, PausedSpeechState = 1;
  int Suspended = 0;
  int BlockKeys = 0;
  int TerminatedEvent = 0;
  std::function<int()> TerminatedUserFunction;   // empty: no hook
  int SuspendedEvent = 0;
  int IgnoreEscapeKey = 0, IgnoreFrameworkKeys = 0, IgnorePauseKey = 0, IgnoreDebugKey = 0;
  std::string OSVersion = "Mac OSX";
  TFixedRateLogic FixedRateLogic;
  int Debug = 0, DebugShadow = 1;
  float DebugPanel = 0.4f;
  int Debug1 = 0, Debug2 = 0;
  float Debug3 = 0, Debug4 = 0;
  int DebugDisplayX = 0, DebugDisplayY = 0;
  TDebugVar LogicTime, DrawTime, CodeTime;
  TFPSCounter FPS;
  int GraphicPlacement = 0, gpX = 0, gpY = 0;
  std::unique_ptr<TScreen> ExitScreen;
  TGameFade GameFade;
  std::shared_ptr<TMouseState> Mouse;
  std::string ProfileName;
  int Region = 0, SubRegion = 0;
  // Where the program folder is (settings.xml, levelselect.ini, data/), with "/".
  std::string ProgramFolder;

  // Settings and folders.
  virtual void Init(int soundDriverChoice);
  virtual void IniFill();
  virtual void IniExtract();
  void IniUpdate(int changed) override;
  static void MakeGoodExit();
  virtual void CheckGoodExit();
  virtual void SetDefaultPaths();
  virtual void SetSubPath(const std::string& path);
  virtual void SetSubPathWrapper(const std::string& path);
  virtual void ApplySubPath();
  void SetImagePath(const std::string& p) { ImagePath = AddTrailingSlash(p); }
  void SetSoundPath(const std::string& p) { SoundPath = AddTrailingSlash(p); }
  void SetMusicPath(const std::string& p) { MusicPath = AddTrailingSlash(p); }
  void SetSpeechPath(const std::string& p) { SpeechPath = AddTrailingSlash(p); }
  void SetMenuPath(const std::string& p) { MenuPath = AddTrailingSlash(p); }
  void SetProfilePath(const std::string& p) { ProfilePath = AddTrailingSlash(p); }
  void SetTextPath(const std::string& p) { TextPath = AddTrailingSlash(p); }
  void SetLevelsPath(const std::string& p) { LevelsPath = AddTrailingSlash(p); }
  // A packaged file's real path: folder names of any case, "\" or "/".
  std::string DataFile(const std::string& relative) const;
  std::string ImageFile(const std::string& file) const { return DataFile(ImagePath + file); }
  std::string SettingsFilePath() const { return Ini.FileName + ".ini"; }

  // Display.
  virtual void GraphicsCreate();
  virtual void SetPriority() {}
  virtual int ToggleFullScreen();
  virtual void ToggleVSync();
  virtual int SetDriver(int driver);
  virtual void DebugReset();
  virtual void DebugPrint();
  void SetGP(int x, int y) {
    gpX = x;
    gpY = y;
  }
  virtual int CheckWindow();
  virtual void SetWindowCoords();
  virtual void SetClientCoords();
  virtual int GameTerminated();
  virtual void SpritePausedCreate(const platform::TexturePtr& image);
  virtual void ShowPaused();
  bool TakeScreenshot();

  // Input and the loop.
  virtual int ReadKeys();
  // A close request (window, SIGTERM, SIGINT): fades out to the exit within
  // the fade length, also during a fade, while paused or unfocused.
  void RequestExit();
  virtual void FastOn();
  virtual void FastOff();
  virtual void SlowMotionOn();
  virtual void SlowMotionOff();
  virtual void SetFlipSync();
  virtual void Pause();
  virtual void UnPause();
  virtual void MoveBar() {}
  int Fading() const { return GameFade.Active; }
  void FadeOff() { NoFade = 1; }
  virtual int MainLogicLoop();
  // Runs `ticks` logic passes: Delta 1 for each whole tick, the fraction last.
  int RunLogicPasses(double ticks);
  virtual int LogicWrapper();
  virtual void DoPeekEvent();
  virtual void ScreenDraw();
  virtual void PostDraw();
  virtual void ScreenChange();
  virtual void ParticlesSet(int amount);
  virtual void ParticlesChange(int delta);
  float CalcAnimLength(float ms) override;
  float CalcAnimLengthFromFloat(float ms) { return CalcAnimLength(ms); }
  // The game's profile save on close (the play screen's profile); empty in the framework.
  std::function<void()> SaveCurrentProfile;

 protected:
  void RestartLogicTimer() override { FixedRateLogic.Init(); }
  bool IsPaused() const override { return Paused != 0; }
  float FadeRatioIfActive() const override { return GameFade.Active ? GameFade.Ratio : 1.0f; }
 public:
  // A number from the settings file: saturated, then clamped to its range.
  int ClampSetting(const std::string& value, int low, int high) const;

 protected:
  bool windowMovedPending_ = false;
};
