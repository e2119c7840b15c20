/*
 * Turns best-score entries into the file's bytes and back, all in memory. ScoreFileBytes writes
 * each name shifted down, a 0 byte, then score and level as four little-endian bytes each.
 * ParseScoreFile walks the same layout, undoing the shift, and rejects the whole input on any
 * limit or truncation.
 */
#include "players/HighScoreFile.h"

#include <cstdint>

namespace {

// Low byte first: 258 (0x102) becomes 02 01 00 00; a negative value goes out as its two's
// complement bits.
void PutInt(std::string& out, int value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFFu);
}

int GetInt(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // Reads bytes at+3 down to at, so 02 01 00 00 gives back 258; the caller must ensure four bytes
  // exist.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return static_cast<int>(v);
}

}  // namespace

bool CanStoreScoreName(std::string_view name) {
  if (name.size() > kScoreNameLimit) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) == kScoreNameOffset) return false;
  return true;
}

std::string ScoreFileBytes(const std::vector<THighScore>& entries) {
  std::string out;
  for (const THighScore& e : entries) {
    for (char c : e.name) out += static_cast<char>(static_cast<unsigned char>(c) - kScoreNameOffset);
    out += '\0';
    PutInt(out, e.score);
    PutInt(out, e.level);
  }
  return out;
}

std::optional<std::vector<THighScore>> ParseScoreFile(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kScoreFileLimit) return std::nullopt;
  std::vector<THighScore> entries;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (entries.size() == kScoreEntryLimit) return std::nullopt;
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos || end - at > kScoreNameLimit) return std::nullopt;
    // Score and level need 8 bytes after the terminator: for name "Ab" at 0, end is 2, the input
    // needs at least 11 bytes, and the next entry starts at 11.
    if (bytes.size() - (end + 1) < 8) return std::nullopt;
    THighScore e;
    for (std::size_t i = at; i < end; ++i)
      e.name += static_cast<char>(static_cast<unsigned char>(bytes[i]) + kScoreNameOffset);
    e.score = GetInt(bytes, end + 1);
    e.level = GetInt(bytes, end + 5);
    entries.push_back(std::move(e));
    at = end + 9;
  }
  return entries;
}
