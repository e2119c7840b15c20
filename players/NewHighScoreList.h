#pragma once
// The game's best-score table: one entry per level, the fewest moves any
// player needed, with that player's name. It starts with the maker's
// scores and is changed only when a level is finished.
#include <memory>
#include <string>

#include "players/ScoreTable.h"

class TNewHighScoreList : public TScoreTable {
 public:
  int Added = 0;   // the last Insert changed the table

  TNewHighScoreList() { MaxNameLength = 50; }
  static std::shared_ptr<TNewHighScoreList> Create(const std::string& file, int maxNameLength);
  // Replaces the first entry of that level whose score is greater (fewer
  // moves win; an equal score changes nothing) and sets Added. A level with
  // no entry never records, and a name the file cannot store is refused.
  void Insert(const std::string& name, int score, int level) override;
  // Levels 1 to 57 held by the maker.
  void CreateDefault() override;
};
using TNewHighScoreListPtr = std::shared_ptr<TNewHighScoreList>;

// Start-up: the game's table, shared data folder + "Glimmer.dat", names of
// up to 10 characters, loaded (created with the defaults when missing).
void LoadBestScores();
// The game's table; null before start-up made it.
TNewHighScoreList* BestScores();
