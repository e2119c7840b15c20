#pragma once
// A positioned block of text that can wrap to a width.
#include <string>
#include <vector>

#include "gfx/Font.h"

class TLabel : public TFont {
 public:
  std::string Text;
  std::vector<std::string> TextArray;   // wrapped lines
  int TotalLines = 0;
  float X = 0, Y = 0;
  float W = 0;
  int Alignment = 0;     // 0 left, 1 centred on X, 2 right-aligned to X
  int Visible = 1;
  int RoundCoords = 1;
  int WordWrap = 0;      // wrap width in pixels; 0 or less: none
  int LineGap = 0;

  static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment,
                                               int wrapWidth);
  float CalcHeight() override;
  virtual void CalcSize();
  virtual float CalcWidth();
  virtual void PreCalcWordWrap();
  virtual int Draw(float ox, float oy);
  virtual void DrawTextLine(const std::string& line, float x, float y);
};
using TLabelPtr = std::shared_ptr<TLabel>;
