#pragma once
// The rock the player pushes, while it slides one tile. The player takes it
// off the list and settles it into the map when the push ends.
#include <memory>

#include "gameplay/Actor.h"

class MoveableObject : public Actor {
 public:
  int Idle = 0;

  static std::shared_ptr<MoveableObject> Create(platform::TexturePtr image, float px, float py, int direction,
                                                int speed);
  void Update() override;
  void Draw() override;
  virtual void UpdatePosition();
  virtual void UpdateFrames() {}
};

// A FRINGE value that turns a sliding rock back (fire does not).
bool IsRockPathBlocked(int px, int py, int layer);
