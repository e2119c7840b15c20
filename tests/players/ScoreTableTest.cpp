// Best scores: the shared file format and its damage, the game's per-level
// table (fewer moves win), the framework's descending table, and the
// game's table at start-up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "PlayersFixture.h"
#include "players/HighScoreFile.h"
#include "players/HighScoreList.h"
#include "players/NewHighScoreList.h"

namespace {

using playerstest::PlayersTest;

// Builds one raw record by hand, bypassing ScoreFileBytes: the name bytes as given (no offset is
// applied here), a zero terminator, then score and level as four little-endian bytes each.
// Entry("", 1, 1) is 9 bytes: the terminator, 01 00 00 00, 01 00 00 00. A negative value goes
// through unsigned, so -1 becomes FF FF FF FF.
std::string Entry(const std::string& shiftedName, int score, int level) {
  std::string out = shiftedName;
  out += '\0';
  for (int v : {score, level})
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((static_cast<unsigned>(v) >> shift) & 0xFF);
  return out;
}

TEST(ScoreFile, EntriesAreWrittenAndReadBack) {
  std::string printable;
  // The 95 printable bytes are split across two names of 64 and 31, so every one of them must
  // survive the offset shift and come back unchanged.
  for (int c = 32; c <= 126; ++c) printable += static_cast<char>(c);
  const std::vector<THighScore> entries = {
      {"Ab", 37, 3}, {"", 0, 0}, {printable.substr(0, 64), -5, 2147483647}, {printable.substr(64), 9, -1}};
  const std::string bytes = ScoreFileBytes(entries);
  // "A" and "b" shifted down by the offset, the terminator, 37 and 3 little-endian.
  EXPECT_EQ(bytes.substr(0, 11), std::string("\x3a\x5b\0\x25\0\0\0\x03\0\0\0", 11));
  // The round trip must give back all four entries, including the empty name, the negative score
  // and the INT_MAX and -1 levels.
  const auto read = ParseScoreFile(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, entries);
}

TEST(ScoreFile, ADamagedFileIsNotATable) {
  const std::string one = Entry("Ann", 5, 1);
  std::string thousand, tooMany;
  // A thousand 9-byte entries parse, and one more is refused, so 1000 is the most a table can
  // hold.
  for (int i = 0; i < 1000; ++i) thousand += Entry("", i, 1);
  tooMany = thousand + Entry("", 1, 1);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a part of an entry", one.substr(0, 5)},
      {"an entry and a cut one", one + one.substr(0, 9)},
      {"an entry and a name alone", one + "Bob"},
      {"a name longer than the limit", std::string(kScoreNameLimit + 1, 'a') + Entry("", 1, 1)},
      {"no terminator anywhere", std::string(200, 'a')},
      {"more entries than a table has", tooMany},
      {"bigger than a table file", std::string(kScoreFileLimit + 1, '\0')},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseScoreFile(c.bytes)) << c.what;
  // The two limits are exact: 1000 entries and a name of exactly kScoreNameLimit bytes still
  // parse.
  EXPECT_TRUE(ParseScoreFile(thousand));
  EXPECT_TRUE(ParseScoreFile(std::string(kScoreNameLimit, 'a') + Entry("", 1, 1)));
}

// Names are shifted down by kScoreNameOffset when written, so a byte equal to the offset would
// become zero, the terminator. It is refused, as is a name over the limit. The empty name is
// accepted.
TEST(ScoreFile, NamesTheFileCannotHoldAreRefused) {
  EXPECT_TRUE(CanStoreScoreName("Fernhollow"));
  EXPECT_TRUE(CanStoreScoreName(""));
  EXPECT_FALSE(CanStoreScoreName(std::string(1, static_cast<char>(kScoreNameOffset))));
  EXPECT_FALSE(CanStoreScoreName(std::string(kScoreNameLimit + 1, 'a')));
}

// Table() reloads the best scores on every call, so calling it again after Save or after removing
// the file shows what a fresh start reads.
class BestScoresTest : public PlayersTest {
 protected:
  std::string TableFile() const { return Shared() + "Glimmer.dat"; }
  TNewHighScoreList& Table() {
    LoadBestScores();
    return *BestScores();
  }
};

// With no file, the table gets one default entry per level, in level order (level n at index n-1),
// and is written to disk at once.
TEST_F(BestScoresTest, AMissingTableStartsWithTheMakersScores) {
  TNewHighScoreList& table = Table();
  ASSERT_EQ(table.Items.size(), 57u);
  EXPECT_EQ(table.filepath, TableFile());
  EXPECT_EQ(table.MaxNameLength, 10);
  const int some[][2] = {{1, 50}, {2, 16}, {3, 52}, {4, 37}, {21, 540}, {38, 164}, {57, 487}};
  for (const auto& s : some) {
    const THighScore& e = table.Items[static_cast<std::size_t>(s[0] - 1)];
    EXPECT_EQ(e, (THighScore{"Fernhollow", s[1], s[0]}));
  }
  const auto onDisk = ParseScoreFile(ReadText(TableFile()));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(*onDisk, table.Items);
  // Deleted: the next start has the defaults again.
  table.Insert("Ann", 1, 1);
  table.Save();
  std::filesystem::remove(TableFile());
  // Ann's saved record is gone with the file, so level 1 is back to its default of 50.
  EXPECT_EQ(Table().Items[0], (THighScore{"Fernhollow", 50, 1}));
}

