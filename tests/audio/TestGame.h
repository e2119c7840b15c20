#pragma once
// A game object with just the audio part, on the headless twin: no device,
// channels keep their own account on the virtual clock (platform::SleepMs
// moves it). Music and sounds are short WAV files in a temp folder.
#include <gtest/gtest.h>

#include <string>

#include "SoundFiles.h"
#include "core/GameAudio.h"
#include "core/Globals.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace audiotest {

class TestGame : public TGameAudio {
 public:
  explicit TestGame(const testsupport::TempFolder& folder) : folder_(folder) {}
  int iniUpdates = 0, iniSaves = 0, timerRestarts = 0;
  bool paused = false;
  float fadeRatio = 1.0f;

  void IniUpdate(int changed) override {
    ++iniUpdates;
    iniSaves += changed;
  }
  float CalcAnimLength(float ms) override { return ms / 5.0f; }
  void RestartLogicTimer() override { ++timerRestarts; }
  bool IsPaused() const override { return paused; }
  float FadeRatioIfActive() const override { return fadeRatio; }
  std::string MusicFilePath(const std::string& file) const override { return folder_.File("music/" + file); }
  std::string EscapeSoundPath(const std::string& name) const override { return folder_.File(name + ".wav"); }

 private:
  const testsupport::TempFolder& folder_;
};

class AudioGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::Config config;
    config.headless = true;
    ASSERT_TRUE(platform::Init(config));
  }
  void SetUp() override {
    Delta = 1.0f;
    game.ChangeSoundDriver("OpenAL Generic Software", 0);
    game.AudioInit();
    game.iniUpdates = game.iniSaves = game.timerRestarts = 0;
  }
  // A WAV file of that many milliseconds in the temp folder.
  void WriteSound(const std::string& name, int ms) {
    tmp.Write(name, WavBytes(Tone(ms / 1000.0, 8000, 440, 0.5), 1, 8000));
  }
  platform::SampleRef Sound(int ms) {
    return platform::SampleFromPcm(Tone(ms / 1000.0, 8000, 440, 0.5), 1, 8000);
  }
  static void Wait(uint32_t ms) { platform::SleepMs(ms); }

  testsupport::TempFolder tmp;
  TestGame game{tmp};
};

}  // namespace audiotest
