#pragma once
// The loading bar: a picture revealed from the left one step at a time.
#include "platform/Draw.h"

class TLoadingBar {
 public:
  int Mode = 0;   // 0 drawn rectangle, 1 empty picture under the bar, 2 bar picture only
  platform::TexturePtr Image, EmptyImage, FinalImage;
  int x = 0, y = 0, w = 0, h = 0;
  float Position = 0;
  float Steps = 0;
  float StepSize = 0;
  int CurrentStep = 0;
  int Finished = 0;
  int BgR = 50, BgG = 50, BgB = 50;
  int BorderR = 0, BorderG = 0, BorderB = 0;
  int DrawEmptyUnderFinal = 0;

  void Init(const platform::TexturePtr& image, const platform::TexturePtr& empty, const platform::TexturePtr& final);
  void Centre(int top);
  void SetSteps(int n);
  void SetBackgroundColour(int r, int g, int b) { BgR = r; BgG = g; BgB = b; }
  void SetBorderColour(int r, int g, int b) { BorderR = r; BorderG = g; BorderB = b; }
  void Progress();
  int Draw();
};
