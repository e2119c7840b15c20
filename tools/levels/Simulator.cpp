#include "Simulator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <cstdio>

#include "gameplay/TutorialMessage.h"

namespace levels {

const char* OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::kPlaying: return "gate not reached";
    case Outcome::kComplete: return "complete";
    case Outcome::kCaught: return "caught by a creature";
  }
  return "?";
}

int DirectionOfMove(char move) {
  switch (move) {
    case 'U': return kNorth;
    case 'L': return kWest;
    case 'D': return kSouth;
    case 'R': return kEast;
    default: return kNone;
  }
}

char MoveOfDirection(int direction) {
  static const char moves[] = "ULDR";
  return direction >= 0 && direction < 4 ? moves[direction] : '?';
}

namespace {
constexpr int kDx[4] = {0, -1, 0, 1};
constexpr int kDy[4] = {-1, 0, 1, 0};
// The way back; no direction turns south, as in the game.
int Reverse(int d) {
  static constexpr int kBack[4] = {kSouth, kEast, kNorth, kWest};
  return d >= 0 && d < 4 ? kBack[d] : kSouth;
}
// Creature turning rules by direction (North, West, South, East): first choice, else.
constexpr int kRight[4][2] = {{kEast, kSouth}, {kNorth, kEast}, {kWest, kNorth}, {kSouth, kWest}};
constexpr int kLeft[4][2] = {{kWest, kSouth}, {kSouth, kEast}, {kEast, kNorth}, {kNorth, kWest}};
constexpr int kStartFrames = 10;       // frames of the player's start animation
constexpr int kLogicTickMs = 5;        // the game's logic tick
constexpr int kSparkleDelayMs = 110;   // a sparkle's frame is due when more than this has passed
constexpr int kSparkleFrames = 10;
constexpr int kTouchRepeatMs = 1000;   // a creature hurts once a second at most
constexpr float kHintPause = 300.0f / kLogicTickMs;  // logic ticks of the pause after a tutorial message
constexpr int kEnterRepeatMs = 200;
constexpr long kRestlessPasses = 1'000'000;    // the replay driver presses Enter this often while a message is open

// Game message states (gameplay/GameplayState.h).
constexpr int kStatePlay = 0, kStateLevelComplete = 1, kStateFinalMessage = 2, kStateMissedGlimmer = 3,
              kStateCaught = 4, kStateBestScore = 17;

// Probe pixels of a player at (x, y) stepping `d`.
struct Probes {
  int nearX, nearY, farX, farY, nextX, nextY, rockX, rockY;
};
Probes ProbesFor(int d, int x, int y) {
  switch (d) {
    case kWest: return {x - 1, y, x - 49, y, x - 48, y, x - 48, y};
    case kEast: return {x + 48, y, x + 96, y, x + 48, y, x + 49, y};
    case kNorth: return {x, y - 1, x, y - 49, x, y - 48, x, y - 48};
    default: return {x, y + 48, x, y + 96, x, y + 48, x, y + 48};
  }
}
}  // namespace

