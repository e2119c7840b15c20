#pragma once
// A player's record: the framework keeps the name (which is also the file
// name) and leaves what is stored, and how, to the game's subclass.
#include <memory>
#include <string>

class TProfile {
 public:
  virtual ~TProfile() = default;

  std::string Name;

  virtual void Init(const std::string& name) { Name = name; }
  // Writes the record; false when nothing could be written.
  virtual bool Save() = 0;
  // Reads the record: 1 when it existed, 0 when it was created, -1 when it
  // was refused (see the subclass).
  virtual int Load() = 0;
};
using TProfilePtr = std::shared_ptr<TProfile>;
