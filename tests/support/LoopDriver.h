#pragma once
// Driving the real main loop from a test on the headless twin: one frame at a
// time on the virtual clock, and keys put into the event queue.
#include <functional>

class TGame;

namespace testsupport {

// One 16 ms frame: the loop's logic, then its drawing.
void LoopFrame(TGame& game);
// Frames until `done` holds, at most `limit` of them; whether it held.
bool LoopUntil(TGame& game, const std::function<bool()>& done, int limit);
// A key going down or up, as the window would report it.
void InjectKey(bool down, int key);

}  // namespace testsupport
