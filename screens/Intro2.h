#pragma once
// The second page of the introductory story; it leads on to the map.
#include "screens/Intro1.h"

class TIntro2 : public TPageScreen {
 public:
  void Load() override;
  void Draw() override;
  std::vector<PlacedText> Texts() const override;

 protected:
  void ButtonActions() override;
};
