/*
 * Tests reading the settings XML into a ManifestTable and looking values up, whole or by a
 * comma-separated field. The Table helper wraps the given elements in a ResourceManifest/Resources
 * envelope and reads them as settings.xml. Each child element becomes an entry: its name,
 * lower-cased, is the key, and its value attribute is the value. The tests cover FieldOf
 * splitting, how values are parsed, refilling across several Resources elements, the 400-entry
 * cap, and refused files leaving the table unchanged. The last test loads the file from the
 * program folder into the global table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "readers/Manifest.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

namespace {

// The optional result pointer lets a test check the warnings as well as the table.
std::unique_ptr<ManifestTable> Table(const std::string& resources, ReadResult* result = nullptr) {
  auto table = std::make_unique<ManifestTable>();
  ReadResult r = ReadResourceManifest("<ResourceManifest><Resources id=\"Init\">" + resources +
                                          "</Resources></ResourceManifest>",
                                      "settings.xml", *table);
  if (result) *result = r;
  // The check does not stop the test, so the table is returned even when the read is refused.
  EXPECT_TRUE(r.ok) << r.message;
  return table;
}

}  // namespace

// FieldOf(text, separator, index) begins its search for the first separator at the second
// character, so a leading separator stays in field 0: ",5" gives ",5". Double quotes are removed
// from the field. A negative index or one past the last field gives "".
TEST(FieldSplitter, FirstSeparatorIsSearchedFromTheSecondCharacter) {
  struct Case {
    const char* text;
    int index;
    const char* expected;
  };
  const Case cases[] = {
      {"12,34,\"bg.png\"", 0, "12"},
      {"12,34,\"bg.png\"", 1, "34"},
      {"12,34,\"bg.png\"", 2, "bg.png"},  // quotes removed
      {"12,34,\"bg.png\"", 3, ""},
      {",5", 0, ",5"},  // a leading separator stays in field 0
      {",5", 1, ""},
      {",", 0, ","},
      {"1,,2", 0, "1"},
      {"1,,2", 1, ""},  // empty field between two separators
      {"1,,2", 2, "2"},
      {"1,2,", 2, ""},
      {"1,2,", 3, ""},
      {"a\"b\"c,d", 0, "abc"},
      {"", 0, ""},
      {"", 5, ""},
      {"x", 0, "x"},
      {"x", 1, ""},
      {"x", 2000000000, ""},  // far past the end: no walk through every field
      {"x,y", -1, ""},
  };
  // A failure prints the text and the index.
  for (const Case& c : cases) EXPECT_EQ(FieldOf(c.text, ',', c.index), c.expected) << c.text << " #" << c.index;
  // The same rule holds for ':'. In ":lvl:level01" field 0 is ":lvl", because the search skips the
  // first colon.
  EXPECT_EQ(FieldOf("Meadow:lvl:level01:0:1:10:20", ':', 2), "level01");
  EXPECT_EQ(FieldOf(":lvl:level01", ':', 0), ":lvl");
}

// Each value is kept exactly as written, except that double quotes are unquoted. Index -1 gives
// the whole value.
TEST(ManifestTable, ValuesAreTakenAsWritten) {
  auto t = Table("<titlebutton value=\"100,200,&quot;x&quot;,\"/>"
                 "<q value=1,2,\"a b.png\"/>"
                 "<bg value='a'/>\n");
  EXPECT_EQ(ManifestValue(*t, "titlebutton", -1), "100,200,&quot;x&quot;,");  // no entities decoded
  EXPECT_EQ(ManifestValue(*t, "titlebutton", 2), "&quot;x&quot;");
  // The trailing comma leaves field 3 empty.
  EXPECT_EQ(ManifestValue(*t, "titlebutton", 3), "");
  // Single quotes are no quotes: the value runs to the next space.
  EXPECT_EQ(ManifestValue(*t, "bg", -1), "'a'/>");
  // A double quote inside an unquoted value starts a quoted part.
  EXPECT_EQ(ManifestValue(*t, "q", -1), "1,2,a b.png");
  // The space inside the quoted part stays in the field.
  EXPECT_EQ(ManifestValue(*t, "q", 2), "a b.png");
}

// Keys are lower-cased when stored and matched in any case. So PlayerDelay replaces playerdelay,
// and an element with no value attribute gives "".
TEST(ManifestTable, KeysMatchInAnyCaseAndTheLaterEntryWins) {
  auto t = Table("<ShowLogo value=\"1\"/>"
                 "<playerdelay value=\"5\"/>"
                 "<PlayerDelay value=\"7,8\"/>"
                 "<twice value=\"x\" VALUE=\"y\"/>"
                 "<novalue other=\"3\"/>");
  EXPECT_EQ(ManifestValue(*t, "showlogo", -1), "1");
  EXPECT_EQ(ManifestValue(*t, "SHOWLOGO", -1), "1");
  EXPECT_EQ(ManifestValue(*t, "playerdelay", -1), "7,8");
  // Field 1 of "7,8".
  EXPECT_EQ(ManifestValue(*t, "playerDELAY", 1), "8");
  EXPECT_EQ(ManifestValue(*t, "twice", -1), "x");  // the first "value" attribute wins
  EXPECT_EQ(ManifestValue(*t, "novalue", -1), "");
  // A key that is not there gives "" for any index.
  EXPECT_EQ(ManifestValue(*t, "absent", -1), "");
  EXPECT_EQ(ManifestValue(*t, "absent", 0), "");
  EXPECT_EQ(t->entries[0].key, "showlogo");  // stored in lower case
}

TEST(ManifestTable, WriterQuirksAreReadAsTheGameAlwaysReadThem) {
  // An unquoted value swallows "/>" and the element stays open: the next
  // entry is read as more attributes of it ("<" is skipped between
  // attributes) and its "/>" closes it.
  auto t = Table("<speed value=3/>\n<hidden value=\"1\"/>\n<after value=\"2\"/>");
  EXPECT_EQ(ManifestValue(*t, "speed", -1), "3/>");
  // The hidden element was taken in as attributes of speed, so no entry was made for it.
  EXPECT_EQ(ManifestValue(*t, "hidden", -1), "");
  EXPECT_EQ(ManifestValue(*t, "after", -1), "2");

  // A space before "=" belongs to the attribute name.
  t = Table("<spaced value =\"4\"/>");
  // The attribute is named "value " with the space, so it is not the value attribute.
  EXPECT_EQ(ManifestValue(*t, "spaced", -1), "");

  // A byte-order mark, a declaration and comments are skipped.
  auto bom = std::make_unique<ManifestTable>();
  ASSERT_TRUE(ReadResourceManifest("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- layout -->\r\n"
                                   "<ResourceManifest>\r\n\t<RESOURCES>\r\n\t\t<a value=\"1\"/>\r\n"
                                   "\t</RESOURCES>\r\n</ResourceManifest>\r\n",
                                   "settings.xml", *bom)
                  .ok);
  EXPECT_EQ(ManifestValue(*bom, "a", -1), "1");
}

// Each Resources element writes from entry 0 again, so a later, shorter one overwrites only the
// first entries. Elements outside Resources are ignored.
TEST(ManifestTable, EveryResourcesElementRefillsFromTheTop) {
  auto table = std::make_unique<ManifestTable>();
  ASSERT_TRUE(ReadResourceManifest("<m><Resources><a value=\"1\"/><b value=\"2\"/><c value=\"3\"/></Resources>"
                                   "<other><x value=\"9\"/></other>"
                                   "<resources><d value=\"4\"/></resources></m>",
                                   "settings.xml", *table)
                  .ok);
  // d, from the second Resources, took index 0 from a.
  EXPECT_EQ(table->entries[0].key, "d");
  EXPECT_EQ(ManifestValue(*table, "a", -1), "");  // overwritten
  EXPECT_EQ(ManifestValue(*table, "b", -1), "2");
  EXPECT_EQ(ManifestValue(*table, "c", -1), "3");
  EXPECT_EQ(ManifestValue(*table, "x", -1), "");

  // With several top-level elements only the last one counts.
  ASSERT_TRUE(ReadResourceManifest("<m><Resources><a value=\"1\"/></Resources></m>"
                                   "<n><Resources><b value=\"2\"/></Resources></n>",
                                   "settings.xml", *table)
                  .ok);
  EXPECT_EQ(ManifestValue(*table, "a", -1), "");
  EXPECT_EQ(ManifestValue(*table, "b", -1), "2");
}

// Of 402 entries, k0 to k399 are kept and the rest are dropped with a single warning that names
// the file.
TEST(ManifestTable, StopsAtFourHundredEntriesWithAWarning) {
  std::string entries;
  for (int i = 0; i < 402; ++i) entries += "<k" + std::to_string(i) + " value=\"" + std::to_string(i) + "\"/>";
  ReadResult r;
  auto t = Table(entries, &r);
  EXPECT_EQ(ManifestValue(*t, "k399", -1), "399");
  EXPECT_EQ(ManifestValue(*t, "k400", -1), "");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("settings.xml"), std::string::npos);
}

// A refused file gives ok false and a message; an accepted one may carry a warning. When text is
// expected, it must also name the file. Entry 5 is set beforehand to show that a refused file
// leaves the table unchanged.
TEST(ManifestTable, BrokenFilesGetAClearResult) {
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    const char* message;  // in the message (refused) or the warning (accepted)
  };
  // 65 unclosed elements, one level past the depth the message names.
  const std::string deep = [] {
    std::string s;
    for (int i = 0; i < 65; ++i) s += "<e>";
    return s;
  }();
  const Case cases[] = {
      {"empty file", "", false, "holds no XML element"},
      {"text only", "plain text, no markup", false, "holds no XML element"},
      {"only a declaration", "<?xml version=\"1.0\"?>", false, "holds no XML element"},
      {"lone <", "<", false, "holds no XML element"},
      {"closing tag first", "</x></y><m><Resources><a value=\"1\"/></Resources></m>", true, ""},
      {"more closings than openings", "<m></m></m></m></m>", true, "no Resources element"},
      {"65 levels deep", deep, false, "nested deeper than 64"},
      {"unterminated quote", "<m><Resources><a value=\"1/></Resources></m>", true, ""},
      {"cut off in a tag", "<m><Resour", true, "no Resources element"},
      {"binary junk", std::string("\0\xFF<\x01\x80>\0", 7), true, "no Resources element"},
  };
  // Closing tags before the first element are skipped, and an unterminated quote is accepted
  // without a warning. A file cut off in a tag, or one holding no Resources element, is accepted
  // with a warning.
  for (const Case& c : cases) {
    auto table = std::make_unique<ManifestTable>();
    table->entries[5] = {"kept", "yes"};
    ReadResult r = ReadResourceManifest(c.bytes, "settings.xml", *table);
    EXPECT_EQ(r.ok, c.ok) << c.what << ": " << r.message;
    // The warning is used when the file was accepted, the message when it was refused. An empty
    // expected text matches either, because find("") returns 0.
    const std::string said = r.ok ? (r.warnings.empty() ? "" : r.warnings[0]) : r.message;
    EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
    if (*c.message) {
      EXPECT_NE(said.find("settings.xml"), std::string::npos) << c.what;
    }
    if (!r.ok) {
      EXPECT_EQ(table->entries[5].value, "yes") << c.what << ": a refused file changes nothing";
    }
  }
  // For the case where closing tags come first, the entry itself must also be read, not just
  // accepted.
  auto table = std::make_unique<ManifestTable>();
  ASSERT_TRUE(ReadResourceManifest("</x></y><m><Resources><a value=\"1\"/></Resources></m>", "s", *table).ok);
  EXPECT_EQ(ManifestValue(*table, "a", -1), "1");
}

// LoadResourceManifest reads settings.xml from the given folder into the global table. A missing
// file is refused with "Error loading file " and the full path.
TEST(ManifestFile, LoadsSettingsXmlFromTheProgramFolder) {
  TempFolder dir;
  ReadResult r = LoadResourceManifest(dir.Path());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Error loading file " + dir.File("settings.xml"));

  dir.Write("settings.xml", "<ResourceManifest><Resources id=\"Init\"><mappath value=\"data/maps/\"/>"
                            "</Resources></ResourceManifest>");
  r = LoadResourceManifest(dir.Path());
  ASSERT_TRUE(r.ok) << r.message;
  // The global lookup also matches keys in any case.
  EXPECT_EQ(ManifestValue("MapPath", -1), "data/maps/");
}
