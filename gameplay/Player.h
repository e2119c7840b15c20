#pragma once
// The player character: walks the grid one 48-pixel tile per step, takes
// glimmers from the next tile, picks up potions and keys, opens doors by
// bumping into them, pushes rocks, rides the transporters and enters the
// exit gate. Also the rules the creatures share (IsTileBlocked).
#include <memory>
#include <string>

#include "gameplay/Actor.h"

class MoveableObject;

class Player : public Actor {
 public:
  int Idle = 0;
  bool bGlimmerCollected = false;   // the next step takes no undo snapshot
  bool bGateBounce = false;         // the step in progress is the locked gate's push-back
  int iStepDirection = NO_DIRECTION;   // direction of the current or last step
  // Counts the actions the player has started from a control: a step, a
  // glimmer taken, a bump, a push, a transporter ride (the replay driver
  // lets go of a key once this changes).
  int iActions = 0;
  std::weak_ptr<MoveableObject> SlidingRock;   // the rock this step pushes

  // Creates the player (invisible until its start animation ends), appends
  // it to the actor list and makes it the current player.
  static std::shared_ptr<Player> Create(platform::TexturePtr image, float px, float py, int direction, int speed);

  void Update() override;
  void Draw() override;
  virtual void DrawSmall(float sx, float sy, float w, float h);
  // One movement tick when the clock allows it.
  virtual void UpdateKeys();
  virtual void UpdateFrames();

  // Ends any step in progress where the player stands (used after an undo):
  // no step, no count, a sliding rock taken away.
  void EndStep();

 private:
  void Step();
  void FinishStep(int stepDirection);
  void SettleRock(int stepDirection);
  bool TryTransporter();
  void UpdateCamera();
};

// Probe pixels of one movement tick, for a player at (x, y) moving `direction`.
struct StepProbes {
  int nearX, nearY;        // a pixel of the next tile
  int farX, farY;          // a pixel of the tile beyond it
  int nextX, nextY;        // the next tile's corner
  int soundX, soundY;      // where the glimmer's note is chosen
  int rockX, rockY;        // the rock's cell cleared when a push starts
  int dx, dy;              // the step vector
};
StepProbes ProbesFor(int direction, float x, float y);

// Whether the tile at (px, py) on `layer` stops `who` ("player" or "npc").
// For the player this also opens a door whose key is held (FRINGE) and lets
// the fire (red potion) and water (blue potion) through.
bool IsTileBlocked(int px, int py, int layer, const std::string& who);
// The player's top-left corner is in this tile: take what lies there.
void CollectObjectAt(int px, int py);
// Opens the exit gate once every glimmer is found; true when it opened now.
bool UnlockGate();

// A winter footprint in the gameplay particle list at a level pixel.
void MakeWinterFootprint(int px, int py, int frame);

// The tile values that mean water on BASE.
inline bool IsWaterTile(int v) { return v == 243 || v == 231; }
inline bool IsGateEntrance(int v) { return v == 246 || v == 248 || v == 306 || v == 308; }
inline constexpr int kRockTile = 242;
inline constexpr int kFireTile = 105;
inline constexpr int kSunkRockTile = 244;
