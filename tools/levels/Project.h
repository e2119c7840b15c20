#pragma once
// The level collection of the repository: the sources under levels/, the
// compiled maps under content/data/maps/, the solutions under
// content/data/solutions/ and the level list content/levelselect.ini.
#include <optional>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "LevelSource.h"
#include "MapFile.h"
#include "Simulator.h"

namespace levels {

struct Paths {
  std::string root;  // the repository
  std::string Levels() const { return root + "/levels"; }
  std::string Content() const { return root + "/content"; }
  // The folder named by the manifest value "mappath" ("data/maps/") inside the program folder.
  std::string Maps() const { return Content() + "/data/maps"; }
  std::string LevelList() const { return Content() + "/levelselect.ini"; }
  std::string MapFile(const Level& l) const { return Maps() + "/" + l.mapName + ".map"; }
  // The reference solution the game plays on the hint overlay's "Show me" (readers/SolutionFile.h).
  std::string Solutions() const { return Content() + "/data/solutions"; }
  std::string SolutionFile(const Level& l) const { return Solutions() + "/" + l.mapName + ".txt"; }
};

// Reads every levels/NN-*.level file, sorted by number. Also reports
// numbering faults (a number missing, twice, or beyond 57) and map names
// used twice.
std::vector<Level> LoadAll(const Paths& paths, std::vector<Diagnostic>& errors);

// The map compiled from a level's grids.
MapData CompiledMap(const Level& level);

// The text of content/levelselect.ini for the levels, in order.
std::string LevelListText(const std::vector<Level>& levels);

// The text of a level's solution file (content/data/solutions/<map>.txt).
std::string SolutionText(const Level& level);

// The rules model's options for playing level `levelNumber` as the play
// screen starts it (its tutorial chain), at `speed` after `startDelay` ticks.
SimOptions OptionsFor(int levelNumber, int speed = 1, int startDelay = 0);
// The messages that level 1 to 6 must show while its solution is played.
std::vector<std::string> ExpectedTutorial(int levelNumber);

// The outcome of checking one level.
struct LevelReport {
  int number = 0;
  std::string name;
  int moves = -1;     // the solution's score, -1 when not played
  int best = 0;       // default best score
  bool ok = false;
  std::string result; // "ok" or what went wrong
  std::vector<std::string> tutorial;
};

// Static check, compiled files up to date, and the solution played in the
// rules model (the level completes, within the score bounds, the tutorial
// messages fire, and the same holds at every movement speed and for delays
// of up to 12 movement ticks before the first move).
LevelReport CheckOne(const Paths& paths, const Level& level, std::vector<Diagnostic>& diagnostics);

std::optional<std::string> ReadFileText(const std::string& path);
bool WriteFileIfChanged(const std::string& path, const std::string& bytes, bool& changed);

}  // namespace levels
