#pragma once
// Gameplay tests: a game object on the headless twin (virtual clock), a
// level built from text inside the test and loaded through the real map
// reader, and helpers that run movement ticks and hold keys.
//
// A level is a list of rows, one character per tile. The legend turns a
// character into tile values on one or more layers (see DefaultLegend);
// a test may add its own characters or redefine one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/Actor.h"
#include "gameplay/GameSound.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelMap.h"
#include "gameplay/Player.h"
#include "readers/Glimmer.h"
#include "support/TempFolder.h"

namespace testsupport {

struct Cell {
  int layer;
  int value;
};
using Legend = std::map<char, std::vector<Cell>>;

// '.' nothing          '#' wall (FRINGE 301)      '@' player start (206)
// 'g' glimmer 201      'h' glimmer 221            'R' rock (242)
// '~' water (BASE 243) '=' water (BASE 231)       'F' fire (FRINGE 105)
// 'A' transporter A    'B' transporter B          'G' locked gate entrance (248)
// 'T' locked gate top on FRINGE (228)             't' locked gate top on SKY (228)
// 'y' 'o' 'r' 'p' yellow, orange, red, purple key (261..264)
// '1' yellow potion (125)  '2' red potion (145)  '3' blue potion (165)
// '>' creature 271 (East, reverses)    '^' creature 272 (North, reverses)
// 'n' creature 273 (North, type 5)     'm' creature 274 (North, type 6)
// 'b' butterfly 253    's' sunk rock (BASE 244)
Legend DefaultLegend();

// The map file bytes for `rows` (width = longest row, height = row count).
std::string TextMapFile(const std::vector<std::string>& rows, const Legend& extra = {});

class GameplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the level as "test.map" in the program folder and builds it with
  // the season code (a fresh level start). Fails the test when the level is
  // refused. The sounds heard so far are forgotten.
  void Level(const std::vector<std::string>& rows, const Legend& extra = {}, const std::string& season = "1");
  // Runs ticks until the start animation has shown the player.
  void WaitForPlayer();
  // n movement ticks: the clock moves on past every actor's delay, then
  // every actor is updated once.
  void Tick(int n = 1);
  // Holds `key` until a whole step has been taken (or refused); returns the
  // movement ticks it took. The key is released afterwards.
  int Step(int key);
  // The same for several keys in turn.
  void Steps(const std::vector<int>& keys);
  void Hold(int key);
  void Release(int key);

  Player& P() { return *CurrentPlayer; }
  // The player's tile.
  std::pair<int, int> PlayerTile() const {
    return {static_cast<int>(CurrentPlayer->x) / 48, static_cast<int>(CurrentPlayer->y) / 48};
  }
  int Tile(int x, int y, int layer) const { return aMap[x][y][layer]; }
  int Count(const std::string& name) const;   // how often a sound played

  template <class T>
  std::vector<std::shared_ptr<T>> ActorsOf() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& a : Actors.Items())
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
    return out;
  }

  TempFolder dir;
  std::unique_ptr<TGlimmer> game;
  std::vector<std::string> sounds;   // every gameplay sound, in order
};

inline constexpr int kWest = 37, kNorth = 38, kEast = 39, kSouth = 40;

}  // namespace testsupport
