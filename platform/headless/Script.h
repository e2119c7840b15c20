#pragma once
// The headless twin's input script: timed events read from a text file.
// See docs/headless.md for the format.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Events.h"

namespace platform::headless {

struct TimedEvent {
  uint64_t atMs = 0;
  Event event;
  std::string screenshot;   // non-empty: save a screenshot instead of an event
};

// Parses a script. On a bad line returns false with "line N: why" in error.
bool ParseScript(const std::string& text, std::vector<TimedEvent>& out, std::string& error);

// Key name ("Escape", "Enter", "Left", "A", "F12", "189"...) to key code, -1 if unknown.
int KeyCodeFromName(const std::string& name);

}  // namespace platform::headless
