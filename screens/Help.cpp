/*
 * Builds the first help page from the manifest's tutorial1path picture, with an OK button, a next
 * button and the help texts 1 to 3. OK fades to the title or exit screen. Next first sets the
 * second page's Destination back to this page and then fades to it.
 */
#include "screens/Help.h"

#include "gameplay/GameText.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "screens/Help2.h"
#include "screens/JourneyScreens.h"
#include "ui/MenuNew.h"

// Fields 0 and 1 of the manifest entry named after the key become x and y. Automatic wrapping is
// off because WrapText66 has already broken the lines.
PlacedText HelpText(int n) {
  const std::string key = "tutorialmsg" + std::to_string(n);
  PageText s;
  s.x = static_cast<float>(SettingInt(ManifestValue(key, 0)));
  s.y = static_cast<float>(SettingInt(ManifestValue(key, 1)));
  s.align = 0;
  s.wrapWidth = 200;
  s.fontSize = 22;
  s.wrap = false;
  s.lineGap = -1;
  s.r = s.g = s.b = 0;
  return {WrapText66(Localize(key)), s};
}

void THelp::Load() {
  LoadPage("help", ManifestValue("tutorial1path", -1));
  AddLocalizedButton(kTutorialOKButton);
  AddPlainButton(kTutorialNextButton);
  EndLoad();
}

std::vector<PlacedText> THelp::Texts() const { return {HelpText(1), HelpText(2), HelpText(3)}; }

void THelp::ButtonActions() {
  if (ClickedButton(kTutorialOKButton)) FadeTo(TitleOrExit());
  if (ClickedButton(kTutorialNextButton)) {
    Help2Screen().Destination = this;
    FadeTo(&Help2Screen());
  }
}

void THelp::Draw() {
  TScreen::Draw();
  // The texts are drawn before the menu, so the buttons sit above them.
  platform::SetBlend(platform::Blend::Alpha);
  DrawTexts();
  NewMenu->Draw(0, 0);
  platform::SetColor(255, 255, 255);
}
