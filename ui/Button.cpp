/*
 * Implements TButton's loading, per-tick logic and drawing. Each tick, Manage advances the
 * animation and glow, decides hover from the pointer rectangle and the optional veto, and turns a
 * press or the OK key into Click. It then counts down the pressed-face timer that Draw consults
 * first when it picks a face. The sound channels are the button's own only when the game offers no
 * shared channels, and Kill releases them under the same condition. ManagePart runs Manage with or
 * without sounds and reports Clicked.
 */
#include "ui/Button.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "ui/WidgetSupport.h"

namespace {
constexpr int kEnter = 13, kSpace = 32;
}

void TButton::Init() {
  TSprite::Init();
  GetSize();
  MouseOver = 0;
  Clicked = 0;
}

void TButton::CentreX(float py) {
  // The centring is done in integer arithmetic before the cast: with a screen 800 wide and w =
  // 201, x becomes 299.
  x = static_cast<float>((ScreenWidth - w) / 2);
  y = py;
}

void TButton::Load(const std::string& file, const std::string& mouseOverFile, const std::string& mouseOverSound,
                   const std::string& clickSound, int frameW, int frameH, int frames) {
  SetName(file);
  // Kill stops these channels under the same condition.
  if (!Game || !Game->Channels) {
    ChannelMouseOver = platform::AllocChannel();
    ChannelClick = platform::AllocChannel();
  }
  // Images load before Init, so Init always runs on the loaded faces.
  LoadImages(file, mouseOverFile, frameW, frameH, frames);
  if (!mouseOverSound.empty()) SoundMouseOver = LoadWidgetSound(mouseOverSound);
  if (!clickSound.empty()) SoundClick = LoadWidgetSound(clickSound);
  Init();
}

void TButton::LoadImages(const std::string& file, const std::string& mouseOverFile, int frameW, int frameH,
                         int frames) {
  auto load = [&](const std::string& f) {
    auto picture = std::make_shared<TGameImage>();
    // More than one frame loads a strip cut into frameW by frameH frames; otherwise a single image
    // is loaded.
    if (frames > 1)
      picture->LoadAnim(GetPath(f + Ext), frameW, frameH, 0, frames, -1, 0);
    else
      picture->Load(GetPath(f + Ext), -1, 0);
    return picture;
  };
  image = load(file);
  // A frame count of 0 or less counts as 1, and Manage then skips ManageAnim.
  FramesTotal = std::max(frames, 1);
  if (!mouseOverFile.empty()) ImageMouseOver = load(mouseOverFile);
}

std::string TButton::GetPath(const std::string& file) const {
  return UseMenuPath ? ui::MenuFile(file) : ui::ImageFile(file);
}

void TButton::LoadDisabled(const std::string& file) { ImageDisabled = TGameImage::Create(GetPath(file + Ext), -1, 0); }

void TButton::LoadMouseClick(const std::string& file, float ms) {
  ImageMouseClick = TGameImage::Create(GetPath(file + Ext), -1, 0);
  // Without a Game the length is ms / 5 ticks, so 250 ms gives 50 ticks.
  MouseClickDuration = Game ? Game->CalcAnimLength(ms) : ms / 5.0f;
}

void TButton::Precache() {
  // The loop goes through pointers to the members, and any face not loaded is skipped.
  for (const auto* picture : {&image, &ImageMouseOver, &ImageDisabled, &ImageMouseClick})
    if (*picture) (*picture)->Precache();
}

void TButton::Kill() {
  if (!Game || !Game->Channels) {
    if (ChannelMouseOver) ChannelMouseOver->Stop();
    if (ChannelClick) ChannelClick->Stop();
  }
  ChannelMouseOver.reset();
  ChannelClick.reset();
}

void TButton::FixedGlowOnMOActivate() {
  // The fixed glow starts only while the pressed face is not showing.
  if (FixedGlowOnMO == 1 && MouseClickCounter == 0) SetGlow(2, GlowMax, GlowSpeed, 0, GlowMax);
}

void TButton::SetFixedGlowOnMO(float strength, float fadeSpeed, int useMO) {
  FixedGlowOnMO = 1;
  FixedGlowOnMOUseMO = useMO;
  GlowMax = strength;
  GlowSpeed = fadeSpeed;
}

void TButton::SetAutoGlow(float min, float max, float speed, int onMO) {
  SetGlow(3, max, speed, min, max);
  AutoGlowOnMO = onMO;
}

void TButton::ManageNoSound() {
  // Restoring the old value keeps a caller's own NoSound setting.
  const int old = NoSound;
  NoSound = 1;
  Manage();
  NoSound = old;
}

bool TButton::PointerInside() const {
  const TMouseState& m = ui::Pointer();
  const auto px = static_cast<float>(m.x), py = static_cast<float>(m.y);
  // The area is half-open: with x = 100 and w = 50, px = 100 is inside and px = 150 is outside.
  return x <= px && px < x + static_cast<float>(w) && y <= py && py < y + static_cast<float>(h);
}

bool TButton::OKKeyHit() const {
  if (!OKButton) return false;
  return GameKeyHit(kEnter) || (OKButtonUseSpace && GameKeyHit(kSpace));
}

void TButton::DecayClickCounter() {
  if (MouseClickCounter > 0) MouseClickCounter = std::max(0.0f, MouseClickCounter - Delta);
}

