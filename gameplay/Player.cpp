/*
 * Moves the player one 48-pixel tile per step and applies what each step meets. UpdateKeys reads a
 * direction only between steps; Step then probes the next tile through ProbesFor and, in a fixed
 * order, takes a glimmer, rides a transporter, starts a rock push or walks. FinishStep snaps the
 * player to the grid, counts the move and lays a pushed rock down. CollectObjectAt runs on every
 * movement tick at the player's corner, picking up items or bouncing the player off a locked gate.
 * All of these read and write the shared map and the collected-item flags, which IsTileBlocked
 * also uses to decide where the player may pass.
 */
#include "gameplay/Player.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameSound.h"
#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GlimmerActor.h"
#include "gameplay/MapDraw.h"
#include "gameplay/MousePointerNew.h"
#include "gameplay/MoveableObject.h"
#include "gameplay/Undo.h"
#include "core/Game.h"
#include "gfx/Particle.h"
#include "readers/Manifest.h"

namespace {

// Tile size in pixels: positions are pixels, and the tile index is pixel / 48.
constexpr int kStep = 48;
constexpr int kKeyWest = 37, kKeyNorth = 38, kKeyEast = 39, kKeySouth = 40;

// The arrow keys, or W, A, S, D as the left hand's arrows.
bool Steers(int arrow, int letter) { return GameKeyDown(arrow) || GameKeyDown(letter); }

// The sign test comes first because integer division truncates toward zero: px = -1 gives -1 / 48
// = 0 and would otherwise pass as tile 0.
bool InsideLevel(int px, int py) {
  return px >= 0 && py >= 0 && px / kStep < iMapWidth && py / kStep < iMapHeight;
}

// Any other value, NO_DIRECTION included, reverses to SOUTH.
int Reverse(int direction) {
  switch (direction) {
    case NORTH: return SOUTH;
    case SOUTH: return NORTH;
    case WEST: return EAST;
    case EAST: return WEST;
    default: return SOUTH;
  }
}

// Footprint image frame for each direction; SOUTH and any other value use frame 3.
int FootprintFrame(int direction) {
  switch (direction) {
    case WEST: return 1;
    case EAST: return 2;
    case NORTH: return 0;
    default: return 3;
  }
}

// An item's sparkle burst at its icon on the heads-up display.
void ItemBurst(const char* settingsKey) {
  // The burst appears at the position given by values 1 and 2 of the settings entry.
  EmitParticleBurst(ManifestInt(settingsKey, 1), ManifestInt(settingsKey, 2), FindBankImage("Particle1"), 40, -5);
}

}  // namespace

// Coordinates are truncated to whole pixels. Example, heading EAST from x = 96 (tile 2): near 144
// is tile 3 and far 192 is tile 4. Heading WEST from 96: near 95 is tile 1 and far 47 is tile 0.
// Only dx and dy do not depend on the position.
StepProbes ProbesFor(int direction, float fx, float fy) {
  const int x = static_cast<int>(fx), y = static_cast<int>(fy);
  switch (direction) {
    case WEST: return {x - 1, y, x - 49, y, x - 48, y, x - 2, y, x - 48, y, -1, 0};
    case EAST: return {x + 48, y, x + 96, y, x + 48, y, x + 48, y, x + 49, y, 1, 0};
    case NORTH: return {x, y - 1, x, y - 49, x, y - 48, x, y - 2, x, y - 48, 0, -1};
    default: return {x, y + 48, x, y + 96, x, y + 48, x, y + 48, x, y + 48, 0, 1};
  }
}

// Frame 24 is the first south-facing frame in UpdateFrames' rows of eight. iSpeed and iNewSpeed
// start equal, so the first step uses the given speed.
std::shared_ptr<Player> Player::Create(platform::TexturePtr image, float px, float py, int direction, int speed) {
  auto p = std::make_shared<Player>();
  p->Visual = std::move(image);
  p->x = px;
  p->y = py;
  p->Direction = direction;
  p->Frame = 24;
  p->FrameCount = 0;
  p->FrameTimer = 10;
  p->FrameCurrent = 0;
  p->iFrameLoop = 0;
  p->iSpeed = p->iNewSpeed = speed;
  p->bVisible = false;
  p->Name = "player";
  Actors.Add(p);
  CurrentPlayer = p;
  return p;
}

// The order keys, frames, camera lets the frame and the view follow this tick's movement.
void Player::Update() {
  Idle = 1;
  UpdateKeys();
  UpdateFrames();
  UpdateCamera();
}

