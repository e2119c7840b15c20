/*
 * Keeps one process-wide replay and recording state and runs both around the play screen's
 * reports. Load reads a file, takes out its `moves` lines and parses the rest as a headless
 * script. LevelStarted then schedules those events relative to the level's start and starts the
 * action driver, or begins a recording. Tick writes changed inputs, drives the moves and, once
 * finished, closes messages with Enter. Watch fails a stalled replay. LevelFinished sets exit code
 * 0, and LevelRecorded or a time limit lets Ended report the end.
 */
#include "gameplay/Replay.h"

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/PadInput.h"
#include "platform/Gamepad.h"
#include "gameplay/ActionDriver.h"
#include "gameplay/GameplayState.h"
#include "readers/LevelMap.h"
#include "gameplay/Player.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/headless/Script.h"
#include "platform/headless/TestHooks.h"

namespace replay {
namespace {

struct State {
  std::vector<platform::headless::TimedEvent> events;
  bool replaying = false;
  // Set by the first LevelStarted after Load, so restarting the level does not queue the events
  // again.
  bool scheduled = false;
  uint64_t levelStart = 0;
  uint64_t loadedMs = 0;       // when the replay was read
  uint64_t lastEventMs = 0;
  // -1 while running, 0 once the level was finished, 1 once the watchdog failed the replay.
  int exitCode = -1;
  bool recorded = false;       // the finished level's records are written
  uint64_t finishedMs = 0;

  // The action driver of `moves` lines.
  std::string moves;
  TActionDriver driver;
  uint64_t nextEnterMs = 0;    // the earliest time for another Enter once finished

  std::ofstream record;
  bool recording = false;
  bool recordStarted = false;
  uint64_t recordStart = 0;
  // Indexed by key code: 1 for held, 0 for released, as last written.
  std::vector<int> keysDown = std::vector<int>(input::kKeys, 0);
  // Indexed by mouse button number 1 to 3.
  bool buttons[4] = {false, false, false, false};
  // -1 means nothing written yet, so the first recorded tick always writes a move line.
  int mouseX = -1, mouseY = -1;
  // The controller as last written.
  int pads = 0;
  std::array<bool, static_cast<std::size_t>(platform::PadButton::Count)> padButtons{};
  std::array<int, static_cast<std::size_t>(platform::PadAxis::Count)> padAxes{};
};

// A function-local static, built on first use and shared by every function here.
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
  // Function keys map from their codes, e.g. 115 becomes "F4"; any other code is written as its
  // number.
  if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
  return std::to_string(code);
}

void WriteLine(uint64_t ms, const std::string& action) {
  State& s = S();
  s.record << ms << ' ' << action << '\n';
  // Flushing each line keeps the file complete up to the last input even if the program ends
  // without closing it.
  s.record.flush();
}

void RecordTick() {
  State& s = S();
  // Recorded times count from the level start that LevelStarted noted.
  const uint64_t t = platform::Millis() - s.recordStart;
  int mx = 0, my = 0;
  platform::MousePosition(mx, my);
  // Only changes are written, so a still mouse adds no lines.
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
  // The controller: plugged in or out, its buttons and its stick, as the
  // script's pad lines give them back.
  for (int pads = platform::PadsConnected(); s.pads != pads;) {
    WriteLine(t, s.pads < pads ? "pad added" : "pad removed");
    s.pads += s.pads < pads ? 1 : -1;
  }
  for (std::size_t b = 0; b < s.padButtons.size(); ++b) {
    const auto button = static_cast<platform::PadButton>(b);
    const bool held = padinput::ButtonHeld(button);
    if (held != s.padButtons[b]) {
      s.padButtons[b] = held;
      WriteLine(t, std::string("pad ") + (held ? "down " : "up ") + platform::PadButtonName(button));
    }
  }
  for (std::size_t a = 0; a < s.padAxes.size(); ++a) {
    const int value = padinput::AxisValue(static_cast<platform::PadAxis>(a));
    if (value != s.padAxes[a]) {
      s.padAxes[a] = value;
      WriteLine(t, std::string("pad axis ") + (a == 0 ? "leftx " : "lefty ") + std::to_string(value));
    }
  }
  // Key code 0 is never recorded.
  for (int k = 1; k < input::kKeys; ++k) {
    const int held = platform::KeyHeld(k) ? 1 : 0;
    if (held != s.keysDown[static_cast<std::size_t>(k)]) {
      s.keysDown[static_cast<std::size_t>(k)] = held;
      WriteLine(t, std::string("key ") + (held ? "down " : "up ") + KeyName(k));
    }
  }
}

constexpr int kEnterKey = 13;
constexpr uint64_t kEnterRepeatMs = 200;

// Takes the `moves` lines out of a replay's text (they become blank lines, so
// the script's line numbers stay right). False with "line N: why".
bool TakeMoves(std::string& text, std::string& moves, std::string& error) {
  std::string rest;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::size_t start = line.find_first_not_of(" \t");
    // "moves" must be followed by a blank or the end of the line, so a line starting "movesX"
    // stays in the script.
    const bool actions = start != std::string::npos && line.compare(start, 5, "moves") == 0 &&
                         (line.size() == start + 5 || std::isspace(static_cast<unsigned char>(line[start + 5])));
    if (actions) {
      std::string body = line.substr(start + 5);
      const std::size_t comment = body.find('#');
      // Everything from '#' on is a comment, e.g. "moves UDL # start" yields "UDL".
      if (comment != std::string::npos) body.resize(comment);
      for (char c : body) {
        // Blanks are skipped, and '\r' too, so files with CRLF endings read the same.
        if (c == ' ' || c == '\t' || c == '\r') continue;
        if (ActionKey(c) < 0) {
          error = "line " + std::to_string(number) + ": unknown move '" + std::string(1, c) + "'";
          return false;
        }
        moves += c;
      }
      // The emptied line still gets its newline, so later lines keep their numbers for the script
      // parser's errors.
      line.clear();
    }
    rest += line;
    rest += '\n';
  }
  text = rest;
  return true;
}

}  // namespace

