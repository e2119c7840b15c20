/*
 * Covers how levelselect.ini is read into the level list. Each line not starting with a quote
 * becomes one level, blank lines included, so a level's index follows its place among the
 * non-comment lines. Reading stops at 100 levels with one warning that names the file.
 * LoadLevelList reads from a folder and leaves the global LevelList alone when the file is
 * missing. IsPlainMapName decides which map names may be used as file names.
 */
#include <gtest/gtest.h>

#include "readers/LevelList.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

namespace {

// The output is seeded with "stale", so every expected list also shows that ReadLevelList replaces
// the vector instead of appending to it.
std::vector<std::string> Levels(const std::string& text, ReadResult* result = nullptr) {
  std::vector<std::string> levels{"stale"};
  ReadResult r = ReadLevelList(text, "levelselect.ini", levels);
  if (result) *result = r;
  return levels;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(LevelList, KeepsEveryLineButCommentsSoLevelNumbersNeverShift) {
  struct Case {
    const char* what;
    std::string text;
    Lines expected;
  };
  // Only a quote in the very first column marks a comment. CR LF endings and a leading UTF-8 mark
  // are removed, and an empty file gives no levels while a single line break gives one empty
  // level.
  const Case cases[] = {
      {"header and two levels",
       "'<Level Name>:<Level Path>:<File Path>:0=Spring, 1=Summer, 2=Fall, 3=Winter:0=Disable, "
       "1=Enable:x_location:y_location\nA:a:a:0:1:10:20\nB:b:b:1:1:30:40\n",
       {"A:a:a:0:1:10:20", "B:b:b:1:1:30:40"}},
      {"no final line break", "A\nB", {"A", "B"}},
      {"blank line is a level", "A\n\nB\n", {"A", "", "B"}},
      {"comment in the middle", "A\n'later\nB\n", {"A", "B"}},
      {"quote only counts first", " 'x\n", {" 'x"}},
      {"CR LF line ends", "'c\r\nA:a\r\nB:b\r\n", {"A:a", "B:b"}},
      {"UTF-8 mark before the header", "\xEF\xBB\xBF'header\nA\n", {"A"}},
      {"empty file", "", {}},
      {"one line break", "\n", {""}},
      {"bytes kept as they are", std::string("A\0B:\xFF\n", 6), {std::string("A\0B:\xFF", 5)}},
  };
  for (const Case& c : cases) {
    ReadResult r;
    EXPECT_EQ(Levels(c.text, &r), c.expected) << c.what;
    EXPECT_TRUE(r.ok && r.warnings.empty()) << c.what;
  }
}

// There are 105 levels, each followed by a comment that does not count. Kept levels stop at L99,
// the hundredth, and reading still reports ok.
TEST(LevelList, StopsAtOneHundredLevelsWithAWarning) {
  std::string text = "'header\n";
  for (int i = 0; i < 105; ++i) text += "L" + std::to_string(i) + "\n'comment\n";
  ReadResult r;
  Lines levels = Levels(text, &r);
  ASSERT_EQ(levels.size(), 100u);
  EXPECT_EQ(levels.back(), "L99");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("levelselect.ini"), std::string::npos);

  // Exactly 100 levels fit without a warning.
  text.clear();
  for (int i = 0; i < 100; ++i) text += "L\n";
  EXPECT_EQ(Levels(text, &r).size(), 100u);
  EXPECT_TRUE(r.warnings.empty());
}

// A missing file gives ok false and a message with the full path, and the earlier LevelList is
// kept.
TEST(LevelList, LoadReadsTheProgramFolderAndRefusesAMissingFile) {
  TempFolder dir;
  LevelList = {"old"};
  ReadResult r = LoadLevelList(dir.Path());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Error loading file " + dir.File("levelselect.ini"));
  EXPECT_EQ(LevelList, Lines{"old"});

  dir.Write("levelselect.ini", "'h\nOne:1:level01:0:1:5:6\n");
  r = LoadLevelList(dir.Path());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(LevelList, Lines{"One:1:level01:0:1:5:6"});
}

// Single dots, spaces and parentheses are allowed. An empty name, ".." anywhere (even in "a..b"),
// either slash, a tab and a NUL byte are refused.
TEST(LevelList, MapNamesMustBePlainFileNames) {
  const std::pair<std::string, bool> cases[] = {
      {"level01", true},       {"Level 1 (hard)", true}, {"a.b", true},
      {"", false},             {"..", false},            {"../level01", false},
      {"maps/level01", false}, {"maps\\level01", false}, {"/etc/passwd", false},
      {"a..b", false},         {"tab\there", false},     {std::string("nul\0x", 5), false},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(IsPlainMapName(name), plain) << name;
}
