#pragma once
// A slider: a track picture with a dot that the pointer drags to set a whole
// number. TSlider runs from 0 to 100; the game's TGlimmerSlider draws its dot
// 24 pixels higher (the volume sliders) and TGlimmerSpeedSlider runs from 1
// to 4 (the walking speed). The owner reads Value after Manage.
#include <memory>
#include <string>

#include "gfx/Sprite.h"

class TSlider : public TSprite {
 public:
  std::string Ext = ".png";
  TGameImagePtr DotImage;
  int DotX = 0, DotY = 0;
  int MouseOver = 0;
  int Value = 0;
  int Border = 0;    // usable track inset from both ends, in pixels
  int BorderY = 5;   // extra height of the mouse area above and below

  // Pictures from the game's image folder + file + Ext.
  static std::shared_ptr<TSlider> CreateSpecial(const std::string& trackFile, const std::string& dotFile, float px,
                                                float py, int border, const std::string& sliderName, int borderY);
  virtual void Load(const std::string& trackFile, const std::string& dotFile, const std::string& sliderName);
  virtual void LoadImages(const std::string& trackFile, const std::string& dotFile);
  void Init() override;
  virtual void SetValue(int v);
  // 1 when the value was set this tick (a button held over the slider).
  virtual int Manage();
  int Draw() override;

 protected:
  template <class S>
  static std::shared_ptr<S> Make(const std::string& trackFile, const std::string& dotFile, float px, float py,
                                 int border, const std::string& sliderName, int borderY, int start, int dotRaise);
  // Updates MouseOver; true when a button is held over the slider.
  bool Dragging();
  // The usable track length, never below 1.
  int Usable() const;
  // The value under pointer x for a range of 0..top (the speed slider
  // rounds fraction x top).
  int ValueAt(int px, int low, int top) const;
  void PlaceDot(int v, int top);
};
using TSliderPtr = std::shared_ptr<TSlider>;

class TGlimmerSlider : public TSlider {
 public:
  static std::shared_ptr<TGlimmerSlider> CreateSpecial(const std::string& trackFile, const std::string& dotFile,
                                                       float px, float py, int border, const std::string& sliderName,
                                                       int borderY);
};

class TGlimmerSpeedSlider : public TSlider {
 public:
  int iMinimumValue = 1;
  int iMaximumValue = 4;
  static std::shared_ptr<TGlimmerSpeedSlider> CreateSpecial(const std::string& trackFile,
                                                            const std::string& dotFile, float px, float py,
                                                            int border, const std::string& sliderName, int borderY);
  void SetValue(int v) override;
  int Manage() override;
};
