// The back end on OpenAL Soft's null device (ALSOFT_DRIVERS=null, set by the
// test harness): loading, the source pool, music streams, a lost device.
// The null device plays in real time, so sounds here are a few tens of ms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "SoundFiles.h"
#include "platform/Audio.h"
#include "support/TempFolder.h"

namespace {

// Sample rate of every generated tone and WAV in this suite; the load test expects GetSampleInfo
// to report it back unchanged.
constexpr int kRate = 22050;

class Backend : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The 0 passed to setenv keeps a value the harness already set,
  // and AudioOpen must succeed or no test here can run.
  static void SetUpTestSuite() {
    setenv("ALSOFT_DRIVERS", "null", 0);   // the harness sets it; a bare run needs it too
    ASSERT_TRUE(platform::AudioOpen());
  }
  // Checked before every test because the device-loss tests share this process, so a test that
  // leaves no device shows up here and not as odd failures later.
  void SetUp() override { ASSERT_TRUE(platform::AudioHasDevice()); }

  // A mono 440 Hz tone at amplitude 0.3 and kRate, made in memory with no file; flags such as
  // kSampleLoop go straight to SampleFromPcm.
  static platform::SampleRef Beep(double seconds, unsigned flags = 0) {
    return platform::SampleFromPcm(audiotest::Tone(seconds, kRate, 440, 0.3), 1, kRate, flags);
  }
  // Allocates, cues and resumes a channel. Tests that discard the returned reference rely on the
  // back end's handling of dropped channels: a one-shot plays to its end and a loop is stopped.
  static platform::ChannelRef PlayOn(const platform::SampleRef& s) {
    auto ch = platform::AllocChannel();
    ch->Cue(s);
    ch->Resume();
    return ch;
  }
  // Real waiting, with the per-tick update the game does.
  template <typename F>
  static void WaitUntil(F condition, int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition() && std::chrono::steady_clock::now() < end) {
      platform::AudioUpdate();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  static void SettleVoices() {
    // Waits up to 500 ms for every voice to be released, so the counts a test checks are not
    // skewed by sounds still fading from earlier steps or tests.
    WaitUntil([] { return platform::GetAudioStats().voicesBusy == 0; }, 500);
  }

  testsupport::TempFolder tmp_;
};

// One WAV layout to write and reload; loads says whether LoadSample should return a sample.
struct WavCase {
  const char* what;
  int channels, bits;
  bool loads;
};

TEST_F(Backend, ReadsTheWavFormatsTheGameShips) {
  const WavCase cases[] = {
      {"8-bit mono", 1, 8, true},
      {"16-bit mono", 1, 16, true},
      {"16-bit stereo", 2, 16, true},
      {"float mono", 1, 32, true},
  };
  for (const auto& c : cases) {
    // Every case writes the same s.wav, so each load reads the file that case just wrote.
    SCOPED_TRACE(c.what);
    const auto pcm = audiotest::Tone(0.1, kRate, 440, 0.5, c.channels);
    tmp_.Write("s.wav", audiotest::WavBytes(pcm, c.channels, kRate, c.bits));
    auto s = platform::LoadSample(tmp_.File("s.wav"));
    ASSERT_EQ(s != nullptr, c.loads);
    const auto info = platform::GetSampleInfo(s);
    EXPECT_EQ(info.channels, c.channels);
    EXPECT_EQ(info.rate, kRate);
    // The PCM is interleaved, so frames are values divided by channels; 16-bit stereo stores two
    // values per frame.
    EXPECT_EQ(info.frames, pcm.size() / c.channels);
    // Every layout, 8-bit and float included, is held as 16-bit, two bytes per value, so the
    // buffer size is pcm.size() * 2 whatever c.bits is.
    EXPECT_EQ(info.bufferBytes, pcm.size() * 2);   // decoded at load, 16-bit
  }
}

// Each of these must give nullptr and not crash: three channels, a header cut to 30 bytes, text
// that only begins like an Ogg stream, an empty file, and a file never written.
TEST_F(Backend, RefusesWhatItCannotPlay) {
  std::string threeChannels = audiotest::WavBytes(audiotest::Tone(0.05, kRate, 440, 0.5, 3), 3, kRate);
  std::string truncated = audiotest::WavBytes(audiotest::Tone(0.05, kRate, 440, 0.5), 1, kRate).substr(0, 30);
  tmp_.Write("three.wav", threeChannels);
  tmp_.Write("short.wav", truncated);
  tmp_.Write("text.ogg", "OggS but not really an Ogg stream");
  tmp_.Write("empty.wav", "");
  for (const char* name : {"three.wav", "short.wav", "text.ogg", "empty.wav", "missing.wav"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(platform::LoadSample(tmp_.File(name)), nullptr);
  }
}

TEST_F(Backend, FindsAFileWhatEverTheCaseOfItsFolders) {
  tmp_.Write("data/sounds/click.wav", audiotest::WavBytes(audiotest::Tone(0.02, kRate, 440, 0.5), 1, kRate));
  char old[4096];
  ASSERT_TRUE(getcwd(old, sizeof old));
  // The relative path below is resolved from the working directory, so the test moves into the
  // temp folder for the load.
  ASSERT_EQ(chdir(tmp_.Path().c_str()), 0);
  // The file is on disk as data/sounds/click.wav; the request uses other letter case and a
  // backslash separator.
  auto s = platform::LoadSample("Data\\Sounds/click.wav");
  // The old directory is restored before the check, so a failed expectation cannot leave later
  // tests in the temp folder.
  ASSERT_EQ(chdir(old), 0);
  EXPECT_NE(s, nullptr);
}

TEST_F(Backend, SourcesAreBoundedAndOwnedSoundsBeyondThePoolStillCount) {
  auto loop = Beep(0.05, platform::kSampleLoop);
  std::vector<platform::ChannelRef> channels;
  const int max = platform::GetAudioStats().maxVoices;
  // Twelve more looping channels than the pool has sources. Only the first max get one, yet every
  // channel must still report Playing.
  for (int i = 0; i < max + 12; ++i) channels.push_back(PlayOn(loop));
  EXPECT_EQ(platform::GetAudioStats().voicesCreated, max);
  EXPECT_TRUE(channels.front()->HasVoice());
  EXPECT_FALSE(channels.back()->HasVoice());
  for (auto& ch : channels) EXPECT_TRUE(ch->Playing());   // the ones without a source play silently
  for (auto& ch : channels) ch->Stop();
  SettleVoices();
  EXPECT_EQ(platform::GetAudioStats().voicesBusy, 0);
  // Stopping every channel frees the voices without creating or destroying any, so the pool size
  // stays at max.
  EXPECT_EQ(platform::GetAudioStats().voicesCreated, max);
}

TEST_F(Backend, FireAndForgetSoundsReuseSourcesOldestFirst) {
  auto beep = Beep(0.03);
  const int max = platform::GetAudioStats().maxVoices;
  // Three times the pool of one-shots, each reference dropped at once; voicesCreated staying at
  // max shows finished sources are reused, not added.
  for (int i = 0; i < 3 * max; ++i) PlayOn(beep);   // dropped at once: finishes on its own
  EXPECT_EQ(platform::GetAudioStats().voicesCreated, max);
  // A channel the game holds still gets a source while the pool is full.
  auto held = PlayOn(beep);
  EXPECT_TRUE(held->HasVoice());
  // Once the 0.03 s beep ends, its source goes back to the pool, so HasVoice turns false.
  WaitUntil([&] { return !held->Playing(); }, 500);
  EXPECT_FALSE(held->HasVoice());
  SettleVoices();
  EXPECT_EQ(platform::GetAudioStats().voicesBusy, 0);
}

TEST_F(Backend, DroppingAChannelStopsALoopButLetsAOneShotFinish) {
  // Settled first, so the busy count starts at 0 whatever earlier tests left playing.
  SettleVoices();
  // Both channel references are dropped at once: a 0.05 s loop and a 0.15 s one-shot.
  PlayOn(Beep(0.05, platform::kSampleLoop));
  PlayOn(Beep(0.15));
  EXPECT_EQ(platform::GetAudioStats().voicesBusy, 2);
  // Within 120 ms the dropped loop is stopped, while the one-shot, still inside its 150 ms, keeps
  // its voice.
  WaitUntil([] { return platform::GetAudioStats().voicesBusy < 2; }, 120);
  EXPECT_EQ(platform::GetAudioStats().voicesBusy, 1);   // the loop, after its short fade
  SettleVoices();
  EXPECT_EQ(platform::GetAudioStats().voicesBusy, 0);
}

TEST_F(Backend, PauseHoldsThePlaceAndResumeGoesOn) {
  auto ch = PlayOn(Beep(0.1));
  ch->Pause();
  EXPECT_FALSE(ch->Playing());
  EXPECT_TRUE(ch->Paused());
  // Position taken just after the pause; sleeping past the sound's length and an AudioUpdate must
  // not move it.
  const double at = ch->PositionMs();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));   // longer than the sound
  platform::AudioUpdate();
  EXPECT_DOUBLE_EQ(ch->PositionMs(), at);
  EXPECT_TRUE(ch->Paused());   // even though the source ran on to the end while fading
  ch->Resume();
  EXPECT_TRUE(ch->Playing());
  EXPECT_TRUE(ch->HasVoice());
  WaitUntil([&] { return !ch->Playing(); }, 500);
  EXPECT_FALSE(ch->Playing());
  ch->Resume();   // an ended sound cannot come back
  EXPECT_FALSE(ch->Playing());
}

