#pragma once
// The framework's drawable object: a game image at a position, with a
// velocity, a frame animation, timed scaling and rotation, alpha, a tint, a
// drop shadow and an additive glow. Its owner calls the movement and Manage
// operations once per logic tick and Draw once per frame. A sprite can also
// be a screen's heading (a screen part).
#include <functional>
#include <memory>
#include <string>

#include "core/ScreenPart.h"
#include "gfx/Animation.h"
#include "gfx/Color.h"
#include "gfx/GameImage.h"
#include "gfx/SineCounter.h"

class TSprite : public TScreenPart {
 public:
  std::string name;
  int active = 0;
  int visible = 1;
  float x = 0, y = 0;
  float offx = 0, offy = 0;
  int UseOffset = 0;
  float dx = 0, dy = 0;
  float xspeed = 0, yspeed = 0;
  float speed = 0;
  float ygravity = 0;
  int w = 0, h = 0;
  float w2 = 0, h2 = 0;
  TGameImagePtr image;
  int RoundCoords = 0;
  int ImageFrame = 0;
  TColorPtr Color;
  int Shadow = 0;
  float ShadowX = 3.0f, ShadowY = 3.0f;
  float ShadowAlpha = 0.5f;
  int frame = 0;
  int FramesTotal = 1;
  float AnimCounter = 0;
  int AnimLength = 1000;
  int AnimCounterDir = 0;
  int AnimReverse = 0;
  float ScaleX = 1.0f, ScaleY = 1.0f;
  float BaseScaleX = 1.0f, BaseScaleY = 1.0f;
  float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
  float ScaleCounter = 0;
  int ScaleLength = 1000;
  float Rotation = 0;          // degrees, 0 up, clockwise
  float RotationSpeed = 1.0f;
  float RotationCounter = 0;
  int RotationLength = 1000;
  int UseAlpha = 1;
  float Alpha = 1.0f;
  int GlowMode = 0;            // 0 none, 1 constant, 2 fading out, 3 pulsing
  float Glow = 0;
  float GlowSpeed = 0;
  float GlowMin = 0, GlowMax = 1.0f;
  float GlowRange = 1.0f;
  TSineCounterPtr GlowCounter = std::make_shared<TSineCounter>();
  TGameImagePtr AlternativeImage;
  TSineCounterPtr MiscSineCounter;
  float cx = 0, cy = 0;
  std::function<int(TSprite&)> AnimStoppedFunction;
  float ox = 0, oy = 0;

  ~TSprite() override = default;
  static std::shared_ptr<TSprite> Create(TGameImagePtr img, float px, float py);
  // Loads the game's ImagePath + file + ".png"; with `centre` at the screen centre.
  static std::shared_ptr<TSprite> CreateFromFile(const std::string& file, float px, float py, int centre, int flags);
  virtual void Init() {}
  virtual void SetName(const std::string& text);
  virtual void GetSize();
  virtual void SetImage(TGameImagePtr img);
  virtual void Centre();
  virtual void CentreX(float py);
  virtual void StoreCentreCoords();
  virtual void StoreOriginalCoords();
  virtual void ScaleOriginalCoords();
  virtual float Width() const;
  virtual float Height() const;
  virtual void MoveLeft();
  virtual void MoveRight();
  virtual void MoveUp();
  virtual void MoveDown();
  virtual int Move();
  virtual void MoveOriginalCoords();
  virtual void MoveForward();
  virtual void Stop();
  virtual void BoundsCheck();
  virtual int OutOfBounds() const;
  virtual void ClearTransformations();
  virtual void ClearScale();
  virtual void ClearRotation();
  virtual void SetGlow(int mode, float glow, float glowSpeed, float min, float max);
  virtual void ManageGlow();
  virtual void SetShadow(int flag, float sx, float sy, float alpha);
  virtual void SetPosition(float px, float py);
  virtual void SetScaleXY(float sx, float sy);
  virtual void SetupScale(float xSpeed, float ySpeed, float ms);
  virtual void ManageScale();
  virtual void SetupAnim(int frames, float ms, int counterDir, int reverse, int randomStart);
  virtual void RandomiseAnimPos();
  virtual int ManageAnim();
  virtual int AnimBoundsCheckLower();
  virtual int AnimBoundsCheckUpper();
  virtual void SetupRotation(float rotSpeed, float ms);
  virtual void ManageRotation();
  virtual void DrawShadow(const TGameImagePtr& picture, int frameNo, int scrolled);
  virtual int Draw();
  virtual void DoDraw();
  virtual void DrawNormal();
  virtual void DrawRounded();
  virtual void DrawWithOffset();
  virtual int DrawLight(float strength, float r, float g, float b, TGameImagePtr picture);
  // As a screen part: drawn at its place moved by the offset.
  void DrawPart(float offsetX, float offsetY) override;

 protected:
  // The frame and picture to draw now.
  int CurrentFrame() const;
  const TGameImagePtr& CurrentPicture() const;
};
using TSpritePtr = std::shared_ptr<TSprite>;
