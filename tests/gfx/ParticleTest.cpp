// Particle lifetimes, removal while a list is walked, and the pointer trail.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "gfx/ImageBank.h"
#include "gfx/Particle.h"
#include "ui/MousePointer.h"

namespace {

TGameImagePtr Image(int w, int h, bool mid) {
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
  auto img = std::make_shared<TGameImage>();
  img->image = platform::CreateTexture(w, h, px.data());
  img->GetSize();
  img->MidHandle(mid ? 1 : 0);
  return img;
}

struct Particles : ::testing::Test {
  // Delta is set to 1 before each test and back to 0 after it. By the case table, a tick then
  // counts 5 ms: a 50 ms fade ends on tick 10 and a 25 ms life on tick 5.
  void SetUp() override { Delta = 1.0f; }
  void TearDown() override { Delta = 0.0f; }
  TParticleList list;
  TGameImagePtr dot = Image(8, 8, true);
  TParticlePtr Add(float fadeMs, float lifeMs, float scaleSpeed = 0, int y = 300) {
    return list.AddNew(400, y, dot, 0, 0, 0, fadeMs, 0, 0, 1, 1, scaleSpeed, lifeMs, 0);
  }
};

}  // namespace

TEST_F(Particles, LifetimesInTicks) {
  struct Case {
    float fadeMs, lifeMs, scaleSpeed;
    int diesOnTick;   // 0: still alive after 1000 ticks
  } cases[] = {
      {50, 0, 0, 10},       // fade of 10 ticks
      {0, 25, 0, 5},        // life of 5 ticks
      {50, 25, 0, 5},       // whichever ends first
      {0, 0, -0.25f, 4},    // shrinks to nothing
      {0, 0, 0, 0},         // no limit while on screen
      {4.9f, 0, 0, 1},      // fade truncated to 4 ms: under one tick, still counted
  };
  // Each case clears the shared list and records the tick on which Manage leaves it empty. The
  // shrink case dies on tick 4, the fourth step of -0.25.
  for (const auto& c : cases) {
    list.Clear();
    auto p = Add(c.fadeMs, c.lifeMs, c.scaleSpeed);
    int died = 0;
    float lastAlpha = 1;
    for (int tick = 1; tick <= 1000 && !died; ++tick) {
      // Draw runs before Manage, so lastAlpha holds the alpha of the last drawn tick. For a
      // 10-tick fade that is 1/10.
      p->Draw();
      lastAlpha = p->Alpha;
      list.Manage();
      if (list.Count() == 0) died = tick;
    }
    EXPECT_EQ(died, c.diesOnTick) << c.fadeMs << "/" << c.lifeMs << "/" << c.scaleSpeed;
    if (c.fadeMs == 50 && c.lifeMs == 0) {
      EXPECT_FLOAT_EQ(lastAlpha, 0.1f);   // 1 / n
    }
    EXPECT_EQ(p->active, c.diesOnTick ? 0 : 1);
  }
}

TEST_F(Particles, FallingSparkleLeavesBelowTheScreen) {
  auto p = list.AddNew(400, 0, dot, 0, 0, 0.5f, 0, 1, 0, 1, 1, 0, 0, 0);
  int ticks = 0;
  // The 10000-tick cap ends the loop if the particle is never removed. While listed, its y must
  // stay within 600 + h2, and the check after the loop shows it left only once past that.
  while (list.Count() && ticks < 10000) {
    list.Manage();
    ++ticks;
    if (list.Count()) {
      EXPECT_LE(p->y, 600 + p->h2);
    }
  }
  EXPECT_GT(p->y, 600 + p->h2);
}

