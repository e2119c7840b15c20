#pragma once
// What the two best-score tables share: an ordered list of entries kept in
// one file (HighScoreFile.h), loaded whole and saved whole. The tables
// differ in their default entries and in how a new score goes in.
#include <string>
#include <vector>

#include "players/HighScore.h"

class TScoreTable {
 public:
  virtual ~TScoreTable() = default;

  std::vector<THighScore> Items;   // list order
  std::string filepath;            // including ".dat"
  int MaxNameLength = 10;          // the longest name the table is meant for

  // Empties the list; filepath = file + ".dat". (Each table's class
  // function Create returns a new table set up by Init.)
  virtual void Init(const std::string& file, int maxNameLength);
  // Appends an entry; a name the file cannot store is refused (false).
  virtual bool Add(const std::string& name, int score, int level);
  virtual void Insert(const std::string& name, int score, int level) = 0;
  // Reads the file. Without one, the default entries (saved). A damaged
  // file is replaced by the default entries too, with a warning in the
  // error log. A link or anything but a regular file counts as damaged and
  // is never followed.
  virtual void Load();
  // Writes the file atomically; a failure ends the program with
  // "Failed to save file <filepath>".
  virtual void Save();
  // Appends the default entries, then saves.
  virtual void CreateDefault() = 0;
  // Empties the list, appends `count` entries "Empty" with score 0 and level
  // 0, then saves.
  virtual void Zero(int count);
};
