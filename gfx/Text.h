#pragma once
// Text in image fonts: alignment, rounding to whole pixels and a soft drop
// shadow, line splitting and word wrapping.
#include <string>
#include <vector>

// Text-shadow state shared by every text function.
extern float TextShadowX;       // 1.0
extern float TextShadowY;       // 1.0
extern float TextShadowAlpha;   // 0.5, multiplied by TextAlpha
extern float TextAlpha;         // 1.0, opacity of shadowed text

void SetTextShadow(float x, float y, float alpha);
void DrawTextShadowed(float x, float y, const std::string& text, int centre);
void DrawTextLinesShadowed(float x, float y, const std::vector<std::string>& lines, int centre, float lineHeight);
void DrawTextAt(const std::string& text, float x, float y, int shadow, int round);
void DrawTextCentred(const std::string& text, float x, float y, int shadow, int round);
void DrawTextRight(const std::string& text, float x, float y, int shadow, int round);
// Alignment 0 left, 1 centred, 2 right; anything else draws nothing.
void DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int round);

// The width and height of text in the current image font.
float TextWidthOf(const std::string& text);
float TextHeightOf();

// Cuts at "\n" (a "\r" before it goes too); blank lines stay, a final line
// break adds none, "" gives no lines.
std::vector<std::string> SplitLines(const std::string& text);
// Word-wraps every line to `width` pixels of the current font. Runs of
// spaces count as one; a word wider than the width stands alone.
std::vector<std::string> WrapText(const std::vector<std::string>& lines, float width);
std::string PadRight(std::string text, int length, const std::string& filler);
std::string PadLeftZeros(std::string text, int length);
