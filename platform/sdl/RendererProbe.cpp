#include "platform/sdl/RendererProbe.h"

#include <SDL.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::detail {

namespace {

constexpr int kSoftware = 10, kHardware = 11;   // the child's exit statuses
pid_t probe = -1;

// True when an OpenGL renderer draws with a software rasteriser.
bool DrawsOnSoftwareRasteriser(SDL_Renderer* r) {
  SDL_RendererInfo ri;
  if (SDL_GetRendererInfo(r, &ri) != 0 || !ri.name || std::strcmp(ri.name, "opengl") != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  void* address = SDL_GL_GetProcAddress("glGetString");
  if (!address) return false;
  GetString getString = nullptr;
  std::memcpy(&getString, &address, sizeof getString);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  if (!name) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

// Asks a small hidden window; the video system must be running.
bool AskHere() {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!window) return false;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  const bool soft = r && DrawsOnSoftwareRasteriser(r);
  if (r) SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  return soft;
}

bool PlayerChoseRenderer() {
  const char* chosen = std::getenv("SDL_RENDER_DRIVER");
  return chosen && *chosen;
}

}  // namespace

void StartRendererProbe() {
  if (probe > 0 || PlayerChoseRenderer()) return;
  const pid_t child = fork();
  if (child == 0) {
    // The child: its own video system, one question, and out without
    // running the game's exit handlers.
    int status = kHardware;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      status = AskHere() ? kSoftware : kHardware;
      SDL_Quit();
    }
    _exit(status);
  }
  probe = child;   // -1 when no child could be started: asked here later
}

namespace {

bool WaitForTheChild(pid_t child) {
  int status = 0;
  // A graphics driver that hangs must not hang the game: 5 s at most.
  for (int waited = 0; waited < 5000; waited += 5) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == kSoftware;
    if (done < 0) return false;
    SDL_Delay(5);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

}  // namespace

bool OpenGlDrawsInSoftware() {
  if (PlayerChoseRenderer()) return false;
  // The machine does not change while the game runs: the display opened
  // again (full screen, window) keeps the first answer.
  static int answer = -1;
  if (answer < 0) {
    const pid_t child = probe;
    probe = -1;
    answer = (child > 0 ? WaitForTheChild(child) : AskHere()) ? 1 : 0;
  }
  return answer == 1;
}

}  // namespace platform::detail
