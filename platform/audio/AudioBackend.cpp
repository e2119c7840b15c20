// The audio back end: the OpenAL Soft device, the bounded pool of sources
// ("voices") lent to channels, and the channels' own account of playback.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/audio/AudioInternal.h"

namespace platform {

namespace {

constexpr int kMaxVoices = 48;              // OpenAL Soft allows 256 sources; the game needs about 25
constexpr uint64_t kRampMs = 60;            // gain at 0 for this long before a source halts

uint64_t RealMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

enum class Pending { None, Pause, Stop };

struct Voice {
  ALuint source = 0;
  bool busy = false;
  AudioChannel* owner = nullptr;   // null: finishing on its own
  SampleRef sample;
  std::unique_ptr<audio::Stream> stream;
  Pending pending = Pending::None;
  uint64_t pendingAt = 0;          // RealMs when the pending halt is due
  uint64_t lentAt = 0;
  ALint pauseOffset = -1;          // sample where a pending pause was asked for
};

struct Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool disconnectExt = false;
  uint64_t generation = 0;        // bumped at every open; buffers of older ones are gone
  bool wanted = true;             // the driver choice asks for sound
  bool silentSaid = false;
  bool triedOnce = false;         // an open was attempted (reopening after a loss is tried once)
  bool atexitSet = false;
  bool simulateLoss = false;
  bool failNextReopen = false;
  std::string name;
  std::vector<Voice> voices;
  int voiceLimit = kMaxVoices;
  std::vector<AudioChannel*> channels;
  std::vector<AudioSample*> samples;
  AudioStats stats;
};

Device& D() {
  static Device* device = new Device;   // never destroyed: sounds may outlive static destruction
  return *device;
}

void SaySilent(const char* why) {
  auto& d = D();
  if (d.silentSaid) return;
  d.silentSaid = true;
  std::fprintf(stderr, "Glimmer: %s; the game runs without sound.\n", why);
}

bool EnsureBuffer(AudioSample& s) {
  auto& d = D();
  if (s.buffer != 0 && s.generation == d.generation) return true;
  std::vector<int16_t> pcm;
  if (!audio::DecodeAll(s, pcm) || pcm.empty()) return false;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return false;
  const size_t bytes = pcm.size() * sizeof(int16_t);
  alBufferData(buffer, audio::Format(s.channels), pcm.data(), static_cast<ALsizei>(bytes), s.rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return false;
  }
  s.buffer = buffer;
  s.generation = d.generation;
  s.bufferBytes = bytes;
  d.stats.effectBytes += bytes;
  return true;
}

void DropBuffer(AudioSample& s) {
  auto& d = D();
  if (s.buffer != 0 && s.generation == d.generation && d.context) alDeleteBuffers(1, &s.buffer);
  if (s.buffer != 0) d.stats.effectBytes -= std::min(d.stats.effectBytes, s.bufferBytes);
  s.buffer = 0;
  s.bufferBytes = 0;
}

float Clamp(float v, float lo, float hi) { return v != v ? lo : std::min(hi, std::max(lo, v)); }

}  // namespace

// Everything that reaches into a channel's private fields.
struct AudioInternals {
  static void Release(Voice& v) {
    if (!v.busy) return;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    if (v.stream) {
      D().stats.streamBytes -= std::min(D().stats.streamBytes, v.stream->Bytes());
      --D().stats.streams;
    }
    v.stream.reset();
    v.sample.reset();
    if (v.owner) v.owner->voice_ = -1;
    v.owner = nullptr;
    v.busy = false;
    v.pending = Pending::None;
    --D().stats.voicesBusy;
  }

