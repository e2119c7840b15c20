#pragma once
// Pictures that carry words, one copy per language under
// "data/localize/<language folder>/".
#include <string>

#include "platform/Draw.h"

// The current language's copy of `file` ("smallmenu.png"), white masked,
// top-left handle. A language that lacks the picture gets the English one,
// with one warning in the error log per file, so that a half-translated
// install still runs; a picture missing from English too ends the program.
platform::TexturePtr LoadLocalizedPicture(const std::string& file);
