#pragma once
// The second page of the instructions: what every item and tile does.
#include "screens/Help.h"

class THelp2 : public TPageScreen {
 public:
  void Load() override;
  void Draw() override;
  std::vector<PlacedText> Texts() const override;

 protected:
  void ButtonActions() override;
};