  // Gain to 0 now, halt the source once the mixer has ramped it down.
  static void RampThen(Voice& v, Pending what) {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      if (what == Pending::Stop) Release(v);
      else v.pending = Pending::None;
      return;
    }
    alSourcef(v.source, AL_GAIN, 0.0f);
    v.pauseOffset = -1;
    if (what == Pending::Pause && !v.stream) alGetSourcei(v.source, AL_SAMPLE_OFFSET, &v.pauseOffset);
    v.pending = what;
    v.pendingAt = RealMs() + kRampMs;
  }

  static void ApplyParams(const AudioChannel& c, Voice& v) {
    if (v.pending == Pending::None) alSourcef(v.source, AL_GAIN, c.volume_);
    const float p = c.pan_;
    alSource3f(v.source, AL_POSITION, p, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - p * p)));
    alSourcef(v.source, AL_PITCH, c.rate_);
  }

  // A voice for `c`, or -1 when the pool is full of sounds that channels own.
  static int Acquire() {
    auto& d = D();
    for (size_t i = 0; i < d.voices.size(); ++i)
      if (!d.voices[i].busy) return static_cast<int>(i);
    if (static_cast<int>(d.voices.size()) < d.voiceLimit) {
      alGetError();
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() == AL_NO_ERROR) {
        Voice v;
        v.source = source;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        d.voices.push_back(std::move(v));
        d.stats.voicesCreated = static_cast<int>(d.voices.size());
        return static_cast<int>(d.voices.size()) - 1;
      }
      d.voiceLimit = static_cast<int>(d.voices.size());   // the library's own limit
    }
    // Sounds may have ended since the last update (the game skips it while
    // paused): collect them first.
    const uint64_t now = RealMs();
    for (Voice& v : d.voices) Poll(v, now);
    for (size_t i = 0; i < d.voices.size(); ++i)
      if (!d.voices[i].busy) return static_cast<int>(i);
    // Take back the oldest voice that is fading out, else the oldest that no
    // channel owns any more.
    for (Pending want : {Pending::Stop, Pending::None}) {
      int best = -1;
      for (size_t i = 0; i < d.voices.size(); ++i) {
        const Voice& v = d.voices[i];
        if (v.owner || v.pending != want) continue;
        if (best < 0 || v.lentAt < d.voices[best].lentAt) best = static_cast<int>(i);
      }
      if (best >= 0) {
        Release(d.voices[best]);
        return best;
      }
    }
    return -1;
  }

  // Lends a voice to `c` and sets it up at the channel's position. On any
  // failure the channel simply goes on by its own account.
  static void Attach(AudioChannel& c) {
    auto& d = D();
    if (!d.context || !c.sample_ || c.state_ == AudioChannel::State::Idle) return;
    AudioSample& s = *c.sample_;
    if (!s.streamed && !EnsureBuffer(s)) return;
    const int index = Acquire();
    if (index < 0) return;
    Voice& v = d.voices[index];
    v.busy = true;
    ++d.stats.voicesBusy;
    v.owner = &c;
    v.sample = c.sample_;
    v.lentAt = RealMs();
    v.pending = Pending::None;
    c.voice_ = index;
    uint64_t frame = static_cast<uint64_t>(c.PositionMs() * s.rate / 1000.0);
    if (s.frames > 0) frame = s.looped ? frame % s.frames : std::min(frame, s.frames);
    alGetError();
    if (s.streamed) {
      alSourcei(v.source, AL_LOOPING, AL_FALSE);
      v.stream = std::make_unique<audio::Stream>();
      const bool ok = audio::StreamStart(*v.stream, s, frame, v.source);
      d.stats.streamBytes += v.stream->Bytes();
      ++d.stats.streams;
      if (!ok) {
        Release(v);
        return;
      }
    } else {
      alSourcei(v.source, AL_BUFFER, static_cast<ALint>(s.buffer));
      alSourcei(v.source, AL_LOOPING, s.looped ? AL_TRUE : AL_FALSE);
      if (frame > 0) alSourcei(v.source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
    ApplyParams(c, v);
    if (c.state_ == AudioChannel::State::Playing) alSourcePlay(v.source);
    if (alGetError() != AL_NO_ERROR) Release(v);
  }

  // Services one busy voice: due halts, music refills, the end of a sound.
  static void Poll(Voice& v, uint64_t now) {
    if (!v.busy) return;
    if (v.pending != Pending::None && now >= v.pendingAt) {
      if (v.pending == Pending::Stop) {
        Release(v);
        return;
      }
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) {
        alSourcePause(v.source);
        // Back to where the pause was asked for: the fade-out is not lost.
        if (v.pauseOffset >= 0) alSourcei(v.source, AL_SAMPLE_OFFSET, v.pauseOffset);
      }
      v.pending = Pending::None;
      if (v.owner) ApplyParams(*v.owner, v);   // gain back for the resume
    }
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (v.stream) {
      const bool more = audio::StreamService(*v.stream, v.source);
      if (!more) {
        Ended(v);
        return;
      }
      // Ran dry while it should play (the game was busy): start it again.
      const bool shouldPlay = v.owner ? v.owner->state_ == AudioChannel::State::Playing : v.pending == Pending::None;
      if (state == AL_STOPPED && shouldPlay) {
        ++D().stats.underruns;
        alSourcePlay(v.source);
      }
      return;
    }
    if (state == AL_STOPPED) Ended(v);
  }

  static void Ended(Voice& v) {
    // A sound that ran out while fading to a pause is still paused where the
    // pause was asked for; its channel takes a voice again when resumed.
    if (v.owner && v.owner->state_ == AudioChannel::State::Playing) {
      v.owner->state_ = AudioChannel::State::Idle;
      v.owner->sample_.reset();
    }
    Release(v);
  }

  static void DetachAll() {
    for (Voice& v : D().voices) Release(v);
  }

  static void ReattachAll() {
    for (AudioChannel* c : D().channels)
      if (c->voice_ < 0) Attach(*c);
  }

  static void Forget(AudioChannel& c) {
    if (c.voice_ < 0) return;
    Voice& v = D().voices[c.voice_];
    v.owner = nullptr;
    c.voice_ = -1;
  }
};

