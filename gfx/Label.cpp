/*
 * Draws a positioned text label in its font and colour, either as one line or wrapped to WordWrap
 * pixels. PreCalcWordWrap fills TextArray, LineGap and H, which CalcHeight and Draw read when
 * wrapping is on. It must run again after Text, the font or the wrap width changes.
 */
#include "gfx/Label.h"

#include <cmath>

#include "gfx/Text.h"

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y, int alignment,
                                              int wrapWidth) {
  auto l = std::make_shared<TLabel>();
  l->Text = text;
  l->X = x;
  l->Y = y;
  l->Alignment = alignment;
  l->WordWrap = wrapWidth;
  l->Color = TColor::Create(255, 255, 255, 1.0f);
  return l;
}

float TLabel::CalcWidth() {
  // TextWidthOf measures with the current font, so the label's font is selected first.
  platform::SetFont(ImageFont);
  W = TextWidthOf(Text);
  return W;
}

float TLabel::CalcHeight() {
  // Unwrapped labels take the font's height. Wrapped ones return H, so 3 lines with a font height
  // of 20 give 60.
  if (WordWrap <= 0) return TFont::CalcHeight();
  return H;
}

void TLabel::CalcSize() {
  CalcWidth();
  CalcHeight();
}

void TLabel::PreCalcWordWrap() {
  platform::SetFont(ImageFont);
  TextArray = WrapText(SplitLines(Text), static_cast<float>(WordWrap));
  TotalLines = static_cast<int>(TextArray.size());
  LineGap = platform::FontHeight(ImageFont);
  H = static_cast<float>(TotalLines * LineGap);
}

int TLabel::Draw(float ox, float oy) {
  if (!Visible) return 0;
  platform::SetFont(ImageFont);
  if (Color) Color->Apply();
  // trunc drops the fraction toward zero, so 12.8 gives 12 and -2.7 gives -2.
  const float x = std::trunc(ox + X);
  float y = std::trunc(oy + Y);
  if (WordWrap <= 0) {
    DrawTextLine(Text, x, y);
  } else {
    for (const auto& line : TextArray) {
      DrawTextLine(line, x, y);
      y += static_cast<float>(LineGap);
    }
  }
  if (Color)
    Color->Restore();
  else
    TColor().Restore();
  return 1;
}

void TLabel::DrawTextLine(const std::string& line, float x, float y) {
  const float alpha = Color ? Color->Alpha : 1.0f;
  if (Shadow) {
    Shadow->ApplyToText();
    TextAlpha = alpha;
    DrawTextAligned(line, x, y, 1, Alignment, RoundCoords);
  } else {
    platform::SetAlpha(alpha);
    DrawTextAligned(line, x, y, 0, Alignment, RoundCoords);
  }
}
