/*
 * Keeps one installed sound function in a function-local static and hands it each named sound with
 * its channel kind; while none is installed, calls do nothing.
 */
#include "gameplay/GameSound.h"

#include <utility>

namespace {
GameSoundFunction& Player() {
  static GameSoundFunction f;
  return f;
}
}  // namespace

void SetGameSoundFunction(GameSoundFunction f) { Player() = std::move(f); }

void PlayGameSound(const std::string& name) {
  if (Player()) Player()(name, GameplaySoundChannel::Effects);
}

void PlaySpeechSound(const std::string& name) {
  if (Player()) Player()(name, GameplaySoundChannel::Speech);
}
