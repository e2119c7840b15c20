// Every sound and music file the game loads: it decodes, its length suits its
// use, it is audible and not clipped. Music tracks also share one loudness and
// loop without a click; the ten glimmer notes rise as one scale.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Kind { Effect, Button, Music };

struct SoundCase {
  const char* file;  // relative to the program folder
  Kind kind;
};

struct Limits {
  double minSeconds, maxSeconds;
  int channels;
  double minRmsDb, maxRmsDb;  // whole-file loudness, dB below full scale
};

// Effects are mono so that the game can pan them; they are short because a
// new effect turns a playing one down. Music loops for minutes and shares
// one loudness so that a track change never jumps in volume.
Limits LimitsFor(Kind kind) {
  switch (kind) {
    case Kind::Effect: return {0.1, 3.0, 1, -40.0, -6.0};
    case Kind::Button: return {0.02, 0.3, 1, -40.0, -6.0};
    case Kind::Music: return {90.0, 180.0, 2, -22.0, -16.0};
  }
  return {};
}

const SoundCase kSounds[] = {
    {"data/sounds/BoxAMinor.ogg", Kind::Effect},
    {"data/sounds/BoxCMajor.ogg", Kind::Effect},
    {"data/sounds/BoxGMajor.ogg", Kind::Effect},
    {"data/sounds/BunchKeysGrab.ogg", Kind::Effect},
    {"data/sounds/HarpFanfareC.ogg", Kind::Effect},
    {"data/sounds/Pain.ogg", Kind::Effect},
    {"data/sounds/rock_splash.ogg", Kind::Effect},
    {"data/sounds/SE01.ogg", Kind::Effect},
    {"data/sounds/SE02.ogg", Kind::Effect},
    {"data/sounds/SE03.ogg", Kind::Effect},
    {"data/sounds/SE04.ogg", Kind::Effect},
    {"data/sounds/SE05.ogg", Kind::Effect},
    {"data/sounds/SE06.ogg", Kind::Effect},
    {"data/sounds/SE07.ogg", Kind::Effect},
    {"data/sounds/SE08.ogg", Kind::Effect},
    {"data/sounds/SE09.ogg", Kind::Effect},
    {"data/sounds/SE10.ogg", Kind::Effect},
    {"data/sounds/SlideStoneShort.ogg", Kind::Effect},
    {"data/sounds/Transport.ogg", Kind::Effect},
    {"data/sounds/UnlockDoor.ogg", Kind::Effect},
    {"data/sounds/buttonMO.wav", Kind::Button},
    {"data/sounds/buttonclick.wav", Kind::Button},
    {"data/music/Blue Butterfly.ogg", Kind::Music},
    {"data/music/Fantasy of Mind.ogg", Kind::Music},
    {"data/music/Happy Glimmer.ogg", Kind::Music},
    {"data/music/Mystical Forest.ogg", Kind::Music},
    {"data/music/Sanctuary.ogg", Kind::Music},
    {"data/music/Happy Reflections.ogg", Kind::Music},
    {"data/music/Glimmer Theme.ogg", Kind::Music},  // the manifest's "mainmenumusic"
};

struct Pcm {
  int channels = 0;
  long rate = 0;
  std::vector<int16_t> samples;  // interleaved
  std::string error;

  size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return rate ? static_cast<double>(Frames()) / static_cast<double>(rate) : 0; }
  int Sample(size_t frame, int channel) const { return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]; }
};

// The program folder: GLIMMER_CONTENT_DIR, else the source tree's content/.
std::string ContentDir() {
  if (const char* dir = std::getenv("GLIMMER_CONTENT_DIR"); dir && *dir) return dir;
  std::string here = __FILE__;
  return here.substr(0, here.rfind("/tests/")) + "/content";
}

std::string ContentPath(const std::string& relative) { return ContentDir() + "/" + relative; }

