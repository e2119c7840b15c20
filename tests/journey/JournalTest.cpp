// The story journal: the double page it opens on, turning pages back and
// forward, the newest page's ink fading in after the level that opened it,
// and where Continue and Escape lead.
#include <string>

#include "JourneyFixture.h"
#include "core/Globals.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PlayingGame.h"
#include "players/LevelStatusText.h"
#include "readers/Localization.h"
#include "screens/Journal.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"

using namespace journeytest;

namespace {

std::string Finished(int finished) {
  std::string status = "1";
  for (int i = 1; i < 57; ++i) status += i < finished ? ",1" : ",0";
  return status;
}

class Journal : public JourneyTest {
 protected:
  TJournal& book = JournalScreen();

  bool Shown(const char* button) const {
    auto b = book.NewMenu->FindButton(button);
    return b && b->Active;
  }
  void Turn(const char* button) {
    Click(book.NewMenu->FindButton(button));
    Frames(2);
  }
  std::pair<int, int> Pages() const { return {book.LeftPage(), book.RightPage()}; }
  // Arrives at the journal as from a finished level: the screen change
  // records the play screen as the one left.
  void ArriveFromPlay() {
    game->LastTScreen = &PlayScreen();
    book.PreStart();
    game->FixedRateLogic.Init();
  }
};

}  // namespace

TEST_F(Journal, AFreshPlayerReadsTheFirstPageAlone) {
  Player(FreshLevelStatus(57));
  Enter(book);
  EXPECT_EQ(book.iHighestLevelCompleted, 1);
  EXPECT_EQ(Pages(), std::make_pair(1, 0)) << "page 1 on the left, nothing on the right";
  EXPECT_FALSE(Shown(kJournalBackButton));
  EXPECT_FALSE(Shown(kJournalNextButton));
  const auto texts = book.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, Localize("storypage1"));
  EXPECT_EQ(texts[1].text, "- 1 -");
}

TEST_F(Journal, SixPagesTurnBackToTheStartAndForwardToTheNewest) {
  Player(Finished(6));
  Enter(book);
  EXPECT_EQ(Pages(), std::make_pair(5, 6));
  EXPECT_TRUE(Shown(kJournalBackButton));
  EXPECT_FALSE(Shown(kJournalNextButton));
  Turn(kJournalBackButton);
  EXPECT_EQ(Pages(), std::make_pair(3, 4));
  EXPECT_TRUE(Shown(kJournalNextButton));
  Turn(kJournalBackButton);
  EXPECT_EQ(Pages(), std::make_pair(1, 2));
  EXPECT_FALSE(Shown(kJournalBackButton));
  Turn(kJournalNextButton);
  EXPECT_EQ(Pages(), std::make_pair(3, 4));
  EXPECT_TRUE(Shown(kJournalBackButton));
  EXPECT_TRUE(Shown(kJournalNextButton));
  Turn(kJournalNextButton);
  EXPECT_EQ(Pages(), std::make_pair(5, 6));
  EXPECT_FALSE(Shown(kJournalNextButton));
}

TEST_F(Journal, NextStaysWhileTheNewestPageIsStillAheadOfAnEvenMarker) {
  // Five pages: back to pages 1 and 2, then Next shows 3 and 4 with page 5
  // still unread, so Next must stay.
  Player(Finished(5));
  Enter(book);
  EXPECT_EQ(Pages(), std::make_pair(5, 0));
  Turn(kJournalBackButton);
  Turn(kJournalBackButton);
  EXPECT_EQ(Pages(), std::make_pair(1, 2));
  Turn(kJournalNextButton);
  EXPECT_EQ(Pages(), std::make_pair(3, 4));
  EXPECT_TRUE(Shown(kJournalNextButton));
  Turn(kJournalNextButton);
  EXPECT_EQ(Pages(), std::make_pair(5, 0));
  EXPECT_FALSE(Shown(kJournalNextButton));
}

TEST_F(Journal, TurningFollowsTheMarkerFromEveryDoublePage) {
  struct Case {
    int highest;
    int marker;
    bool back;   // true: Back, false: Next
    int markerAfter;
  };
  const Case cases[] = {
      {6, 6, true, 3}, {6, 3, true, 2}, {6, 2, false, 4}, {6, 4, false, 6}, {7, 7, true, 5},
      {7, 5, true, 3}, {7, 4, true, 1}, {2, 2, true, 2},  {1, 1, true, 1},  {3, 2, false, 3},
      {7, 6, false, 7},
  };
  Player(Finished(1));
  Enter(book);
  for (const Case& c : cases) {
    book.iHighestLevelCompleted = c.highest;
    book.iPageMarker = c.marker;
    if (c.back) book.Back();
    else book.Next();
    EXPECT_EQ(book.iPageMarker, c.markerAfter) << "H " << c.highest << ", P " << c.marker
                                               << (c.back ? ", back" : ", next");
  }
}

TEST_F(Journal, TheNewPageFadesInOnlyAfterTheLevelThatOpenedIt) {
  Player(Finished(6));
  iLevelIndex = 5;
  ArriveFromPlay();
  EXPECT_EQ(book.FadingPage(), 6);
  Frames(3);
  EXPECT_GT(book.oSlider->Color->R, 230) << "the new ink starts white";
  ASSERT_TRUE(RunUntil([&] { return book.oSlider->Color->R == 0; }, 250)) << "and is black after 3 s";
  Frames(30);
  EXPECT_EQ(book.oSlider->Color->R, 0);
  // Turning away from the page: no page of the double page shown fades.
  Turn(kJournalBackButton);
  EXPECT_EQ(book.FadingPage(), 0);

  // The same journal entered from the title: the page is drawn in ink at once.
  book.Kill();
  game->LastTScreen = &title;
  Enter(book);
  EXPECT_EQ(book.FadingPage(), 0);
  // Entered after replaying an older level: no page fades.
  book.Kill();
  iLevelIndex = 2;
  ArriveFromPlay();
  EXPECT_EQ(book.FadingPage(), 0);
}

TEST_F(Journal, ContinueLeadsToTheMapAndEscapeToTheTitle) {
  Player(Finished(3));
  Enter(book);
  Click(book.NewMenu->FindButton(kJournalContinueButton));
  ASSERT_TRUE(Reach(LevelSelectScreen()));
  LevelSelectScreen().Kill();
  Enter(book);
  Press(kEscape);
  ASSERT_TRUE(Reach(title));
}
