/*
 * Moves and draws the level's creatures. On each due movement tick a creature probes ahead for
 * walls, rocks and water and turns by its type's rule when blocked. It hurts the player it
 * touches; otherwise it steps forward, leaving winter footprints for bears and penguins. ProbesFor
 * gathers each direction's probe points, step, footprint frame and turn choices, which
 * UpdatePosition and Turn both read.
 */
#include "gameplay/NPC.h"

#include <cstdlib>

#include "gameplay/GameSound.h"
#include "gameplay/MapDraw.h"
#include "gameplay/Player.h"
#include "gameplay/Undo.h"

namespace {

struct NpcProbes {
  int obstacleX, obstacleY;
  int touchX, touchY;
  int dx, dy;
  int footprint;
  int type5First, type5Second;
  int type6First, type6Second;
  int reverse;
};

NpcProbes ProbesFor(int direction, int x, int y) {
  switch (direction) {
    // Example, WEST at (96, 48): the obstacle and touch probes are both at (94, 48), the step is
    // (-1, 0) and the footprint frame is 1. Type 5 tries NORTH and falls back to EAST, type 6
    // tries SOUTH and falls back to EAST, and every other type reverses to EAST. EAST probes
    // obstacles 48 pixels on but touches only 2.
    case WEST: return {x - 2, y, x - 2, y, -1, 0, 1, NORTH, EAST, SOUTH, EAST, EAST};
    case EAST: return {x + 48, y, x + 2, y, 1, 0, 2, SOUTH, WEST, NORTH, WEST, WEST};
    case NORTH: return {x, y - 2, x, y - 2, 0, -1, 0, EAST, SOUTH, WEST, SOUTH, SOUTH};
    default: return {x, y + 48, x, y + 2, 0, 1, 3, WEST, NORTH, EAST, NORTH, NORTH};
  }
}

// The one probe of ValidateDirection.
void ProbeToward(int direction, int x, int y, int& px, int& py) {
  px = x;
  py = y;
  switch (direction) {
    case WEST: px = x - 2; break;
    case EAST: px = x + 48; break;
    case NORTH: py = y - 2; break;
    default: py = y + 48; break;
  }
}

}  // namespace

// Both distances must be under 47, so tiles a whole cell (48) apart do not touch.
bool IsNearPlayer(int px, int py) {
  const auto& p = CurrentPlayer;
  if (!p) return false;
  return std::abs(static_cast<int>(static_cast<float>(px) - p->x)) < 47 &&
         std::abs(static_cast<int>(static_cast<float>(py) - p->y)) < 47;
}

// Only the OBJECT layer is checked, so any other layer gives false.
bool IsRockTile(int px, int py, int layer) { return layer == OBJECT && GetMapTile(px, py, layer) == kRockTile; }

std::shared_ptr<NPC> NPC::Create(platform::TexturePtr image, const std::string& kindName, float px, float py,
                                 int direction, int speed, int npcType, int animationDelay) {
  auto n = std::make_shared<NPC>();
  n->charactertype = kindName;
  n->iSpeedAnimationDelay = animationDelay;
  n->Visual = std::move(image);
  n->Frame = 0;
  n->Direction = direction;
  n->x = px;
  n->y = py;
  n->FrameTimer = 10;
  n->FrameCurrent = 0;
  n->iFrameLoop = 0;
  n->iLastTime = GameplayClock();
  n->iSpeed = speed;
  n->m_Moving = false;
  n->iNPCType = npcType;
  n->Name = "npc";
  n->bVisible = true;
  Actors.Add(n);
  return n;
}

void NPC::Update() {
  Idle = 1;
  UpdatePosition();
  UpdateFrames();
}

// Frames come in rows of four per direction: NORTH 0..3, WEST 4..7, EAST 8..11, SOUTH 12..15.
void NPC::UpdateFrames() {
  switch (Direction) {
    case NORTH: Frame = FrameCurrent; break;
    case WEST: Frame = FrameCurrent + 4; break;
    case EAST: Frame = FrameCurrent + 8; break;
    case SOUTH: Frame = FrameCurrent + 12; break;
    default: break;
  }
}

void NPC::Draw() {
  DrawOnCell(Visual, static_cast<float>(static_cast<int>(x - fScrollX)),
             static_cast<float>(static_cast<int>(y - fScrollY)), Frame);
}

