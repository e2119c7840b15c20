#include "screens/LoadingScreenNew.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "gfx/ImageBank.h"
#include "platform/Files.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"

std::string InsertBeforeExtension(const std::string& file, const std::string& insert) {
  const size_t dot = file.find_last_of('.');
  const size_t slash = file.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "." + insert;
  return file.substr(0, dot + 1) + insert + file.substr(dot);
}

namespace {

int ManifestInt(const char* key, int field) { return std::atoi(ManifestValue(key, field).c_str()); }

std::shared_ptr<TSprite> BankSprite(const char* image, const char* positionKey) {
  auto sprite = TSprite::Create(ImageBank->Find(image), static_cast<float>(ManifestInt(positionKey, 0)),
                                static_cast<float>(ManifestInt(positionKey, 1)));
  return sprite;
}

}  // namespace

void TLoadingScreenNew::SpecialLoadNew(const std::string& background, const std::string& bar,
                                       const std::string& message) {
  name = "loading";
  ImageLoad(background, 0);
  LoadingSmall = BankSprite("loadingsmall", "title_loadingsmall");
  ClickToContinue = BankSprite("clicktocontinue", "title_clicktocontinue");
  if (!bar.empty()) {
    const std::string barPath = Glimmer()->DataFile(Glimmer()->ImagePath + bar);
    const std::string emptyPath = Glimmer()->DataFile(Glimmer()->ImagePath + InsertBeforeExtension(bar, "empty"));
    const std::string finalPath = Glimmer()->DataFile(Glimmer()->ImagePath + InsertBeforeExtension(bar, "final"));
    auto empty = platform::FileExists(emptyPath) ? LoadImageOrFail(emptyPath, -1) : nullptr;
    auto final = platform::FileExists(finalPath) ? LoadImageOrFail(finalPath, -1) : nullptr;
    LoadingBar.Init(LoadImageOrFail(barPath, -1), empty, final);
  }
  LoadingTextImage = LoadImageOrFail(Glimmer()->DataFile(Glimmer()->ImagePath + message), -1);
  platform::MidHandle(LoadingTextImage);
  LoadingX = ScreenWidth / 2;
  LoadingY = ScreenHeight / 2;
  Finished = 0;
  Game->MusicNone();
  iTmp_FontHeight = 30;
  iMaxWidth = 83;
}

void TLoadingScreenNew::SetSteps(int n) { LoadingBar.SetSteps(n); }

void TLoadingScreenNew::Progress() { TLoadingScreen::Progress(); }

void TLoadingScreenNew::Logic() {
  TScreen::Logic();
  if (Finished && Game->Mouse && Game->Mouse->GetMh(0) > 0) {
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
    if (LoadingBar.FinalImage) LoadingBar.Draw();
    if (ClickToContinue) ClickToContinue->Draw();
  }
  if (CustomDrawFunction) CustomDrawFunction();
}