// The rows of frames start at 0 for WEST, 8 for EAST, 16 for NORTH and 24 for SOUTH. With
// NO_DIRECTION the last frame stays.
void Player::UpdateFrames() {
  switch (Direction) {
    case WEST: Frame = FrameCurrent; break;
    case EAST: Frame = FrameCurrent + 8; break;
    case NORTH: Frame = FrameCurrent + 16; break;
    case SOUTH: Frame = FrameCurrent + 24; break;
    default: break;
  }
}

void Player::UpdateCamera() {
  const float w = static_cast<float>(ScreenWidth), h = static_cast<float>(ScreenHeight);
  // Centres the view on the tile (x + 24), then keeps it inside the map. Example: screen width
  // 800, map 20 tiles (960 px), x = 600: 624 - 400 = 224, which is clamped to 960 - 800 = 160.
  fScrollX = std::min(std::max(x + 24 - w / 2, 0.0f), static_cast<float>(iMapWidth * kStep) - w);
  fScrollY = std::min(std::max(y + 48 - h / 2, 0.0f), static_cast<float>(iMapHeight * kStep) - h);
  // The particle lists draw footprints with the game object's scroll offset.
  if (Game) {
    Game->ScrollX = fScrollX;
    Game->ScrollY = fScrollY;
  }
}

void Player::UpdateKeys() {
  // A new speed takes effect only between steps, so a step never changes pace halfway.
  if (FrameCount == 0) iSpeed = iNewSpeed;
  if (!MovementTickDue()) return;
  UpdatePointerDirection();
  // A direction is read only between steps and while the player is visible. The checks run West,
  // East, North, South, so when two are held the earlier one wins.
  if (!m_Moving && bVisible) {
    int chosen = NO_DIRECTION;
    if (Steers(kKeyWest, 'A') || PointerWantsWest()) chosen = WEST;
    else if (Steers(kKeyEast, 'D') || PointerWantsEast()) chosen = EAST;
    else if (Steers(kKeyNorth, 'W') || PointerWantsNorth()) chosen = NORTH;
    else if (Steers(kKeySouth, 'S') || PointerWantsSouth()) chosen = SOUTH;
    if (chosen != NO_DIRECTION) {
      Direction = chosen;
      iStepDirection = chosen;
      // The action counts even if Step then refuses the move.
      ++iActions;
      FrameCurrent = 0;
      m_Moving = true;
      // In winter each started step leaves a footprint at the tile centre, facing the chosen way.
      if (iSeason == kWinter)
        MakeWinterFootprint(static_cast<int>(x + 24), static_cast<int>(y + 24), FootprintFrame(chosen));
    } else {
      Direction = NO_DIRECTION;
    }
  }
  // (The pointer row rule is left out: a whole step starts only from a
  // control read between steps, so the player never stops between tiles.)
  if (Direction != NO_DIRECTION) Step();
  // Runs on every movement tick, mid-step too, at the top-left corner, so an item is taken as soon
  // as that corner enters its tile.
  CollectObjectAt(static_cast<int>(x), static_cast<int>(y));
}

// Both ends must be placed. The player is on an end when within 24 pixels of it along the travel
// axis and exactly in line across it. The ride lands on the tile past the other end, in the same
// direction.
bool Player::TryTransporter() {
  if (!TransporterA.IsSet() || !TransporterB.IsSet()) return false;
  const bool horizontal = Direction == WEST || Direction == EAST;
  auto onEnd = [&](TilePos end) {
    const float ex = static_cast<float>(end.x * kStep), ey = static_cast<float>(end.y * kStep);
    return horizontal ? (std::fabs(x - ex) < 24 && y == ey) : (std::fabs(y - ey) < 24 && x == ex);
  };
  TilePos to;
  if (onEnd(TransporterA)) to = TransporterB;
  else if (onEnd(TransporterB)) to = TransporterA;
  else return false;
  // Called with 0, 0 only for dx and dy.
  const StepProbes p = ProbesFor(Direction, 0, 0);
  // The landing tile is not tested for walls; it is kept inside the level.
  const int lx = std::clamp(to.x + p.dx, 0, std::max(iMapWidth - 1, 0));
  const int ly = std::clamp(to.y + p.dy, 0, std::max(iMapHeight - 1, 0));
  PlayGameSound("Transport");
  x = static_cast<float>(lx * kStep);
  y = static_cast<float>(ly * kStep);
  // Step state is cleared, so the next tick starts standing on the landing tile.
  Direction = NO_DIRECTION;
  m_Moving = false;
  FrameCurrent = 0;
  FrameCount = 0;
  return true;
}

