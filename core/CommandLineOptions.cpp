/*
 * Holds the option table and the controls table as constant arrays and hands them out as spans, so
 * every reader of them sees the same rows in the same order. Rows that share a group string form
 * one block under that heading, and the first block's heading is empty. OptionUsage joins an
 * option's name with its value placeholder.
 */
#include "core/CommandLineOptions.h"

namespace {

// Every headless row points at this one constant, so no two rows of that block can differ in their
// heading text.
constexpr const char* kHeadless = "Headless runs (no window, no sound, virtual clock)";

// Rows are listed in the order given here. A row whose value is "" takes no argument, such as
// --help or --bench.
constexpr OptionHelp kOptions[] = {
    {"", "--help", "", "show this help"},
    {"", "--version", "", "print the version and leave"},
    {"", "--windowed", "", "start in a window"},
    {"", "--content", "DIR", "program folder (settings.xml, levelselect.ini, data/)"},
    {"", "--level", "N", "start on level N (counted from 1)"},
    {"", "--screen", "NAME", "start on a screen after loading: highscores, levelselect, intro, journal, ending, help or credits"},
    {"", "--record", "FILE", "record the inputs of a level as a replay"},
    {"", "--seed", "N", "seed of the random numbers (headless runs and replays use a fixed one)"},
    {"", "--replay", "FILE", "play a recorded solution (with --headless and --level)"},
    {"", "--replay-list", "FILE", "play the replays FILE lists (lines LEVEL REPLAYFILE) one after the other, headless"},
    {"", "--bench", "", "measured start: no splash pictures, no click after loading; print a line on each screen's first frame and every 60 frames (scripts/bench)"},
    {kHeadless, "--headless", "", "run the real game loop without a window"},
    {kHeadless, "--script", "FILE", "timed input to feed the game (docs/headless.md)"},
    {kHeadless, "--frame-ms", "N", "virtual milliseconds per frame (default 16)"},
    {kHeadless, "--quit-after", "MS", "close the window after MS milliseconds of game time"},
    {kHeadless, "--screenshot", "MS:FILE", "save the frame at MS as a PNG picture (repeatable)"},
    {kHeadless, "--render-all", "", "draw every frame, not only the saved ones"},
};

// Each row pairs the keys, written as the player reads them, with one line on what they do. Rows
// are listed in the order given here.
constexpr ControlHelp kControls[] = {
    {"arrow keys, W A S D", "walk; in menus and dialogs, move over the buttons"},
    {"mouse", "hold the button on one side of the character to walk that way"},
    {"U", "undo a move (up to ten)"},
    {"R", "redo the move undone last, until a new move"},
    {"H", "the level's hint"},
    {"M", "the whole map of the level"},
    {"Escape", "the in-game menu; back on the other screens"},
    {"Tab, Shift+Tab", "move over the buttons of menus and dialogs"},
    {"Enter", "press the chosen button, OK"},
    {"P", "pause"},
    {"Alt+Enter", "full screen or window"},
    {"controller", "d-pad or left stick walk, A OK, B back, Start menu, Y undo, right shoulder redo, X map, Back hint"},
};

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run and nothing is copied.
std::span<const OptionHelp> CommandLineOptions() { return kOptions; }
std::span<const ControlHelp> ControlsHelp() { return kControls; }

std::string OptionUsage(const OptionHelp& option) {
  std::string usage = option.name;
  // Only the first character is tested, so `value` must never be null. {"--level", "N"} gives
  // "--level N", and {"--help", ""} gives "--help".
  if (option.value[0] != '\0') usage += std::string(" ") + option.value;
  return usage;
}
