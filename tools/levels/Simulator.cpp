#include "Simulator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace levels {

const char* OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::kPlaying: return "gate not reached";
    case Outcome::kComplete: return "complete";
    case Outcome::kCaught: return "caught by a creature";
    case Outcome::kLockedGate: return "entered the gate with glimmers missing";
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
constexpr int kReverse[4] = {kSouth, kEast, kNorth, kWest};
// Creature turning rules by direction (North, West, South, East): first choice, else.
constexpr int kRight[4][2] = {{kEast, kSouth}, {kNorth, kEast}, {kWest, kNorth}, {kSouth, kWest}};
constexpr int kLeft[4][2] = {{kWest, kSouth}, {kSouth, kEast}, {kEast, kNorth}, {kNorth, kWest}};
constexpr int kStartFrames = 10;  // frames of the player's start animation
}  // namespace

World::World(const MapData& map, Season season, SimOptions options)
    : options_(options), season_(season), width_(map.width), height_(map.height), cells_(map.cells) {
  // The level set-up: glimmers, gate, transporters, then the actors row by row.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const int v = cells_[kObject][static_cast<std::size_t>(y * width_ + x)];
      if (IsGlimmer(v)) ++glimmerTotal_;
      if (IsLockedGateEntrance(v)) gateX_ = x, gateY_ = y;
      for (int layer : {kSky, kFringe})
        if (IsLockedGateTop(cells_[layer][static_cast<std::size_t>(y * width_ + x)])) gateTopX_ = x, gateTopY_ = y;
    }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      int& v = cells_[kObject][static_cast<std::size_t>(y * width_ + x)];
      if (v == tile::kStart) {
        player_.x = x * kTile;
        player_.y = y * kTile;
        actors_.push_back({ActorKind::kPlayer, 0});
        actors_.push_back({ActorKind::kStartAnimation, 0});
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
  timeline_.push_back({0, 0, false});
  initial_ = std::make_shared<const std::array<std::vector<int>, kLayers>>(cells_);
}

int World::Tile(int layer, int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return cells_[layer][static_cast<std::size_t>(y * width_ + x)];
}

int World::Get(int px, int py, int layer) const {
  return Tile(layer, std::max(px, 0) / kTile, std::max(py, 0) / kTile);
}

void World::Set(int px, int py, int layer, int value) {
  const int x = std::max(px, 0) / kTile, y = std::max(py, 0) / kTile;
  if (x < width_ && y < height_) cells_[layer][static_cast<std::size_t>(y * width_ + x)] = value;
}

void World::Note(const std::string& line) {
  if (trace_) traceLines_.push_back("tick " + std::to_string(tick_) + ": " + line);
}

bool World::Play(char move) {
  if (outcome_ != Outcome::kPlaying) return false;
  if (move == 'Z') {
    UndoLastMove();
    Note("undo");
    return true;
  }
  const int control = DirectionOfMove(move);
  // Wait until the player may read the controls.
  while (outcome_ == Outcome::kPlaying &&
         (!player_.visible || player_.moving || tick_ < kStartFrames + options_.startDelay))
    Tick(kNone);
  if (outcome_ != Outcome::kPlaying) return false;
  Tick(control);
  while (outcome_ == Outcome::kPlaying && player_.moving) Tick(control);
  return true;
}

Outcome World::PlayAll(const std::string& moves) {
  for (char m : moves)
    if (!Play(m)) break;
  return outcome_;
}

void World::Tick(int control) {
  ++tick_;
  for (std::size_t i = 0; i < actors_.size() && outcome_ == Outcome::kPlaying; ++i) {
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
    }
  }
  const Moment now{moves_, glimmersFound_, keys_[0]};
  if (!(timeline_.back() == now)) timeline_.push_back(now);
}

