#include "gameplay/PopupScreen.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameMenu.h"
#include "gameplay/PlayingGame.h"

void TPopupScreen::Show(int) {
  BeforeShow();
  Active = 1;
  NewMenu->ManageNoSound();
  MouseState = Game->Mouse ? Game->Mouse->Active : 0;
  if (Game->Mouse) Game->Mouse->On();
  SetDefaultBehavior();
  FadeIn->Counter = 0;
  FadeIn->Start();
  FlushInput();
}

void TPopupScreen::Hide() {
  if (MouseState == 0 && Game->Mouse) Game->Mouse->Off();
  StartPopupFadeOut(*FadeIn, *FadeOut);
  FlushInput();
  if (Owner) Owner->SetInputPause(300);
}
