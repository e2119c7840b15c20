/*
 * Runs the loading screen on top of TScreen. SpecialLoad reads the background, the optional bar
 * and the centred message, and clears Finished. Each Progress call advances the bar and copies its
 * finished flag. Logic then waits for a click and starts the fade. Draw shows the bar and the
 * message until the bar is finished, and the button afterwards.
 */
#include "core/LoadingScreen.h"

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "platform/Display.h"
#include "platform/Files.h"

std::string InsertBeforeExtension(const std::string& file, const std::string& insert) {
  const size_t dot = file.find_last_of('.');
  const size_t slash = file.find_last_of("/\\");
  // When there is no dot, or the last dot lies in a folder name before the last slash, the insert
  // is added as a new extension: "maps.v2/bar" gives "maps.v2/bar.empty".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "." + insert;
  // Only the last dot counts, so "bar.x.png" becomes "bar.x.empty.png".
  return file.substr(0, dot + 1) + insert + file.substr(dot);
}

void TLoadingScreen::LoadBar(const std::string& bar) {
  const std::string emptyPath = Game->ImageFile(InsertBeforeExtension(bar, "empty"));
  const std::string finalPath = Game->ImageFile(InsertBeforeExtension(bar, "final"));
  // The variants are optional, so each is loaded only when its file exists; the plain bar picture
  // below has no such check.
  auto empty = platform::FileExists(emptyPath) ? LoadImageOrFail(emptyPath, -1) : nullptr;
  auto final = platform::FileExists(finalPath) ? LoadImageOrFail(finalPath, -1) : nullptr;
  LoadingBar.Init(LoadImageOrFail(Game->ImageFile(bar), -1), empty, final);
}

void TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                 const std::string& message) {
  name = "loading";
  ImageLoad(background, 0);
  if (!bar.empty()) LoadBar(bar);
  LoadingTextImage = LoadImageOrFail(Game->ImageFile(message), -1);
  platform::MidHandle(LoadingTextImage);
  LoadingX = ScreenWidth / 2;
  LoadingY = ScreenHeight / 2;
  Finished = 0;
}

void TLoadingScreen::Progress() {
  LoadingBar.Progress();
  const int was = Finished;
  Finished = LoadingBar.Finished;
  // This runs only on the step where the bar turns finished. Input buffered during loading is
  // dropped and the pointer position is refreshed before Logic starts waiting for a click.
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
  // The second message picture replaces the first only when it is loaded and DrawLoadingTextImage2
  // is exactly 1.
  const platform::TexturePtr& picture =
      (LoadingTextImage2 && DrawLoadingTextImage2 == 1) ? LoadingTextImage2 : LoadingTextImage;
  // Mode 0 always draws the message, and mode 1 draws it only while Game->Music is 1. Any other
  // mode clears and presents without drawing it.
  if (picture && (mode == 0 || (mode == 1 && Game->Music == 1)))
    platform::DrawImage(picture, static_cast<float>(LoadingX), static_cast<float>(LoadingY));
  if (mode != 0) {
    if (Game->FadeMouse != 1 && Game->Mouse) Game->Mouse->Draw();
    platform::Present(1);
  }
}

void TLoadingScreen::Kill() {
  TScreen::Kill();
  LoadingBar = TLoadingBar{};
  LoadingTextImage2.reset();
  if (ClickHereButton) {
    ClickHereButton->KillPart();
    ClickHereButton.reset();
  }
  if (CustomKillFunction) CustomKillFunction();
}

void TLoadingScreen::Logic() {
  TScreen::Logic();
  if (!Finished) return;
  bool go = false;
  if (ClickHereButton) go = ClickHereButton->ManagePart(1) != 0;
  else go = Game->Mouse && Game->Mouse->GetMh(0) > 0;
  // The destination is set only when GameFade.Init reports success.
  if (go && Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 0, 0))
    Game->DestinationTScreen = Destination;
}

void TLoadingScreen::Draw() {
  TScreen::Draw();
  platform::SetBlend(platform::Blend::Alpha);
  if (!Finished) {
    LoadingBar.Draw();
    DrawLoading(0);
  } else if (ClickHereButton) {
    ClickHereButton->DrawPart(0, 0);
  }
  platform::SetBlend(platform::Blend::Alpha);
  if (CustomDrawFunction) CustomDrawFunction();
}
