#pragma once
// The values of the level being played, shared by the player, the creatures,
// undo, the play screen and the minimap. The level set-up (LevelSetup.h)
// resets them when a level starts.
#include <cstdint>
#include <memory>
#include <string>

#include "readers/LevelMap.h"

class Player;

// Directions of every actor.
enum Direction : int { NORTH = 0, WEST = 1, SOUTH = 2, EAST = 3, NO_DIRECTION = 4 };

// Message states of the play screen that gameplay sets.
inline constexpr int kStatePlay = 0;
inline constexpr int kStateLevelComplete = 1;
inline constexpr int kStateFinalMessage = 2;
inline constexpr int kStateMissedGlimmer = 3;
inline constexpr int kStateCaught = 4;
inline constexpr int kStateBestScore = 17;

extern int iGlimmersFound;
extern int iMoves;
extern int iNumKeys;
extern bool bYellowKeyCollected, bOrangeKeyCollected, bRedKeyCollected, bPurpleKeyCollected;
extern bool bBluePotionCollected, bRedPotionCollected, bYellowPotionCollected;
extern TilePos TransporterA, TransporterB;   // unset (-1, -1) when the map has no such end
extern int iSeason;                          // 0 Spring, 1 Summer, 2 Fall, 3 Winter
extern int iGameState;
extern float fScrollX, fScrollY;             // camera: level pixel at the screen's top-left
extern int iLostGlimmerMessage;              // 0, then 1 once a glimmer is lost, -1 once shown
extern int iPlayerDelay;                     // manifest "playerdelay", milliseconds

// The level chosen on the level select screen.
extern int iLevelIndex;
extern std::string txtMapFile;      // "<File Path>.map"
extern std::string txtSeasonCode;   // "0".."3"
extern std::string txtLevelName;

// The player of the current level (none before the first level is built).
extern std::shared_ptr<Player> CurrentPlayer;

inline constexpr int kWinter = 3;

// Clears the keys, potions and the move count (a fresh level start).
void ResetCollectedItems();

// The walking speed setting, 1..4 pixels per movement tick (1 without a game object).
int CurrentPlayerSpeed();

// The millisecond clock every gameplay timer reads.
int64_t GameplayClock();

// A manifest value (field as in ManifestValue) read as an integer: leading
// blanks, an optional sign and the digits that follow; 0 when there are none.
int ManifestInt(const std::string& key, int field);
// The same for a value read on every tick: read again only when the manifest
// was filled anew.
class KeptManifestInt {
 public:
  KeptManifestInt(const char* key, int field) : key_(key), field_(field) {}
  int Get();

 private:
  std::string key_;
  int field_;
  uint64_t generation_ = 0;
  int value_ = 0;
};

// The game's "HollowLantern" switch: the player and the heads-up display are not drawn.
bool HollowLantern();
