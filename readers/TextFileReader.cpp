/*
 * Turns text bytes held in memory into UTF-8 lines. DetectTextEncoding chooses an encoding from a
 * byte-order mark. TextFileReader reads the file through platform::ReadFile and hands the bytes
 * and the encoding to a TextStream. ReadLine pulls one code point at a time from NextChar, which
 * decodes UTF-16 in either byte order, Latin-1, or UTF-8 with a Latin-1 fallback. AppendUtf8 then
 * encodes each code point again as UTF-8. The read position pos_ is the only thing the stream
 * changes.
 */
#include "readers/TextFileReader.h"

#include "readers/ReadResult.h"
#include "platform/Files.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One UTF-8 sequence starting at `at`, or 0 bytes used when it is not a
// valid sequence (overlong forms, surrogates and values over U+10FFFF are
// not valid).
std::size_t DecodeUtf8(std::string_view s, std::size_t at, char32_t& out) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  std::size_t len;
  char32_t c;
  if (b0 < 0x80) { out = b0; return 1; }
  // C0 and C1 could only start overlong two-byte forms, and F5 and above only values past
  // U+10FFFF. Bytes 80 to BF are continuation bytes. All of these are refused as lead bytes.
  if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; c = b0 & 0x1F; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { len = 3; c = b0 & 0x0F; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { len = 4; c = b0 & 0x07; }
  else return 0;
  // A sequence cut short by the end of the text is invalid, so a truncated last character falls
  // back to Latin-1 one byte at a time.
  if (at + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[at + i]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // For example, E0 80 80 decodes to 0, which is below 0x800, so it is an overlong form and is
  // refused. ED A0 80 decodes to 0xD800, a surrogate, and is refused too.
  if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF))
    return 0;
  out = c;
  return len;
}

}  // namespace

// The branch limits are UTF-8's 0x80, 0x800 and 0x10000. For example, U+00E9 gives C3 A9: 0xE9 >>
// 6 is 3, giving C3, and 0xE9 & 0x3F is 0x29, giving A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int DetectTextEncoding(std::string_view bytes) {
  if (bytes.size() < 2) return kEncodingNone;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0xFE && b1 == 0xFF) return kEncodingUtf16BE;
  if (b0 == 0xFF && b1 == 0xFE) return kEncodingUtf16LE;
  // The UTF-8 mark needs three bytes. The size is checked only after the first two bytes have
  // matched.
  if (b0 == 0xEF && b1 == 0xBB && bytes.size() >= 3 && static_cast<unsigned char>(bytes[2]) == 0xBF)
    return kEncodingUtf8;
  return kEncodingNone;
}

TextStream::TextStream(std::string bytes, int encoding) : bytes_(std::move(bytes)), encoding_(encoding) {}

bool TextStream::Eof() const {
  const bool utf16 = encoding_ == kEncodingUtf16BE || encoding_ == kEncodingUtf16LE;
  // UTF-16 needs two bytes per unit, so a single leftover byte counts as the end and is never
  // read.
  return utf16 ? pos_ + 2 > bytes_.size() : pos_ >= bytes_.size();
}

unsigned TextStream::Unit16(std::size_t at) const {
  // Big-endian takes the high byte first and little-endian swaps the two reads. In little-endian,
  // the bytes 41 00 give the unit 0x0041.
  const auto hi = static_cast<unsigned char>(bytes_[encoding_ == kEncodingUtf16BE ? at : at + 1]);
  const auto lo = static_cast<unsigned char>(bytes_[encoding_ == kEncodingUtf16BE ? at + 1 : at]);
  return hi * 256u + lo;
}

char32_t TextStream::NextChar() {
  switch (encoding_) {
    case kEncodingLatin1:
      return static_cast<unsigned char>(bytes_[pos_++]);
    case kEncodingUtf16BE:
    case kEncodingUtf16LE: {
      const unsigned u = Unit16(pos_);
      pos_ += 2;
      // A high surrogate and a following low surrogate combine into one code point: D83D DE00
      // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other next unit is left unread, so the
      // next call decodes it on its own.
      if (u >= 0xD800 && u <= 0xDBFF) {
        if (pos_ + 2 <= bytes_.size()) {
          const unsigned low = Unit16(pos_);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            pos_ += 2;
            return 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
          }
        }
        return kReplacement;
      }
      if (u >= 0xDC00 && u <= 0xDFFF) return kReplacement;
      return u;
    }
    default: {  // UTF-8, with or without a mark
      char32_t c = 0;
      const std::size_t used = DecodeUtf8(bytes_, pos_, c);
      // An invalid byte moves the position on by one byte only, so decoding starts again at the
      // very next byte.
      if (used == 0) return static_cast<unsigned char>(bytes_[pos_++]);  // as Latin-1
      pos_ += used;
      return c;
    }
  }
}

std::string TextStream::ReadLine() {
  std::string line;
  while (!Eof()) {
    const char32_t c = NextChar();
    // A line feed or a character 0 ends the line and is not stored. A last line without a line
    // feed ends when Eof turns true.
    if (c == U'\n' || c == 0) break;
    if (c == U'\r') continue;
    AppendUtf8(line, c);
  }
  return line;
}

std::optional<TextStream> TextFileReader::CreateStream(const std::string& url, int detect, int encoding) {
  auto bytes = platform::ReadFile(url, kMaxDataFileBytes);
  if (!bytes) return std::nullopt;
  // A file without a mark is detected as kEncodingNone, which NextChar reads through its UTF-8
  // default branch.
  const int chosen = detect != 0 ? DetectTextEncoding(*bytes) : encoding;
  return TextStream(std::move(*bytes), chosen);
}

int TextFileReader::EncodingDetector(const std::string& url) {
  auto bytes = platform::ReadFile(url, kMaxDataFileBytes);
  // An unreadable file reports kEncodingNone, the same as a file without a mark.
  return bytes ? DetectTextEncoding(*bytes) : kEncodingNone;
}
