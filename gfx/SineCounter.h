#pragma once
// An angle that cycles endlessly between two ends, with its sine.
#include <memory>

class TSineCounter {
 public:
  float Counter = 0;        // degrees
  float Speed = 1.0f;       // degrees per tick
  float StartPoint = 0;
  float EndPoint = 360.0f;
  float ratio = 0;          // sin(Counter) after the last Manage

  virtual ~TSineCounter() = default;
  virtual void Init(float start, float end, float speed);
  virtual void Manage();
};
using TSineCounterPtr = std::shared_ptr<TSineCounter>;
