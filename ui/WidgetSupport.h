#pragma once
// What every widget needs from the game around it: the folders its pictures
// and sounds come from, the sounds it plays, and the pointer it reads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameSound.h"
#include "core/MouseState.h"
#include "platform/Audio.h"

namespace ui {

// Real paths of packaged files in the game's picture, menu-picture and sound
// folders (any letter case of the folder names).
std::string ImageFile(const std::string& file);
std::string MenuFile(const std::string& file);
std::string SoundFile(const std::string& file);

// The game's pointer; a still, button-less one when there is no game object.
TMouseState& Pointer();

// "" stays "", anything else upper case (ASCII letters only).
std::string Upper(std::string text);
// True when `name` in capitals is `upper` (compared without a copy: menus look
// their buttons up by name on every tick).
bool IsUpperOf(std::string_view upper, std::string_view name);

}  // namespace ui

// A widget sound: SoundPath + name + ".wav", loaded once and shared (a file
// that cannot be loaded ends the program). "" gives none.
std::shared_ptr<TGameSound> LoadWidgetSound(const std::string& name);

// Every button, menu, list box and dialog sound goes through here: through
// the game's channel pool when it has one, else on the widget's own channel
// (allocated on first use); with ownChannelOnly always on its own channel.
// Nothing happens without a sound. Returns the channel it plays on.
platform::ChannelRef PlayWidgetSound(const std::shared_ptr<TGameSound>& sound, platform::ChannelRef& ownChannel,
                     bool ownChannelOnly = false);

// Sees the name of every widget sound played (tests, diagnostics); empty by default.
std::function<void(const std::string&)>& WidgetSoundListener();
