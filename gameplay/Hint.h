#pragma once
// The hint overlay: the level's hint text ("hint" + level number) on a
// panel over the dimmed scene, with one button back to the game. A lighter
// sibling of the in-game menu with the same fades and Escape handling.
#include <string>

#include "gameplay/PopupScreen.h"

class TPlayingGame;

class THint : public TPopupScreen {
 public:
  explicit THint(TPlayingGame* owner = nullptr) : TPopupScreen(owner) {}
  platform::TexturePtr imgSmallHint;

  void Load() override;
  void SetDefaultBehavior() override;
  void Logic() override;
  void Draw() override { DrawHint(); }
  int DrawHint();
  void Kill() override;
};

// The hint text of a level (0-based index): the localised "hint" + (index + 1).
std::string HintText(int levelIndex);
