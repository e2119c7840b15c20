// Level sources: the reader and the static rules refuse broken levels with
// the file, line and column of the fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelCheck.h"
#include "LevelSource.h"

using namespace levels;

namespace {

// A valid 17 x 13 level. Line numbers: header 1-4, base rows 7-19, object
// rows 22-34, fringe rows 37-49 (row r of a grid is on line first + r).
struct Source {
  std::vector<std::string> header = {"name: Test", "season: spring", "button: 10, 10", "solution: RRRR"};
  std::vector<std::string> base = std::vector<std::string>(13, std::string(17, '.'));
  // '@' is the player start at (2, 5) and '*' the only glimmer at (4, 5). 'G' at (12, 3) is the
  // gate entrance, under the fringe's 'G'.
  std::vector<std::string> object = {
      ".................", ".................", ".................", "............G....",
      ".................", "..@.*............", ".................", ".................",
      ".................", ".................", ".................", ".................",
      "................."};
  // '#' is wall. Rows 10 to 12 are all wall, and opening a cell of row 11 is refused as lying
  // under the play screen's frame.
  std::vector<std::string> fringe = {
      "#################", "#...............#", "#...........G...#", "#...............#",
      "#...............#", "#...............#", "#...............#", "#...............#",
      "#...............#", "#...............#", "#################", "#################",
      "#################"};

  std::string Text() const {
    std::string s;
    for (const auto& h : header) s += h + "\n";
    auto grid = [&s](const char* name, const std::vector<std::string>& rows) {
      s += std::string("\n") + name + ":\n";
      for (const auto& r : rows) s += r + "\n";
    };
    grid("base", base);
    grid("object", object);
    grid("fringe", fringe);
    return s;
  }
};

std::vector<Diagnostic> Problems(const Source& src) {
  std::vector<Diagnostic> errors;
  // If the reader refuses, its diagnostics are returned. Otherwise they are replaced by the rule
  // check's findings. The first test expects number 7 and map name level07 for this file name.
  auto level = ParseLevel(src.Text(), "levels/07-test.level", errors);
  if (level) errors = CheckLevel(*level);
  return errors;
}

// Cell x is character x of the row, so a fault there is reported at column x + 1. x must lie
// within the row.
void Set(std::string& row, int x, char c) { row[static_cast<std::size_t>(x)] = c; }

}  // namespace

TEST(LevelSource, TheTemplateIsValidAndReadAsWritten) {
  Source src;
  src.header.push_back("legend: base x water-b");
  Set(src.base[4], 9, 'x');
  std::vector<Diagnostic> errors;
  auto level = ParseLevel(src.Text(), "levels/07-test.level", errors);
  ASSERT_TRUE(level) << (errors.empty() ? "" : errors[0].Format());
  EXPECT_TRUE(CheckLevel(*level).empty());
  EXPECT_EQ(level->number, 7);
  EXPECT_EQ(level->mapName, "level07");
  EXPECT_EQ(level->solution, "RRRR");
  EXPECT_EQ(level->width, 17);
  EXPECT_EQ(level->height, 13);
  EXPECT_EQ(level->At(kObject, 2, 5), tile::kStart);
  EXPECT_EQ(level->At(kFringe, 12, 2), tile::kGateTopLockedA);
  EXPECT_EQ(level->At(kBase, 9, 4), tile::kWaterA);
  // A layer with no grid in the source reads as zero.
  EXPECT_EQ(level->At(kSky, 0, 0), 0);
}

TEST(LevelSource, WideCellsTakeLegendCodesAndRepeatedDefaults) {
  Source src;
  src.header.push_back("legend: fringe Sx stone");
  std::vector<std::string> wide;
  for (const auto& row : src.fringe) {
    std::string w;
    // Doubled characters give two-character cells such as "##", which read as the single code's
    // tile (21 for the wall).
    for (char c : row) w += std::string(2, c);
    wide.push_back(w);
  }
  // Cell 4 of row 4 starts at character 8. "Sx" comes from the legend and reads as 23.
  wide[4].replace(8, 2, "Sx");
  std::string text = src.Text();
  const std::size_t at = text.find("fringe:\n");
  // Cuts the text just before the fringe heading, keeping its blank line, and appends the wide
  // grid under `fringe/2:`.
  text = text.substr(0, at) + "fringe/2:\n";
  for (const auto& w : wide) text += w + "\n";
  std::vector<Diagnostic> errors;
  auto level = ParseLevel(text, "levels/07-test.level", errors);
  ASSERT_TRUE(level) << (errors.empty() ? "" : errors[0].Format());
  EXPECT_EQ(level->At(kFringe, 4, 4), 23);
  EXPECT_EQ(level->At(kFringe, 0, 0), 21);
  EXPECT_EQ(level->At(kFringe, 12, 2), tile::kGateTopLockedA);
}

