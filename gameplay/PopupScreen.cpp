#include "gameplay/PopupScreen.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameMenu.h"
#include "gameplay/PlayingGame.h"
#include "gfx/Text.h"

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

void TPopupScreen::DrawVeilAndPanel(const platform::TexturePtr& panel) const {
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(PopupDimAlpha(*FadeIn, *FadeOut));
  platform::DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);
  if (panel) {
    const auto& info = platform::Info(panel);
    platform::DrawImage(panel, static_cast<float>((ScreenWidth - info.width) / 2),
                        static_cast<float>((ScreenHeight - info.height) / 2));
  }
}

float TPopupScreen::BeginContent() {
  const float b = PopupContentAlpha(*FadeIn, *FadeOut);
  if (b != 1.0f) {
    platform::SetAlpha(b);
    NewMenu->SetAlpha(b);
    TextAlpha = b;
  }
  return b;
}

void TPopupScreen::EndContent(float alpha) {
  if (alpha == 1.0f) return;
  platform::SetAlpha(1.0f);
  NewMenu->SetAlpha(1.0f);
  TextAlpha = 1.0f;
}

void TPopupScreen::KillPopup() {
  TScreen::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
  FadeIn.reset();
  FadeOut.reset();
  Active = 0;
}
