#pragma once
// The framework's keyboard tables and typed-character queue, filled from the
// platform's events by the game object once per logic tick. Key arguments
// are virtual key codes 0..255 (Escape 27, Enter 13, arrows 37..40).
#include <array>
#include <cstdint>

namespace input {
inline constexpr int kKeys = 256;
inline constexpr uint32_t kQueueSize = 256;

struct Tables {
  std::array<int, kKeys> KeyHitCount{};
  std::array<int, kKeys> KeyDownState{};
  std::array<int, kQueueSize> CharQueue{};
  uint32_t CharRead = 0;    // both only grow; slot = counter & 255
  uint32_t CharWrite = 0;
};
Tables& T();

// Called by the event pump.
void KeyPressed(int code);
void KeyReleased(int code);
void CharTyped(int ch);   // dropped when 256 characters are waiting
uint32_t CharsWaiting();

// Presses that came from the player: keys (not their repeats), mouse
// buttons, pad buttons and pushes of the stick, counted by the event pump.
// Presses the game makes itself (a replay, a solution being shown) do not
// count, so "any key or click" can be told from them.
uint32_t PlayerPresses();
void CountPlayerPress();
}  // namespace input

int GameKeyHit(int code);
int GameKeyDown(int code);
int GameGetChar();
void GameFlushKeys();
void GameFlushMouse();
void FlushInput();
int AnyKeyHit();
int FirstKeyHit();
void UsePolledInput();
void UseEventInput();
void FlipScreen();
