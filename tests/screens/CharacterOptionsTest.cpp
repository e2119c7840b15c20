// The character select and options screens through the real main loop:
// picking by holding and sliding, the selection frame, OK and Escape; the
// volume sliders, the full-screen check box and its place, OK and Escape.
#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "TestArt.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "gfx/GameImage.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "players/GlimmerProfile.h"
#include "players/LevelState.h"
#include "screens/CharacterSelect.h"
#include "screens/GameScreens.h"
#include "readers/Manifest.h"
#include "screens/Options.h"
#include "screens/TitleScreen.h"
#include "screens/TitleState.h"
#include "ui/MenuNew.h"

using namespace fronttest;

namespace {

class Screens : public FrontTest {
 protected:
  // A player "Kit" with `character`, the title shown, then `screen` entered
  // from it as the title's buttons enter it.
  void Enter(TScreen* screen, int character = 0) {
    WriteProfile("Kit", character, FreshLevelStatus(57));
    StartGame([&] { game->ProfileName = "Kit"; });
    ToTitle();
    screen->Destination = game->TitleTScreen;
    game->DestinationTScreen = screen;
    game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0);
    ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == screen; }));
    SettleFade();
  }
  std::string ProfileText() { return ReadFile(Profiles() + "Kit.dat"); }
};

}  // namespace

TEST(CharacterPick, ZonesStartAt54AndStep122AsWideAsTheFrame) {
  struct Case {
    int x, y, character;
  };
  // A 100 x 160 frame: character c from x 54 + 122 c (exclusive) for 100 pixels.
  for (const Case& c : {Case{60, 210, 0}, Case{180, 210, 1}, Case{170, 210, -1}, Case{54, 210, -1},
                        Case{153, 210, 0}, Case{154, 210, -1}, Case{720, 300, 5}, Case{60, 201, -1},
                        Case{60, 202, 0}, Case{60, 360, 0}, Case{60, 361, -1}}) {
    EXPECT_EQ(TCharacterSelect::CharacterAt(c.x, c.y, 100, 160), c.character) << c.x << "," << c.y;
  }
}

TEST_F(Screens, HoldingTheButtonPicksAndSlidingKeepsPicking) {
  Enter(&CharacterSelectScreen(), 0);
  TCharacterSelect& select = CharacterSelectScreen();
  MoveTo(180, 210);
  EXPECT_EQ(iChosenCharacter, 0) << "pointing alone picks nothing";
  MouseButton(true);
  EXPECT_EQ(iChosenCharacter, 1);
  EXPECT_EQ(game->CurrentProfile->ChosenCharacter, 1);
  MoveTo(170, 210);   // between two pictures
  EXPECT_EQ(iChosenCharacter, 1);
  MoveTo(300, 250);   // slid on to the third
  EXPECT_EQ(iChosenCharacter, 2);
  Frame();
  EXPECT_EQ(select.iSelectionX, 295);
  MouseButton(false);
  MoveTo(60, 210);
  EXPECT_EQ(iChosenCharacter, 2) << "released, the pointer picks nothing";
  MouseButton(true);
  MouseButton(false);
  EXPECT_EQ(iChosenCharacter, 0);
  // Escape goes back keeping the file as it was.
  EXPECT_EQ(ProfileText().substr(0, 3), "0\r\n");
  Key(kEscape);
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  EXPECT_EQ(ProfileText().substr(0, 3), "0\r\n");
}