void Player::Step() {
  const StepProbes p = ProbesFor(Direction, x, y);
  const int nearObject = GetMapTile(p.nearX, p.nearY, OBJECT);

  // A. A glimmer on the next tile is taken from here.
  if (IsGlimmerTile(nearObject)) {
    // The snapshot is taken before the map changes, so undo brings the glimmer back.
    PushUndo();
    RecordCollectedGlimmer(nearObject, std::max(p.nearX, 0) / kStep, std::max(p.nearY, 0) / kStep, OBJECT);
    // The first tick of the next walking step then skips its own snapshot, because this one covers
    // it. FinishStep and EndStep clear the flag.
    bGlimmerCollected = true;
    ++iGlimmersFound;
    // The actor is created before the tile is cleared, because it reads that tile's OBJECT value.
    Glimmer::CreateWType(GameplayImages.glimmer, static_cast<float>(p.nextX), static_cast<float>(p.nextY),
                         GetMapTile(p.nextX, p.nextY, OBJECT), 100, GetMapTile(p.soundX, p.soundY, OBJECT));
    SetMapTile(p.nearX, p.nearY, OBJECT, 0);
    // Taking a glimmer does not move the player on this tick.
    m_Moving = false;
    // If this was the last glimmer, the exit gate opens now.
    UnlockGate();
    return;
  }

  // B. A transporter end.
  if (TryTransporter()) return;

  // C. A rock on the next tile.
  if (nearObject == kRockTile && !bPushingRock) {
    const int farFringe = GetMapTile(p.farX, p.farY, FRINGE);
    // The rock may move only onto an in-level tile that has no object and either no fringe or
    // fire.
    const bool allowed = InsideLevel(p.farX, p.farY) && GetMapTile(p.farX, p.farY, OBJECT) == 0 &&
                         (farFringe == 0 || farFringe == kFireTile);
    if (!allowed) {
      m_Moving = false;
      return;
    }
    // The push's pace is fixed when the step starts and is shared with the rock actor.
    if (FrameCount == 0) iStepSpeed = CurrentPlayerSpeed();
    bPushingRock = true;
    // For the length of the push the map rock becomes a moving actor; SettleRock turns it back
    // into a tile.
    auto rock = MoveableObject::Create(GameplayImages.tileset, static_cast<float>(p.nextX),
                                       static_cast<float>(p.nextY), Direction, iSpeed);
    rock->m_Moving = true;
    rock->iStepSpeed = iStepSpeed;
    SlidingRock = rock;
    // The snapshot is taken before the rock cell is cleared, so undo restores the rock.
    PushUndo();
    SetMapTile(p.rockX, p.rockY, OBJECT, 0);
    PlayGameSound("SlideStoneShort");
    // The player walks on the following ticks, because case D lets a pushing player through.
    m_Moving = true;
    return;
  }

  // D. Walk, if the next tile lets the player in. A step never leaves the level.
  const bool blocked = IsTileBlocked(p.nearX, p.nearY, FRINGE, "player");
  const bool water = IsWaterTile(GetMapTile(p.nearX, p.nearY, BASE));
  // FrameCount > 0 lets a step already under way finish even when the probe pixel lies past the
  // map edge. The blue potion crosses water, and in winter water is walkable unless the fringe
  // blocks.
  const bool walkable = (InsideLevel(p.nearX, p.nearY) || FrameCount > 0) &&
                        ((!blocked && !water) || bPushingRock || (bBluePotionCollected && water) ||
                         (!blocked && iSeason == kWinter));
  // A refused step returns the player to standing without changing the position.
  if (!walkable) {
    m_Moving = false;
    FrameCurrent = 0;
    FrameCount = 0;
    Direction = NO_DIRECTION;
    return;
  }
  // One snapshot per step, on its first tick. A push or a taken glimmer has already taken one, and
  // the gate's push-back is not a move.
  if (FrameCount == 0 && !bPushingRock && !bGlimmerCollected && !bGateBounce) PushUndo();
  Move_Character(p.dx, p.dy);
  const float maxX = static_cast<float>((iMapWidth - 1) * kStep), maxY = static_cast<float>((iMapHeight - 1) * kStep);
  // Clamping is only along the direction of travel, which keeps the player on the map.
  if (Direction == WEST && x < 0) x = 0;
  if (Direction == EAST && x > maxX) x = maxX;
  if (Direction == NORTH && y < 0) y = 0;
  if (Direction == SOUTH && y > maxY) y = maxY;
  // The animation frame advances whenever FrameCount is a multiple of 6.
  if (FrameCount % 6 == 0) ++FrameCurrent;
  // When FrameCount reaches 48, one tile, the step ends.
  if (FrameCount >= kStep) FinishStep(Direction);
}

