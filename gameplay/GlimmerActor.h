#pragma once
// The sparkle of a glimmer the player has just taken: nine frames of its
// kind's row, then it leaves the actor list.
//
// The class is named Glimmer; where the game object's function Glimmer()
// (readers/Glimmer.h) is visible too, name the type as `class Glimmer` or
// through GlimmerPtr.
#include <memory>

#include "gameplay/AnimatedStationaryObject.h"

class Glimmer : public AnimatedStationaryObject {
 public:
  int iGlimmerTile = 0;   // kind 0..9

  // Plays the glimmer's note (soundValue 201..205 "SE01".."SE05", 221..225
  // "SE06".."SE10"); kindValue is the glimmer tile value.
  static std::shared_ptr<Glimmer> CreateWType(platform::TexturePtr image, float px, float py, int kindValue,
                                              int speed, int soundValue);
  void UpdatePosition() override;
};

using GlimmerPtr = std::shared_ptr<class Glimmer>;

// The note a glimmer value plays, "" for none.
const char* GlimmerNote(int value);
