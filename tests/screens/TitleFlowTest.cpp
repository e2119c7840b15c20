// The title screen and the first start, driven through the real main loop:
// the name prompt, the player manager, the welcome, the main menu's
// destinations and the change-player label.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FrontFixture.h"
#include "core/Globals.h"
#include "gameplay/GameplayImages.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "players/PlayerManagerNew.h"
#include "screens/CharacterSelect.h"
#include "screens/GameScreens.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "screens/TitleScreen.h"
#include "screens/TitleState.h"
#include "ui/GameDialogs.h"
#include "ui/MenuNew.h"

using namespace fronttest;

namespace {

using Title = FrontTest;

// The pixels of a rectangle of the last drawn frame.
std::vector<uint32_t> Grab(int x, int y, int w, int h) {
  std::vector<uint32_t> pixels;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) pixels.push_back(platform::ReadPixel(i, j));
  return pixels;
}

int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  // Only the shorter length is compared, so grabs of different sizes never read past either end.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

// Where the waving character is drawn (48 x 48 around the manifest point).
std::vector<uint32_t> CharacterArea() {
  // The manifest point is the centre: a point (400, 300) gives the square from 376, 276 to 423,
  // 323.
  return Grab(SettingInt(ManifestValue("titlecharactersprite", 0)) - 24,
              SettingInt(ManifestValue("titlecharactersprite", 1)) - 24, 48, 48);
}

}  // namespace

TEST_F(Title, AFirstStartAsksOnlyForANameThenShowsThePlayerAndCharacter) {
  StartGame();
  ToTitle();
  TTitleScreen& title = TitleScreen();
  ASSERT_TRUE(title.EnterName);
  EXPECT_TRUE(title.EnterName->Active);
  EXPECT_FALSE(title.PlayerManager);
  EXPECT_TRUE(title.EnterName->NewMenu->FindButton(kDialogTextOKButton));
  EXPECT_FALSE(title.EnterName->NewMenu->FindButton(kDialogTextCancelButton)) << "the first name cannot be cancelled";
  EXPECT_EQ(bShowingNamePrompt, 1);
  EXPECT_EQ(title.sWelcome, "");
  // The waving character's square is captured while the prompt covers it, for the comparison at
  // the end.
  const auto withPrompt = CharacterArea();

  // Escape neither closes the prompt nor leaves the game.
  Key(kEscape);
  // Ten more frames give any screen change or quit time to show.
  Frames(10);
  EXPECT_EQ(game->CurrentTScreen, game->TitleTScreen);
  EXPECT_TRUE(title.EnterName && title.EnterName->Active);

  Type("ann");
  Key(kEnter);
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->CharacterSelectTScreen; }));
  EXPECT_EQ(game->CharacterSelectTScreen->Destination, game->TitleTScreen);
  // The typed "ann" is stored and saved as "Ann", and naming the player leads straight to
  // character select with the title as its way back.
  EXPECT_EQ(game->ProfileName, "Ann");
  EXPECT_TRUE(platform::FileExists(Profiles() + "Ann.dat"));
  SettleFade();

  ClickButton(*CharacterSelectScreen().NewMenu, "charselect_ok_button");
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  SettleFade();
  EXPECT_EQ(bShowingNamePrompt, 0);
  EXPECT_FALSE(title.EnterName);
  EXPECT_EQ(title.sWelcome, "Ann");
  ASSERT_TRUE(title.CharacterSprite);
  // Over 200 of the 2304 pixels of the 48 x 48 square must change.
  EXPECT_GT(Differing(withPrompt, CharacterArea()), 200) << "the character now waves where the prompt hid it";
}

TEST_F(Title, ProfilesWithoutALastPlayerOpenTheManagerAndRemoveTheStrayFile) {
  WriteProfile("Bob", 4, FreshLevelStatus(57));
  // A profile file with no name before ".dat", which the title removes.
  ASSERT_TRUE(platform::WriteFileAtomic(Profiles() + ".dat", "0\r\n1\r\n"));
  StartGame();   // fresh settings: PROFILE NAME is empty
  ToTitle();
  TTitleScreen& title = TitleScreen();
  EXPECT_FALSE(title.EnterName);
  ASSERT_TRUE(title.PlayerManager);
  EXPECT_TRUE(title.PlayerManager->Active);
  EXPECT_FALSE(platform::FileExists(Profiles() + ".dat"));
  EXPECT_TRUE(platform::FileExists(Profiles() + "Bob.dat"));

  // The main menu is frozen while the manager is open.
  for (const char* button : {kOptionsButton, kQuitButton, kStartButton}) {
    // Each click must leave the title current and start no fade.
    ClickButton(*title.NewMenu, button);
    Frames(3);
    EXPECT_EQ(game->CurrentTScreen, game->TitleTScreen) << button;
    EXPECT_FALSE(game->GameFade.Active) << button;
  }

  // Leaving the manager leaves the only player current.
  Key(kEscape);
  // With the manager closed by Escape, the one profile becomes current with its saved character 4.
  ASSERT_TRUE(RunUntil([&] { return !title.PlayerManager; }));
  EXPECT_EQ(game->ProfileName, "Bob");
  EXPECT_EQ(title.sWelcome, "Bob");
  EXPECT_EQ(iChosenCharacter, 4);
}

