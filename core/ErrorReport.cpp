/*
 * Reports errors and keeps a log. ReportError shows the game's own box once GraphicsReady is 1,
 * and the system message box before that. It writes ErrorLog.txt under the Game's SubPath, or the
 * current folder when there is none, and ends through ExitProgram when the error is fatal or
 * graphics are not up. ErrorBox runs its own drawing loop, polling keys and the mouse until
 * TErrorBoxCloser lets it close. The load-or-fail wrappers turn a missing file into a fatal
 * ReportError.
 */
#include "core/ErrorReport.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/System.h"

namespace {

// Indexed by (month + 11) % 12: month 1 gives "Jan" and month 12 gives "Dec".
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads a single digit with a zero: 5 gives "05" and 14 gives "14".
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Each line of the text is a paragraph, packed greedily with words measured in the current font. A
// word wider than `width` still gets a line of its own, and an empty paragraph gives an empty
// line.
std::vector<std::string> WrapToWidth(const std::string& text, int width) {
  std::vector<std::string> lines;
  auto font = platform::GetFont();
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && platform::TextWidth(font, candidate) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

[[noreturn]] void ExitProgram(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  platform::ShowSystemCursor(true);
  platform::Shutdown();
  std::exit(status);
}

bool WriteErrorLog(const std::string& folder, const std::string& text) {
  auto now = platform::NowLocal();
  // Three lines: "Date: 05 Jun 2024", "Time: HH:MM:SS", then the text itself.
  std::string log = "Date: " + Two(now.day) + " " + kMonths[(now.month + 11) % 12] + " " + std::to_string(now.year) +
                    "\n" + "Time: " + Two(now.hour) + ":" + Two(now.minute) + ":" + Two(now.second) + "\n" + text +
                    "\n";
  return platform::WriteFileAtomic(folder + "ErrorLog.txt", log);
}

void ErrorBox(const std::string& text, int width, int height) {
  if (platform::IsHeadless()) {
    // A headless run prints the message and returns without waiting.
    std::fprintf(stderr, "glimmer: %s\n", text.c_str());   // nobody to press a key
    return;
  }
  if (!platform::DisplayOpen()) {
    // Before the window exists the system's box shows it (it falls back to
    // standard error where there is no desktop).
    platform::MessageBox("Glimmer", text, true);
    return;
  }
  std::fprintf(stderr, "glimmer: %s\n", text.c_str());
  platform::ResetState();
  platform::SetFont(platform::DefaultFont());
  // Leaves 20 pixels of the box's width unused by text. The default font is set just above,
  // because WrapToWidth measures with whatever font is current.
  const auto lines = WrapToWidth(text, width - 20);
  // Drops keys pressed before the box appeared, so they cannot close it unread.
  FlushInput();
  const float bx = static_cast<float>((ScreenWidth - width) / 2);
  const float by = static_cast<float>((ScreenHeight - height) / 2);
  const int lineHeight = platform::FontHeight(platform::GetFont());
  auto buttonDown = [] {
    if (!Game || !Game->Mouse) return false;
    Game->Mouse->Update();
    return Game->Mouse->mb != 0;
  };
  // Passes on whether a button was already held when the box opened, so that press does not
  // dismiss it.
  TErrorBoxCloser closer(buttonDown());
  for (;;) {
    const bool keyHit = AnyKeyHit() != 0;
    if (closer.ShouldClose(keyHit, buttonDown())) break;
    platform::BeginFrame();
    platform::SetColor(0, 0, 0);
    // A black shadow 4 pixels down and right of the box, then the grey box, then the
    // light-coloured call with false.
    platform::DrawRect(bx + 4, by + 4, static_cast<float>(width), static_cast<float>(height));
    platform::SetColor(150, 150, 150);
    platform::DrawRect(bx, by, static_cast<float>(width), static_cast<float>(height));
    platform::SetColor(220, 220, 200);
    platform::DrawRect(bx, by, static_cast<float>(width), static_cast<float>(height), false);
    platform::SetColor(0, 220, 220);
    float y = by + 10;
    for (const auto& line : lines) {
      // Each line is centred on the box's width.
      platform::DrawText(line, bx + (static_cast<float>(width) - static_cast<float>(platform::TextWidth(platform::GetFont(), line))) / 2, y);
      y += static_cast<float>(lineHeight);
    }
    const std::string press = "<press any key>";
    platform::SetColor(0, 220, 0);
    platform::DrawText(press, bx + (static_cast<float>(width) - static_cast<float>(platform::TextWidth(platform::GetFont(), press))) / 2,
                       by + static_cast<float>(height) - 10 - static_cast<float>(lineHeight));
    platform::Present(1);
    // Sleeps 10 ms each frame, so the loop does not spin the processor while it waits.
    platform::SleepMs(10);
  }
  platform::SetColor(255, 255, 255);
  // Flushes again, so the key that closed the box does not reach the game.
  FlushInput();
}

// With graphics up, input is switched to polling for the box's loop and back to events afterwards;
// a fatal error exits after the log is written. Without graphics, the program always exits,
// whatever `fatal` says.
void ReportError(const std::string& text, int fatal) {
  // An empty folder makes the log a bare "ErrorLog.txt", relative to the current folder.
  const std::string folder = (Game && !Game->SubPath.empty()) ? Game->SubPath : std::string();
  if (GraphicsReady == 1) {
    UsePolledInput();
    ErrorBox(text, 600, 100);
  } else {
    platform::MessageBox("Glimmer", text, true);
    WriteErrorLog(folder, text);
    ExitProgram(1);
  }
  WriteErrorLog(folder, text);
  if (fatal) ExitProgram(1);
  UseEventInput();
}

void ReportWarning(const std::string& text) {
  std::fprintf(stderr, "glimmer: %s\n", text.c_str());
  WriteErrorLog((Game && !Game->SubPath.empty()) ? Game->SubPath : std::string(), text);
}

std::string PictureLoadError(const std::string& what, const std::string& path) {
  std::string text = "Error loading " + what + " " + path;
  // A picture named by an entry the manifest lacks (or leaves empty) comes
  // here as a bare folder or a bare extension: say so, or the message names
  // nothing the modder could look for.
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find('.');
  // "data/graphics/" leaves an empty name, "data/graphics/.png" has its dot first, and an existing
  // folder path is caught by FolderExists.
  if (name.empty() || dot == 0 || platform::FolderExists(path))
    text += " (no file name: an entry of the resource manifest settings.xml is missing or empty)";
  return text;
}

platform::TexturePtr LoadImageOrFail(const std::string& path, int flags) {
  auto t = platform::LoadTexture(path, flags);
  // A fatal ReportError exits in both of its branches, so a return here always carries a loaded
  // texture.
  if (!t) ReportError(PictureLoadError("bitmap", path), 1);
  return t;
}

platform::TexturePtr LoadAnimImageOrFail(const std::string& path, int cellW, int cellH, int first, int count,
                                         int flags) {
  auto t = platform::LoadAnimTexture(path, cellW, cellH, first, count, flags);
  if (!t) ReportError(PictureLoadError("anim bitmap", path), 1);
  return t;
}

std::string ReadFileOrFail(const std::string& path) {
  auto text = platform::ReadFile(path);
  if (!text) ReportError("Error loading file " + path, 1);
  // The empty-string fallback only keeps the expression well formed when there is no text.
  return text ? *text : std::string();
}
