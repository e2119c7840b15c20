/*
 * Shows one splash picture and blocks until it is done. Init loads the picture and an optional
 * sound and switches to polled input. DoSplash itself runs the fade in, the hold and the fade out,
 * then calls CleanUp, which stops the sound, puts input back as it was and frees the picture and
 * sound. ZiruveSplash and ShowSplash wrap these calls for one-off use.
 */
#include "screens/SplashScreen.h"

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/GameSound.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Display.h"
#include "platform/Files.h"

void TSplashScreen::Init(const std::string& image, const std::string& sound, int soundOn, int fadeSound) {
  Image = LoadImageOrFail(Game->DataFile(image), 0);
  platform::PrecacheTexture(Image);
  // The sound is loaded with flag 1 only when its volume will be faded along with the picture.
  if (!sound.empty()) Sample = LoadSoundOrFail(Game->DataFile(sound), fadeSound == 1 ? 1 : 0);
  Sound = soundOn;
  FadeSound = fadeSound;
  FlushInput();
  // The earlier input mode is remembered, so CleanUp goes back to event input only if that was the
  // mode before.
  OriginalPolledInputState = PolledInput;
  UsePolledInput();
}

void TSplashScreen::InitTimes(float timeIn, float timeFull, float timeOut) {
  TimeIn = timeIn;
  TimeFull = timeFull;
  TimeOut = timeOut;
}

int TSplashScreen::DoSplash() {
  platform::BeginFrame();
  platform::SetClearColor(0, 0, 0);
  platform::Clear();
  FlipScreen();
  // A fading sound starts silent at SampleRate and the fade raises it; any other sound plays at
  // full volume from the start.
  if (Sound && Sample) {
    Channel = platform::AllocChannel();
    Channel->Cue(Sample);
    if (FadeSound == 1) {
      Channel->SetRate(SampleRate);
      Channel->SetVolume(0);
    } else {
      Channel->SetVolume(1);
    }
    Channel->Resume();
  }
  // The background and its motion are handed to the fade only when a background is set.
  if (background) {
    fade.Background = background;
    fade.BackgroundXSpeed = BackgroundXSpeed;
    fade.BackgroundYSpeed = BackgroundYSpeed;
    fade.BackgroundZoomSpeed = BackgroundZoomSpeed;
    fade.BackgroundFadeTime = BackgroundFadeTime;
  }
  // The fade drives the channel's volume only for a fading sound.
  fade.Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
  fade.CentreImage();
  int result = 0;
  // A -1 from any stage means the player skipped; the || skips the hold when the fade in was cut
  // short.
  if (fade.FadeDo(0) == -1 || fade.WaitForTime(TimeFull) == -1) {
    result = -1;
  } else {
    // The same fade object is reset and given the fade-out length before it runs in reverse.
    fade.Reset();
    fade.Length = TimeOut;
    if (fade.FadeDo(1) == -1) result = -1;
    else fade.Zero();
  }
  // CleanUp runs whether the splash finished or was skipped.
  platform::ResetState();
  CleanUp();
  return result;
}

void TSplashScreen::CleanUp() {
  if (Sound && Channel) Channel->Stop();
  platform::ResetState();
  FlushInput();
  if (OriginalPolledInputState == 0) UseEventInput();
  FlushInput();
  Image.reset();
  Sample.reset();
}

int ZiruveSplash(float timeIn, float timeFull, float timeOut, int number) {
  const std::string stem = "data/ziruvelogo" + (number != 0 ? std::to_string(number) : std::string());
  std::string file = stem + ".png";
  // The .png is preferred and the .jpg is used when it is absent; number 0 adds no digits to the
  // name.
  if (!platform::FileExists(Game->DataFile(file))) file = stem + ".jpg";
  TSplashScreen splash;
  splash.Init(file, "", 1, 0);
  // A time of 0 keeps the default: 2000, 1000 and 2000 for in, hold and out.
  if (timeIn != 0) splash.TimeIn = timeIn;
  if (timeFull != 0) splash.TimeFull = timeFull;
  if (timeOut != 0) splash.TimeOut = timeOut;
  return splash.DoSplash();
}

int ShowSplash(const std::string& image, const std::string& sound, int soundOn, int fadeSound) {
  TSplashScreen splash;
  splash.Init(image, sound, soundOn, fadeSound);
  return splash.DoSplash();
}
