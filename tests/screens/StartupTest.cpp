#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Globals.h"
#include "core/Input.h"
#include "gfx/ImageBank.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Gamepad.h"
#include "platform/Platform.h"
#include "platform/headless/TestHooks.h"
#include "screens/GameResources.h"
#include "screens/GameStartup.h"
#include "readers/Glimmer.h"
#include "screens/LoadingScreenNew.h"
#include "readers/Localization.h"
#include "support/TempFolder.h"

namespace {

std::string ContentFolder() {
  const char* env = std::getenv("GLIMMER_CONTENT_DIR");
  return env ? std::string(env) + "/" : std::string("content/");
}

// The real game object over the real content, on the headless twin.
class GameStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    platform::Config config;
    config.headless = true;
    ASSERT_TRUE(platform::Init(config));
    Game = &game;
    game.ProgramFolder = ContentFolder();
    ASSERT_TRUE(platform::ChangeFolder(game.ProgramFolder));
    game.SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  }
  void TearDown() override {
    Game = nullptr;
    GraphicsReady = 0;
  }
  void WriteSettings(const std::string& text) {
    platform::CreateFolders(game.SubPath);
    platform::WriteFileAtomic(game.SubPath + "glimmer.ini", text);
  }
  void OpenDisplay() {
    GraphicsReady = 1;
    game.ForceWindowedMode = 1;
    game.GraphicsCreate();
  }

  testsupport::TempFolder dir;
  TGlimmer game;
};

}  // namespace

TEST_F(GameStartup, SettingsAreReadBeforeTheLanguageIsChosen) {
  WriteSettings("LANGUAGE=2\nSPEED=9\n");
  game.Init(0);
  GameSetupBeforeDisplay();
  EXPECT_EQ(game.Language, 2);
  EXPECT_EQ(game.PlayerSpeed, 4) << "walking speed is clamped to 1..4";
  EXPECT_EQ(game.LanguagePath, "French");
  EXPECT_NE(Localize("mainmenu"), "");
  EXPECT_NE(Localize("mainmenu"), "Main Menu");
}

// Choosing the language at every start is not a settings change: a game
// killed after it keeps the player's settings at the next start (the kill -9
// test found every start marking one, and a kill then put the defaults back).
TEST_F(GameStartup, AStartIsNotASettingsChangeACrashUndoes) {
  WriteSettings("MUSIC VOLUME=20\nLANGUAGE=2\n");
  game.CheckGoodExit();
  game.Init(0);
  GameSetupBeforeDisplay();
  EXPECT_FALSE(platform::FileExists(game.SubPath + "inichanged.dat"));
  // Killed here: the next start keeps them.
  TGlimmer next;
  Game = &next;
  next.ProgramFolder = game.ProgramFolder;
  next.SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  next.CheckGoodExit();
  next.Init(0);
  EXPECT_EQ(next.MusicVolume, 20);
  EXPECT_EQ(next.Language, 2);
  Game = &game;
}

TEST_F(GameStartup, UnknownLanguageKeepsEnglishPictures) {
  // Below the first language and beyond the last one alike: English, not
  // the nearest language.
  for (const char* value : {"-4", "6", "99", "x"}) {
    SCOPED_TRACE(value);
    WriteSettings(std::string("LANGUAGE=") + value + "\n");
    game.Init(0);
    GameSetupBeforeDisplay();
    EXPECT_EQ(game.Language, 0);
    EXPECT_EQ(game.LanguagePath, "English");
  }
}

TEST_F(GameStartup, LoadingEndsOnTheFullBarWithEverythingInTheBanks) {
  game.Init(0);
  GameSetupBeforeDisplay();
  OpenDisplay();
  TScreen next;
  next.name = "next";
  GameLoadResources(&next);
  ASSERT_TRUE(game.LoadingScreen);
  EXPECT_EQ(game.CurrentTScreen, game.LoadingScreen.get());
  EXPECT_EQ(game.LoadingScreen->Finished, 1);
  EXPECT_EQ(game.LoadingScreen->Destination, &next);
  for (const char* name : {"particle1", "paused", "bee", "bear", "glimmer", "fire", "shimmer", "characters"})
    EXPECT_TRUE(ImageBank->FindTImage(name)) << name;
  EXPECT_EQ(SoundBank->Items.size(), 20u);
  // The title music plays although its name was cleared by the loading
  // screen; the first level-select visit relies on that.
  EXPECT_TRUE(game.MusicChannelPlaying());
  EXPECT_EQ(game.MusicName, "none");
  EXPECT_TRUE(game.SpritePaused);
  EXPECT_EQ(game.WindowIconSet, 1) << "the window has the game's icon";
}

TEST_F(GameStartup, AKeyDuringTheLogoSkipsTheRestOfIt) {
  game.Init(0);
  GameSetupBeforeDisplay();
  OpenDisplay();
  const uint64_t start = platform::Millis();
  platform::Event key;
  key.kind = platform::EventKind::KeyDown;
  key.key = ' ';
  platform::headless::ScheduleEvent(start + 500, key);
  key.kind = platform::EventKind::KeyUp;
  platform::headless::ScheduleEvent(start + 550, key);
  GameShowSplashes();
  const uint64_t took = platform::Millis() - start;
  // The studio logo stops at the press; the game's own logo plays in full (5 s).
  EXPECT_GE(took, 5000u);
  EXPECT_LT(took, 6000u);
}

// The controller skips a logo as a key does: A, B or Start.
TEST_F(GameStartup, APadButtonDuringTheLogoSkipsTheRestOfIt) {
  game.Init(0);
  GameSetupBeforeDisplay();
  OpenDisplay();
  for (platform::PadButton button : {platform::PadButton::A, platform::PadButton::B, platform::PadButton::Start}) {
    SCOPED_TRACE(platform::PadButtonName(button));
    const uint64_t start = platform::Millis();
    platform::Event pad;
    pad.kind = platform::EventKind::PadAdded;
    platform::headless::ScheduleEvent(start + 100, pad);
    pad.kind = platform::EventKind::PadButtonDown;
    pad.pad = static_cast<int>(button);
    platform::headless::ScheduleEvent(start + 500, pad);
    pad.kind = platform::EventKind::PadButtonUp;
    platform::headless::ScheduleEvent(start + 550, pad);
    GameShowSplashes();
    const uint64_t took = platform::Millis() - start;
    EXPECT_GE(took, 5000u);
    EXPECT_LT(took, 6000u);
  }
}
