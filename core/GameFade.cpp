/*
 * Runs the screen fade in and out, one step per logic tick. Init starts a fade only when none is
 * running, with the length given in ticks. Manage advances Counter by Delta, recomputes Ratio and
 * applies it to the music, speech and second channels. It finishes at the end of the length, or at
 * once on a key or click. Draw darkens the screen by 1 - Ratio, and GetDone reports a finished
 * fade once.
 */
#include "core/GameFade.h"

#include <algorithm>

#include "core/ChannelArray.h"
#include "core/Game.h"
#include "core/GameChannel.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Display.h"
#include "platform/Draw.h"

int TGameFade::Init(int lengthMs, int out, int channel, int allowAnim, float startCounter) {
  // Returns 0 and changes nothing while a fade is running.
  if (Active) return 0;
  Length = static_cast<int>(Game->CalcAnimLength(static_cast<float>(lengthMs)));
  Counter = startCounter;
  Active = 1;
  Out = out;
  FlushInput();
  Done = 0;
  Channel = channel;
  Channel2.reset();
  AllowAnim = allowAnim;
  FadeInAborted = 0;
  FadeCounterBeforeAbort = 0;
  SetToFullOnAbort = 1;
  AbortKey = -1;
  if (out) Game->FadeMusic = 1;
  Ratio = out ? 1.0f : 0.0f;
  if (startCounter > 0) CalcRatio();
  // With fades off in the settings, or turned off for this one fade, the fade finishes at once but
  // its end-of-fade effects still run.
  if (Game->Fade == 0 || Game->NoFade == 1) Finish();
  return 1;
}

void TGameFade::CalcRatio() {
  // For example Length 30 and Counter 15 give 0.5; a zero Length gives 1, which becomes 0 for a
  // fade out.
  Ratio = Length > 0 ? std::clamp(Counter / static_cast<float>(Length), 0.0f, 1.0f) : 1.0f;
  if (Out) Ratio = 1.0f - Ratio;
}

void TGameFade::FadeChannels() {
  if (Channel == MusicChannel) Game->FadeMusicChannel(Ratio);
  if (Channel2 && Channel2->Channel) Channel2->Channel->SetVolume(Ratio * static_cast<float>(Game->SoundVolume) / 100.0f);
  Game->FadeSpeechChannel(Ratio);
}

void TGameFade::Finish() {
  Active = 0;
  Done = 1;
  FinishedThisTick = 1;
  if (Out) {
    Ratio = 0;
  } else {
    if (SetToFullOnAbort) Ratio = 1;
    if (FadeInAborted) FadeCounterBeforeAbort = Counter;
  }
  FadeChannels();
  if (Channel2) {
    if (Channel2IsGameChannelArray == 1 && Game->Channels) Game->Channels->StopGameChannel(Channel2);
    else if (Channel2->Channel) Channel2->Channel->Stop();
  }
  Game->SpeechStop();
  // After a fade out the black frame is presented at once.
  if (Out && Game->Fade == 1 && Game->NoFade == 0) {
    // Show the black frame at once.
    platform::BeginFrame();
    platform::SetClearColor(0, 0, 0);
    platform::Clear();
    if (Game->FadeMouse == 0 && Game->Mouse) Game->Mouse->Draw();
    platform::Present(1);
  } else if (!Out && Game->CurrentTScreen) {
    Game->CurrentTScreen->PostFadeIn();
  }
  // NoFade covers one fade only and is cleared here.
  Game->NoFade = 0;
  FlushInput();
}

int TGameFade::Manage() {
  if (!Active) return 0;
  const int key = FirstKeyHit();
  const bool click = Game->Mouse && Game->Mouse->GetMh(1) > 0;
  // A key or a click ends the fade at once and returns -1; only an aborted fade in records the
  // abort and its key.
  if (key >= 0 || click) {
    if (!Out) {
      FadeInAborted = 1;
      AbortKey = key >= 0 ? key : -1;
    }
    Finish();
    return -1;
  }
  Counter += Delta;
  CalcRatio();
  FadeChannels();
  if (Counter >= static_cast<float>(Length)) {
    Finish();
    return 1;
  }
  return 0;
}

void TGameFade::Draw() {
  if (!Active) return;
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(1.0f - Ratio);
  platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);
}

int TGameFade::GetDone() {
  // Reports a finished fade once: the flag is cleared as it is read.
  if (!Done) return 0;
  Done = 0;
  return 1;
}
