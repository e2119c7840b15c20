/*
 * Holds the show, hide, drawing and teardown that the play screen's pop-ups share. Show runs the
 * subclass's BeforeShow, switches the pointer on after noting its earlier state, applies
 * SetDefaultBehavior and restarts the fade in. Hide puts the pointer back, starts the fade out and
 * gives the owner a 300 ms input pause. A pop-up draws with DrawVeilAndPanel, then BeginContent,
 * its content, and EndContent with the alpha BeginContent returned.
 */
#include "gameplay/PopupScreen.h"

#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameMenu.h"
#include "gameplay/PlayingGame.h"
#include "gfx/DrawHelpers.h"
#include "gfx/Text.h"

void TPopupScreen::Show(int) {
  BeforeShow();
  Active = 1;
  NewMenu->ManageNoSound();
  // The earlier pointer state is kept so Hide switches the pointer off only when it was off before
  // Show.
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
  const float dim = PopupDimAlpha(*FadeIn, *FadeOut);
  if (!panel) {
    DimScreen(dim);
    return;
  }
  const auto& info = platform::Info(panel);
  // These corners take the picture's handle into account, because the opaque area is measured from
  // the handle-adjusted position.
  const int left = (ScreenWidth - info.width) / 2 - static_cast<int>(info.handleX);
  const int top = (ScreenHeight - info.height) / 2 - static_cast<int>(info.handleY);
  // The veil is not drawn where the panel's solid middle covers it anyway.
  int x = 0, y = 0, w = 0, h = 0;
  // The opaque rectangle lines up with screen pixels only when both handles are whole numbers;
  // otherwise the whole screen is dimmed.
  const bool wholePixels = std::floor(info.handleX) == info.handleX && std::floor(info.handleY) == info.handleY;
  if (wholePixels && platform::OpaqueArea(panel, 0, x, y, w, h))
    DimScreenAround(dim, left + x, top + y, w, h);
  else
    DimScreen(dim);
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);
  platform::DrawImage(panel, static_cast<float>((ScreenWidth - info.width) / 2),
                      static_cast<float>((ScreenHeight - info.height) / 2));
}

float TPopupScreen::BeginContent() {
  const float b = PopupContentAlpha(*FadeIn, *FadeOut);
  // At full alpha nothing is changed, and EndContent then restores nothing, so both calls must see
  // the same value.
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
  // The menu may already be gone when KillPopup runs twice, hence the check.
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
  FadeIn.reset();
  FadeOut.reset();
  Active = 0;
}
