#pragma once
// A model of the game's rules for level design: the player's steps,
// pick-ups, doors, rocks, transporters, the gate, undo, the creatures, the
// glimmer sparkles and the play screen's messages, run movement tick by
// movement tick the way the game runs them under the replay driver
// (docs/replay.md). It is written to agree with the game exactly; the
// differential test (tests/levels/DifferentialTest.cpp) plays generated
// levels and random action strings through both and compares every cell.
//
// Time: one movement tick is one frame of the headless game (16 ms). In a
// tick every actor acts once, in the order of the game's actor list: the
// level set-up's actors row by row (player, its start animation, creatures),
// then the sparkles of glimmers taken, in the order they were taken. Each
// frame also runs four logic passes; an undo is read in the pass after the
// one in which it was pressed. While a message is open no actor moves.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MapFile.h"
#include "Tiles.h"

namespace levels {

struct SimOptions {
  int speed = 1;          // pixels per movement tick (the game's speed setting, 1 to 4)
  int startDelay = 0;     // extra movement ticks before the first move is pressed
  int tickMs = 16;        // milliseconds per movement tick (a headless frame)
  bool keepUndo = true;   // take undo snapshots (the solver turns them off)
  int tutorialState = 0;  // the message state the level starts in (TutorialStartState)
};

enum class Outcome {
  kPlaying,   // the level goes on
  kComplete,  // the player entered the open gate
  kCaught,    // a creature caught a player holding no glimmer: the level starts again
};
const char* OutcomeName(Outcome o);

enum Direction : int { kNorth = 0, kWest = 1, kSouth = 2, kEast = 3, kNone = 4 };
// 'U' north, 'L' west, 'D' south, 'R' east.
int DirectionOfMove(char move);
char MoveOfDirection(int direction);

class World {
 public:
  World(const MapData& map, Season season, SimOptions options = {});

  // Plays one action of a solution: U, D, L, R press that arrow from the
  // first tick at which the player may act until the player has acted on it
  // (a whole step, a pick-up, a bump or a ride); Z undoes. Returns false
  // when the level had already ended.
  bool Play(char move);
  // Plays a whole move list and then stops; returns the outcome.
  Outcome PlayAll(const std::string& moves);

