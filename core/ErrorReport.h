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
// Writes the three-line error log (date, time, text); false when it cannot.
bool WriteErrorLog(const std::string& folder, const std::string& text);

// Load-or-stop wrappers for packaged files.
platform::TexturePtr LoadImageOrFail(const std::string& path, int flags);
platform::TexturePtr LoadAnimImageOrFail(const std::string& path, int cellW, int cellH, int first, int count,
                                         int flags);
std::string ReadFileOrFail(const std::string& path);

// Ends the process; runs the platform's clean-up first.
[[noreturn]] void ExitProgram(int status);
