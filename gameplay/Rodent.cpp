/*
 * Creates decorative critters and plays their frames forwards, then backwards, then rests for
 * RepeatDelay before the next cycle.
 */
#include "gameplay/Rodent.h"

std::shared_ptr<Rodent> Rodent::CreateWType(platform::TexturePtr image, float px, float py, int /*direction*/,
                                            int speed, int repeatDelay, int frames) {
  auto r = std::make_shared<Rodent>();
  r->Setup(std::move(image), px, py, speed);
  r->FrameCount = frames;
  r->Frame = 1;
  r->RepeatDelay = repeatDelay;
  r->bDirection = false;
  r->bWait = false;
  Actors.Add(r);
  return r;
}

void Rodent::UpdatePosition() {
  const int64_t now = GameplayClock();
  if (bWait) {
    // The rest ends once the clock passes iLastTime plus RepeatDelay.
    if (now > iLastTime + RepeatDelay) bWait = false;
    return;
  }
  if (!bVisible || !MovementTickDue(0)) return;
  Direction = NO_DIRECTION;
  Frame = FrameCurrent;
  FrameCurrent += bDirection ? -1 : 1;
  // With 4 frames the counter runs 0, 1, 2, 3, back 2, 1, 0, and then the critter rests.
  if (FrameCurrent >= FrameCount) {
    bDirection = true;
    FrameCurrent = FrameCount - 1;
  } else if (FrameCurrent <= 0) {
    if (bDirection) {
      bDirection = false;
      bWait = true;
    }
    FrameCurrent = 0;
  }
}
