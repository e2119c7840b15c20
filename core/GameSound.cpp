/*
 * Loads and plays named game sounds. Create builds a TGameSound and Load names it from its file
 * and loads its sample, ending through ReportError when that fails. Playing goes through the
 * TGameAudio instance.
 */
#include "core/GameSound.h"

#include "core/ErrorReport.h"
#include "core/GameAudio.h"
#include "core/IniFile.h"

platform::SampleRef LoadSoundOrFail(const std::string& path, int flags) {
  auto sample = platform::LoadSample(path, static_cast<unsigned>(flags));
  if (!sample) ReportError("Error loading sample " + path, 1);
  return sample;
}

std::string SoundNameFromPath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = file.rfind('.');
  // Only the last dot is cut: "a.tar.gz" becomes "A.TAR".
  if (dot != std::string::npos) file.erase(dot);
  return UpperCase(file);
}

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, int flags) {
  auto sound = std::make_shared<TGameSound>();
  sound->Load(path, flags);
  return sound;
}

void TGameSound::Load(const std::string& path, int flags) {
  name = SoundNameFromPath(path);
  sound = LoadSoundOrFail(path, flags);
}

void TGameSound::PlayInChannel(platform::ChannelRef& channel, float pan) {
  // With no TGameAudio instance, nothing plays.
  if (TGameAudio* game = TGameAudio::Instance()) game->GameSoundPlay(channel, *this, pan);
}
