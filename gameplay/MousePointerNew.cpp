/*
 * Implements the game's pointer and mouse steering. UpdatePointerDirection sets iPointerImage from
 * where the pointer stands relative to the player's last drawn screen tile. The PointerWants
 * functions turn a held button inside the matching wedge into a walking direction. The pointer
 * itself is drawn from its picture, or as a point when it has none. Steering counts as off
 * whenever the game object is not a TGlimmer or its DisableDirectionalMouseState is set.
 */
#include "gameplay/MousePointerNew.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"
#include "readers/Glimmer.h"

void TMousePointerNew::Load(const std::string& file) { TMousePointer::Load(file); }

void TMousePointerNew::Draw() {
  // Coordinates are refreshed here only in windowed mode (FullScreen 0).
  if (Game && Game->FullScreen == 0) UpdateCoords();
  if (!Active) return;
  // Particles are drawn before the picture, so the pointer stays on top of them.
  ParticleList->Draw();
  platform::SetBlend(platform::Blend::Alpha);
  if (DirectionalMouseDisabled()) iPointerImage = 0;
  const auto px = static_cast<float>(x), py = static_cast<float>(y);
  if (Image) platform::DrawImage(Image, px, py, 0);
  else platform::DrawPoint(px, py);
}

TMousePointerNew* GamePointer() { return Game ? dynamic_cast<TMousePointerNew*>(Game->Mouse.get()) : nullptr; }

int PointerImage() {
  const auto* p = GamePointer();
  return p ? p->iPointerImage : 0;
}

bool DirectionalMouseDisabled() {
  const auto* g = dynamic_cast<TGlimmer*>(Game);
  return !g || g->DisableDirectionalMouseState != 0;
}

void UpdatePointerDirection() {
  auto* pointer = GamePointer();
  if (!pointer) return;
  if (DirectionalMouseDisabled() || !CurrentPlayer) {
    pointer->iPointerImage = 0;
    return;
  }
  static KeptManifestInt distance("directiondistancecursorfromcenter", -1);
  const int d = distance.Get();
  const int sx = CurrentPlayer->ScreenCoordinate_X, sy = CurrentPlayer->ScreenCoordinate_Y;
  // (cx, cy) is the tile's centre. The wedges are tested north, south, west, east, and the first
  // match wins. Strict comparisons leave the diagonals and the tile itself at 0. Example with the
  // tile at (100, 100) and d 120: a pointer at (130, 60) has cy - my 64, so 60 < 100, 60 > 4 and
  // 60 < 130 < 188, giving image 1.
  const int cx = sx + 24, cy = sy + 24;
  const int mx = pointer->x, my = pointer->y;
  int image = 0;
  if (my < sy && my > cy - d && mx > cx - (cy - my) && mx < cx + (cy - my)) image = 1;
  else if (my > sy + 48 && my < cy + d && mx > cx - (my - cy) && mx < cx + (my - cy)) image = 2;
  else if (mx < sx && mx > cx - d && my > cy - (cx - mx) && my < cy + (cx - mx)) image = 3;
  else if (mx > sx + 48 && mx < cx + d && my > cy - (mx - cx) && my < cy + (mx - cx)) image = 4;
  pointer->iPointerImage = image;
}

namespace {
// The pointer and the player's screen tile, when both exist and a button is held.
TMousePointerNew* HeldPointer() {
  auto* p = GamePointer();
  return (p && CurrentPlayer && p->GetMb() != 0) ? p : nullptr;
}
}  // namespace

bool PointerWantsWest() {
  auto* p = HeldPointer();
  // Only west also requires the pointer to be outside the menu corner, so holding a button on the
  // bottom-left menu button never steers west.
  return p && p->x < CurrentPlayer->ScreenCoordinate_X && p->iPointerImage == 3 && PointerOutsideMenuCorner();
}

bool PointerWantsEast() {
  auto* p = HeldPointer();
  return p && p->x > CurrentPlayer->ScreenCoordinate_X + 48 && p->iPointerImage == 4;
}

bool PointerWantsNorth() {
  auto* p = HeldPointer();
  return p && p->y < CurrentPlayer->ScreenCoordinate_Y && p->iPointerImage == 1;
}

bool PointerWantsSouth() {
  auto* p = HeldPointer();
  return p && p->y > CurrentPlayer->ScreenCoordinate_Y + 48 && p->iPointerImage == 2;
}

bool PointerOutsideMenuCorner() {
  const auto* p = GamePointer();
  if (!p) return true;
  return !(p->x <= 94 && p->y >= 490);
}

void LoadSteeringArrows() {
  auto* g = Glimmer();
  if (!g) return;
  static constexpr const char* kFiles[4] = {"Mouse_Move_North.png", "Mouse_Move_South.png", "Mouse_Move_West.png",
                                            "Mouse_Move_East.png"};
  // The index order North, South, West, East matches iPointerImage minus one.
  for (int i = 0; i < 4; ++i) GameplayImages.arrows[i] = LoadImageOrFail(g->DataFile(g->ImagePath + kFiles[i]), -1);
}