World::World(const MapData& map, Season season, SimOptions options)
    : options_(options), season_(season), width_(map.width), height_(map.height), cells_(map.cells) {
  // What the map reader notes: glimmers, the gate's upper tile (sky, then
  // fringe, the last one found) and its entrance.
  for (int layer : {kSky, kFringe})
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (IsLockedGateTop(cells_[layer][static_cast<std::size_t>(y * width_ + x)])) gateTopX_ = x, gateTopY_ = y;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const int v = cells_[kObject][static_cast<std::size_t>(y * width_ + x)];
      if (IsGlimmer(v)) ++glimmerTotal_;
      else if (IsLockedGateEntrance(v)) gateX_ = x, gateY_ = y;
    }
  // The level set-up: the actors row by row; the first start makes the player.
  bool playerMade = false;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      int& v = cells_[kObject][static_cast<std::size_t>(y * width_ + x)];
      if (v == tile::kStart) {
        if (!playerMade) {
          player_.x = x * kTile;
          player_.y = y * kTile;
          actors_.push_back({ActorKind::kPlayer, 0});
          actors_.push_back({ActorKind::kStartAnimation, 0});
          playerMade = true;
        }
        v = 0;
      } else if (v == tile::kTransporterA) {
        hasA_ = true, ax_ = x, ay_ = y;
      } else if (v == tile::kTransporterB) {
        hasB_ = true, bx_ = x, by_ = y;
      } else if (IsCreature(v)) {
        Npc n;
        n.x = x * kTile;
        n.y = y * kTile;
        const int digit = v % 10;
        n.dir = digit == 1 ? kEast : kNorth;
        n.type = digit == 3 ? 5 : digit == 4 ? 6 : 0;
        actors_.push_back({ActorKind::kNpc, static_cast<int>(npcs_.size())});
        npcs_.push_back(n);
        v = 0;
      } else if (IsCritter(v)) {
        v = 0;
      }
    }
  state_ = options_.tutorialState;
  // Frame 0 is the level's start; the game loop runs its logic passes from frame 1.
  clock_ = 100000;
  nextEnterMs_ = clock_;
  const double ticks = static_cast<double>(options_.tickMs) / kLogicTickMs;
  wholePasses_ = static_cast<int>(ticks);
  fraction_ = static_cast<float>(ticks - wholePasses_);
  passes_ = wholePasses_ + (fraction_ > 0 ? 1 : 0);
  pass_ = passes_;
  initial_ = std::make_shared<const std::array<std::vector<int>, kLayers>>(cells_);
}

int World::Tile(int layer, int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return cells_[layer][static_cast<std::size_t>(y * width_ + x)];
}

// Negative pixels count as 0; cells outside the level read 0 and ignore writes.
int World::Get(int px, int py, int layer) const {
  return Tile(layer, std::max(px, 0) / kTile, std::max(py, 0) / kTile);
}

void World::Set(int px, int py, int layer, int value) {
  const int x = std::max(px, 0) / kTile, y = std::max(py, 0) / kTile;
  if (x < width_ && y < height_) cells_[layer][static_cast<std::size_t>(y * width_ + x)] = value;
}

bool World::Inside(int px, int py) const {
  return px >= 0 && py >= 0 && px / kTile < width_ && py / kTile < height_;
}

void World::Note(const std::string& line) {
  if (trace_) traceLines_.push_back("tick " + std::to_string(tick_) + ": " + line);
}

bool World::Play(char move) {
  if (outcome_ != Outcome::kPlaying) return false;
  action_ = move;
  actionDone_ = false;
  // The driver looks again at the pass that ran last: it may press at once.
  Drive();
  while (outcome_ == Outcome::kPlaying && !actionDone_) Pass();
  Settle();
  return true;
}

Outcome World::PlayAll(const std::string& moves) {
  for (char m : moves)
    if (!Play(m)) break;
  return outcome_;
}

void World::Settle() {
  // A player turned back and forth for ever (a transporter landing on the
  // locked gate) never comes to rest; such a level is refused anyway.
  for (long passes = 0; outcome_ == Outcome::kPlaying && (!player_.visible || player_.moving); ++passes) {
    if (passes > kRestlessPasses) throw std::runtime_error("the player never comes to rest");
    Pass();
  }
}

