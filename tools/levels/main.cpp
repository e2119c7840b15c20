// glimmer-levels: compiles, checks, pictures and solves the game's levels.
//
//   glimmer-levels build              compile every level, write its solution file and content/levelselect.ini
//   glimmer-levels check [N...]       check levels (all by default); non-zero exit on any failure.
//                                     Each designed level's solution is also played through the
//                                     game (--game FILE, else $GLIMMER_BINARY, else the glimmer
//                                     program of the same build tree), all of them in one run
//                                     of it (--replay-list)
//   glimmer-levels render N FILE.png  picture of level N [--tile 48|24|16|12] [--content DIR]
//   glimmer-levels solve N            fewest-move solution of level N [--limit STATES]
//   glimmer-levels play N [MOVES]     play MOVES (default: the recorded solution), tracing events
//                                     [--speed 1..4] [--delay TICKS before the first move]
//   glimmer-levels plot FILE.png      chart of every level's moves against its default best
//   glimmer-levels expand N ROUTE     turn a route with walks ("RR[12,5]U", [x,y] walks there) into moves
//
// --root DIR names the repository (default: the one the tool was built from).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <filesystem>

#include "GameRun.h"
#include "LevelCheck.h"
#include "Plot.h"
#include "Project.h"
#include "Render.h"
#include "Solver.h"

#ifndef GLIMMER_SOURCE_DIR
#define GLIMMER_SOURCE_DIR "."
#endif

using namespace levels;

