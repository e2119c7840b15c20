#pragma once
// The options screen, reached from the title: the music and sound volumes
// (heard while the sliders move), the full-screen check box, the credits
// and OK. OK writes the settings file; leaving by Escape or through the
// credits keeps the changes in effect without writing it.
#include <string>

#include "core/Screen.h"
#include "platform/Draw.h"
#include "ui/MenuNew.h"
#include "ui/Slider.h"

class TOptions : public TScreen {
 public:
  platform::TexturePtr imgTitle;
  std::shared_ptr<TGlimmerSlider> MusicSlider, SoundSlider;
  TMenuNewPtr NewMenu;

  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;
  int SetEscDestination() override;

  // The check box: the manifest's picture for the state (full screen or
  // windowed), added to the menu under `name`, or reloaded in place.
  virtual void LoadToggle(int state, const std::string& name);
  virtual void ReloadToggleButton(const TButtonPtr& button, int state, const std::string& name);
};

// Where the check box sits: x 253, y 125 before the menu is centred on the
// screen, which moves it to 125 + (475 - height) / 2.
inline constexpr int kFullScreenBoxX = 253;
inline constexpr int kFullScreenBoxY = 125;
