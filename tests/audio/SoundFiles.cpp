/*
 * Makes test sounds and reads WAV files back. Tone builds interleaved 16-bit frames, WavBytes
 * wraps them in a RIFF WAVE image, WriteOgg encodes them through libvorbis into an Ogg file, and
 * ReadWav walks a WAV file's chunks into floats. The functions share no state; the writers and the
 * reader share the little-endian byte helpers.
 */
#include "SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audiotest {

std::vector<int16_t> Tone(double seconds, int rate, double frequency, double amplitude, int channels,
                          double rampMs) {
  const size_t frames = static_cast<size_t>(seconds * rate);
  // Ramp length in frames, e.g. rampMs 5 at rate 8000 gives 40 frames.
  const size_t ramp = static_cast<size_t>(rampMs * rate / 1000.0);
  std::vector<int16_t> out(frames * channels);
  for (size_t i = 0; i < frames; ++i) {
    // A frequency of zero or below gives a constant level of 1 before shaping and scaling.
    double v = frequency > 0 ? std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate) : 1.0;
    double shape = 1.0;
    if (ramp > 0 && i < ramp) shape = static_cast<double>(i) / ramp;
    // The fade-out mirrors the fade-in, so the last frame gets 0. On a tone shorter than two
    // ramps, min keeps the lower of the two slopes.
    if (ramp > 0 && frames - 1 - i < ramp) shape = std::min(shape, static_cast<double>(frames - 1 - i) / ramp);
    const auto s = static_cast<int16_t>(std::lround(v * shape * amplitude * 32767.0));
    for (int c = 0; c < channels; ++c) out[i * channels + c] = s;
  }
  return out;
}

namespace {
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
// Little-endian; the top byte is widened to uint32_t first so shifting it by 24 stays unsigned.
uint32_t Get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::string WavBytes(const std::vector<int16_t>& pcm, int channels, int rate, int bits) {
  std::string data;
  for (int16_t v : pcm) {
    if (bits == 8) {
      // 8-bit WAV data is unsigned, so the high byte is offset by 128: -32768 becomes 0 and 0
      // becomes 128.
      data += static_cast<char>((v >> 8) + 128);
    } else if (bits == 16) {
      Put16(data, static_cast<uint16_t>(v));
    } else {
      // Float data stores sample/32768 as raw IEEE bits in little-endian order.
      const float f = v / 32768.0f;
      uint32_t u;
      std::memcpy(&u, &f, 4);
      Put32(data, u);
    }
  }
  std::string s = "RIFF";
  // The RIFF size counts everything after its own 8 bytes: 36 bytes of header fields plus the
  // data.
  Put32(s, static_cast<uint32_t>(36 + data.size()));
  s += "WAVEfmt ";
  Put32(s, 16);
  // Format tag 3 is IEEE float and 1 is integer PCM.
  Put16(s, bits == 32 ? 3 : 1);
  Put16(s, channels);
  Put32(s, rate);
  // Byte rate, e.g. 8000 Hz mono 16-bit gives 16000.
  Put32(s, rate * channels * bits / 8);
  Put16(s, channels * bits / 8);
  Put16(s, bits);
  s += "data";
  Put32(s, static_cast<uint32_t>(data.size()));
  return s + data;
}

bool WriteOgg(const std::string& path, const std::vector<int16_t>& pcm, int channels, int rate) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1234);
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  auto writePage = [&](const ogg_page& page) {
    std::fwrite(page.header, 1, page.header_len, f);
    std::fwrite(page.body, 1, page.body_len, f);
  };
  while (ogg_stream_flush(&os, &og) != 0) writePage(og);
  const size_t frames = pcm.size() / channels;
  size_t done = 0;
  bool eos = false;
  while (!eos) {
    const size_t n = std::min<size_t>(1024, frames - done);
    // Writing zero frames tells the encoder the input has ended, so its last packets carry end of
    // stream.
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = pcm[(done + i) * channels + c] / 32768.0f;
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          writePage(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // If no end-of-stream page came out, the remaining pages are flushed and the loop ends anyway.
    if (n == 0 && !eos) {
      while (ogg_stream_flush(&os, &og) != 0) {
        writePage(og);
        if (ogg_page_eos(&og)) eos = true;
      }
      eos = true;
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return std::fclose(f) == 0;
}

bool ReadWav(const std::string& path, Wav& wav) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || std::memcmp(d, "RIFF", 4) != 0) return false;
  size_t pos = 12;
  int format = 0;
  while (pos + 8 <= bytes.size()) {
    const uint32_t len = Get32(d + pos + 4);
    const size_t body = pos + 8;
    if (std::memcmp(d + pos, "fmt ", 4) == 0) {
      format = Get16(d + body);
      wav.channels = Get16(d + body + 2);
      wav.rate = static_cast<int>(Get32(d + body + 4));
      wav.bits = Get16(d + body + 14);
      // For the extensible tag 0xFFFE, the real format code is the first two bytes of the
      // subformat, 24 bytes into the chunk body.
      if (format == 0xFFFE) format = Get16(d + body + 24);
    } else if (std::memcmp(d + pos, "data", 4) == 0) {
      size_t end = bytes.size();
      // A data length of 0 or 0xFFFFFFFF, or one running past the file, means reading to the end
      // of the file.
      if (len != 0 && len != 0xFFFFFFFFu && body + len < end) end = body + len;
      const int step = wav.bits / 8;
      // Only 16-bit samples or 32-bit samples with format 3 are read; anything else fails.
      if (step != 2 && !(step == 4 && format == 3)) return false;
      for (size_t p = body; p + step <= end; p += step) {
        if (step == 2) {
          wav.samples.push_back(static_cast<int16_t>(Get16(d + p)) / 32768.0f);
        } else {
          float v;
          const uint32_t u = Get32(d + p);
          std::memcpy(&v, &u, 4);
          wav.samples.push_back(v);
        }
      }
      return wav.channels > 0;
    }
    // Chunks with an odd length are followed by one pad byte.
    pos = body + len + (len & 1);
  }
  return false;
}

}  // namespace audiotest
