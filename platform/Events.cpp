/*
 * Turns operating-system input into the game's Event queue, which is kept in the shared state S()
 * together with the polled key, mouse and focus state. With a window, PumpEvents drains SDL
 * through TranslateSdl. Headless, it plays the script lines that are due at the virtual clock, and
 * ApplyHeadless updates the polled state the way TranslateSdl would. After either source,
 * CheckQuitTime adds a Close event for a caught SIGINT or SIGTERM, or for the configured quit
 * time. PollEvent pumps only when the queue is empty, so events are handed out in arrival order.
 */
#include "platform/Events.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "platform/Clock.h"
#include "platform/PlatformState.h"
#include "platform/sdl/SdlContext.h"

namespace platform {

using detail::S;

// Letters, digits and F1..F12 are contiguous ranges of SDL keycodes, so one subtraction maps each
// of them: F5 gives 112+4 = 116. Every code returned is below 256, which KeyHeld's table relies
// on.
int TranslateKey(int32_t k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_DELETE: return 46;
    case SDLK_LSHIFT: return 160;
    case SDLK_RSHIFT: return 161;
    case SDLK_LCTRL: return 162;
    case SDLK_RCTRL: return 163;
    case SDLK_LALT: return 164;
    case SDLK_RALT: return 165;
    case SDLK_EQUALS: return 187;
    case SDLK_MINUS: return 189;
    default: return -1;
  }
}

namespace {

// Every producer appends to the back of the one pending queue, and PollEvent takes events from the
// front.
void Push(const Event& e) { S().pending.push_back(e); }

void PushChar(uint32_t ch) {
  Event e;
  e.kind = EventKind::Char;
  e.ch = ch;
  Push(e);
}

// The lead byte sets how many continuation bytes follow, and 0x3F>>extra keeps its payload bits
// (0x1F, 0x0F or 0x07). For "é" = C3 A9: extra is 1, cp = 0xC3&0x1F = 3, then (3<<6)|0x29 = 0xE9.
// The loop stops at any byte that is not a continuation, including the terminating zero, so it
// never reads past the string.
void PushUtf8(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    uint32_t cp = *p;
    int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
    if (extra) cp &= (0x3Fu >> extra);
    ++p;
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
    PushChar(cp);
  }
}

// Buttons other than these three map to 0, and TranslateSdl drops them.
int GameButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

// Controller events go to the pad layer first, and the switch below sees only what it declines.
void TranslateSdl(const SDL_Event& ev) {
  auto& s = S();
  Event e;
  if (detail::TranslatePadEvent(ev)) return;
  switch (ev.type) {
    case SDL_QUIT:
      e.kind = EventKind::Close;
      Push(e);
      break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE: e.kind = EventKind::Close; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: e.kind = EventKind::FocusLost; s.focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: e.kind = EventKind::FocusGained; s.focused = true; break;
        case SDL_WINDOWEVENT_MOVED: e.kind = EventKind::WindowMoved; break;
        // Window events other than these four return here and queue nothing.
        default: return;
      }
      Push(e);
      break;
    // A lost render target queues no event; it only tells the texture layer that its textures must
    // be made again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      detail::NoteTexturesLost();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      int code = TranslateKey(ev.key.keysym.sym);
      if (code < 0) return;
      const bool down = ev.type == SDL_KEYDOWN;
      e.kind = down ? EventKind::KeyDown : EventKind::KeyUp;
      e.key = code;
      e.repeat = ev.key.repeat != 0;
      // The index is always below 256 here, because codes below 0 returned just above.
      s.keyHeld[static_cast<size_t>(code)] = down;
      Push(e);
      // Backspace, Enter and Escape also reach the typed-character queue;
      // Backspace repeats so that holding it deletes a whole word.
      if (down && (code == 8 || ((code == 13 || code == 27) && !e.repeat))) PushChar(static_cast<uint32_t>(code));
      break;
    }
    case SDL_TEXTINPUT:
      PushUtf8(ev.text.text);
      break;
    case SDL_MOUSEMOTION:
      e.kind = EventKind::MouseMove;
      e.x = ev.motion.x;
      e.y = ev.motion.y;
      s.mouseX = e.x;
      s.mouseY = e.y;
      Push(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = GameButton(ev.button.button);
      if (!b) return;
      e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
      e.button = b;
      e.x = ev.button.x;
      e.y = ev.button.y;
      s.mouseX = e.x;
      s.mouseY = e.y;
      s.mouseHeld[static_cast<size_t>(b)] = e.kind == EventKind::MouseDown;
      Push(e);
      break;
    }
    case SDL_MOUSEWHEEL:
      e.kind = EventKind::MouseWheel;
      // One notch is 120 units. A flipped wheel is negated so that positive still means away from
      // the user: y = 2 flipped gives -240.
      e.wheel = ev.wheel.y * 120 * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
      Push(e);
      break;
    default:
      break;
  }
}

