#pragma once
// Steering with the mouse. Around the character the screen is cut into four
// wedges (between the diagonals through its tile's centre, beyond its own
// tile, nearer than the manifest's "directiondistancecursorfromcenter" along
// the axis). With the pointer in a wedge an arrow is shown beside the
// character; holding a button there walks that way like the arrow key.
#include <string>

#include "ui/MousePointer.h"

class TMousePointerNew : public TMousePointer {
 public:
  int iPointerImage = 0;   // 0 none, 1 North, 2 South, 3 West, 4 East

  void Load(const std::string& file) override;
  // The base pointer without the second picture; the direction is cleared
  // while steering is switched off.
  void Draw() override;
};

// The game's pointer, when the game object's Mouse is one.
TMousePointerNew* GamePointer();
// iPointerImage of the game's pointer (0 without one).
int PointerImage();
// Whether the game has switched steering off (messages, menus, minimap).
bool DirectionalMouseDisabled();

// Recomputes the pointer's direction from the player's last drawn position.
void UpdatePointerDirection();
bool PointerWantsWest();
bool PointerWantsEast();
bool PointerWantsNorth();
bool PointerWantsSouth();
// False in the bottom-left corner where the play screen's menu button sits.
bool PointerOutsideMenuCorner();

// Loads the four arrow previews from the game's image folder into GameplayImages.
void LoadSteeringArrows();
