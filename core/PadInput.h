#pragma once
// The game controller as the keyboard: pad events from the platform become
// presses of the keys that do the same job, so every screen that works by
// keyboard works by pad too.
//
//   d-pad, left stick   the arrow keys (steer, move the focus)
//   A                   Enter (OK, the focused button)
//   B, Start            Escape (back; the in-game menu)
//   X                   M (the minimap)
//   Y                   U (undo)
//   Right shoulder      R (redo)
//   Back                H (the level's hint)
//
// The stick counts as pushed one way once it leaves the dead zone
// (kStickPush); it lets go when it comes back inside kStickRelease, and the
// axis pushed further wins. A direction held on the pad is a key held: the
// character walks on, step after step, as with a held arrow key.
#include "platform/Events.h"

namespace padinput {
inline constexpr int kStickPush = 12000;
inline constexpr int kStickRelease = 8000;

// The key a pad button stands for; -1 for none.
int KeyOf(platform::PadButton button);
// Called by the event pump with every pad event.
void Handle(const platform::Event& e);
// True while a pad button or the stick holds `key` down.
bool Holds(int key);
// Lets go of every key the pad holds (the controller was unplugged).
void ReleaseAll();
// The direction key the stick holds now, or 0.
int StickKey();
// The controller as it stands after the events read so far: a button held,
// an axis's position (for recordings).
bool ButtonHeld(platform::PadButton button);
int AxisValue(platform::PadAxis axis);
}  // namespace padinput
