// The level files of the repository: every source reads and keeps the
// rules, and the compiled maps, the solution files and the level list are up to date with the
// sources (run `glimmer-levels build` after editing a level).
#include <gtest/gtest.h>

#include <algorithm>

#include "Project.h"
#include "readers/SolutionFile.h"

using namespace levels;

namespace {
const Paths kPaths{GLIMMER_SOURCE_DIR};

std::vector<Level> All() {
  std::vector<Diagnostic> errors;
  auto all = LoadAll(kPaths, errors);
  for (const auto& e : errors) ADD_FAILURE() << e.Format();
  return all;
}
}  // namespace

TEST(LevelFiles, EveryLevelHasASourceThatKeepsTheRules) {
  const auto all = All();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kLevelCount));
  for (const Level& l : all)
    for (const auto& d : CheckLevel(l)) ADD_FAILURE() << d.Format();
}

TEST(LevelFiles, CompiledMapsAreUpToDate) {
  for (const Level& l : All()) {
    auto bytes = ReadFileText(kPaths.MapFile(l));
    ASSERT_TRUE(bytes) << kPaths.MapFile(l) << " is missing: run glimmer-levels build";
    EXPECT_TRUE(*bytes == WriteMap(CompiledMap(l))) << kPaths.MapFile(l) << " is out of date with " << l.file
                                                    << ": run glimmer-levels build";
  }
}

// The game reads the solution files back to the very moves of the sources.
TEST(LevelFiles, SolutionFilesAreUpToDateAndReadBackToTheSolutions) {
  for (const Level& l : All()) {
    auto bytes = ReadFileText(kPaths.SolutionFile(l));
    ASSERT_TRUE(bytes) << kPaths.SolutionFile(l) << " is missing: run glimmer-levels build";
    EXPECT_EQ(*bytes, SolutionText(l)) << "run glimmer-levels build";
    std::string moves;
    const ReadResult r = ReadSolution(*bytes, kPaths.SolutionFile(l), moves);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(moves, l.solution) << l.file;
  }
}

TEST(LevelFiles, TheLevelListIsUpToDate) {
  const auto all = All();
  auto text = ReadFileText(kPaths.LevelList());
  ASSERT_TRUE(text) << kPaths.LevelList();
  EXPECT_EQ(*text, LevelListText(all)) << "run glimmer-levels build";
  // 57 level lines of seven fields after the comment lines.
  int lines = 0;
  for (std::size_t at = 0; at < text->size();) {
    const std::size_t end = text->find('\n', at);
    const std::string line = text->substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == '\'') continue;
    ++lines;
    EXPECT_EQ(std::count(line.begin(), line.end(), ':'), 6) << line;
  }
  EXPECT_EQ(lines, kLevelCount);
}

TEST(LevelFiles, TheTutorialLevelsTeachInOrder) {
  // The tutorial levels have the items their messages talk about.
  const auto all = All();
  for (const Level& l : all) {
    int glimmers = 0, yellowKeys = 0;
    for (int v : l.cells[kObject]) {
      glimmers += IsGlimmer(v);
      yellowKeys += v == tile::kYellowKey;
    }
    if (l.number == 1 || l.number == 2) {
      EXPECT_GE(glimmers, 3) << l.file;
    }
    if (l.number == 5) {
      EXPECT_GE(yellowKeys, 1) << l.file;
    }
  }
}
