#pragma once
// Widgets driven like a player drives them: the game's own game object on
// the headless twin, the real program folder (manifest, texts, pictures,
// fonts), a screen whose logic is the test's, and the pointer and keys fed
// as platform events through the main loop's event pump.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Screen.h"
#include "readers/Glimmer.h"
#include "support/TempFolder.h"

namespace uitest {

class LogicScreen : public TScreen {
 public:
  std::function<void()> logic;
  std::function<void()> draw;
  void Logic() override {
    if (logic) logic();
  }
  void Draw() override {
    TScreen::Draw();
    if (draw) draw();
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `ticks` logic ticks (Delta 1 each); pending events arrive in the first.
  void Tick(int ticks = 1);
  // Events, delivered at the next tick.
  void MoveTo(int x, int y);
  void Press(int button = 1);     // down and up again
  void Hold(int button = 1);
  void Release(int button = 1);
  void Key(int code);             // a key press (down and up)
  void Type(const std::string& text);   // one character event per byte
  void TypeCode(uint32_t ch);
  // Moves the pointer there and clicks, in one tick.
  void ClickAt(int x, int y, int button = 1);

  // Sound names played since the test began.
  std::vector<std::string> sounds;
  int SoundCount(const std::string& name) const;

  static std::string ContentDir();   // with "/"
  testsupport::TempFolder dir;
  std::unique_ptr<TGlimmer> game;
  LogicScreen screen;
};

}  // namespace uitest
