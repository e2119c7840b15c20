#pragma once
// A creature that patrols the level: walks straight on, turns at walls,
// rocks and water by its turning rule, and hurts the player it touches.
#include <memory>
#include <string>

#include "gameplay/Actor.h"

class NPC : public Actor {
 public:
  int Idle = 0;
  int iNPCType = 0;               // 0 reverses at obstacles; 5 and 6 turn (see Turn)
  int iFrameDelay = 0;
  int iSpeedAnimationDelay = 32;  // movement ticks per animation frame
  int iLoopCount = 0;

  static std::shared_ptr<NPC> Create(platform::TexturePtr image, const std::string& kindName, float px, float py,
                                     int direction, int speed, int npcType, int animationDelay);
  void Update() override;
  void Draw() override;
  virtual void DrawSmall(float sx, float sy, float w, float h);
  virtual void UpdatePosition();
  // newDirection when the tile that way holds no wall or rock, else fallback.
  virtual int ValidateDirection(int newDirection, int fallback, const std::string& who);
  virtual void UpdateFrames();
  virtual void MakeFootprint(int frame);

 private:
  void Turn();
};

// The player's tile overlaps (px, py)'s tile-sized square.
bool IsNearPlayer(int px, int py);
bool IsRockTile(int px, int py, int layer);
