/*
 * Loads sounds into the bank from one folder and finds them by upper-cased name.
 */
#include "core/SoundBank.h"

#include "core/ErrorReport.h"
#include "core/IniFile.h"

void TSoundBank::SetPath(const std::string& path) {
  Path = path;
  // An empty path stays empty rather than becoming "/".
  if (!Path.empty() && Path.back() != '/' && Path.back() != '\\') Path += '/';
}

std::shared_ptr<TGameSound> TSoundBank::Load(const std::string& file, float pitch, float volume,
                                             const std::string& name, int flags) {
  const size_t slash = file.find_last_of("/\\");
  const size_t dot = file.rfind('.');
  // A dot counts as an extension only after the last slash, so "sfx.v1/boom" gets Ext and becomes
  // "sfx.v1/boom.wav".
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string base = hasExt ? file.substr(0, dot) : file;
  const std::string ext = hasExt ? file.substr(dot) : Ext;
  auto sound = TGameSound::Create(Path + base + ext, flags);
  sound->pitch = pitch;
  sound->volume = volume;
  // Names are stored upper-cased to match the upper-casing in Find, so look-ups ignore letter
  // case.
  if (!name.empty()) sound->name = UpperCase(name);
  Items.push_back(sound);
  return sound;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) {
  const std::string wanted = UpperCase(name);
  for (auto& s : Items)
    if (s->name == wanted) return s;
  ReportError("Sound '" + wanted + "' was not found in the SoundBank", 1);
  return nullptr;
}

size_t TSoundBank::BufferBytes() const {
  size_t bytes = 0;
  for (auto& s : Items) bytes += platform::GetSampleInfo(s->sound).bufferBytes;
  return bytes;
}
