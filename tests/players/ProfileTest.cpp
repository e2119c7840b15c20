// Profiles: the file of a new player, what is read back from a file anyone
// may have edited, the level states and UnlockLevel, the one name rule for
// every name that could become a path, and the save on closing the window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "PlayersFixture.h"
#include "core/Game.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "players/ProfileFile.h"
#include "players/SelectProfile.h"
#include "readers/LevelList.h"

namespace {

using playerstest::PlayersTest;

// "1" and `zeros` times ",0".
std::string OpenFirst(int zeros) {
  std::string s = "1";
  for (int i = 0; i < zeros; ++i) s += ",0";
  return s;
}

std::array<int, kLevelStates> States(std::initializer_list<int> first) {
  std::array<int, kLevelStates> s{};
  std::size_t i = 0;
  for (int v : first) s[i++] = v;
  return s;
}

TEST_F(PlayersTest, ANewPlayersFileOpensOnlyTheFirstLevels) {
  aLevelState.fill(1);   // left over from someone else
  ASSERT_TRUE(SelectProfile("Mira"));
  EXPECT_EQ(ReadText(ProfileFile("Mira")), "0\r\n" + OpenFirst(56) + "\r\n");
  EXPECT_EQ(aLevelState, States({1}));
  EXPECT_TRUE(IsLevelOpen(0));
  EXPECT_TRUE(IsLevelOpen(1));
  EXPECT_FALSE(IsLevelOpen(2));
  EXPECT_EQ(game->ProfileName, "Mira");
  ASSERT_NE(CurrentGlimmerProfile(), nullptr);
  EXPECT_EQ(CurrentGlimmerProfile()->Name, "Mira");
  EXPECT_NE(ReadText(game->SettingsFilePath()).find("=Mira"), std::string::npos);
  // Loading it again reads it: 1, nothing written.
  EXPECT_EQ(CurrentGlimmerProfile()->Load(), 1);
}

// Choosing a player writes the settings but is not a change the crash
// recovery undoes: a game killed after it keeps the player's other settings
// (kill -9 found every --level start marking the settings as changed).
TEST_F(PlayersTest, ChoosingAPlayerIsNotASettingsChangeACrashUndoes) {
  ASSERT_TRUE(SelectProfile("Mira"));
  EXPECT_NE(ReadText(game->SettingsFilePath()).find("PROFILE NAME=Mira"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(game->SubPath + "inichanged.dat"));
}

TEST(ProfileText, NumbersAndLinesAsTheyAreRead) {
  const std::string longLine(5000, '1');
  const struct {
    std::string text;
    int character;
    std::string status;
  } cases[] = {
      {"3\r\n1,1,0\r\n", 3, "1,1,0"},
      {"5\n1,0\n", 5, "1,0"},
      {"7\r\n1\r\n", 0, "1"},          // no such character
      {"-1\r\n1\r\n", 0, "1"},
      {"99999999999999\r\n1\r\n", 0, "1"},
      {"  2 and more\r\n1\r\n", 2, "1"},
      {"abc\r\n1\r\n", 0, "1"},
      {"4", 4, ""},                     // no second line
      {"", 0, ""},
      {"1\r\n" + longLine + "\r\n", 1, longLine.substr(0, kProfileLineLimit)},
  };
  for (const auto& c : cases) {
    const ProfileText p = ParseProfileText(c.text);
    EXPECT_EQ(p.chosenCharacter, c.character) << c.text.substr(0, 40);
    EXPECT_EQ(p.levelStatus, c.status) << c.text.substr(0, 40);
  }
}

TEST(ProfileText, LevelStatesAreReadAsFarAsTheTextIsSound) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += i ? ",1" : "1";
  const struct {
    std::string status;
    std::array<int, kLevelStates> states;
  } cases[] = {
      {"1,1,0,1", States({1, 1, 0, 1})},
      {"0,1", States({1, 1})},            // the first level is always open
      {"1,2,1", States({1, 0, 1})},       // only "1" is finished
      {"1,1x1,1", States({1, 1})},        // stops at the "x"
      {"1,,1", States({1})},
      {"11,1", States({1})},
      {"1;1", States({1})},
      {"   ", States({1})},
      {"", States({1})},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelStatesFromText(c.status), c.states) << c.status;
  std::array<int, kLevelStates> all;
  all.fill(1);
  EXPECT_EQ(LevelStatesFromText(many), all);
}

TEST_F(PlayersTest, AnEmptyStatusLineIsRebuiltForTheLevelListAndSaved) {
  for (const std::string& status : {std::string(""), std::string("    ")}) {
    for (int levels : {57, 3}) {
      LevelList.assign(static_cast<std::size_t>(levels), "Level:Path:level:0:1:0:0");
      WriteProfile("Ruth", "2\r\n" + status + "\r\n");
      aLevelState.fill(1);
      auto profile = CreateGlimmerProfile("Ruth");
      EXPECT_EQ(profile->Load(), 1);
      EXPECT_EQ(profile->LevelStatus, OpenFirst(levels - 1));
      EXPECT_EQ(ReadText(ProfileFile("Ruth")), "2\r\n" + OpenFirst(levels - 1) + "\r\n");
      EXPECT_EQ(aLevelState, States({1}));
    }
  }
}

TEST_F(PlayersTest, AnEditedCharacterNumberCannotReachTheCharacterTables) {
  for (const char* character : {"7", "-1", "6", "2147483648"}) {
    WriteProfile("Kit", std::string(character) + "\r\n1,1\r\n");
    ASSERT_TRUE(SelectProfile("Kit")) << character;
    EXPECT_EQ(CurrentGlimmerProfile()->ChosenCharacter, 0) << character;
    EXPECT_EQ(CurrentCharacter(), 0);
    EXPECT_EQ(aLevelState, States({1, 1}));
  }
  WriteProfile("Kit", "5\r\n1\r\n");
  ASSERT_TRUE(SelectProfile("Kit"));
  EXPECT_EQ(CurrentCharacter(), 5);
}

TEST_F(PlayersTest, UnlockLevelMarksTheLevelAndSavesTheProfile) {
  ASSERT_TRUE(SelectProfile("Ann"));
  const std::string fresh = ReadText(ProfileFile("Ann"));
  UnlockLevel(0);   // finishing the first level again changes nothing
  EXPECT_EQ(ReadText(ProfileFile("Ann")), fresh);
  UnlockLevel(3);
  EXPECT_EQ(aLevelState, States({1, 0, 0, 1}));
  EXPECT_TRUE(IsLevelOpen(4));
  EXPECT_FALSE(IsLevelOpen(3));
  EXPECT_EQ(ReadText(ProfileFile("Ann")), "0\r\n1,0,0,1" + OpenFirst(53).substr(1) + "\r\n");
  // Outside the array: nothing changes.
  UnlockLevel(-1);
  UnlockLevel(kLevelStates);
  EXPECT_EQ(aLevelState, States({1, 0, 0, 1}));
  // The next load of that player gives the same states.
  FillLevelStates("1");
  ASSERT_TRUE(SelectProfile("Ann"));
  EXPECT_EQ(aLevelState, States({1, 0, 0, 1}));
}

TEST_F(PlayersTest, WithoutAPlayerUnlockLevelOnlyMarksTheArray) {
  UnlockLevel(2);
  EXPECT_EQ(aLevelState, States({1, 0, 1}));
  EXPECT_TRUE(std::filesystem::is_empty(Profiles()));
}

TEST_F(PlayersTest, ANameThatFailsTheRuleNeverBecomesAPath) {
  const std::string outside = Shared() + "x.dat";
  for (const std::string& name : {std::string("../x"), std::string("a/b"), std::string(""), std::string("."),
                                  std::string(".."), std::string(300, 'n'), std::string("Ann\r"),
                                  std::string("Tab\tby"), std::string("x:y")}) {
    EXPECT_FALSE(SelectProfile(name)) << name;
    EXPECT_EQ(CurrentGlimmerProfile(), nullptr);
    auto profile = CreateGlimmerProfile(name);
    EXPECT_EQ(profile->Load(), -1) << name;
    EXPECT_FALSE(profile->Save()) << name;
    EXPECT_EQ(profile->FilePath(), "");
  }
  EXPECT_FALSE(Exists(outside));
  EXPECT_TRUE(std::filesystem::is_empty(Profiles()));
}

TEST_F(PlayersTest, AProfileThatIsNotAPlainFileIsRefusedAndLeftAlone) {
  const std::string target = Shared() + "secret.txt";
  WriteText(target, "keep me");
  ASSERT_EQ(::symlink(target.c_str(), ProfileFile("Evil").c_str()), 0);
  ASSERT_EQ(::mkdir(ProfileFile("Dir").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(ProfileFile("Pipe").c_str(), 0600), 0);   // opening it must not wait for a writer
  for (const char* name : {"Evil", "Dir", "Pipe"}) {
    EXPECT_FALSE(SelectProfile(name)) << name;
    EXPECT_EQ(CreateGlimmerProfile(name)->Load(), -1) << name;
  }
  EXPECT_EQ(ReadText(target), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(ProfileFile("Evil")));
  EXPECT_EQ(CurrentGlimmerProfile(), nullptr);
}

TEST_F(PlayersTest, AnInvalidProfileNameSettingIsTreatedAsEmpty) {
  const struct {
    std::string name;
    std::string kept;
  } cases[] = {{"../../x", ""}, {std::string(40, 'a'), ""}, {"a|b", ""}, {"", ""}, {"Mira", "Mira"}};
  for (const auto& c : cases) {
    game->ProfileName = c.name;
    SetupPlayers();
    EXPECT_EQ(game->ProfileName, c.kept) << c.name;
  }
}

TEST_F(PlayersTest, ClosingTheWindowDuringPlaySavesTheProfile) {
  SetupPlayers();
  ASSERT_TRUE(SelectProfile("Ann"));
  CurrentGlimmerProfile()->ChosenCharacter = 4;
  screen.name = "title";
  game->TerminatedEvent = 1;
  EXPECT_EQ(game->GameTerminated(), -1);
  EXPECT_EQ(ReadText(ProfileFile("Ann")).substr(0, 1), "0");   // not on the play screen: not saved
  screen.name = "game";
  game->TerminatedEvent = 1;
  game->InstantExit = 0;
  EXPECT_EQ(game->GameTerminated(), -1);
  EXPECT_EQ(ReadText(ProfileFile("Ann")), "4\r\n" + OpenFirst(56) + "\r\n");
}

}  // namespace
