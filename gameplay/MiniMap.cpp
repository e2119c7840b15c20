/*
 * Runs the minimap screen: the season background, a menu with OK and two zoom buttons, and the
 * whole level stretched to ZoomLevel pixels per tile and centred. Players and creatures are placed
 * from their level positions, and the level's name is shown below. Start resets the zoom to 16 and
 * switches mouse steering off. OK or Escape starts a fade towards Destination, or towards the play
 * screen when none is set, and switches steering back on.
 */
#include "gameplay/MiniMap.h"

#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/Actor.h"
#include "gameplay/GameText.h"
#include "gameplay/GameplayImages.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelMap.h"
#include "gameplay/LevelSetup.h"
#include "gameplay/MapDraw.h"
#include "gameplay/NPC.h"
#include "gameplay/PlayingGame.h"
#include "gameplay/Player.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"

namespace {
constexpr int kEscapeKey = 27;
constexpr int kMinZoom = 16, kMaxZoom = 32, kZoomStep = 4;

// Unlike DrawLayer, this draws every cell of the map with no screen bounds, stretching each frame
// to z by z. No shore edges or shimmer are drawn. Value 245 is skipped in every layer, and the
// FRINGE value 105 uses the current fire frame.
void DrawMapLayer(int layer, int left, int top, int z) {
  const auto& tiles = GameplayImages.tileset;
  const auto& fire = GameplayImages.fire;
  const float size = static_cast<float>(z);
  for (int r = 0; r < iMapHeight; ++r) {
    for (int c = 0; c < iMapWidth; ++c) {
      const int v = aMap[c][r][layer];
      if (v <= 0 || v == 245) continue;
      const float x = static_cast<float>(left + c * z), y = static_cast<float>(top + r * z);
      if (layer == FRINGE && v == 105) {
        if (fire) platform::DrawImageStretched(fire, x, y, size, size, iFireFrame);
      } else if (tiles) {
        platform::DrawImageStretched(tiles, x, y, size, size, v - 1);
      }
    }
  }
}
}  // namespace

void TMiniMap::Load() {
  name = "minimap";
  ImageLoad(SeasonBackground(), 2);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  for (const char* b : {"map_ok_button", "map_zoomin_button", "map_zoomout_button"})
    NewMenu->AddNewLocalized(ManifestValue(b, -1), GameFont(40));
  Game->FadeMusic = 0;
}

void TMiniMap::Start() {
  TScreen::Start();
  ZoomLevel = kMinZoom;
  // The background is loaded again on each entry, so it follows the season current at that moment.
  ImageLoad(SeasonBackground(), 2);
  if (TGlimmer* g = Glimmer()) g->DisableDirectionalMouseState = 1;
}

void TMiniMap::Kill() {
  TScreen::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

int TMiniMap::SetEscDestination() {
  Game->DestinationTScreen = Destination;
  return 0;
}

// Zoom moves in steps of 4 clamped to 16..32: 16, 20, 24, 28, 32. ZoomOut mirrors this downwards.
void TMiniMap::ZoomIn() { ZoomLevel = ZoomLevel + kZoomStep >= kMaxZoom ? kMaxZoom : ZoomLevel + kZoomStep; }
void TMiniMap::ZoomOut() { ZoomLevel = ZoomLevel - kZoomStep <= kMinZoom ? kMinZoom : ZoomLevel - kZoomStep; }

void TMiniMap::Logic() {
  NewMenu->Manage();
  if (GameKeyDown(kEscapeKey) || NewMenu->Clicked("map_ok_button")) {
    Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0);
    Game->DestinationTScreen = Destination ? Destination : &PlayScreen();
    // This undoes the switch made in Start, so the play screen's pointer shows directions again.
    if (TGlimmer* g = Glimmer()) g->DisableDirectionalMouseState = 0;
  }
  if (NewMenu->Clicked("map_zoomin_button")) ZoomIn();
  if (NewMenu->Clicked("map_zoomout_button")) ZoomOut();
  TScreen::Logic();
}

// Centres the map. A level wider than the screen gets a negative Left: 60 columns at zoom 16 on an
// 800-pixel screen gives (800 - 960) / 2 = -80.
int TMiniMap::Left() const { return (ScreenWidth - iMapWidth * ZoomLevel) / 2; }
int TMiniMap::Top() const { return (ScreenHeight - iMapHeight * ZoomLevel) / 2; }

void TMiniMap::DrawMap() const {
  const int z = ZoomLevel, left = Left(), top = Top();
  DrawMapLayer(BASE, left, top, z);
  DrawMapLayer(FRINGE, left, top, z);
  DrawMapLayer(OBJECT, left, top, z);
  const float size = static_cast<float>(z);
  // Level pixels scale by size/48 and are truncated to whole pixels. An actor at x 96 with zoom 16
  // lands 32 pixels right of Left.
  auto place = [&](const Actor& a, float& sx, float& sy) {
    sx = std::trunc(static_cast<float>(left) + size * a.x / 48.0f);
    sy = std::trunc(static_cast<float>(top) + size * a.y / 48.0f);
  };
  // Players are drawn first and creatures after, so creatures appear on top. SKY is drawn last,
  // over both.
  const auto actors = Actors.Items();
  for (const auto& a : actors)
    if (auto p = std::dynamic_pointer_cast<Player>(a)) {
      float sx = 0, sy = 0;
      place(*p, sx, sy);
      p->DrawSmall(sx, sy, size, size);
    }
  for (const auto& a : actors)
    if (auto n = std::dynamic_pointer_cast<NPC>(a)) {
      float sx = 0, sy = 0;
      place(*n, sx, sy);
      n->DrawSmall(sx, sy, size, size);
    }
  DrawMapLayer(SKY, left, top, z);
}

void TMiniMap::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  DrawMap();
  NewMenu->Draw(0, 0);
  if (auto zin = FindBankTexture("zoomin")) platform::DrawImage(zin, 620, 550, 0);
  if (auto zout = FindBankTexture("zoomout")) platform::DrawImage(zout, 180, 550, 0);
  const auto font = GameFont(50);
  // The name is drawn in black at four diagonal 2-pixel offsets, then in white at (400, 480),
  // which gives it a dark outline.
  for (auto [x, y] : {std::pair{398, 478}, std::pair{402, 478}, std::pair{398, 482}, std::pair{402, 482}})
    DrawTextLines(txtLevelName, static_cast<float>(x), static_cast<float>(y), 1, 0, 0, 0, 0, font, 0, 0, -1, nullptr,
                  false, -1);
  DrawTextLines(txtLevelName, 400, 480, 1, 255, 255, 255, 0, font, 0, 0, -1, nullptr, false, -1);
  platform::SetColor(255, 255, 255);
}
