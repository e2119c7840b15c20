/*
 * Runs and draws the hint pop-up. Load builds the two buttons and the 200 ms fades,
 * SetDefaultBehavior decides which buttons are active, Logic steps the fades and handles Escape
 * and clicks each tick, and DrawHint paints the panel with the level's hint text. While the pop-up
 * is active it sets the game object's DisableDirectionalMouseState to 1, and it puts it back to 0
 * before leaving through Escape, the return button or "Show me".
 */
#include "gameplay/Hint.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/GameMenu.h"
#include "gameplay/GameText.h"
#include "gameplay/LocalizedPicture.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PlayingGame.h"
#include "gfx/Text.h"
#include "readers/Glimmer.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"

namespace {
constexpr int kEscapeKey = 27;

void SetDirectionalDisabled(int disabled) {
  // Does nothing when there is no game object.
  if (TGlimmer* g = Glimmer()) g->DisableDirectionalMouseState = disabled;
}
}  // namespace

// Level index 0 reads the key "hint1".
std::string HintText(int levelIndex) { return Localize("hint" + std::to_string(levelIndex + 1)); }

void THint::Load() {
  imgSmallHint = LoadLocalizedPicture("smallhint.png");
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  NewMenu->AddNewLocalized(ManifestValue(kShowSolutionButton, -1), GameFont(40));
  NewMenu->AddNewLocalized(ManifestValue("returntogame", -1), GameFont(40));
  ImageLoad("blank_popup.png", 0);
  FadeIn = TAnimation::Create(200, 0, 0, 0);
  FadeOut = TAnimation::Create(200, 0, 0, 0);
  Active = 0;
  NewMenu->Precache();
}

void THint::SetDefaultBehavior() {
  if (auto b = NewMenu->FindButton("returntogame")) b->Active = 1;
  // "Show me" only where the level's solution could be read.
  if (auto b = NewMenu->FindButton(kShowSolutionButton)) b->Active = Owner && Owner->CanShowSolution() ? 1 : 0;
}

void THint::Logic() {
  if (Active) {
    SetDirectionalDisabled(1);
    FadeIn->Manage();
    // When the fade-out finishes, queued input is flushed, the pop-up turns inactive and nothing
    // more runs this tick.
    if (FadeOut->Manage()) {
      FlushInput();
      Active = 0;
      return;
    }
    // Buttons are managed only while no fade-out runs, so a closing pop-up takes no clicks.
    if (!FadeOut->Active) {
      TScreen::Logic();
      NewMenu->Manage();
    }
  }
  // Escape is ignored during a fade-out, so one press cannot reopen the pop-up while it closes.
  if (FadeOut->Active) return;
  if (GameKeyHit(kEscapeKey)) {
    if (!Active) {
      Show(0);
    } else {
      SetDirectionalDisabled(0);
      Game->EscapeSoundPlay();
      Hide();
    }
    return;
  }
  if (Active && NewMenu->Clicked("returntogame")) {
    SetDirectionalDisabled(0);
    Hide();
  }
  if (Active && Owner && NewMenu->Clicked(kShowSolutionButton)) {
    SetDirectionalDisabled(0);
    Owner->ShowSolution();
  }
}

int THint::DrawHint() {
  if (!Active) return 0;
  DrawVeilAndPanel(Image);
  // BeginContent returns the content alpha; it is applied to the buttons only when it is not 1,
  // and EndContent gets it back.
  const float b = BeginContent();
  platform::SetFont(GameFont(40));
  platform::SetBlend(platform::Blend::Alpha);
  SetTextShadow(3.0f, 3.0f, 0.4f);
  if (imgSmallHint) platform::DrawImage(imgSmallHint, 210, 85);
  // The hint is centred on x 400 from y 225 and wraps after 40 characters, with 5 pixels between
  // lines.
  DrawTextLines(HintText(iLevelIndex), 400, 225, 1, 115, 109, 85, 40, GameFont(22), 0, 0, -1, nullptr, true, 5);
  platform::SetColor(255, 255, 255);
  if (b != 1.0f) platform::SetAlpha(b);
  NewMenu->Draw(0, 0);
  EndContent(b);
  return 1;
}

void THint::Kill() { KillPopup(); }