TEST_F(Particles, DyingWhileWalkedKeepsTheWalkGoing) {
  // Every second particle lives one tick; each other one must be moved once per walk.
  std::vector<TParticlePtr> all;
  // Odd indices get 5 ms of life, one tick, and even ones get none. Survivors reach x 405 after
  // five walks while the dead stop at 401, so each particle moved exactly once per walk even as
  // neighbours were removed.
  for (int i = 0; i < 10; ++i) all.push_back(Add(0, i % 2 ? 5 : 0));
  for (auto& p : all) p->dx = 1;
  list.Manage();
  EXPECT_EQ(list.Count(), 5u);
  for (int i = 0; i < 4; ++i) list.Manage();
  for (size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i]->x, i % 2 ? 401 : 405) << i;

  // A particle that kills others mid-walk, and adds one at the front.
  struct Killer : TParticle {
    std::vector<TParticlePtr> victims;
    TParticleList* home = nullptr;
    TGameImagePtr img;
    // Victims are cleared and home is nulled, so the kills and the added particle happen only on
    // the first Move.
    int Move() override {
      for (auto& v : victims) v->Kill();
      victims.clear();
      if (home) home->AddNew(0, 0, img, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1);
      home = nullptr;
      return TParticle::Move();
    }
  };
  list.Clear();
  auto a = Add(0, 0), b = Add(0, 0);
  auto k = std::make_shared<Killer>();
  k->SetImage(dot);
  k->x = k->y = 300;
  k->active = 1;
  k->victims = {a, b};
  k->home = &list;
  k->img = dot;
  list.Add(k, 0);
  auto c = Add(0, 0);
  c->dx = 1;
  list.Manage();
  EXPECT_EQ(list.Count(), 3u);   // new one, killer, c
  EXPECT_FLOAT_EQ(c->x, 401) << "the particle after the removed ones still moved once";
  a->Kill();   // a second Kill finds no list
  EXPECT_EQ(a->Particles, nullptr);
}

TEST_F(Particles, StationaryParticleStaysPutAndIgnoresTheScreen) {
  auto fp = list.AddNewStationaryParticle(-500, 300, dot, 5, 5, 0.5f, 50, 1, 0, 1, 1, 0, 0, 0, 2);
  // Nine Manage calls leave it at -500, 300 and still listed, and it goes on the tenth. So its
  // off-screen x did not remove it early.
  for (int i = 0; i < 9; ++i) list.Manage();
  EXPECT_EQ(fp->x, -500);
  EXPECT_EQ(fp->y, 300);
  EXPECT_EQ(list.Count(), 1u);
  list.Manage();
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Particles, ListGoingAwayReleasesItsParticles) {
  auto holder = std::make_unique<TParticleList>();
  auto p = holder->AddNew(1, 1, dot, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0);
  // Destroying the list nulls the particle's Particles pointer, so the later Kill has no list to
  // touch.
  holder.reset();
  EXPECT_EQ(p->Particles, nullptr);
  p->Kill();
}

TEST_F(Particles, PointerTrailEmitsEveryFifteenTicksAndOffClearsIt) {
  // The sparkle image goes into a fresh global ImageBank under the name PARTICLE1. The bank is
  // reset at the end so it does not reach other tests.
  ImageBank = std::make_shared<TImageBank>();
  auto sparkle = Image(16, 16, true);
  sparkle->name = "PARTICLE1";
  ImageBank->Images.push_back(sparkle);
  TMousePointer pointer;
  pointer.w = 32;
  pointer.h = 32;
  pointer.x = 100;
  pointer.y = 100;
  pointer.ParticleFunc = PointerSparkles;
  int emitted = 0;
  size_t before = 0;
  // A tick counts as an emission when the list grew since the tick before. At one sparkle every 15
  // ticks, 46 ticks give exactly four.
  for (int tick = 1; tick <= 46; ++tick) {
    pointer.Manage();
    if (pointer.ParticleList->Count() > before) ++emitted;
    before = pointer.ParticleList->Count();
  }
  EXPECT_EQ(emitted, 4);   // ticks 1, 16, 31, 46
  for (const auto& p : pointer.ParticleList->Items()) {
    EXPECT_GE(p->Color->R, 100);
    EXPECT_EQ(p->DoLightBlend, 1);
    EXPECT_NEAR(p->x, 100, 20);
  }
  pointer.Off();
  EXPECT_EQ(pointer.ParticleList->Count(), 0u);
  EXPECT_EQ(pointer.Manage(), 0);
  ImageBank.reset();
}

TEST(MousePointer, OnePressClicksOneButton) {
  TMousePointer m;
  m.h2 = 1;
  m.CalcButtonTotals();
  EXPECT_EQ(m.GetMh(1), 1);   // a right press counts
  // The second read gives 0, so one press is reported once.
  EXPECT_EQ(m.GetMh(1), 0);
}