int ActionKey(char action) { return TActionDriver::ActionKey(action); }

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
  std::string script = text.str();
  std::string moves;
  // The moves are taken out first so the script parser never sees those lines; either failure is
  // reported with the file name in front.
  if (!TakeMoves(script, moves, why) || !platform::headless::ParseScript(script, events, why)) {
    error = file + " " + why;
    return false;
  }
  s.events.clear();
  s.lastEventMs = 0;
  for (auto& e : events) {
    // Screenshot events are dropped and do not count towards the last event time.
    if (!e.screenshot.empty()) continue;   // pictures come from --screenshot
    // The latest kept event time, used by Watch as the end of the scripted input.
    s.lastEventMs = std::max(s.lastEventMs, e.atMs);
    s.events.push_back(e);
  }
  s.moves = moves;
  // A stopped driver and scheduled set to false let the next LevelStarted start this replay
  // afresh.
  s.driver.Stop();
  s.replaying = true;
  s.scheduled = false;
  s.exitCode = -1;
  s.loadedMs = platform::Millis();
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
  // Only the first level start after Load schedules anything; later restarts leave the running
  // replay alone.
  if (s.replaying && !s.scheduled) {
    s.scheduled = true;
    s.levelStart = platform::Millis();
    s.driver.Start(s.moves, s.levelStart);
    s.nextEnterMs = s.levelStart;
    // Each event fires at the level's start plus its own offset, e.g. an event at 1500 with the
    // level starting at 40000 fires at 41500.
    for (const auto& e : s.events) platform::headless::ScheduleEvent(s.levelStart + e.atMs, e.event);
  }
  if (s.recording && !s.recordStarted) {
    s.recordStarted = true;
    s.recordStart = platform::Millis();
    // The last-written state is cleared, so anything already held at the start is written as
    // pressed on the first tick, and the mouse position always is.
    std::fill(s.keysDown.begin(), s.keysDown.end(), 0);
    for (bool& b : s.buttons) b = false;
    s.mouseX = s.mouseY = -1;
    s.pads = 0;
    s.padButtons.fill(false);
    s.padAxes.fill(0);
    // The level number is written counting from 1.
    s.record << "# level " << (iLevelIndex + 1) << '\n';
    s.record.flush();
  }
}

