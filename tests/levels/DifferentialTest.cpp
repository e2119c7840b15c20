// The rules model against the game. The designed levels' solutions and
// random action strings (with undos) on small generated levels are played
// through the level tool's model and through the real play screen driven
// by the replay driver; afterwards the outcome, the player, the counters,
// the items held, every map cell and the creatures must be the same. A
// disagreement names the seed and the shortest action string that shows it.
//
// GLIMMER_DIFF_RUNS sets the number of random runs, GLIMMER_DIFF_SEED plays
// that one seed alone, GLIMMER_DIFF_TRACE prints both runs of a
// disagreement tick by tick.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "GameTwin.h"
#include "GeneratedLevel.h"
#include "Project.h"

using namespace levels;

namespace {

constexpr int kDefaultRuns = 3000;

std::string ContentFolder() {
  const char* env = std::getenv("GLIMMER_CONTENT_DIR");
  return (env && *env) ? env : GLIMMER_SOURCE_DIR "/content";
}

int Speed(std::uint32_t seed) {
  // Mostly the quicker speeds, which keep the test short; every speed is played.
  static constexpr int kSpeeds[8] = {1, 2, 3, 4, 4, 3, 4, 2};
  return kSpeeds[seed % 8];
}

// The shortest action string that still fails: first the shortest failing
// prefix, then single actions left out while it fails.
std::string Shrink(const std::string& actions, const std::function<bool(const std::string&)>& fails) {
  std::string s = actions;
  for (std::size_t n = 1; n < s.size(); ++n)
    if (fails(s.substr(0, n))) {
      s = s.substr(0, n);
      break;
    }
  for (bool smaller = true; smaller;) {
    smaller = false;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      std::string t = s;
      t.erase(i, 1);
      if (fails(t)) {
        s = t;
        smaller = true;
        break;
      }
    }
  }
  return s;
}

class Differential : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { twin_ = std::make_unique<GameTwin>(ContentFolder()); }
  static void TearDownTestSuite() { twin_.reset(); }

  static Observation Model(const MapData& map, Season season, const SimOptions& options, const std::string& actions) {
    World w(map, season, options);
    w.PlayAll(actions);
    return Observe(w);
  }

  // Both runs, tick by tick and pass by pass, for a closer look.
  static void Trace(const GeneratedLevel& g, const SimOptions& options, int index, const std::string& actions) {
    World w(g.map, g.season, options);
    w.SetTickTrace(true);
    w.PlayAll(actions);
    std::printf("the model:\n");
    for (const auto& line : w.trace()) std::printf("  %s\n", line.c_str());
    std::vector<std::string> lines;
    twin_->SetTrace(&lines);
    twin_->Run(index, actions, options.speed);
    twin_->SetTrace(nullptr);
    std::printf("the game:\n");
    for (const auto& line : lines) std::printf("  %s\n", line.c_str());
  }

  static std::unique_ptr<GameTwin> twin_;
};

std::unique_ptr<GameTwin> Differential::twin_;

}  // namespace

TEST_F(Differential, DesignedSolutionsEndAlikeInTheModelAndTheGame) {
  std::vector<Diagnostic> errors;
  const auto all = LoadAll(Paths{GLIMMER_SOURCE_DIR}, errors);
  ASSERT_TRUE(errors.empty()) << errors.front().Format();
  int designed = 0;
  for (const Level& l : all) {
    ++designed;
    const Observation model = Model(CompiledMap(l), l.season, OptionsFor(l.number), l.solution);
    const Observation game = twin_->Run(l.number - 1, l.solution, 1);
    EXPECT_EQ(game.outcome, "complete") << l.file;
    EXPECT_TRUE(model == game) << l.file << ":\n" << Differences(model, game);
  }
  EXPECT_EQ(designed, kLevelCount);
}

TEST_F(Differential, RandomActionsOnGeneratedLevelsEndAlike) {
  int runs = kDefaultRuns;
  std::uint32_t first = 1;
  if (const char* env = std::getenv("GLIMMER_DIFF_RUNS")) runs = std::atoi(env);
  if (const char* env = std::getenv("GLIMMER_DIFF_SEED")) {
    first = static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
    runs = 1;
  }
  const auto started = std::chrono::steady_clock::now();
  const long framesBefore = twin_->frames();
  int complete = 0, caught = 0, failures = 0;
  for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(runs) && failures < 3; ++seed) {
    const GeneratedLevel g = GenerateLevel(seed);
    const std::string actions = RandomActions(seed, 3, 30);
    const int speed = Speed(seed);
    twin_->SetGenerated(g.season, g.map);
    const int index = twin_->GeneratedIndex(g.season);
    SimOptions options;
    options.speed = speed;
    auto differs = [&](const std::string& a) {
      return !(Model(g.map, g.season, options, a) == twin_->Run(index, a, speed));
    };
    Observation model, game;
    try {
      model = Model(g.map, g.season, options, actions);
      game = twin_->Run(index, actions, speed);
    } catch (const std::exception& e) {
      ++failures;
      ADD_FAILURE() << "seed " << seed << " (GLIMMER_DIFF_SEED=" << seed << "), speed " << speed << ", "
                    << SeasonName(g.season) << ", actions " << actions << ": " << e.what() << "\nlevel "
                    << Describe(g.map);
      continue;
    }
    complete += game.outcome == "complete";
    caught += game.outcome == "caught";
    if (model == game) continue;
    ++failures;
    const std::string shortest = Shrink(actions, differs);
    const Observation m = Model(g.map, g.season, options, shortest);
    const Observation p = twin_->Run(index, shortest, speed);
    if (std::getenv("GLIMMER_DIFF_TRACE")) Trace(g, options, index, shortest);
    ADD_FAILURE() << "seed " << seed << " (GLIMMER_DIFF_SEED=" << seed << "), speed " << speed << ", "
                  << SeasonName(g.season) << ", actions " << actions << "\nshortest: " << shortest << "\n"
                  << Differences(m, p) << "level " << Describe(g.map);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d runs (%d complete, %d caught), %ld game frames in %.1f s\n", runs, complete, caught,
              twin_->frames() - framesBefore, seconds);
}
