/*
 * Keeps the open SDL game controllers, keyed by joystick instance ID, and turns SDL controller
 * events into the platform's pad events on the shared pending queue that PollEvent reads.
 * StartGamepads starts SDL's controller subsystem and opens the pads already present;
 * TranslatePadEvent then opens and closes pads as they come and go and maps button and left-stick
 * events through the kButtons table, which also serves the name lookups. StopGamepads closes
 * everything. Headless runs open no device: NoteHeadlessPad counts scripted add and remove events
 * so that PadsConnected still has an answer.
 */
#include "platform/Gamepad.h"

#include <SDL.h>

#include <cctype>
#include <map>

#include "platform/PlatformState.h"

namespace platform {

namespace {

// started is set only once SDL's controller subsystem has started; headlessCount is only read in
// headless runs.
struct PadState {
  bool started = false;
  std::map<SDL_JoystickID, SDL_GameController*> open;
  int headlessCount = 0;
};

PadState& P() {
  static PadState state;
  return state;
}

struct ButtonName {
  PadButton button;
  const char* name;
  SDL_GameControllerButton sdl;
};

// One row per supported button, used for name lookup and for SDL translation alike; the d-pad rows
// are named "Up", "Down", "Left", "Right".
constexpr ButtonName kButtons[] = {
    {PadButton::A, "A", SDL_CONTROLLER_BUTTON_A},
    {PadButton::B, "B", SDL_CONTROLLER_BUTTON_B},
    {PadButton::X, "X", SDL_CONTROLLER_BUTTON_X},
    {PadButton::Y, "Y", SDL_CONTROLLER_BUTTON_Y},
    {PadButton::Back, "Back", SDL_CONTROLLER_BUTTON_BACK},
    {PadButton::Start, "Start", SDL_CONTROLLER_BUTTON_START},
    {PadButton::LeftShoulder, "LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadButton::RightShoulder, "RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadButton::DpadUp, "Up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::DpadDown, "Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::DpadLeft, "Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::DpadRight, "Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void Push(const Event& e) { detail::S().pending.push_back(e); }

// Takes an SDL device index, not an instance ID; devices SDL does not treat as controllers are
// skipped, and a second open of the same pad is closed again so each ID has one handle and one
// PadAdded event.
void Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  auto& open = P().open;
  if (open.count(id)) {   // already open (found at start and announced again)
    SDL_GameControllerClose(c);
    return;
  }
  open[id] = c;
  Event e;
  e.kind = EventKind::PadAdded;
  Push(e);
}

// Takes an instance ID; an ID that was never opened is ignored, so no PadRemoved is pushed without
// a matching PadAdded.
void Close(SDL_JoystickID id) {
  auto& open = P().open;
  auto it = open.find(id);
  if (it == open.end()) return;
  SDL_GameControllerClose(it->second);
  open.erase(it);
  Event e;
  e.kind = EventKind::PadRemoved;
  Push(e);
}

}  // namespace

int PadButtonFromName(const std::string& name) {
  const std::string n = Lower(name);
  for (const ButtonName& b : kButtons)
    if (Lower(b.name) == n) return static_cast<int>(b.button);
  // "DpadUp" and its kin are aliases: "DPadLeft" becomes "dpadleft", drops its first four letters
  // to "left" and matches the DpadLeft row.
  if (n == "dpadup" || n == "dpaddown" || n == "dpadleft" || n == "dpadright") return PadButtonFromName(n.substr(4));
  return -1;
}

int PadAxisFromName(const std::string& name) {
  const std::string n = Lower(name);
  // Only the left stick has names; every other axis gives -1.
  if (n == "leftx") return static_cast<int>(PadAxis::LeftX);
  if (n == "lefty") return static_cast<int>(PadAxis::LeftY);
  return -1;
}

const char* PadButtonName(PadButton button) {
  for (const ButtonName& b : kButtons)
    if (b.button == button) return b.name;
  // "?" for a button that has no row in kButtons.
  return "?";
}

uint32_t PadButtonPresses() { return detail::S().padPresses; }

int PadsConnected() {
  const PadState& p = P();
  return detail::S().config.headless ? p.headlessCount : static_cast<int>(p.open.size());
}

int AddPadMappings(const std::string& file) {
  // Does nothing before StartGamepads has succeeded; the 1 passed to SDL makes it close rw itself,
  // and SDL's negative error result is reported as 0.
  if (!P().started) return 0;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return 0;
  const int added = SDL_GameControllerAddMappingsFromRW(rw, 1);
  return added > 0 ? added : 0;
}

namespace detail {

void StartGamepads() {
  auto& p = P();
  if (p.started) return;
  // Without a controller subsystem the game is played as before.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  p.started = true;
  // Controllers present at start also arrive as device-added events; open
  // them now so that they work from the first frame.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void StopGamepads() {
  auto& p = P();
  for (auto& [id, c] : p.open) SDL_GameControllerClose(c);
  p.open.clear();
  // The subsystem is only quit when it was started, so calling this without a successful start is
  // harmless.
  if (p.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  p.started = false;
  p.headlessCount = 0;
}

void NoteHeadlessPad(const Event& e) {
  auto& p = P();
  if (e.kind == EventKind::PadAdded) ++p.headlessCount;
  // The count never goes below zero: a removal with no earlier addition is ignored.
  if (e.kind == EventKind::PadRemoved && p.headlessCount > 0) --p.headlessCount;
}

void ForgetHeadlessPads() { P().headlessCount = 0; }

bool TranslatePadEvent(const SDL_Event& ev) {
  Event e;
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device SDL's which field is a device index; for a removal it is an instance
      // ID, as Close expects.
      Open(ev.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(ev.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMAPPED:
      // Consumed without a pad event.
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // SDL buttons with no row in kButtons produce no event but are still consumed; only presses
      // raise padPresses, releases do not.
      for (const ButtonName& b : kButtons) {
        if (b.sdl != ev.cbutton.button) continue;
        e.kind = ev.type == SDL_CONTROLLERBUTTONDOWN ? EventKind::PadButtonDown : EventKind::PadButtonUp;
        e.pad = static_cast<int>(b.button);
        if (e.kind == EventKind::PadButtonDown) ++detail::S().padPresses;
        Push(e);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // Other axes, such as the right stick and the triggers, are consumed silently; value is
      // SDL's raw signed 16-bit axis position.
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        e.kind = EventKind::PadAxis;
        e.pad = static_cast<int>(ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::LeftX : PadAxis::LeftY);
        e.value = ev.caxis.value;
        Push(e);
      }
      return true;
    default:
      // False leaves the event to the caller's own handling.
      return false;
  }
}

}  // namespace detail

}  // namespace platform
