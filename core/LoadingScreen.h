#pragma once
// The screen shown while resources load: a background, the loading bar and
// a message picture; once the bar is full a click moves on.
#include <functional>
#include <string>

#include "core/LoadingBar.h"
#include "core/Screen.h"

class TLoadingScreen : public TScreen {
 public:
  TLoadingBar LoadingBar;
  // Shown once loading has ended; a click on it moves on. Without one, a
  // click anywhere does.
  TScreenPartPtr ClickHereButton;
  int Finished = 0;
  platform::TexturePtr LoadingTextImage;
  int LoadingX = 0, LoadingY = 0;
  int DrawLoadingTextImage2 = 0;
  platform::TexturePtr LoadingTextImage2;
  std::function<int()> CustomDrawFunction;   // empty: none
  std::function<int()> CustomKillFunction;

  // Pictures from the image folder: the background, the bar (with optional
  // "empty." and "final." variants beside it; "" for the drawn bar) and the
  // message picture, centred. A missing background, bar or message is fatal.
  virtual void SpecialLoad(const std::string& background, const std::string& bar, const std::string& message);
  virtual void SetSteps(int n) { LoadingBar.SetSteps(n); }
  virtual void SetClickHereButton(const TScreenPartPtr& button) { ClickHereButton = button; }
  // Shows the loading message outside the normal frame (mode 1: only while
  // music is on; any mode other than 0 clears first and flips).
  virtual void DrawLoading(int mode);
  virtual void Progress();
  void Kill() override;
  // Once finished, a click (on the button when there is one) fades out
  // towards Destination.
  void Logic() override;
  // Background, heading and menu; the bar and the message while loading,
  // the button once finished.
  void Draw() override;

 protected:
  // The bar picture and its optional variants, from the image folder.
  void LoadBar(const std::string& bar);
};

// "bar.png" with "empty." inserted before the extension: "bar.empty.png".
std::string InsertBeforeExtension(const std::string& file, const std::string& insert);
