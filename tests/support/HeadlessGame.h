#pragma once
// A game object on the headless twin, in a fresh data folder, with a screen
// that records its logic passes. Drive time with platform::SleepMs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Game.h"
#include "support/TempFolder.h"

namespace testsupport {

class RecordingScreen : public TScreen {
 public:
  explicit RecordingScreen(const std::string& screenName) { name = screenName; }
  std::vector<float> deltas;
  int loads = 0, starts = 0, kills = 0, fadeInsDone = 0;
  bool fadeInOnStart = false;
  void Load() override { ++loads; }
  void Start() override;
  void Kill() override { ++kills; }
  void Logic() override { deltas.push_back(Delta()); }
  void PostFadeIn() override { ++fadeInsDone; }

 private:
  static float Delta();
};

class HeadlessGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs one frame of the main loop after `ms` of virtual time.
  int Frame(uint32_t ms = 16);
  // Queues a platform event as if the player did it.
  void Press(int key);
  void Release(int key);
  void Focus(bool gained);
  void Close();

  TempFolder dir;
  std::unique_ptr<TGame> game;
  RecordingScreen screen{"first"};
  RecordingScreen other{"second"};
  std::string shared;   // the shared data folder, with "/"
};

}  // namespace testsupport
