#pragma once
// Audio output: sounds, channels and the one back end (OpenAL Soft, with
// vorbisfile for Ogg Vorbis and a small reader for WAV).
//
// Sounds. A sound is loaded once from an Ogg Vorbis or WAV file (the file's
// content decides, not its name). Effects are decoded once into an audio
// buffer; a sound loaded with kSampleStream (music) is streamed from its file
// through a few queued buffers, and loops without a gap when loaded with
// kSampleLoop.
//
// Channels. A channel is what the game plays sounds on: cue a sound (it
// waits, paused, at its start), set volume, pan and rate, resume, pause,
// stop, ask whether it is playing. A channel costs nothing until it plays:
// the back end lends it an OpenAL source (a "voice") from a bounded pool while
// a sound is cued or playing, and takes the voice back when the sound ends or
// is stopped. Dropping the last reference to a channel lets a one-shot sound
// finish on its own (a looping one is stopped).
//
// Every channel also keeps its own account of where it is in its sound, on
// the clock platform::Millis(). With no device (the headless twin, no sound
// card, a device that could not be opened or went away, or a full voice pool)
// the channel plays silently by that account: it is "playing" until its
// sound's length has passed (never ending for a looping sound), so game logic
// that asks whether a channel plays behaves the same with and without sound.
// In the headless twin no device is ever opened and that clock is virtual,
// so such runs are deterministic.
//
// Timing. AudioUpdate() refills music streams, finishes the short fade of
// stopped and paused voices, recycles voices of finished sounds and watches
// for a lost device. The game calls it once per logic tick; channel
// operations call it too, so a game that is busy loading still keeps music
// fed as long as it touches audio. The queue holds about one second of music.
//
// Clicks. A volume change is heard at the next mix period and is ramped by
// the mixer. Stop and pause of an audible voice first turn its gain to 0 and
// halt the source a few mix periods later, so nothing is cut mid-wave.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum SampleFlags : unsigned {
  kSampleLoop = 1,     // the sound starts again at its end, without a gap
  kSampleStream = 2,   // decoded while it plays (music); else decoded once
};

class AudioSample;   // a loaded sound (opaque)
using SampleRef = std::shared_ptr<AudioSample>;

struct SampleInfo {
  int channels = 0;       // 1 or 2
  int rate = 0;           // frames per second
  uint64_t frames = 0;
  double lengthMs = 0;
  bool looped = false;
  bool streamed = false;
  size_t bufferBytes = 0; // PCM held in audio buffers (0 for streamed or not decoded yet)
};

// Loads a sound; nullptr when the file is missing or cannot be decoded.
// A relative path that does not exist as written is looked up with any
// letter case of its folder names (as ResolveDataPath does).
SampleRef LoadSample(const std::string& path, unsigned flags = 0);
// A sound made from interleaved 16-bit samples (generated sounds, tests).
SampleRef SampleFromPcm(std::vector<int16_t> pcm, int channels, int rate, unsigned flags = 0);
SampleInfo GetSampleInfo(const SampleRef& sample);

class AudioChannel {
 public:
  AudioChannel();
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // Replaces whatever the channel played with `sample`, waiting paused at its
  // start. Volume, pan and rate stay as set. A null sample just stops.
  void Cue(const SampleRef& sample);
  void Resume();                 // starts a cued sound or continues a paused one
  void Pause();
  void Stop();                   // drops the sound; cannot be resumed
  bool Playing();                // a sound is audible or would be (not paused, not ended)
  bool Paused() const;           // cued or paused, able to resume
  void SetVolume(float volume);  // 0 to 1, heard at once
  void SetPan(float pan);        // -1 left to 1 right (mono sounds)
  void SetRate(float rate);      // playback rate factor, 1 normal
  float Volume() const { return volume_; }
  float Pan() const { return pan_; }
  float Rate() const { return rate_; }
  const SampleRef& Sample() const { return sample_; }
  double PositionMs() const;     // by the channel's own account
  bool HasVoice() const { return voice_ >= 0; }   // holds an OpenAL source now

 private:
  friend struct AudioInternals;
  enum class State { Idle, Paused, Playing };
  State state_ = State::Idle;
  SampleRef sample_;
  float volume_ = 1.0f, pan_ = 0.0f, rate_ = 1.0f;
  double posMs_ = 0;        // position at anchorMs_
  uint64_t anchorMs_ = 0;   // Millis() when posMs_ was taken
  int voice_ = -1;          // index into the voice pool, -1 none
};
using ChannelRef = std::shared_ptr<AudioChannel>;

ChannelRef AllocChannel();

// The back end. Opening is idempotent; with no device (or in the headless
// twin) the game runs silent, which is said once on standard error. Returns
// true when a device plays (always false headless).
bool AudioOpen();
void AudioClose();   // voices and buffers released; channels go on by their own account
// Chooses the back end by the settings file's name. Every name but "None"
// means OpenAL Soft, the one real back end; "None" closes the device. Returns
// false when the name asked for sound and no device could be opened. The
// headless twin accepts every name without opening anything.
bool AudioSelectDriver(const std::string& name);
bool AudioHasDevice();
std::string AudioDeviceName();   // "" when none
void AudioUpdate();

struct AudioStats {
  int maxVoices = 0;      // bound of the source pool
  int voicesCreated = 0;  // OpenAL sources made so far (never above maxVoices)
  int voicesBusy = 0;     // lent to channels or finishing
  int deviceOpens = 0;    // successful opens, reopenings included
  int underruns = 0;      // music streams restarted after running dry
  size_t effectBytes = 0; // PCM in effect buffers
  size_t streamBytes = 0; // PCM in queued music buffers and decoder scratch
  int streams = 0;        // music streams open
};
AudioStats GetAudioStats();

// Tests: behave as if the device had just been unplugged; the next
// AudioUpdate handles it. With reopenFails the reopening is refused once.
void AudioSimulateDeviceLoss(bool reopenFails = false);

}  // namespace platform
