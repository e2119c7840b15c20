#pragma once
// Game controllers. Any controller SDL's controller database knows (the
// built-in one, SDL_GAMECONTROLLERCONFIG, or mappings added from a file)
// is opened when it is plugged in or found at start, and its buttons and
// left stick arrive as pad events (Events.h). Headless runs open no device:
// their pad events come from the script.
#include <string>

#include "platform/Events.h"

namespace platform {

// Adds controller mappings from a text file in the controller database
// format (one mapping a line). Returns the number added; 0 when the file is
// missing or holds none, or headless. Controllers already open are mapped
// anew.
int AddPadMappings(const std::string& file);

// The names used by the headless script and the docs: "A", "B", "X", "Y",
// "Back", "Start", "LeftShoulder", "RightShoulder", "Up", "Down", "Left",
// "Right"; axes "LeftX", "LeftY". Case does not matter; -1 when unknown.
int PadButtonFromName(const std::string& name);
int PadAxisFromName(const std::string& name);
const char* PadButtonName(PadButton button);

// The number of controllers open now (headless: added minus removed).
int PadsConnected();

// Controller buttons pressed since the program started, kept up to date by
// PollEvent and PumpEvents like KeyHeld: screens that poll the input (the
// splash pictures) notice a press by the count going up.
uint32_t PadButtonPresses();

}  // namespace platform
