/*
 * Blocking fade loops. Init stores the length, picture and channel and restarts the clock. FadeDo
 * and WaitForTime then read platform::Millis each frame, update Ratio and the optional scrolling
 * Background, and draw until the time runs out or PlayerPressed sees new input. Ratio sets both
 * the picture's alpha and the channel's volume, scaled by the game's sound volume. FadeDo does not
 * restart the clock itself, so Init or Reset must come first, or a stale Elapsed past Length ends
 * it at once.
 */
#include "core/Fade.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Gamepad.h"

void TFade::Init(float length, const platform::TexturePtr& image, const platform::ChannelRef& channel) {
  Length = length;
  Image = image;
  Channel = channel;
  Reset();
}

void TFade::Reset() {
  StartTime = LastTime = static_cast<float>(platform::Millis());
  Elapsed = 0;
}

void TFade::CentreImage() {
  if (!Image) return;
  const auto& info = platform::Info(Image);
  // Integer centring, so an odd margin loses half a pixel.
  X = (ScreenWidth - info.frameW) / 2;
  Y = (ScreenHeight - info.frameH) / 2;
}

bool TFade::PlayerPressed() {
  bool pressed = AnyKeyHit() != 0;
  const uint32_t pads = platform::PadButtonPresses();
  // Any change in the controller's press bits counts as a press, and the new bits become the
  // reference for the next call.
  pressed = pressed || pads != padPresses_;
  padPresses_ = pads;
  if (Game && Game->Mouse) {
    const int before = Game->Mouse->mb;
    Game->Mouse->Update();
    // Only a button going from up to down counts, so a button held from before does not cut the
    // fade.
    pressed = pressed || (Game->Mouse->mb != 0 && before == 0);
  }
  return pressed;
}

int TFade::FadeDo(int out) {
  Out = out;
  FlushInput();
  // Takes the reference after flushing, so earlier controller presses are ignored.
  padPresses_ = platform::PadButtonPresses();
  while (Elapsed <= Length) {
    if (PlayerPressed()) {
      platform::ResetState();
      FlushInput();
      return -1;
    }
    const float now = static_cast<float>(platform::Millis());
    Elapsed = now - StartTime;
    // A length of 0 shows the picture at full ratio at once. With Length 1000 and 250 ms gone,
    // Ratio is 0.25, or 0.75 when fading out.
    Ratio = Length > 0 ? std::clamp(Elapsed / Length, 0.0f, 1.0f) : 1.0f;
    if (out == 1) Ratio = 1.0f - Ratio;
    if (Background) MoveBackground(now, Elapsed);
    Draw();
  }
  platform::ResetState();
  return 1;
}

int TFade::WaitForTime(float ms) {
  Out = -1;
  Reset();
  padPresses_ = platform::PadButtonPresses();
  Ratio = 1;
  while (Elapsed <= ms) {
    const float now = static_cast<float>(platform::Millis());
    Elapsed = now - StartTime;
    // Unlike FadeDo, a cut here neither flushes input nor resets drawing state.
    if (PlayerPressed()) return -1;
    if (Background) MoveBackground(now, Elapsed);
    Draw();
  }
  return 0;
}

void TFade::MoveBackground(float now, float elapsed) {
  const float seconds = (now - LastTime) / 1000.0f;
  BackgroundX += seconds * BackgroundXSpeed;
  BackgroundY += seconds * BackgroundYSpeed;
  BackgroundZoom += seconds * BackgroundZoomSpeed;
  const float fadeTime = BackgroundFadeTime > 0 ? BackgroundFadeTime : 1.0f;
  if (Out == -1) BackgroundAlpha = 1;
  else if (Out == 0) BackgroundAlpha = std::min(1.0f, elapsed / fadeTime);
  else BackgroundAlpha = std::max(0.0f, 1.0f - (elapsed - (Length - BackgroundFadeTime)) / fadeTime);
  LastTime = now;
}

void TFade::Draw() {
  platform::BeginFrame();
  platform::SetClearColor(0, 0, 0);
  platform::Clear();
  if (Background) {
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetScale(BackgroundZoom, BackgroundZoom);
    platform::SetAlpha(BackgroundAlpha);
    // The offset is scaled with the zoom, so the picture's origin stays tied to the scroll
    // position.
    platform::DrawImage(Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom);
    platform::SetScale(1, 1);
  }
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetAlpha(Ratio);
  if (Image) platform::DrawImage(Image, static_cast<float>(X), static_cast<float>(Y));
  platform::SetAlpha(1);
  // Full ratio plays at the game's SoundVolume percent, and ratio 0 plays silent.
  if (Channel && Game) Channel->SetVolume(Ratio * static_cast<float>(Game->SoundVolume) / 100.0f);
  platform::AudioUpdate();
  FlipScreen();
}

void TFade::Full() {
  Ratio = 1;
  Draw();
}

void TFade::Zero() {
  Ratio = 0;
  Draw();
}
