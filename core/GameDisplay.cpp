// The display of the game object: creating it, full screen and window,
// vertical sync, the debug panel and screenshots.
#include <cstdio>

#include "core/DateTime.h"
#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/System.h"

void TGame::GraphicsCreate() {
  // One back end here: the SDL renderer (OpenGL when it can, software when
  // not). A settings file asking for the other one is corrected once.
  if (Driver != 1) {
    Driver = 1;
    IniUpdate(1);
  }
  bool refused = false;
  // OpenDisplay sets refused when full screen cannot be had; a failed open is reported with the
  // platform's last error.
  if (!platform::OpenDisplay(FullScreen == 1 && ForceWindowedMode == 0, refused)) {
    ReportError("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) +
                    " " + std::to_string(DesktopRefreshRate) + "Hz: " + platform::LastError(),
                1);
  }
  if (refused) {
    // Once full screen is refused, the game stays windowed and ToggleFullScreen will not switch
    // back.
    ForceWindowedMode = 1;
    FullScreen = 0;
  }
  // Desktop size and refresh rate are read only on the first creation, so later toggles keep the
  // first values.
  if (FirstTime) {
    FirstTime = 0;
    DesktopRefreshRate = 60;
    DesktopWidth = platform::GetDisplayInfo().desktopWidth;
    DesktopHeight = platform::GetDisplayInfo().desktopHeight;
  }
  SetWindowCoords();
  SetClientCoords();
  WindowHandle = 1;
  UseEventInput();
  SetPriority();
  // The game refresh rate shows as -1 in the debug panel after every creation.
  GameRefreshRate = -1;
  // WindowIconSet is 1 only when the icon file was found and applied.
  WindowIconSet = platform::SetWindowIcon(DataFile(kWindowIconFile)) ? 1 : 0;
}

void TGame::SetWindowCoords() { platform::WindowPosition(WindowX, WindowY); }
void TGame::SetClientCoords() { platform::WindowPosition(ClientX, ClientY); }

int TGame::ToggleFullScreen() {
  if (FullScreen == 1) {
    FullScreen = 0;
  } else {
    // Forced windowed mode refuses full screen and returns 0 without recreating the display.
    if (ForceWindowedMode == 1) return 0;
    FullScreen = 1;
    platform::ShowSystemCursor(false);
  }
  // Held buttons are cleared before the display is rebuilt, so no press carries over into the new
  // window.
  if (Mouse) Mouse->ClearButtons();
  GraphicsCreate();
  if (FullScreen == 1 && Mouse) {
    // In full screen the pointer is kept on screen; for example at width 800, x 900 becomes 799
    // and x -5 becomes 0.
    Mouse->x = Mouse->x < 0 ? 0 : Mouse->x > ScreenWidth - 1 ? ScreenWidth - 1 : Mouse->x;
    Mouse->y = Mouse->y < 0 ? 0 : Mouse->y > ScreenHeight - 1 ? ScreenHeight - 1 : Mouse->y;
  }
  if (Mouse) platform::WarpMouse(Mouse->x, Mouse->y);
  IniUpdate(1);
  // Rebuilding the display takes real time, so the logic timer and its history are reset to keep
  // that gap out of the tick count.
  FixedRateLogic.Init();
  FixedRateLogic.HistoryClear();
  return 0;
}

void TGame::ToggleVSync() {
  VSync = VSync ? 0 : 1;
  IniUpdate(1);
  SetFlipSync();
  // The logic timer is restarted and its history cleared after the flip sync changes.
  FixedRateLogic.Init();
  FixedRateLogic.HistoryClear();
}

int TGame::SetDriver(int driver) {
  // There is one display back end; nothing to switch to.
  (void)driver;
  return 0;
}

void TGame::DebugReset() {
  FixedRateLogic.maximum = 0;
  LogicTime.Init();
  DrawTime.Init();
  CodeTime.Init();
  FPS.Init();
}

