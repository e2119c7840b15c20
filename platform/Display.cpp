/*
 * Opens, switches and closes the 800x600 display, presents frames, and reads pixels or screenshots
 * back from it. A window run gets a resizable SDL window whose renderer has an 800x600 logical
 * size; a headless run draws with a software renderer into an in-memory surface instead. All of
 * this lives in the shared platform state S(): the window, renderer, canvas, fullscreen flag,
 * vsync setting and last present time. Each frame, BeginFrame decides whether anything is drawn.
 * Present then either flips and paces the window or, headless, saves any due screenshots and
 * advances the virtual clock.
 */
#include "platform/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Clock.h"
#include "platform/PlatformState.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/SdlContext.h"
#include "platform/video/VideoState.h"

namespace platform {

using detail::S;

namespace detail {

SDL_Window* Window() { return S().window; }
SDL_Renderer* Renderer() { return S().renderer; }
uint32_t TextureGeneration() { return S().textureGeneration; }
void NoteTexturesLost() { ++S().textureGeneration; }

// A screenshot is due once the virtual clock reaches its time; BeginFrame uses this so that
// headless runs draw the frames that will be saved.
bool ShotDue() {
  auto& s = S();
  for (const auto& shot : s.config.shots)
    if (shot.atMs <= s.virtualMs) return true;
  return false;
}

void SaveDueShots() {
  auto& s = S();
  auto& shots = s.config.shots;
  // Erasing a due shot moves the next one into slot i, which is then checked without advancing. A
  // shot whose save fails is erased as well, so each shot is tried once.
  for (size_t i = 0; i < shots.size();) {
    if (shots[i].atMs <= s.virtualMs) {
      if (!SaveScreenshot(shots[i].file)) std::fprintf(stderr, "glimmer: cannot save screenshot %s\n", shots[i].file.c_str());
      shots.erase(shots.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace detail

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

bool OpenHeadless() {
  auto& s = S();
  // The software renderer draws straight into this ARGB surface, which ReadPixel and
  // SaveScreenshot then read directly.
  s.canvas = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s.canvas) {
    detail::SetError(SDL_GetError());
    return false;
  }
  s.renderer = SDL_CreateSoftwareRenderer(s.canvas);
  if (!s.renderer) {
    detail::SetError(SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  // Resets the info so that nothing from an earlier open carries over; the desktop size reported
  // is the canvas size.
  s.info = DisplayInfo{};
  s.info.desktopWidth = kWidth;
  s.info.desktopHeight = kHeight;
  s.info.rendererName = "headless";
  s.fullscreen = false;
  s.displayOpen = true;
  return true;
}

// Records the chosen renderer's name and whether it is accelerated in info. Returns null only when
// even the plain software renderer cannot be made.
SDL_Renderer* CreateRenderer(SDL_Window* window, DisplayInfo& info) {
  SDL_Renderer* r = nullptr;
  // OpenGL without a GPU costs more than drawing in software; a renderer the
  // player chose (SDL_RENDER_DRIVER) is kept.
  if (detail::OpenGlDrawsInSoftware()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // SDL would otherwise hand the finished frame to the same OpenGL as a
    // texture each frame (its "accelerated framebuffer"), paying the software
    // rasteriser once more; the window system takes the pixels directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  // Otherwise the OpenGL renderer, then any accelerated one, then software.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r) {
    // Drops the OpenGL preference so SDL may pick any accelerated driver, and no longer demands
    // render-target support.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return nullptr;
  SDL_RendererInfo ri;
  if (SDL_GetRendererInfo(r, &ri) == 0) {
    info.rendererName = ri.name ? ri.name : "";
    info.accelerated = (ri.flags & SDL_RENDERER_ACCELERATED) != 0;
  }
  return r;
}

}  // namespace

// fullscreenRefused is set when fullscreen was asked for and not obtained; the display still
// opens, windowed. Headless, only the first call opens anything.
bool OpenDisplay(bool fullscreen, bool& fullscreenRefused) {
  auto& s = S();
  fullscreenRefused = false;
  if (s.config.headless) {
    if (s.displayOpen) return true;
    return OpenHeadless();
  }
  if (s.displayOpen && s.window) {
    // Switch mode on the same window and renderer: every texture survives.
    if (fullscreen != s.fullscreen) {
      if (SDL_SetWindowFullscreen(s.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        if (fullscreen) fullscreenRefused = true;
      } else {
        s.fullscreen = fullscreen;
      }
    }
    // Recentres a windowed display on every call, including right after it leaves fullscreen.
    if (!s.fullscreen) SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
  }
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    s.info.desktopWidth = desktop.w;
    s.info.desktopHeight = desktop.h;
    // An unknown refresh rate of 0 is recorded as 60.
    s.info.desktopRefresh = desktop.refresh_rate > 0 ? desktop.refresh_rate : 60;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  s.window = SDL_CreateWindow(s.config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kWidth, kHeight, flags | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // When a fullscreen window cannot be made, a plain window is tried before giving up.
  if (!s.window && fullscreen) {
    fullscreenRefused = true;
    s.window = SDL_CreateWindow(s.config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kWidth, kHeight, flags);
  }
  if (!s.window) {
    detail::SetError(SDL_GetError());
    return false;
  }
  // Reads back what SDL actually gave, since the window can exist without the fullscreen flag
  // having taken effect.
  s.fullscreen = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (fullscreen && !s.fullscreen) fullscreenRefused = true;
  s.renderer = CreateRenderer(s.window, s.info);
  if (!s.renderer) {
    detail::SetError(SDL_GetError());
    // No window is left behind without a renderer.
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Game code draws in 800x600 coordinates, and SDL scales them to whatever size the window has,
  // with linear filtering.
  SDL_RenderSetLogicalSize(s.renderer, kWidth, kHeight);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  SDL_StartTextInput();
  // The first Present with any interval other than -2 therefore sets vsync.
  s.currentVSync = -2;
  s.displayOpen = true;
  return true;
}

bool DisplayOpen() { return S().displayOpen; }

void CloseDisplay() {
  auto& s = S();
  // Textures belong to the renderer: let go of them before it goes.
  if (s.renderer) detail::ReleaseVideoObjects();
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  // Only headless runs have a canvas; it is freed after the renderer that draws into it.
  if (s.canvas) SDL_FreeSurface(s.canvas);
  s.renderer = nullptr;
  s.window = nullptr;
  s.canvas = nullptr;
  s.displayOpen = false;
}

bool IsFullscreen() { return S().fullscreen; }
const DisplayInfo& GetDisplayInfo() { return S().info; }

void SetWindowTitle(const std::string& title) {
  auto& s = S();
  s.config.windowTitle = title;
  if (s.window) SDL_SetWindowTitle(s.window, title.c_str());
}

bool SetWindowIcon(const std::string& pngPath) {
  auto& s = S();
  SDL_Surface* icon = IMG_Load(pngPath.c_str());
  if (!icon) return false;
  if (s.window) SDL_SetWindowIcon(s.window, icon);
  SDL_FreeSurface(icon);
  return true;
}

void MinimizeWindow() {
  if (S().window) SDL_MinimizeWindow(S().window);
}

void WindowPosition(int& x, int& y) {
  x = y = 0;
  // A fullscreen display or a missing window both report 0,0.
  if (S().window && !S().fullscreen) SDL_GetWindowPosition(S().window, &x, &y);
}

void BeginFrame() {
  auto& s = S();
  // Windows draw every frame. Headless runs draw only when configured to, or when a screenshot is
  // due.
  s.drawing = !s.config.headless || s.config.renderEveryFrame || detail::ShotDue();
}

// Also false before the display opens.
bool DrawingEnabled() { return S().drawing && S().renderer != nullptr; }

namespace {

void PaceToRefreshRate() {
  // A synced frame should take one refresh of the display. Where the driver
  // does not wait for it (software renderers, virtual displays, some
  // compositors), the game would draw as many frames as the processor
  // allows and take a whole core for nothing: wait out the rest here.
  auto& s = S();
  int hz = 60;
  SDL_DisplayMode mode;
  const int display = s.window ? SDL_GetWindowDisplayIndex(s.window) : 0;
  // A refresh rate that cannot be read, or lies outside 30 to 360, counts as 60.
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate >= 30 &&
      mode.refresh_rate <= 360)
    hz = mode.refresh_rate;
  // At 60 Hz this is 16,666,666 ns.
  const uint64_t frameNs = 1000000000ull / static_cast<uint64_t>(hz);
  const uint64_t freq = SDL_GetPerformanceFrequency();
  auto nowNs = [freq] { return static_cast<uint64_t>(static_cast<double>(SDL_GetPerformanceCounter()) * 1e9 / freq); };
  uint64_t now = nowNs();
  const uint64_t due = s.lastPresentNs + frameNs;
  // Sleep in whole milliseconds, leaving the last one to the driver's own
  // timing, so a display that does wait is never slowed down.
  if (s.lastPresentNs != 0 && now < due && due - now > 1500000) {
    SDL_Delay(static_cast<uint32_t>((due - now) / 1000000 - 1));
    now = nowNs();
  }
  // The time after the wait starts the next frame's budget, so an overrun is not made up by a
  // shorter next frame.
  s.lastPresentNs = now;
}

}  // namespace

void Present(int syncInterval) {
  auto& s = S();
  // Without a renderer, a headless run still moves its virtual clock by one frame.
  if (!s.renderer) {
    AdvanceFrame();
    return;
  }
  if (s.config.headless) {
    // Shots are saved from the canvas before the clock moves past their time, matching the check
    // BeginFrame made.
    detail::SaveDueShots();
    AdvanceFrame();
    return;
  }
  // Vsync changes only when the interval changes; any nonzero interval means syncing to every
  // refresh.
  if (syncInterval != s.currentVSync) {
    SDL_RenderSetVSync(s.renderer, syncInterval != 0 ? 1 : 0);
    s.currentVSync = syncInterval;
  }
  SDL_RenderPresent(s.renderer);
  // Only synced frames are paced; an interval of 0 runs unthrottled.
  if (syncInterval != 0) PaceToRefreshRate();
}

bool SaveScreenshot(const std::string& path) {
  auto& s = S();
  if (!s.renderer) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = false;
  // Headless, the canvas already holds exactly 800x600 pixels.
  if (s.canvas) {
    ok = SDL_BlitSurface(s.canvas, nullptr, shot, nullptr) == 0;
  } else {
    // Read the logical screen at the output's own size, then scale to 800x600.
    int ow = kWidth, oh = kHeight;
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    SDL_Rect vp;
    SDL_RenderGetViewport(s.renderer, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(s.renderer, &sx, &sy);
    SDL_Rect area{static_cast<int>(vp.x * sx), static_cast<int>(vp.y * sy), static_cast<int>(vp.w * sx),
                  static_cast<int>(vp.h * sy)};
    SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (raw) {
      // The logical size is lifted so that the read rectangle is in output pixels, then restored.
      // For example, an output of 1600x1200 at scale 2 reads a 1600x1200 area, which is then
      // scaled down to 800x600.
      SDL_RenderSetLogicalSize(s.renderer, 0, 0);
      ok = SDL_RenderReadPixels(s.renderer, &area, SDL_PIXELFORMAT_ARGB8888, raw->pixels, raw->pitch) == 0;
      SDL_RenderSetLogicalSize(s.renderer, kWidth, kHeight);
      if (ok) ok = SDL_BlitScaled(raw, nullptr, shot, nullptr) == 0;
      SDL_FreeSurface(raw);
    }
  }
  if (ok) {
    // Screenshots are opaque pictures of the screen.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
    if (rgb) SDL_FreeSurface(rgb);
  }
  SDL_FreeSurface(shot);
  return ok;
}

uint32_t ReadPixel(int x, int y) {
  auto& s = S();
  // Coordinates off the screen, or a missing renderer, read as 0.
  if (!s.renderer || x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  if (s.canvas) {
    SDL_LockSurface(s.canvas);
    // The pitch is in bytes, so dividing by 4 gives the pixels per row of this 32-bit surface.
    uint32_t v = static_cast<const uint32_t*>(s.canvas->pixels)[y * (s.canvas->pitch / 4) + x];
    SDL_UnlockSurface(s.canvas);
    return v;
  }
  uint32_t v = 0;
  SDL_Rect r{x, y, 1, 1};
  // A failed read leaves the value at 0.
  SDL_RenderReadPixels(s.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &v, 4);
  return v;
}

}  // namespace platform
