#pragma once
// A list box: a framed column of text rows with a selected row, single and
// double clicks, Up and Down keys, and an optional limit on the rows shown
// (the list scrolls to keep the selection in view). The player manager lists
// the players in one.
#include <memory>
#include <string>
#include <vector>

#include "core/GameSound.h"
#include "gfx/Box.h"
#include "gfx/Color.h"
#include "gfx/Font.h"
#include "gfx/Shadow.h"
#include "platform/Audio.h"
#include "platform/Draw.h"

class TListBox {
 public:
  virtual ~TListBox() = default;

  TFontPtr Font;
  int DrawBox = 1;
  std::shared_ptr<TBox> Box;
  int TextBorder = 10;
  int Gap = 5;
  int LineYOffset = 0;
  int LineHeight = 0;
  int Centred = 0;
  std::vector<std::string> Strings;
  int Index = -1;
  int TopIndex = 0;
  std::string Value;
  int Clicked = -1;
  TColorPtr HighlightCol;
  int HighlightUnder = 1;
  int DoubleClicked = -1;        // row of the last double click; the owner resets it
  float DoubleClickTime = 0;     // ticks
  float DoubleClickCounter = 0;
  int Limit = 0;                 // most rows shown; 0 no limit
  int RoundHeight = 1;
  int DisplayLines = 0;
  std::shared_ptr<TGameSound> ClickSound;
  platform::ChannelRef ClickChannel;
  int NoShadowOnHighlighted = 0;
  int ArrowKeysMoveHighlight = 1;
  std::vector<int> LockedArray;   // per row, non-zero: locked
  TColorPtr LockedColor;
  float Scale = 1.0f;

  static std::shared_ptr<TListBox> Create(int ignored, int gap, int centred, int drawBox, float doubleClickMs);
  virtual void Init(int ignored, int gap, int centred, int drawBox);
  virtual void SetupFont(const platform::FontPtr& font, const TColorPtr& colour, const TShadowPtr& shadow,
                         const TColorPtr& inverse);
  virtual void SetCoords(float x, float y, float w, float h);
  virtual void SetupBox(const TColorPtr& colour);
  virtual void CalcLineHeight();
  virtual void ClearIndex();
  virtual int GetTempLimit() const;
  virtual void SetIndex(int i);
  virtual void Manage();
  virtual void PlayClick();
  virtual void Draw();
  virtual void DrawHighlight();
  virtual void Kill();

 protected:
  bool Locked(int row) const;
};
using TListBoxPtr = std::shared_ptr<TListBox>;
