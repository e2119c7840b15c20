#include "core/LoadingScreen.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Display.h"

void TLoadingScreen::Progress() {
  LoadingBar.Progress();
  const int was = Finished;
  Finished = LoadingBar.Finished;
  if (Finished && !was) {
    FlushInput();
    if (Game->Mouse) Game->Mouse->UpdateCoords();
  }
}

void TLoadingScreen::DrawLoading(int mode) {
  if (mode != 0) {
    platform::BeginFrame();
    platform::SetClearColor(0, 0, 0);
    platform::Clear();
  }
  const platform::TexturePtr& picture =
      (LoadingTextImage2 && DrawLoadingTextImage2 == 1) ? LoadingTextImage2 : LoadingTextImage;
  if (picture && (mode == 0 || (mode == 1 && Game->Music == 1)))
    platform::DrawImage(picture, static_cast<float>(LoadingX), static_cast<float>(LoadingY));
  if (mode != 0) {
    if (Game->FadeMouse != 1 && Game->Mouse) Game->Mouse->Draw();
    platform::Present(1);
  }
}

void TLoadingScreen::Kill() {
  TScreen::Kill();
  LoadingTextImage2.reset();
  if (CustomKillFunction) CustomKillFunction();
}
