#pragma once
// The story journal: an open book of numbered story pages. Finishing levels
// unlocks pages; the book opens on the double page of the newest page. Back
// and next turn a double page; Continue goes on to the map. Entered straight
// after the level that unlocked it, the newest page's ink fades in.
#include "gfx/SlideLine.h"
#include "screens/Intro1.h"

// H: the newest story page that may be read, 1 + the highest index of a
// finished level (at least 1).
int HighestStoryPage();
// Story page n's text style: centred on its half of the book (left for odd
// pages, right for even), 45 characters a line, size 16, line gap 5.
PageText JournalPageStyle(bool rightPage);
// The page number under a page, "- n -", size 18.
PageText JournalNumberStyle(bool rightPage);
inline constexpr int kJournalFadeMs = 3000;

class TJournal : public TPageScreen {
 public:
  int iHighestLevelCompleted = 0;   // H
  int iPageMarker = 0;              // P
  TSlideLinePtr oSlider = std::make_shared<TSlideLine>();

  void Load() override;
  void Start() override;
  void Draw() override;
  int SetEscDestination() override;
  // The texts of the double page shown: each page and its number.
  std::vector<PlacedText> Texts() const override;

  // The double page shown: left and right page numbers, 0 for an empty side.
  int LeftPage() const;
  int RightPage() const;
  // The page whose ink fades in (0 for none): page H, when the journal was
  // entered from the play screen after the level that opened it and H is shown.
  int FadingPage() const;
  // Turning back and forward a double page, as the buttons do.
  void Back();
  void Next();

 protected:
  void ButtonActions() override;

 private:
  void SetButton(const char* name, bool active);
};
