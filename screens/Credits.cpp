/*
 * The credits page takes its picture from field 0 of the "creditspath" manifest value. Its one OK
 * button fades to OptionsOrTitle.
 */
#include "screens/Credits.h"

#include "readers/Manifest.h"
#include "screens/JourneyScreens.h"

void TCredits::Load() {
  LoadPage("credits", ManifestValue("creditspath", 0));
  AddLocalizedButton(kCreditsOKButton);
  EndLoad();
}

void TCredits::ButtonActions() {
  if (ClickedButton(kCreditsOKButton)) FadeTo(OptionsOrTitle());
}

void TCredits::Draw() {
  TScreen::Draw();
  NewMenu->Draw(0, 0);
  platform::SetColor(255, 255, 255);
}
