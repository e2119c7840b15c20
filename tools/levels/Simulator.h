#pragma once
// A model of the game's rules for level design: the player's steps,
// pick-ups, doors, rocks, transporters, the gate, undo and the creatures,
// run movement tick by movement tick like the game does. It is a design aid;
// the recorded solutions are finally replayed through the game itself.
//
// Time: every actor moves `speed` pixels per movement tick; the player, the
// start animation and the creatures all tick together, in the order the
// level set-up creates them (row by row through the object layer).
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
  int tickMs = 15;        // milliseconds per movement tick (for the creatures' one-second rule)
  bool keepUndo = true;   // take undo snapshots (the solver turns them off)
};

enum class Outcome {
  kPlaying,     // the level goes on
  kComplete,    // the player entered the open gate
  kCaught,      // a creature caught the player
  kLockedGate,  // the player entered the gate with glimmers missing
};
const char* OutcomeName(Outcome o);

enum Direction : int { kNorth = 0, kWest = 1, kSouth = 2, kEast = 3, kNone = 4 };
// 'U' north, 'L' west, 'D' south, 'R' east.
int DirectionOfMove(char move);
char MoveOfDirection(int direction);

class World {
 public:
  World(const MapData& map, Season season, SimOptions options = {});

  // Plays one move of a solution: U, D, L, R press that arrow from the first
  // tick at which the player may move until the player has acted on it (a
  // whole step, a pick-up, a bump or a ride); Z undoes. Returns false when
  // the level had already ended.
  bool Play(char move);
  // Plays a whole move list and then stops; returns the outcome.
  Outcome PlayAll(const std::string& moves);

  Outcome outcome() const { return outcome_; }
  int moves() const { return moves_; }           // completed steps, the score
  int glimmersFound() const { return glimmersFound_; }
  int glimmerTotal() const { return glimmerTotal_; }
  int ticks() const { return tick_; }
  int catches() const { return catches_; }
  // How near a creature came to touching the player, in pixels (large when there are none).
  int closestCall() const { return closest_; }
  int playerTileX() const { return player_.x / kTile; }
  int playerTileY() const { return player_.y / kTile; }
  bool gateLocked() const { return gateLocked_; }
  bool yellowKey() const { return keys_[0]; }
  bool HasKey(int colour) const { return keys_[static_cast<std::size_t>(colour)]; }
  bool HasPotion(int which) const { return potions_[static_cast<std::size_t>(which)]; }  // 0 yellow, 1 red, 2 blue
  Season season() const { return season_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int Tile(int layer, int x, int y) const;
  // One line per move of what happened, when tracing is on.
  void SetTrace(bool on) { trace_ = on; }
  const std::vector<std::string>& trace() const { return traceLines_; }
  // The number of moves at which each glimmer was taken and the key flags were first set.
  const std::vector<int>& glimmerMoments() const { return glimmerMoments_; }
  int yellowKeyMoment() const { return yellowKeyMoment_; }
  // (moves, glimmers found, yellow key held) each time one of them changed,
  // starting with the level's first state: what the tutorial messages watch.
  struct Moment {
    int moves, glimmers;
    bool yellowKey;
    bool operator==(const Moment&) const = default;
  };
  const std::vector<Moment>& timeline() const { return timeline_; }

  // A compact, exact description of the state that matters to the rules
  // (player, items held, creatures, the cells that changed), for the solver.
  std::string Key() const;
  // The creatures still on the level: pixel position and direction.
  struct CreatureView {
    int x, y, dir;
  };
  std::vector<CreatureView> creatures() const;
  // Puts the state described by a Key() of a world of the same level back,
  // with `moves` completed steps. The start animation counts as finished.
  void Restore(const std::string& key, int moves);

 private:
  struct Player {
    int x = 0, y = 0;
    int dir = kNone;
    bool moving = false;
    int frameCount = 0;
    bool pushingRock = false;
    bool glimmerCollected = false;
    bool visible = false;
  };
  struct Npc {
    int x = 0, y = 0;
    int dir = kNone;
    int type = 0;
    int lastCollision = 0;
    bool alive = true;
  };
  struct Snapshot {
    int numKeys, glimmersFound;
    std::array<bool, 4> keys;
    std::array<bool, 3> potions;
    std::array<std::vector<int>, kLayers> cells;
    int playerTile;  // index into the cells, or -1
  };
  struct TakenGlimmer {
    int value, x, y;
  };
  enum class ActorKind { kPlayer, kStartAnimation, kNpc };
  struct ActorRef {
    ActorKind kind;
    int index;
  };

  int Get(int px, int py, int layer) const;
  void Set(int px, int py, int layer, int value);
  void Tick(int control);
  void PlayerTick(int control);
  void Walk(int nearX, int nearY, int dx, int dy);
  bool PlayerBlocked(int px, int py);
  bool NpcBlocked(int px, int py) const;
  void CollectObjectAt(int px, int py);
  void UnlockGate();
  void PushUndo();
  void UndoLastMove();
  void LoseGlimmer();
  void NpcTick(Npc& npc);
  void Turn(Npc& npc) const;
  int Now() const { return 100000 + tick_ * options_.tickMs; }
  void Note(const std::string& line);

  SimOptions options_;
  Season season_;
  int width_, height_;
  std::array<std::vector<int>, kLayers> cells_;
  std::shared_ptr<const std::array<std::vector<int>, kLayers>> initial_;
  Player player_;
  int startFrames_ = 0;
  std::vector<Npc> npcs_;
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
  int catches_ = 0;
  int closest_ = 1 << 20;
  Outcome outcome_ = Outcome::kPlaying;
  bool trace_ = false;
  std::vector<std::string> traceLines_;
  std::vector<int> glimmerMoments_;
  int yellowKeyMoment_ = -1;
  std::vector<Moment> timeline_;
};

}  // namespace levels
