#pragma once
#include "core/Screen.h"

// The framework's own screen: a calm animated backdrop, shown when the
// program runs the core alone. Escape leaves the program.
class TCoreScreen : public TScreen {
 public:
  TCoreScreen() { name = "core"; }
  void Start() override;
  void Logic() override;
  void Draw() override;

 private:
  float phase_ = 0;
};
