#pragma once
// The language texts: one "menus.txt" per language folder, one entry per
// line, key before the first "=", text after it. Keys are case-sensitive and
// a key given twice takes the later line. Nothing is trimmed, there are no
// comments, and blank lines or lines without "=" still take an entry. The
// byte-order mark stays in front of the first line's key, so that key is
// never found: our files start with a dummy line.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "readers/ReadResult.h"

inline constexpr int kLocalizationEntries = 250;

struct LocalizationTable {
  std::array<std::string, kLocalizationEntries> keys;
  std::array<std::string, kLocalizationEntries> texts;
};

// The game's texts, filled once by SetLanguage at start-up.
extern LocalizationTable Localization;

// One row of the language table.
struct LanguageRow {
  const char* code;      // "0" to "5", the saved setting "Language"
  int index;             // the game's Language field
  const char* path;      // LanguagePath: folder of the localised pictures
  const char* textFile;  // relative to the program folder
};

// The row whose code equals `code` exactly; nullptr for any other code
// ("6", "-1", "", " 1", ...).
const LanguageRow* FindLanguage(std::string_view code);

// Stores the lines of a language file held in memory in entries 0, 1, ...
// of `table`; entries after the last line keep what they held. Lines after
// the 250th are ignored with a warning.
ReadResult ReadLocalization(std::string bytes, const std::string& name, LocalizationTable& table);

// Fills Localization from the file programFolder + textFile. When the file
// cannot be read, prints "Unable to find localization file." on standard
// output and returns a failed result: not fatal, the game runs on with empty
// texts. Warnings go to standard error.
ReadResult LoadLocalization(const std::string& programFolder, const std::string& textFile);

// For a known code: calls `chosen` with the row (the game sets Language and
// LanguagePath from it and saves its settings with the changed marker), then
// loads the row's text file. Any other code does nothing at all and returns
// false.
bool SetLanguage(std::string_view code, const std::string& programFolder,
                 const std::function<void(const LanguageRow&)>& chosen);

// The text stored for `key` (exact match, later entries win); "" when none.
std::string Localize(std::string_view key);
std::string Localize(const LocalizationTable& table, std::string_view key);
