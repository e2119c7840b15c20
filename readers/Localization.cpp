/*
 * Holds the current language's texts in the global table Localization and looks texts up by key.
 * SetLanguage maps a code to a row of the fixed language table. It hands the row to the caller's
 * callback, then LoadLocalization reads that row's file through ReadDataFile. ReadLocalization
 * splits the file into key and text pairs by index. Localize scans every entry, so a later
 * duplicate key wins.
 */
#include "readers/Localization.h"

#include <cstdio>

#include "readers/DataFile.h"
#include "readers/TextFileReader.h"

LocalizationTable Localization;

namespace {

// Text file paths use backslashes. ReadDataFile turns them into forward slashes when it resolves
// them.
constexpr LanguageRow kLanguages[] = {
    {"0", 0, "English", "data\\localize\\English\\menus.txt"},
    {"1", 1, "Dutch", "data\\localize\\Dutch\\menus.txt"},
    {"2", 2, "French", "data\\localize\\French\\menus.txt"},
    {"3", 3, "German", "data\\localize\\German\\menus.txt"},
    {"4", 4, "Italian", "data\\localize\\Italian\\menus.txt"},
    {"5", 5, "Spanish", "data\\localize\\Spanish\\menus.txt"},
};

}  // namespace

const LanguageRow* FindLanguage(std::string_view code) {
  for (const LanguageRow& row : kLanguages)
    if (code == row.code) return &row;
  return nullptr;
}

ReadResult ReadLocalization(std::string bytes, const std::string& name, LocalizationTable& table) {
  ReadResult result;
  // The encoding is detected from the bytes, so TextStream can return lines in one form whatever
  // encoding the file uses.
  const int encoding = DetectTextEncoding(bytes);
  TextStream stream(std::move(bytes), encoding);
  int i = 0;
  while (!stream.Eof()) {
    std::string line = stream.ReadLine();
    // This test runs after a line is read, so the warning appears only when a 251st line actually
    // exists.
    if (i == kLocalizationEntries) {
      result.warnings.push_back(name + ": more than " + std::to_string(kLocalizationEntries) +
                                " lines; the lines after line " + std::to_string(kLocalizationEntries) +
                                " are ignored");
      break;
    }
    // The split is at the first "=", so the text may itself contain "=". For example, "a=b=c"
    // gives key "a" and text "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      // The key is cleared so that a key from an earlier load cannot stay attached to this entry.
      table.keys[i].clear();
      table.texts[i] = std::move(line);
    } else {
      table.keys[i] = line.substr(0, eq);
      table.texts[i] = line.substr(eq + 1);
    }
    ++i;
  }
  return result;
}

ReadResult LoadLocalization(const std::string& programFolder, const std::string& textFile) {
  std::string bytes, path;
  ReadResult r = ReadDataFile(programFolder, textFile, bytes, path);
  if (!r.ok) {
    std::puts("Unable to find localization file.");
    return r;
  }
  r = ReadLocalization(std::move(bytes), path, Localization);
  // Warnings go to standard error even on success. A read failure has already been reported on
  // standard output above.
  for (const std::string& w : r.warnings) std::fprintf(stderr, "%s\n", w.c_str());
  return r;
}

bool SetLanguage(std::string_view code, const std::string& programFolder,
                 const std::function<void(const LanguageRow&)>& chosen) {
  const LanguageRow* row = FindLanguage(code);
  if (!row) return false;
  // The callback runs before the load, and a failed load still returns true.
  if (chosen) chosen(*row);
  LoadLocalization(programFolder, row->textFile);
  return true;
}

std::string Localize(const LocalizationTable& table, std::string_view key) {
  std::string result;
  // The loop does not stop at the first match, so for a repeated key the highest index wins.
  for (int i = 0; i < kLocalizationEntries; ++i)
    if (table.keys[i] == key) result = table.texts[i];
  return result;
}

std::string Localize(std::string_view key) { return Localize(Localization, key); }
