/*
 * Second intro page: it shows intro2.png with a next button and intro texts 3 and 4 side by side
 * at y 360. Next fades straight to the level select map; this page has no back button.
 */
#include "screens/Intro2.h"

#include "readers/Localization.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"

void TIntro2::Load() {
  LoadPage("intro2", "intro2.png");
  AddPlainButton(kJournalNextButton);
  EndLoad();
}

std::vector<PlacedText> TIntro2::Texts() const {
  return {{Localize("intromsg3"), IntroTextStyle(70, 360)}, {Localize("intromsg4"), IntroTextStyle(420, 360)}};
}

void TIntro2::ButtonActions() {
  if (ClickedButton(kJournalNextButton)) FadeTo(&LevelSelectScreen());
}

void TIntro2::Draw() {
  TScreen::Draw();
  NewMenu->Draw(0, 0);
  platform::SetBlend(platform::Blend::Alpha);
  DrawTexts();
  platform::SetColor(255, 255, 255);
}
