/*
 * Loads and saves one player's record, the chosen character and the level status text, in a file
 * whose path comes from the game's profile folder and the player's name. Save and Load both give
 * up when that path is empty. Load acts on the kind of entry at the path: a missing file gets a
 * fresh status and is written at once, a regular file is read and parsed, and anything else is
 * refused. A stored status that is blank is rebuilt from the level list and saved again.
 */
#include "players/GlimmerProfile.h"

#include <algorithm>

#include "core/ErrorReport.h"
#include "readers/LevelList.h"
#include "platform/Files.h"
#include "players/LevelState.h"
#include "players/ProfileFile.h"
#include "readers/Glimmer.h"

namespace {

// Empty when Glimmer() returns null, so ProfileFilePath is then given an empty folder.
std::string ProfileFolder() {
  const TGlimmer* game = Glimmer();
  return game ? game->ProfilePath : std::string();
}

// Also true for the empty string, since all_of holds over no characters; only spaces count as
// blank, not tabs or newlines.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::shared_ptr<TGlimmerProfile> TGlimmerProfile::CreateGlimmerProfile(const std::string& name) {
  auto profile = std::make_shared<TGlimmerProfile>();
  profile->Init(name);
  return profile;
}

void TGlimmerProfile::Init(const std::string& name) { Name = name; }

std::string TGlimmerProfile::FilePath() const { return ProfileFilePath(ProfileFolder(), Name); }

bool TGlimmerProfile::Save() {
  const std::string path = FilePath();
  if (path.empty()) return false;
  const platform::EntryKind kind = platform::LinkKind(path);
  // Only a missing entry or a regular file is written; any other kind LinkKind reports is refused.
  const bool writable = kind == platform::EntryKind::Missing || kind == platform::EntryKind::RegularFile;
  if (!writable || !platform::WriteFileAtomic(path, ProfileFileText(ChosenCharacter, LevelStatus))) {
    ReportError("Could not create file '" + path + "'", 1);
    return false;
  }
  return true;
}

int TGlimmerProfile::Load() {
  const std::string path = FilePath();
  if (path.empty()) return -1;
  switch (platform::LinkKind(path)) {
    case platform::EntryKind::Missing:
      ChosenCharacter = 0;
      LevelStatus = FreshLevelStatus(kFreshProfileLevels);
      FillLevelStates(LevelStatus);
      // The result of Save is not checked, so 0 is returned even when writing fails.
      Save();
      return 0;
    case platform::EntryKind::RegularFile:
      break;
    default:
      return -1;
  }
  const auto text = platform::ReadFileNoFollow(path, kProfileFileLimit);
  // A failed read returns before ChosenCharacter or LevelStatus change.
  if (!text) return -1;
  const ProfileText read = ParseProfileText(*text);
  ChosenCharacter = read.chosenCharacter;
  LevelStatus = read.levelStatus;
  // After a rebuild FillLevelStates runs twice, here and again below.
  if (Blank(LevelStatus)) {
    LevelStatus = FreshLevelStatus(static_cast<int>(LevelList.size()));
    FillLevelStates(LevelStatus);
    Save();
  }
  FillLevelStates(LevelStatus);
  return 1;
}