// The direction is passed in because Direction is reset below, before SettleRock needs it.
void Player::FinishStep(int stepDirection) {
  bGlimmerCollected = false;
  // The locked gate's push-back is not a move of the player's: it counts
  // nothing, so however it ends (completed, undone, caught) the count
  // never goes down.
  if (!bGateBounce) ++iMoves;
  bGateBounce = false;
  Direction = NO_DIRECTION;
  m_Moving = false;
  // Steps are whole tiles; put the player exactly on the grid.
  x = std::round(x / kStep) * kStep;
  y = std::round(y / kStep) * kStep;
  if (bPushingRock) SettleRock(stepDirection);
  FrameCurrent = 0;
  FrameCount = 0;
}

void Player::SettleRock(int stepDirection) {
  // The sliding actor is removed before the map tile is written.
  if (auto rock = SlidingRock.lock()) Actors.Remove(rock.get());
  SlidingRock.reset();
  // After the snap, the tile ahead of the player is where the rock ends up.
  const StepProbes p = ProbesFor(stepDirection, x, y);
  const int px = p.nextX, py = p.nextY;
  // Outside winter, a rock pushed into water sinks: BASE becomes kSunkRockTile and no rock is put
  // on OBJECT. A rock pushed onto fire puts the fire out and stays.
  if (IsWaterTile(GetMapTile(px, py, BASE)) && iSeason != kWinter) {
    PlayGameSound("rock_splash");
    SetMapTile(px, py, BASE, kSunkRockTile);
  } else if (GetMapTile(px, py, FRINGE) == kFireTile) {
    SetMapTile(px, py, FRINGE, 0);
    SetMapTile(px, py, OBJECT, kRockTile);
  } else {
    SetMapTile(px, py, OBJECT, kRockTile);
  }
  bPushingRock = false;
}

// Unlike FinishStep, this leaves the position as it is, counts no move and lays no rock on the
// map.
void Player::EndStep() {
  if (bPushingRock) {
    if (auto rock = SlidingRock.lock()) Actors.Remove(rock.get());
    SlidingRock.reset();
    bPushingRock = false;
  }
  m_Moving = false;
  FrameCount = 0;
  FrameCurrent = 0;
  Direction = NO_DIRECTION;
  bGlimmerCollected = false;
  bGateBounce = false;
}

void Player::Draw() {
  // Screen coordinates are stored before the visibility check, so they stay current while the
  // player is hidden.
  ScreenCoordinate_X = static_cast<int>(x - fScrollX);
  ScreenCoordinate_Y = static_cast<int>(y - fScrollY);
  if (HollowLantern() || !bVisible) return;
  const float sx = x - fScrollX, sy = y - fScrollY;
  DrawOnCell(Visual, sx, sy, Frame);
  const int arrow = PointerImage();
  // North, South, West, East previews beside the character.
  static constexpr float kOffsets[4][2] = {{8, -32}, {8, 48}, {-32, 16}, {48, 16}};
  // Only pointer images 1 to 4 have a preview. For example, image 3 (West) draws at sx - 32, sy +
  // 16.
  if (arrow >= 1 && arrow <= 4) {
    const auto& img = GameplayImages.arrows[arrow - 1];
    if (img) platform::DrawImage(img, sx + kOffsets[arrow - 1][0], sy + kOffsets[arrow - 1][1], 0);
  }
}

void Player::DrawSmall(float sx, float sy, float w, float h) {
  platform::DrawImageStretched(Visual, sx, sy, w, h, Frame);
}

// Blocked means the value is nonzero after the player's exceptions; for "npc" only the raw value
// counts. The function writes the map: an opened door is removed for good, and the key flag stays
// set.
bool IsTileBlocked(int px, int py, int layer, const std::string& who) {
  int v = GetMapTile(px, py, layer);
  const bool player = who == "player";
  if (layer == FRINGE) {
    // With the red potion, fire counts as empty for the player.
    if (v == kFireTile && bRedPotionCollected && player) v = 0;
    struct DoorGroup {
      int a, b, c;   // c is the door of the 233 group
      bool* key;
    };
    const DoorGroup groups[] = {{281, 213, 233, &bYellowKeyCollected},
                                {283, 215, 235, &bRedKeyCollected},
                                {282, 214, 234, &bOrangeKeyCollected},
                                {284, 216, 236, &bPurpleKeyCollected}};
    for (const DoorGroup& g : groups) {
      // Any of a group's three values opens with that group's key.
      if ((v == g.a || v == g.b || v == g.c) && *g.key && player) {
        PlayGameSound("UnlockDoor");
        if (v == g.c) {
          const int base = GetMapTile(px, py, BASE);
          // Under a door of the 233 group, BASE value 1 becomes 254 and 2 becomes 255; other base
          // values stay.
          if (base == 1) SetMapTile(px, py, BASE, 254);
          else if (base == 2) SetMapTile(px, py, BASE, 255);
        }
        SetMapTile(px, py, FRINGE, 0);
        v = 0;
      }
    }
  } else if (layer == BASE) {
    if (IsWaterTile(v) && bBluePotionCollected && player) v = 0;
  }
  return v != 0;
}

