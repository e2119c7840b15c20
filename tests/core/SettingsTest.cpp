/*
 * Checks how TGame reads and rewrites its settings file, how it recovers after a crash, the ini
 * helper functions, and the check on data-file paths. GameInFolder points XDG_DATA_HOME at a temp
 * folder, writes a packaged Default.ini (or a placeholder) under prog/data, and sets the global
 * Game to a fresh TGame whose SubPath holds glimmer.ini. Most tests write the settings file, call
 * Init(0), then read the game's fields and the rewritten file. The crash tests first place the
 * marker files GoodExit.dat and inichanged.dat and call CheckGoodExit before Init.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/IniFile.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

namespace {

// A game object whose folders live in a temp folder, as at start-up.
struct GameInFolder {
  // dir is declared before game, so it is built first and destroyed last, and the folder exists
  // for the game object's whole life.
  TempFolder dir;
  TGame game;
  explicit GameInFolder(const std::string& defaults = "") {
    // The variable is set before SetSubPathWrapper runs, so it is in place before SubPath is
    // worked out.
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    if (!defaults.empty()) dir.Write("prog/data/Default.ini", defaults);
    else dir.Write("prog/data/.keep", "");
    Game = &game;
    game.ProgramFolder = dir.File("prog/");
    game.SetSubPathWrapper("Fernhollow Vavaz/Glimmer");
  }
  // Resetting the global stops a later test from reaching a destroyed TGame.
  ~GameInFolder() { Game = nullptr; }
  std::string Settings() const { return game.SubPath + "glimmer.ini"; }
  void WriteSettings(const std::string& text) const {
    platform::CreateFolders(game.SubPath);
    platform::WriteFileAtomic(Settings(), text);
  }
  // A file that cannot be read gives "<missing>", so any search for expected text fails visibly.
  std::string ReadSettings() const { return platform::ReadFile(Settings()).value_or("<missing>"); }
};

}  // namespace

TEST(SettingsFile, KeysMatchExactlyCaseFreeAndUnknownKeysDisappear) {
  GameInFolder g;
  // Keys match whole and in any case: "music" matches MUSIC, but "FULL SCREEN " with a trailing
  // blank matches nothing, so FullScreen keeps its 1. A bare SPEECH has an empty value, which
  // reads as 0. The rewrite drops BOGUS and the \r and writes keys in upper case.
  g.WriteSettings("music=0\nFULL SCREEN = 0\nSOUND VOLUME=5=7\nBOGUS=1\nSPEECH\r\n");
  g.game.Init(0);
  EXPECT_EQ(g.game.Music, 0);
  EXPECT_EQ(g.game.FullScreen, 1) << "a key followed by a blank matches nothing";
  EXPECT_EQ(g.game.Speech, 0) << "a line without '=' gives an empty value";
  const std::string file = g.ReadSettings();
  EXPECT_NE(file.find("MUSIC=0\n"), std::string::npos);
  EXPECT_NE(file.find("FULL SCREEN=1\n"), std::string::npos);
  EXPECT_EQ(file.find("BOGUS"), std::string::npos);
  EXPECT_EQ(file.find('\r'), std::string::npos);
}

TEST(SettingsFile, ValueKeepsEverythingAfterTheFirstEquals) {
  TIniFile ini;
  ini.Add("Profile Name", "");
  // The key is registered before loading; the value is everything after the first '=', here "a=b".
  ini.LoadFromText("profile name=a=b\n");
  EXPECT_EQ(*ini.Find("PROFILE NAME"), "a=b");
}

TEST(SettingsFile, NumbersAreClampedToTheirRange) {
  struct Case {
    const char* line;
    // A pointer to member lets one loop check a different int field of TGame for each case.
    int TGame::*field;
    int expected;
  };
  // Volumes are clamped to 0–100, and a value too large for an int also gives 100. Leading spaces
  // are skipped, and text that is not a number gives 0. FULL SCREEN is clamped to 1, DRIVER to 0
  // and the thread priority to 15.
  const Case cases[] = {
      {"MUSIC VOLUME=500", &TGame::MusicVolume, 100},
      {"MUSIC VOLUME=-3", &TGame::MusicVolume, 0},
      {"MUSIC VOLUME=  42", &TGame::MusicVolume, 42},
      {"MUSIC VOLUME=abc", &TGame::MusicVolume, 0},
      {"MUSIC VOLUME=99999999999999999999", &TGame::MusicVolume, 100},
      {"PARTICLES=10000000", &TGame::Particles, 100},
      {"FULL SCREEN=7", &TGame::FullScreen, 1},
      {"DRIVER=-1", &TGame::Driver, 0},
      {"FULL SCREEN THREAD PRIORITY=99", &TGame::FullScreenThread, 15},
  };
  for (const Case& c : cases) {
    GameInFolder g;
    g.WriteSettings(std::string(c.line) + "\n");
    g.game.Init(0);
    EXPECT_EQ(g.game.*c.field, c.expected) << c.line;
  }
}

// With no glimmer.ini yet, Init copies the packaged defaults into SubPath and reads them from
// there.
TEST(SettingsFile, FirstRunCopiesThePackagedDefaults) {
  GameInFolder g("MUSIC VOLUME=37\n");
  g.game.Init(0);
  EXPECT_EQ(g.game.MusicVolume, 37);
  EXPECT_NE(g.ReadSettings().find("MUSIC VOLUME=37\n"), std::string::npos);
}

TEST(SettingsFile, BrokenFilesNeverStopTheGame) {
  const std::string inputs[] = {
      std::string("\0\0\0=\xff\xfe", 6), std::string(100000, 'x'), "=\n=\n==\n", std::string(5000, '=') + "\n",
  };
  for (const auto& text : inputs) {
    GameInFolder g;
    g.WriteSettings(text);
    g.game.Init(0);
    EXPECT_EQ(g.game.SoundVolume, 100);
  }
}

// GoodExit.dat marks a clean exit: the changed settings are kept and both marker files are
// removed.
TEST(CrashRecovery, GoodExitKeepsChangedSettings) {
  GameInFolder g("MUSIC VOLUME=100\n");
  g.WriteSettings("MUSIC VOLUME=20\nPROFILE NAME=Ann\n");
  platform::TouchFile(g.game.SubPath + "GoodExit.dat");
  platform::TouchFile(g.game.SubPath + "inichanged.dat");
  g.game.CheckGoodExit();
  g.game.Init(0);
  EXPECT_EQ(g.game.MusicVolume, 20);
  EXPECT_FALSE(platform::FileExists(g.game.SubPath + "GoodExit.dat"));
  EXPECT_FALSE(platform::FileExists(g.game.SubPath + "inichanged.dat"));
}

// inichanged.dat without GoodExit.dat means the settings changed before a crash. They revert to
// Default.ini, except PROFILE NAME, which keeps the player.
TEST(CrashRecovery, ChangedSettingsAfterACrashGoBackToDefaultsKeepingThePlayer) {
  GameInFolder g("MUSIC VOLUME=100\nPROFILE NAME=\n");
  g.WriteSettings("MUSIC VOLUME=20\nPROFILE NAME=Ann\n");
  platform::TouchFile(g.game.SubPath + "inichanged.dat");
  g.game.CheckGoodExit();
  g.game.Init(0);
  EXPECT_EQ(g.game.MusicVolume, 100);
  EXPECT_EQ(g.game.ProfileName, "Ann");
}

// With neither marker present, the settings are kept even though no clean exit was recorded.
TEST(CrashRecovery, CrashWithoutChangesKeepsSettings) {
  GameInFolder g("MUSIC VOLUME=100\n");
  g.WriteSettings("MUSIC VOLUME=20\n");
  g.game.CheckGoodExit();
  g.game.Init(0);
  EXPECT_EQ(g.game.MusicVolume, 20);
}

// With no Default.ini the revert falls back to built-in values (MusicVolume 100), and the profile
// name still survives.
TEST(CrashRecovery, MissingDefaultsStillKeepThePlayer) {
  GameInFolder g;   // no packaged Default.ini
  g.WriteSettings("MUSIC VOLUME=20\nPROFILE NAME=Bo\n");
  platform::TouchFile(g.game.SubPath + "inichanged.dat");
  g.game.CheckGoodExit();
  g.game.Init(0);
  EXPECT_EQ(g.game.MusicVolume, 100);
  EXPECT_EQ(g.game.ProfileName, "Bo");
}

TEST(SettingsHelpers, ReadValueAndCopyReplacingKey) {
  TempFolder dir;
  dir.Write("a.ini", "SOUND=1\r\nProfile Name=Zoe\nX\n");
  // IniReadValue matches keys in any case and returns "" both for a missing key and for a missing
  // file.
  EXPECT_EQ(IniReadValue(dir.File("a.ini"), "profile NAME"), "Zoe");
  EXPECT_EQ(IniReadValue(dir.File("a.ini"), "missing"), "");
  EXPECT_EQ(IniReadValue(dir.File("none.ini"), "sound"), "");
  EXPECT_EQ(CopyIniReplacingKey(dir.File("a.ini"), dir.File("b.ini"), "profile name", "Max"), 1);
  // The copy writes the replaced key in upper case, drops the \r and passes other lines, even one
  // without '=', through unchanged. It returns 0 when the source is missing.
  EXPECT_EQ(dir.Read("b.ini"), "SOUND=1\nPROFILE NAME=Max\nX\n");
  EXPECT_EQ(CopyIniReplacingKey(dir.File("none.ini"), dir.File("c.ini"), "k", "v"), 0);
  EXPECT_EQ(AddTrailingSlash("a"), "a/");
  // A trailing '/' or '\' is left alone; only a name without one gets '/'.
  EXPECT_EQ(AddTrailingSlash("a/"), "a/");
  EXPECT_EQ(AddTrailingSlash("a\\"), "a\\");
}

// The profile name becomes a file name: a name that breaks the name rule
// reads as no name at all.
TEST(SettingsFile, AProfileNameThatBreaksTheNameRuleReadsAsEmpty) {
  const struct {
    const char* value;
    const char* expected;
  } cases[] = {{"Ann", "Ann"},        {"../evil", ""},   {"a/b", ""},   {"..", ""},
               {"ElevenChars", ""}, {" Ann", ""},      {"Ann ", ""},  {"Zo\xc3\xab", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    GameInFolder g;
    g.WriteSettings(std::string("PROFILE NAME=") + c.value + "\n");
    g.game.Init(0);
    EXPECT_EQ(g.game.ProfileName, c.expected);
  }
}

// A data path that climbs out of the program folder or is absolute is
// refused: the loader reports it missing, and nothing outside is opened.
TEST(DataFiles, PathsOutsideTheProgramFolderAreRefused) {
  GameInFolder g;
  g.dir.Write("secret.txt", "not the game's");
  g.dir.Write("prog/data/inside.txt", "the game's");
  // DataFile accepts a path inside the program folder in any letter case and with '\' as the
  // separator.
  EXPECT_TRUE(platform::FileExists(g.game.DataFile("data/inside.txt")));
  EXPECT_TRUE(platform::FileExists(g.game.DataFile("Data\\INSIDE.txt"))) << "any letter case and \\";
  // The refused paths are a climb out of the folder, a climb hidden after a real folder, and an
  // absolute path. Each still gives back a path, but one that does not exist and cannot be read.
  for (const std::string& refused : std::vector<std::string>{"../secret.txt", "data/../../secret.txt", g.dir.File("secret.txt")}) {
    SCOPED_TRACE(refused);
    const std::string path = g.game.DataFile(refused);
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_FALSE(platform::ReadFile(path).has_value());
    EXPECT_NE(path.find(refused), std::string::npos) << "the message names what was asked for";
  }
}
