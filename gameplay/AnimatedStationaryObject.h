#pragma once
// Actors that animate in place: the player's start animation, a collected
// glimmer (GlimmerActor.h) and the critters (Rodent.h).
#include <memory>

#include "gameplay/Actor.h"

class AnimatedStationaryObject : public Actor {
 public:
  int Idle = 0;

  // The start animation: plays its ten frames once, then shows the player.
  static std::shared_ptr<AnimatedStationaryObject> Create(platform::TexturePtr image, float px, float py,
                                                          int direction, int speed);
  void Update() override;
  void Draw() override;
  virtual void UpdatePosition();
  virtual void UpdateFrames() {}

 protected:
  // The fields every animated object starts with.
  void Setup(platform::TexturePtr image, float px, float py, int speed);
};
