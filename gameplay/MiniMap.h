#pragma once
// The minimap: the whole level scaled down to 16..32 pixels per tile,
// centred on the screen, with the player and the creatures where they
// stand and the level's name below. Leaving it returns to the play screen,
// which carries on where it was.
#include "core/Screen.h"
#include "ui/MenuNew.h"

class TMiniMap : public TScreen {
 public:
  TMenuNewPtr NewMenu;
  int ZoomLevel = 16;

  void Load() override;
  void Start() override;
  void Logic() override;
  void Draw() override;
  void Kill() override;
  int SetEscDestination() override;

  // Where the map's top-left corner is drawn at the current zoom.
  int Left() const;
  int Top() const;
  void ZoomIn();
  void ZoomOut();
  void DrawMap() const;
};
