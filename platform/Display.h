#pragma once
// The window (or, headless, the off-screen canvas) and its renderer. The
// logical screen is always 800x600; a window of any size shows it letterboxed.
#include <string>

namespace platform {

struct DisplayInfo {
  int desktopWidth = 0, desktopHeight = 0, desktopRefresh = 60;
  std::string rendererName;   // "opengl", "software", "headless" ...
  bool accelerated = false;
};

// Opens the display, or switches an open one between full screen and a
// window without losing any loaded image. Returns false when it could not
// open (LastError() says why); a full-screen request that fails falls back to
// a window and reports fullscreenRefused.
bool OpenDisplay(bool fullscreen, bool& fullscreenRefused);
bool DisplayOpen();
void CloseDisplay();
bool IsFullscreen();
const DisplayInfo& GetDisplayInfo();
void SetWindowTitle(const std::string& title);
// Loads the picture and gives it to the window (without a window, headless,
// the picture is still read); false when it cannot be read.
bool SetWindowIcon(const std::string& pngPath);
void MinimizeWindow();
void WindowPosition(int& x, int& y);

// True when drawing calls of this frame reach pixels. Always true with a
// window; headless only on frames that are saved or when every frame is
// rendered. Decided by BeginFrame.
void BeginFrame();
bool DrawingEnabled();

// Shows the back buffer. syncInterval: 1 waits for the vertical blank, 0 does
// not, -1 lets the driver choose. Headless: saves a due screenshot and moves
// the virtual clock by one frame.
void Present(int syncInterval);

// Saves the current back buffer (800x600) as a PNG file.
bool SaveScreenshot(const std::string& path);

// Headless test aid: reads one logical pixel of the back buffer as 0xAARRGGBB.
uint32_t ReadPixel(int x, int y);

}  // namespace platform
