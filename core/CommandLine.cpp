/*
 * Turns the program's arguments into a CommandLine and answers what main asks of it: the random
 * seed, paths made absolute against the start folder, whether --replay-list clashes with other
 * options, and the help text. ParseCommandLine stops at the first error and leaves its message in
 * cl.error. main prints help or version before it looks at cl.error, so a --help read before a bad
 * option still wins.
 */
#include "core/CommandLine.h"

#include <cstdlib>

#include "core/CommandLineOptions.h"

namespace {

// The whole text must be a base-10 number: "12x" fails because end stops at the x, and empty text
// fails before strtoll. A number too large for long long clamps to the limit and then fails the
// option's own range check.
bool ToNumber(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0';
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  // On a missing value this sets the error and returns empty text; the loop condition then ends
  // the parse. The checks below test cl.error.empty() first so that this message is not replaced
  // by the option's range message.
  auto value = [&](size_t& i, const std::string& name) -> std::string {
    if (i + 1 >= args.size()) {
      cl.error = name + " needs a value";
      return "";
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
    const std::string& a = args[i];
    long long n = 0;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--headless") {
      cl.platform.headless = true;
    } else if (a == "--bench") {
      cl.bench = true;
    } else if (a == "--windowed") {
      cl.windowed = true;
    } else if (a == "--render-all") {
      cl.platform.renderEveryFrame = true;
    } else if (a == "--script") {
      cl.platform.scriptFile = value(i, a);
    } else if (a == "--content") {
      cl.contentFolder = value(i, a);
    } else if (a == "--frame-ms") {
      std::string v = value(i, a);
      if (cl.error.empty() && (!ToNumber(v, n) || n < 1 || n > 1000)) cl.error = "--frame-ms needs 1 to 1000";
      else cl.platform.frameMs = static_cast<uint32_t>(n);
    } else if (a == "--quit-after") {
      std::string v = value(i, a);
      if (cl.error.empty() && (!ToNumber(v, n) || n < 0)) cl.error = "--quit-after needs milliseconds";
      else cl.platform.quitAfterMs = n;
    } else if (a == "--screenshot") {
      std::string v = value(i, a);
      size_t colon = v.find(':');
      // "1500:shot.png" takes a shot at 1500 ms into shot.png. Only the first colon splits, so the
      // file name may hold colons; "1500:" with no file is refused.
      if (cl.error.empty() && (colon == std::string::npos || !ToNumber(v.substr(0, colon), n) || n < 0 ||
                               colon + 1 == v.size()))
        cl.error = "--screenshot needs MS:FILE";
      else
        cl.platform.shots.push_back({static_cast<uint64_t>(n), v.substr(colon + 1)});
    } else if (a == "--level") {
      std::string v = value(i, a);
      if (cl.error.empty() && (!ToNumber(v, n) || n < 1 || n > 100)) cl.error = "--level needs a level number from 1";
      else cl.level = static_cast<int>(n);
    } else if (a == "--screen") {
      cl.screen = value(i, a);
    } else if (a == "--replay") {
      cl.replayFile = value(i, a);
    } else if (a == "--replay-list") {
      cl.replayList = value(i, a);
    } else if (a == "--record") {
      cl.recordFile = value(i, a);
    } else if (a == "--seed") {
      std::string v = value(i, a);
      if (cl.error.empty() && (!ToNumber(v, n) || n < 0 || n > 0xFFFFFFFFLL)) {
        cl.error = "--seed needs a number from 0 to 4294967295";
      } else {
        cl.seedGiven = true;
        cl.seed = static_cast<uint32_t>(n);
      }
    } else {
      cl.error = "unknown option " + a;
    }
  }
  return cl;
}

uint32_t ChooseRandomSeed(const CommandLine& cl, bool headless, uint64_t clockEntropy) {
  if (cl.seedGiven) return cl.seed;
  // Headless runs and replays take the fixed kRepeatableSeed, so the same input repeats the same
  // run. Otherwise the high and low halves of the clock entropy are XORed into 32 bits.
  if (headless || !cl.replayFile.empty() || !cl.replayList.empty()) return kRepeatableSeed;
  return static_cast<uint32_t>(clockEntropy ^ (clockEntropy >> 32));
}

void AnchorCommandLinePaths(CommandLine& cl, const std::string& startFolder) {
  auto anchor = [&](std::string& path) {
    // Only relative paths change. With a start folder of "/work", "r.rep" becomes "/work/r.rep",
    // and a start folder ending in "/" adds no second slash. Absolute and empty paths stay as they
    // are, as does everything when the start folder is unknown.
    if (path.empty() || path.front() == '/' || startFolder.empty()) return;
    path = startFolder + (startFolder.back() == '/' ? "" : "/") + path;
  };
  anchor(cl.contentFolder);
  anchor(cl.platform.scriptFile);
  anchor(cl.replayFile);
  anchor(cl.replayList);
  anchor(cl.recordFile);
  for (auto& shot : cl.platform.shots) anchor(shot.file);
}

std::string ReplayListConflict(const CommandLine& cl) {
  if (cl.replayList.empty()) return {};
  if (!cl.platform.headless) return "--replay-list needs --headless";
  // A --quit-after of 0 or more counts as given here.
  if (cl.level > 0 || !cl.replayFile.empty() || !cl.recordFile.empty() || !cl.screen.empty() ||
      !cl.platform.scriptFile.empty() || cl.platform.quitAfterMs >= 0)
    return "--replay-list names its own levels and replays: not with --level, --replay, --record, --screen, "
           "--script or --quit-after";
  return {};
}

std::string CommandLineHelp(const std::string& program) {
  std::string help = "Usage: " + program + " [options]\n" + program + ": " + kProgramSummary + "\n";
  const char* group = nullptr;
  for (const OptionHelp& option : CommandLineOptions()) {
    // A heading is printed each time the group changes between consecutive options, so options
    // must come grouped. An empty group name gives a blank line with no heading.
    if (!group || std::string(group) != option.group) {
      help += "\n";
      if (option.group[0] != '\0') help += std::string(option.group) + ":\n";
      group = option.group;
    }
    std::string usage = "  " + OptionUsage(option);
    // The texts start in one column; a longer option pushes its text along
    // (two blanks at least always part them).
    constexpr size_t kTextColumn = 21;
    // "  --level N" is 11 characters and is padded to column 21. A usage of 20 characters would
    // reach only 22 with padding to the column plus two blanks, so it gets just the two blanks.
    usage += usage.size() + 2 <= kTextColumn ? std::string(kTextColumn - usage.size(), ' ') : std::string(2, ' ');
    help += usage + option.text + "\n";
  }
  help += "\nControls (docs/controls.md):\n";
  for (const ControlHelp& control : ControlsHelp()) {
    std::string keys = std::string("  ") + control.keys;
    constexpr size_t kTextColumn = 21;
    // Keys shorter than the column are padded up to it; longer keys get two blanks.
    keys += keys.size() < kTextColumn ? std::string(kTextColumn - keys.size(), ' ') : std::string(2, ' ');
    help += keys + control.text + "\n";
  }
  return help;
}
