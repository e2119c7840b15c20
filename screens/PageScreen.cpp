/*
 * Base for simple pages. A subclass's Load calls LoadPage, adds its buttons with AddPlainButton or
 * AddLocalizedButton, then calls EndLoad. Each frame Logic runs the menu, lets Enter press a lone
 * usable button, and then calls the subclass's ButtonActions, which checks ClickedButton and
 * leaves through FadeTo. The texts come from the overridable Texts and are drawn in their
 * page-text style.
 */
#include "screens/PageScreen.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"
#include "screens/JourneyScreens.h"

void TPageScreen::LoadPage(const std::string& screenName, const std::string& background) {
  name = screenName;
  ImageLoad(background, 2);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
}

void TPageScreen::AddPlainButton(const std::string& key) { NewMenu->AddNewWithSettings(ManifestValue(key, -1)); }

void TPageScreen::AddLocalizedButton(const std::string& key) {
  NewMenu->AddNewLocalized(ManifestValue(key, -1), GameFont(40));
}

void TPageScreen::EndLoad() { Game->FadeMusic = 0; }

void TPageScreen::Start() {
  TScreen::Start();
  // The second argument is 0 here, a fade in, against the 1 that FadeTo passes to fade out.
  Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
}

void TPageScreen::Kill() {
  TScreen::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

namespace {
constexpr int kEnterKey = 13;
}  // namespace

void TPageScreen::Logic() {
  TScreen::Logic();
  if (!NewMenu) return;
  NewMenu->Manage();
  // Enter presses a page's only button (Next, OK) without the focus first
  // being moved onto it.
  if (!NewMenu->FocusedButton() && NewMenu->ClickedName.empty() && GameKeyHit(kEnterKey)) {
    TButtonPtr only;
    int usable = 0;
    for (const auto& b : NewMenu->Items)
      if (b->Active && !b->Disabled) {
        only = b;
        ++usable;
      }
    // Setting ClickedName makes the ButtonActions call below treat the lone button as clicked.
    if (usable == 1) NewMenu->ClickedName = only->name;
  }
  ButtonActions();
}

int TPageScreen::SetEscDestination() {
  // With no recorded origin, Escape leads to TitleOrExit.
  Game->DestinationTScreen = Destination ? Destination : TitleOrExit();
  return 0;
}

bool TPageScreen::ClickedButton(const std::string& buttonName) const {
  return NewMenu && NewMenu->Clicked(buttonName) != 0;
}

void TPageScreen::FadeTo(TScreen* next) {
  // The next screen is set only when the fade actually starts.
  if (Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0)) Game->DestinationTScreen = next;
}

void TPageScreen::DrawTexts() const {
  for (const PlacedText& t : Texts()) DrawPageText(t.text, t.style);
}
