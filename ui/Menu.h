#pragma once
// A menu: an ordered set of buttons created, updated, drawn and asked about
// together. It gives its buttons the same sounds and drop shadow, lays them
// out, and remembers for the current tick which button is under the pointer
// and which one was clicked. After Manage a screen asks Clicked(name).
//
// Without a mouse: Tab (Shift+Tab back) and the arrow keys (Down and Right
// on, Up and Left back) move a focus over the menu's active buttons in list
// order, and Enter presses the focused button. The focused button shows its
// highlighted look, as under the pointer. The focus appears with the first
// such key and goes when the pointer moves.
#include <memory>
#include <string>
#include <vector>

#include "core/GameSound.h"
#include "core/ScreenPart.h"
#include "ui/Button.h"

class TMenu : public TScreenPart {
 public:
  ~TMenu() override = default;

  std::vector<TButtonPtr> Items;   // list order
  float x = 0, y = 0;
  float OX = 0, OY = 0;
  int w = 0, h = 0;
  std::string MouseOverName;
  std::string ClickedName;
  std::shared_ptr<TGameSound> SoundMouseOver;
  std::shared_ptr<TGameSound> SoundClick;
  int NextY = 0;
  int Gap = 0;
  int AddGap = 0;
  int NoSound = 0;
  int Shadow = 0;
  float ShadowX = 3.0f, ShadowY = 3.0f;
  float ShadowAlpha = 0.5f;
  int ClearClickedName = 1;
  int ClearMouseOverName = 0;
  int AcceptInput = 1;
  // Which keys move the focus: kFocusArrows, kFocusTabOnly (the arrows
  // belong to something else on the screen) or kFocusOff.
  enum FocusKeys { kFocusOff = 0, kFocusArrows = 1, kFocusTabOnly = 2 };
  int KeyFocus = kFocusArrows;
  int Focus = -1;   // index in Items of the focused button, -1 for none

  // Sound names without folder and extension ("" for none).
  static std::shared_ptr<TMenu> Create(const std::string& mouseOverSound, const std::string& clickSound, float px,
                                       float py, int gap);
  virtual void Init(const std::string& mouseOverSound, const std::string& clickSound, float px, float py, int gap);
  virtual void Kill();
  virtual void SetShadow(int flag, float sx, float sy, float alpha);
  virtual void ChangeShadow(int flag, float sx, float sy, float alpha);
  virtual void SetAlpha(float alpha);
  virtual void ResetShadow(int flag, float sx, float sy, float alpha);
  // Buttons from the menu folder, centred on the screen, stacked from NextY.
  virtual TButtonPtr AddNew(const std::string& file, const std::string& mouseOverFile, const std::string& buttonName,
                            int frameW, int frameH, int frames);
  virtual TButtonPtr DoAddNew(const std::string& file, const std::string& mouseOverFile,
                              const std::string& buttonName, int frameW, int frameH, int frames);
  virtual void IncreaseHeight(const TButton& button);
  virtual TButtonPtr AddQuick(const std::string& file, const std::string& buttonName);
  virtual TButtonPtr AddQuickAuto(const std::string& file, const std::string& buttonName);
  virtual TButtonPtr AddPair(const std::string& file1, const std::string& file2, int gap, const std::string& prefix);
  virtual TButtonPtr FindButton(const std::string& buttonName) const;
  virtual void StoreOriginalCoords();
  virtual void SetX(float newX);
  virtual void SetY(float newY);
  virtual void SetPairX(const std::string& name1, const std::string& name2, float newX);
  virtual void ScaleMenu(float sx, float sy);
  virtual void CalcCoords();
  virtual void CalcLeft();
  virtual void CalcTop();
  virtual int CalcWidth();
  virtual int CalcHeight();
  virtual void CentreHoriz();
  virtual void CentreVert();
  virtual void Centre();
  virtual void MakeRow(int gap);
  virtual void ClearGlow();
  virtual void ClearMouseClick();
  virtual void ClearMouseOver();
  virtual int Clicked(const std::string& buttonName);
  virtual int MouseOver(const std::string& buttonName);
  virtual int ManageNoSound();
  virtual void Precache();
  // 1 when the buttons were updated; 0 during a screen fade or while input
  // is not accepted (then only fading glows move).
  virtual int Manage();
  virtual void ManageFixedGlowOnly();
  // Moves the focus `step` buttons on (negative: back), wrapping round; from
  // no focus the first step lands on the first (last) active button.
  virtual void MoveFocus(int step);
  // The focused button, or none.
  TButtonPtr FocusedButton() const;
  virtual void ManageScaleOnMO();
  virtual void Draw(float offsetX, float offsetY);
  // As a screen's menu: managed (with or without sounds), 1 when a button
  // was clicked this tick.
  int ManagePart(int sounds) override;
  void DrawPart(float offsetX, float offsetY) override { Draw(offsetX, offsetY); }
  void KillPart() override { Kill(); }

 protected:
  // Reads the focus keys before the buttons are updated; true when Enter
  // presses the focused button.
  bool ManageFocusKeys();
  // Appends a button made elsewhere, with the menu's sounds and shadow.
  void Adopt(const TButtonPtr& button);

 private:
  bool Focusable(int index) const;
  int focusPointerX_ = 0, focusPointerY_ = 0;   // where the pointer was when the focus moved
};
using TMenuPtr = std::shared_ptr<TMenu>;
