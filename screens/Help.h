#pragma once
// The first page of the instructions, opened from the title screen; its
// next button turns to the second page.
#include <string>

#include "screens/PageScreen.h"

inline constexpr const char* kTutorialOKButton = "tutorial_ok_button";
inline constexpr const char* kTutorialNextButton = "tutorial_next_button";
inline constexpr const char* kTutorialBackButton = "tutorial_back_button";

// Help text n ("tutorialmsg" + n) as the help pages draw it: broken at 66
// characters, black, size 22, at the place the manifest entry of the same
// key gives.
PlacedText HelpText(int n);

class THelp : public TPageScreen {
 public:
  void Load() override;
  void Draw() override;
  std::vector<PlacedText> Texts() const override;

 protected:
  void ButtonActions() override;
};
