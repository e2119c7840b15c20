// The profile file: the chosen character, the level-status line and the
// level states read from it.
#include <cstdint>
#include <string>

#include "FuzzSink.h"
#include "players/LevelStatusText.h"
#include "players/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ProfileText p = ParseProfileText(AsBytes(data, size));
  // Whatever the file says, the character indexes the six characters and the
  // line stays within its limit.
  if (p.chosenCharacter < 0 || p.chosenCharacter >= kCharacters) __builtin_trap();
  if (p.levelStatus.size() > kProfileLineLimit) __builtin_trap();
  const auto states = LevelStatesFromText(p.levelStatus);
  if (states[0] != 1) __builtin_trap();
  std::size_t finished = 0;
  for (int s : states) {
    if (s != 0 && s != 1) __builtin_trap();
    finished += static_cast<std::size_t>(s);
  }
  // Written back, the states read the same.
  const std::string again = LevelStatusText(states, kLevelStates);
  if (LevelStatesFromText(again) != states) __builtin_trap();
  Sink(finished + again.size());
  return 0;
}
