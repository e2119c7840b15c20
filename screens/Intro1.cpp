/*
 * First intro page: it shows intro1.png with a single next button and two localized story texts,
 * one at (60, 45) and one at (420, 350). Next points the second page's Destination back here and
 * fades to it.
 */
#include "screens/Intro1.h"

#include "readers/Localization.h"
#include "screens/Intro2.h"
#include "screens/JourneyScreens.h"

PageText IntroTextStyle(float x, float y) {
  PageText s;
  s.x = x;
  s.y = y;
  s.align = 0;
  s.wrapWidth = 45;
  s.fontSize = 18;
  s.wrap = true;
  s.lineGap = -1;
  return s;
}

void TIntro1::Load() {
  LoadPage("intro1", "intro1.png");
  AddPlainButton(kJournalNextButton);
  EndLoad();
}

std::vector<PlacedText> TIntro1::Texts() const {
  return {{Localize("intromsg1"), IntroTextStyle(60, 45)}, {Localize("intromsg2"), IntroTextStyle(420, 350)}};
}

void TIntro1::ButtonActions() {
  if (ClickedButton(kJournalNextButton)) {
    Intro2Screen().Destination = this;
    FadeTo(&Intro2Screen());
  }
}

void TIntro1::Draw() {
  TScreen::Draw();
  NewMenu->Draw(0, 0);
  // The texts are drawn after the menu here, so they sit above the buttons.
  DrawTexts();
  platform::SetColor(255, 255, 255);
}
