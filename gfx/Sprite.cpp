/*
 * Holds one on-screen object: position, velocity, scale, rotation, glow, shadow and frame
 * animation, each stepped by Delta ticks when its Move or Manage call runs. Draw goes through
 * DoDraw, which sets scale, rotation, alpha and colour, draws the shadow and then the picture, and
 * puts the state back. DrawLight reuses DoDraw with the light blend and may swap in another
 * picture for that one pass. Animation runs on AnimCounter, which moves through AnimLength ticks
 * and wraps, calling AnimStoppedFunction at each wrap.
 */
#include "gfx/Sprite.h"

#include <cmath>
#include <numbers>

#include "core/Game.h"
#include "core/IniFile.h"
#include "core/Globals.h"
#include "gfx/Support.h"
#include "platform/Draw.h"

namespace {

double Radians(float degrees) { return static_cast<double>(degrees) * std::numbers::pi / 180.0; }

int ColourPart(float strength, float c) {
  // Scales a colour part to 0..255: strength 0.5 and c 1 give 127.5, cut to 127, and a value not
  // above 0 (NaN included) gives 0.
  const float v = 255.0f * strength * c;
  if (!(v > 0)) return 0;
  return v >= 255.0f ? 255 : static_cast<int>(v);
}

}  // namespace

std::shared_ptr<TSprite> TSprite::Create(TGameImagePtr img, float px, float py) {
  auto s = std::make_shared<TSprite>();
  s->SetImage(std::move(img));
  s->x = px;
  s->y = py;
  return s;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, float px, float py, int centre, int flags) {
  // With no Game the folder is empty; ".png" is always appended.
  const std::string folder = Game ? Game->ImagePath : std::string();
  auto s = Create(TGameImage::Create(folder + file + ".png", flags, 1), px, py);
  if (centre) {
    // This is integer halving, so a 1025-pixel-wide screen centres at 512.
    s->x = static_cast<float>(ScreenWidth / 2);
    s->y = static_cast<float>(ScreenHeight / 2);
  }
  return s;
}

void TSprite::SetName(const std::string& text) { name = UpperCase(text); }

void TSprite::GetSize() {
  if (!image) return;
  w = image->w;
  h = image->h;
  w2 = image->w2;
  h2 = image->h2;
}

void TSprite::SetImage(TGameImagePtr img) {
  image = std::move(img);
  GetSize();
}

void TSprite::Centre() {
  if (image) image->MidHandle(1);
  x = static_cast<float>(ScreenWidth / 2);
  y = static_cast<float>(ScreenHeight / 2);
}

void TSprite::CentreX(float py) {
  if (image) image->MidHandle(1);
  x = static_cast<float>(ScreenWidth / 2);
  y = py;
}

void TSprite::SetPosition(float px, float py) {
  x = px;
  y = py;
}

void TSprite::StoreCentreCoords() {
  cx = x;
  cy = y;
}

void TSprite::StoreOriginalCoords() {
  ox = x;
  oy = y;
}

void TSprite::ScaleOriginalCoords() {
  // ox and oy hold unscaled coordinates, so calling this again after BaseScaleX or BaseScaleY
  // changes repositions the sprite without drift.
  x = ox * BaseScaleX;
  y = oy * BaseScaleY;
}

float TSprite::Width() const { return static_cast<float>(w) * ScaleX; }
float TSprite::Height() const { return static_cast<float>(h) * ScaleY; }

void TSprite::MoveLeft() {
  x -= xspeed * Delta;
  BoundsCheck();
}

void TSprite::MoveRight() {
  x += xspeed * Delta;
  BoundsCheck();
}

void TSprite::MoveUp() {
  y -= yspeed * Delta;
  BoundsCheck();
}

void TSprite::MoveDown() {
  y += yspeed * Delta;
  BoundsCheck();
}

int TSprite::Move() {
  x += dx * Delta;
  y += dy * Delta;
  // Gravity is added after the position step, so it first affects the next tick, and only gravity
  // above 0 is applied.
  if (ygravity > 0) dy += ygravity * Delta;
  return 1;
}

void TSprite::MoveOriginalCoords() {
  ox += dx * Delta;
  oy += dy * Delta;
  if (ygravity > 0) dy += ygravity * Delta;
}

void TSprite::MoveForward() {
  // Rotation 0 moves straight up (dy = -speed), and 90 moves right.
  dx = static_cast<float>(std::sin(Radians(Rotation))) * speed;
  dy = -static_cast<float>(std::cos(Radians(Rotation))) * speed;
  Move();
}

void TSprite::Stop() { dx = dy = 0; }

void TSprite::BoundsCheck() {
  const auto sw = static_cast<float>(ScreenWidth), sh = static_cast<float>(ScreenHeight);
  if (x < w2)
    x = w2;
  else if (x > sw - w2)
    x = sw - w2;
  if (y < h2)
    y = h2;
  else if (y > sh - h2)
    y = sh - h2;
}

