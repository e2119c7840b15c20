#pragma once
// The screen shown while resources load: a background, the loading bar and
// a message picture; once the bar is full a click moves on.
#include <functional>

#include "core/LoadingBar.h"
#include "core/Screen.h"

class TLoadingScreen : public TScreen {
 public:
  TLoadingBar LoadingBar;
  int Finished = 0;
  platform::TexturePtr LoadingTextImage;
  int LoadingX = 0, LoadingY = 0;
  int DrawLoadingTextImage2 = 0;
  platform::TexturePtr LoadingTextImage2;
  std::function<int()> CustomDrawFunction;   // empty: none
  std::function<int()> CustomKillFunction;

  virtual void SetSteps(int n) { LoadingBar.SetSteps(n); }
  virtual void Progress();
  // Shows the loading message outside the normal frame (mode 1: only while
  // music is on; any mode other than 0 clears first and flips).
  virtual void DrawLoading(int mode);
  void Kill() override;
};
