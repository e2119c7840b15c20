#pragma once
// The platform layer: the only part of Glimmer that talks to SDL2, OpenAL,
// FreeType and the picture and sound codecs. Everything above it (core, gfx,
// ui, players, gameplay, screens) uses these headers only.
//
// Two back ends share this interface:
//  - the real one: an SDL2 window with its hardware-accelerated renderer
//    (falling back to software), the real millisecond clock and real input;
//  - the headless twin: no window, no sound device, a virtual clock that
//    moves a fixed frame time at every page flip, and input read from a
//    script. Pictures are drawn into an off-screen software canvas, only on
//    frames that are saved as screenshots (or on every frame when asked).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ScheduledShot {
  uint64_t atMs = 0;   // virtual time at or after which the frame is saved
  std::string file;    // PNG path
};

struct Config {
  bool headless = false;
  uint32_t frameMs = 16;              // headless: virtual time per frame
  std::string scriptFile;             // headless: input script ("" = none)
  std::vector<ScheduledShot> shots;   // headless: --screenshot MS:FILE
  int64_t quitAfterMs = -1;           // window close after this much game time
  bool renderEveryFrame = false;      // headless: draw every frame, not just shots
  std::string windowTitle = "Glimmer";
};

// Starts the chosen back end (SDL video is not opened here; see Display.h).
// Returns false with a message in LastError() when it cannot start.
bool Init(const Config& config);
void Shutdown();            // safe to call more than once, also from atexit
bool IsHeadless();
const Config& CurrentConfig();
std::string LastError();

}  // namespace platform
