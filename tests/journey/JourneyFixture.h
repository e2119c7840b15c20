#pragma once
// Journey tests: the real game object over the real content (level list,
// maps, pictures, texts) on the headless twin with its virtual clock, the
// shared data folder in a fresh temporary folder, the game's resources
// loaded and the journey's screens linked. A stand-in screen plays the title
// and the options screen, so that a test sees where a page leads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Screen.h"
#include "readers/Glimmer.h"
#include "support/TempFolder.h"
#include "ui/Button.h"

namespace journeytest {

inline constexpr int kEnter = 13, kEscape = 27;

// A screen that only records its visits.
class StandInScreen : public TScreen {
 public:
  explicit StandInScreen(const std::string& screenName) { name = screenName; }
  int starts = 0;
  void Start() override {
    TScreen::Start();
    ++starts;
  }
};

class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The current player, made fresh, with level states from `status`
  // ("1,0,0" ...; "" for a profile whose states were lost).
  void Player(const std::string& status);
  // Makes `screen` current as the screen change does (Load, Start) and lets
  // its fade in end.
  void Enter(TScreen& screen);

  void Frame();
  void Frames(int n);
  bool RunUntil(const std::function<bool()>& done, int limit = 600);
  void Key(bool down, int key);
  void Press(int key);
  void MoveTo(float x, float y);
  void Click(float x, float y);
  void Click(const TButtonPtr& button);
  // The screen change in progress has ended (or none was started).
  void SettleFade();
  // Runs frames until `screen` is current and its fade in has ended.
  bool Reach(TScreen& screen, int limit = 600);
  std::string ProfileFile(const std::string& name) const;

  testsupport::TempFolder dir;
  std::unique_ptr<TGlimmer> game;
  StandInScreen title{"title"};
  StandInScreen options{"options"};
};

// The centre of a button as the pointer would click it.
std::pair<float, float> ButtonCentre(const TButtonPtr& button);

}  // namespace journeytest
