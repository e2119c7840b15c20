#pragma once
// The screens around the title as a player meets them: the game's own game
// object over the real content on the headless twin (virtual clock), the
// whole start-up (screens, loading, the loading screen's click), and the
// pointer and keys fed as events through the main loop. The program folder
// is made of links into the content, so a test can swap single files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "readers/Glimmer.h"
#include "support/TempFolder.h"
#include "ui/LocalizedButton.h"
#include "ui/Menu.h"

namespace fronttest {

inline constexpr int kEnter = 13, kEscape = 27;

class FrontTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The shared data folder and its profile folder (created), with "/".
  std::string Shared() const;
  std::string Profiles() const;
  // A profile file as the game writes it.
  void WriteProfile(const std::string& name, int character, const std::string& levelStatus);
  // A program-folder file of the test's own in place of the content's link
  // ("data/localize/French/menu.png"); "" removes it.
  void ReplaceContentFile(const std::string& relative, const std::string& content);

  // The start-up up to the loading screen's prompt; `afterSettings` runs
  // once the settings are read (to change them as a saved file would).
  void StartGame(const std::function<void()>& afterSettings = nullptr);
  // Clicks the loading screen and waits until the title screen is shown.
  void ToTitle();

  void Frame();
  void Frames(int n);
  bool RunUntil(const std::function<bool()>& done, int limit = 600);
  // The screen change in progress has ended (or none was started).
  void SettleFade();
  void MoveTo(int x, int y);
  void MouseButton(bool down);
  void Click(int x, int y);
  void ClickButton(const TMenu& menu, const std::string& name);
  void Key(int code);
  void Type(const std::string& text);

  std::string ReadFile(const std::string& path) const;
  std::string SettingsText() const;

  testsupport::TempFolder dir;
  std::unique_ptr<TGlimmer> game;
};

// Where a player clicks a button of a menu: the middle of its face.
std::pair<int, int> ButtonCentre(const TButton& button);

}  // namespace fronttest
