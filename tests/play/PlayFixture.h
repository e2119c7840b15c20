#pragma once
// Play-screen tests: the real game object over the real content on the
// headless twin (virtual clock), with a program folder of its own whose
// level list and maps the test writes; the content's pictures, sounds,
// texts and manifest are linked in from the source tree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "readers/Glimmer.h"
#include "ui/Button.h"
#include "support/TempFolder.h"

namespace playtest {

using Rows = std::vector<std::string>;

// A small level many tests play: the gate straight above the start, a
// glimmer beside it.
inline const Rows kGateLevel = {
    "#####",
    "#.T.#",
    "#gG.#",
    "#.@.#",
    "#...#",
    "#####",
};

inline constexpr int kWest = 37, kNorth = 38, kEast = 39, kSouth = 40;
inline constexpr int kEnter = 13, kEscape = 27, kKeyU = 85, kKeyM = 77;

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Level list: one map per line, in order; map i is "level<i>.map".
  void Levels(const std::vector<Rows>& maps);
  // Loads the game's resources and starts the play screen on level `index`.
  void Begin(int index);

  void Frame();
  void Frames(int n);
  // Runs frames until `done` or `limit` frames; returns whether it happened.
  bool RunUntil(const std::function<bool()>& done, int limit = 600);
  void Key(bool down, int key);
  // A short press (down, two frames, up, a frame).
  void Press(int key);
  // Holds `key` until the player acts on it, releases it and lets the step end.
  void Step(int key);
  void Steps(const std::vector<int>& keys);
  // Clicks a point, or a button's centre, with the left mouse button.
  void Click(float x, float y);
  void Click(const TButtonPtr& button);
  // Schedules the lines of a headless script (docs/headless.md), their
  // times counted from now, as the script file of a headless run would.
  void Script(const std::string& text);
  // The screen change in progress has ended (or none was started).
  void SettleFade();

  std::pair<int, int> PlayerTile() const;
  std::string SettingsText() const;

  testsupport::TempFolder dir;
  std::unique_ptr<TGlimmer> game;
  bool renderAll = false;
};

}  // namespace playtest