TEST_F(Title, ChangePlayerOpensTheManagerOverAFrozenMenu) {
  WriteProfile("Cy", 1, FreshLevelStatus(57));
  StartGame([&] { game->ProfileName = "Cy"; });
  ToTitle();
  TTitleScreen& title = TitleScreen();
  EXPECT_FALSE(title.PlayerManager);
  EXPECT_EQ(title.sWelcome, "Cy");
  EXPECT_EQ(iChosenCharacter, 1);
  ClickButton(*title.NewMenu, kChangePlayerButton);
  ASSERT_TRUE(title.PlayerManager);
  for (const auto& button : title.NewMenu->Items) EXPECT_FALSE(button->MouseOver) << button->name << " stays lit";
  // Help is tried as one more frozen button: three frames later no fade has begun.
  ClickButton(*title.NewMenu, kHelpButton);
  Frames(3);
  EXPECT_FALSE(game->GameFade.Active);
  EXPECT_EQ(game->CurrentTScreen, game->TitleTScreen);
}

// A level status line and whether Start should treat it as a new game.
struct StartCase {
  const char* levelStatus;
  bool newGame;
};
// Names the parameter in gtest output by its level status.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.levelStatus; }

class TitleStart : public FrontTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TitleStart, ANewGameBeginsWithTheIntroAndAContinuedOneWithTheJournal) {
  TScreen intro, journal, levelSelect;
  intro.name = "intro";
  journal.name = "journal";
  WriteProfile("Dee", 5, GetParam().levelStatus);
  StartGame([&] { game->ProfileName = "Dee"; });
  game->IntroTScreen = &intro;
  game->JournalTScreen = &journal;
  game->LevelSelectTScreen = &levelSelect;
  ToTitle();
  ClickButton(*TitleScreen().NewMenu, kStartButton);
  // "1,0,0,0" leads to the intro and "1,1,0,0" to the journal; both get the title as their way
  // back, and so does the level select.
  TScreen* expected = GetParam().newGame ? &intro : &journal;
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == expected; }));
  EXPECT_EQ(expected->Destination, game->TitleTScreen);
  EXPECT_EQ(levelSelect.Destination, game->TitleTScreen);
  // The chosen character's pictures for play are loaded.
  ASSERT_TRUE(GameplayImages.playerSheet);
  // The player sheet has 32 frames and the wave 10, the chosen character's pictures loaded by the
  // Start click.
  EXPECT_EQ(platform::Info(GameplayImages.playerSheet).frames, 32);
  ASSERT_TRUE(GameplayImages.playerWave);
  EXPECT_EQ(platform::Info(GameplayImages.playerWave).frames, 10);
  // The current screen is a local object about to go, so it is cleared before TearDown would kill
  // it; the global images are emptied for the next test.
  game->CurrentTScreen = nullptr;
  GameplayImages = GameplayImageSet{};
}

INSTANTIATE_TEST_SUITE_P(LevelStates, TitleStart,
                         ::testing::Values(StartCase{"1,0,0,0", true}, StartCase{"1,1,0,0", false}),
                         [](const ::testing::TestParamInfo<StartCase>& c) {
                           // Instances are named NewGame and Continuing instead of by index.
                           return c.param.newGame ? "NewGame" : "Continuing";
                         });

TEST_F(Title, EveryButtonLeadsSomewhereAndBackToTheTitle) {
  WriteProfile("Eve", 0, FreshLevelStatus(57));
  StartGame([&] { game->ProfileName = "Eve"; });
  ToTitle();
  // Every button reaches a screen of its own, which comes back with Escape:
  // Play (a new game) the first intro page, the others their screens.
  ASSERT_TRUE(game->IntroTScreen);
  ASSERT_TRUE(game->HelpTScreen);
  for (const auto& [button, screen] :
       {std::pair{kOptionsButton, game->OptionsTScreen}, std::pair{kHighScoreButton, game->HighScoresTScreen},
        std::pair{kHelpButton, game->HelpTScreen}, std::pair{kStartButton, game->IntroTScreen}}) {
    // A named copy the lambda below can capture.
    TScreen* const reached = screen;
    ClickButton(*TitleScreen().NewMenu, button);
    ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == reached; })) << button;
    EXPECT_EQ(screen->Destination, game->TitleTScreen) << button;
    SettleFade();
    // Each screen must return to the title on Escape with the menu rebuilt and the welcome name
    // kept.
    Key(kEscape);
    ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; })) << button;
    SettleFade();
    ASSERT_TRUE(TitleScreen().NewMenu) << button << " left the title without its menu";
    EXPECT_EQ(TitleScreen().sWelcome, "Eve");
  }
  // Play sets the level select's way back too, checked once after all four buttons.
  EXPECT_EQ(game->LevelSelectTScreen->Destination, game->TitleTScreen) << "Play sets the map's way back";
}

