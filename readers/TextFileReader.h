#pragma once
// Opening text files in the encoding their byte-order mark names.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Encoding numbers, as EncodingDetector reports them.
enum TextEncoding : int {
  kEncodingNone = 0,     // no mark: read as UTF-8, bytes that are not UTF-8 as Latin-1
  kEncodingLatin1 = 1,   // 8-bit, one character per byte (never detected)
  kEncodingUtf8 = 2,     // EF BB BF
  kEncodingUtf16BE = 3,  // FE FF
  kEncodingUtf16LE = 4,  // FF FE
};

// Reads decoded lines from bytes held in memory. The byte-order mark is not
// skipped: it is read as the character U+FEFF. Lines end at a line feed or
// a character 0; carriage returns are dropped wherever they stand. Lines
// are handed out as UTF-8. Broken UTF-16 (a lone surrogate) gives U+FFFD; a
// lone last byte of a UTF-16 file is dropped.
class TextStream {
 public:
  TextStream(std::string bytes, int encoding);
  bool Eof() const;
  std::string ReadLine();
  int Encoding() const { return encoding_; }

 private:
  char32_t NextChar();
  unsigned Unit16(std::size_t at) const;

  std::string bytes_;
  int encoding_;
  std::size_t pos_ = 0;
};

class TextFileReader {
 public:
  // Opens `url` (at most 1 MiB). detect != 0: the encoding is taken from the
  // file's mark; otherwise `encoding` is used. nullopt when the file cannot
  // be read.
  static std::optional<TextStream> CreateStream(const std::string& url, int detect, int encoding);

  // The encoding named by the first bytes of the file: FE FF -> 3,
  // FF FE -> 4, EF BB BF -> 2, anything else (and files shorter than two
  // bytes) -> 0.
  static int EncodingDetector(const std::string& url);
};

// EncodingDetector on bytes held in memory.
int DetectTextEncoding(std::string_view bytes);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t c);