void World::PlayerTick(int control) {
  Player& p = player_;
  if (!p.moving && p.visible) {
    if (control != kNone) {
      p.dir = control;
      p.moving = true;
    } else {
      p.dir = kNone;
    }
  }
  if (p.dir != kNone) {
    const int d = p.dir;
    const int dx = kDx[d], dy = kDy[d];
    // Probe points: "near" lies in the neighbouring tile, "far" in the one beyond.
    const int nearX = d == kWest ? p.x - 1 : d == kEast ? p.x + 48 : p.x;
    const int nearY = d == kNorth ? p.y - 1 : d == kSouth ? p.y + 48 : p.y;
    const int farX = d == kWest ? p.x - 49 : d == kEast ? p.x + 96 : p.x;
    const int farY = d == kNorth ? p.y - 49 : d == kSouth ? p.y + 96 : p.y;
    const int nearObject = Get(nearX, nearY, kObject);
    const bool horizontal = d == kWest || d == kEast;
    auto onEnd = [&](int tx, int ty) {
      return horizontal ? std::abs(p.x - kTile * tx) < 24 && p.y == kTile * ty
                        : std::abs(p.y - kTile * ty) < 24 && p.x == kTile * tx;
    };
    if (IsGlimmer(nearObject)) {
      // A: the glimmer ahead is taken from here; the player stays.
      PushUndo();
      taken_.push_front({nearObject, std::max(nearX, 0) / kTile, std::max(nearY, 0) / kTile});
      p.glimmerCollected = true;
      ++glimmersFound_;
      glimmerMoments_.push_back(moves_);
      Set(nearX, nearY, kObject, 0);
      p.moving = false;
      Note("glimmer " + std::to_string(glimmersFound_) + " of " + std::to_string(glimmerTotal_));
      UnlockGate();
    } else if (hasA_ && hasB_ && (onEnd(ax_, ay_) || onEnd(bx_, by_))) {
      // B: a transporter end sends the player beside the other end.
      const bool fromA = onEnd(ax_, ay_);
      const int ox = fromA ? bx_ : ax_, oy = fromA ? by_ : ay_;
      p.x = kTile * (ox + dx);
      p.y = kTile * (oy + dy);
      p.dir = kNone;
      p.moving = false;
      p.frameCount = 0;
      Note(std::string("transported from end ") + (fromA ? "A" : "B"));
    } else if (nearObject == tile::kRock) {
      // C: a rock ahead moves when the tile beyond is free of objects and walls (fire is fine).
      const int farFringe = Get(farX, farY, kFringe);
      if (Get(farX, farY, kObject) == 0 && (farFringe == 0 || farFringe == tile::kFire)) {
        p.pushingRock = true;
        PushUndo();
        const int clearX = d == kWest ? p.x - 48 : d == kEast ? p.x + 49 : p.x;
        const int clearY = d == kNorth ? p.y - 48 : d == kSouth ? p.y + 48 : p.y;
        Set(clearX, clearY, kObject, 0);
        p.moving = true;
        Walk(nearX, nearY, dx, dy);
      } else {
        p.moving = false;
      }
    } else {
      Walk(nearX, nearY, dx, dy);
    }
  }
  CollectObjectAt(p.x, p.y);
}

