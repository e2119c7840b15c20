#pragma once
// Short-lived sprites that move, spin, grow or shrink, fade out and leave
// their list when their time is up; and the lists that hold them.
#include <memory>
#include <vector>

#include "gfx/Sprite.h"

class TParticleList;

class TParticle : public TSprite {
 public:
  TParticleList* Particles = nullptr;   // the list it belongs to, until it dies
  float LifeCounter = 0;                // ticks left; 0 = no limit
  float FadeCounter = 0;
  float FadeLength = 0;
  int DoLightBlend = 0;
  int DoRotate = 0;                     // > 0 clockwise, < 0 anticlockwise
  int DoScale = 0;
  int NoOutOfBounds = 0;
  int KillOnFade = 1;

  static std::shared_ptr<TParticle> CreateSpecial(TGameImagePtr img, float px, float py, float pdx, float pdy,
                                                  float gravity, float fadeMs, int light, int rotate, float rotSpeed,
                                                  float scale, float scaleSpeed, float lifeMs);
  // The per-tick update; 0 when the particle died during it.
  int Move() override;
  int Draw() override;
  virtual void Kill();

 protected:
  void Setup(TGameImagePtr img, float px, float py, float pdx, float pdy, float gravity, float fadeMs, int light,
             int rotate, float rotSpeed, float scale, float scaleSpeed, float lifeMs);
  void Age();   // fade, spin, scale and life steps
};
using TParticlePtr = std::shared_ptr<TParticle>;

// Shows one fixed frame at a map position until its time is up (footprints).
class TStationaryParticle : public TParticle {
 public:
  int FrameToDisplay = 0;

  static std::shared_ptr<TStationaryParticle> CreateSpecial2(TGameImagePtr img, float px, float py, float pdx,
                                                             float pdy, float gravity, float fadeMs, int light,
                                                             int rotate, float rotSpeed, float scale,
                                                             float scaleSpeed, float lifeMs, int frameToDisplay);
  int Move() override;
  int Draw() override;
};

// Particles in drawing order. A particle may leave the list (by dying) while
// the list is walked; the walk goes on with the particle that followed it.
class TParticleList {
 public:
  TParticleList() = default;
  TParticleList(const TParticleList&) = delete;
  TParticleList& operator=(const TParticleList&) = delete;
  virtual ~TParticleList();

  TParticlePtr AddNew(int px, int py, TGameImagePtr img, float pdx, float pdy, float gravity, float fadeMs, int light,
                      int rotate, float rotSpeed, float scale, float scaleSpeed, float lifeMs, int addFirst);
  std::shared_ptr<TStationaryParticle> AddNewStationaryParticle(int px, int py, TGameImagePtr img, float pdx, float pdy,
                                                                float gravity, float fadeMs, int light, int rotate,
                                                                float rotSpeed, float scale, float scaleSpeed,
                                                                float lifeMs, int addFirst, int frameToDisplay);
  virtual void Manage();
  virtual void Draw();
  void Add(TParticlePtr p, int addFirst);
  void Remove(TParticle* p);
  void Clear();
  size_t Count() const { return items_.size(); }
  const std::vector<TParticlePtr>& Items() const { return items_; }

 private:
  template <class F>
  void Walk(F&& f);
  std::vector<TParticlePtr> items_;
  long cursor_ = -1;   // index of the particle being visited, -1 when not walking
};

// The shared gameplay list (footprints and sparkle bursts).
extern std::shared_ptr<TParticleList> GameParticles;
