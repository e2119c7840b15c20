/*
 * Draws a backdrop of 24 glowing squares that drift along sine paths, driven by a phase that Logic
 * advances by Delta each step.
 */
#include "core/CoreScreen.h"

#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "platform/Draw.h"

void TCoreScreen::Start() {
  TScreen::Start();
  Game->GameFade.Init(DefaultFadeLength, 0, TGameFade::NoChannel, 1, 0);
}

void TCoreScreen::Logic() { phase_ += Delta; }

void TCoreScreen::Draw() {
  platform::SetClearColor(16, 24, 48);
  platform::Clear();
  platform::SetBlend(platform::Blend::Light);
  for (int i = 0; i < 24; ++i) {
    // Each square is offset in phase by its index, so no two squares move together. Centres stay
    // within x 100..700 and y 100..500.
    const float t = phase_ / 200.0f + static_cast<float>(i) * 0.7f;
    const float x = 400 + 300 * std::sin(t * 0.9f + static_cast<float>(i));
    const float y = 300 + 200 * std::sin(t * 1.3f + static_cast<float>(i) * 0.5f);
    // Green falls and blue rises with the index: square 0 is (255,220,120) and square 23 is
    // (255,128,235).
    platform::SetColor(255, 220 - i * 4, 120 + i * 5);
    platform::SetAlpha(0.5f);
    platform::DrawRect(x - 4, y - 4, 8, 8);
  }
  platform::ResetState();
}
