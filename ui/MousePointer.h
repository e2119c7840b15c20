#pragma once
// The game's own mouse pointer: the button state of TMouseState plus the
// pointer picture, an optional second picture under it and a sparkle trail.
#include <functional>
#include <memory>
#include <string>

#include "core/MouseState.h"
#include "gfx/Particle.h"
#include "platform/Draw.h"

class TMousePointer : public TMouseState {
 public:
  platform::TexturePtr Image;
  std::string Ext = ".png";
  platform::TexturePtr Image2;
  int Image2Frame = 0;
  int Image2xoff = 0, Image2yoff = 0;
  float Image2Scale = 1.0f;
  int w = 0, h = 0;
  int offsetx = 0, offsety = 0;   // hot spot within the picture
  std::function<void(TMousePointer&)> ParticleFunc;   // called every tick while active
  std::shared_ptr<TParticleList> ParticleList = std::make_shared<TParticleList>();
  float SparkleCounter = 0;
  int SparkleLength = 15;

  void Off() override;
  // Loads the game's ImagePath + file + Ext (fatal when missing), handle at the hot spot.
  virtual void Load(const std::string& file);
  virtual void CalcSize();
  int Manage() override;
  void Draw() override;
};

// The pointer's sparkle trail: every SparkleLength ticks one small tinted
// "particle1" sparkle near the pointer that drifts, spins, falls slowly and
// fades out over a second. Install it as the pointer's ParticleFunc.
void PointerSparkles(TMousePointer& pointer);
