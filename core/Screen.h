#pragma once
// A screen: the one object whose logic runs every tick and which is drawn
// every frame. Screens are created once and entered many times: Load and
// Start on every entry (unless StopInit), Kill on every exit (unless StopKill).
#include <memory>
#include <string>

#include "core/ScreenPart.h"
#include "platform/Draw.h"

class TScreen {
 public:
  virtual ~TScreen() = default;

  platform::TexturePtr Image;   // full-screen background, drawn opaque
  TScreenPartPtr Header;        // optional heading over the background
  std::string Ext = ".png";     // appended by HeaderLoad
  TScreenPartPtr Menu;          // optional menu of buttons
  std::string name;
  int StopKill = 0;
  int StopInit = 0;
  TScreen* Destination = nullptr;

  virtual void ImageLoad(const std::string& file, int flags);
  // Header = the picture ImagePath + file + Ext at (x, y), top-left handle.
  virtual void HeaderLoad(const std::string& file, float x, float y);
  virtual void PreStart();
  virtual void ResetStops() { StopKill = StopInit = 0; }
  virtual void Load() {}
  virtual void Start();
  virtual void CoreStart();
  virtual void PostFadeIn() {}
  // Releases the background, the heading and the menu.
  virtual void Kill();
  // Runs the menu, if there is one.
  virtual void Logic();
  // Background (opaque), heading, menu.
  virtual void Draw();
  // The background picture, opaque; a screen that covers most of it with
  // opaque pictures of its own may draw only what stays in view.
  virtual void DrawBackground();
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
