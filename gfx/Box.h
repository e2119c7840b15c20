#pragma once
// A filled, coloured rectangle.
#include <cstdint>
#include <memory>

#include "gfx/Color.h"

class TBox {
 public:
  float X = 0, Y = 0, W = 0, H = 0;
  TColorPtr Color;
  int Active = 1;

  virtual ~TBox() = default;
  static std::shared_ptr<TBox> Create(float x, float y, float w, float h, TColorPtr color);
  virtual void Init(float x, float y, float w, float h, TColorPtr color);
  virtual void Draw();   // nothing without a colour
  virtual void Kill() { Color.reset(); }
};

// Plain records of whole-pixel points and rectangles.
struct TPoint {
  int32_t X = 0, Y = 0;
  void Set(int32_t x, int32_t y) {
    X = x;
    Y = y;
  }
};

struct TRect {
  int32_t L = 0, T = 0, R = 0, B = 0;
};
