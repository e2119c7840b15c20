/*
 * Gathers the repository's level sources, checks them as a set, produces the bytes of the
 * generated files and judges each level. LoadAll parses every source and reports numbering and
 * map-name clashes. LevelListText, SolutionText and MapOf give the exact expected file contents,
 * which WriteFileIfChanged stores only when they differ. CheckOne reruns the static rules,
 * compares the expected contents with the files on disk, then plays the reference solution in the
 * rules model at several speeds and start delays.
 */
#include "Project.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "gameplay/TutorialMessage.h"
#include "readers/SolutionFile.h"

namespace levels {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFileIfChanged(const std::string& path, const std::string& bytes, bool& changed) {
  changed = false;
  // Equal content returns true with changed false and leaves the file untouched.
  if (auto old = ReadFileText(path); old && *old == bytes) return true;
  std::error_code ec;
  // A failure here is ignored; it shows up when the temporary file cannot be opened.
  fs::create_directories(fs::path(path).parent_path(), ec);
  // Written to a side file and then renamed over the target, so the target holds either the old or
  // the new bytes in full.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  fs::rename(tmp, path, ec);
  changed = !ec;
  return !ec;
}

std::vector<Level> LoadAll(const Paths& paths, std::vector<Diagnostic>& errors) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(paths.Levels(), ec))
    if (entry.is_regular_file() && entry.path().extension() == ".level") files.push_back(entry.path().string());
  // A listing error is reported, and the files listed before it are still loaded.
  if (ec) errors.push_back({paths.Levels(), {}, "cannot list the level sources: " + ec.message()});
  std::sort(files.begin(), files.end());
  std::vector<Level> out;
  // A file under root + "/" is shown relative to root: with root "/r", "/r/levels/07-x.level"
  // becomes "levels/07-x.level".
  for (const std::string& f : files) {
    // Paths in messages are relative to the repository.
    std::string shown = f.rfind(paths.root + "/", 0) == 0 ? f.substr(paths.root.size() + 1) : f;
    auto text = ReadFileText(f);
    if (!text) {
      errors.push_back({shown, {}, "cannot read the file"});
      continue;
    }
    // ParseLevel adds its own diagnostics; a level that fails to parse is left out.
    if (auto level = ParseLevel(*text, shown, errors)) out.push_back(std::move(*level));
  }
  // After sorting, levels sharing a number are adjacent, which the duplicate check below relies
  // on.
  std::sort(out.begin(), out.end(), [](const Level& a, const Level& b) { return a.number < b.number; });
  std::map<std::string, std::string> mapNames;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const Level& l = out[i];
    // Levels above kLevelCount are reported but kept in the result.
    if (l.number > kLevelCount) errors.push_back({l.file, {}, "the game has 57 levels; this is level " + std::to_string(l.number)});
    if (i > 0 && out[i - 1].number == l.number)
      errors.push_back({l.file, {}, "level " + std::to_string(l.number) + " is also " + out[i - 1].file});
    // The first level, in number order, to use a map name keeps it; each later one is reported
    // against it.
    if (auto [it, added] = mapNames.emplace(l.mapName, l.file); !added)
      errors.push_back({l.file, l.mapPos, "map name " + l.mapName + " is also used by " + it->second});
  }
  // Walks the sorted numbers once: with levels 1, 2, 4, the search for n = 3 stops at 4 and
  // reports 3 as missing.
  for (int n = 1, i = 0; n <= kLevelCount; ++n) {
    while (i < static_cast<int>(out.size()) && out[static_cast<std::size_t>(i)].number < n) ++i;
    if (i >= static_cast<int>(out.size()) || out[static_cast<std::size_t>(i)].number != n)
      errors.push_back({paths.Levels(), {}, "level " + std::to_string(n) + " has no source file"});
  }
  return out;
}

MapData CompiledMap(const Level& level) { return MapOf(level); }

std::string LevelListText(const std::vector<Level>& levels) {
  std::string s =
      "' The level list, written by glimmer-levels build from levels/*.level: edit those, not this file.\n"
      "'<Level Name>:<Level Path>:<File Path>:0=Spring, 1=Summer, 2=Fall, 3=Winter:0=Disable, 1=Enable:x_location:y_location\n";
  for (const Level& l : levels) {
    // One line per level: name, map name twice, season as the enum's integer, 1 for enabled, then
    // the button's x and y.
    s += l.name + ":" + l.mapName + ":" + l.mapName + ":" + std::to_string(static_cast<int>(l.season)) + ":1:" +
         std::to_string(l.buttonX) + ":" + std::to_string(l.buttonY) + "\n";
  }
  return s;
}

