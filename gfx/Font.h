/*
 * The font record ties one platform font to its drawing colours, its shadow and its measured
 * height, which Init fills in and Kill drops.
 */
#pragma once
// An image font with its colour, highlight colour and drop shadow.
#include <memory>
#include <string>

#include "gfx/Color.h"
#include "gfx/Shadow.h"
#include "platform/Draw.h"

class TFont {
 public:
  // Not set by Create or Init.
  std::string name;
  platform::FontPtr ImageFont;
  TColorPtr Color;
  // Applied by ApplyInverse instead of Color.
  TColorPtr InverseColor;
  TShadowPtr Shadow;
  int FixedWidth = 0;
  // Height reported by the platform font, stored by CalcHeight.
  float H = 0;

  virtual ~TFont() = default;
  static std::shared_ptr<TFont> Create(platform::FontPtr font, TColorPtr color, TShadowPtr shadow, int fixedWidth,
                                       TColorPtr inverse);
  virtual void Init(platform::FontPtr font, TColorPtr color, TShadowPtr shadow, int fixedWidth, TColorPtr inverse);
  virtual float CalcHeight();
  virtual void Apply();
  virtual void ApplyInverse();
  virtual void Kill();
};
using TFontPtr = std::shared_ptr<TFont>;
