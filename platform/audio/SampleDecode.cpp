// Reading sounds: WAV (8- and 16-bit PCM, 32-bit float) and Ogg Vorbis
// through vorbisfile, mono or stereo, decoded to 16-bit samples.
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/audio/AudioInternal.h"

namespace platform::audio {

namespace {

// Builds the value byte by byte, so the result is the same on any host byte order. The top byte is
// widened to uint32_t before the shift so it never shifts into the sign bit of int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Only the four-byte "OggS" mark at the very start picks the Vorbis path. Every other file,
// including one too short to hold the mark, falls through to the WAV parser, which rejects it on
// its own checks.
bool IsOgg(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char magic[4] = {};
  const size_t got = std::fread(magic, 1, 4, f);
  std::fclose(f);
  return got == 4 && std::memcmp(magic, "OggS", 4) == 0;
}

// Parses a RIFF WAVE file. With `out` the samples are converted too.
bool ParseWav(const std::string& bytes, int& channels, int& rate, uint64_t& frames, std::vector<int16_t>* out) {
  const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return false;
  int format = 0, bits = 0;
  channels = 0;
  rate = 0;
  size_t pos = 12;
  const unsigned char* data = nullptr;
  size_t dataSize = 0;
  // Each chunk is a four-byte id and a four-byte little-endian length, with the body padded to an
  // even size (the `chunk & 1` below). A later "fmt " or "data" chunk overwrites what an earlier
  // one set.
  while (pos + 8 <= size) {
    const size_t chunk = Le32(d + pos + 4);
    const size_t body = pos + 8;
    const size_t avail = size - body;
    const size_t len = chunk < avail ? chunk : avail;   // a short last chunk is read as far as it goes
    if (std::memcmp(d + pos, "fmt ", 4) == 0 && len >= 16) {
      format = Le16(d + body);
      channels = Le16(d + body + 2);
      rate = static_cast<int>(Le32(d + body + 4));
      bits = Le16(d + body + 14);
      // For WAVE_FORMAT_EXTENSIBLE, the first two bytes of the sub-format GUID hold the plain
      // format code, so the 1 and 3 tests below still apply.
      if (format == 0xFFFE && len >= 26) format = Le16(d + body + 24);   // extensible: sub-format
    } else if (std::memcmp(d + pos, "data", 4) == 0) {
      data = d + body;
      dataSize = len;
    }
    // A chunk that claims more bytes than the file holds ends the walk, because the next position
    // would lie past the end.
    if (chunk > avail) break;
    pos = body + chunk + (chunk & 1);
  }
  if (!data || (channels != 1 && channels != 2) || rate < 1000 || rate > 384000) return false;
  int bytesPerSample = 0;
  if (format == 1 && bits == 8) bytesPerSample = 1;
  else if (format == 1 && bits == 16) bytesPerSample = 2;
  else if (format == 3 && bits == 32) bytesPerSample = 4;
  else return false;
  // Trailing bytes that do not make a whole frame are dropped. For example, 1001 data bytes of
  // 16-bit stereo (4 bytes per frame) give 250 frames.
  frames = dataSize / (static_cast<size_t>(bytesPerSample) * channels);
  if (!out) return true;
  const size_t count = frames * channels;
  out->resize(count);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* s = data + i * bytesPerSample;
    int16_t v = 0;
    if (bytesPerSample == 1) {
      // 8-bit WAV is unsigned with 128 as silence. Subtracting 128 and scaling by 256 maps 0..255
      // onto -32768..32512.
      v = static_cast<int16_t>((s[0] - 128) * 256);
    } else if (bytesPerSample == 2) {
      v = static_cast<int16_t>(Le16(s));
    } else {
      float f;
      const uint32_t bitsValue = Le32(s);
      std::memcpy(&f, &bitsValue, 4);
      // NaN is the only value unequal to itself. It is zeroed first because the clamp's
      // comparisons would let it through, and converting NaN to an integer is undefined.
      if (!(f == f)) f = 0;   // NaN
      f = f > 1.0f ? 1.0f : (f < -1.0f ? -1.0f : f);
      // Truncates toward zero, so 0.5 becomes 16383 and -1.0 becomes -32767.
      v = static_cast<int16_t>(f * 32767.0f);
    }
    (*out)[i] = v;
  }
  return true;
}

// ov_read in a loop; false on a decoding error. Stops at `bytes` or at the end.
long ReadOgg(OggVorbis_File& vf, char* buffer, size_t bytes) {
  size_t got = 0;
  while (got < bytes) {
    int section = 0;
    const int want = static_cast<int>(bytes - got > 65536 ? 65536 : bytes - got);
    // Requests little-endian (0), 16-bit (2), signed (1) samples, at most 64 KiB per call so the
    // length fits the int parameter.
    const long n = ov_read(&vf, buffer + got, want, 0, 2, 1, &section);
    if (n == OV_HOLE) continue;   // a gap in the data: skip it
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<long>(got);
}

}  // namespace

// The sample's fields are written only when the header is usable. A negative ov_pcm_total, meaning
// the length is unknown, fails the probe just like a third channel does.
bool Probe(const std::string& path, AudioSample& sample) {
  if (IsOgg(path)) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    const bool ok = info && (info->channels == 1 || info->channels == 2) && info->rate > 0 && total >= 0;
    if (ok) {
      sample.channels = info->channels;
      sample.rate = static_cast<int>(info->rate);
      sample.frames = static_cast<uint64_t>(total);
      sample.ogg = true;
    }
    ov_clear(&vf);
    return ok;
  }
  auto bytes = ReadFile(path);
  if (!bytes) return false;
  sample.ogg = false;
  return ParseWav(*bytes, sample.channels, sample.rate, sample.frames, nullptr);
}

