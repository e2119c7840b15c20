#pragma once
// The framework's best-score table: highest score first.
#include <memory>
#include <string>

#include "players/ScoreTable.h"

class THighScoreList : public TScoreTable {
 public:
  THighScoreList() { MaxNameLength = 10; }
  static std::shared_ptr<THighScoreList> Create(const std::string& file, int maxNameLength);
  // Goes in before the first entry whose score is less than or equal to it
  // (so above an equal older score), or at the end; the list never shrinks.
  // A name the file cannot store is refused.
  void Insert(const std::string& name, int score, int level) override;
  // Ten entries from 10000 down to 1000.
  void CreateDefault() override;
};
