#include "gameplay/Replay.h"

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/Input.h"
#include "gameplay/GameplayState.h"
#include "gameplay/LevelMap.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/headless/Script.h"
#include "platform/headless/TestHooks.h"

namespace replay {
namespace {

struct State {
  std::vector<platform::headless::TimedEvent> events;
  bool replaying = false;
  bool scheduled = false;
  uint64_t levelStart = 0;
  uint64_t lastEventMs = 0;
  int exitCode = -1;

  std::ofstream record;
  bool recording = false;
  bool recordStarted = false;
  uint64_t recordStart = 0;
  std::vector<int> keysDown = std::vector<int>(input::kKeys, 0);
  bool buttons[4] = {false, false, false, false};
  int mouseX = -1, mouseY = -1;
};

State& S() {
  static State state;
  return state;
}

// Key names the headless script reads back (docs/headless.md).
std::string KeyName(int code) {
  switch (code) {
    case 27: return "Escape";
    case 13: return "Enter";
    case 32: return "Space";
    case 8: return "Backspace";
    case 9: return "Tab";
    case 37: return "Left";
    case 38: return "Up";
    case 39: return "Right";
    case 40: return "Down";
    default: break;
  }
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
  if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
  return std::to_string(code);
}

void WriteLine(uint64_t ms, const std::string& action) {
  State& s = S();
  s.record << ms << ' ' << action << '\n';
  s.record.flush();
}

void RecordTick() {
  State& s = S();
  const uint64_t t = platform::Millis() - s.recordStart;
  int mx = 0, my = 0;
  platform::MousePosition(mx, my);
  if (mx != s.mouseX || my != s.mouseY) {
    s.mouseX = mx;
    s.mouseY = my;
    WriteLine(t, "mouse move " + std::to_string(mx) + " " + std::to_string(my));
  }
  for (int b = 1; b <= 3; ++b) {
    const bool held = platform::MouseButtonHeld(b);
    if (held != s.buttons[b]) {
      s.buttons[b] = held;
      WriteLine(t, std::string("mouse ") + (held ? "down " : "up ") + std::to_string(b));
    }
  }
  for (int k = 1; k < input::kKeys; ++k) {
    const int held = platform::KeyHeld(k) ? 1 : 0;
    if (held != s.keysDown[static_cast<std::size_t>(k)]) {
      s.keysDown[static_cast<std::size_t>(k)] = held;
      WriteLine(t, std::string("key ") + (held ? "down " : "up ") + KeyName(k));
    }
  }
}

}  // namespace

bool Load(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  State& s = S();
  std::vector<platform::headless::TimedEvent> events;
  std::string why;
  if (!platform::headless::ParseScript(text.str(), events, why)) {
    error = file + " " + why;
    return false;
  }
  s.events.clear();
  s.lastEventMs = 0;
  for (auto& e : events) {
    if (!e.screenshot.empty()) continue;   // pictures come from --screenshot
    s.lastEventMs = std::max(s.lastEventMs, e.atMs);
    s.events.push_back(e);
  }
  s.replaying = true;
  s.scheduled = false;
  s.exitCode = -1;
  return true;
}

bool StartRecording(const std::string& file, std::string& error) {
  State& s = S();
  s.record.open(file, std::ios::binary | std::ios::trunc);
  if (!s.record) {
    error = file + ": cannot be written";
    return false;
  }
  s.record << "# Glimmer replay: times in milliseconds from the start of the level\n";
  s.record.flush();
  s.recording = true;
  s.recordStarted = false;
  return true;
}

void LevelStarted() {
  State& s = S();
  if (s.replaying && !s.scheduled) {
    s.scheduled = true;
    s.levelStart = platform::Millis();
    for (const auto& e : s.events) platform::headless::ScheduleEvent(s.levelStart + e.atMs, e.event);
  }
  if (s.recording && !s.recordStarted) {
    s.recordStarted = true;
    s.recordStart = platform::Millis();
    std::fill(s.keysDown.begin(), s.keysDown.end(), 0);
    for (bool& b : s.buttons) b = false;
    s.mouseX = s.mouseY = -1;
    s.record << "# level " << (iLevelIndex + 1) << '\n';
    s.record.flush();
  }
}

void Tick() {
  State& s = S();
  if (s.recording && s.recordStarted) RecordTick();
  if (s.replaying && s.scheduled && s.exitCode < 0 &&
      platform::Millis() > s.levelStart + s.lastEventMs + static_cast<uint64_t>(kGraceMs)) {
    std::printf("level %d not finished: %d of %d glimmers, %d moves\n", iLevelIndex + 1, iGlimmersFound,
                iGlimmerTotal, iMoves);
    s.exitCode = 1;
  }
}

void LevelFinished(int levelIndex, int moves) {
  State& s = S();
  if (s.recording && s.recordStarted) {
    RecordTick();
    s.record << "# finished in " << moves << " moves\n";
    s.record.close();
    s.recording = false;
  }
  if (s.replaying && s.scheduled && s.exitCode < 0) {
    std::printf("level %d finished in %d moves\n", levelIndex + 1, moves);
    s.exitCode = 0;
  }
}

int ExitCode() { return S().exitCode; }

void Reset() {
  State& s = S();
  s.events.clear();
  s.replaying = s.scheduled = false;
  s.exitCode = -1;
  if (s.record.is_open()) s.record.close();
  s.recording = s.recordStarted = false;
}

}  // namespace replay
