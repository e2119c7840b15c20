/*
 * Holds RGB and alpha and pushes them into the platform drawing state. Restore does not bring back
 * an earlier colour: it always sets white at alpha 1, so a caller that drew in some other colour
 * must set it again.
 */
#include "gfx/Color.h"

#include "platform/Draw.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
  auto c = std::make_shared<TColor>();
  c->Set(r, g, b, alpha);
  return c;
}

void TColor::Set(int r, int g, int b, float alpha) {
  R = r;
  G = g;
  B = b;
  Alpha = alpha;
}

void TColor::Get(int& r, int& g, int& b) const {
  r = R;
  g = G;
  b = B;
}

void TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
  Get(r, g, b);
  alpha = Alpha;
}

void TColor::Apply() const {
  platform::SetColor(R, G, B);
  platform::SetAlpha(Alpha);
}

void TColor::ApplyNoAlpha() const { platform::SetColor(R, G, B); }

void TColor::Copy(const TColor& other) { Set(other.R, other.G, other.B, other.Alpha); }

void TColor::Restore() const {
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
}
