/*
 * Creates one SDL virtual joystick, declared as a game controller with every standard axis and
 * button, so that the game's controller code opens it and reads its events as it would a real
 * pad's. Attach plugs it in and opens a separate handle for the test; SetButton and SetAxis drive
 * that handle; Detach closes it and unplugs the device. All state sits in one static Virtual.
 */
#include "platform/PadTestHooks.h"

#include <SDL.h>

namespace platform::padtest {
namespace {

// device is -1 while nothing is attached; joystick is the test's own handle.
struct Virtual {
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

Virtual& V() {
  static Virtual v;
  return v;
}

// Because nbuttons is SDL_CONTROLLER_BUTTON_MAX, SDL's controller button numbers double as the
// virtual joystick's button numbers.
SDL_GameControllerButton SdlButton(PadButton b) {
  switch (b) {
    case PadButton::A: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::B: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::X: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Y: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadButton::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    default: return SDL_CONTROLLER_BUTTON_INVALID;
  }
}

}  // namespace

bool Attach() {
  Virtual& v = V();
  // Already attached: no second virtual pad is made.
  if (v.device >= 0) return true;
  SDL_VirtualJoystickDesc d;
  SDL_zero(d);
  d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  d.naxes = SDL_CONTROLLER_AXIS_MAX;
  d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  d.name = "Glimmer test pad";
  v.device = SDL_JoystickAttachVirtualEx(&d);
  // When SDL refuses, device stays at -1 and a later Attach tries again.
  if (v.device < 0) return false;
  // The test's own handle for setting the state; the game opens its own.
  v.joystick = SDL_JoystickOpen(v.device);
  return v.joystick != nullptr;
}

bool SetButton(PadButton button, bool down) {
  Virtual& v = V();
  const SDL_GameControllerButton b = SdlButton(button);
  // False when no handle is open, the button has no SDL equivalent, or SDL rejects the change.
  return v.joystick && b != SDL_CONTROLLER_BUTTON_INVALID &&
         SDL_JoystickSetVirtualButton(v.joystick, b, down ? 1 : 0) == 0;
}

bool SetAxis(PadAxis axis, int value) {
  Virtual& v = V();
  // Any axis other than LeftX goes to the left stick's Y axis; value is narrowed to 16 bits, so it
  // should lie in -32768..32767.
  const int a = axis == PadAxis::LeftX ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
  return v.joystick && SDL_JoystickSetVirtualAxis(v.joystick, a, static_cast<Sint16>(value)) == 0;
}

bool Detach() {
  Virtual& v = V();
  // False when nothing is attached.
  if (v.device < 0) return false;
  if (v.joystick) SDL_JoystickClose(v.joystick);
  v.joystick = nullptr;
  // The device index may have moved; the virtual joystick is the only one.
  int index = -1;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickIsVirtual(i)) index = i;
  // Cleared even when detaching fails, so the next Attach makes a fresh device.
  v.device = -1;
  return index >= 0 && SDL_JoystickDetachVirtual(index) == 0;
}

}  // namespace platform::padtest