void TGame::DebugPrint() {
  if (Debug == 0) return;
  // The panel height counts 27 lines, or 29 with the placement lines; this matches the lines below
  // when the memory line is shown.
  const int lines = GraphicPlacement ? 29 : 27;
  const float x = static_cast<float>(DebugDisplayX);
  float y = static_cast<float>(DebugDisplayY);
  if (DebugPanel > 0) {
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(DebugPanel);
    // Panel height is lines * 12 + 10; for example 27 lines give 334 pixels.
    platform::DrawRect(x - 5, y - 5, 350, static_cast<float>(lines * 12 + 10));
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1);
  }
  // The previous font is restored at the end, so the panel does not change the caller's text font.
  auto previousFont = platform::GetFont();
  platform::SetFont(platform::DefaultFont());
  FPS.Calc();
  auto line = [&](const std::string& text) {
    // With the shadow on, each line is drawn in black one pixel down and right, then in white over
    // it.
    if (DebugShadow) {
      platform::SetColor(0, 0, 0);
      platform::DrawText(text, x + 1, y + 1);
      platform::SetColor(255, 255, 255);
    }
    platform::DrawText(text, x, y);
    y += 12;
  };
  auto onOff = [](int v) { return std::string(v ? "on" : "off"); };
  line(LogicTime.GetDisplay());
  line(DrawTime.GetDisplay());
  line(FPS.GetDisplay());
  line("Desk Hz " + std::to_string(DesktopRefreshRate));
  line("Game Hz " + std::to_string(GameRefreshRate));
  line(FixedRateLogic.GetDisplay());
  line("Flip    " + std::to_string(FlipSync));
  line("Fast    " + std::to_string(Fast));
  line("Slow    " + std::to_string(SlowMotion));
  line("VSync   " + std::to_string(VSync));
  line("Timing  " + std::to_string(NoTiming == 0 ? 1 : 0));
  line(Driver == 0 ? "Gfx Drv DirectX " + DirectXVersion : "Gfx Drv OpenGL");
  line("Snd Drv " + SoundDriver);
  line("Os Ver  " + platform::OSDescription());
  line("GC Mem  0");
  uint64_t total = 0, available = 0;
  // The memory line is left out when the query fails or reports zero total; for example 8192 MB
  // total with 2048 MB free gives 6144 MB used and 75% load.
  if (platform::MemoryStatus(total, available) && total > 0) {
    const uint64_t used = total - available;
    const double load = static_cast<double>(used) / static_cast<double>(total) * 100.0;
    line("Win Mem " + std::to_string(used / 1024 / 1024) + "MB Used/" + std::to_string(total / 1024 / 1024) +
         "MB Total = " + std::to_string(static_cast<int>(load)) + "% Load");
  }
  line("M. Vol. " + std::to_string(MusicVolume) + " (" + onOff(Music) + ")");
  line("S. Vol. " + std::to_string(SoundVolume) + " (" + onOff(Sound) + ")");
  line("Sp. Vol." + std::to_string(SpeechVolume) + " (" + onOff(Speech) + ")");
  line("Mouse X " + std::to_string(Mouse ? Mouse->x : 0));
  line("Mouse Y " + std::to_string(Mouse ? Mouse->y : 0));
  line("Screen  " + (CurrentTScreen ? CurrentTScreen->name : std::string()));
  line("Handle  " + std::to_string(WindowHandle));
  line("Debug1  " + std::to_string(Debug1));
  line("Debug2  " + std::to_string(Debug2));
  line("Debug3  " + std::to_string(Debug3));
  line("Debug4  " + std::to_string(Debug4));
  if (GraphicPlacement) {
    line("GP X    " + std::to_string(gpX));
    line("GP Y    " + std::to_string(gpY));
  }
  platform::SetFont(previousFont);
}

bool TGame::TakeScreenshot() {
  TDateTime now;
  now.Set_DateTimeCurrent();
  // Screenshots go to SubPath when UseCorrectPath is set, and to the current folder when that path
  // is empty or unused; the file name is stamped with the current date and time.
  std::string folder = UseCorrectPath ? SubPath : std::string();
  if (folder.empty()) folder = "./";
  const std::string path = folder + Get_String(now, "YYYY-MM-DD HHNNSS screenshot.png");
  return platform::SaveScreenshot(path);
}
