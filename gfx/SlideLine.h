#pragma once
// Lines of text that glide from a start point to an end point, phase by
// phase (the journal and the best-scores screen).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Animation.h"
#include "gfx/Color.h"

class TSlideLine : public TAnimation {
 public:
  std::array<float, MAX_PHASES> StartX{}, StartY{}, EndX{}, EndY{};
  float DX = 0, DY = 0;
  std::string text;
  TColorPtr Color = std::make_shared<TColor>();
  std::shared_ptr<void> AttachedObject;

  int Manage() override;
  virtual void InitLine(const std::string& line, float sx, float sy, float ex, float ey, float ms);
  virtual bool AddPhaseSpecial(float sx, float sy, float ex, float ey, float ms);
  virtual void CalcDistance();
  virtual float GetX() const;
  virtual float GetY() const;
  virtual void Draw();
  virtual void AttachObject(std::shared_ptr<void> object) { AttachedObject = std::move(object); }
};
using TSlideLinePtr = std::shared_ptr<TSlideLine>;

class TSlideLineList {
 public:
  std::vector<TSlideLinePtr> Lines;
  TColorPtr Color = std::make_shared<TColor>();   // shared by every line added

  virtual ~TSlideLineList() = default;
  virtual TSlideLinePtr Add(const std::string& line, float sx, float sy, float ex, float ey, float ms);
  virtual void Start();
  virtual void Manage();
  virtual void Draw();
};
