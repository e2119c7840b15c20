#pragma once
// One full-screen picture faded in, held and faded out, before the game
// loads. Any key or click skips it.
#include <string>

#include "core/Fade.h"
#include "platform/Audio.h"

class TSplashScreen {
 public:
  platform::TexturePtr Image;
  platform::SampleRef Sample;
  int Sound = 1;
  float SampleRate = 1.0f;
  int FadeSound = 0;
  platform::ChannelRef Channel;
  TFade fade;
  float TimeIn = 2000, TimeFull = 1000, TimeOut = 2000;
  int OriginalPolledInputState = 0;
  platform::TexturePtr background;
  float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0, BackgroundFadeTime = 0;

  void Init(const std::string& image, const std::string& sound, int soundOn, int fadeSound);
  void InitTimes(float timeIn, float timeFull, float timeOut);
  // 0 when it ran to its end, -1 when the player cut it short.
  int DoSplash();
  void CleanUp();
};

// The studio splash: data/ziruvelogo<number>.png (or .jpg), without sound;
// non-zero times replace the default ones.
int ZiruveSplash(float timeIn, float timeFull, float timeOut, int number);
// A splash of the given picture and sound with the default times.
int ShowSplash(const std::string& image, const std::string& sound, int soundOn, int fadeSound);