TEST_F(Screens, TheFrameIsDrawnAroundTheChosenCharacter) {
  Enter(&CharacterSelectScreen(), 3);
  TCharacterSelect& select = CharacterSelectScreen();
  iChosenCharacter = 3;
  Frame();
  EXPECT_EQ(select.iSelectionX, 419);
  EXPECT_EQ(select.iSelectionY, 201);
  // The frame's top rows (above the characters picture) are on the canvas
  // where the picture says they are.
  const auto frame = LoadImageOrFail(game->DataFile("data/graphics/charselection.png"), -1);
  const auto& info = platform::Info(frame);
  int checked = 0, matching = 0;
  for (int y = 0; y < kCharactersY - kSelectionY; ++y) {
    for (int x = 0; x < info.width; ++x) {
      const uint32_t p = platform::TexturePixel(frame, x, y);
      if ((p >> 24) != 0xFF) continue;
      ++checked;
      const uint32_t c = platform::ReadPixel(419 + x, 201 + y);
      matching += (c & 0xFFFFFF) == (p & 0xFFFFFF);
    }
  }
  ASSERT_GT(checked, 50) << "the frame picture has an opaque top edge";
  EXPECT_GT(matching, checked * 9 / 10);
}

TEST_F(Screens, OKSavesTheChoiceInTheProfileAndTheSettings) {
  Enter(&CharacterSelectScreen(), 0);
  Click(540, 300);   // 54 + 122 x 4 = 542: not yet the fifth
  Click(560, 300);
  EXPECT_EQ(iChosenCharacter, 4);
  std::remove(game->SettingsFilePath().c_str());
  ClickButton(*CharacterSelectScreen().NewMenu, "charselect_ok_button");
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  EXPECT_EQ(ProfileText().substr(0, 3), "4\r\n");
  EXPECT_NE(SettingsText().find("PROFILE NAME=Kit"), std::string::npos);
  SettleFade();
  EXPECT_EQ(iChosenCharacter, 4);
  EXPECT_TRUE(TitleScreen().CharacterSprite);
}

TEST_F(Screens, TheVolumeSlidersActWhileTheyMoveAndOKSavesThem) {
  Enter(&OptionsScreen());
  TOptions& options = OptionsScreen();
  const int trackY = SettingInt(ManifestValue("musicslidersettings", 1));
  const int left = static_cast<int>(options.MusicSlider->x);
  const int width = options.MusicSlider->w;
  MoveTo(left + width / 4, trackY + 5);
  MouseButton(true);
  EXPECT_NEAR(game->MusicVolume, 25, 2);
  MoveTo(left + width * 3 / 4, trackY + 5);
  EXPECT_NEAR(game->MusicVolume, 75, 2) << "heard while the knob moves";
  MouseButton(false);
  const int soundY = SettingInt(ManifestValue("soundslidersettings", 1));
  Click(static_cast<int>(options.SoundSlider->x) + options.SoundSlider->w / 10, soundY + 5);
  EXPECT_NEAR(game->SoundVolume, 10, 2);

  std::remove(game->SettingsFilePath().c_str());
  ClickButton(*options.NewMenu, "option_ok_button");
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  const std::string settings = SettingsText();
  EXPECT_NE(settings.find("MUSIC VOLUME=" + std::to_string(game->MusicVolume)), std::string::npos) << settings;
  EXPECT_NE(settings.find("SOUND VOLUME=" + std::to_string(game->SoundVolume)), std::string::npos) << settings;
}

TEST_F(Screens, EscapeKeepsTheVolumesWithoutWritingTheSettings) {
  Enter(&OptionsScreen());
  TOptions& options = OptionsScreen();
  std::remove(game->SettingsFilePath().c_str());
  Click(static_cast<int>(options.MusicSlider->x) + options.MusicSlider->w / 2,
        SettingInt(ManifestValue("musicslidersettings", 1)) + 5);
  EXPECT_NEAR(game->MusicVolume, 50, 2);
  Key(kEscape);
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == game->TitleTScreen; }));
  EXPECT_NEAR(game->MusicVolume, 50, 2);
  EXPECT_FALSE(platform::FileExists(game->SettingsFilePath()));
}

TEST_F(Screens, CreditsComeBackToTheOptions) {
  TScreen credits;
  credits.name = "credits";
  Enter(&OptionsScreen());
  game->CreditsTScreen = &credits;
  std::remove(game->SettingsFilePath().c_str());
  ClickButton(*OptionsScreen().NewMenu, "option_credits_button");
  ASSERT_TRUE(RunUntil([&] { return game->CurrentTScreen == &credits; }));
  EXPECT_EQ(credits.Destination, game->OptionsTScreen);
  EXPECT_FALSE(platform::FileExists(game->SettingsFilePath()));
  game->CurrentTScreen = nullptr;
}

