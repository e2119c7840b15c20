#pragma once
// A named sound of the game: the loaded sound with its own pitch and volume.
#include <memory>
#include <string>

#include "platform/Audio.h"

// Load-or-stop for packaged sounds and music: a missing or unreadable file
// is fatal with "Error loading sample " + path. Flags are platform::SampleFlags.
platform::SampleRef LoadSoundOrFail(const std::string& path, int flags);

class TGameSound {
 public:
  virtual ~TGameSound() = default;

  std::string name;              // upper-case lookup name
  platform::SampleRef sound;
  float pitch = 1.0f;            // playback rate factor
  float volume = 1.0f;           // 0 to 1

  // A new sound loaded from path (fatal when missing).
  static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);
  // name = the file name without folder and extension, upper-cased.
  virtual void Load(const std::string& path, int flags);
  // Plays on the channel through the game object's switches and volumes.
  virtual void PlayInChannel(platform::ChannelRef& channel, float pan);
};

// "C:\x/y/Click.Wav" -> "CLICK"
std::string SoundNameFromPath(const std::string& path);