  Outcome outcome() const { return outcome_; }
  int moves() const { return moves_; }           // completed steps, the score
  int glimmersFound() const { return glimmersFound_; }
  int glimmerTotal() const { return glimmerTotal_; }
  int ticks() const { return tick_; }
  // Times a creature touched the player (each took a glimmer back or ended the run).
  int catches() const { return catches_; }
  // Times the locked gate turned the player back.
  int gateBounces() const { return gateBounces_; }
  // How near a creature came to touching the player, in pixels (large when there are none).
  int closestCall() const { return closest_; }
  int playerX() const { return player_.x; }  // level pixels of the top-left corner
  int playerY() const { return player_.y; }
  int playerTileX() const { return player_.x / kTile; }
  int playerTileY() const { return player_.y / kTile; }
  bool gateLocked() const { return gateLocked_; }
  bool yellowKey() const { return keys_[0]; }
  bool HasKey(int colour) const { return keys_[static_cast<std::size_t>(colour)]; }
  int numKeys() const { return numKeys_; }
  bool HasPotion(int which) const { return potions_[static_cast<std::size_t>(which)]; }  // 0 yellow, 1 red, 2 blue
  Season season() const { return season_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int Tile(int layer, int x, int y) const;
  // One line per event, when tracing is on.
  void SetTrace(bool on) { trace_ = on; }
  const std::vector<std::string>& trace() const { return traceLines_; }
  // The tutorial messages shown so far, in order ("newbie", "hint1" .. "hint11").
  const std::vector<std::string>& tutorial() const { return tutorial_; }

  // A compact, exact description of the state that matters to the rules
  // (player, items held, creatures, the cells that changed), for the solver.
  std::string Key() const;
  // The creatures still on the level: pixel position and direction.
  struct CreatureView {
    int x, y, dir;
  };
  std::vector<CreatureView> creatures() const;
  // Puts the state described by a Key() of a world of the same level back,
  // with `moves` completed steps. The start animation counts as finished;
  // sparkles, undo snapshots and open messages are gone.
  void Restore(const std::string& key, int moves);

 private:
  struct Player {
    int x = 0, y = 0;
    int dir = kNone;
    int stepDir = kNone;  // direction of the current or last step
    bool moving = false;
    int frameCount = 0;   // pixels of the current step
    bool pushingRock = false;
    bool glimmerCollected = false;
    bool gateBounce = false;
    bool visible = false;
  };
  struct Npc {
    int x = 0, y = 0;
    int dir = kNone;
    int type = 0;
    std::int64_t lastCollision = INT64_MIN / 2;
    bool alive = true;
  };
  struct Sparkle {
    int x = 0, y = 0;
    std::int64_t last = 0;
    int frame = 0;
    bool alive = true;
  };
  struct Snapshot {
    int numKeys, glimmersFound;
    std::array<bool, 4> keys;
    std::array<bool, 3> potions;
    std::array<std::vector<int>, kLayers> cells;
    int playerCell;   // the marked cell, or -1
    int underPlayer;  // what the mark covers on the object layer
  };
  struct TakenGlimmer {
    int value, x, y;
  };
  enum class ActorKind { kPlayer, kStartAnimation, kNpc, kSparkle };
  struct ActorRef {
    ActorKind kind;
    int index;
  };

  int Get(int px, int py, int layer) const;
  void Set(int px, int py, int layer, int value);
  bool Inside(int px, int py) const;
  void Tick(int control);
  void PlayerTick(int control);
  void Step();
  bool TryTransporter();
  void FinishStep(int stepDirection);
  bool PlayerBlocked(int px, int py);
  void CollectObjectAt(int px, int py);
  void UnlockGate();
  void PushUndo();
  void UndoLastMove();
  void EndStep();
  void LoseGlimmer();
  void NpcTick(Npc& npc);
  void Turn(Npc& npc) const;
  void SparkleTick(Sparkle& s);
  void Messages();
  void Freeze(int ms);
  void Note(const std::string& line);

  SimOptions options_;
  Season season_;
  int width_, height_;
  std::array<std::vector<int>, kLayers> cells_;
  std::shared_ptr<const std::array<std::vector<int>, kLayers>> initial_;
  Player player_;
  int startFrames_ = 0;
  std::vector<Npc> npcs_;
  std::vector<Sparkle> sparkles_;
  std::vector<ActorRef> actors_;
  int glimmersFound_ = 0, glimmerTotal_ = 0, moves_ = 0, numKeys_ = 0;
  std::array<bool, 4> keys_{};
  std::array<bool, 3> potions_{};  // yellow, red, blue
  bool gateLocked_ = true;
  int gateTopX_ = -1, gateTopY_ = -1, gateX_ = -1, gateY_ = -1;
  bool hasA_ = false, hasB_ = false;
  int ax_ = 0, ay_ = 0, bx_ = 0, by_ = 0;
  std::deque<Snapshot> undo_;
  std::deque<TakenGlimmer> taken_;
  int tick_ = 0;
  std::int64_t clock_ = 0;   // milliseconds of game time
  int pass_ = 1;             // the logic pass of the current frame that last acted
  bool keyHeldOff_ = false;  // a message just closed: the next tick reads no control
  int state_ = 0;            // the play screen's message state
  int lostGlimmerMessage_ = 0;
  std::vector<int> openTutorial_;  // tutorial messages on screen, oldest first
  int catches_ = 0;
  int gateBounces_ = 0;
  int closest_ = 1 << 20;
  Outcome outcome_ = Outcome::kPlaying;
  bool trace_ = false;
  std::vector<std::string> traceLines_;
  std::vector<std::string> tutorial_;
};

}  // namespace levels