std::string SolutionText(const Level& level) {
  const std::string source = std::filesystem::path(level.file).filename().string();
  // CheckOne compares this exact text with the file on disk, so any change to the wording marks
  // every solution file out of date.
  return SolutionFileText(level.solution, "Level " + std::to_string(level.number) + ", " + level.name +
                                              ": the reference solution (U D L R, Z undo).\n"
                                              "Written by glimmer-levels build from levels/" + source +
                                              ": edit that, not this file.");
}

SimOptions OptionsFor(int levelNumber, int speed, int startDelay) {
  SimOptions o;
  o.speed = speed;
  o.startDelay = startDelay;
  // The level number is passed on 0-based.
  o.tutorialState = TutorialStartState(levelNumber - 1);
  return o;
}

std::vector<std::string> ExpectedTutorial(int levelNumber) {
  switch (levelNumber) {
    case 1: return {"newbie", "hint1", "hint2", "hint10", "hint3"};
    case 2: return {"hint4", "hint11", "hint3"};
    case 3: return {"hint5", "hint6"};
    case 4: return {"hint7"};
    case 5: return {"hint9"};
    case 6: return {"hint8"};
    // Levels past 6 expect nothing, and CheckOne then skips the tutorial comparison.
    default: return {};
  }
}

namespace {

// Plays a solution and describes the first thing that keeps it from being accepted, or "".
std::string Judge(const Level& level, const MapData& map, SimOptions options, int& moves,
                  std::vector<std::string>* tutorial) {
  // Each call builds its own World from the map and options.
  World w(map, level.season, options);
  const Outcome o = w.PlayAll(level.solution);
  moves = w.moves();
  if (tutorial) *tutorial = w.tutorial();
  if (o != Outcome::kComplete) return OutcomeName(o);
  // A completed run still fails when catches() is above zero.
  if (w.catches() > 0) return "a creature touches the player on the way";
  return "";
}

}  // namespace

// Stops at the first failing step, in this order: static rules, the map file, the solution file,
// then play. moves stays -1 unless the solution is played.
LevelReport CheckOne(const Paths& paths, const Level& level, std::vector<Diagnostic>& diagnostics) {
  LevelReport r;
  r.number = level.number;
  r.name = level.name;
  r.best = DefaultBest(level.number);
  // Broken rules go to diagnostics, and nothing is compared or played.
  auto problems = CheckLevel(level);
  if (!problems.empty()) {
    diagnostics.insert(diagnostics.end(), problems.begin(), problems.end());
    r.result = "refused: " + std::to_string(problems.size()) + " broken rule(s)";
    return r;
  }
  const MapData map = MapOf(level);
  auto onDisk = ReadFileText(paths.MapFile(level));
  if (!onDisk) {
    r.result = "map missing: run glimmer-levels build";
    return r;
  }
  // The map rebuilt from the level must match the file on disk byte for byte.
  if (*onDisk != WriteMap(map)) {
    r.result = "map out of date: run glimmer-levels build";
    return r;
  }
  auto solution = ReadFileText(paths.SolutionFile(level));
  if (!solution || *solution != SolutionText(level)) {
    r.result = std::string("solution file ") + (solution ? "out of date" : "missing") + ": run glimmer-levels build";
    return r;
  }
  // The baseline run at speed 1 with no delay sets the reported score and tutorial messages.
  std::string why = Judge(level, map, OptionsFor(level.number), r.moves, &r.tutorial);
  if (why.empty() && r.moves > r.best) why = "more moves than the default best";
  // Allowed scores run from half the default best to the default best: with best 101, 51 passes
  // but 50 fails, since 100 < 101.
  if (why.empty() && r.moves * 2 < r.best) why = "fewer than half the default best";
  if (why.empty() && !ExpectedTutorial(level.number).empty()) {
    const auto expected = ExpectedTutorial(level.number);
    if (r.tutorial != expected) {
      why = "tutorial messages:";
      for (const auto& t : r.tutorial) why += " " + t;
      why += " (expected";
      for (const auto& t : expected) why += " " + t;
      why += ")";
    }
  }
  // The same solution at every movement speed and with a pause of up to 12 movement ticks
  // before the first move (up to a tile at speed 4), so creatures meet the player a little
  // earlier or later than planned.
  for (int speed = 1; why.empty() && speed <= 4; ++speed)
    for (int delay = 0; why.empty() && delay <= 12; delay += 2) {
      // Speeds 1 to 4 with delays 0, 2, ..., 12 make 28 combinations, the baseline among them, so
      // 27 extra runs; each must complete and score exactly the baseline moves.
      if (speed == 1 && delay == 0) continue;
      int m = 0;
      std::string w = Judge(level, map, OptionsFor(level.number, speed, delay), m, nullptr);
      if (!w.empty())
        why = w + " at speed " + std::to_string(speed) + " after a pause of " + std::to_string(delay) + " ticks";
      else if (m != r.moves)
        why = "the score changes at speed " + std::to_string(speed);
    }
  r.ok = why.empty();
  r.result = r.ok ? "ok" : why;
  return r;
}

}  // namespace levels