// Values 0, 91 and 92 leave the tile alone, and the gate entrances return early, so the gate
// stays. Every other value, listed or not, is cleared from OBJECT after its effect.
void CollectObjectAt(int px, int py) {
  const int v = GetMapTile(px, py, OBJECT);
  switch (v) {
    case 0:
    case 91:
    case 92:
      return;
    case 125:
      bYellowPotionCollected = true;
      PlayGameSound("BoxAMinor");
      ItemBurst("yellowpotionsettings");
      break;
    case 145:
      bRedPotionCollected = true;
      PlayGameSound("BoxCMajor");
      ItemBurst("redpotionsettings");
      break;
    case 165:
      bBluePotionCollected = true;
      PlayGameSound("BoxGMajor");
      ItemBurst("bluepotionsettings");
      break;
    case 261:
    case 262:
    case 263:
    case 264: {
      // Both tables follow tile order 261 to 264. For example, 263 sets bRedKeyCollected and
      // bursts at redkeysettings.
      static constexpr const char* kKeys[] = {"yellowkeysettings", "orangekeysettings", "redkeysettings",
                                              "purplekeysettings"};
      bool* const flags[] = {&bYellowKeyCollected, &bOrangeKeyCollected, &bRedKeyCollected, &bPurpleKeyCollected};
      *flags[v - 261] = true;
      ++iNumKeys;
      PlayGameSound("BunchKeysGrab");
      ItemBurst(kKeys[v - 261]);
      break;
    }
    case 246:
    case 248:
    case 306:
    case 308: {
      // With every glimmer found (including a level with none), the level completes. A state
      // already past that point, best score or final message, is kept so the message chain does
      // not restart.
      if (iGlimmersFound == iGlimmerTotal) {
        if (iGameState != kStateBestScore && iGameState != kStateFinalMessage) iGameState = kStateLevelComplete;
        return;
      }
      // Otherwise the gate pushes the player back.
      iGameState = kStateMissedGlimmer;
      if (auto* p = CurrentPlayer.get()) {
        // Back to the tile the player came from: mid-step the step is turned
        // round, at a step's end a whole step is walked back.
        const int back = Reverse(p->FrameCount > 0 ? p->Direction : p->iStepDirection);
        // Example: FrameCount 20 becomes 28. The reversed step ends when FrameCount reaches 48,
        // covering the same 20 counts back to the tile the player left.
        p->FrameCount = p->FrameCount > 0 ? kStep - p->FrameCount : 0;
        p->Direction = back;
        p->iStepDirection = back;
        p->m_Moving = true;
        p->bGateBounce = true;
      }
      return;
    }
    default:
      break;
  }
  SetMapTile(px, py, OBJECT, 0);
}

// Returns false while glimmers remain or once the gate is open, so the sound plays only once.
bool UnlockGate() {
  if (iGlimmersFound != iGlimmerTotal || !bGateLocked) return false;
  if (GateTop.IsSet()) {
    for (int layer : {SKY, FRINGE}) {
      // aMap is indexed by tile column, row and layer. Only the locked gate values are swapped for
      // their open forms.
      int& v = aMap[GateTop.x][GateTop.y][layer];
      if (v == 228) v = 226;
      else if (v == 288) v = 286;
    }
  }
  if (GateEntrance.IsSet()) {
    int& v = aMap[GateEntrance.x][GateEntrance.y][OBJECT];
    if (v == 248) v = 246;
    else if (v == 308) v = 306;
  }
  bGateLocked = false;
  PlaySpeechSound("UnlockDoor");
  return true;
}

void MakeWinterFootprint(int px, int py, int frame) {
  // The particle list is created on first use.
  if (!GameParticles) GameParticles = std::make_shared<TParticleList>();
  GameParticles->AddNewStationaryParticle(px, py, FindBankImage("footsteps"), 0, 0, 0, 1000, 1, 0, 0, 1.0f, 0, 0, 0,
                                          frame);
}
