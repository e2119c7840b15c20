/*
 * Defines the level values shared across gameplay, with their start values, and small readers
 * around them: the walking speed, the millisecond clock and cached manifest integers.
 */
#include "gameplay/GameplayState.h"

#include <algorithm>

#include "core/Globals.h"
#include "platform/Clock.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"
#include "ui/MenuNew.h"

int iGlimmersFound = 0;
int iMoves = 0;
int iNumKeys = 0;
bool bYellowKeyCollected = false, bOrangeKeyCollected = false, bRedKeyCollected = false,
     bPurpleKeyCollected = false;
bool bBluePotionCollected = false, bRedPotionCollected = false, bYellowPotionCollected = false;
TilePos TransporterA, TransporterB;
int iSeason = 1;
int iGameState = kStatePlay;
float fScrollX = 0, fScrollY = 0;
int iLostGlimmerMessage = 0;
int iPlayerDelay = 0;

int iLevelIndex = 0;
std::string txtMapFile;
std::string txtSeasonCode;
std::string txtLevelName;

std::shared_ptr<Player> CurrentPlayer;

void ResetCollectedItems() {
  bRedPotionCollected = bBluePotionCollected = bYellowPotionCollected = false;
  bYellowKeyCollected = bOrangeKeyCollected = bRedKeyCollected = bPurpleKeyCollected = false;
  // Only the move count is reset here; the glimmer and key counts are zeroed by the map reload.
  iMoves = 0;
}

int CurrentPlayerSpeed() {
  // The settings reader clamps the value; a game object without it (tools) walks at 1.
  auto* game = dynamic_cast<TGlimmer*>(Game);
  // The clamp keeps the result in 1..4 even if the game object holds a value outside that range.
  return game ? std::clamp(game->PlayerSpeed, 1, 4) : 1;
}

int64_t GameplayClock() { return static_cast<int64_t>(platform::Millis()); }

int ManifestInt(const std::string& key, int field) { return SettingInt(ManifestValue(key, field)); }

int KeptManifestInt::Get() {
  // The value is read again whenever the manifest's generation differs from the last one seen, and
  // on every call while the generation is 0.
  if (Manifest.generation == 0 || Manifest.generation != generation_) {
    value_ = ManifestInt(key_, field_);
    generation_ = Manifest.generation;
  }
  return value_;
}

bool HollowLantern() {
  // A single static cache per process, so on most ticks the lookup is a generation compare.
  static KeptManifestInt hollow("HollowLantern", -1);
  return hollow.Get() == 1;
}
