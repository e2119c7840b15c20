#pragma once
// A soft drop shadow: offset and opacity, for text and for pictures.
#include <memory>

class TShadow {
 public:
  float X = 1.0f, Y = 1.0f;
  float Alpha = 0.5f;

  virtual ~TShadow() = default;
  static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
  virtual void Init(float x, float y, float alpha);
  virtual void ApplyToText() const;   // SetTextShadow(X, Y, Alpha)
  virtual void Copy(const TShadow& other);
  virtual void Apply() const;         // black at Alpha, for a picture's shadow
  virtual void Restore() const;       // white, alpha 1
};
using TShadowPtr = std::shared_ptr<TShadow>;
