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
  // Drawing: the dimmed screen and the panel picture centred on it, then the
  // content at the fades' alpha (the menu and texts with it) until EndContent.
  void DrawVeilAndPanel(const platform::TexturePtr& panel) const;
  float BeginContent();
  void EndContent(float alpha);
  // Releases what both pop-ups hold.
  void KillPopup();
};
