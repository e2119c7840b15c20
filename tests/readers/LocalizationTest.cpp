/*
 * Tests reading a language's key=text file into a LocalizationTable and picking a language. The
 * Table helper parses bytes under the name menus.txt into a new table on the heap. Utf16 builds
 * UTF-16 input, so each encoding can be checked against one UTF-8 text. The tests cover mark
 * detection, how lines split, the 250-entry cap and its warning, and damaged input, none of which
 * is refused. The last two tests cover SetLanguage, which fills the global Localization table and
 * reports the chosen row through a callback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "readers/Localization.h"
#include "readers/TextFileReader.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

namespace {

// The UTF-8 byte-order mark; putting it in front of an input makes the reader take the bytes as
// UTF-8.
const std::string kBom = "\xEF\xBB\xBF";

// The optional result pointer lets a test check the warnings and still get the table back.
std::unique_ptr<LocalizationTable> Table(const std::string& bytes, ReadResult* result = nullptr) {
  auto t = std::make_unique<LocalizationTable>();
  // "menus.txt" is the name that warnings must mention, as the 250-line test checks.
  ReadResult r = ReadLocalization(bytes, "menus.txt", *t);
  if (result) *result = r;
  return t;
}

// The same text as UTF-16 with its mark, little- or big-endian.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  // The mark comes first and fixes the byte order for the detector: FE FF for big-endian, FF FE
  // for little-endian.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    // Each 16-bit unit is split into two bytes and written high byte first for big-endian, low
    // byte first for little-endian. A character outside 16 bits is already two units in a
    // u16string, so its surrogate pair is written one unit at a time.
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

}  // namespace

// The detector looks only at the leading bytes. A full mark gives its encoding even with nothing
// after it; a partial mark, a wrong third byte, or no mark at all gives kEncodingNone.
TEST(TextEncoding, DetectorLooksAtTheMarkOnly) {
  const std::pair<std::string, int> cases[] = {
      {"\xFE\xFF", kEncodingUtf16BE},      {"\xFF\xFE" "a", kEncodingUtf16LE},
      {"\xEF\xBB\xBF", kEncodingUtf8},     {"\xEF\xBB\xBFx=y", kEncodingUtf8},
      {"\xEF\xBB", kEncodingNone},         {"\xEF\xBB\xBE", kEncodingNone},
      {"\xFE", kEncodingNone},             {"", kEncodingNone},
      {"key=text", kEncodingNone},         {"\xFF\xFF", kEncodingNone},
  };
  for (const auto& [bytes, encoding] : cases) EXPECT_EQ(DetectTextEncoding(bytes), encoding);

  // EncodingDetector reads the start of a file on disk. A missing file gives kEncodingNone, not an
  // error.
  TempFolder dir;
  dir.Write("be.txt", "\xFE\xFFrest");
  EXPECT_EQ(TextFileReader::EncodingDetector(dir.File("be.txt")), kEncodingUtf16BE);
  EXPECT_EQ(TextFileReader::EncodingDetector(dir.File("missing.txt")), kEncodingNone);
}

TEST(LanguageFile, TheSameTextReadsAlikeInEveryEncoding) {
  // The same four lines as UTF-16 source text and, below, as explicit UTF-8 bytes. The last line
  // has no line break after it.
  const std::u16string text = u"_bom=\r\nmainmenu=Main menu\r\nhint=H\u00e9lp|two\r\n\U0001F600=smile";
  const std::string utf8 = kBom + "_bom=\r\nmainmenu=Main menu\r\nhint=H\xC3\xA9lp|two\r\n\xF0\x9F\x98\x80=smile";
  // The UTF-8 form with its mark, then little- and big-endian UTF-16. All three must give the same
  // table.
  const std::string forms[] = {utf8, Utf16(text, false), Utf16(text, true)};
  for (const std::string& bytes : forms) {
    auto t = Table(bytes);
    // In UTF-16 input the mark is also converted to its UTF-8 bytes, so key 0 is the same in every
    // form.
    EXPECT_EQ(t->keys[0], kBom + "_bom");  // the mark stays in front of the first key
    EXPECT_EQ(Localize(*t, "mainmenu"), "Main menu");
    EXPECT_EQ(Localize(*t, "hint"), "H\xC3\xA9lp|two");
    EXPECT_EQ(Localize(*t, "\xF0\x9F\x98\x80"), "smile");  // outside 16 bits, from a surrogate pair
    // There are only four lines, so entry 4 is never written and keeps its empty key.
    EXPECT_EQ(t->keys[4], "");
  }
}

TEST(LanguageFile, LinesSplitAtTheFirstEqualsSignWithNothingTrimmed) {
  auto t = Table(kBom + "first=hidden\n"       // 0: key carries the mark
                 "a=b=c\n"                     // 1
                 "spaced = text\n"             // 2
                 "dup=three\r\n"              // 3
                 "no equals sign\n"            // 4
                 "\n"                          // 5
                 "=only text\n"                // 6
                 "dup=seven\n"                 // 7
                 "first=found\n"               // 8
                 "Hint=upper\n"                // 9
                 "c\rr=x\ry\n"               // 10: CR dropped wherever it stands
                 "nul=a" + std::string(1, '\0') + "b=c\n");  // 11, 12: a character 0 ends a line
  EXPECT_EQ(Localize(*t, "first"), "found");
  EXPECT_EQ(Localize(*t, "a"), "b=c");
  EXPECT_EQ(Localize(*t, "spaced"), "");
  EXPECT_EQ(Localize(*t, "spaced "), " text");
  EXPECT_EQ(Localize(*t, "dup"), "seven");  // the later line wins
  EXPECT_EQ(t->keys[4], "");
  EXPECT_EQ(t->texts[4], "no equals sign");
  EXPECT_EQ(t->texts[5], "");
  EXPECT_EQ(Localize(*t, "hint"), "");  // keys are case-sensitive
  EXPECT_EQ(Localize(*t, "Hint"), "upper");
  // Each CR is removed: "c\rr" becomes "cr" and "x\ry" becomes "xy".
  EXPECT_EQ(Localize(*t, "cr"), "xy");
  EXPECT_EQ(Localize(*t, "nul"), "a");
  EXPECT_EQ(Localize(*t, "b"), "c");
  EXPECT_EQ(Localize(*t, ""), "");  // the empty entries after the last line come later
}

// CRs are dropped, so CRLF and LF input give the same table. The blank line still takes an entry,
// and "z=3" is read even though no line break follows it.
TEST(LanguageFile, CrLfAndLfGiveTheSameTable) {
  auto lf = Table(kBom + "x=1\ny=2\n\nz=3");
  auto crlf = Table(kBom + "x=1\r\ny=2\r\n\r\nz=3");
  EXPECT_EQ(lf->keys, crlf->keys);
  EXPECT_EQ(lf->texts, crlf->texts);
  // The blank line holds index 2, so z lands at index 3.
  EXPECT_EQ(lf->texts[3], "3");
}

// Of 260 lines, only entries 0 to 249 are read; the rest are dropped with a single warning.
TEST(LanguageFile, StopsAtTwoHundredFiftyLinesAndKeepsLaterEntriesOfShortFiles) {
  std::string text = kBom;
  for (int i = 0; i < 260; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  ReadResult r;
  auto t = Table(text, &r);
  EXPECT_EQ(Localize(*t, "k249"), "249");
  EXPECT_EQ(Localize(*t, "k250"), "");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("menus.txt"), std::string::npos);

  // A shorter file overwrites only its own lines.
  r = ReadLocalization(kBom + "a=1\nb=2\n", "menus.txt", *t);
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(Localize(*t, "b"), "2");
  EXPECT_EQ(Localize(*t, "k2"), "2");
  // k1 sat at index 1, which now holds b.
  EXPECT_EQ(Localize(*t, "k1"), "");
}

// Every case must be accepted. The table starts with every text set to "-", so counting up to the
// first "-" gives how many entries the reader wrote. An empty file writes none, a lone mark or a
// broken sequence writes one, and 300 breaks or zero bytes hit the 250 cap. In UTF-16, a lone last
// byte is dropped and a lone surrogate becomes the three bytes shown. Bytes that are not valid
// UTF-8 become two bytes each, as the Latin-1 case shows.
TEST(LanguageFile, BrokenFilesGetAClearResult) {
  struct Case {
    const char* what;
    std::string bytes;
    int lines;          // entries written
    std::string first;  // entry 0 as key=text (text alone when the key is empty)
  };
  const Case cases[] = {
      {"empty file", "", 0, "-"},
      {"only a UTF-8 mark", kBom, 1, kBom},
      {"only a UTF-16 mark", "\xFF\xFE", 1, kBom},
      {"UTF-16 with a lone last byte", std::string("\xFF\xFEh\0i", 5), 1, kBom + "h"},
      {"UTF-16 lone high surrogate", std::string("\xFF\xFE\x3D\xD8=\0", 6), 1, kBom + "\xEF\xBF\xBD="},
      {"UTF-16 lone low surrogate", std::string("\xFE\xFF\xDC\x00", 4), 1, kBom + "\xEF\xBF\xBD"},
      {"no mark, plain ASCII", "x=y", 1, "x=y"},
      {"no mark, UTF-8", "x=\xC3\xA9", 1, "x=\xC3\xA9"},
      {"no mark, Latin-1 bytes", "x=\xE9t\xE9", 1, "x=\xC3\xA9t\xC3\xA9"},
      {"UTF-8 mark, overlong and surrogate forms", kBom + "=\xC0\xAF\xED\xA0\x80", 1,
       kBom + "=\xC3\x80\xC2\xAF\xC3\xAD\xC2\xA0\xC2\x80"},
      {"UTF-8 cut off in a sequence", kBom + "a=\xE2\x82", 1, kBom + "a=\xC3\xA2\xC2\x82"},
      {"only line breaks", std::string(300, '\n'), 250, ""},
      {"only zero bytes", std::string(300, '\0'), 250, ""},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<LocalizationTable>();
    // "-" marks an entry the reader did not touch.
    for (auto& text : t->texts) text = "-";
    ReadResult r = ReadLocalization(c.bytes, "menus.txt", *t);
    EXPECT_TRUE(r.ok) << c.what;
    int written = 0;
    while (written < kLocalizationEntries && t->texts[written] != "-") ++written;
    EXPECT_EQ(written, c.lines) << c.what;
    // Entry 0 is shown as key=text, or as the text alone when the key is empty, so "-" means the
    // reader never wrote it.
    EXPECT_EQ(t->keys[0].empty() ? t->texts[0] : t->keys[0] + "=" + t->texts[0], c.first) << c.what;
    // A warning is expected only when the 250-entry cap is reached.
    EXPECT_EQ(r.warnings.size(), c.lines == 250 ? 1u : 0u) << c.what;
  }
}

// SetLanguage takes a row number as text and reads data/localize/<row path>/menus.txt under the
// given folder into the global table. It then hands the row to the callback.
TEST(Languages, SetLanguagePicksTheRowAndReadsItsFile) {
  TempFolder dir;
  dir.Write("data/localize/German/menus.txt", kBom + "_bom=\nmainmenu=Hauptmen\xC3\xBC\n");
  // The global table is reset so that entries from earlier tests cannot answer the lookups.
  Localization = LocalizationTable{};
  int index = -1;
  std::string path;
  auto chosen = [&](const LanguageRow& row) {
    index = row.index;
    path = row.path;
  };
  EXPECT_TRUE(SetLanguage("3", dir.Path(), chosen));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(path, "German");
  EXPECT_EQ(Localize("mainmenu"), "Hauptmen\xC3\xBC");

  // Only the exact decimal codes 0 to 5 are accepted. Codes out of range, negative, empty, padded
  // with spaces, with a leading zero, or a folder name are refused. A refused code does not call
  // back and does not touch the table, as the next check shows.
  for (const char* code : {"7", "6", "-1", "", " 3", "3 ", "03", "German"}) {
    index = -1;
    EXPECT_FALSE(SetLanguage(code, dir.Path(), chosen)) << code;
    EXPECT_EQ(index, -1) << code;
  }
  EXPECT_EQ(Localize("mainmenu"), "Hauptmen\xC3\xBC");
  // The row order maps indexes 0 to 5 to these folders.
  const char* folders[] = {"English", "Dutch", "French", "German", "Italian", "Spanish"};
  for (int i = 0; i < 6; ++i) {
    const LanguageRow* row = FindLanguage(std::to_string(i));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->index, i);
    EXPECT_STREQ(row->path, folders[i]);
  }
}

// A missing menus.txt is not a failure. SetLanguage still returns true, prints one line to
// standard output, calls back, and leaves the global table as it was.
TEST(Languages, AMissingTextFileIsReportedOnStandardOutputOnly) {
  TempFolder dir;
  Localization = LocalizationTable{};
  // This entry is set beforehand to show that the table is not cleared.
  Localization.keys[0] = "kept";
  Localization.texts[0] = "yes";
  bool called = false;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(SetLanguage("1", dir.Path(), [&](const LanguageRow&) { called = true; }));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to find localization file.\n");
  EXPECT_TRUE(called);  // the language is still chosen: its pictures are loaded
  EXPECT_EQ(Localize("kept"), "yes");
}