// One logic pass of the play screen, as TPlayingGame::Logic runs it, then
// the replay driver.
void World::Pass() {
  if (++pass_ > passes_) {
    pass_ = 1;
    ++frame_;
    clock_ += options_.tickMs;
  }
  const float delta = pass_ <= wholePasses_ ? 1.0f : fraction_;
  bool skipRest = false;
  RunMessages(skipRest);
  if (outcome_ != Outcome::kPlaying) return;
  if (!skipRest) {
    if (!AnyMessage()) {
      if (pauseOn_) {
        pauseLeft_ -= delta;
        if (pauseLeft_ <= 0) {
          pauseOn_ = false;
          keyDown_ = kNone;  // the key tables are flushed
          enterHit_ = undoHit_ = false;
        }
      }
      // Every actor's movement tick is due once per frame.
      if (!pauseOn_ && frame_ > lastTickFrame_) {
        lastTickFrame_ = frame_;
        Tick(keyDown_);
        if (state_ == kStateLevelComplete) {
          outcome_ = Outcome::kComplete;
          Note("through the gate");
          return;
        }
      }
    }
    if (undoHit_) {
      undoHit_ = false;
      UndoLastMove();
      Note("undo");
    }
  }
  Drive();
}

bool World::AnyMessage() const {
  if (lostOpen_ || missedOpen_) return true;
  for (bool open : tutorialOpen_)
    if (open) return true;
  return false;
}

void World::RunMessages(bool& skipRest) {
  // A message is shown in the pass after the one that made it due; Enter,
  // once pressed, closes the first open message that looks at it.
  auto closes = [this](bool& open) {
    if (!open || !enterHit_) return false;
    enterHit_ = false;
    open = false;
    return true;
  };
  const auto& table = TutorialMessages();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TutorialMessage& m = table[i];
    if (!tutorialOpen_[i] && TutorialMessageDue(m, state_, moves_, glimmersFound_, keys_[0])) {
      tutorialOpen_[i] = true;
      tutorial_.push_back(m.name);
      state_ = m.stateWhenShown;
      Note(std::string("message ") + m.name);
    }
    if (closes(tutorialOpen_[i])) {
      state_ = m.stateAfter;
      pauseOn_ = true;
      pauseLeft_ = kHintPause;
    }
  }
  if (!lostOpen_ && lostGlimmerMessage_ == 1) {
    lostOpen_ = true;
    lostGlimmerMessage_ = -1;
    Note("message: a creature took a glimmer");
  }
  closes(lostOpen_);
  if (!missedOpen_ && state_ == kStateMissedGlimmer) {
    missedOpen_ = true;
    state_ = kStatePlay;
    Note("message: a glimmer is missing");
  }
  closes(missedOpen_);
  if (missedOpen_) {
    skipRest = true;
    return;
  }
  if (state_ == kStateCaught && glimmersFound_ == 0) {
    outcome_ = Outcome::kCaught;
    Note("caught");
  }
}

// The replay driver at the end of a pass (gameplay/Replay.cpp): it lets go
// of a key the player has acted on, closes messages with Enter, and presses
// the action's key once the player stands still and may act.
void World::Drive() {
  if (heldKey_ != kNone && actions_ != actionsAtPress_) {
    keyDown_ = heldKey_ = kNone;
    actionDone_ = true;
  }
  if (undoPressed_ && !undoHit_) {
    undoPressed_ = false;
    actionDone_ = true;
  }
  auto release = [this] {
    if (heldKey_ != kNone) keyDown_ = kNone;
    heldKey_ = kNone;
  };
  if (AnyMessage()) {
    release();
    if (clock_ >= nextEnterMs_) {
      enterHit_ = true;
      nextEnterMs_ = clock_ + kEnterRepeatMs;
    }
    return;
  }
  if (pauseOn_ || !player_.visible || player_.moving || state_ == kStateLevelComplete ||
      tick_ < kStartFrames + options_.startDelay) {
    if (pauseOn_) release();
    return;
  }
  if (undoPressed_ || actionDone_ || action_ == 0) return;
  if (heldKey_ != kNone) {
    keyDown_ = heldKey_;  // pressed again after a flush
    return;
  }
  if (action_ == 'Z') {
    undoHit_ = true;
    undoPressed_ = true;
    return;
  }
  keyDown_ = heldKey_ = DirectionOfMove(action_);
  actionsAtPress_ = actions_;
}

