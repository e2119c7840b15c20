#pragma once
// Internal to the audio back end: sounds, voices, music streams and the
// device state. Only platform/audio/*.cpp include this header.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class AudioSample {
 public:
  AudioSample();
  ~AudioSample();
  AudioSample(const AudioSample&) = delete;
  AudioSample& operator=(const AudioSample&) = delete;

  std::string path;            // "" for a sound made in memory
  bool ogg = false;
  bool looped = false;
  bool streamed = false;       // Ogg file loaded with kSampleStream
  int channels = 0, rate = 0;
  uint64_t frames = 0;
  std::vector<int16_t> pcm;    // only for sounds made in memory (no file to decode again)

  // The OpenAL buffer, valid while `generation` equals the device's.
  ALuint buffer = 0;
  uint64_t generation = 0;
  size_t bufferBytes = 0;

  double LengthMs() const { return rate > 0 ? static_cast<double>(frames) * 1000.0 / rate : 0.0; }
};

// Decoding (SampleDecode.cpp).
namespace audio {

// Reads the header of an Ogg Vorbis or WAV file into `sample` (channels,
// rate, frames, ogg); false when it is missing or unsupported.
bool Probe(const std::string& path, AudioSample& sample);
// Decodes a whole file into interleaved 16-bit samples.
bool DecodeAll(const AudioSample& sample, std::vector<int16_t>& out);

inline ALenum Format(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// A music stream: the Ogg file decoded a buffer at a time into a few
// buffers queued on the voice's source.
constexpr int kStreamBuffers = 4;
struct Stream {
  Stream() = default;
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  OggVorbis_File vf{};
  bool open = false;
  std::array<ALuint, kStreamBuffers> buffers{};
  bool buffersMade = false;
  bool looped = false;
  bool eof = false;          // decoding reached the end of a one-shot track
  int channels = 0, rate = 0;
  std::vector<char> scratch; // one buffer's worth of PCM

  size_t Bytes() const { return scratch.size() * (kStreamBuffers + 1); }
};

// Opens the sample's file at `startFrame`, fills and queues every buffer on
// `source`. False when the file cannot be opened or decoded.
bool StreamStart(Stream& stream, const AudioSample& sample, uint64_t startFrame, ALuint source);
// Refills processed buffers. Returns false when the queue has run dry and
// nothing more will come (a one-shot track has ended).
bool StreamService(Stream& stream, ALuint source);

}  // namespace audio

}  // namespace platform
