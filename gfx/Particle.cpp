/*
 * Runs short-lived sprites that move, spin, scale, fade and count down a life every tick, and that
 * leave their list when any of these ends them. A TParticleList owns its particles through shared
 * pointers, while each particle keeps a raw back-pointer to its list. Kill clears that pointer and
 * asks the list to drop the particle. Manage and Draw walk the list with a cursor that Add and
 * Remove keep in step, so particles may die or be added during a walk.
 */
#include "gfx/Particle.h"

#include <algorithm>
#include <utility>

#include "core/Globals.h"
#include "gfx/Support.h"
#include "platform/Display.h"
#include "platform/Draw.h"

std::shared_ptr<TParticleList> GameParticles;

void TParticle::Setup(TGameImagePtr img, float px, float py, float pdx, float pdy, float gravity, float fadeMs,
                      int light, int rotate, float rotSpeed, float scale, float scaleSpeed, float lifeMs) {
  SetImage(std::move(img));
  x = px;
  y = py;
  dx = pdx;
  dy = pdy;
  // A lifeMs of 0 or less leaves LifeCounter at 0, which Age treats as no limit.
  if (lifeMs > 0) LifeCounter = gfx::Ticks(lifeMs);
  // The fade time is cut to whole milliseconds first, so 250.7 ms converts as 250.
  FadeLength = FadeCounter = gfx::Ticks(static_cast<float>(static_cast<int>(fadeMs)));
  DoLightBlend = light;
  if (FadeCounter > 0) UseAlpha = 1;
  ygravity = gravity;
  DoRotate = rotate;
  RotationSpeed = rotSpeed;
  ScaleX = ScaleY = scale;
  if (scaleSpeed != 0) {
    ScaleXSpeed = ScaleYSpeed = scaleSpeed;
    DoScale = 1;
  }
  active = 1;
}

std::shared_ptr<TParticle> TParticle::CreateSpecial(TGameImagePtr img, float px, float py, float pdx, float pdy,
                                                    float gravity, float fadeMs, int light, int rotate, float rotSpeed,
                                                    float scale, float scaleSpeed, float lifeMs) {
  auto p = std::make_shared<TParticle>();
  p->Setup(std::move(img), px, py, pdx, pdy, gravity, fadeMs, light, rotate, rotSpeed, scale, scaleSpeed, lifeMs);
  return p;
}

void TParticle::Age() {
  if (FadeCounter > 0) {
    FadeCounter -= Delta;
    // Reaching zero hides the particle (Alpha 0) and, with KillOnFade, removes it. With KillOnFade
    // off it stays in the list, invisible.
    if (!(FadeCounter > 0)) {
      Alpha = 0;
      if (KillOnFade) Kill();
    }
  }
  if (DoRotate > 0) {
    Rotation += RotationSpeed * Delta;
    // It wraps once per tick: at 355 with speed 2 and Delta 3 it reaches 361 and becomes 1.
    if (Rotation >= 360) Rotation -= 360;
  } else if (DoRotate < 0) {
    Rotation -= RotationSpeed * Delta;
    if (Rotation < 0) Rotation += 360;
  }
  if (DoScale == 1) {
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
    // A shrinking particle dies once either scale is 0 or below, or NaN.
    if (!(ScaleX > 0) || !(ScaleY > 0)) Kill();
  }
  if (LifeCounter > 0) {
    LifeCounter -= Delta;
    if (!(LifeCounter > 0)) Kill();
  }
}

int TParticle::Move() {
  TSprite::Move();
  if (!NoOutOfBounds && OutOfBounds()) {
    Kill();
    return 0;
  }
  Age();
  return active ? 1 : 0;
}

int TParticle::Draw() {
  if (!active) return 0;
  // Alpha is the fraction of the fade left, so 30 of 60 ticks gives 0.5.
  if (FadeCounter > 0 && FadeLength > 0) Alpha = FadeCounter / FadeLength;
  // Only draws: a frame that reaches no pixels (headless runs, replays) skips it.
  if (!platform::DrawingEnabled()) return 1;
  if (DoLightBlend) platform::SetBlend(platform::Blend::Light);
  TSprite::Draw();
  if (DoLightBlend) platform::SetBlend(platform::Blend::Alpha);
  return 1;
}

void TParticle::Kill() {
  active = 0;
  // The back-pointer is cleared before Remove, so a repeated Kill does not reach the list again.
  if (TParticleList* list = Particles) {
    Particles = nullptr;
    list->Remove(this);   // may drop the list's reference: touch nothing after it
  }
}