void World::Tick(int control) {
  ++tick_;
  if (tickTrace_) {
    std::string line = "frame " + std::to_string(frame_) + "." + std::to_string(pass_) + " moves " +
                       std::to_string(moves_) + " player " + std::to_string(player_.x) + "," +
                       std::to_string(player_.y) + (player_.moving ? " moving" : "") +
                       (player_.visible ? "" : " hidden");
    for (const Npc& n : npcs_)
      if (n.alive) line += " creature " + std::to_string(n.x) + "," + std::to_string(n.y) + " " + MoveOfDirection(n.dir);
    Note(line);
  }
  // By index: actors added during the tick (sparkles) are visited in it too.
  for (std::size_t i = 0; i < actors_.size(); ++i) {
    const ActorRef a = actors_[i];
    switch (a.kind) {
      case ActorKind::kPlayer: PlayerTick(control); break;
      case ActorKind::kStartAnimation:
        if (startFrames_ < kStartFrames && ++startFrames_ == kStartFrames) {
          player_.visible = true;
          player_.dir = kNone;
          player_.moving = false;
        }
        break;
      case ActorKind::kNpc: {
        Npc& n = npcs_[static_cast<std::size_t>(a.index)];
        if (n.alive) NpcTick(n);
        break;
      }
      case ActorKind::kSparkle: {
        Sparkle& sp = sparkles_[static_cast<std::size_t>(a.index)];
        if (sp.alive) SparkleTick(sp);
        break;
      }
    }
  }
}

void World::PlayerTick(int control) {
  Player& p = player_;
  if (!p.moving && p.visible) {
    if (control != kNone) {
      p.dir = control;
      p.stepDir = control;
      ++actions_;
      p.moving = true;
    } else {
      p.dir = kNone;
    }
  }
  if (p.dir != kNone) Step();
  CollectObjectAt(p.x, p.y);
}

bool World::TryTransporter() {
  Player& p = player_;
  if (!hasA_ || !hasB_) return false;
  const bool horizontal = p.dir == kWest || p.dir == kEast;
  auto onEnd = [&](int tx, int ty) {
    return horizontal ? std::abs(p.x - kTile * tx) < 24 && p.y == kTile * ty
                      : std::abs(p.y - kTile * ty) < 24 && p.x == kTile * tx;
  };
  int ox, oy;
  if (onEnd(ax_, ay_)) ox = bx_, oy = by_;
  else if (onEnd(bx_, by_)) ox = ax_, oy = ay_;
  else return false;
  // The landing tile is not tested for walls; it is kept inside the level.
  const int lx = std::clamp(ox + kDx[p.dir], 0, std::max(width_ - 1, 0));
  const int ly = std::clamp(oy + kDy[p.dir], 0, std::max(height_ - 1, 0));
  Note("transported to (" + std::to_string(lx) + ", " + std::to_string(ly) + ")");
  p.x = lx * kTile;
  p.y = ly * kTile;
  p.dir = kNone;
  p.moving = false;
  p.frameCount = 0;
  return true;
}

