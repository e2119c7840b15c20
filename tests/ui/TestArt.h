#pragma once
// Plain pictures made by the tests, for the framework's image buttons and
// dialogs (the game itself uses only localised buttons there).
#include <string>

namespace uitest {
// Writes folder + name + ".png": w x h of one colour.
void WriteBlock(const std::string& folder, const std::string& name, int w, int h, int r, int g, int b);
// The framework dialogs' buttons OK, Yes, No, Cancel with their "MO" faces.
void WriteDialogButtons(const std::string& folder);
}  // namespace uitest
