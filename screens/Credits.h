#pragma once
// The credits: one picture, opened from the options screen and back to it.
#include "screens/PageScreen.h"

inline constexpr const char* kCreditsOKButton = "credits_ok_button";

class TCredits : public TPageScreen {
 public:
  void Load() override;
  void Draw() override;

 protected:
  void ButtonActions() override;
};
