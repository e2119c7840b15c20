/*
 * Draws and animates the game's own pointer on top of the button state of TMouseState. Load reads
 * the picture and takes its frame size, Manage runs the particle callback and ages the particles
 * each tick, and Draw paints the particles, the optional second picture and then the pointer. Off
 * also clears the particle list, so no sparkles linger after the pointer is switched off.
 */
#include "ui/MousePointer.h"

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "gfx/ImageBank.h"
#include "gfx/Support.h"

void TMousePointer::Off() {
  TMouseState::Off();
  ParticleList->Clear();
}

void TMousePointer::Load(const std::string& file) {
  // Without a game object the file name is used relative to the working directory.
  const std::string folder = Game ? Game->ImagePath : std::string();
  Image = LoadImageOrFail(folder + file + Ext, -1);
  // The handle sits at the hot spot, so drawing at the pointer's x, y puts the hot spot there;
  // offsetx and offsety must be set before Load.
  platform::SetHandle(Image, static_cast<float>(offsetx), static_cast<float>(offsety));
  CalcSize();
}

void TMousePointer::CalcSize() {
  const auto& info = platform::Info(Image);
  w = info.frameW;
  h = info.frameH;
}

int TMousePointer::Manage() {
  if (!Active) return 0;
  if (ParticleFunc) ParticleFunc(*this);
  ParticleList->Manage();
  return 1;
}

void TMousePointer::Draw() {
  // In windowed mode the coordinates are refreshed before the Active check, so they stay current
  // while the pointer is hidden.
  if (Game && Game->FullScreen == 0) UpdateCoords();
  if (!Active) return;
  ParticleList->Draw();
  platform::SetBlend(platform::Blend::Alpha);
  const auto px = static_cast<float>(x), py = static_cast<float>(y);
  if (Image2) {
    platform::SetScale(Image2Scale, Image2Scale);
    platform::DrawImage(Image2, px + static_cast<float>(Image2xoff), py + static_cast<float>(Image2yoff), Image2Frame);
    platform::SetScale(1, 1);
  }
  // With no picture loaded a single point marks the position.
  if (Image)
    platform::DrawImage(Image, px, py, 0);
  else
    platform::DrawPoint(px, py);
}

void PointerSparkles(TMousePointer& pointer) {
  pointer.SparkleCounter -= Delta;
  if (pointer.SparkleCounter > 0) return;
  // Adding the length instead of resetting keeps the remainder: a counter at -0.5 with
  // SparkleLength 15 becomes 14.5.
  pointer.SparkleCounter += static_cast<float>(pointer.SparkleLength);
  // For a 32-pixel-wide pointer, RandomInt(1, 12) gives 1 to 12, so the sparkle lands from x - 4
  // to x + 7.
  const int px = pointer.x + gfx::RandomInt(1, pointer.w - 20) - 5;
  const int py = pointer.y + gfx::RandomInt(1, pointer.h - 25) - 5;
  const int spin = gfx::RandomInt(0, 1) == 0 ? -1 : 1;
  // Without an image bank no sparkle is added, but the counter has already been rewound and the
  // random position and spin already drawn.
  if (!ImageBank) return;
  const float drift = gfx::RandomReal(-0.05f, 0.05f);
  const float spinSpeed = gfx::RandomReal(0.2f, 0.5f);
  const float scale = gfx::RandomReal(0.2f, 0.5f);
  auto sparkle = pointer.ParticleList->AddNew(px, py, ImageBank->Find("particle1"), drift, 0, 0.0016f, 1000, 1, spin,
                                              spinSpeed, scale, 0, 0, 0);
  sparkle->Color = TColor::Create(gfx::RandomInt(100, 255), gfx::RandomInt(100, 255), gfx::RandomInt(100, 255), 1.0f);
}