void TButton::Manage() {
  bool hovered = false;
  // A disabled button keeps taking part while ClickDisabled is 1; Active = 0 always excludes the
  // button.
  const bool takesPart = Active && (Disabled == 0 || ClickDisabled == 1);
  if (takesPart) {
    if (FramesTotal > 1) ManageAnim();
    if (GlowMode > 0) ManageGlow();
    if (PointerInside() && (!MouseOverUserFunction || MouseOverUserFunction(*this) == 0)) {
      hovered = true;
      // While the pressed face shows, entering the button neither sets MouseOver nor plays the
      // sound. The sound plays only when MouseOver changes from 0 to 1.
      if (MouseClickCounter == 0) {
        if (MouseOver == 0 && NoSound == 0) PlayMouseOver();
        MouseOver = 1;
      }
      FixedGlowOnMOActivate();
      // The press is consumed here: one press clicks at most one button.
      // A press refused during the pressed face leaves no click behind.
      if (!(ui::Pointer().GetMh(1) && Click())) Clicked = 0;
      // Grows while hovered up to the cap: with max 1.1, speed 0.03 and Delta 1, the scale goes
      // 1.03, 1.06, 1.09, 1.1.
      if (ScaleOnMOMax > 1) ScaleOnMO = std::min(ScaleOnMOMax, ScaleOnMO + ScaleOnMOUpSpeed * Delta);
    } else {
      MouseOver = 0;
      Clicked = 0;
    }
    // The OK key clicks whether or not the pointer is over the button.
    if (OKKeyHit()) SimulateClick();
  } else {
    MouseOver = 0;
    Clicked = 0;
    // An inactive button with a fixed glow still runs its glow, so the glow can fade.
    if (FixedGlowOnMO == 1) ManageGlow();
  }
  // Any tick without hover, active or not, shrinks the scale back towards 1.
  if (!hovered) ManageScaleOnMO();
  DecayClickCounter();
}

void TButton::ManageScaleOnMO() {
  if (ScaleOnMO > 1) ScaleOnMO = std::max(1.0f, ScaleOnMO - ScaleOnMODownSpeed * Delta);
}

int TButton::Click() {
  // While the pressed-face timer runs, clicks are refused unless ClickWhenDown is 1.
  if (!(MouseClickCounter == 0 || ClickWhenDown == 1)) return 0;
  // The sound plays only when Clicked was 0, so Click calls that follow one another sound once.
  if (Clicked == 0 && NoSound == 0) PlayClick();
  Clicked = 1;
  // Without a pressed image the timer stays 0, so no click is ever refused by it.
  if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
  return 1;
}

void TButton::SimulateClick() {
  FixedGlowOnMOActivate();
  // MouseOver is set so that a key-made click shows the mouse-over face even when the pointer is
  // elsewhere.
  if (Click()) MouseOver = 1;
}

void TButton::ClearClick() {
  Clicked = 0;
  MouseClickCounter = 0;
  Glow = 0;
  MouseOver = 0;
}

void TButton::PlayClick() { PlayWidgetSound(SoundClick, ChannelClick); }
void TButton::PlayMouseOver() { PlayWidgetSound(SoundMouseOver, ChannelMouseOver); }

int TButton::Draw() {
  if (!Active && !AlwaysDraw) return 0;
  platform::SetBlend(platform::Blend::Alpha);
  // Draw shifts the position and scale for this call only and restores them at the end.
  const float savedX = x, savedY = y, savedScaleX = ScaleX, savedScaleY = ScaleY;
  x += offx;
  y += offy;
  if (UseAlpha) platform::SetAlpha(Alpha);

  // The face, first match wins; the glow goes over every face but the
  // disabled one, and over the mouse-over face only with a hover glow.
  TGameImagePtr face = image;
  int faceFrame = frame;
  bool glowAllowed = true;
  if (MouseClickCounter > 0 && ImageMouseClick) {
    face = ImageMouseClick;
    faceFrame = 0;
  } else if ((MouseOver && ImageMouseOver) || (FixedGlowOnMOUseMO && GlowMode > 0 && Glow > 0 && ImageMouseOver)) {
    face = ImageMouseOver;
    glowAllowed = FixedGlowOnMO || AutoGlowOnMO;
  } else if (Disabled && ImageDisabled) {
    face = ImageDisabled;
    faceFrame = 0;
    glowAllowed = false;
  }

  if (ScaleOnMO > 1 && face) {
    ScaleX = ScaleY = ScaleOnMO;
    // This keeps the centre still: a face 100 wide at scale 1.1 moves x by -5.
    x += static_cast<float>(face->w) * (1 - ScaleOnMO) / 2;
    y += static_cast<float>(face->h) * (1 - ScaleOnMO) / 2;
  }
  platform::SetScale(ScaleX, ScaleY);
  if (face) {
    DrawShadow(face, faceFrame, 0);
    platform::DrawImage(face->image, x, y, faceFrame);
    if (glowAllowed && GlowMode > 0 && Glow > 0) {
      DrawLight(Glow, 1, 1, 1, face);
      // The light may change the alpha, so the button's alpha is set again.
      if (UseAlpha) platform::SetAlpha(Alpha);
    }
  }
  x = savedX;
  y = savedY;
  ScaleX = savedScaleX;
  ScaleY = savedScaleY;
  // Alpha and scale are global draw state, so they are reset for whatever draws next.
  if (UseAlpha) platform::SetAlpha(1.0f);
  platform::SetScale(1, 1);
  return 1;
}

int TButton::ManagePart(int sounds) {
  if (sounds) Manage();
  else ManageNoSound();
  return Clicked ? 1 : 0;
}
