/*
 * Shows the story journal as a double page, with odd pages on the left and even pages on the
 * right. Start works out H from the level states, opens at page H, hides the turn buttons that do
 * not apply and builds a fresh fade slider. Back and Next move the marker P and switch the two
 * turn buttons on or off. LeftPage and RightPage derive the shown pages from P. Draw tints the
 * page named by FadingPage with the slider's grey, while Texts lists the same pages without that
 * fade.
 */
#include "screens/Journal.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PlayingGame.h"
#include "players/LevelState.h"
#include "readers/Localization.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"

// Keeps the last index whose state is 1, so gaps do not matter: states 1,1,0,1 give index 3 and
// page 4. With no state at 1 the result is 1.
int HighestStoryPage() {
  int highest = 0;
  for (int i = 0; i < kLevelStates; ++i)
    if (aLevelState[static_cast<std::size_t>(i)] == 1) highest = i;
  return highest + 1;
}

PageText JournalPageStyle(bool rightPage) {
  PageText s;
  s.x = rightPage ? 595 : 210;
  s.y = 95;
  s.align = 1;
  s.wrapWidth = 45;
  s.fontSize = 16;
  s.wrap = true;
  s.lineGap = 5;
  return s;
}

PageText JournalNumberStyle(bool rightPage) {
  PageText s = JournalPageStyle(rightPage);
  s.y = 520;
  s.fontSize = 18;
  s.lineGap = -1;
  return s;
}

void TJournal::Load() {
  LoadPage("journal", "journal.png");
  AddLocalizedButton(kJournalContinueButton);
  AddPlainButton(kJournalNextButton);
  AddPlainButton(kJournalBackButton);
  EndLoad();
}

void TJournal::SetButton(const char* buttonName, bool active) {
  if (auto button = NewMenu ? NewMenu->FindButton(buttonName) : nullptr) button->Active = active ? 1 : 0;
}

void TJournal::Start() {
  TPageScreen::Start();
  iHighestLevelCompleted = HighestStoryPage();
  iPageMarker = iHighestLevelCompleted;
  // Back is useful only when H is above 2, because pages 1 and 2 share the first double page. Next
  // starts off because the book opens on the newest page.
  SetButton(kJournalBackButton, iHighestLevelCompleted > 2);
  SetButton(kJournalNextButton, false);
  oSlider = std::make_shared<TSlideLine>();
  oSlider->InitLine("", 200, 400, 200, 400, kJournalFadeMs);
  oSlider->AddPhaseSpecial(200, 400, 200, 400, kJournalFadeMs);
  oSlider->Color = TColor::Create(0, 0, 0, 1.0f);
  oSlider->Active = 1;
}

int TJournal::SetEscDestination() {
  Game->DestinationTScreen = TitleOrExit();
  return 0;
}

void TJournal::Back() {
  const int h = iHighestLevelCompleted;
  int& p = iPageMarker;
  // Worked case with H 5 and P 5 (page 5 alone): p becomes 4, which is even, so p becomes 3 and
  // Next turns on, showing pages 3 and 4. A second Back makes p 2, which shows pages 1 and 2.
  p = std::max(p - 1, 1);
  if (h > 1 && p == 1) p = 2;
  if (p <= 2) {
    SetButton(kJournalBackButton, false);
    SetButton(kJournalNextButton, true);
  } else if (p == 3) {
    SetButton(kJournalBackButton, false);
    SetButton(kJournalNextButton, true);
    // A marker of 3 is the second double page, so the one before it is marked by 1.
    p = 1;
  } else if (p % 2 == 0) {
    if (p < h) SetButton(kJournalNextButton, true);
    p -= 1;
  } else {
    if (p < h) SetButton(kJournalNextButton, true);
    p -= 2;
  }
}

void TJournal::Next() {
  const int h = iHighestLevelCompleted;
  int& p = iPageMarker;
  // The marker never passes H: with H 6 and P 2, Next gives 4 (pages 3 and 4), and a second Next
  // gives 6, which turns Next off.
  p = std::min(p + 2, h);
  if (h > 2) SetButton(kJournalBackButton, true);
  // With an even marker and page H just beyond the double page, Next stays:
  // page H is still to be read.
  if (p >= h || (p % 2 == 1 && p + 1 == h)) SetButton(kJournalNextButton, false);
}

void TJournal::ButtonActions() {
  oSlider->Manage();
  if (ClickedButton(kJournalContinueButton)) FadeTo(&LevelSelectScreen());
  if (ClickedButton(kJournalBackButton)) Back();
  if (ClickedButton(kJournalNextButton)) Next();
  // The slider's ratio becomes a grey used as the fading page's ink; for example, a ratio of 0.5
  // gives 127.
  const int g = static_cast<int>(std::trunc(255.0f * oSlider->GetRatio()));
  oSlider->Color = TColor::Create(g, g, g, 1.0f);
}

// An even P means the left page is P - 1, so P 4 shows pages 3 and 4.
int TJournal::LeftPage() const { return iPageMarker % 2 == 0 ? iPageMarker - 1 : iPageMarker; }

int TJournal::RightPage() const {
  if (iPageMarker % 2 == 0) return iPageMarker;
  // The right side stays empty until H reaches P + 1, so H 5 with P 5 shows page 5 alone.
  return iHighestLevelCompleted > iPageMarker ? iPageMarker + 1 : 0;
}

int TJournal::FadingPage() const {
  const int h = iHighestLevelCompleted;
  // The page fades only when the last screen was the play screen, the level just played is H's own
  // level (iLevelIndex + 1 equals H) and P sits on H.
  if (Game->LastTScreen != &PlayScreen() || h != iLevelIndex + 1 || h != iPageMarker) return 0;
  return h;
}

std::vector<PlacedText> TJournal::Texts() const {
  std::vector<PlacedText> texts;
  const int pages[2] = {LeftPage(), RightPage()};
  for (int side = 0; side < 2; ++side) {
    // A side with page 0 is skipped completely, so an empty right half gets no text and no number.
    if (pages[side] <= 0) continue;
    texts.push_back({Localize("storypage" + std::to_string(pages[side])), JournalPageStyle(side == 1)});
    texts.push_back({"- " + std::to_string(pages[side]) + " -", JournalNumberStyle(side == 1)});
  }
  return texts;
}

void TJournal::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  const int fading = FadingPage();
  const int pages[2] = {LeftPage(), RightPage()};
  for (int side = 0; side < 2; ++side) {
    const int page = pages[side];
    if (page <= 0) continue;
    PageText style = JournalPageStyle(side == 1);
    // Only the fading page's story text takes the slider's colour; its page number keeps the plain
    // number style.
    if (page == fading) oSlider->Color->Get(style.r, style.g, style.b);
    DrawPageText(Localize("storypage" + std::to_string(page)), style);
    DrawPageText("- " + std::to_string(page) + " -", JournalNumberStyle(side == 1));
  }
  NewMenu->Draw(0, 0);
  platform::SetColor(255, 255, 255);
}
