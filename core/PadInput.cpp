/*
 * Keeps one static State for the pad: a hold count per key, the last value of each axis, each
 * button's state and the direction key the stick holds. Handle turns button events into Hold and
 * Let of the mapped key, and axis events into a stick direction with hysteresis. A pad removal
 * releases everything. Counting holders lets a d-pad button and the stick hold the same arrow key
 * at once, and the key goes up only when the last holder lets go.
 */
#include "core/PadInput.h"

#include <array>
#include <cstdlib>

#include "core/Input.h"
#include "platform/Events.h"

namespace padinput {
namespace {

constexpr int kEnter = 13, kEscape = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

struct State {
  std::array<int, input::kKeys> holders{};   // pad buttons and the stick holding each key
  std::array<int, static_cast<int>(platform::PadAxis::Count)> axis{};
  std::array<bool, static_cast<int>(platform::PadButton::Count)> buttons{};
  int stickKey = 0;
};

State& S() {
  static State state;
  return state;
}

void Hold(int key) {
  if (key < 0 || key >= input::kKeys) return;
  int& n = S().holders[static_cast<std::size_t>(key)];
  // Only the first holder presses the key. A second holder, such as the stick joining the d-pad on
  // the same arrow, only raises the count.
  if (n++ > 0) return;
  input::KeyPressed(key);
  // Enter and Escape also reach the typed-character queue, as from a keyboard.
  if (key == kEnter || key == kEscape) input::CharTyped(key);
}

void Let(int key) {
  if (key < 0 || key >= input::kKeys) return;
  int& n = S().holders[static_cast<std::size_t>(key)];
  if (n == 0) return;
  // The key is released only when the count reaches 0 and the keyboard is not also holding it, so
  // letting go on the pad does not cancel a key held on the keyboard.
  if (--n == 0 && !platform::KeyHeld(key)) input::KeyReleased(key);
}

// The direction the stick points at now, with the dead zone and its margin.
int StickDirection(const State& s) {
  const int x = s.axis[static_cast<int>(platform::PadAxis::LeftX)];
  const int y = s.axis[static_cast<int>(platform::PadAxis::LeftY)];
  // A new push must reach kStickPush, while a held direction stays until both axes drop below
  // kStickRelease. For example, x at 13000 presses Right, and Right stays held when x falls to
  // 10000.
  const int threshold = s.stickKey ? kStickRelease : kStickPush;
  const int ax = std::abs(x), ay = std::abs(y);
  if (ax < threshold && ay < threshold) return 0;
  // A tie between the axes goes to the horizontal one.
  if (ax >= ay) return x < 0 ? kLeft : kRight;
  return y < 0 ? kUp : kDown;
}

}  // namespace

int KeyOf(platform::PadButton button) {
  using platform::PadButton;
  switch (button) {
    case PadButton::A: return kEnter;
    case PadButton::B:
    case PadButton::Start: return kEscape;
    case PadButton::X: return 'M';
    case PadButton::Y: return 'U';
    case PadButton::RightShoulder: return 'R';
    case PadButton::Back: return 'H';
    case PadButton::DpadUp: return kUp;
    case PadButton::DpadDown: return kDown;
    case PadButton::DpadLeft: return kLeft;
    case PadButton::DpadRight: return kRight;
    default: return -1;
  }
}

void Handle(const platform::Event& e) {
  State& s = S();
  switch (e.kind) {
    case platform::EventKind::PadButtonDown:
      if (e.pad >= 0 && e.pad < static_cast<int>(platform::PadButton::Count)) {
        s.buttons[static_cast<std::size_t>(e.pad)] = true;
        Hold(KeyOf(static_cast<platform::PadButton>(e.pad)));
      }
      break;
    case platform::EventKind::PadButtonUp:
      if (e.pad >= 0 && e.pad < static_cast<int>(platform::PadButton::Count)) {
        s.buttons[static_cast<std::size_t>(e.pad)] = false;
        Let(KeyOf(static_cast<platform::PadButton>(e.pad)));
      }
      break;
    case platform::EventKind::PadAxis: {
      if (e.pad < 0 || e.pad >= static_cast<int>(platform::PadAxis::Count)) break;
      s.axis[static_cast<std::size_t>(e.pad)] = e.value;
      int now = StickDirection(s);
      if (now != s.stickKey && s.stickKey != 0 && now != 0) {
        // Straight from one direction to another: the new one must clear
        // the dead zone on its own.
        const int saved = s.stickKey;
        s.stickKey = 0;
        // With stickKey cleared, the push threshold applies. The result may then be 0, and in that
        // case the old direction is simply let go.
        now = StickDirection(s);
        s.stickKey = saved;
      }
      if (now == s.stickKey) break;
      // Let comes before Hold, so a switch from Left to Up releases Left before it presses Up.
      if (s.stickKey) Let(s.stickKey);
      s.stickKey = now;
      if (now) {
        Hold(now);
        // Only a new stick direction calls CountPlayerPress here; button presses do not.
        input::CountPlayerPress();
      }
      break;
    }
    case platform::EventKind::PadRemoved:
      ReleaseAll();
      break;
    default:
      break;
  }
}

bool Holds(int key) { return key >= 0 && key < input::kKeys && S().holders[static_cast<std::size_t>(key)] > 0; }

void ReleaseAll() {
  State& s = S();
  for (int k = 0; k < input::kKeys; ++k) {
    int& n = s.holders[static_cast<std::size_t>(k)];
    // As in Let, a key the keyboard still holds is not released, but every count is zeroed either
    // way.
    if (n > 0 && !platform::KeyHeld(k)) input::KeyReleased(k);
    n = 0;
  }
  s.axis.fill(0);
  s.buttons.fill(false);
  s.stickKey = 0;
}

int StickKey() { return S().stickKey; }

bool ButtonHeld(platform::PadButton button) {
  const auto i = static_cast<std::size_t>(button);
  // A button outside the array reads as not held.
  return i < S().buttons.size() && S().buttons[i];
}

int AxisValue(platform::PadAxis axis) {
  const auto i = static_cast<std::size_t>(axis);
  return i < S().axis.size() ? S().axis[i] : 0;
}

}  // namespace padinput
