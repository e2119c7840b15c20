#include "platform/Platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/Files.h"
#include "platform/PlatformState.h"
#include "platform/sdl/RendererProbe.h"

namespace platform {

namespace detail {

State& S() {
  static State state;
  return state;
}

void SetError(const std::string& text) { S().lastError = text; }

}  // namespace detail

using detail::S;

bool Init(const Config& config) {
  auto& s = S();
  if (s.started) return true;
  s.config = config;
  s.virtualMs = 0;
  s.focused = true;
  if (config.headless) {
    // No video or audio subsystem: pictures go to an off-screen software
    // canvas and time is virtual.
    if (SDL_Init(0) != 0) {
      detail::SetError(SDL_GetError());
      return false;
    }
    detail::InstallSignalHandlers();
    if (!config.scriptFile.empty()) {
      auto text = ReadFile(config.scriptFile, 16u << 20);
      if (!text) {
        detail::SetError("Cannot read script " + config.scriptFile);
        return false;
      }
      std::string error;
      if (!headless::ParseScript(*text, s.script, error)) {
        detail::SetError(config.scriptFile + " " + error);
        return false;
      }
    }
  } else {
    // Which renderer suits this machine is asked in a child process while
    // the game starts up (platform/sdl/RendererProbe.h).
    detail::StartRendererProbe();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");   // SIGINT/SIGTERM arrive as SDL_QUIT
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      detail::SetError(std::string("Cannot start the video system: ") + SDL_GetError());
      return false;
    }
    s.videoStarted = true;
    s.realStart = SDL_GetTicks64();
    detail::StartGamepads();
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  s.started = true;
  return true;
}

void Shutdown() {
  auto& s = S();
  if (!s.started) return;
  CloseDisplay();
  detail::StopGamepads();
  IMG_Quit();
  SDL_Quit();
  s.started = false;
}

bool IsHeadless() { return S().config.headless; }
const Config& CurrentConfig() { return S().config; }
std::string LastError() { return S().lastError; }

}  // namespace platform
