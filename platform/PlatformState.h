#pragma once
// Internal to the platform layer: the state both back ends share.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/headless/Script.h"

namespace platform::detail {

struct State {
  bool started = false;
  Config config;
  std::string lastError;

  // clock
  uint64_t virtualMs = 0;       // headless
  uint64_t realStart = 0;       // SDL_GetTicks64 at start

  // events
  std::vector<headless::TimedEvent> script;
  size_t scriptNext = 0;
  std::deque<Event> pending;    // translated events waiting for PollEvent
  bool quitSent = false;

  // polled input
  std::array<bool, 256> keyHeld{};
  std::array<bool, 4> mouseHeld{};
  uint32_t padPresses = 0;      // controller buttons pressed so far
  int mouseX = 0, mouseY = 0;
  bool focused = true;

  // display
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* canvas = nullptr;   // headless target
  bool displayOpen = false;
  bool fullscreen = false;
  bool drawing = true;
  int currentVSync = -2;
  uint64_t lastPresentNs = 0;   // when the last synced frame was shown (steady clock)
  DisplayInfo info;
  uint32_t textureGeneration = 0;
  bool videoStarted = false;
};

State& S();
void SetError(const std::string& text);
// Moves scripted events that are due into the pending queue (headless).
void FeedScript();
// SIGINT and SIGTERM become a window close (the windowed back end gets this from SDL).
void InstallSignalHandlers();
// Game controllers (Gamepad.cpp): opened in windowed runs only.
void StartGamepads();
void StopGamepads();
// A controller event turned into pad events; false for other events.
bool TranslatePadEvent(const SDL_Event& ev);
// Keeps the headless count of controllers for a scripted pad event.
void NoteHeadlessPad(const Event& e);
// No scripted controller any more (a fresh headless start).
void ForgetHeadlessPads();
// Saves due scripted screenshots (headless, at a page flip).
void SaveDueShots();
bool ShotDue();

}  // namespace platform::detail
