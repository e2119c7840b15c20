#pragma once
// The game's named sounds, loaded once at start-up and found by name.
#include <memory>
#include <string>
#include <vector>

#include "core/GameSound.h"

class TSoundBank {
 public:
  virtual ~TSoundBank() = default;

  std::vector<std::shared_ptr<TGameSound>> Items;   // in loading order
  std::string Path;                                  // folder of the sounds, with "/"
  std::string Ext = ".wav";                          // used when a file name has none

  virtual void SetPath(const std::string& path);
  // Loads Path + file (Ext added when file has no extension); a non-empty
  // name replaces the one taken from the file. Fatal when the file is missing.
  virtual std::shared_ptr<TGameSound> Load(const std::string& file, float pitch, float volume,
                                           const std::string& name, int flags);
  // The first sound of that name, any letter case. A missing name is fatal.
  virtual std::shared_ptr<TGameSound> Find(const std::string& name);
  // PCM held by the bank's decoded sounds, in bytes.
  size_t BufferBytes() const;
};
