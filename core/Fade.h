#pragma once
// A blocking fade of one centred picture, for the splash pictures: nothing
// else runs while it works, and times are in milliseconds of the clock. Any
// key or mouse button cuts it short.
#include "platform/Audio.h"
#include "platform/Draw.h"

class TFade {
 public:
  platform::ChannelRef Channel;   // faded with the sound volume
  platform::TexturePtr Image;
  int X = 0, Y = 0;
  float Length = 0;
  float StartTime = 0;
  float Elapsed = 0;
  float Ratio = 0;
  float LastTime = 0;
  platform::TexturePtr Background;
  float BackgroundX = 0, BackgroundY = 0;
  float BackgroundZoom = 1.0f;
  float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0;
  float BackgroundFadeTime = 0;
  float BackgroundAlpha = 0;
  int Out = 0;   // -1 holding, 0 fading in, 1 fading out

  void Init(float length, const platform::TexturePtr& image, const platform::ChannelRef& channel);
  void Reset();
  void CentreImage();
  // Returns 1 when the fade ran to its end, -1 when cut short.
  int FadeDo(int out);
  void MoveBackground(float now, float elapsed);
  // Holds the picture for `ms`; 0 when the time is up, -1 when cut short.
  int WaitForTime(float ms);
  void Draw();
  void Full();
  void Zero();

 private:
  // A key, a mouse button or a controller button pressed since the last call.
  bool PlayerPressed();
  uint32_t padPresses_ = 0;
};