namespace {

int Usage() {
  std::cerr << "usage: glimmer-levels [--root DIR] build | check [N...] [--game FILE] | render N FILE.png [--tile PX] "
               "[--content DIR] | solve N [--limit STATES] | plot FILE.png | play N [MOVES] [--speed S] [--delay TICKS]\n";
  return 2;
}

void Print(const std::vector<Diagnostic>& ds) {
  for (const Diagnostic& d : ds) std::cerr << d.Format() << "\n";
}

const Level* Find(const std::vector<Level>& all, const std::string& arg) {
  const int n = std::atoi(arg.c_str());
  for (const Level& l : all)
    if (l.number == n) return &l;
  std::cerr << "no level " << arg << "\n";
  return nullptr;
}

int Build(const Paths& paths, const std::vector<Level>& all) {
  std::vector<Diagnostic> problems;
  for (const Level& l : all) {
    auto p = CheckLevel(l);
    problems.insert(problems.end(), p.begin(), p.end());
  }
  if (!problems.empty()) {
    Print(problems);
    std::cerr << "nothing written: " << problems.size() << " broken rule(s)\n";
    return 1;
  }
  int written = 0, solutions = 0;
  for (const Level& l : all) {
    bool changed = false;
    if (!WriteFileIfChanged(paths.MapFile(l), WriteMap(CompiledMap(l)), changed)) {
      std::cerr << paths.MapFile(l) << ": cannot write\n";
      return 1;
    }
    written += changed;
    if (!WriteFileIfChanged(paths.SolutionFile(l), SolutionText(l), changed)) {
      std::cerr << paths.SolutionFile(l) << ": cannot write\n";
      return 1;
    }
    solutions += changed;
  }
  bool changed = false;
  if (!WriteFileIfChanged(paths.LevelList(), LevelListText(all), changed)) {
    std::cerr << paths.LevelList() << ": cannot write\n";
    return 1;
  }
  std::cout << all.size() << " levels, " << written << " map(s) written, " << solutions << " solution file(s) written"
            << (changed ? ", level list written" : "") << "\n";
  return 0;
}

// The level's check, then its solution played through the game: the game's
// move count is the one that counts. All the levels checked go to one run of
// the game, which plays them one after the other.
struct GameTimes {
  double game = 0, wall = 0;
  int levels = 0;
};

void JudgeGameResult(const GameResult& g, LevelReport& r) {
  const int model = r.moves;
  r.moves = g.moves;
  std::string verdict;
  if (!g.ran || g.exitCode < 0) verdict = g.line;
  else if (g.exitCode != 0 || g.moves < 0) verdict = "the game says: " + g.line;
  else if (g.moves > r.best) verdict = "the game's score is above the default best";
  else if (g.moves * 2 < r.best) verdict = "the game's score is below half the default best";
  else if (model >= 0 && g.moves != model)
    verdict = "the rules model counts " + std::to_string(model) + " moves, the game " + std::to_string(g.moves);
  if (verdict.empty()) return;
  r.result = r.ok ? verdict : r.result + "; " + verdict;
  r.ok = false;
}

int Check(const Paths& paths, const std::vector<Level>& all, const std::vector<std::string>& which,
          const std::string& game) {
  std::vector<Diagnostic> diagnostics;
  int failures = 0;
  const std::string content = std::filesystem::absolute(paths.Content()).lexically_normal().string();
  std::vector<const Level*> chosen;
  std::vector<LevelReport> reports;
  std::vector<ListedSolution> solutions;
  for (const Level& l : all) {
    if (!which.empty()) {
      bool wanted = false;
      for (const auto& w : which) wanted |= std::atoi(w.c_str()) == l.number;
      if (!wanted) continue;
    }
    chosen.push_back(&l);
    reports.push_back(CheckOne(paths, l, diagnostics));
    solutions.push_back({l.number, l.solution});
  }
  GameTimes times;
  ListRunResult run;
  if (!game.empty() && !solutions.empty()) {
    run = PlayListInGame(game, content, solutions);
    times.wall = run.wallSeconds;
    times.levels = static_cast<int>(solutions.size());
    for (const GameResult& g : run.levels) times.game += g.gameSeconds;
  }
  std::printf("%-5s %-22s %-7s %6s %6s  %s\n", "level", "name", "season", "moves", "best", "result");
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    LevelReport& r = reports[i];
    if (game.empty()) {
      r.ok = false;
      r.result = "no game program to play it (--game FILE or GLIMMER_BINARY)";
      r.moves = -1;
    } else {
      JudgeGameResult(run.levels[i], r);
    }
    failures += !r.ok;
    std::string moves = r.moves >= 0 ? std::to_string(r.moves) : "-";
    std::printf("%5d %-22s %-7s %6s %6d  %s\n", r.number, r.name.c_str(), SeasonName(chosen[i]->season),
                moves.c_str(), r.best, r.result.c_str());
  }
  if (which.empty()) {
    auto text = ReadFileText(paths.LevelList());
    if (!text || *text != LevelListText(all)) {
      std::printf("content/levelselect.ini is out of date: run glimmer-levels build\n");
      ++failures;
    }
  }
  Print(diagnostics);
  // Game time over the wall time of the one game run that played them all.
  if (times.levels > 0)
    std::printf("the game played %d solution%s: %.1f s of game time in %.2f s\n", times.levels,
                times.levels == 1 ? "" : "s", times.game, times.wall);
  std::printf("%d checked, %d failed\n", static_cast<int>(chosen.size()), failures);
  return failures == 0 ? 0 : 1;
}

int Render(const Paths& paths, const Level& level, const std::string& file, int tile, std::string content) {
  if (content.empty()) content = paths.Content();
  RenderArt art = LoadArt(content, level.season);
  Image img = RenderLevel(CompiledMap(level), art, tile);
  if (!WritePng(file, img)) {
    std::cerr << file << ": cannot write\n";
    return 1;
  }
  std::cout << file << ": " << img.width << " x " << img.height
            << (art.tileset ? " (tileset)" : " (symbols: no tileset found)") << "\n";
  return 0;
}

