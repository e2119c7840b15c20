#pragma once
// The character select screen: the six playable characters side by side.
// Holding the mouse button over one picks it (sliding across the pictures
// keeps picking), or Left and Right step through them; the selection frame
// follows, and OK (or Enter) saves the choice in
// the settings and the player's profile and returns to the title.
#include "core/Screen.h"
#include "platform/Draw.h"
#include "ui/MenuNew.h"

inline constexpr int kCharacters = 6;
// The selection frame's top and the x of its left edge for each character.
inline constexpr int kSelectionY = 201;
inline constexpr int kSelectionX[kCharacters] = {53, 174, 295, 419, 541, 660};
// Pick zones: character c from x = 54 + 122 c, as wide and high as the frame.
inline constexpr int kPickLeft = 54;
inline constexpr int kPickStep = 122;
// Where the pictures are drawn.
inline constexpr int kCharactersX = 80, kCharactersY = 234;
inline constexpr int kChooseMessageY = 400;

class TCharacterSelect : public TScreen {
 public:
  TMenuNewPtr NewMenu;
  platform::TexturePtr imgSelectionBox;
  platform::TexturePtr imgCharacters;
  platform::TexturePtr imgChooseMessage;
  int iSelectionX = 0;
  int iSelectionY = kSelectionY;

  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;
  int SetEscDestination() override;

  // The character whose pick zone holds (x, y) for a frame of w x h, or -1.
  static int CharacterAt(int x, int y, int w, int h);
};
