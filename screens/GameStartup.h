#pragma once
// The game's own start-up steps, run by the main routine in this order:
// before the display exists, the splash pictures, then loading every sound
// and picture behind the loading screen.
#include "core/Screen.h"

struct StartupTimes {
  double beforeDisplayMs = 0;
  double loadingMs = 0;
};

// Manifest, level list, language, image and sound banks, fonts. Any missing
// file is fatal with its message.
void GameSetupBeforeDisplay();
// The studio logo (when the manifest asks for it) and the game's logo.
void GameShowSplashes();
// Loads everything behind the loading screen, the title screen last (when
// the game has made its screens); ends with the loading screen current,
// `next` as its destination and the title music playing.
void GameLoadResources(TScreen* next);
// Number of loading steps the bar shows (the loading advances it more often).
inline constexpr int kLoadingBarSteps = 50;