Pcm DecodeOgg(const std::string& path) {
  Pcm pcm;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    pcm.error = "not an Ogg Vorbis file";
    return pcm;
  }
  vorbis_info* info = ov_info(&vf, -1);
  pcm.channels = info->channels;
  pcm.rate = info->rate;
  pcm.samples.reserve(static_cast<size_t>(std::max<ogg_int64_t>(0, ov_pcm_total(&vf, -1))) * static_cast<size_t>(pcm.channels));
  char buffer[16384];
  int section = 0;
  for (;;) {
    long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      pcm.error = "damaged stream";
      break;
    }
    if (ov_info(&vf, section)->channels != pcm.channels) {
      pcm.error = "channel count changes mid-stream";
      break;
    }
    size_t before = pcm.samples.size();
    pcm.samples.resize(before + static_cast<size_t>(got) / 2);
    std::memcpy(pcm.samples.data() + before, buffer, static_cast<size_t>(got));
  }
  ov_clear(&vf);
  return pcm;
}

uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// Plain 16-bit PCM WAV, the form every loader accepts.
Pcm DecodeWav(const std::string& path) {
  Pcm pcm;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    pcm.error = "not a RIFF WAVE file";
    return pcm;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = Le(b, at + 4, 4);
    size_t body = at + 8;
    if (body + size > b.size()) {
      pcm.error = "chunk runs past the end of the file";
      return pcm;
    }
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (Le(b, body, 2) != 1 || Le(b, body + 14, 2) != 16) {
        pcm.error = "not 16-bit PCM";
        return pcm;
      }
      pcm.channels = static_cast<int>(Le(b, body + 2, 2));
      pcm.rate = static_cast<long>(Le(b, body + 4, 4));
      haveFormat = pcm.channels > 0;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (!haveFormat) {
        pcm.error = "data before format";
        return pcm;
      }
      pcm.samples.resize(size / 2);
      for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = static_cast<int16_t>(Le(b, body + 2 * i, 2));
      return pcm;
    }
    at = body + size + (size & 1);
  }
  pcm.error = "no data chunk";
  return pcm;
}

Pcm Decode(const std::string& relative) {
  std::string path = ContentPath(relative);
  bool wav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
  return wav ? DecodeWav(path) : DecodeOgg(path);
}

double Db(double fraction) { return 20.0 * std::log10(std::max(fraction, 1e-9)); }

double RmsDb(const Pcm& pcm) {
  double sum = 0;
  for (int16_t s : pcm.samples) sum += static_cast<double>(s) * s;
  return Db(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, pcm.samples.size()))) / 32768.0);
}

