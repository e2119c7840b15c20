#include "core/CommandLineOptions.h"

namespace {

constexpr const char* kHeadless = "Headless runs (no window, no sound, virtual clock)";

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
    {kHeadless, "--headless", "", "run the real game loop without a window"},
    {kHeadless, "--script", "FILE", "timed input to feed the game (docs/headless.md)"},
    {kHeadless, "--frame-ms", "N", "virtual milliseconds per frame (default 16)"},
    {kHeadless, "--quit-after", "MS", "close the window after MS milliseconds of game time"},
    {kHeadless, "--screenshot", "MS:FILE", "save the frame at MS as a PNG picture (repeatable)"},
    {kHeadless, "--render-all", "", "draw every frame, not only the saved ones"},
};

}  // namespace

std::span<const OptionHelp> CommandLineOptions() { return kOptions; }

std::string OptionUsage(const OptionHelp& option) {
  std::string usage = option.name;
  if (option.value[0] != '\0') usage += std::string(" ") + option.value;
  return usage;
}