int TSprite::OutOfBounds() const {
  const auto sw = static_cast<float>(ScreenWidth), sh = static_cast<float>(ScreenHeight);
  // A centre-handled image may go half its size past an edge. Otherwise x, y is the top-left
  // corner, so the sprite is out once its whole width lies left of 0 or x passes the right edge.
  if (image && image->midhandled)
    return (x < -w2 || x > sw + w2 || y < -h2 || y > sh + h2) ? 1 : 0;
  return (x < static_cast<float>(-w) || x > sw || y < static_cast<float>(-h) || y > sh) ? 1 : 0;
}

void TSprite::ClearTransformations() {
  ClearScale();
  ClearRotation();
}

void TSprite::ClearScale() { ScaleX = ScaleY = 1.0f; }
void TSprite::ClearRotation() { Rotation = 0; }

void TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
  GlowMode = mode;
  Glow = glow;
  GlowSpeed = glowSpeed;
  GlowMin = min;
  GlowMax = max;
  GlowRange = max - min;
  // Mode 3 pulses from a sine counter cycling from 0 to 360 degrees at glowSpeed per tick. Mode 2
  // decays toward 0 in ManageGlow.
  if (mode == 3) GlowCounter->Init(0, 360, glowSpeed);
}

void TSprite::ManageGlow() {
  if (GlowMode == 2) {
    if (Glow > 0) {
      Glow -= GlowSpeed * Delta;
      if (!(Glow > 0)) Glow = 0;
    }
  } else if (GlowMode == 3) {
    GlowCounter->Manage();
    // The absolute sine peaks twice per cycle. With min 0.2, max 1 and the counter at 30 degrees,
    // Glow is 0.2 + 0.8 * 0.5 = 0.6.
    Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
  }
}

void TSprite::SetShadow(int flag, float sx, float sy, float alpha) {
  Shadow = flag;
  ShadowX = sx;
  ShadowY = sy;
  ShadowAlpha = alpha;
}

void TSprite::SetScaleXY(float sx, float sy) {
  ScaleX = sx;
  ScaleY = sy == 0 ? sx : sy;
}

void TSprite::SetupScale(float xSpeed, float ySpeed, float ms) {
  ScaleXSpeed = xSpeed;
  ScaleYSpeed = ySpeed;
  // The tick count is truncated to an int. ManageScale then adds a full Delta step, even on the
  // tick that takes the counter below 0.
  ScaleLength = static_cast<int>(gfx::Ticks(ms));
  ScaleCounter = static_cast<float>(ScaleLength);
}

void TSprite::ManageScale() {
  if (ScaleCounter > 0) {
    ScaleCounter -= Delta;
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
  }
}

void TSprite::SetupRotation(float rotSpeed, float ms) {
  RotationSpeed = rotSpeed;
  RotationLength = static_cast<int>(gfx::Ticks(ms));
  RotationCounter = static_cast<float>(RotationLength);
}

void TSprite::ManageRotation() {
  if (RotationCounter > 0) {
    RotationCounter -= Delta;
    Rotation += RotationSpeed * Delta;
  }
}

void TSprite::SetupAnim(int frames, float ms, int counterDir, int reverse, int randomStart) {
  frame = 0;
  FramesTotal = frames;
  AnimLength = static_cast<int>(gfx::Ticks(ms));
  AnimCounterDir = counterDir;
  AnimReverse = reverse;
  if (randomStart) {
    RandomiseAnimPos();
  } else if (counterDir == 0) {
    // Counting down starts at AnimLength. Reversed, it counts up from 0.1 rather than 0, because
    // CurrentFrame treats a counter of 0 or less as not animating and shows ImageFrame.
    AnimCounter = reverse ? 0.1f : static_cast<float>(AnimLength);
  } else {
    AnimCounter = reverse ? static_cast<float>(AnimLength) : 0.0f;
  }
}

void TSprite::RandomiseAnimPos() { AnimCounter = gfx::RandomReal(0.1f, static_cast<float>(AnimLength)); }

int TSprite::AnimBoundsCheckLower() {
  if (AnimCounter <= 0) {
    // Wraps by one length and reports a finished cycle, so with AnimLength 30 a counter of -1.5
    // becomes 28.5.
    AnimCounter += static_cast<float>(AnimLength);
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
    return 1;
  }
  return 0;
}

int TSprite::AnimBoundsCheckUpper() {
  if (AnimCounter >= static_cast<float>(AnimLength)) {
    AnimCounter -= static_cast<float>(AnimLength);
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
    return 1;
  }
  return 0;
}

