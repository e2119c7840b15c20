#pragma once
// Where gameplay's sounds go. Gameplay names a sound ("UnlockDoor", "Pain",
// "SE01" ...) and the channel kind; the game's audio wiring installs the
// function that finds the sound in the sound bank and plays it. Until one
// is installed the sounds are silent (tools, tests).
#include <functional>
#include <string>

enum class GameplaySoundChannel { Effects, Speech };

using GameSoundFunction = std::function<void(const std::string& name, GameplaySoundChannel channel)>;

// Installs the player of gameplay sounds; an empty function silences them.
void SetGameSoundFunction(GameSoundFunction f);

// A sound effect on the game object's sound-effect channel, pan 0.
void PlayGameSound(const std::string& name);
// A sound on the game object's speech channel ("UnlockDoor" when the gate opens).
void PlaySpeechSound(const std::string& name);
