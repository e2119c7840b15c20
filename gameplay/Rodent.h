#pragma once
// A decorative critter (butterfly, gopher, bird): plays its frames forwards
// and back, rests, and plays them again. It never meets the player.
#include <cstdint>
#include <memory>

#include "gameplay/AnimatedStationaryObject.h"

class Rodent : public AnimatedStationaryObject {
 public:
  int RepeatDelay = 0;      // milliseconds of rest between cycles
  bool bWait = false;       // resting
  bool bDirection = false;  // playing backwards

  static std::shared_ptr<Rodent> CreateWType(platform::TexturePtr image, float px, float py, int direction, int speed,
                                             int repeatDelay, int frames);
  void UpdatePosition() override;
};
