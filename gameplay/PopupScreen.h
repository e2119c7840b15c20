#pragma once
// What the play screen's pop-ups (the in-game menu and the hint overlay)
// share: a menu of buttons, a fade in and a fade out, the pointer switched on
// while they show, and a short input pause for the play screen when they
// close.
#include "core/Screen.h"
#include "gfx/Animation.h"
#include "ui/MenuNew.h"

class TPlayingGame;

class TPopupScreen : public TScreen {
 public:
  explicit TPopupScreen(TPlayingGame* owner) : Owner(owner) {}
  int Active = 0;
  int MouseState = 0;   // the pointer's state before the pop-up showed it
  TAnimationPtr FadeIn, FadeOut;
  TMenuNewPtr NewMenu;
  TPlayingGame* Owner;

  virtual void SetDefaultBehavior() {}
  void Show(int flag);
  void Hide();

 protected:
  // Runs first in Show, before the menu takes its look without sounds.
  virtual void BeforeShow() {}
};
