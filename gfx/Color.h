#pragma once
// A colour with alpha that can be put into the drawing state.
#include <memory>

class TColor {
 public:
  int R = 0, G = 0, B = 0;   // 0..255
  float Alpha = 1.0f;        // 0..1

  virtual ~TColor() = default;
  static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha);
  virtual void Set(int r, int g, int b, float alpha);
  virtual void Get(int& r, int& g, int& b) const;
  virtual void GetFull(int& r, int& g, int& b, float& alpha) const;
  virtual void Apply() const;          // drawing colour and alpha
  virtual void ApplyNoAlpha() const;   // drawing colour only
  virtual void Copy(const TColor& other);
  virtual void Restore() const;        // white, alpha 1
};
using TColorPtr = std::shared_ptr<TColor>;