TEST_F(Title, QuitFadesTheMusicOutAndEndsTheGame) {
  WriteProfile("Flo", 0, FreshLevelStatus(57));
  StartGame([&] { game->ProfileName = "Flo"; });
  ToTitle();
  ClickButton(*TitleScreen().NewMenu, kQuitButton);
  // The click alone sets the exit screen as destination and fades on the music channel.
  EXPECT_EQ(game->DestinationTScreen, game->ExitScreen.get());
  EXPECT_EQ(game->GameFade.Channel, TGameFade::MusicChannel);
  int result = 0;
  // Logic passes run without frames or drawing, up to 200, until one returns -1.
  for (int i = 0; i < 200 && result != -1; ++i) result = game->MainLogicLoop();
  EXPECT_EQ(result, -1);
}

TEST_F(Title, TheChangePlayerLabelAndTheHeadingShrinkWithTheirLength) {
  struct Case {
    const char* text;
    int button, heading;
  };
  // Ten characters give 40 and 70, eleven to eighteen 30 and 42, nineteen 22 and 30; "Menú
  // principal" counts 14 characters, in the middle band.
  for (const Case& c : {Case{"Ten chars.", 40, 70}, Case{"Eleven char", 30, 42}, Case{"Eighteen character", 30, 42},
                        Case{"Nineteen characters", 22, 30}, Case{"Menú principal", 30, 42}}) {
    EXPECT_EQ(ChangePlayerFontSize(c.text), c.button) << c.text;
    EXPECT_EQ(HeadingFontSize(c.text), c.heading) << c.text;
  }
  EXPECT_EQ(CharacterCount("Menú"), 4) << "characters, not bytes";

  // The real button takes the font of its label.
  WriteProfile("Gus", 0, FreshLevelStatus(57));
  StartGame([&] { game->ProfileName = "Gus"; });
  ToTitle();
  TTitleScreen& title = TitleScreen();
  for (const auto& [label, size] : {std::pair{"Eleven char", 30}, std::pair{"Nineteen characters", 22}}) {
    for (int i = 0; i < kLocalizationEntries; ++i)
      if (Localization.keys[i] == "btn_changeplayer") Localization.texts[i] = label;
    title.Kill();
    title.Load();
    auto button = std::dynamic_pointer_cast<TLocalizedButton>(title.NewMenu->FindButton(kChangePlayerButton));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->sLabel, label);
    EXPECT_EQ(button->Font, GameFont(size)) << label;
    auto play = std::dynamic_pointer_cast<TLocalizedButton>(title.NewMenu->FindButton(kStartButton));
    // Play keeps font 38 whatever the change-player label is.
    EXPECT_EQ(play->Font, GameFont(38));
  }
}

TEST_F(Title, AMissingTranslatedPictureFallsBackToEnglishWithOneWarning) {
  // Empty content removes the French menu picture from the program folder.
  ReplaceContentFile("data/localize/French/menu.png", "");
  WriteProfile("Hal", 0, FreshLevelStatus(57));
  StartGame([&] {
    game->ProfileName = "Hal";
    // Set in afterSettings, so it replaces the language the settings gave.
    game->Language = 2;   // French
  });
  ASSERT_EQ(game->LanguagePath, "French");
  ToTitle();
  EXPECT_TRUE(TitleScreen().imageScreenTitle);
  const std::string log = ReadFile(Shared() + "ErrorLog.txt");
  EXPECT_NE(log.find("French/menu.png"), std::string::npos) << log;
  // The log names both the missing French file and English as the fallback.
  EXPECT_NE(log.find("English"), std::string::npos) << log;
  // Coming back to the title loads it again, without a second warning.
  std::remove((Shared() + "ErrorLog.txt").c_str());
  ClickButton(*TitleScreen().NewMenu, kOptionsButton);
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->OptionsTScreen; }));
  Key(kEscape);
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  // The title loads its picture again on return, but no new error log appears.
  EXPECT_FALSE(platform::FileExists(Shared() + "ErrorLog.txt"));
}

TEST_F(Title, ACharacterOutsideTheSixFromAnEditedProfileIsTheFirst) {
  WriteProfile("Ida", 7, FreshLevelStatus(57));
  StartGame([&] { game->ProfileName = "Ida"; });
  ToTitle();
  // A profile character of 7 is read back as 0, and the title still makes a sprite for it.
  EXPECT_EQ(iChosenCharacter, 0);
  EXPECT_TRUE(TitleScreen().CharacterSprite);
}