// ---------------------------------------------------------------- samples

AudioSample::AudioSample() { D().samples.push_back(this); }

AudioSample::~AudioSample() {
  auto& list = D().samples;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  DropBuffer(*this);
}

SampleRef LoadSample(const std::string& path, unsigned flags) {
  std::string real = path;
  if (!FileExists(real) && !path.empty() && path[0] != '/') {
    const std::string resolved = ResolveDataPath("", path);
    if (!resolved.empty()) real = resolved;
  }
  if (!FileExists(real)) return nullptr;
  auto sample = std::make_shared<AudioSample>();
  sample->path = real;
  if (!audio::Probe(real, *sample)) return nullptr;
  sample->looped = (flags & kSampleLoop) != 0;
  sample->streamed = sample->ogg && (flags & kSampleStream) != 0;
  // Effects are decoded once, now, when a device plays.
  if (!sample->streamed && D().context && !EnsureBuffer(*sample)) return nullptr;
  return sample;
}

SampleRef SampleFromPcm(std::vector<int16_t> pcm, int channels, int rate, unsigned flags) {
  if ((channels != 1 && channels != 2) || rate <= 0 || pcm.empty()) return nullptr;
  auto sample = std::make_shared<AudioSample>();
  sample->channels = channels;
  sample->rate = rate;
  sample->frames = pcm.size() / channels;
  sample->pcm = std::move(pcm);
  sample->looped = (flags & kSampleLoop) != 0;
  if (D().context && !EnsureBuffer(*sample)) return nullptr;
  return sample;
}

SampleInfo GetSampleInfo(const SampleRef& sample) {
  SampleInfo info;
  if (!sample) return info;
  info.channels = sample->channels;
  info.rate = sample->rate;
  info.frames = sample->frames;
  info.lengthMs = sample->LengthMs();
  info.looped = sample->looped;
  info.streamed = sample->streamed;
  info.bufferBytes = sample->generation == D().generation ? sample->bufferBytes : 0;
  return info;
}

// ---------------------------------------------------------------- channels

AudioChannel::AudioChannel() {
  anchorMs_ = Millis();
  D().channels.push_back(this);
}

AudioChannel::~AudioChannel() {
  auto& d = D();
  d.channels.erase(std::remove(d.channels.begin(), d.channels.end(), this), d.channels.end());
  if (voice_ >= 0) {
    Voice& v = d.voices[voice_];
    // A one-shot sound finishes on its own; a looping or paused one would
    // never end, so it stops.
    const bool finishes = state_ == State::Playing && sample_ && !sample_->looped;
    AudioInternals::Forget(*this);
    if (!finishes) AudioInternals::RampThen(v, Pending::Stop);
  }
}

ChannelRef AllocChannel() { return std::make_shared<AudioChannel>(); }

double AudioChannel::PositionMs() const {
  if (state_ != State::Playing) return posMs_;
  return posMs_ + static_cast<double>(Millis() - anchorMs_) * rate_;
}

void AudioChannel::Cue(const SampleRef& sample) {
  Stop();
  if (!sample) return;
  sample_ = sample;
  state_ = State::Paused;
  posMs_ = 0;
  anchorMs_ = Millis();
  AudioInternals::Attach(*this);
}

void AudioChannel::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  anchorMs_ = Millis();
  if (voice_ < 0) {
    AudioInternals::Attach(*this);
  } else {
    Voice& v = D().voices[voice_];
    v.pending = Pending::None;
    AudioInternals::ApplyParams(*this, v);
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(v.source);
  }
}

void AudioChannel::Pause() {
  if (state_ != State::Playing) return;
  posMs_ = PositionMs();
  anchorMs_ = Millis();
  state_ = State::Paused;
  if (voice_ >= 0) AudioInternals::RampThen(D().voices[voice_], Pending::Pause);
}

