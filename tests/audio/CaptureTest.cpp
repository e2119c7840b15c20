// What actually comes out of OpenAL Soft, captured by its wave writer. Each
// test runs in a process of its own (ctest runs every test alone), and the
// configuration must be in place before the library's first call.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "SoundFiles.h"
#include "platform/Audio.h"
#include "support/TempFolder.h"

namespace {

constexpr int kRate = 48000;

struct Span {
  size_t first = 0, last = 0;   // frames of the first and last sample above the threshold
  bool any = false;
};

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.Write("alsoft.conf", "[general]\ndrivers = wave\nsample-type = int16\nfrequency = 48000\nchannels = stereo\n"
                              "[wave]\nfile = " + tmp_.File("out.wav") + "\n");
    setenv("ALSOFT_CONF", tmp_.File("alsoft.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    ASSERT_TRUE(platform::AudioOpen());
  }

  // Plays a sound at a volume to its end (real time).
  void PlayToEnd(const platform::SampleRef& sound, float volume) {
    auto ch = platform::AllocChannel();
    ch->Cue(sound);
    ch->SetVolume(volume);
    ch->Resume();
    WaitWhile([&] { return ch->Playing(); }, 2000);
  }

  template <typename F>
  void WaitWhile(F condition, int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (condition() && std::chrono::steady_clock::now() < end) {
      platform::AudioUpdate();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void Pause(int ms) {
    WaitWhile([] { return true; }, ms);
  }

  audiotest::Wav Finish() {
    platform::AudioClose();
    audiotest::Wav wav;
    EXPECT_TRUE(audiotest::ReadWav(tmp_.File("out.wav"), wav));
    EXPECT_EQ(wav.rate, kRate);
    EXPECT_EQ(wav.channels, 2);
    return wav;
  }

  // Left channel only; spans of sound separated by at least `gapFrames` of quiet.
  static std::vector<Span> Spans(const audiotest::Wav& wav, float threshold, size_t gapFrames) {
    std::vector<Span> spans;
    const size_t frames = wav.samples.size() / wav.channels;
    for (size_t i = 0; i < frames; ++i) {
      if (std::fabs(wav.samples[i * wav.channels]) <= threshold) continue;
      if (spans.empty() || i - spans.back().last > gapFrames) spans.push_back({i, i, true});
      spans.back().last = i;
    }
    return spans;
  }
  static double Rms(const audiotest::Wav& wav, const Span& s) {
    double sum = 0;
    for (size_t i = s.first; i <= s.last; ++i) sum += wav.samples[i * wav.channels] * wav.samples[i * wav.channels];
    return std::sqrt(sum / static_cast<double>(s.last - s.first + 1));
  }
  // The largest change between neighbouring samples: a cut mid-wave shows as a jump.
  static float LargestStep(const audiotest::Wav& wav) {
    float largest = 0;
    for (size_t i = wav.channels; i < wav.samples.size(); i += wav.channels)
      largest = std::max(largest, std::fabs(wav.samples[i] - wav.samples[i - wav.channels]));
    return largest;
  }

  testsupport::TempFolder tmp_;
};

TEST_F(Capture, ToneComesOutWithItsLengthAndLevelAndHalfVolumeHalvesIt) {
  auto tone = platform::SampleFromPcm(audiotest::Tone(0.15, kRate, 440, 0.5, 1, 2), 1, kRate);
  ASSERT_TRUE(tone);
  PlayToEnd(tone, 1.0f);
  Pause(80);
  PlayToEnd(tone, 0.5f);
  Pause(50);
  const auto wav = Finish();
  const auto spans = Spans(wav, 0.01f, kRate / 50);
  ASSERT_EQ(spans.size(), 2u);
  for (const Span& s : spans) {
    const double seconds = static_cast<double>(s.last - s.first + 1) / kRate;
    EXPECT_NEAR(seconds, 0.15, 0.01);
  }
  const double full = Rms(wav, spans[0]), half = Rms(wav, spans[1]);
  RecordProperty("full_rms", std::to_string(full));
  std::printf("full rms %.4f half rms %.4f (source rms %.4f)\n", full, half, 0.5 / std::sqrt(2.0));
  EXPECT_NEAR(full / (0.5 / std::sqrt(2.0)), 0.6, 0.1);   // a mono sound at the centre: about -4.5 dB a side
  EXPECT_NEAR(half / full, 0.5, 0.05);
}

TEST_F(Capture, MutedChannelIsSilent) {
  auto tone = platform::SampleFromPcm(audiotest::Tone(0.15, kRate, 440, 0.8, 1, 2), 1, kRate);
  PlayToEnd(tone, 0.0f);
  const auto wav = Finish();
  ASSERT_GT(wav.samples.size(), static_cast<size_t>(kRate / 10));
  float peak = 0;
  for (float v : wav.samples) peak = std::max(peak, std::fabs(v));
  std::printf("muted peak %.6f\n", peak);
  EXPECT_LT(peak, 3.0f / 32768);   // dither of the 16-bit writer at most

}

// A loud constant level (a worst case for clicks) is stopped, paused and
// turned down in the middle: none of it may jump.
TEST_F(Capture, StopPauseAndVolumeChangesDoNotClick) {
  auto level = platform::SampleFromPcm(audiotest::Tone(1.0, kRate, 0, 0.8, 1, 5), 1, kRate);
  auto ch = platform::AllocChannel();
  ch->Cue(level);
  ch->Resume();
  Pause(60);
  ch->SetVolume(0.1f);
  Pause(40);
  ch->SetVolume(1.0f);
  Pause(40);
  ch->Pause();
  Pause(80);
  ch->Resume();
  Pause(60);
  ch->Stop();
  Pause(100);
  const auto wav = Finish();
  const auto spans = Spans(wav, 0.05f, kRate / 100);
  ASSERT_GE(spans.size(), 1u);
  const float step = LargestStep(wav);
  std::printf("largest step %.4f of level %.2f\n", step, 0.8 * 0.6);
  EXPECT_LT(step, 0.05f);
}

// A looping music track streamed from its Ogg file comes round without a
// gap: the output never falls quiet for longer than a zero crossing.
TEST_F(Capture, StreamedMusicLoopsWithoutAGap) {
  // 0.1 s of 440 Hz: 44 whole waves, so the track joins itself smoothly.
  ASSERT_TRUE(audiotest::WriteOgg(tmp_.File("m.ogg"), audiotest::Tone(0.1, kRate, 440, 0.5, 2), 2, kRate));
  auto music = platform::LoadSample(tmp_.File("m.ogg"), platform::kSampleStream | platform::kSampleLoop);
  ASSERT_TRUE(music);
  auto ch = platform::AllocChannel();
  ch->Cue(music);
  ch->Resume();
  Pause(450);
  ch->Stop();
  Pause(80);
  const auto wav = Finish();
  const auto spans = Spans(wav, 0.02f, kRate / 1000);   // quiet for 1 ms is a gap
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_GT(static_cast<double>(spans[0].last - spans[0].first) / kRate, 0.4);
}

}  // namespace
