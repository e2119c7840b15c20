/*
 * Animates an actor in place. It advances one frame per movement tick and is drawn on its cell
 * relative to the scroll offset. The object made by Create serves as the start animation: after
 * its tenth frame it hides itself and makes the current player visible and standing still.
 */
#include "gameplay/AnimatedStationaryObject.h"

#include "gameplay/MapDraw.h"
#include "gameplay/Player.h"

void AnimatedStationaryObject::Setup(platform::TexturePtr image, float px, float py, int speed) {
  Visual = std::move(image);
  x = px;
  y = py;
  FrameTimer = 10;
  FrameCurrent = 0;
  iFrameLoop = 0;
  iLastTime = GameplayClock();
  iSpeed = speed;
  m_Moving = false;
  bVisible = true;
}

std::shared_ptr<AnimatedStationaryObject> AnimatedStationaryObject::Create(platform::TexturePtr image, float px,
                                                                           float py, int direction, int speed) {
  auto a = std::make_shared<AnimatedStationaryObject>();
  a->Setup(std::move(image), px, py, speed);
  a->FrameCount = 0;
  a->Frame = 0;
  a->Direction = direction;
  Actors.Add(a);
  return a;
}

void AnimatedStationaryObject::Update() {
  Idle = 1;
  UpdatePosition();
  UpdateFrames();
}

void AnimatedStationaryObject::Draw() {
  // The position minus the scroll is truncated to whole pixels before drawing.
  if (bVisible) DrawOnCell(Visual, static_cast<float>(static_cast<int>(x - fScrollX)),
                           static_cast<float>(static_cast<int>(y - fScrollY)), Frame);
}

void AnimatedStationaryObject::UpdatePosition() {
  // Once hidden, the object stops ticking, so the frame stays at 10 and the player is shown only
  // once.
  if (!bVisible || !MovementTickDue()) return;
  Direction = NO_DIRECTION;
  ++Frame;
  // The frame goes 1, 2, ... with each due tick; reaching 10 ends the animation.
  if (Frame >= 10) {
    bVisible = false;
    if (auto p = CurrentPlayer) {
      p->bVisible = true;
      p->Direction = NO_DIRECTION;
      p->m_Moving = false;
    }
  }
}