// Every level's solution played in the rules model (which check holds equal to the game),
// charted against the default best scores.
int PlotLevels(const std::vector<Level>& all, const std::string& file) {
  std::vector<PlotPoint> points;
  for (const Level& l : all) {
    World w(CompiledMap(l), l.season, OptionsFor(l.number));
    w.PlayAll(l.solution);
    if (w.outcome() != Outcome::kComplete) {
      std::cerr << "level " << l.number << ": the solution does not finish the level\n";
      return 1;
    }
    points.push_back({l.number, w.moves(), DefaultBest(l.number), l.season});
  }
  if (!WritePng(file, PlotMoves(points))) {
    std::cerr << file << ": cannot write\n";
    return 1;
  }
  std::cout << file << ": " << points.size() << " levels\n";
  return 0;
}

int SolveLevel(const Level& level, long limit) {
  const MapData map = MapOf(level);
  SolveResult r;
  if (!(WithoutCreatures(map) == map)) {
    // Creatures make the search slow; try the level without them first.
    r = Solve(WithoutCreatures(map), level.season, limit);
    if (r.found) {
      World w(map, level.season, OptionsFor(level.number));
      if (w.PlayAll(r.solution) == Outcome::kComplete && w.catches() == 0 && w.moves() == r.moves) {
        std::cout << "(found without the creatures; they do not catch the player on the way)\n";
      } else {
        std::cout << "without the creatures: " << r.moves << " moves: " << r.solution << "\n"
                  << "with them that is: " << OutcomeName(w.outcome())
                  << (w.catches() > 0 ? ", touched by a creature" : "") << "; searching with them\n";
        r = Solve(map, level.season, limit);
      }
    }
  } else {
    r = Solve(map, level.season, limit);
  }
  if (!r.found) {
    std::cout << "no solution found after " << r.states << " states" << (r.exhausted ? " (limit reached)" : "")
              << "\n";
    return 1;
  }
  std::cout << "moves " << r.moves << " (default best " << DefaultBest(level.number) << "), " << r.states
            << " states\nsolution: " << r.solution << "\n";
  return 0;
}

// The shortest plain walk from the player's tile to (tx, ty): no pushes, no pick-ups of
// glimmers, no rides; doors whose key is held and fire with the red potion count as open.
std::string Walk(const World& w, int tx, int ty) {
  const int W = w.width(), H = w.height();
  auto passable = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= W || y >= H) return false;
    const int f = w.Tile(kFringe, x, y), o = w.Tile(kObject, x, y), b = w.Tile(kBase, x, y);
    bool open = f == 0 || (f == tile::kFire && w.HasPotion(1));
    if (auto c = DoorColour(f); c && w.HasKey(*c)) open = true;
    const bool dry = !IsWater(b) || w.HasPotion(2) || w.season() == Season::kWinter;
    return open && dry && o != tile::kRock && !IsGlimmer(o) && o != tile::kTransporterA &&
           o != tile::kTransporterB && !IsGateEntrance(o);
  };
  std::vector<int> from(static_cast<std::size_t>(W * H), -1);
  std::vector<int> queue{w.playerTileY() * W + w.playerTileX()};
  from[static_cast<std::size_t>(queue[0])] = queue[0];
  static const int dx[4] = {0, -1, 0, 1}, dy[4] = {-1, 0, 1, 0};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const int x = queue[i] % W, y = queue[i] / W;
    for (int d = 0; d < 4; ++d) {
      const int nx = x + dx[d], ny = y + dy[d];
      if (!passable(nx, ny) || from[static_cast<std::size_t>(ny * W + nx)] >= 0) continue;
      from[static_cast<std::size_t>(ny * W + nx)] = queue[i];
      queue.push_back(ny * W + nx);
    }
  }
  const int goal = ty * W + tx;
  if (from[static_cast<std::size_t>(goal)] < 0) return "?";
  std::string path;
  for (int at = goal; at != from[static_cast<std::size_t>(at)]; at = from[static_cast<std::size_t>(at)]) {
    const int prev = from[static_cast<std::size_t>(at)];
    const int ddx = at % W - prev % W, ddy = at / W - prev / W;
    path += ddx < 0 ? 'L' : ddx > 0 ? 'R' : ddy < 0 ? 'U' : 'D';
  }
  return std::string(path.rbegin(), path.rend());
}

