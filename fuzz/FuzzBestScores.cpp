// The best-score file: a damaged file is refused as a whole, a table that is
// read is within its limits and writes back to the same bytes.
#include <cstdint>
#include <string>

#include "FuzzSink.h"
#include "players/HighScoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = AsBytes(data, size);
  const auto entries = ParseScoreFile(bytes);
  if (!entries) return 0;
  if (entries->empty() || entries->size() > kScoreEntryLimit) __builtin_trap();
  for (const THighScore& e : *entries) {
    if (e.name.size() > kScoreNameLimit || !CanStoreScoreName(e.name)) __builtin_trap();
    Sink(e.name.size() + static_cast<std::size_t>(e.score & 0xFF) + static_cast<std::size_t>(e.level & 0xFF));
  }
  if (ScoreFileBytes(*entries) != bytes) __builtin_trap();
  return 0;
}