TEST_F(Backend, MusicStreamsLoopsAndEnds) {
  // 0.12 s of stereo 220 Hz written as Ogg, loaded twice: once streamed and looping, once streamed
  // only.
  ASSERT_TRUE(audiotest::WriteOgg(tmp_.File("m.ogg"), audiotest::Tone(0.12, kRate, 220, 0.4, 2), 2, kRate));
  auto looped = platform::LoadSample(tmp_.File("m.ogg"), platform::kSampleStream | platform::kSampleLoop);
  auto once = platform::LoadSample(tmp_.File("m.ogg"), platform::kSampleStream);
  ASSERT_TRUE(looped && once);
  const auto info = platform::GetSampleInfo(looped);
  EXPECT_TRUE(info.streamed);
  // A streamed sample keeps no decoded buffer, so bufferBytes is 0, while lengthMs still gives its
  // 120 ms.
  EXPECT_EQ(info.bufferBytes, 0u);
  EXPECT_NEAR(info.lengthMs, 120, 1);
  auto music = PlayOn(looped);
  auto jingle = PlayOn(once);
  // Each playing streamed channel holds its own stream.
  EXPECT_EQ(platform::GetAudioStats().streams, 2);
  WaitUntil([&] { return !jingle->Playing(); }, 1000);
  EXPECT_FALSE(jingle->Playing());
  EXPECT_TRUE(music->Playing());   // well past its length
  // The ended one-shot's stream is released while the loop plays on past its length with no
  // underrun.
  EXPECT_EQ(platform::GetAudioStats().streams, 1);
  EXPECT_EQ(platform::GetAudioStats().underruns, 0);
  music->Stop();
  SettleVoices();
  EXPECT_EQ(platform::GetAudioStats().streams, 0);
  // Stopping the last stream frees its buffers too, bringing streamBytes back to 0.
  EXPECT_EQ(platform::GetAudioStats().streamBytes, 0u);
}

