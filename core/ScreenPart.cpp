/*
 * Draws a TPicturePart's picture at its place plus the given offset.
 */
#include "core/ScreenPart.h"

void TPicturePart::DrawPart(float offsetX, float offsetY) {
  if (!Picture) return;
  platform::SetBlend(platform::Blend::Alpha);
  platform::DrawImage(Picture, x + offsetX, y + offsetY);
}
