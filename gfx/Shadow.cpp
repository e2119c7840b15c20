/*
 * Stores a drop shadow's offset and opacity. ApplyToText hands all three to the text shadow; Apply
 * sets black at Alpha for a picture; Restore returns to opaque white.
 */
#include "gfx/Shadow.h"

#include "gfx/Text.h"
#include "platform/Draw.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
  auto s = std::make_shared<TShadow>();
  s->Init(x, y, alpha);
  return s;
}

void TShadow::Init(float x, float y, float alpha) {
  X = x;
  Y = y;
  Alpha = alpha;
}

void TShadow::ApplyToText() const { SetTextShadow(X, Y, Alpha); }

void TShadow::Copy(const TShadow& other) { Init(other.X, other.Y, other.Alpha); }

void TShadow::Apply() const {
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(Alpha);
}

void TShadow::Restore() const {
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
}