int TSprite::ManageAnim() {
  int r = 0;
  // Direction 1 counts up, or down when reversed. Any other direction counts down, or up when
  // reversed.
  if (AnimCounterDir == 1) {
    if (AnimReverse) {
      AnimCounter -= Delta;
      r = AnimBoundsCheckLower();
    } else {
      AnimCounter += Delta;
      r = AnimBoundsCheckUpper();
    }
  } else {
    if (AnimReverse) {
      AnimCounter += Delta;
      r = AnimBoundsCheckUpper();
    } else {
      AnimCounter -= Delta;
      r = AnimBoundsCheckLower();
    }
  }
  frame = AnimFrameFromCounter(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
  return r;
}

int TSprite::CurrentFrame() const {
  if (AnimCounter > 0)
    return AnimFrameFromCounter(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
  return ImageFrame;
}

// DrawLight sets AlternativeImage for one pass; otherwise the sprite's own image is used.
const TGameImagePtr& TSprite::CurrentPicture() const { return AlternativeImage ? AlternativeImage : image; }

void TSprite::DrawShadow(const TGameImagePtr& picture, int frameNo, int scrolled) {
  if (!Shadow || !picture) return;
  int r = 255, g = 255, b = 255;
  // Saves the current colour so it can be put back when the sprite has no Color.
  platform::GetColor(r, g, b);
  platform::SetColor(0, 0, 0);
  // The shadow is as opaque as ShadowAlpha times the sprite's alpha, so 0.5 and 0.8 give 0.4.
  platform::SetAlpha(ShadowAlpha * Alpha);
  float sx = x + ShadowX, sy = y + ShadowY;
  if (UseOffset) {
    sx += offx;
    sy += offy;
  }
  if (scrolled) {
    sx -= gfx::ScrollX();
    sy -= gfx::ScrollY();
  }
  platform::DrawImage(picture->image, sx, sy, frameNo);
  if (Color)
    Color->ApplyNoAlpha();
  else
    platform::SetColor(r, g, b);
  // Leaves alpha at the sprite's Alpha for the picture drawn next, whether or not UseAlpha is set.
  platform::SetAlpha(Alpha);
}

int TSprite::Draw() {
  DoDraw();
  // The glow is a second, additive pass of the same sprite at Glow strength.
  if (GlowMode > 0) DrawLight(Glow, 1, 1, 1, nullptr);
  return 1;
}

void TSprite::DoDraw() {
  if (!visible) return;
  platform::SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
  platform::SetRotation(Rotation);
  if (UseAlpha) platform::SetAlpha(Alpha);
  if (Color) Color->ApplyNoAlpha();
  if (RoundCoords)
    DrawRounded();
  else
    DrawNormal();
  platform::SetScale(1, 1);
  platform::SetRotation(0);
  if (UseAlpha) platform::SetAlpha(1.0f);
  if (Color) platform::SetColor(255, 255, 255);
}

void TSprite::DrawNormal() {
  const int f = CurrentFrame();
  const TGameImagePtr& pic = CurrentPicture();
  DrawShadow(pic, f, 0);
  if (!pic) return;
  platform::DrawImage(pic->image, x + (UseOffset ? offx : 0.0f), y + (UseOffset ? offy : 0.0f), f);
}

void TSprite::DrawRounded() {
  const int f = CurrentFrame();
  const TGameImagePtr& pic = CurrentPicture();
  DrawShadow(pic, f, 0);
  if (!pic) return;
  const float px = x + (UseOffset ? offx : 0.0f), py = y + (UseOffset ? offy : 0.0f);
  // Rounds half up, so 10.5 becomes 11 and -2.5 becomes -2.
  platform::DrawImage(pic->image, std::floor(px + 0.5f), std::floor(py + 0.5f), f);
}

void TSprite::DrawWithOffset() {
  platform::SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
  platform::SetRotation(Rotation);
  if (UseAlpha) platform::SetAlpha(Alpha);
  const int f = CurrentFrame();
  const TGameImagePtr& pic = CurrentPicture();
  DrawShadow(pic, f, 1);
  if (pic) {
    // Treats x, y as map coordinates, subtracting the scroll, and asks DrawShadow to do the same.
    float px = x - gfx::ScrollX(), py = y - gfx::ScrollY();
    if (UseOffset) {
      px += offx;
      py += offy;
    }
    platform::DrawImage(pic->image, px, py, f);
  }
  platform::SetScale(1, 1);
  platform::SetRotation(0);
  if (UseAlpha) platform::SetAlpha(1.0f);
}

int TSprite::DrawLight(float strength, float r, float g, float b, TGameImagePtr picture) {
  if (!visible) return 0;
  platform::SetBlend(platform::Blend::Light);
  platform::SetColor(ColourPart(strength, r), ColourPart(strength, g), ColourPart(strength, b));
  // A null picture leaves AlternativeImage empty, so the sprite's own image is lit.
  AlternativeImage = std::move(picture);
  DoDraw();
  AlternativeImage.reset();
  platform::SetBlend(platform::Blend::Alpha);
  platform::SetColor(255, 255, 255);
  return 1;
}

void TSprite::DrawPart(float offsetX, float offsetY) {
  // The shift lasts only for this draw; the position is put back afterwards.
  x += offsetX;
  y += offsetY;
  Draw();
  x -= offsetX;
  y -= offsetY;
}