void World::Step() {
  Player& p = player_;
  const int d = p.dir;
  const Probes pr = ProbesFor(d, p.x, p.y);
  const int nearObject = Get(pr.nearX, pr.nearY, kObject);

  // A: the glimmer ahead is taken from here; the player stays.
  if (IsGlimmer(nearObject)) {
    PushUndo();
    taken_.push_front({nearObject, std::max(pr.nearX, 0) / kTile, std::max(pr.nearY, 0) / kTile});
    p.glimmerCollected = true;
    ++glimmersFound_;
    sparkles_.push_back({pr.nextX, pr.nextY, clock_, 0, true});
    actors_.push_back({ActorKind::kSparkle, static_cast<int>(sparkles_.size()) - 1});
    Set(pr.nearX, pr.nearY, kObject, 0);
    p.moving = false;
    Note("glimmer " + std::to_string(glimmersFound_) + " of " + std::to_string(glimmerTotal_));
    UnlockGate();
    return;
  }

  // B: a transporter end sends the player beside the other end.
  if (TryTransporter()) return;

  // C: a rock ahead moves when the tile beyond is inside the level and free
  // of objects and walls (fire is fine). The push starts in this tick; the
  // player walks from the next.
  if (nearObject == tile::kRock && !p.pushingRock) {
    const int farFringe = Get(pr.farX, pr.farY, kFringe);
    if (!Inside(pr.farX, pr.farY) || Get(pr.farX, pr.farY, kObject) != 0 ||
        (farFringe != 0 && farFringe != tile::kFire)) {
      p.moving = false;
      return;
    }
    p.pushingRock = true;
    PushUndo();
    Set(pr.rockX, pr.rockY, kObject, 0);
    p.moving = true;
    Note("push");
    return;
  }

  // D: walk, if the next tile lets the player in. A step never leaves the level.
  const bool blocked = PlayerBlocked(pr.nearX, pr.nearY);
  const bool wet = IsWater(Get(pr.nearX, pr.nearY, kBase));
  const bool walkable = (Inside(pr.nearX, pr.nearY) || p.frameCount > 0) &&
                        ((!blocked && !wet) || p.pushingRock || (potions_[2] && wet) ||
                         (!blocked && season_ == Season::kWinter));
  if (!walkable) {
    p.moving = false;
    p.frameCount = 0;
    p.dir = kNone;
    return;
  }
  if (p.frameCount == 0 && !p.pushingRock && !p.glimmerCollected && !p.gateBounce) PushUndo();
  const int s = options_.speed;
  p.x += kDx[d] * s;
  p.y += kDy[d] * s;
  p.frameCount += s;
  if (d == kWest && p.x < 0) p.x = 0;
  if (d == kEast && p.x > (width_ - 1) * kTile) p.x = (width_ - 1) * kTile;
  if (d == kNorth && p.y < 0) p.y = 0;
  if (d == kSouth && p.y > (height_ - 1) * kTile) p.y = (height_ - 1) * kTile;
  if (p.frameCount >= kTile) FinishStep(d);
}

void World::FinishStep(int d) {
  Player& p = player_;
  p.glimmerCollected = false;
  // The walk back from the locked gate is not a move of the player's.
  if (!p.gateBounce) ++moves_;
  p.gateBounce = false;
  p.dir = kNone;
  p.moving = false;
  // Steps are whole tiles; put the player exactly on the grid.
  p.x = (p.x + kTile / 2) / kTile * kTile;
  p.y = (p.y + kTile / 2) / kTile * kTile;
  if (p.pushingRock) {
    // The rock settles in the tile beyond the player's new position.
    const Probes pr = ProbesFor(d, p.x, p.y);
    if (IsWater(Get(pr.nextX, pr.nextY, kBase)) && season_ != Season::kWinter) {
      Set(pr.nextX, pr.nextY, kBase, tile::kSunkRock);
      Note("rock sinks");
    } else if (Get(pr.nextX, pr.nextY, kFringe) == tile::kFire) {
      Set(pr.nextX, pr.nextY, kFringe, 0);
      Set(pr.nextX, pr.nextY, kObject, tile::kRock);
      Note("rock puts out a fire");
    } else {
      Set(pr.nextX, pr.nextY, kObject, tile::kRock);
    }
    p.pushingRock = false;
  }
  p.frameCount = 0;
}