TEST_F(Backend, ALostDeviceIsReopenedAndTheMusicPlaysOn) {
  auto music = PlayOn(Beep(0.05, platform::kSampleLoop));
  auto paused = PlayOn(Beep(0.05));
  paused->Pause();
  // Snapshot of the open count, so the test checks that exactly one reopen happened.
  const int opens = platform::GetAudioStats().deviceOpens;
  platform::AudioSimulateDeviceLoss();
  // The loss is handled during AudioUpdate: the device is reopened, the loop gets a voice back,
  // and the paused channel stays paused until resumed.
  platform::AudioUpdate();
  EXPECT_TRUE(platform::AudioHasDevice());
  EXPECT_EQ(platform::GetAudioStats().deviceOpens, opens + 1);
  EXPECT_TRUE(music->HasVoice());
  EXPECT_TRUE(music->Playing());
  EXPECT_TRUE(paused->Paused());
  paused->Resume();
  EXPECT_TRUE(paused->Playing());
}

TEST_F(Backend, WithoutADeviceEverythingGoesOnSilently) {
  auto music = PlayOn(Beep(0.05, platform::kSampleLoop));
  // The reopen fails, so the back end goes on with no device.
  platform::AudioSimulateDeviceLoss(/*reopenFails=*/true);
  platform::AudioUpdate();
  EXPECT_FALSE(platform::AudioHasDevice());
  EXPECT_FALSE(music->HasVoice());
  EXPECT_TRUE(music->Playing());
  auto beep = Beep(0.02);
  auto ch = PlayOn(beep);
  // Without a device the channel still stores its volume and tracks its own playing time, so the
  // game sees the same state as with sound.
  ch->SetVolume(0.5f);
  EXPECT_TRUE(ch->Playing());
  EXPECT_FLOAT_EQ(ch->Volume(), 0.5f);
  WaitUntil([&] { return !ch->Playing(); }, 500);
  EXPECT_FALSE(ch->Playing());   // ends by its own account
  // Choosing a back end again brings the sound back, the music with it.
  EXPECT_TRUE(platform::AudioSelectDriver("OpenAL Generic Software"));
  EXPECT_TRUE(music->HasVoice());
  // Choosing None drops the device on purpose, and the looping music still counts as playing.
  EXPECT_TRUE(platform::AudioSelectDriver("None"));
  EXPECT_FALSE(platform::AudioHasDevice());
  EXPECT_TRUE(music->Playing());
  EXPECT_TRUE(platform::AudioSelectDriver("FreeAudio"));
}

}  // namespace
