#pragma once
// A screen: the one object whose logic runs every tick and which is drawn
// every frame. Screens are created once and entered many times: Load and
// Start on every entry (unless StopInit), Kill on every exit (unless StopKill).
#include <memory>
#include <string>

#include "platform/Draw.h"

class TScreen {
 public:
  virtual ~TScreen() = default;

  platform::TexturePtr Image;   // full-screen background, drawn opaque
  std::string Ext = ".png";
  std::string name;
  int StopKill = 0;
  int StopInit = 0;
  TScreen* Destination = nullptr;

  virtual void ImageLoad(const std::string& file, int flags);
  virtual void PreStart();
  virtual void ResetStops() { StopKill = StopInit = 0; }
  virtual void Load() {}
  virtual void Start();
  virtual void CoreStart();
  virtual void PostFadeIn() {}
  virtual void Kill();
  virtual void Logic() {}
  virtual void Draw();
  // Chooses where Escape leads (sets Game->DestinationTScreen); returns the
  // fade length in milliseconds, 0 for the default.
  virtual int SetEscDestination();
  virtual void SpecificKeys() {}

 private:
  // What ImageLoad read last, so that the same picture is not read again.
  std::weak_ptr<platform::Texture> imageRead_;
  std::string imageFile_;
  int imageFlags_ = 0;
};

// Making this the destination ends the program when the fade out completes.
class TExitScreen : public TScreen {};
