#pragma once
// Everything that moves or animates on the level map is an Actor held in the
// actor list: the player, the creatures, a sliding rock, the start
// animation, a collected glimmer's sparkle and the critters.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayState.h"
#include "platform/Draw.h"

class ActorList;

class Actor {
 public:
  virtual ~Actor() = default;

  float x = 0, y = 0;            // top-left corner in level pixels
  platform::TexturePtr Visual;   // frame sheet (none: nothing is drawn)
  int Direction = NO_DIRECTION;
  int Frame = 0;
  int FrameCount = 0;            // pixels moved in the current step, 0..48
  int FrameTimer = 10;
  int FrameCurrent = 0;          // animation counter within the direction
  int iFrameLoop = 0;
  int64_t iLastTime = 0;         // clock of the last movement tick
  // Clock of the last hit on the player; "long ago" until the first one.
  int64_t iLastCollisionTime = std::numeric_limits<int64_t>::min() / 2;
  int iSpeed = 0;                // extra milliseconds between movement ticks
  int iNewSpeed = 0;             // speed adopted when the next step starts
  bool m_Moving = false;
  bool bPushingRock = false;
  bool bVisible = false;
  int ScreenCoordinate_X = 0, ScreenCoordinate_Y = 0;
  std::string Name = "actor";
  std::string charactertype;
  int KillMe = 0;                // non-zero: UpdateActors skips it
  // Pixels per movement tick for the current step: the walking speed taken
  // when the step starts (FrameCount 0), so that a speed changed in the
  // middle of a step cannot carry the count past 48. A push keeps the speed
  // its rock was given.
  int iStepSpeed = 0;

  virtual void Update() {}
  virtual void Draw() {}
  // Moves by (dx, dy) times the step's speed and adds the speed to FrameCount.
  virtual void Move_Character(int dx, int dy);

  // True once the actor has left its list (it may still be referenced).
  bool Removed() const { return removed_; }

  // True when the clock has passed the last movement tick + delay + 10 ms;
  // then the clock becomes the last movement tick.
  bool MovementTickDue(int64_t extraMs = 10);

 private:
  friend class ActorList;
  bool removed_ = false;
};

using ActorPtr = std::shared_ptr<Actor>;

// The level's actors in update and drawing order. Actors may be added or
// removed while the list is walked: an actor removed during a walk is skipped
// from then on and dropped when the walk ends; one added during a walk is
// visited later in the same walk.
class ActorList {
 public:
  void Add(ActorPtr actor);
  void Remove(const Actor* actor);
  void Clear();
  // Update on every actor still in the list whose KillMe is 0, in order.
  void UpdateAll();
  void DrawAll();
  // The actors in the list, in order.
  std::vector<ActorPtr> Items() const;
  std::size_t Count() const;
  bool Contains(const Actor* actor) const;

 private:
  void Sweep();
  std::vector<ActorPtr> items_;
  int walking_ = 0;
  bool dirty_ = false;
};

// The actor list of the current level.
extern ActorList Actors;

void UpdateActors();
void DrawActors();
