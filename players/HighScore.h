#pragma once
// One entry of a best-score table.
#include <string>

struct THighScore {
  std::string name;
  int score = 0;
  int level = 0;   // 1-based

  bool operator==(const THighScore&) const = default;
};
