/*
 * Keeps the table highest score first by placing each new entry at its position on insertion;
 * CreateDefault fills ten fixed entries through Add and then saves.
 */
#include "players/HighScoreList.h"

#include <algorithm>

#include "players/HighScoreFile.h"

std::shared_ptr<THighScoreList> THighScoreList::Create(const std::string& file, int maxNameLength) {
  auto list = std::make_shared<THighScoreList>();
  list->Init(file, maxNameLength);
  return list;
}

void THighScoreList::Insert(const std::string& name, int score, int level) {
  if (!CanStoreScoreName(name)) return;
  // With scores 900, 500, 500, a new 500 goes in at index 1, above both older 500s.
  const auto at = std::find_if(Items.begin(), Items.end(), [&](const THighScore& e) { return e.score <= score; });
  Items.insert(at, THighScore{name, score, level});
}

void THighScoreList::CreateDefault() {
  static const struct {
    const char* name;
    int score;
    int level;
  } kDefaults[] = {{"Tobin", 10000, 10}, {"Marla", 9000, 9}, {"Rufus", 8000, 8}, {"Osric", 7000, 7},
                   {"Nell", 6000, 6},    {"Pike", 5000, 5},  {"Wren", 4000, 4},  {"Dov", 3000, 3},
                   {"Lark", 2000, 2},    {"Ivo", 1000, 1}};
  for (const auto& d : kDefaults) Add(d.name, d.score, d.level);
  Save();
}
