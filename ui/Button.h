#pragma once
// A button: a sprite that reacts to the pointer and to the keyboard. Faces
// in order of precedence: pressed (for a while after a click), mouse-over,
// disabled, normal. A mouse-over sound on entering, a click sound on a
// click, an optional glow and an optional grow-on-hover.
//
// Once per logic tick its owner calls Manage, then reads Clicked (set for
// the tick of an accepted click only) and MouseOver (set while the pointer
// is inside); once per frame Draw.
#include <functional>
#include <memory>
#include <string>

#include "core/GameSound.h"
#include "gfx/Sprite.h"
#include "platform/Audio.h"

class TButton : public TSprite {
 public:
  TGameImagePtr ImageMouseOver;
  std::shared_ptr<TGameSound> SoundMouseOver;
  std::shared_ptr<TGameSound> SoundClick;
  platform::ChannelRef ChannelMouseOver;
  platform::ChannelRef ChannelClick;
  int MouseOver = 0;
  int Clicked = 0;
  std::string Ext = ".png";
  int UseMenuPath = 0;
  int NoSound = 0;
  int Active = 1;
  int AlwaysDraw = 0;
  int OKButton = 0;            // Enter activates it
  int OKButtonUseSpace = 1;    // ...and so does Space
  int Disabled = 0;
  int ClickDisabled = 1;       // a disabled button still reacts to the mouse
  int ClickWhenDown = 0;
  TGameImagePtr ImageDisabled;
  TGameImagePtr ImageMouseClick;
  float MouseClickDuration = 0;   // ticks
  float MouseClickCounter = 0;
  int FixedGlowOnMO = 0;
  int FixedGlowOnMOUseMO = 0;
  int AutoGlowOnMO = 0;
  // A veto: non-zero means the pointer counts as not over the button.
  std::function<int(TButton&)> MouseOverUserFunction;
  float ScaleOnMOMax = 1.0f;      // 1 switches grow-on-hover off
  float ScaleOnMO = 1.0f;
  float ScaleOnMOUpSpeed = 0.03f;
  float ScaleOnMODownSpeed = 0.01f;

  void Init() override;
  void CentreX(float py) override;   // centred on the 800-pixel screen, top at py
  int Draw() override;

  // Images from GetPath + file + Ext, sounds from the sound folder + name +
  // ".wav" ("" for none). Missing files end the program.
  virtual void Load(const std::string& file, const std::string& mouseOverFile, const std::string& mouseOverSound,
                    const std::string& clickSound, int frameW, int frameH, int frames);
  virtual void LoadImages(const std::string& file, const std::string& mouseOverFile, int frameW, int frameH,
                          int frames);
  virtual std::string GetPath(const std::string& file) const;
  virtual void LoadDisabled(const std::string& file);
  virtual void LoadMouseClick(const std::string& file, float ms);
  virtual void Precache();
  virtual void Kill();
  virtual void FixedGlowOnMOActivate();
  virtual void SetFixedGlowOnMO(float strength, float fadeSpeed, int useMO);
  virtual void SetAutoGlow(float min, float max, float speed, int onMO);
  virtual void ManageNoSound();
  virtual void Manage();
  virtual void ManageScaleOnMO();
  virtual int Click();
  virtual void SimulateClick();
  virtual void ClearClick();
  virtual void PlayClick();
  virtual void PlayMouseOver();
  // As a screen part: managed (with or without sounds), clicked this tick.
  int ManagePart(int sounds) override;
  void KillPart() override { Kill(); }

 protected:
  // Pointer inside the hit area (x <= px < x + w, y <= py < y + h).
  bool PointerInside() const;
  // Enter, or Space when allowed (consumes the key).
  bool OKKeyHit() const;
  void DecayClickCounter();
};
using TButtonPtr = std::shared_ptr<TButton>;