void AudioChannel::Stop() {
  if (voice_ >= 0) {
    Voice& v = D().voices[voice_];
    AudioInternals::Forget(*this);
    AudioInternals::RampThen(v, Pending::Stop);
  }
  state_ = State::Idle;
  sample_.reset();
  posMs_ = 0;
}

bool AudioChannel::Playing() {
  if (state_ != State::Playing) return false;
  if (voice_ >= 0) {
    AudioInternals::Poll(D().voices[voice_], RealMs());
    return state_ == State::Playing;
  }
  if (sample_ && !sample_->looped && PositionMs() >= sample_->LengthMs()) {
    state_ = State::Idle;
    sample_.reset();
    posMs_ = 0;
  }
  return state_ == State::Playing;
}

bool AudioChannel::Paused() const { return state_ == State::Paused; }

void AudioChannel::SetVolume(float volume) {
  volume_ = Clamp(volume, 0.0f, 1.0f);
  if (voice_ >= 0) AudioInternals::ApplyParams(*this, D().voices[voice_]);
}

void AudioChannel::SetPan(float pan) {
  pan_ = Clamp(pan, -1.0f, 1.0f);
  if (voice_ >= 0) AudioInternals::ApplyParams(*this, D().voices[voice_]);
}

void AudioChannel::SetRate(float rate) {
  // Keep the account's position where it is before the speed changes.
  posMs_ = PositionMs();
  anchorMs_ = Millis();
  rate_ = Clamp(rate, 0.1f, 4.0f);
  if (voice_ >= 0) AudioInternals::ApplyParams(*this, D().voices[voice_]);
}

// ---------------------------------------------------------------- device

namespace {

bool OpenDevice() {
  auto& d = D();
  d.triedOnce = true;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  d.device = device;
  d.context = context;
  d.disconnectExt = alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  d.name = name ? name : "OpenAL Soft";
  ++d.generation;
  ++d.stats.deviceOpens;
  d.voiceLimit = kMaxVoices;
  d.stats.maxVoices = kMaxVoices;
  if (!d.atexitSet) {
    d.atexitSet = true;
    std::atexit([] { AudioClose(); });   // the wave writer finishes its file on close
  }
  return true;
}

void CloseDevice() {
  auto& d = D();
  if (!d.context) return;
  AudioInternals::DetachAll();
  for (Voice& v : d.voices) alDeleteSources(1, &v.source);
  d.voices.clear();
  d.stats.voicesCreated = 0;
  for (AudioSample* s : d.samples) DropBuffer(*s);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(d.context);
  alcCloseDevice(d.device);
  d.context = nullptr;
  d.device = nullptr;
  d.name.clear();
}

}  // namespace

bool AudioOpen() {
  auto& d = D();
  d.wanted = true;
  if (IsHeadless()) return false;
  if (d.context) return true;
  if (!OpenDevice()) {
    SaySilent("no sound device could be opened");
    return false;
  }
  AudioInternals::ReattachAll();
  return true;
}

void AudioClose() { CloseDevice(); }

bool AudioSelectDriver(const std::string& name) {
  auto& d = D();
  if (name == "None") {
    d.wanted = false;
    CloseDevice();
    return true;
  }
  if (IsHeadless()) {
    d.wanted = true;
    return true;
  }
  return AudioOpen();
}

bool AudioHasDevice() { return D().context != nullptr; }
std::string AudioDeviceName() { return D().name; }

void AudioUpdate() {
  auto& d = D();
  if (!d.context) return;
  bool lost = d.simulateLoss;
  if (!lost && d.disconnectExt) {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(d.device, ALC_CONNECTED, 1, &connected);
    lost = connected == ALC_FALSE;
  }
  if (lost) {
    d.simulateLoss = false;
    std::fprintf(stderr, "Glimmer: the sound device went away; reopening it.\n");
    CloseDevice();
    const bool refuse = d.failNextReopen;
    d.failNextReopen = false;
    if (refuse || !OpenDevice()) {
      d.silentSaid = false;
      SaySilent("the sound device could not be reopened");
      return;
    }
    AudioInternals::ReattachAll();
    return;
  }
  const uint64_t now = RealMs();
  for (Voice& v : d.voices) AudioInternals::Poll(v, now);
}

AudioStats GetAudioStats() {
  AudioStats s = D().stats;
  s.maxVoices = kMaxVoices;
  return s;
}

void AudioSimulateDeviceLoss(bool reopenFails) {
  D().simulateLoss = true;
  D().failNextReopen = reopenFails;
}

}  // namespace platform
