#include "screens/PageScreen.h"

#include "core/Game.h"
#include "core/Globals.h"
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
  Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
}

void TPageScreen::Kill() {
  TScreen::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

void TPageScreen::Logic() {
  TScreen::Logic();
  if (!NewMenu) return;
  NewMenu->Manage();
  ButtonActions();
}

int TPageScreen::SetEscDestination() {
  Game->DestinationTScreen = Destination ? Destination : TitleOrExit();
  return 0;
}

bool TPageScreen::ClickedButton(const std::string& buttonName) const {
  return NewMenu && NewMenu->Clicked(buttonName) != 0;
}

void TPageScreen::FadeTo(TScreen* next) {
  if (Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0)) Game->DestinationTScreen = next;
}

void TPageScreen::DrawTexts() const {
  for (const PlacedText& t : Texts()) DrawPageText(t.text, t.style);
}