void World::Walk(int nearX, int nearY, int dx, int dy) {
  Player& p = player_;
  const bool blocked = PlayerBlocked(nearX, nearY);
  const bool wet = IsWater(Get(nearX, nearY, kBase));
  const bool walkable = (!blocked && !wet) || p.pushingRock || (potions_[2] && wet) ||
                        (!blocked && season_ == Season::kWinter);
  if (!walkable) {
    p.moving = false;
    p.frameCount = 0;
    p.dir = kNone;
    return;
  }
  if (p.frameCount == 0 && !p.pushingRock && !p.glimmerCollected) PushUndo();
  const int s = options_.speed;
  p.x += dx * s;
  p.y += dy * s;
  p.frameCount += s;
  p.x = std::clamp(p.x, 0, (width_ - 1) * kTile);
  p.y = std::clamp(p.y, 0, (height_ - 1) * kTile);
  if (p.frameCount != kTile) return;
  p.glimmerCollected = false;
  ++moves_;
  const int d = p.dir;
  p.dir = kNone;
  p.moving = false;
  if (p.pushingRock) {
    // The rock settles in the tile beyond the player's new position.
    const int rx = p.x + kDx[d] * kTile, ry = p.y + kDy[d] * kTile;
    if (IsWater(Get(rx, ry, kBase)) && season_ != Season::kWinter) {
      Set(rx, ry, kBase, tile::kSunkRock);
      Note("rock sinks");
    } else if (Get(rx, ry, kFringe) == tile::kFire) {
      Set(rx, ry, kFringe, 0);
      Set(rx, ry, kObject, tile::kRock);
      Note("rock puts out a fire");
    } else {
      Set(rx, ry, kObject, tile::kRock);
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

bool World::NpcBlocked(int px, int py) const { return Get(px, py, kFringe) != 0; }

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
      if (v == tile::kYellowKey && yellowKeyMoment_ < 0) yellowKeyMoment_ = moves_;
      keys_[static_cast<std::size_t>(KeyColour(v))] = true;
      ++numKeys_;
      Note(std::string(ColourName(KeyColour(v))) + " key");
      break;
    case tile::kGateOpenA:
    case tile::kGateLockedA:
    case tile::kGateOpenB:
    case tile::kGateLockedB:
      if (glimmersFound_ == glimmerTotal_) {
        outcome_ = Outcome::kComplete;
        Note("through the gate");
      } else {
        // The game turns the player back and takes the step off the score until it is walked back.
        outcome_ = Outcome::kLockedGate;
        --moves_;
        Note("the gate is still locked");
      }
      return;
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
      if (t == tile::kGateTopLockedB) t = tile::kGateTopOpenB;
    }
  if (gateX_ >= 0) {
    int& e = cells_[kObject][static_cast<std::size_t>(gateY_ * width_ + gateX_)];
    if (e == tile::kGateLockedA) e = tile::kGateOpenA;
    if (e == tile::kGateLockedB) e = tile::kGateOpenB;
  }
  gateLocked_ = false;
  Note("the gate opens");
}

void World::PushUndo() {
  if (!options_.keepUndo) return;
  Snapshot s{numKeys_, glimmersFound_, keys_, potions_, cells_, -1};
  const int tx = player_.x / kTile, ty = player_.y / kTile;
  if (tx < width_ && ty < height_) {
    s.playerTile = ty * width_ + tx;
    s.cells[kObject][static_cast<std::size_t>(s.playerTile)] = tile::kStart;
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
  // The player goes back to the marked tile, searched column by column.
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y) {
      int& v = cells_[kObject][static_cast<std::size_t>(y * width_ + x)];
      if (v == tile::kStart) {
        player_.x = x * kTile;
        player_.y = y * kTile;
        v = 0;
      }
    }
  // An undo ends the step in progress.
  player_.moving = false;
  player_.frameCount = 0;
  player_.dir = kNone;
  player_.glimmerCollected = false;
  player_.pushingRock = false;
}

void World::LoseGlimmer() {
  const int n = glimmersFound_ - 1;
  UndoLastMove();
  if (!taken_.empty()) {
    const TakenGlimmer g = taken_.front();
    taken_.pop_front();
    cells_[kObject][static_cast<std::size_t>(g.y * width_ + g.x)] = g.value;
  }
  undo_.clear();
  glimmersFound_ = n;
}

void World::Turn(Npc& n) const {
  if (n.dir == kNone) return;
  if (n.type == 5 || n.type == 6) {
    const int* choice = n.type == 5 ? kRight[n.dir] : kLeft[n.dir];
    const int d = choice[0];
    const int px = d == kWest ? n.x - 2 : d == kEast ? n.x + 48 : n.x;
    const int py = d == kNorth ? n.y - 2 : d == kSouth ? n.y + 48 : n.y;
    n.dir = NpcBlocked(px, py) || Get(px, py, kObject) == tile::kRock ? choice[1] : d;
  } else {
    n.dir = kReverse[n.dir];
  }
}

void World::NpcTick(Npc& n) {
  if (n.dir == kNone) return;
  const int d = n.dir;
  const int ox = d == kWest ? n.x - 2 : d == kEast ? n.x + 48 : n.x;
  const int oy = d == kNorth ? n.y - 2 : d == kSouth ? n.y + 48 : n.y;
  if (NpcBlocked(ox, oy) || Get(ox, oy, kObject) == tile::kRock || IsWater(Get(ox, oy, kBase))) {
    Turn(n);
    return;
  }
  const int tx = n.x + 2 * kDx[d], ty = n.y + 2 * kDy[d];
  // The gap along one axis while the other already overlaps, as the touch test sees it.
  const int gx = std::abs(tx - player_.x) - 47, gy = std::abs(ty - player_.y) - 47;
  const bool horizontal = d == kWest || d == kEast;
  if (horizontal ? gy < 0 : gx < 0) closest_ = std::min(closest_, horizontal ? gx : gy);
  if (std::abs(tx - player_.x) < 47 && std::abs(ty - player_.y) < 47 && n.lastCollision + 1000 < Now()) {
    n.lastCollision = Now();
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
    }
    outcome_ = Outcome::kCaught;
    return;
  }
  const int s = options_.speed;
  n.x += kDx[d] * s;
  n.y += kDy[d] * s;
  const int maxX = width_ * kTile - kTile, maxY = height_ * kTile - kTile;
  if (n.x < 0 || n.y < 0 || n.x > maxX || n.y > maxY) {
    n.x = std::clamp(n.x, 0, maxX);
    n.y = std::clamp(n.y, 0, maxY);
    Turn(n);
  }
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
  undo_.clear();
  taken_.clear();
}

}  // namespace levels