// The first diagnostic must lie at this 1-based line and column and contain `message`.
struct BrokenCase {
  const char* what;
  void (*edit)(Source&);
  int line, column;
  const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenLevel : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, IsRefusedWithFileLineAndColumn) {
  const BrokenCase& c = GetParam();
  Source src;
  c.edit(src);
  auto problems = Problems(src);
  ASSERT_FALSE(problems.empty()) << c.what;
  const Diagnostic& d = problems.front();
  EXPECT_EQ(d.file, "levels/07-test.level");
  EXPECT_EQ(d.pos.line, c.line) << d.Format();
  EXPECT_EQ(d.pos.column, c.column) << d.Format();
  EXPECT_NE(d.text.find(c.message), std::string::npos) << d.Format();
  // The formatted diagnostic must start with "file:line:column: ".
  EXPECT_EQ(d.Format().rfind("levels/07-test.level:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ", 0),
            0u);
}

const BrokenCase kBroken[] = {
    {"unknown code", [](Source& s) { Set(s.object[7], 5, 'Q'); }, 29, 6, "unknown object code \"Q\""},
    {"second start", [](Source& s) { Set(s.object[8], 9, '@'); }, 30, 10, "a second player start"},
    {"no start", [](Source& s) { Set(s.object[5], 2, '.'); }, 21, 1, "no player start"},
    {"no glimmer", [](Source& s) { Set(s.object[5], 4, '.'); }, 21, 1, "no glimmer"},
    {"door without key", [](Source& s) { Set(s.fringe[6], 6, 'y'); }, 43, 7, "yellow door but no yellow key"},
    {"key without door", [](Source& s) { Set(s.object[6], 6, 'r'); }, 28, 7, "red key but no red door"},
    {"gate top beside its entrance", [](Source& s) { Set(s.fringe[2], 12, '.'); Set(s.fringe[2], 11, 'G'); },
     39, 12, "directly above its entrance"},
    {"gate styles mixed", [](Source& s) { Set(s.fringe[2], 12, 'g'); }, 39, 13, "different styles"},
    {"open frame cell", [](Source& s) { Set(s.fringe[11], 5, '.'); }, 48, 6, "under the play screen's frame"},
    {"item on a wall", [](Source& s) { Set(s.fringe[5], 4, 'H'); }, 27, 5, "stands on a wall"},
    {"start in water", [](Source& s) { Set(s.base[5], 2, '~'); }, 27, 3, "stands in water"},
    {"value unknown to the tileset", [](Source& s) { s.header.push_back("legend: object Q 207"); Set(s.object[4], 3, 'Q'); },
     27, 4, "tile value 207 has no meaning on the object layer"},
    {"unknown tile name", [](Source& s) { s.header.push_back("legend: fringe Q dragon"); }, 5, 9,
     "neither a number nor a tile name"},
    {"unknown move", [](Source& s) { s.header[3] = "solution: RRXR"; }, 4, 13, "unknown move 'X'"},
    {"short row", [](Source& s) { s.object[9].pop_back(); }, 31, 1, "has 16 cells"},
    {"missing row", [](Source& s) { s.fringe.pop_back(); }, 36, 1, "12 rows"},
    {"too small", [](Source& s) {
       for (auto* g : {&s.base, &s.object, &s.fringe})
         for (auto& r : *g) r.resize(16);
     }, 6, 1, "at least the visible 17 x 13"},
    {"transporter lands in a wall", [](Source& s) { Set(s.object[5], 6, 'T'); Set(s.object[3], 15, 't'); },
     27, 7, "lands on (16, 3), which is a wall"},
    {"one transporter end", [](Source& s) { Set(s.object[5], 6, 'T'); }, 21, 1, "transporters come in pairs"},
    {"name with a colon", [](Source& s) { s.header[0] = "name: A:B"; }, 1, 7, "must not be empty"},
};

// Names come from `what`, with each character other than a letter or digit turned into '_', as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevel, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCase>& p) {
                           std::string n = p.param.what;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(LevelSource, HeaderFaultsNameTheFile) {
  std::vector<Diagnostic> errors;
  // The file name has no leading level number, so the diagnostic carries the file alone, with no
  // line or column.
  EXPECT_FALSE(ParseLevel("name: X\n", "levels/rock.level", errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].Format().rfind("levels/rock.level: the file name must start with the level number", 0), 0u);
}

TEST(LevelSource, EveryLevelIsDesigned) {
  // A level without grids, or one marked as only planned, is refused.
  std::vector<Diagnostic> errors;
  // This call is refused for its status. The next, with status designed, is still refused, since
  // the text has no grids.
  EXPECT_FALSE(ParseLevel("name: Later\nseason: winter\nbutton: 1, 2\nstatus: planned\n", "levels/44-later.level", errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].Format().find("status must be designed"), std::string::npos) << errors[0].Format();
  errors.clear();
  EXPECT_FALSE(ParseLevel("name: Later\nseason: winter\nbutton: 1, 2\nstatus: designed\n", "levels/44-later.level", errors));
  ASSERT_FALSE(errors.empty());
}
