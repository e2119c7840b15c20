/*
 * Runs the real main loop one 16 ms frame at a time on the virtual clock, polls a condition
 * between frames, and queues single key events for the loop to read.
 */
#include "support/LoopDriver.h"

#include <gtest/gtest.h>

#include "core/Game.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/headless/TestHooks.h"

namespace testsupport {

void LoopFrame(TGame& game) {
  platform::SleepMs(16);
  // A -1 result fails the test and returns from LoopFrame before drawing; a LoopUntil that called
  // it still goes on to its next frame.
  ASSERT_NE(game.MainLogicLoop(), -1);
  game.ScreenDraw();
}

bool LoopUntil(TGame& game, const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    LoopFrame(game);
  }
  // One last check after the final frame, so up to limit frames run; with a limit of 0 only this
  // check runs.
  return done();
}

void InjectKey(bool down, int key) {
  platform::Event e;
  e.kind = down ? platform::EventKind::KeyDown : platform::EventKind::KeyUp;
  e.key = key;
  platform::headless::InjectEvent(e);
}

}  // namespace testsupport
