#pragma once
// The ending, after the last level: the closing words over the picture of
// the whole valley, three bursts of sparkles and the map's tune. OK and
// Escape lead to the title screen.
#include "screens/PageScreen.h"

// The ending's text: centred on x 400 from y 250, 65 characters a line, size 18.
PageText EndingTextStyle();

class TFinishedGame : public TPageScreen {
 public:
  void Load() override;
  void Start() override;
  void Draw() override;
  int SetEscDestination() override;
  std::vector<PlacedText> Texts() const override;

 protected:
  void ButtonActions() override;
};
