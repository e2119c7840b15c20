/*
 * Keeps keyboard state in two modes. In event mode, the pump fills hit counts, down flags and a
 * ring of typed characters that the Game functions read and clear. In polled mode, those functions
 * ask the platform directly and take hits as up-to-down edges against polledWasDown. Flushing
 * clears the tables and, when polling, re-records held keys so a key already down is not a new
 * hit.
 */
#include "core/Input.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "platform/Display.h"
#include "platform/Events.h"

namespace input {

// Created on first use as a function-local static.
Tables& T() {
  static Tables tables;
  return tables;
}

static bool ValidKey(int code) { return code >= 0 && code < kKeys; }

void KeyPressed(int code) {
  if (!ValidKey(code)) return;
  T().KeyDownState[static_cast<size_t>(code)] = 1;
  T().KeyHitCount[static_cast<size_t>(code)] += 1;
}

namespace {
uint32_t playerPresses = 0;
}  // namespace

uint32_t PlayerPresses() { return playerPresses; }
void CountPlayerPress() { ++playerPresses; }

void KeyReleased(int code) {
  if (ValidKey(code)) T().KeyDownState[static_cast<size_t>(code)] = 0;
}

// Unsigned subtraction stays right across wraparound: write 2 and read 4294967295 give 3.
uint32_t CharsWaiting() { return T().CharWrite - T().CharRead; }

void CharTyped(int ch) {
  auto& t = T();
  if (CharsWaiting() >= kQueueSize) return;
  // kQueueSize is a power of two, so the mask picks the slot: counter 257 gives slot 1.
  t.CharQueue[t.CharWrite & (kQueueSize - 1)] = ch;
  ++t.CharWrite;
}

}  // namespace input

using input::T;

// Polled input: the platform's own key state, with presses seen as edges.
namespace {
std::array<int, input::kKeys> polledWasDown{};
}

int GameKeyHit(int code) {
  if (code < 0 || code >= input::kKeys) return 0;
  const size_t i = static_cast<size_t>(code);
  if (PolledInput) {
    platform::PumpEvents();
    int down = platform::KeyHeld(code) ? 1 : 0;
    // The edge is used up by this call, so a later call in the same tick returns 0.
    int hit = down && !polledWasDown[i];
    polledWasDown[i] = down;
    return hit;
  }
  // Reading uses up the hit: however many presses were counted, one call returns 1 and zeroes
  // them.
  if (T().KeyHitCount[i] > 0) {
    T().KeyHitCount[i] = 0;
    return 1;
  }
  return 0;
}

int GameKeyDown(int code) {
  if (code < 0 || code >= input::kKeys) return 0;
  if (PolledInput) {
    platform::PumpEvents();
    return platform::KeyHeld(code) ? 1 : 0;
  }
  return T().KeyDownState[static_cast<size_t>(code)];
}

int GameGetChar() {
  auto& t = T();
  if (PolledInput) {
    platform::Event e;
    // Events read before the first character are discarded.
    while (platform::PollEvent(e))
      if (e.kind == platform::EventKind::Char) return static_cast<int>(e.ch);
    return 0;
  }
  if (input::CharsWaiting() == 0) return 0;
  int ch = t.CharQueue[t.CharRead & (input::kQueueSize - 1)];
  ++t.CharRead;
  return ch;
}

void GameFlushKeys() {
  auto& t = T();
  t.KeyHitCount.fill(0);
  t.KeyDownState.fill(0);
  t.CharRead = t.CharWrite = 0;
  if (PolledInput) {
    platform::FlushEvents();
    for (int k = 0; k < input::kKeys; ++k) polledWasDown[static_cast<size_t>(k)] = platform::KeyHeld(k) ? 1 : 0;
  }
}

void GameFlushMouse() {
  if (Game && Game->Mouse) Game->Mouse->ClearButtons();
}

void FlushInput() {
  GameFlushKeys();
  GameFlushMouse();
}

int AnyKeyHit() {
  // Stops at the first hit, which it uses up; keys with higher codes keep theirs.
  for (int code = 0; code < input::kKeys; ++code)
    if (GameKeyHit(code)) return 1;
  return 0;
}

int FirstKeyHit() {
  // Does not use up hits, and finds only a key hit exactly once, so a key pressed twice is
  // skipped.
  for (int code = 0; code < input::kKeys; ++code)
    if (T().KeyHitCount[static_cast<size_t>(code)] == 1) return code;
  return -1;
}

void UsePolledInput() {
  PolledInput = 1;
  platform::PumpEvents();
  for (int k = 0; k < input::kKeys; ++k) polledWasDown[static_cast<size_t>(k)] = platform::KeyHeld(k) ? 1 : 0;
}

void UseEventInput() {
  PolledInput = 0;
  platform::FlushEvents();
}

void FlipScreen() { platform::Present(FlipSync); }
