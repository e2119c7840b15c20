/*
 * Builds the best-score table as a shared score table, with one entry per level that holds the
 * lowest move count. It creates the default entries and saves them, and it makes and loads the
 * game's single table at start-up. An insert only overwrites an existing entry, so the set of
 * levels stays fixed after the defaults.
 */
#include "players/NewHighScoreList.h"

#include <algorithm>

#include "players/HighScoreFile.h"
#include "readers/Glimmer.h"

namespace {
constexpr const char* kMaker = "Fernhollow";
constexpr int kDefaultMoves[] = {50,  16,  52,  37,  140, 142, 144, 152, 180, 183, 194, 195, 201, 216, 237,
                                 258, 258, 278, 348, 410, 540, 129, 148, 193, 244, 252, 296, 302, 330, 332,
                                 351, 360, 364, 388, 417, 468, 531, 164, 307, 408, 418, 252, 280, 369, 385,
                                 141, 195, 225, 229, 261, 296, 360, 498, 514, 274, 326, 487};
}  // namespace

std::shared_ptr<TNewHighScoreList> TNewHighScoreList::Create(const std::string& file, int maxNameLength) {
  auto list = std::make_shared<TNewHighScoreList>();
  list->Init(file, maxNameLength);
  return list;
}

void TNewHighScoreList::Insert(const std::string& name, int score, int level) {
  Added = 0;
  // Added is cleared first, so a refused name also reads as "not changed".
  if (!CanStoreScoreName(name)) return;
  // Finds the first entry of this level that is strictly worse. With an entry at 50, a new score
  // of 48 replaces it, while 50 or 52 does not.
  const auto best = std::find_if(Items.begin(), Items.end(),
                                 [&](const THighScore& e) { return e.level == level && e.score > score; });
  // This is reached when the level has no entry at all or no worse one, so nothing changes.
  if (best == Items.end()) return;
  *best = THighScore{name, score, level};
  Added = 1;
}

void TNewHighScoreList::CreateDefault() {
  int level = 1;
  // Levels are numbered from 1 in array order; the default table holds one entry for each array
  // value.
  for (int moves : kDefaultMoves) Add(kMaker, moves, level++);
  Save();
}

void LoadBestScores() {
  TGlimmer* game = Glimmer();
  if (!game) return;
  // The table replaces any earlier one held by the game before it loads.
  game->NewHighScores = TNewHighScoreList::Create(game->SubPath + "Glimmer", 10);
  game->NewHighScores->Load();
}

TNewHighScoreList* BestScores() {
  TGlimmer* game = Glimmer();
  return game ? game->NewHighScores.get() : nullptr;
}
