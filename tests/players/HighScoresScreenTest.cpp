// The best-scores screen: rows of the game's table sliding into three
// columns, their colours, and leaving by OK.
#include <gtest/gtest.h>

#include "PlayersFixture.h"
#include "core/Game.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "players/HighScore.h"
#include "players/HighScoresScreen.h"
#include "players/NewHighScoreList.h"
#include "ui/LocalizedButton.h"

namespace {

class HighScoresScreenTest : public playerstest::PlayersTest {
 protected:
  void SetUp() override {
    PlayersTest::SetUp();
    LoadBestScores();
    BestScores()->Insert("Ann", 9, 2);
    HighScoresScreen().Destination = &screen;
    HighScoresScreen().PreStart();
  }
  void TearDown() override {
    if (game->CurrentTScreen == &HighScoresScreen()) HighScoresScreen().Kill();
    HighScoresScreen().Destination = nullptr;
    PlayersTest::TearDown();
  }
  THighScoresScreen& Scores() { return HighScoresScreen(); }
  void Ms(int ms) { Tick(ms / 5); }
};

TEST_F(HighScoresScreenTest, RowsSettleInThreeColumnsInTableOrder) {
  const auto& lines = Scores().SlideLines->Lines;
  ASSERT_EQ(lines.size(), 57u);
  EXPECT_EQ(Scores().w, 152);
  Ms(57 * 30 + 1000 + 100);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int column = i < 21 ? 0 : i < 42 ? 1 : 2;
    const int row = static_cast<int>(i) - 21 * column;
    EXPECT_EQ(lines[i]->Active, 0) << i;
    EXPECT_FLOAT_EQ(lines[i]->GetX(), 93.0f + 235.0f * static_cast<float>(column)) << i;
    EXPECT_FLOAT_EQ(lines[i]->GetY(), 120.0f + 19.0f * static_cast<float>(row)) << i;
    const auto* entry = static_cast<const THighScore*>(lines[i]->AttachedObject.get());
    EXPECT_EQ(entry->level, static_cast<int>(i) + 1);
  }
  const auto* second = static_cast<const THighScore*>(lines[1]->AttachedObject.get());
  EXPECT_EQ(second->name, "Ann");
  EXPECT_EQ(second->score, 9);
}

TEST_F(HighScoresScreenTest, RowsComeOneAfterAnotherFromAlternateSides) {
  const auto& lines = Scores().SlideLines->Lines;
  Ms(30 * 20 + 250);   // row 20 is half-way in; row 40 has not left its place
  EXPECT_EQ(lines[20]->CurrentPhase, 1);
  EXPECT_LT(lines[20]->GetX(), 93.0f);    // even rows from the left
  EXPECT_GT(lines[20]->GetX(), -202.0f);
  EXPECT_EQ(lines[19]->CurrentPhase, 1);
  EXPECT_GT(lines[19]->GetX(), 93.0f);    // odd rows from the right
  EXPECT_EQ(lines[40]->CurrentPhase, 0);
  EXPECT_LE(lines[40]->GetX(), -152.0f);  // still off screen
  EXPECT_EQ(lines[0]->CurrentPhase, 2);   // settled and holding
}

// Dark pixels in a rectangle of the screen as it is drawn now.
int DarkPixels(THighScoresScreen& scores, int x0, int y0, int x1, int y1) {
  platform::BeginFrame();
  scores.Draw();
  int dark = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t c = platform::ReadPixel(x, y);
      if (((c >> 16) & 0xFF) < 60 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60) ++dark;
    }
  return dark;
}

TEST_F(HighScoresScreenTest, ASettlingRowFlashesFromWhiteToGreenThenTurnsBlack) {
  auto& first = *Scores().SlideLines->Lines[0];
  Ms(500 + 25);   // the first row has just arrived: nearly white
  ASSERT_EQ(first.CurrentPhase, 2);
  const float early = first.GetRatio();
  EXPECT_GT(early, 0.9f);
  // White on the light background: no dark text where the level number is.
  const int whileHolding = DarkPixels(Scores(), 93, 120, 110, 140);
  Ms(400);
  EXPECT_LT(first.GetRatio(), early);
  Ms(57 * 30 + 1000);
  EXPECT_EQ(first.Active, 0);
  // Settled: black text, inside the row and not above it.
  EXPECT_GT(DarkPixels(Scores(), 93, 120, 110, 140), whileHolding + 5);
  EXPECT_EQ(DarkPixels(Scores(), 93, 100, 110, 118), 0);
  // The name and the moves stand in their columns, and the longest names
  // end before the moves begin.
  EXPECT_GT(DarkPixels(Scores(), 165, 120, 245, 140), 5);
  EXPECT_GT(DarkPixels(Scores(), 245, 120, 280, 140), 5);
  for (int column = 0; column < 3; ++column) {
    const int x = 93 + 235 * column + 152;
    EXPECT_EQ(DarkPixels(Scores(), x - 4, 120, x, 520), 0) << column;
  }
}

TEST_F(HighScoresScreenTest, OKLeadsToTheDestination) {
  Ms(600);
  auto ok = std::dynamic_pointer_cast<TLocalizedButton>(Scores().NewMenu->FindButton(kHighScoreOKButton));
  ASSERT_TRUE(ok);
  ClickAt(ok->Px + ok->HighlightWidth() / 2, ok->Py + ok->HitHeight() / 2);
  EXPECT_EQ(game->GameFade.Active, 1);
  Ms(700);
  EXPECT_EQ(game->CurrentTScreen, &screen);
}

}  // namespace