bool World::PlayerBlocked(int px, int py) {
  int v = Get(px, py, kFringe);
  if (v == tile::kFire && potions_[1]) v = 0;
  // Door groups in the order the game tries them: yellow, red, orange, purple.
  static constexpr int kOrder[4] = {0, 2, 1, 3};
  for (int colour : kOrder) {
    const int a = 281 + colour, b = 213 + colour, c = 233 + colour;
    if ((v == a || v == b || v == c) && keys_[static_cast<std::size_t>(colour)]) {
      if (v == c) {
        const int base = Get(px, py, kBase);
        if (base == 1) Set(px, py, kBase, 254);
        else if (base == 2) Set(px, py, kBase, 255);
      }
      Set(px, py, kFringe, 0);
      Note(std::string(ColourName(colour)) + " door opens");
      v = 0;
    }
  }
  return v != 0;
}

void World::CollectObjectAt(int px, int py) {
  const int v = Get(px, py, kObject);
  switch (v) {
    case 0:
    case tile::kTransporterA:
    case tile::kTransporterB: return;
    case tile::kYellowPotion: potions_[0] = true; Note("yellow potion"); break;
    case tile::kRedPotion: potions_[1] = true; Note("red potion"); break;
    case tile::kBluePotion: potions_[2] = true; Note("blue potion"); break;
    case tile::kYellowKey:
    case tile::kOrangeKey:
    case tile::kRedKey:
    case tile::kPurpleKey:
      keys_[static_cast<std::size_t>(KeyColour(v))] = true;
      ++numKeys_;
      Note(std::string(ColourName(KeyColour(v))) + " key");
      break;
    case tile::kGateOpenA:
    case tile::kGateLockedA:
    case tile::kGateOpenB:
    case tile::kGateLockedB: {
      if (glimmersFound_ == glimmerTotal_) {
        if (state_ != kStateBestScore && state_ != kStateFinalMessage) state_ = kStateLevelComplete;
        return;
      }
      // The gate turns the player back to the tile it came from: mid-step the
      // step is turned round, at a step's end a whole step is walked back. The
      // step into the gate has counted (when it ended there) and the way back
      // counts nothing, so the score never goes down.
      state_ = kStateMissedGlimmer;
      Player& p = player_;
      const int back = Reverse(p.frameCount > 0 ? p.dir : p.stepDir);
      p.frameCount = p.frameCount > 0 ? kTile - p.frameCount : 0;
      p.dir = back;
      p.stepDir = back;
      p.moving = true;
      p.gateBounce = true;
      ++gateBounces_;
      Note("the gate is still locked");
      return;
    }
    default: break;
  }
  Set(px, py, kObject, 0);
}

void World::UnlockGate() {
  if (glimmersFound_ != glimmerTotal_ || !gateLocked_) return;
  if (gateTopX_ >= 0)
    for (int layer : {kSky, kFringe}) {
      int& t = cells_[layer][static_cast<std::size_t>(gateTopY_ * width_ + gateTopX_)];
      if (t == tile::kGateTopLockedA) t = tile::kGateTopOpenA;
      else if (t == tile::kGateTopLockedB) t = tile::kGateTopOpenB;
    }
  if (gateX_ >= 0) {
    int& e = cells_[kObject][static_cast<std::size_t>(gateY_ * width_ + gateX_)];
    if (e == tile::kGateLockedA) e = tile::kGateOpenA;
    else if (e == tile::kGateLockedB) e = tile::kGateOpenB;
  }
  gateLocked_ = false;
  Note("the gate opens");
}

void World::PushUndo() {
  if (!options_.keepUndo) return;
  Snapshot s{numKeys_, glimmersFound_, keys_, potions_, cells_, -1, 0};
  const int tx = player_.x / kTile, ty = player_.y / kTile;
  if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) {
    s.playerCell = ty * width_ + tx;
    int& marked = s.cells[kObject][static_cast<std::size_t>(s.playerCell)];
    s.underPlayer = marked;
    marked = tile::kStart;
  }
  undo_.push_front(std::move(s));
  if (undo_.size() > 10) undo_.pop_back();
}

