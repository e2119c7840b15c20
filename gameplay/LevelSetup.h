#pragma once
// Building a level: the season's tileset and creature kinds, the map, the
// player with its start animation, the creatures and critters from their
// start tiles; the frame border and the heads-up display drawn around it.
//
// The play screen's fresh start is StartLevel (then SetRandomMusic and the
// music); each logic tick it runs UpdateActors when no message is open, and
// each frame DrawLayer for BASE, FRINGE, OBJECT, the particles, DrawActors,
// DrawLayer for SKY, DrawFrameBorder and DrawHud.
#include <string>

#include "readers/ReadResult.h"

// Loads the gameplay pictures named by the manifest (the character's sheet
// and start animation, glimmer, fire, shimmer, steering arrows). Pictures
// the image bank already holds are taken from it.
void LoadGameplayImages(int character);

// "0".."3": the season (iSeason) and its tileset; any other code changes
// nothing. True when the code was a season.
bool SetTilePath(const std::string& seasonCode);

// The creature kinds of a season: kind 0 for tiles 271..274, 1 for 291..294,
// 2 for 311..314.
const char* CreatureKind(int season, int kind);
// The season's background picture (manifest "background<Season>path", field 0).
std::string SeasonBackground();

// Empties the actor list, clears the previous level's cells, loads the map
// and creates the actors from its OBJECT start tiles. A map the reader
// refuses, or one with no player start, leaves an empty level and the reason.
ReadResult ReloadMapData(const std::string& fileName);

// A level's fresh start: empty undo stack and glimmer history, no keys, no
// potions, no moves, state 0; then the season of txtSeasonCode and the map
// txtMapFile. The caller reports a failure (fatal in the game).
ReadResult StartLevel();

// Picks one of the five game tunes and loads it as looping music; returns its file name.
std::string SetRandomMusic();

void DrawFrameBorder();
void DrawHud();