TEST_F(Screens, TheCheckBoxShowsTheModeAndSwitchesIt) {
  Enter(&OptionsScreen());
  TOptions& options = OptionsScreen();
  const std::string windowed = ImageNameFromPath(ManifestValue("fullscreencheckboxsettings", 2));
  const std::string full = ImageNameFromPath(ManifestValue("fullscreencheckboxsettings", 3));
  ASSERT_NE(windowed, full);
  auto box = [&] { return options.NewMenu->FindButton("fullscreen"); };
  // The headless display is a window whatever the settings say: the box shows a window.
  ASSERT_EQ(game->FullScreen, 1);
  ASSERT_TRUE(box());
  EXPECT_EQ(box()->image->name, windowed);
  // A full-screen display shows the other picture; a click makes a window.
  game->ForceWindowedMode = 0;
  options.Kill();
  options.Load();
  EXPECT_EQ(box()->image->name, full);
  const float x = box()->x, y = box()->y;
  ClickButton(*options.NewMenu, "fullscreen");
  EXPECT_EQ(game->FullScreen, 0);
  EXPECT_EQ(box()->image->name, windowed);
  EXPECT_EQ(box()->x, x);
  EXPECT_EQ(box()->y, y);
  ClickButton(*options.NewMenu, "fullscreen");
  EXPECT_EQ(game->FullScreen, 1);
  EXPECT_EQ(box()->image->name, full);
}

TEST_F(Screens, TheCheckBoxSitsAt253AndIsCentredByItsHeight) {
  // The packaged box (64 high): 125 + (475 - 64) / 2.
  Enter(&OptionsScreen());
  auto box = OptionsScreen().NewMenu->FindButton("fullscreen");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->h, 64);
  EXPECT_EQ(box->x, kFullScreenBoxX);
  EXPECT_EQ(box->y, 125 + (475 - 64) / 2);
  // The localised buttons stay where their settings put them.
  auto ok = std::dynamic_pointer_cast<TLocalizedButton>(OptionsScreen().NewMenu->FindButton("option_ok_button"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->Py, SettingInt(ManifestValue("option_ok_button", 9)));
}

TEST_F(Screens, AFortyPixelCheckBoxIsDrawnAt253By342) {
  const std::string menus = dir.File("art/");
  platform::CreateFolders(menus);
  // The settings are read only when the game starts: the check box's two
  // pictures by the names the settings give them (checked below).
  const char* pictures[] = {"checkbox_off", "checkbox_on"};
  for (int i : {0, 1}) {
    uitest::WriteBlock(menus, "box", 40, 40, 200, 30 + 100 * i, 30);
    ReplaceContentFile(std::string("data/menus/") + pictures[i] + ".png", ReadFile(menus + "box.png"));
  }
  Enter(&OptionsScreen());
  ASSERT_EQ(ManifestValue("fullscreencheckboxsettings", 2), pictures[0]);
  ASSERT_EQ(ManifestValue("fullscreencheckboxsettings", 3), pictures[1]);
  auto box = OptionsScreen().NewMenu->FindButton("fullscreen");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->h, 40);
  EXPECT_EQ(box->x, 253);
  EXPECT_EQ(box->y, 342);
  // On the canvas: the box's colour inside its corners, not outside.
  Frame();
  EXPECT_EQ(platform::ReadPixel(254, 343) & 0xFFFFFF, 0xC81E1Eu);
  EXPECT_EQ(platform::ReadPixel(292, 381) & 0xFFFFFF, 0xC81E1Eu);
  EXPECT_NE(platform::ReadPixel(252, 341) & 0xFFFFFF, 0xC81E1Eu);
  EXPECT_NE(platform::ReadPixel(294, 383) & 0xFFFFFF, 0xC81E1Eu);
}