// Added is 1 only when the last Insert changed the table. A tie keeps the earlier holder, and a
// win replaces the level's entry in place, so the size stays 57.
TEST_F(BestScoresTest, FewerMovesReplaceTheLevelsBestAndEqualOnesDoNot) {
  TNewHighScoreList& table = Table();
  table.Insert("Ann", 37, 3);
  EXPECT_EQ(table.Added, 1);
  EXPECT_EQ(table.Items[2], (THighScore{"Ann", 37, 3}));
  table.Insert("Bob", 37, 3);
  EXPECT_EQ(table.Added, 0);
  EXPECT_EQ(table.Items[2], (THighScore{"Ann", 37, 3}));
  table.Insert("Bob", 38, 3);
  EXPECT_EQ(table.Added, 0);
  table.Insert("Bob", 36, 3);
  EXPECT_EQ(table.Added, 1);
  EXPECT_EQ(table.Items[2], (THighScore{"Bob", 36, 3}));
  EXPECT_EQ(table.Items.size(), 57u);
  // Saved and read back.
  table.Save();
  EXPECT_EQ(Table().Items[2], (THighScore{"Bob", 36, 3}));
}

// With only 56 entries, level 57 and level 0 have no slot, so even a one-move result is not
// recorded and the items stay unchanged.
TEST_F(BestScoresTest, ALevelWithoutAnEntryNeverRecords) {
  // A table written for fewer levels: level 57 has no entry.
  std::vector<THighScore> short56;
  for (int level = 1; level <= 56; ++level) short56.push_back({"Old", 100, level});
  WriteText(TableFile(), ScoreFileBytes(short56));
  TNewHighScoreList& table = Table();
  ASSERT_EQ(table.Items.size(), 56u);
  table.Insert("Ann", 1, 57);
  EXPECT_EQ(table.Added, 0);
  table.Insert("Ann", 1, 0);
  EXPECT_EQ(table.Added, 0);
  EXPECT_EQ(table.Items, short56);
}

// A name with a control byte and one longer than the limit are both refused at Insert: Added stays
// 0 and no entry changes.
TEST_F(BestScoresTest, ANameTheFileCannotStoreIsRefusedAtInsert) {
  TNewHighScoreList& table = Table();
  const auto before = table.Items;
  for (const std::string& name : {std::string("A\x07z"), std::string(kScoreNameLimit + 1, 'a')}) {
    table.Insert(name, 1, 1);
    EXPECT_EQ(table.Added, 0);
  }
  EXPECT_EQ(table.Items, before);
}

// The four damaged forms are: empty, an entry followed by a bare name, a cut last byte, and 3000
// bytes with no terminator. The log is removed before each one, so find equal to rfind proves
// exactly one "damaged" warning per load.
TEST_F(BestScoresTest, ADamagedTableIsReplacedByTheDefaultsWithOneWarning) {
  const std::string good = ScoreFileBytes({{"Ann", 5, 1}});
  for (const std::string& bytes : {std::string(""), good + "Bob", good.substr(0, good.size() - 1),
                                   std::string(3000, 'x')}) {
    std::filesystem::remove(Shared() + "ErrorLog.txt");
    WriteText(TableFile(), bytes);
    TNewHighScoreList& table = Table();
    EXPECT_EQ(table.Items.size(), 57u);
    EXPECT_EQ(ParseScoreFile(ReadText(TableFile()))->size(), 57u);
    const std::string log = ReadText(Shared() + "ErrorLog.txt");
    EXPECT_NE(log.find("damaged"), std::string::npos);
    EXPECT_EQ(log.find("damaged"), log.rfind("damaged"));
  }
}

// Load ignores the link's one-entry target and starts from the 57 defaults. The target file keeps
// its bytes, and Glimmer.dat is no longer a link.
TEST_F(BestScoresTest, ALinkedTableFileIsNeverFollowed) {
  const std::string target = Shared() + "elsewhere.bin";
  const std::string mine = ScoreFileBytes({{"Mine", 1, 1}});
  WriteText(target, mine);
  ASSERT_EQ(::symlink(target.c_str(), TableFile().c_str()), 0);
  EXPECT_EQ(Table().Items.size(), 57u);
  EXPECT_EQ(ReadText(target), mine);
  EXPECT_FALSE(std::filesystem::is_symlink(TableFile()));
}

// The table is sorted highest first. An equal score goes above the existing one (Ann at 5, Pike
// pushed to 6). Inserts never drop the last entry, so three inserts grow 10 to 13. After Zero(3),
// Load still finds three entries.
TEST_F(PlayersTest, TheFrameworkTableKeepsTheHighestFirst) {
  auto table = THighScoreList::Create(Shared() + "Scores", 10);
  table->Load();
  ASSERT_EQ(table->Items.size(), 10u);
  EXPECT_EQ(table->Items.front(), (THighScore{"Tobin", 10000, 10}));
  EXPECT_EQ(table->Items.back(), (THighScore{"Ivo", 1000, 1}));
  EXPECT_TRUE(Exists(Shared() + "Scores.dat"));
  table->Insert("Ann", 5000, 3);   // above the old 5000
  EXPECT_EQ(table->Items[5], (THighScore{"Ann", 5000, 3}));
  EXPECT_EQ(table->Items[6].name, "Pike");
  table->Insert("Top", 20000, 1);
  EXPECT_EQ(table->Items.front().name, "Top");
  table->Insert("Low", 0, 1);
  EXPECT_EQ(table->Items.back().name, "Low");
  EXPECT_EQ(table->Items.size(), 13u);   // never shortened
  table->Zero(3);
  EXPECT_EQ(table->Items, (std::vector<THighScore>(3, THighScore{"Empty", 0, 0})));
  table->Load();
  EXPECT_EQ(table->Items.size(), 3u);
}

}  // namespace
