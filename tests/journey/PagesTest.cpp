// The intro, help, credits and ending pages: their buttons and where each
// leads, Escape, the ending's sparkles and tune, and the play screen's way
// on to the journal, the ending and the map.
#include "JourneyFixture.h"
#include "core/Globals.h"
#include "gameplay/GameplayState.h"
#include "gameplay/Player.h"
#include "gameplay/PlayingGame.h"
#include "gfx/Particle.h"
#include "players/LevelStatusText.h"
#include "screens/Credits.h"
#include "screens/FinishedGame.h"
#include "screens/Help.h"
#include "screens/Help2.h"
#include "screens/Intro1.h"
#include "screens/Intro2.h"
#include "screens/Journal.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"

using namespace journeytest;

namespace {

// Fixture for the page tests; the journey fixture supplies the game, the title and options
// screens, and the input and frame helpers used below.
class Pages : public JourneyTest {
 protected:
  // Fails at once if the page is not the current screen, so a click never lands on a different
  // screen's menu; the fatal assertion returns only from this helper.
  void ClickOn(TPageScreen& page, const char* button) {
    ASSERT_EQ(game->CurrentTScreen, &page);
    Click(page.NewMenu->FindButton(button));
  }
};

}  // namespace

TEST_F(Pages, TheIntroLeadsThroughItsTwoPagesToTheMap) {
  Player(FreshLevelStatus(57));
  // The first page's Destination is where Escape leads; the last step of this test relies on it
  // being the title.
  Intro1Screen().Destination = &title;
  Enter(Intro1Screen());
  EXPECT_EQ(Intro1Screen().name, "intro1");
  ClickOn(Intro1Screen(), kJournalNextButton);
  ASSERT_TRUE(Reach(Intro2Screen()));
  // The second page's Destination is the first page, which is why the Escape below turns back
  // instead of leaving.
  EXPECT_EQ(Intro2Screen().Destination, &Intro1Screen());
  // Escape on the second page goes back to the first.
  Press(kEscape);
  ASSERT_TRUE(Reach(Intro1Screen()));
  ClickOn(Intro1Screen(), kJournalNextButton);
  ASSERT_TRUE(Reach(Intro2Screen()));
  ClickOn(Intro2Screen(), kJournalNextButton);
  ASSERT_TRUE(Reach(LevelSelectScreen()));
  // Escape on the first page goes to the title.
  LevelSelectScreen().Kill();
  Enter(Intro1Screen());
  Press(kEscape);
  ASSERT_TRUE(Reach(title));
}

TEST_F(Pages, EnterPressesAPagesOnlyButton) {
  Player(FreshLevelStatus(57));
  Intro1Screen().Destination = &title;
  Enter(Intro1Screen());
  Press(kEnter);
  ASSERT_TRUE(Reach(Intro2Screen()));
  Press(kEnter);
  ASSERT_TRUE(Reach(LevelSelectScreen()));
}

TEST_F(Pages, HelpTurnsToItsSecondPageAndBackAndOKReturnsToTheTitle) {
  HelpScreen().Destination = &title;
  Enter(HelpScreen());
  ClickOn(HelpScreen(), kTutorialNextButton);
  ASSERT_TRUE(Reach(Help2Screen()));
  EXPECT_EQ(Help2Screen().Destination, &HelpScreen());
  ClickOn(Help2Screen(), kTutorialBackButton);
  ASSERT_TRUE(Reach(HelpScreen()));
  ClickOn(HelpScreen(), kTutorialNextButton);
  ASSERT_TRUE(Reach(Help2Screen()));
  Press(kEscape);
  ASSERT_TRUE(Reach(HelpScreen()));
  ClickOn(HelpScreen(), kTutorialOKButton);
  ASSERT_TRUE(Reach(title));
}

TEST_F(Pages, CreditsReturnToTheOptions) {
  CreditsScreen().Destination = &options;
  Enter(CreditsScreen());
  EXPECT_EQ(CreditsScreen().name, "credits");
  ClickOn(CreditsScreen(), kCreditsOKButton);
  ASSERT_TRUE(Reach(options));
  Enter(CreditsScreen());
  Press(kEscape);
  ASSERT_TRUE(Reach(options));
}

TEST_F(Pages, TheEndingBurstsIntoSparklesPlaysTheMapTuneAndLeadsToTheTitle) {
  // Emptied first so the count checked below comes only from the ending.
  if (GameParticles) GameParticles->Clear();
  // A tune other than the map tune, so the check after Enter shows that the ending switched it.
  game->MusicLoad("Sanctuary.ogg", 1);   // the last level's tune
  game->MusicPlay(1);
  Enter(FinishedGameScreen());
  EXPECT_EQ(game->MusicName, kMapMusic);
  ASSERT_TRUE(GameParticles);
  EXPECT_GT(GameParticles->Count(), 0u);
  // The sparkles fade and leave: the ending manages the list.
  ASSERT_TRUE(RunUntil([] { return GameParticles->Count() == 0; }, 400));
  ClickOn(FinishedGameScreen(), kCreditsOKButton);
  ASSERT_TRUE(Reach(title));
  Enter(FinishedGameScreen());
  Press(kEscape);
  ASSERT_TRUE(Reach(title));
}

TEST_F(Pages, TheEndingStartsThreeBurstsOfForty) {
  if (GameParticles) GameParticles->Clear();
  // With this particle setting the three bursts of forty add up to the 120 checked below.
  game->Particles = 100;
  FinishedGameScreen().PreStart();
  ASSERT_TRUE(GameParticles);
  EXPECT_EQ(GameParticles->Count(), 120u);
}

TEST_F(Pages, AFinishedLevelLeadsToTheJournalAndTheLastOneToTheEnding) {
  Player(FreshLevelStatus(57));
  struct Case {
    int level;
    TScreen* next;
  };
  // SelectLevel takes a 0-based index, so 56 is the 57th and last level; 10 is an ordinary one
  // that leads to the journal.
  for (const Case& c : {Case{10, &JournalScreen()}, Case{56, &FinishedGameScreen()}}) {
    ASSERT_TRUE(SelectLevel(c.level));
    Enter(PlayScreen());
    TPlayingGame& play = PlayScreen();
    // The level is ready once the player is shown.
    ASSERT_TRUE(RunUntil([] { return CurrentPlayer && CurrentPlayer->bVisible; }, 300));
    // What walking into the open gate does.
    iGameState = kStateLevelComplete;
    ASSERT_TRUE(RunUntil([&] { return play.msgWellDone != nullptr; }, 10));
    Frames(60);
    Press(kEnter);
    // The best-score message does not always follow, so its Enter is pressed only when it appears
    // within 10 frames.
    if (RunUntil([&] { return play.msgBestScore != nullptr; }, 10)) {
      Frames(60);
      Press(kEnter);
    }
    ASSERT_TRUE(Reach(*c.next)) << "level " << c.level + 1;
    // Closes the reached screen so the next case starts its level from a clean screen.
    c.next->Kill();
  }
}
