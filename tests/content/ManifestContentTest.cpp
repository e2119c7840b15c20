// Every picture, sound and music file the resource manifest names exists in
// the program folder, and every text the play needs is there in all six
// languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"

namespace {

std::string Program() { return std::string(std::getenv("GLIMMER_CONTENT_DIR")) + "/"; }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Where a named file may live: as a path from the program folder, in the
// picture folder, or (plain buttons) in the menu folder.
bool Exists(const std::string& file) {
  for (const std::string folder : {"", "data/graphics/", "data/menus/", "data/music/", "data/sounds/"}) {
    const std::string path = platform::ResolveDataPath(Program(), folder + file);
    if (!path.empty() && platform::FileExists(path)) return true;
  }
  return false;
}

}  // namespace

TEST(ManifestContent, EveryNamedFileExists) {
  ManifestTable table;
  auto text = platform::ReadFile(Program() + "settings.xml");
  ASSERT_TRUE(text);
  ASSERT_TRUE(ReadResourceManifest(*text, "settings.xml", table).ok);
  int checked = 0;
  for (const auto& entry : table.entries) {
    if (entry.key.empty()) continue;
    for (int field = 0;; ++field) {
      const std::string value = ManifestValue(table, entry.key, field);
      if (value.empty() && field > 0) break;
      if (EndsWith(value, ".png") || EndsWith(value, ".jpg") || EndsWith(value, ".ogg") || EndsWith(value, ".wav")) {
        EXPECT_TRUE(Exists(value)) << entry.key << " names " << value;
        ++checked;
      }
      if (field > 20) break;
    }
  }
  EXPECT_GT(checked, 40);
}

TEST(LanguageContent, EveryLanguageHasTheEnglishKeys) {
  const char* const keys[] = {"mainmenu", "pleaseenteryourname", "profiletaken", "areyousure", "levelselectmsg",
                              "newbiemessage", "hintmessage1", "hintmessage11", "bestscoreachieved"};
  for (const char* code : {"0", "1", "2", "3", "4", "5"}) {
    ASSERT_TRUE(SetLanguage(code, Program(), [](const LanguageRow&) {})) << code;
    for (const char* key : keys) EXPECT_NE(Localize(key), "") << "language " << code << " lacks " << key;
  }
}
