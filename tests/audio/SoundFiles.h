#pragma once
// Sounds made by the tests themselves: tones, WAV files, Ogg Vorbis files,
// and a reader for the 16-bit WAV files the capture back end writes.
#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

// Interleaved 16-bit samples of a sine (frequency 0: a constant level).
// Each end is shaped over rampMs so the tone itself makes no click.
std::vector<int16_t> Tone(double seconds, int rate, double frequency, double amplitude, int channels = 1,
                          double rampMs = 0);

// A RIFF WAVE file: bits 8 or 16 (PCM) or 32 (float).
std::string WavBytes(const std::vector<int16_t>& pcm, int channels, int rate, int bits = 16);

// Encodes an Ogg Vorbis file; false on failure.
bool WriteOgg(const std::string& path, const std::vector<int16_t>& pcm, int channels, int rate);

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<float> samples;   // interleaved, -1 to 1
};
// Reads a 16-bit PCM or 32-bit float WAV; a header whose sizes were never
// filled in (the writer did not finish) is read to the end of the file.
bool ReadWav(const std::string& path, Wav& wav);

}  // namespace audiotest