void Tick(const PlayView& view) {
  State& s = S();
  if (s.recording && s.recordStarted) RecordTick();
  // Moves are driven only until the replay has ended and only when the file had any.
  if (s.replaying && s.scheduled && s.exitCode < 0 && !s.moves.empty()) s.driver.Drive(view);
  // After a finished replay, until the records are written, each open message gets Enter at most
  // every 200 ms, after the driver has let go of its key.
  if (s.replaying && s.exitCode == 0 && !s.recorded && view.messageOpen) {
    // Finished: the messages that follow close as a player would close them.
    s.driver.Release();
    const uint64_t now = platform::Millis();
    if (now >= s.nextEnterMs) {
      // Press and release in the same tick make one keystroke.
      input::KeyPressed(kEnterKey);
      input::KeyReleased(kEnterKey);
      s.nextEnterMs = now + kEnterRepeatMs;
    }
  }
  Watch();
}

void Watch() {
  State& s = S();
  if (!s.replaying || s.exitCode >= 0) return;
  const uint64_t now = platform::Millis();
  // Counted from the replay's reading until the level has started.
  const uint64_t lastInput =
      s.scheduled ? std::max(s.levelStart + s.lastEventMs, s.driver.LastProgressMs()) : s.loadedMs;
  if (now <= lastInput + static_cast<uint64_t>(kGraceMs)) return;
  std::printf("level %d not finished: %d of %d glimmers, %d moves", iLevelIndex + 1, iGlimmersFound, iGlimmerTotal,
              iMoves);
  // A replay can leave the level's screen (the minimap, the menu's screens):
  // the time counts there too, and the line says where the game was.
  const TScreen* screen = Game ? Game->CurrentTScreen : nullptr;
  if (screen && screen->name != "game") std::printf(", on the %s screen", screen->name.c_str());
  std::printf("\n");
  // Once set, the early return above keeps this message from printing again.
  s.exitCode = 1;
}

void LevelFinished(int levelIndex, int moves) {
  State& s = S();
  if (s.recording && s.recordStarted) {
    // A last tick captures the inputs of the finishing moment before the file closes.
    RecordTick();
    s.record << "# finished in " << moves << " moves\n";
    s.record.close();
    s.recording = false;
  }
  // Only the first finish of a scheduled, still running replay sets the exit code.
  if (s.replaying && s.scheduled && s.exitCode < 0) {
    const uint64_t played = platform::Millis() - s.levelStart;
    // Milliseconds split into seconds and thousandths, e.g. 12345 prints "12.345 s".
    std::printf("level %d finished in %d moves, %llu.%03llu s of game time\n", levelIndex + 1, moves,
                static_cast<unsigned long long>(played / 1000), static_cast<unsigned long long>(played % 1000));
    s.exitCode = 0;
    s.recorded = false;
    s.finishedMs = platform::Millis();
  }
}

void LevelRecorded() { S().recorded = true; }

int ExitCode() { return S().exitCode; }

bool Ended() {
  const State& s = S();
  // -1 gives false and 1 gives true; after a finish the program stops once the records are written
  // or kRecordWaitMs has passed.
  if (s.exitCode != 0) return s.exitCode > 0;
  return s.recorded || platform::Millis() > s.finishedMs + static_cast<uint64_t>(kRecordWaitMs);
}

int ActionsLeft() { return S().driver.ActionsLeft(); }

void Reset() {
  State& s = S();
  s.events.clear();
  s.moves.clear();
  // A fresh driver replaces the old one, dropping any moves and progress it held.
  s.driver = TActionDriver{};
  s.replaying = s.scheduled = false;
  s.levelStart = s.loadedMs = s.lastEventMs = 0;
  s.exitCode = -1;
  s.recorded = false;
  s.finishedMs = 0;
  s.nextEnterMs = 0;
  if (s.record.is_open()) s.record.close();
  s.recording = s.recordStarted = false;
}

}  // namespace replay
