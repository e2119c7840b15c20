// The solution files the game ships for "Show me": what reads, and that a
// damaged or cut-short file is refused as a whole, never half read.
#include <gtest/gtest.h>

#include <string>

#include "readers/SolutionFile.h"
#include "support/TempFolder.h"

// SolutionFileText writes a comment, a count line, the moves and "end", and ReadSolution gets back
// the same moves. This holds up to kMaxSolutionMoves moves and for a note that spans two lines.
TEST(SolutionFile, WhatTheWriterWritesReadsBack) {
  for (const std::string& moves : {std::string("U"), std::string("LURU"), std::string(61, 'R') + "ZDL",
                                  std::string(static_cast<std::size_t>(kMaxSolutionMoves), 'D')}) {
    const std::string text = SolutionFileText(moves, "Level 9, Key Ring\nWritten by a test");
    std::string read;
    const ReadResult r = ReadSolution(text, "s.txt", read);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(read, moves);
  }
  // The exact layout written for a one-line note.
  EXPECT_EQ(SolutionFileText("LURU", "a note"), "# a note\ncount: 4\nLURU\nend\n");
}

TEST(SolutionFile, CommentsBlankLinesSpacesAndLineEndsAreAllowed) {
  std::string moves;
  const ReadResult r =
      ReadSolution("\xEF\xBB\xBF# x\r\n\r\n  count: 5\r\nLU R\r\n# between\r\n\tUZ\r\nend\r\n\r\n# after\r\n", "s.txt", moves);
  // The byte-order mark is not a comment: the first line is refused.
  EXPECT_FALSE(r.ok);
  // Comment lines, blank lines, leading spaces and tabs, spaces among the moves, CRLF, and blank
  // lines or comments after "end" are all allowed. The moves from all lines join into one string
  // that must match the count: "LU R" and "UZ" give five.
  const ReadResult ok = ReadSolution("# x\r\n\r\n  count: 5\r\nLU R\r\n# between\r\n\tUZ\r\nend\r\n\r\n# after\r\n", "s.txt", moves);
  EXPECT_TRUE(ok.ok) << ok.message;
  EXPECT_EQ(moves, "LURUZ");
}

TEST(SolutionFile, DamagedFilesAreRefusedWhole) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "line 0: no \"count: N\" line"},
      {"# only a comment\n", "no \"count: N\" line"},
      {"LURU\nend\n", "line 1: the file must start with \"count: N\""},
      {"count: 4\nLURU\n", "ends before \"end\""},                 // cut short
      {"count: 4\nLUR", "ends before \"end\""},
      {"count: 4\nLUR\nend\n", "3 moves where the count says 4"},
      {"count: 4\nLURUU\nend\n", "line 2: more moves than the count of 4"},
      {"count: 4\nLUXU\nend\n", "line 2: 'X' is not a move"},
      {"count: 4\nluru\nend\n", "'l' is not a move"},
      {"count: 4\nLU,RU\nend\n", "',' is not a move"},
      {"count: 0\nend\n", "a count of 1 to 20000"},
      {"count: -4\nLURU\nend\n", "a count of 1 to 20000"},
      {"count: 20001\nend\n", "a count of 1 to 20000"},
      {"count: 99999999999999999999\nend\n", "a count of 1 to 20000"},
      {"count:\nend\n", "a count of 1 to 20000"},
      {"count: 4x\nLURU\nend\n", "a count of 1 to 20000"},
      {"count: 4\nLURU\nend\nL\n", "line 4: text after \"end\""},
  };
  // Each text must be refused with a message that starts with "level05.txt line ". The moves
  // string, which held "old", must be left empty.
  for (const auto& c : cases) {
    std::string moves = "old";
    const ReadResult r = ReadSolution(c.text, "level05.txt", moves);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << c.text << " -> " << r.message;
    EXPECT_EQ(r.message.rfind("level05.txt line ", 0), 0u) << r.message;
    EXPECT_TRUE(moves.empty()) << c.text;
  }
}

// LoadSolution looks for data/solutions/<map name>.txt under the program folder. A missing file is
// refused, and so are names that are empty, contain a slash, or are "..". After each refusal the
// moves are empty.
TEST(SolutionFile, LoadFindsTheFileByMapNameAndOnlyInsideTheSolutionFolder) {
  testsupport::TempFolder dir;
  dir.Write("prog/data/solutions/level05.txt", "count: 2\nUR\nend\n");
  dir.Write("prog/data/secret.txt", "count: 2\nUR\nend\n");
  const std::string prog = dir.File("prog") + "/";
  std::string moves;
  EXPECT_TRUE(LoadSolution(prog, "level05", moves).ok);
  EXPECT_EQ(moves, "UR");
  for (const char* name : {"level06", "../secret", "", "a/b", ".."}) {
    EXPECT_FALSE(LoadSolution(prog, name, moves).ok) << name;
    EXPECT_TRUE(moves.empty()) << name;
  }
}
