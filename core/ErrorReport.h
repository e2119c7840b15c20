#pragma once
// Error reporting: the game's own error box once the display exists, a
// system message box before that, and "ErrorLog.txt" in the shared data
// folder. A fatal error ends the program with exit status 1.
#include <string>

#include "platform/Draw.h"

void ReportError(const std::string& text, int fatal);
// Something the game works around: the text goes to standard error and to
// "ErrorLog.txt", and the game carries on without a box.
void ReportWarning(const std::string& text);
void ErrorBox(const std::string& text, int width, int height);

// The error box closes on a key pressed or a mouse button pressed while it
// is up: a button still held from the click that raised the error must be
// let go first, or the message would vanish before it is read.
class TErrorBoxCloser {
 public:
  explicit TErrorBoxCloser(bool buttonHeldAtStart) : waitForRelease_(buttonHeldAtStart) {}
  bool ShouldClose(bool keyHit, bool buttonDown) {
    if (keyHit) return true;
    if (!buttonDown) {
      waitForRelease_ = false;
      return false;
    }
    return !waitForRelease_;
  }

 private:
  bool waitForRelease_;
};
// Writes the three-line error log (date, time, text); false when it cannot.
bool WriteErrorLog(const std::string& folder, const std::string& text);

// "Error loading <what> <path>", with a word on a path that names no file
// (a manifest entry missing or empty).
std::string PictureLoadError(const std::string& what, const std::string& path);
// Load-or-stop wrappers for packaged files.
platform::TexturePtr LoadImageOrFail(const std::string& path, int flags);
platform::TexturePtr LoadAnimImageOrFail(const std::string& path, int cellW, int cellH, int first, int count,
                                         int flags);
std::string ReadFileOrFail(const std::string& path);

// Ends the process; runs the platform's clean-up first.
[[noreturn]] void ExitProgram(int status);
