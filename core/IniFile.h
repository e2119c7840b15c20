#pragma once
// The settings file: lines of KEY=value, rewritten whole (and atomically)
// after every change. Keys are kept upper case in a fixed order; no blanks
// are trimmed, and there are no sections or comments.
#include <string>
#include <vector>

struct TIniLine {
  std::string Name;    // upper case
  std::string Value;
};

class TIniFile {
 public:
  std::string FileName;   // path without ".ini"
  std::vector<TIniLine> Lines;

  void Clear() { Lines.clear(); }
  void Add(const std::string& name, const std::string& value);
  // Reads FileName + ".ini" if it can (lines longer than 4 KiB and files over
  // 64 KiB are cut), then writes the file back with exactly the known keys.
  // Returns false when the write failed.
  bool Load();
  bool Save() const;
  // Text forms, for the file and for tests.
  void LoadFromText(const std::string& text);
  std::string SaveToText() const;
  const std::string* Find(const std::string& upperName) const;
};

// Upper-cases ASCII letters.
std::string UpperCase(std::string text);
// The value after the first "=" of the first line whose key matches `key`
// ignoring case; "" when none or the file cannot be read.
std::string IniReadValue(const std::string& file, const std::string& key);
// Copies `source` to `destination` line by line, writing the line of `key`
// as KEY=value. Returns 0 when the source cannot be read, else 1 (also 0
// when the destination cannot be written).
int CopyIniReplacingKey(const std::string& source, const std::string& destination, const std::string& key,
                        const std::string& value);
// Appends "/" unless the path already ends in "/" or "\".
std::string AddTrailingSlash(const std::string& path);
// Splits text into lines at LF, dropping a CR before it and the empty piece
// after a final line break.
std::vector<std::string> SplitFileLines(const std::string& text);