void World::UndoLastMove() {
  if (undo_.empty()) return;
  Snapshot s = std::move(undo_.front());
  undo_.pop_front();
  numKeys_ = s.numKeys;
  glimmersFound_ = s.glimmersFound;
  keys_ = s.keys;
  potions_ = s.potions;
  cells_ = std::move(s.cells);
  // The player goes back to the marked tile, searched column by column; the
  // mark gives back what it covered.
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y) {
      int& v = cells_[kObject][static_cast<std::size_t>(y * width_ + x)];
      if (v == tile::kStart) {
        player_.x = x * kTile;
        player_.y = y * kTile;
        v = s.underPlayer;
      }
    }
  EndStep();
}

void World::EndStep() {
  // A step, push or push-back in progress ends where the player stands.
  player_.moving = false;
  player_.frameCount = 0;
  player_.dir = kNone;
  player_.glimmerCollected = false;
  player_.gateBounce = false;
  player_.pushingRock = false;
}

void World::LoseGlimmer() {
  const int n = glimmersFound_ - 1;
  UndoLastMove();
  if (!taken_.empty()) {
    const TakenGlimmer g = taken_.front();
    taken_.pop_front();
    cells_[kObject][static_cast<std::size_t>(g.y * width_ + g.x)] = g.value;
    if (lostGlimmerMessage_ == 0) lostGlimmerMessage_ = 1;
  }
  undo_.clear();
  glimmersFound_ = n;
}

void World::SparkleTick(Sparkle& s) {
  if (clock_ <= s.last + kSparkleDelayMs) return;
  s.last = clock_;
  if (++s.frame < kSparkleFrames) return;
  // A glimmer put back while the sparkle played (an undo) is taken again.
  const int v = Get(s.x, s.y, kObject);
  if (IsGlimmer(v)) {
    ++glimmersFound_;
    Set(s.x, s.y, kObject, 0);
    Note("the sparkle takes its glimmer again");
  }
  s.alive = false;
}

void World::Turn(Npc& n) const {
  if (n.type == 5 || n.type == 6) {
    const int* choice = n.type == 5 ? kRight[n.dir] : kLeft[n.dir];
    const int d = choice[0];
    const int px = d == kWest ? n.x - 2 : d == kEast ? n.x + 48 : n.x;
    const int py = d == kNorth ? n.y - 2 : d == kSouth ? n.y + 48 : n.y;
    n.dir = Get(px, py, kFringe) != 0 || Get(px, py, kObject) == tile::kRock ? choice[1] : d;
  } else {
    n.dir = Reverse(n.dir);
  }
}

void World::NpcTick(Npc& n) {
  if (n.dir == kNone) return;
  const int d = n.dir;
  const int ox = d == kWest ? n.x - 2 : d == kEast ? n.x + 48 : n.x;
  const int oy = d == kNorth ? n.y - 2 : d == kSouth ? n.y + 48 : n.y;
  // Walls, doors and fire (creatures never open or pass them), rocks, water.
  if (Get(ox, oy, kFringe) != 0 || Get(ox, oy, kObject) == tile::kRock || IsWater(Get(ox, oy, kBase))) {
    Turn(n);
    return;
  }
  const int tx = n.x + 2 * kDx[d], ty = n.y + 2 * kDy[d];
  // The gap along one axis while the other already overlaps, as the touch test sees it.
  const int gx = std::abs(tx - player_.x) - 47, gy = std::abs(ty - player_.y) - 47;
  const bool horizontal = d == kWest || d == kEast;
  if (horizontal ? gy < 0 : gx < 0) closest_ = std::min(closest_, horizontal ? gx : gy);
  if (std::abs(tx - player_.x) < 47 && std::abs(ty - player_.y) < 47 && n.lastCollision + kTouchRepeatMs < clock_) {
    n.lastCollision = clock_;
    if (potions_[0]) {
      n.dir = kNone;
      Note("a creature stops");
      return;
    }
    Turn(n);
    ++catches_;
    if (glimmersFound_ != 0) {
      Note("a creature takes a glimmer");
      LoseGlimmer();
      n.alive = false;
    } else {
      Note("caught");
      state_ = kStateCaught;
    }
    return;
  }
  const int s = options_.speed;
  n.x += kDx[d] * s;
  n.y += kDy[d] * s;
  const int maxX = width_ * kTile - kTile, maxY = height_ * kTile - kTile;
  bool clamped = false;
  if (d == kWest && n.x < 0) n.x = 0, clamped = true;
  if (d == kEast && n.x > maxX) n.x = maxX, clamped = true;
  if (d == kNorth && n.y < 0) n.y = 0, clamped = true;
  if (d == kSouth && n.y > maxY) n.y = maxY, clamped = true;
  if (clamped) Turn(n);
}

