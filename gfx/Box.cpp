/*
 * Builds a rectangle with a shared colour and draws it filled in that colour; afterwards the
 * drawing colour is left white at alpha 1.
 */
#include "gfx/Box.h"

#include <utility>

#include "platform/Draw.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h, TColorPtr color) {
  auto b = std::make_shared<TBox>();
  b->Init(x, y, w, h, std::move(color));
  return b;
}

void TBox::Init(float x, float y, float w, float h, TColorPtr color) {
  X = x;
  Y = y;
  W = w;
  H = h;
  Color = std::move(color);
}

void TBox::Draw() {
  if (!Color) return;
  Color->Apply();
  platform::DrawRect(X, Y, W, H);
  Color->Restore();
}