bool DecodeAll(const AudioSample& sample, std::vector<int16_t>& out) {
  // A sound made in memory has no file to read, so its stored PCM is copied as it is; an empty
  // path with empty PCM yields an empty result.
  if (!sample.pcm.empty() || sample.path.empty()) {
    out = sample.pcm;
    return true;
  }
  if (!sample.ogg) {
    auto bytes = ReadFile(sample.path);
    int channels = 0, rate = 0;
    uint64_t frames = 0;
    return bytes && ParseWav(*bytes, channels, rate, frames, &out);
  }
  OggVorbis_File vf;
  if (ov_fopen(sample.path.c_str(), &vf) != 0) return false;
  // Sized from the frame count Probe recorded and trimmed to what actually decoded, so a shorter
  // file gives a shorter result and extra data is not read.
  out.resize(sample.frames * sample.channels);
  const long got = ReadOgg(vf, reinterpret_cast<char*>(out.data()), out.size() * sizeof(int16_t));
  ov_clear(&vf);
  if (got < 0) return false;
  out.resize(static_cast<size_t>(got) / sizeof(int16_t));
  return true;
}

// Releases only what StreamStart managed to acquire, so a start that failed halfway is still
// cleaned up here.
Stream::~Stream() {
  if (open) ov_clear(&vf);
  if (buffersMade) alDeleteBuffers(kStreamBuffers, buffers.data());
}

namespace {

// Decodes one buffer's worth; loops back to the start of a looping track
// without a gap. Returns the bytes written.
size_t FillScratch(Stream& s) {
  // A read that comes up short means the end of the track. A looping track seeks back to frame 0
  // and keeps filling the same buffer, so the loop plays without a gap. `rewound` stops the loop
  // when a read right after a rewind is also empty.
  size_t got = 0;
  bool rewound = false;
  while (got < s.scratch.size() && !s.eof) {
    const long n = ReadOgg(s.vf, s.scratch.data() + got, s.scratch.size() - got);
    if (n < 0) {
      s.eof = true;   // a broken stream ends the track
      break;
    }
    got += static_cast<size_t>(n);
    if (got < s.scratch.size()) {
      // End of the track.
      if (!s.looped || (rewound && n == 0) || ov_pcm_seek(&s.vf, 0) != 0) {
        s.eof = true;
        break;
      }
      rewound = n == 0;   // two empty reads in a row: an empty track
    }
  }
  return got;
}

}  // namespace

bool StreamStart(Stream& s, const AudioSample& sample, uint64_t startFrame, ALuint source) {
  if (ov_fopen(sample.path.c_str(), &s.vf) != 0) return false;
  s.open = true;
  s.channels = sample.channels;
  s.rate = sample.rate;
  s.looped = sample.looped;
  s.eof = false;
  // A start frame at or past the end is ignored and the track plays from the beginning; a failed
  // seek is not checked.
  if (startFrame > 0 && startFrame < sample.frames) ov_pcm_seek(&s.vf, static_cast<ogg_int64_t>(startFrame));
  // About a quarter of a second per buffer, a whole number of frames.
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(s.channels);
  // The buffer holds rate/4 frames times the frame size. At 44100 Hz stereo that is 11025 frames ×
  // 4 bytes = 44100 bytes, always a whole number of frames.
  s.scratch.assign(static_cast<size_t>(s.rate / 4) * frameBytes, 0);
  // Clears any earlier pending error so the next check sees only alGenBuffers.
  alGetError();
  alGenBuffers(kStreamBuffers, s.buffers.data());
  if (alGetError() != AL_NO_ERROR) return false;
  s.buffersMade = true;
  int queued = 0;
  for (ALuint b : s.buffers) {
    const size_t got = FillScratch(s);
    // A very short track may queue fewer than kStreamBuffers buffers. Unqueued ones stay unused.
    if (got == 0) break;
    alBufferData(b, Format(s.channels), s.scratch.data(), static_cast<ALsizei>(got), s.rate);
    alSourceQueueBuffers(source, 1, &b);
    ++queued;
  }
  // One error check covers every alBufferData and queue call above.
  return queued > 0 && alGetError() == AL_NO_ERROR;
}

bool StreamService(Stream& s, ALuint source) {
  ALint processed = 0;
  // Each buffer the source has finished is unqueued and, until the track ends, refilled and queued
  // at the back. After `eof` the buffers are only unqueued, so the queue drains, and the result
  // turns false once nothing is left queued.
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source, 1, &b);
    if (s.eof) continue;
    const size_t got = FillScratch(s);
    if (got == 0) continue;
    alBufferData(b, Format(s.channels), s.scratch.data(), static_cast<ALsizei>(got), s.rate);
    alSourceQueueBuffers(source, 1, &b);
  }
  ALint queued = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  return queued > 0 || !s.eof;
}

}  // namespace platform::audio
