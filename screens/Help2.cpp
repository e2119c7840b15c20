/*
 * Second help page: it loads the tutorial2path picture with only a back button, shows help texts 4
 * to 14 (eleven texts) in the first page's style, and its back button fades to the first help
 * page.
 */
#include "screens/Help2.h"

#include "readers/Manifest.h"
#include "screens/JourneyScreens.h"

void THelp2::Load() {
  LoadPage("help", ManifestValue("tutorial2path", -1));
  AddPlainButton(kTutorialBackButton);
  EndLoad();
}

std::vector<PlacedText> THelp2::Texts() const {
  std::vector<PlacedText> texts;
  for (int n = 4; n <= 14; ++n) texts.push_back(HelpText(n));
  return texts;
}

void THelp2::ButtonActions() {
  if (ClickedButton(kTutorialBackButton)) FadeTo(&HelpScreen());
}

void THelp2::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  DrawTexts();
  NewMenu->Draw(0, 0);
  platform::SetColor(255, 255, 255);
}
