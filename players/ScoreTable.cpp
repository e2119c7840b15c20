/*
 * Keeps a best-score list in memory and moves it to and from one ".dat" file as a whole. Init must
 * run first, since it sets the path that Load and Save use. Load fills Items from ParseScoreFile,
 * or falls back to the subclass's CreateDefault when the file is absent or unreadable. Save turns
 * all of Items into bytes with ScoreFileBytes and writes them in one atomic step.
 */
#include "players/ScoreTable.h"

#include <cstdio>

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "players/HighScoreFile.h"

void TScoreTable::Init(const std::string& file, int maxNameLength) {
  Items.clear();
  filepath = file + ".dat";
  MaxNameLength = maxNameLength;
}

bool TScoreTable::Add(const std::string& name, int score, int level) {
  if (!CanStoreScoreName(name)) return false;
  Items.push_back({name, score, level});
  return true;
}

void TScoreTable::Load() {
  Items.clear();
  // Only a regular file is read. Any other kind of entry leaves `entries` empty and so takes the
  // damaged branch.
  const platform::EntryKind kind = platform::LinkKind(filepath);
  if (kind == platform::EntryKind::Missing) {
    CreateDefault();
    return;
  }
  std::optional<std::vector<THighScore>> entries;
  if (kind == platform::EntryKind::RegularFile)
    if (const auto bytes = platform::ReadFileNoFollow(filepath, kScoreFileLimit)) entries = ParseScoreFile(*bytes);
  if (!entries) {
    const std::string warning = "The best-score file " + filepath + " was damaged; the default scores replace it.";
    std::fprintf(stderr, "glimmer: %s\n", warning.c_str());
    // Game may be null here; the warning has already gone to standard error either way.
    if (Game) WriteErrorLog(Game->SubPath, warning);
    CreateDefault();
    return;
  }
  Items = std::move(*entries);
}

void TScoreTable::Save() {
  if (!platform::WriteFileAtomic(filepath, ScoreFileBytes(Items))) ReportError("Failed to save file " + filepath, 1);
}

// A count of 0 or less leaves the list empty and still saves it.
void TScoreTable::Zero(int count) {
  Items.clear();
  for (int i = 0; i < count; ++i) Add("Empty", 0, 0);
  Save();
}
