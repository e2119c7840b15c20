/*
 * A pushed rock while it slides, treated as an actor. Create adds it to the actor list. Each
 * Update moves it through Move_Character on due movement ticks, reversing at blocked FRINGE cells
 * and at the left, right and top edges. It is always drawn as the rock tile's frame of its
 * picture.
 */
#include "gameplay/MoveableObject.h"

#include "gameplay/MapDraw.h"
#include "gameplay/Player.h"

std::shared_ptr<MoveableObject> MoveableObject::Create(platform::TexturePtr image, float px, float py, int direction,
                                                       int speed) {
  auto r = std::make_shared<MoveableObject>();
  r->Visual = std::move(image);
  r->FrameCount = 8;
  r->Frame = 0;
  r->Direction = direction;
  r->x = px;
  r->y = py;
  r->iLastTime = GameplayClock();
  r->iSpeed = speed;
  r->m_Moving = false;
  r->bPushingRock = true;
  r->bVisible = true;
  Actors.Add(r);
  return r;
}

void MoveableObject::Update() {
  Idle = 1;
  UpdatePosition();
  UpdateFrames();
}

void MoveableObject::Draw() {
  // The frame is always kRockTile - 1 of Visual, whatever Frame holds, so the sliding rock looks
  // like its map tile.
  DrawOnCell(Visual, x - fScrollX, y - fScrollY, kRockTile - 1);
}

bool IsRockPathBlocked(int px, int py, int /*layer*/) {
  const int v = GetMapTile(px, py, FRINGE);
  // Empty FRINGE cells and fire let a rock through, and any other value blocks it. The layer
  // argument is ignored.
  return v != 0 && v != kFireTile;
}

void MoveableObject::UpdatePosition() {
  if (!m_Moving || !MovementTickDue()) return;
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  switch (Direction) {
    case WEST:
      // West and north probe 2 pixels beyond the rock's corner. East and south probe 48 pixels on,
      // at the start of the next tile. A blocked probe only reverses the direction and makes no
      // move this tick.
      if (IsRockPathBlocked(ix - 2, iy, FRINGE)) {
        Direction = EAST;
      } else {
        Move_Character(-1, 0);
        if (x < 0) {
          x = 0;
          Direction = EAST;
        }
      }
      break;
    case EAST:
      if (IsRockPathBlocked(ix + 48, iy, FRINGE)) {
        Direction = WEST;
      } else {
        Move_Character(1, 0);
        // East stops at the last column's left edge: 20 columns give 912.
        const float maxX = static_cast<float>((iMapWidth - 1) * 48);
        if (x > maxX) {
          x = maxX;
          Direction = WEST;
        }
      }
      break;
    case NORTH:
      if (IsRockPathBlocked(ix, iy - 2, FRINGE)) {
        Direction = SOUTH;
      } else {
        Move_Character(0, -1);
        if (y < 0) {
          y = 0;
          Direction = SOUTH;
        }
      }
      break;
    case SOUTH:
      if (IsRockPathBlocked(ix, iy + 48, FRINGE)) Direction = NORTH;
      else Move_Character(0, 1);
      break;
    default:
      break;
  }
}
