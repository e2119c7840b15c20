/*
 * SetUp saves the game's level list, puts 57 identical entries in its place and resets the level
 * states from "1", and TearDown restores the list and resets the states again, so tests that
 * change either leave nothing behind. Files are read and written in binary, so the "\r\n" line
 * ends are compared byte for byte.
 */
#include "PlayersFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "players/LevelState.h"
#include "readers/LevelList.h"

namespace playerstest {

void PlayersTest::SetUp() {
  UiTest::SetUp();
  savedLevels_ = LevelList;
  LevelList.assign(57, "Level:Path:level:0:1:0:0");
  FillLevelStates("1");
}

void PlayersTest::TearDown() {
  LevelList = savedLevels_;
  FillLevelStates("1");
  UiTest::TearDown();
}

std::string PlayersTest::Profiles() const { return game->ProfilePath; }
std::string PlayersTest::Shared() const { return game->SubPath; }

void PlayersTest::WriteProfile(const std::string& name, const std::string& text) const {
  WriteText(ProfileFile(name), text);
}

std::string PlayersTest::ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file gives "", so tests can compare against text without checking
  // first.
  if (!in) return "";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void PlayersTest::WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool PlayersTest::Exists(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a link counts as existing even when its target is
  // gone, and the error_code overload reports failure as false instead of throwing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace playerstest
