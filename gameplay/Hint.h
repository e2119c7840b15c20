#pragma once
// The hint overlay: the level's hint text ("hint" + level number) on a
// panel over the dimmed scene, with one button back to the game. A lighter
// sibling of the in-game menu with the same fades and Escape handling.
#include <string>

#include "core/Screen.h"
#include "gfx/Animation.h"
#include "ui/MenuNew.h"

class TPlayingGame;

class THint : public TScreen {
 public:
  explicit THint(TPlayingGame* owner = nullptr) : Owner(owner) {}
  int Active = 0;
  int MouseState = 0;
  TAnimationPtr FadeIn, FadeOut;
  TMenuNewPtr NewMenu;
  platform::TexturePtr imgSmallHint;
  TPlayingGame* Owner;

  void Load() override;
  void SetDefaultBehavior();
  void Show(int flag);
  void Hide();
  void Logic() override;
  void Draw() override { DrawHint(); }
  int DrawHint();
  void Kill() override;
};

// The hint text of a level (0-based index): the localised "hint" + (index + 1).
std::string HintText(int levelIndex);
