// What the play screen records when a level is finished, as the game
// connects it: the current player's level states and the best-score table.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayersFixture.h"
#include "gameplay/PlayerRecords.h"
#include "gameplay/PlayingGame.h"
#include "players/HighScoreFile.h"
#include "players/LevelState.h"
#include "players/NewHighScoreList.h"
#include "players/SelectProfile.h"

namespace {

// SetUp loads the best scores and connects the record hooks; TearDown swaps in an empty
// LevelRecordHooks so no later test calls into them.
class PlayerRecordsTest : public playerstest::PlayersTest {
 protected:
  void SetUp() override {
    PlayersTest::SetUp();
    LoadBestScores();
    ConnectPlayerRecords();
  }
  void TearDown() override {
    LevelRecords() = LevelRecordHooks{};
    PlayersTest::TearDown();
  }
  // Reads Glimmer.dat from the shared folder; levels are counted from 1, and a file that fails to
  // parse gives a default THighScore.
  THighScore OnDisk(int level) {
    const auto table = ParseScoreFile(ReadText(Shared() + "Glimmer.dat"));
    return table ? (*table)[static_cast<std::size_t>(level - 1)] : THighScore{};
  }
};

TEST_F(PlayerRecordsTest, AFinishedLevelIsRecordedForTheCurrentPlayer) {
  WriteProfile("Ann", "3\r\n1,0,0\r\n");
  ASSERT_TRUE(SelectProfile("Ann"));
  LevelRecordHooks& hooks = LevelRecords();
  EXPECT_EQ(hooks.chosenCharacter(), 3);
  EXPECT_EQ(hooks.playerName(), "Ann");
  hooks.unlockLevel(1);
  EXPECT_TRUE(IsLevelOpen(2));
  // unlockLevel(1) set the second state, and the profile was saved.
  EXPECT_EQ(ReadText(ProfileFile("Ann")).substr(0, 10), "3\r\n1,1,0,0");
  EXPECT_TRUE(hooks.insertBestScore("Ann", 12, 2));   // the best was 16
  EXPECT_EQ(OnDisk(2), (THighScore{"Ann", 12, 2}));
  // Only a lower count replaces the best: the same 12 is refused, and 60 is refused against 50.
  EXPECT_FALSE(hooks.insertBestScore("Ann", 12, 2));
  EXPECT_FALSE(hooks.insertBestScore("Ann", 60, 1));
  EXPECT_EQ(OnDisk(1), (THighScore{"Fernhollow", 50, 1}));
}

TEST_F(PlayerRecordsTest, WithoutAPlayerNothingIsRecorded) {
  LevelRecordHooks& hooks = LevelRecords();
  EXPECT_EQ(hooks.playerName(), "");
  EXPECT_EQ(hooks.chosenCharacter(), 0);
  // Without a player, unlocking writes no profile, and an empty name cannot enter the table.
  hooks.unlockLevel(1);
  EXPECT_FALSE(hooks.insertBestScore(hooks.playerName(), 1, 2));
  EXPECT_EQ(OnDisk(2), (THighScore{"Fernhollow", 16, 2}));
  EXPECT_TRUE(std::filesystem::is_empty(Profiles()));
}

}  // namespace