void NPC::DrawSmall(float sx, float sy, float w, float h) { platform::DrawImageStretched(Visual, sx, sy, w, h, Frame); }

int NPC::ValidateDirection(int newDirection, int fallback, const std::string& who) {
  int px, py;
  ProbeToward(newDirection, static_cast<int>(x), static_cast<int>(y), px, py);
  if (IsTileBlocked(px, py, FRINGE, who) || IsRockTile(px, py, OBJECT)) return fallback;
  return newDirection;
}

void NPC::Turn() {
  const NpcProbes p = ProbesFor(Direction, static_cast<int>(x), static_cast<int>(y));
  // Type 5 tries a right turn (WEST to NORTH) and type 6 a left turn (WEST to SOUTH). Either falls
  // back to reversing when a wall or rock lies that way. Other types reverse at once.
  if (iNPCType == 5) Direction = ValidateDirection(p.type5First, p.type5Second, Name);
  else if (iNPCType == 6) Direction = ValidateDirection(p.type6First, p.type6Second, Name);
  else Direction = p.reverse;
}

void NPC::MakeFootprint(int frame) {
  // A footprint is left only while FrameCount is 0, in winter, for bears and penguins.
  if (FrameCount == 0 && (charactertype == "bear" || charactertype == "penguin") && iSeason == kWinter)
    MakeWinterFootprint(static_cast<int>(x + 24), static_cast<int>(y + 24), frame);
}

void NPC::UpdatePosition() {
  if (!MovementTickDue()) return;
  // NO_DIRECTION marks a calmed creature, which never moves again.
  if (Direction == NO_DIRECTION) return;
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  const NpcProbes p = ProbesFor(Direction, ix, iy);

  // Walls, doors and fire (creatures never open or pass them), rocks, water.
  if (IsTileBlocked(p.obstacleX, p.obstacleY, FRINGE, Name) || IsRockTile(p.obstacleX, p.obstacleY, OBJECT) ||
      IsWaterTile(GetMapTile(p.obstacleX, p.obstacleY, BASE))) {
    Turn();
    FrameCount = 0;
    return;
  }

  // A touch counts at most once per 1000 ms. After a hit at 5000, touches are ignored until
  // iLastTime passes 6000.
  if (IsNearPlayer(p.touchX, p.touchY) && iLastCollisionTime + 1000 < iLastTime) {
    iLastCollisionTime = iLastTime;
    if (bYellowPotionCollected) {
      Direction = NO_DIRECTION;   // calmed: it stands still for the rest of the level
      return;
    }
    Turn();
    PlayGameSound("Pain");
    // A player holding glimmers loses one, and the creature leaves the level. A player holding
    // none puts the level into the caught state.
    if (iGlimmersFound != 0) {
      LoseGlimmer();
      Actors.Remove(this);
    } else {
      iGameState = kStateCaught;
    }
    return;
  }

  MakeFootprint(p.footprint);
  Move_Character(p.dx, p.dy);
  bool clamped = false;
  // The last column or row starts 48 pixels before the map's far side. A step past any edge is
  // pulled back, resets FrameCount, leaves a footprint and turns the creature.
  const float maxX = static_cast<float>(iMapWidth * 48 - 48), maxY = static_cast<float>(iMapHeight * 48 - 48);
  if (Direction == WEST && x < 0) { x = 0; clamped = true; }
  if (Direction == EAST && x > maxX) { x = maxX; clamped = true; }
  if (Direction == NORTH && y < 0) { y = 0; clamped = true; }
  if (Direction == SOUTH && y > maxY) { y = maxY; clamped = true; }
  if (clamped) {
    FrameCount = 0;
    MakeFootprint(p.footprint);
    Turn();
  }
  // The counter runs 0..iSpeedAnimationDelay, so the animation advances once every delay + 1 moves
  // (33 at the default 32). Frames wrap within 0..3.
  if (iLoopCount == iSpeedAnimationDelay) {
    ++FrameCurrent;
    iLoopCount = 0;
  } else {
    ++iLoopCount;
  }
  if (FrameCurrent >= 4) FrameCurrent = 0;
  if (FrameCount >= 48) FrameCount = 0;
}
