#pragma once
// Small drawing, number, text and list helpers shared by screens and widgets.
#include <string>
#include <vector>

class TShadow;

void DimScreen(float alpha);   // black veil over the screen; leaves alpha blending on
// The same veil everywhere but the rectangle (x, y, w, h), for a caller that
// covers that rectangle with opaque pixels next: the same picture for less
// blending.
void DimScreenAround(float alpha, int x, int y, int w, int h);
void DrawRectWithShadow(float x, float y, float w, float h, const TShadow* shadow);
// The outline of a w x h rectangle whose top-left pixel is (x, y).
void DrawRectOutline(int x, int y, int w, int h);
void ResetDrawState();         // solid blend, alpha 1, white
void ClearScreen(int r, int g, int b);
void ClearScreenAndFlip(int r, int g, int b);
void ClearScreenAndFlipSynced(int r, int g, int b);
// The drawing colour from the fixed palette: 1 black, 2 white, 3 light gray,
// 4 gray, 5 dark gray, 6 pink, 7 green, 8 blue; other indices change nothing.
void SetPaletteColour(int index);

int RoundToInt(float x);       // floor(x + 0.5)
void ClampPercent(int& value);
std::string TextBefore(const std::string& text, const std::string& separator);
std::string TextAfter(const std::string& text, const std::string& separator);
int FileExists(const std::string& path);   // file or folder
int ListIndexOfText(const std::vector<std::string>& list, const std::string& text);
