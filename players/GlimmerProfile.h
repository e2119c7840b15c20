#pragma once
// The game's player record: the chosen character and the level states, kept
// in the file ProfilePath + name + ".dat" (ProfileFile.h). Loading fills the
// level state array (LevelState.h).
#include <memory>
#include <string>

#include "players/Profile.h"

class TGlimmerProfile : public TProfile {
 public:
  int ChosenCharacter = 0;     // 0..5
  std::string LevelStatus;     // as stored in the file

  static std::shared_ptr<TGlimmerProfile> CreateGlimmerProfile(const std::string& name);
  void Init(const std::string& name) override;
  // Writes the file atomically. A name that is not a valid player name is
  // never written (false). A file that cannot be written, or a path taken by
  // something other than a regular file, ends the program with "Could not
  // create file '<path>'".
  bool Save() override;
  // 1: the file was read. 0: there was none; the player starts with the
  // first level open (57 values) and the file is created. -1: refused, and
  // nothing is read or written: the name is not a valid player name, or the
  // path is a link or anything else that is not a regular file, or the file
  // cannot be read. The level state array is filled in every case but -1.
  // A LevelStatus that is empty (or only spaces) is rebuilt for the level
  // list, with only the first level open, and saved.
  int Load() override;
  // The file of this player ("" for an invalid name).
  std::string FilePath() const;
};
using TGlimmerProfilePtr = std::shared_ptr<TGlimmerProfile>;

// The class function of the same name.
inline TGlimmerProfilePtr CreateGlimmerProfile(const std::string& name) {
  return TGlimmerProfile::CreateGlimmerProfile(name);
}