std::shared_ptr<TStationaryParticle> TStationaryParticle::CreateSpecial2(TGameImagePtr img, float px, float py,
                                                                         float pdx, float pdy, float gravity,
                                                                         float fadeMs, int light, int rotate,
                                                                         float rotSpeed, float scale, float scaleSpeed,
                                                                         float lifeMs, int frameToDisplay) {
  auto p = std::make_shared<TStationaryParticle>();
  p->Setup(std::move(img), px, py, pdx, pdy, gravity, fadeMs, light, rotate, rotSpeed, scale, scaleSpeed, lifeMs);
  p->FrameToDisplay = frameToDisplay;
  return p;
}

int TStationaryParticle::Move() {
  // Only ages: there is no motion, gravity or bounds check, so it stays where it was placed.
  Age();
  return active ? 1 : 0;
}

int TStationaryParticle::Draw() {
  // Draws at its map position less the scroll, always with FrameToDisplay, without setting scale,
  // rotation or alpha.
  if (image) platform::DrawImage(image->image, x - gfx::ScrollX(), y - gfx::ScrollY(), FrameToDisplay);
  return 1;
}

// Clears the back-pointers so that particles outliving the list do not point at it.
TParticleList::~TParticleList() { Clear(); }

void TParticleList::Add(TParticlePtr p, int addFirst) {
  if (!p) return;
  p->Particles = this;
  if (addFirst) {
    items_.insert(items_.begin(), std::move(p));
    // Inserting at the front shifts the particle being visited to cursor_ + 1. Moving the cursor
    // with it keeps the walk from visiting that particle twice.
    if (cursor_ >= 0) ++cursor_;
  } else {
    items_.push_back(std::move(p));
  }
}

TParticlePtr TParticleList::AddNew(int px, int py, TGameImagePtr img, float pdx, float pdy, float gravity,
                                   float fadeMs, int light, int rotate, float rotSpeed, float scale, float scaleSpeed,
                                   float lifeMs, int addFirst) {
  auto p = TParticle::CreateSpecial(std::move(img), static_cast<float>(px), static_cast<float>(py), pdx, pdy, gravity,
                                    fadeMs, light, rotate, rotSpeed, scale, scaleSpeed, lifeMs);
  Add(p, addFirst);
  return p;
}

std::shared_ptr<TStationaryParticle> TParticleList::AddNewStationaryParticle(
    int px, int py, TGameImagePtr img, float pdx, float pdy, float gravity, float fadeMs, int light, int rotate,
    float rotSpeed, float scale, float scaleSpeed, float lifeMs, int addFirst, int frameToDisplay) {
  auto p = TStationaryParticle::CreateSpecial2(std::move(img), static_cast<float>(px), static_cast<float>(py), pdx,
                                               pdy, gravity, fadeMs, light, rotate, rotSpeed, scale, scaleSpeed,
                                               lifeMs, frameToDisplay);
  Add(p, addFirst);
  return p;
}

void TParticleList::Remove(TParticle* p) {
  auto it = std::find_if(items_.begin(), items_.end(), [p](const TParticlePtr& q) { return q.get() == p; });
  if (it == items_.end()) return;
  const long index = it - items_.begin();
  // Keep the walk on the particle that follows the removed one.
  if (cursor_ >= 0 && index <= cursor_) --cursor_;
  // Moving the pointer out first lets the particle's destructor run after erase has finished, not
  // in the middle of it.
  TParticlePtr keep = std::move(*it);   // released after the erase, not during it
  items_.erase(it);
  keep->Particles = nullptr;
}

void TParticleList::Clear() {
  for (auto& p : items_) p->Particles = nullptr;
  items_.clear();
  // Clearing during a walk makes the next step land on index 0 of the empty list, which ends the
  // walk.
  if (cursor_ >= 0) cursor_ = -1;
}

template <class F>
void TParticleList::Walk(F&& f) {
  for (cursor_ = 0; cursor_ >= 0 && cursor_ < static_cast<long>(items_.size()); ++cursor_) {
    TParticlePtr p = items_[static_cast<size_t>(cursor_)];   // alive for this visit even if it leaves the list
    f(*p);
  }
  cursor_ = -1;
}

void TParticleList::Manage() {
  Walk([](TParticle& p) {
    // ManageAnim still runs for a particle that died in Move, since Walk holds it for the whole
    // visit.
    p.Move();
    p.ManageAnim();
  });
}

void TParticleList::Draw() {
  Walk([](TParticle& p) { p.Draw(); });
}
