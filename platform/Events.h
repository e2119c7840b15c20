#pragma once
// Operating-system events, already translated to the game's conventions:
// key codes are the classic virtual key codes 0..255 (Escape 27, Enter 13,
// arrows 37..40, letters their capital ASCII code, F1..F12 112..123),
// mouse buttons 1 left, 2 right, 3 middle, positions in the 800x600 logical
// screen. Keys without a code and other mouse buttons never arrive.
// Game controllers arrive as pad events: the buttons and the left stick of
// the controller layout every known pad is mapped to (see Gamepad.h).
#include <cstdint>

namespace platform {

enum class EventKind : uint8_t {
  None,
  MouseMove,    // x, y
  MouseDown,    // button, x, y
  MouseUp,      // button, x, y
  MouseWheel,   // wheel (in 120ths of a notch, positive away from the user)
  KeyDown,      // key (repeats are flagged, not dropped)
  KeyUp,        // key
  Char,         // ch: a typed Unicode code point, or 8, 13, 27 for Backspace, Enter, Escape
  Close,        // window close, SIGINT, SIGTERM, or the headless quit time
  FocusLost,
  FocusGained,
  WindowMoved,
  PadButtonDown,  // pad: a PadButton
  PadButtonUp,    // pad
  PadAxis,        // pad: a PadAxis, value -32768..32767 (right and down positive)
  PadAdded,       // a controller was plugged in (or found at start)
  PadRemoved,     // a controller was unplugged
};

enum class PadButton : uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};
enum class PadAxis : uint8_t { LeftX, LeftY, Count };

struct Event {
  EventKind kind = EventKind::None;
  int key = 0;
  bool repeat = false;
  int button = 0;
  int x = 0, y = 0;
  int wheel = 0;
  uint32_t ch = 0;
  int pad = 0;     // the PadButton or PadAxis of a pad event
  int value = 0;   // a PadAxis position
};

// Takes the next pending event; false when none is waiting.
bool PollEvent(Event& out);

// Discards every pending event.
void FlushEvents();

// Polled state, kept up to date by PollEvent and by PumpEvents.
void PumpEvents();
bool KeyHeld(int key);
bool MouseButtonHeld(int button);
void MousePosition(int& x, int& y);

// True once SIGINT or SIGTERM has arrived (headless; the close it became may
// be long handled): a run of several replays stops there.
bool CloseSignalled();

// Headless: the game time of the input script's last line, screenshots
// included (0 without a script).
uint64_t ScriptEndMs();

// True when the game's window has the input focus (always true headless).
bool HasFocus();

// Key code translation, exposed for tests. Returns -1 for keys the game has
// no code for. `sdlKeycode` is an SDL_Keycode value.
int TranslateKey(int32_t sdlKeycode);

// Hides or shows the system cursor and moves it to a logical position.
void ShowSystemCursor(bool show);
void WarpMouse(int x, int y);

}  // namespace platform
