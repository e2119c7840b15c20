#pragma once
// The pictures gameplay draws with. The level set-up fills them (from the
// image bank where the start-up put them there, else from the files the
// manifest names); a picture that is missing stays empty and draws nothing,
// which is how the rule tests and tools run.
#include <string>

#include "gfx/GameImage.h"
#include "platform/Draw.h"

struct GameplayImageSet {
  platform::TexturePtr tileset;      // the season's 400 tiles of 48 x 48
  platform::TexturePtr playerSheet;  // 32 frames: West, East, North, South rows of eight
  platform::TexturePtr playerWave;   // the start animation, 10 frames
  platform::TexturePtr glimmer;      // 90 frames: ten kinds of nine
  platform::TexturePtr fire;         // 4 frames
  platform::TexturePtr shimmer;      // 8 frames
  platform::TexturePtr arrows[4];    // steering previews: North, South, West, East
};

extern GameplayImageSet GameplayImages;

// An image of the image bank by name, or none (no report when it is missing).
TGameImagePtr FindBankImage(const std::string& name);
platform::TexturePtr FindBankTexture(const std::string& name);
