#pragma once
// The in-game menu: a dimmed scene with a panel of six buttons (map,
// restart, exit, options, return, undo) and an options page with the music,
// sound and walking-speed sliders, the full-screen check box and a back
// button. It fades in and out over 200 ms; the play screen runs its Logic
// instead of the game while it is Active and draws it over the scene.
#include <memory>
#include <string>

#include "gameplay/PopupScreen.h"
#include "gfx/Animation.h"
#include "ui/MenuNew.h"
#include "ui/Slider.h"

class TPlayingGame;

class TGameMenu : public TPopupScreen {
 public:
  explicit TGameMenu(TPlayingGame* owner = nullptr) : TPopupScreen(owner) {}
  std::shared_ptr<TGlimmerSlider> MusicSlider, SoundSlider;
  std::shared_ptr<TGlimmerSpeedSlider> MovementSpeedSlider;
  platform::TexturePtr imgSmallOptions, imgSmallMenu;
  platform::TexturePtr SecondImage;

  void Load() override;
  void SetDefaultBehavior() override;
  void LoadToggle(int state, const std::string& name);
  void ReloadToggleButton(const TButtonPtr& button, int state, const std::string& name);
  void Logic() override;
  void Draw() override { DrawMenu(); }
  int DrawMenu();
  void Kill() override;
  // True while the options page is shown.
  bool OptionsPage() const;

 protected:
  void BeforeShow() override;
};

// Dim alpha of a pop-up with these fades: 0.5 eased in and out.
float PopupDimAlpha(const TAnimation& fadeIn, const TAnimation& fadeOut);
// Content alpha: 1 when no fade runs.
float PopupContentAlpha(const TAnimation& fadeIn, const TAnimation& fadeOut);
// Starts the fade-out from the point the fade-in reached and stops the fade-in.
void StartPopupFadeOut(TAnimation& fadeIn, TAnimation& fadeOut);