// Turns a design route ("RR[12,5]UL[3,3]...", where [x,y] walks there) into plain moves.
int Expand(const Level& level, const std::string& route) {
  World w(CompiledMap(level), level.season, OptionsFor(level.number));
  std::string out;
  for (std::size_t i = 0; i < route.size(); ++i) {
    if (route[i] == '[') {
      const std::size_t end = route.find(']', i);
      const std::string inner = route.substr(i + 1, end - i - 1);
      const int x = std::atoi(inner.c_str()), y = std::atoi(inner.substr(inner.find(',') + 1).c_str());
      const std::string walk = Walk(w, x, y);
      if (walk == "?" || w.outcome() != Outcome::kPlaying) {
        std::cerr << (walk == "?" ? "no walk to (" : "stopped before (") << x << ", " << y << ") after " << out
                  << ": " << OutcomeName(w.outcome()) << "\n";
        return 1;
      }
      w.PlayAll(walk);
      out += walk;
      i = end;
    } else if (std::string("UDLRZ").find(route[i]) != std::string::npos) {
      w.Play(route[i]);
      out += route[i];
    }
  }
  std::cout << out << "\n"
            << OutcomeName(w.outcome()) << ": " << w.moves() << " moves, glimmers " << w.glimmersFound() << "/"
            << w.glimmerTotal() << "\n";
  return 0;
}

int Play(const Level& level, const std::string& moves, int speed, int delay) {
  World w(CompiledMap(level), level.season, OptionsFor(level.number, speed, delay));
  w.SetTrace(true);
  w.PlayAll(moves);
  for (const auto& line : w.trace()) std::cout << line << "\n";
  std::cout << OutcomeName(w.outcome()) << ": " << w.moves() << " moves, glimmers " << w.glimmersFound() << "/"
            << w.glimmerTotal() << ", player at (" << w.playerTileX() << ", " << w.playerTileY() << ")\n";
  if (w.closestCall() < (1 << 19)) std::cout << "closest call: " << w.closestCall() << " pixels from a creature's touch\n";
  std::cout << "tutorial:";
  for (const auto& t : w.tutorial()) std::cout << " " << t;
  std::cout << "\n";
  return w.outcome() == Outcome::kComplete ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Paths paths{GLIMMER_SOURCE_DIR};
  int tile = 24;
  long limit = 4'000'000;
  int speed = 1, delay = 0;
  std::string content, game;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--root") paths.root = value();
    else if (a == "--tile") tile = std::atoi(value().c_str());
    else if (a == "--limit") limit = std::atol(value().c_str());
    else if (a == "--content") content = value();
    else if (a == "--speed") speed = std::atoi(value().c_str());
    else if (a == "--delay") delay = std::atoi(value().c_str());
    else if (a == "--game") game = value();
    else rest.push_back(a);
  }
  if (rest.empty()) return Usage();
  const std::string command = rest[0];
  rest.erase(rest.begin());

  std::vector<Diagnostic> errors;
  std::vector<Level> all = LoadAll(paths, errors);
  if (!errors.empty()) {
    Print(errors);
    return 1;
  }
  if (command == "build") return Build(paths, all);
  if (command == "check") return Check(paths, all, rest, FindGame(game, argv[0]));
  if (command == "plot" && rest.size() == 1) return PlotLevels(all, rest[0]);
  if (rest.empty()) return Usage();
  const Level* level = Find(all, rest[0]);
  if (!level) return 1;
  if (command == "render" && rest.size() == 2) return Render(paths, *level, rest[1], tile, content);
  if (command == "solve") return SolveLevel(*level, limit);
  if (command == "play") return Play(*level, rest.size() > 1 ? rest[1] : level->solution, speed, delay);
  if (command == "expand" && rest.size() == 2) return Expand(*level, rest[1]);
  return Usage();
}
