/*
 * Bundles an image font with a text colour, a highlight colour and a shadow. Init measures the
 * height, and Apply or ApplyInverse set up the drawing state for the next piece of text.
 */
#include "gfx/Font.h"

#include <utility>

#include "gfx/Text.h"

std::shared_ptr<TFont> TFont::Create(platform::FontPtr font, TColorPtr color, TShadowPtr shadow, int fixedWidth,
                                     TColorPtr inverse) {
  auto f = std::make_shared<TFont>();
  f->Init(std::move(font), std::move(color), std::move(shadow), fixedWidth, std::move(inverse));
  return f;
}

void TFont::Init(platform::FontPtr font, TColorPtr color, TShadowPtr shadow, int fixedWidth, TColorPtr inverse) {
  ImageFont = std::move(font);
  Color = std::move(color);
  Shadow = std::move(shadow);
  FixedWidth = fixedWidth;
  InverseColor = std::move(inverse);
  CalcHeight();
}

float TFont::CalcHeight() {
  // Selecting the font here changes the active font as a side effect.
  platform::SetFont(ImageFont);
  H = static_cast<float>(platform::FontHeight(ImageFont));
  return H;
}

void TFont::Apply() {
  if (Color) Color->Apply();
  if (Shadow) {
    Shadow->ApplyToText();
    // TextAlpha follows the colour's alpha only when there is a shadow.
    if (Color) TextAlpha = Color->Alpha;
  }
  platform::SetFont(ImageFont);
}

void TFont::ApplyInverse() {
  if (InverseColor) InverseColor->Apply();
  platform::SetFont(ImageFont);
}

void TFont::Kill() {
  // Drops every reference; the font needs Init again before it can be used.
  ImageFont.reset();
  Color.reset();
  InverseColor.reset();
  Shadow.reset();
}
