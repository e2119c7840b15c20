#pragma once
// What a data-file reader hands back: ok, or a message that names the file
// and says what is wrong with it. Warnings describe things the reader put
// right on its own (extra lines ignored and the like); the game runs on.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct ReadResult {
  bool ok = true;
  std::string message;                // set when !ok
  std::vector<std::string> warnings;  // may be set either way

  static ReadResult Fail(std::string text) {
    ReadResult r;
    r.ok = false;
    r.message = std::move(text);
    return r;
  }
};

// No data file of the game comes near this; anything larger is refused
// before it is parsed.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{1} << 20;
