/*
 * Draws a loading bar whose filled part is the left slice of Image, Position pixels wide. Init
 * takes the pictures and the bar's size, and SetSteps divides the width into steps. Each Progress
 * call advances one step until Finished, when FinalImage, if any, replaces the bar.
 */
#include "core/LoadingBar.h"

#include "core/Globals.h"

void TLoadingBar::Init(const platform::TexturePtr& image, const platform::TexturePtr& empty,
                       const platform::TexturePtr& final) {
  Image = image;
  EmptyImage = empty;
  FinalImage = final;
  for (const auto& picture : {Image, EmptyImage, FinalImage})
    if (picture) platform::SetHandle(picture, 0, 0);
  x = y = 0;
  w = Image ? platform::Info(Image).frameW : 0;
  h = Image ? platform::Info(Image).frameH : 0;
  Position = Steps = StepSize = 0;
  CurrentStep = Finished = 0;
}

void TLoadingBar::Centre(int top) {
  x = (ScreenWidth - w) / 2;
  y = top;
}

void TLoadingBar::SetSteps(int n) {
  Steps = static_cast<float>(n);
  // A width of 300 with 4 steps gives 75 pixels per step; 0 or fewer steps make one step fill the
  // whole width.
  StepSize = n > 0 ? static_cast<float>(w) / static_cast<float>(n) : static_cast<float>(w);
}

void TLoadingBar::Progress() {
  ++CurrentStep;
  Position = static_cast<float>(CurrentStep) * StepSize;
  // Extra Progress calls keep the bar at full width.
  if (Position > static_cast<float>(w)) Position = static_cast<float>(w);
  if (static_cast<float>(CurrentStep) >= Steps) Finished = 1;
}

int TLoadingBar::Draw() {
  // Mode 1 without Image draws nothing and returns 0.
  if (Mode == 1 && !Image) return 0;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (Finished && FinalImage) {
    platform::SetBlend(platform::Blend::Alpha);
    if (DrawEmptyUnderFinal && EmptyImage) platform::DrawImage(EmptyImage, fx, fy);
    platform::DrawImage(FinalImage, fx, fy);
    return 1;
  }
  if (Mode == 0) {
    platform::SetBlend(platform::Blend::Solid);
    platform::SetColor(BgR, BgG, BgB);
    platform::DrawRect(fx, fy, static_cast<float>(w), static_cast<float>(h));
    platform::SetColor(BorderR, BorderG, BorderB);
    platform::DrawRect(fx, fy, static_cast<float>(w), static_cast<float>(h), false);
    platform::SetColor(255, 255, 255);
  } else {
    platform::SetBlend(platform::Blend::Alpha);
    if (Mode == 1 && EmptyImage) platform::DrawImage(EmptyImage, fx, fy);
  }
  if (Image && Position > 0) platform::DrawImageRect(Image, fx, fy, 0, 0, Position, static_cast<float>(h));
  platform::SetBlend(platform::Blend::Alpha);
  return 1;
}