std::vector<World::CreatureView> World::creatures() const {
  std::vector<CreatureView> out;
  for (const Npc& n : npcs_)
    if (n.alive) out.push_back({n.x, n.y, n.dir});
  return out;
}

std::string World::Key() const {
  std::string k;
  auto put = [&k](int v) {
    const auto u = static_cast<std::uint32_t>(v);
    k.append(reinterpret_cast<const char*>(&u), sizeof u);
  };
  put(player_.x);
  put(player_.y);
  int flags = gateLocked_ ? 1 : 0;
  for (std::size_t i = 0; i < 4; ++i) flags |= keys_[i] ? 2 << i : 0;
  for (std::size_t i = 0; i < 3; ++i) flags |= potions_[i] ? 32 << i : 0;
  put(flags);
  put(glimmersFound_);
  put(numKeys_);
  for (const Npc& n : npcs_) {
    put(n.alive ? n.x : -1);
    put(n.alive ? n.y : -1);
    put(n.alive ? n.dir : -1);
  }
  for (int layer = 0; layer < kLayers; ++layer)
    for (std::size_t i = 0; i < cells_[layer].size(); ++i)
      if (cells_[layer][i] != (*initial_)[static_cast<std::size_t>(layer)][i]) {
        put(static_cast<int>(i) * kLayers + layer);
        put(cells_[layer][i]);
      }
  return k;
}

void World::Restore(const std::string& key, int moves) {
  std::size_t at = 0;
  auto get = [&]() {
    std::uint32_t u = 0;
    std::memcpy(&u, key.data() + at, sizeof u);
    at += sizeof u;
    return static_cast<int>(u);
  };
  cells_ = *initial_;
  player_ = Player{};
  player_.x = get();
  player_.y = get();
  player_.visible = true;
  startFrames_ = kStartFrames;
  if (tick_ < kStartFrames + options_.startDelay) tick_ = kStartFrames + options_.startDelay;
  const int flags = get();
  gateLocked_ = flags & 1;
  for (std::size_t i = 0; i < 4; ++i) keys_[i] = flags & (2 << i);
  for (std::size_t i = 0; i < 3; ++i) potions_[i] = flags & (32 << i);
  glimmersFound_ = get();
  numKeys_ = get();
  for (Npc& n : npcs_) {
    const int x = get(), y = get(), d = get();
    n.alive = d != -1;
    if (n.alive) n.x = x, n.y = y, n.dir = d;
  }
  while (at < key.size()) {
    const int where = get();
    const int value = get();
    cells_[static_cast<std::size_t>(where % kLayers)][static_cast<std::size_t>(where / kLayers)] = value;
  }
  moves_ = moves;
  outcome_ = Outcome::kPlaying;
  state_ = kStatePlay;
  tutorialOpen_ = {};
  lostOpen_ = missedOpen_ = pauseOn_ = enterHit_ = undoHit_ = undoPressed_ = false;
  keyDown_ = heldKey_ = kNone;
  action_ = 0;
  actionDone_ = true;
  pass_ = passes_;
  lastTickFrame_ = frame_;
  undo_.clear();
  taken_.clear();
  for (Sparkle& s : sparkles_) s.alive = false;
}

}  // namespace levels