// Script events bypass TranslateKey, so key codes are range-checked here before they index
// keyHeld. A mouse button with a negative x takes the current pointer position: after a move to
// (100, 50), a click at x = -1 lands at (100, 50).
void ApplyHeadless(Event& e) {
  auto& s = S();
  switch (e.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      if (e.key >= 0 && e.key < 256) s.keyHeld[static_cast<size_t>(e.key)] = e.kind == EventKind::KeyDown;
      break;
    case EventKind::MouseMove:
      s.mouseX = e.x;
      s.mouseY = e.y;
      break;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
      if (e.x < 0) {
        e.x = s.mouseX;
        e.y = s.mouseY;
      }
      s.mouseHeld[static_cast<size_t>(e.button)] = e.kind == EventKind::MouseDown;
      break;
    case EventKind::FocusLost: s.focused = false; break;
    case EventKind::FocusGained: s.focused = true; break;
    case EventKind::PadButtonDown: ++s.padPresses; break;
    case EventKind::PadAdded:
    case EventKind::PadRemoved: detail::NoteHeadlessPad(e); break;
    default: break;
  }
}

// Atomic because the signal handler writes them. gSignalled is cleared once it has become a Close
// event; gEverSignalled stays set for CloseSignalled.
std::atomic<bool> gSignalled{false};
std::atomic<bool> gEverSignalled{false};

// Only stores atomics; the Close event itself is queued later, on the next pump.
extern "C" void OnTerminateSignal(int) {
  gSignalled = true;
  gEverSignalled = true;
}

// Each signal becomes one Close. The quit time sends its Close once, guarded by quitSent, and a
// negative quitAfterMs turns it off.
void CheckQuitTime() {
  if (gSignalled.exchange(false)) {
    Event e;
    e.kind = EventKind::Close;
    Push(e);
  }
  auto& s = S();
  if (s.quitSent || s.config.quitAfterMs < 0) return;
  if (Millis() >= static_cast<uint64_t>(s.config.quitAfterMs)) {
    s.quitSent = true;
    Event e;
    e.kind = EventKind::Close;
    Push(e);
  }
}

}  // namespace

namespace detail {

// Replaces the default termination for SIGINT and SIGTERM, so they end the game through the
// ordinary Close path.
void InstallSignalHandlers() {
  struct sigaction sa {};
  sa.sa_handler = OnTerminateSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

// Plays every line whose time has come on the virtual clock. The loop stops at the first line not
// yet due, so it needs the script ordered by atMs. Screenshot lines only schedule a shot and queue
// no event.
void FeedScript() {
  auto& s = S();
  const uint64_t now = s.virtualMs;
  while (s.scriptNext < s.script.size() && s.script[s.scriptNext].atMs <= now) {
    auto& te = s.script[s.scriptNext++];
    if (!te.screenshot.empty()) {
      s.config.shots.push_back({te.atMs, te.screenshot});
      continue;
    }
    ApplyHeadless(te.event);
    Push(te.event);
  }
}

}  // namespace detail

bool CloseSignalled() { return gEverSignalled; }

// Does nothing before the platform has started. The quit check runs after the input of this pump,
// so its Close is queued behind those events.
void PumpEvents() {
  auto& s = S();
  if (!s.started) return;
  if (s.config.headless) {
    detail::FeedScript();
  } else {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) TranslateSdl(ev);
  }
  CheckQuitTime();
}

// Takes the maximum over all lines, screenshot lines included, so it does not depend on their
// order.
uint64_t ScriptEndMs() {
  uint64_t end = 0;
  for (const auto& te : S().script) end = std::max(end, te.atMs);
  return end;
}

// Reads new input only when nothing is waiting, so events already queued are handed out first.
bool PollEvent(Event& out) {
  auto& s = S();
  if (s.pending.empty()) PumpEvents();
  if (s.pending.empty()) return false;
  out = s.pending.front();
  s.pending.pop_front();
  return true;
}

// Pumps first, so the polled key and mouse state take in the input being thrown away. Any number
// of Close events shrink to one.
void FlushEvents() {
  PumpEvents();
  auto& s = S();
  // A close request is never thrown away.
  bool close = false;
  for (const Event& e : s.pending) close = close || e.kind == EventKind::Close;
  s.pending.clear();
  if (close) {
    Event e;
    e.kind = EventKind::Close;
    s.pending.push_back(e);
  }
}

// Codes outside the tables answer false instead of indexing past them.
bool KeyHeld(int key) { return key >= 0 && key < 256 && S().keyHeld[static_cast<size_t>(key)]; }
bool MouseButtonHeld(int b) { return b >= 1 && b <= 3 && S().mouseHeld[static_cast<size_t>(b)]; }
void MousePosition(int& x, int& y) {
  x = S().mouseX;
  y = S().mouseY;
}
bool HasFocus() { return S().focused; }

void ShowSystemCursor(bool show) {
  if (S().videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// The polled position changes even without a window, as headless runs need. The window position is
// (logical + viewport offset) * scale: with scale 1.5 and a viewport x of 40, x = 100 becomes 210.
void WarpMouse(int x, int y) {
  auto& s = S();
  s.mouseX = x;
  s.mouseY = y;
  if (!s.window || !s.renderer) return;
  // Logical to window coordinates through the renderer's scale and letterbox.
  SDL_Rect vp;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(s.renderer, &vp);
  SDL_RenderGetScale(s.renderer, &sx, &sy);
  SDL_WarpMouseInWindow(s.window, static_cast<int>((x + vp.x) * sx), static_cast<int>((y + vp.y) * sy));
}

}  // namespace platform
