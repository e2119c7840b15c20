#pragma once
// The game's loading screen: the background, the bar filling under a small
// "loading" caption, then a prompt to click, which fades to the next screen.
#include <memory>
#include <string>

#include "core/LoadingScreen.h"
#include "gfx/Sprite.h"

class TLoadingScreenNew : public TLoadingScreen {
 public:
  int iTmp_FontHeight = 30;
  int iMaxWidth = 83;
  std::shared_ptr<TSprite> LoadingSmall;
  std::shared_ptr<TSprite> ClickToContinue;

  // Pictures named by the manifest: background, bar (with optional
  // "empty." and "final." variants) and the message picture.
  void SpecialLoadNew(const std::string& background, const std::string& bar, const std::string& message);
  void SetSteps(int n) override;
  void Progress() override;
  void Logic() override;
  void Draw() override;
};
