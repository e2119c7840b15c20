#pragma once
// Small per-frame measurements shown on the debug panel.
#include <string>

class TTrackingVar {
 public:
  virtual ~TTrackingVar() = default;
  int current = 0;
  int maximum = 0;
  int displayLimit = 999;
  int displayLimitChars = 3;
  std::string Label;

  virtual void Init();
  virtual std::string GetDisplay() const;
  void Display(float x, float y) const;

 protected:
  std::string Padded(int value) const;
};

// Milliseconds a piece of work takes each frame.
class TDebugVar : public TTrackingVar {
 public:
  void Start();
  void Calc();
};

// Frames drawn per second, with the lowest rate seen.
class TFPSCounter : public TTrackingVar {
 public:
  int counter = 0;
  int time = 0;
  int framerate = 0;
  int minimum = 999;

  void Init() override;
  std::string GetDisplay() const override;
  void Calc();
};
