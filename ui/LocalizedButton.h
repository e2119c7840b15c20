#pragma once
// A button whose face is built from three pieces (left cap, a middle piece
// stretched to the button's width, right cap) in a highlighted and a normal
// look, with a localised label over the middle. Every menu and dialog button
// of the game is one. It hit-tests and draws from its own pictures at (Px, Py).
#include <string>

#include "platform/Draw.h"
#include "ui/Button.h"

class TLocalizedButton : public TButton {
 public:
  TGameImagePtr Image_Left_Highlight;
  std::shared_ptr<TGameImageNew> Image_Middle_Highlight;
  TGameImagePtr Image_Right_Highlight;
  TGameImagePtr Image_Left_UnSelect;
  std::shared_ptr<TGameImageNew> Image_Middle_UnSelect;
  TGameImagePtr Image_Right_UnSelect;
  std::string sLabel;
  int Px = 0, Py = 0;
  platform::FontPtr Font;
  int unColor = -1;   // label palette colour in the highlighted look (-1 white)
  int hiColor = -1;   // label palette colour in the normal look (-1 black)

  void Manage() override;
  int Draw() override;
  void Kill() override;
  virtual void SetText(const std::string& text);
  // Pictures from the game's image folder (names with extension); the label
  // is the localised text of textKey ("" when the key is missing). The
  // centring setting is the menu's business: the button does not use it.
  virtual void LoadLocalizedButton(const std::string& buttonName, const std::string& textKey,
                                   const std::string& leftHi, const std::string& middleHi,
                                   const std::string& rightHi, const std::string& leftLo,
                                   const std::string& middleLo, const std::string& rightLo, int px, int py,
                                   int middleWidth, int centred, int highlightColour, int normalColour);
  // Widths of the three pieces of one look, and the hit height.
  int NormalWidth() const;
  int HighlightWidth() const;
  int HitHeight() const;
};
using TLocalizedButtonPtr = std::shared_ptr<TLocalizedButton>;
