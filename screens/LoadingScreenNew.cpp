/*
 * Extends the framework loading screen with two captions placed from the manifest: a small loading
 * caption while the bar fills, then a click prompt once Finished is set. SpecialLoadNew must run
 * before the screen is drawn, because it creates both sprites and resets Finished. After loading
 * ends, Logic waits for a click, Enter or Space and fades towards Destination.
 */
#include "screens/LoadingScreenNew.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gfx/ImageBank.h"
#include "platform/Files.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"

namespace {

// Field `field` of manifest entry `key` as a number; atoi turns text that is not a number into 0.
int ManifestInt(const char* key, int field) { return std::atoi(ManifestValue(key, field).c_str()); }

std::shared_ptr<TSprite> BankSprite(const char* image, const char* positionKey) {
  // The bank picture, placed at the x and y read from fields 0 and 1 of `positionKey`.
  auto sprite = TSprite::Create(ImageBank->Find(image), static_cast<float>(ManifestInt(positionKey, 0)),
                                static_cast<float>(ManifestInt(positionKey, 1)));
  return sprite;
}

}  // namespace

void TLoadingScreenNew::SpecialLoadNew(const std::string& background, const std::string& bar,
                                       const std::string& message) {
  // The framework's loading screen with the game's two captions.
  SpecialLoad(background, bar, message);
  LoadingSmall = BankSprite("loadingsmall", "title_loadingsmall");
  ClickToContinue = BankSprite("clicktocontinue", "title_clicktocontinue");
  // Finished starts at 0, so the bar and the small caption show until loading ends.
  Finished = 0;
  Game->MusicNone();
  iTmp_FontHeight = 30;
  iMaxWidth = 83;
}

void TLoadingScreenNew::SetSteps(int n) { LoadingBar.SetSteps(n); }

void TLoadingScreenNew::Progress() { TLoadingScreen::Progress(); }

void TLoadingScreenNew::Logic() {
  TScreen::Logic();
  // A click, or Enter or Space (the pad's A is Enter) for a player without a mouse.
  const bool go = (Game->Mouse && Game->Mouse->GetMh(0) > 0) || GameKeyHit(13) || GameKeyHit(32);
  // Input is ignored until loading has finished; the next screen is set only when GameFade.Init
  // reports success.
  if (Finished && go) {
    if (Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 0, 0)) Game->DestinationTScreen = Destination;
  }
}

void TLoadingScreenNew::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  if (!Finished) {
    LoadingBar.Draw();
    if (LoadingSmall) LoadingSmall->Draw();
  } else {
    // Once loading is done, the bar stays on screen only if it has a final picture.
    if (LoadingBar.FinalImage) LoadingBar.Draw();
    if (ClickToContinue) ClickToContinue->Draw();
  }
  if (CustomDrawFunction) CustomDrawFunction();
}