// Longest run of consecutive full-scale samples in any one channel: the mark
// of a waveform flattened against the limit.
size_t LongestClippedRun(const Pcm& pcm) {
  size_t longest = 0;
  for (int c = 0; c < pcm.channels; ++c) {
    size_t run = 0;
    for (size_t f = 0; f < pcm.Frames(); ++f) {
      int s = pcm.Sample(f, c);
      run = (s >= 32767 || s <= -32768) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// Milliseconds before the sound first reaches -40 dBFS.
double OnsetMs(const Pcm& pcm) {
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    if (std::abs(pcm.samples[i]) >= 328) return 1000.0 * static_cast<double>(i / static_cast<size_t>(pcm.channels)) / static_cast<double>(pcm.rate);
  }
  return 1e9;
}

// Test names and printed values without addresses, so that they are the same
// in every run.
std::string SafeName(const std::string& file) {
  std::string name = file.substr(file.rfind('/') + 1);
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

void PrintTo(const SoundCase& c, std::ostream* os) { *os << SafeName(c.file); }

class SoundFile : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, DecodesWithFittingLengthLevelAndNoClipping) {
  const SoundCase& c = GetParam();
  const Limits limits = LimitsFor(c.kind);
  Pcm pcm = Decode(c.file);
  ASSERT_EQ(pcm.error, "") << c.file;
  ASSERT_GT(pcm.rate, 0);
  EXPECT_EQ(pcm.channels, limits.channels);
  EXPECT_GE(pcm.Seconds(), limits.minSeconds);
  EXPECT_LE(pcm.Seconds(), limits.maxSeconds);
  double rms = RmsDb(pcm);
  EXPECT_GE(rms, limits.minRmsDb) << "too quiet";
  EXPECT_LE(rms, limits.maxRmsDb) << "too loud";
  EXPECT_LT(LongestClippedRun(pcm), 3u) << "clipped";
  if (c.kind != Kind::Music) {
    // a game sound must answer the moment it is triggered
    EXPECT_LT(OnsetMs(pcm), 20.0);
  }
}

class MusicTrack : public ::testing::TestWithParam<SoundCase> {};

std::vector<SoundCase> MusicCases() {
  std::vector<SoundCase> music;
  std::copy_if(std::begin(kSounds), std::end(kSounds), std::back_inserter(music),
               [](const SoundCase& c) { return c.kind == Kind::Music; });
  return music;
}

// The game loops every track. The step from the last frame back to the first
// must look like any other step of the waveform, not like a click.
TEST_P(MusicTrack, LoopsWithoutAClick) {
  const SoundCase& c = GetParam();
  Pcm pcm = Decode(c.file);
  ASSERT_EQ(pcm.error, "");
  ASSERT_GT(pcm.Frames(), 2u);
  for (int ch = 0; ch < pcm.channels; ++ch) {
    std::vector<int> steps;
    steps.reserve(pcm.Frames());
    for (size_t f = 1; f < pcm.Frames(); ++f) steps.push_back(std::abs(pcm.Sample(f, ch) - pcm.Sample(f - 1, ch)));
    size_t at = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
    int typicalLargeStep = steps[at];
    int seam = std::abs(pcm.Sample(0, ch) - pcm.Sample(pcm.Frames() - 1, ch));
    EXPECT_LE(seam, typicalLargeStep) << c.file << " channel " << ch;
  }
}

std::string CaseName(const ::testing::TestParamInfo<SoundCase>& info) { return SafeName(info.param.file); }

INSTANTIATE_TEST_SUITE_P(Content, SoundFile, ::testing::ValuesIn(kSounds), CaseName);
INSTANTIATE_TEST_SUITE_P(Content, MusicTrack, ::testing::ValuesIn(MusicCases()), CaseName);

// Fundamental frequency of the first 100 ms: the shortest autocorrelation lag
// between 250 Hz and 2.5 kHz that matches nearly as well as the best one (a
// lag of two periods matches as well as one).
double PitchHz(const Pcm& pcm) {
  const size_t window = static_cast<size_t>(pcm.rate / 10);
  const size_t start = static_cast<size_t>(pcm.rate / 100);  // past the attack
  const size_t minLag = static_cast<size_t>(pcm.rate / 2500), maxLag = static_cast<size_t>(pcm.rate / 250);
  if (pcm.Frames() < start + window + maxLag) return 0;
  std::vector<double> match(maxLag + 1, 0.0);
  double best = 0;
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    for (size_t i = start; i < start + window; ++i) match[lag] += static_cast<double>(pcm.Sample(i, 0)) * pcm.Sample(i + lag, 0);
    best = std::max(best, match[lag]);
  }
  for (size_t lag = minLag + 1; lag < maxLag; ++lag) {
    bool peak = match[lag] >= match[lag - 1] && match[lag] >= match[lag + 1];
    if (peak && match[lag] > 0.9 * best) return static_cast<double>(pcm.rate) / static_cast<double>(lag);
  }
  return 0;
}

// Collecting glimmers one after another plays SE01, SE02, ... : each note a
// scale step (a semitone to a minor third) above the one before.
TEST(GlimmerNotes, RiseOneScaleStepAtATime) {
  double previous = 0;
  for (int n = 1; n <= 10; ++n) {
    std::string file = "data/sounds/SE" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".ogg";
    Pcm pcm = Decode(file);
    ASSERT_EQ(pcm.error, "") << file;
    double pitch = PitchHz(pcm);
    ASSERT_GT(pitch, 0) << file;
    if (previous > 0) {
      double ratio = pitch / previous;
      EXPECT_GT(ratio, 1.04) << file << " (" << pitch << " Hz after " << previous << " Hz)";
      EXPECT_LT(ratio, 1.22) << file << " (" << pitch << " Hz after " << previous << " Hz)";
    }
    previous = pitch;
  }
}

}  // namespace
