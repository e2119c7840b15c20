/*
 * Gives widgets their file paths, the pointer and sound playback without each widget handling the
 * game object. Folder look-ups read the game's own TGlimmer object when there is one, else the
 * framework's game object, and with no game object they fall back to fixed data folders. Widget
 * sounds are cached by resolved path and go through the game's channel pool when it exists.
 */
#include "ui/WidgetSupport.h"

#include <map>

#include "core/Game.h"
#include "core/Globals.h"
#include "readers/Glimmer.h"

namespace ui {

namespace {
// The game's own folders when the game object is the game's, else the framework's.
const TGlimmer* GameObject() { return dynamic_cast<const TGlimmer*>(Game); }

// Folders inside the program folder are found in any letter case; a folder
// given as an absolute path is taken as it is.
std::string Resolve(const std::string& folder, const std::string& file) {
  // Without a game object, or for an absolute folder, the folder and file are simply joined.
  if (!Game || (!folder.empty() && folder[0] == '/')) return folder + file;
  return Game->DataFile(folder + file);
}
}  // namespace

std::string ImageFile(const std::string& file) {
  // When the game object is a TGlimmer, its ImagePath is read through that type.
  if (const auto* g = GameObject()) return Resolve(g->ImagePath, file);
  return Resolve(Game ? Game->ImagePath : std::string("data/graphics/"), file);
}

std::string MenuFile(const std::string& file) {
  return Resolve(Game ? Game->MenuPath : std::string("data/menus/"), file);
}

std::string SoundFile(const std::string& file) {
  if (const auto* g = GameObject()) return Resolve(g->SoundPath, file);
  return Resolve(Game ? Game->SoundPath : std::string("data/sounds/"), file);
}

TMouseState& Pointer() {
  if (Game && Game->Mouse) return *Game->Mouse;
  // With no game or no mouse, this shared default state is reset on each call, so anything a
  // caller wrote into it is gone by the next call.
  static TMouseState still;
  still = TMouseState();
  return still;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool IsUpperOf(std::string_view upper, std::string_view name) {
  // Strings of different lengths never match; only a to z are raised, and other bytes compare as
  // they are.
  if (upper.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace ui

std::shared_ptr<TGameSound> LoadWidgetSound(const std::string& name) {
  if (name.empty()) return nullptr;
  // Keyed by resolved path, so a name always maps to the same shared sound, loaded once; entries
  // are never removed.
  static std::map<std::string, std::shared_ptr<TGameSound>> loaded;
  const std::string path = ui::SoundFile(name + ".wav");
  auto& sound = loaded[path];
  if (!sound) sound = TGameSound::Create(path, 0);
  return sound;
}

platform::ChannelRef PlayWidgetSound(const std::shared_ptr<TGameSound>& sound, platform::ChannelRef& ownChannel,
                                     bool ownChannelOnly) {
  if (!sound) return nullptr;
  // The listener hears each played sound before the channel is chosen.
  if (auto& listener = WidgetSoundListener()) listener(sound->name);
  if (!ownChannelOnly && Game && Game->Channels) {
    auto used = Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0);
    // Through the pool the caller gets the pool's channel, or null when nothing played, and
    // ownChannel is left untouched.
    return used ? used->Channel : nullptr;
  }
  // The widget's own channel is allocated once and reused for its later sounds.
  if (!ownChannel) ownChannel = platform::AllocChannel();
  sound->PlayInChannel(ownChannel, 0);
  return ownChannel;
}

std::function<void(const std::string&)>& WidgetSoundListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}
