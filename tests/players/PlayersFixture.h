#pragma once
// The game's own game object on the headless twin (uitest::UiTest) with a
// level list of 57 levels, fresh level states and no current player; and
// helpers for the profile folder and the best-score file.
#include <string>
#include <vector>

#include "UiFixture.h"

namespace playerstest {

class PlayersTest : public uitest::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Profiles() const;                    // with "/"
  std::string ProfileFile(const std::string& name) const { return Profiles() + name + ".dat"; }
  void WriteProfile(const std::string& name, const std::string& text) const;
  // The file's text, "" when it cannot be read.
  static std::string ReadText(const std::string& path);
  static void WriteText(const std::string& path, const std::string& text);
  static bool Exists(const std::string& path);
  // The shared data folder, with "/".
  std::string Shared() const;

 private:
  std::vector<std::string> savedLevels_;
};

}  // namespace playerstest
