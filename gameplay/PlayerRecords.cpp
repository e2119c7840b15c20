/*
 * Fills the play screen's level-record hooks with calls into the profile and best-score code.
 * Unlocking, the name, the best-score insert and save, and the chosen character all go through
 * them.
 */
#include "gameplay/PlayerRecords.h"

#include "gameplay/PlayingGame.h"
#include "players/LevelState.h"
#include "players/NewHighScoreList.h"
#include "players/SelectProfile.h"
#include "readers/Glimmer.h"

void ConnectPlayerRecords() {
  LevelRecordHooks& hooks = LevelRecords();
  hooks.unlockLevel = [](int levelIndex) { UnlockLevel(levelIndex); };
  hooks.playerName = [] {
    const TGlimmer* game = Glimmer();
    return game && CurrentGlimmerProfile() ? game->ProfileName : std::string();
  };
  hooks.insertBestScore = [](const std::string& player, int moves, int levelNumber) {
    TNewHighScoreList* table = BestScores();
    if (!table || player.empty()) return false;
    table->Insert(player, moves, levelNumber);
    table->Save();
    // An empty name or a missing table inserts nothing and reports false.
    return table->Added != 0;
  };
  hooks.chosenCharacter = [] { return CurrentCharacter(); };
}
