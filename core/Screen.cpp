/*
 * Implements the base screen: loading the background and heading, entry through PreStart, Load,
 * Start and CoreStart, release in Kill, and the default logic and drawing. CoreStart makes the
 * screen current, shows the menu silently, flushes input and restarts the fixed-rate logic, so
 * each entry begins with no leftover presses.
 */
#include "core/Screen.h"

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"

void TScreen::ImageLoad(const std::string& file, int flags) {
  // The picture the screen already shows is not read again (a level started again).
  if (Image && Image == imageRead_.lock() && file == imageFile_ && flags == imageFlags_) return;
  Image = LoadImageOrFail(Game->ImageFile(file), flags);
  imageRead_ = Image;
  imageFile_ = file;
  imageFlags_ = flags;
  if (Image) platform::SetHandle(Image, 0, 0);
}

void TScreen::HeaderLoad(const std::string& file, float x, float y) {
  auto picture = LoadImageOrFail(Game->ImageFile(file + Ext), -1);
  if (picture) platform::SetHandle(picture, 0, 0);
  Header = std::make_shared<TPicturePart>(picture, x, y);
}

void TScreen::PreStart() {
  // With StopInit set, Load and Start are skipped and only CoreStart runs, which leaves the mouse
  // and IgnoreEscapeKey as they are.
  if (StopInit == 1) {
    CoreStart();
  } else {
    Load();
    Start();
  }
}

void TScreen::Start() {
  if (Game->Mouse) Game->Mouse->On();
  Game->IgnoreEscapeKey = 0;
  CoreStart();
}

void TScreen::CoreStart() {
  Game->CurrentTScreen = this;
  // The menu shows its buttons as they stand now, without a sound.
  if (Menu) Menu->ManagePart(0);
  FlushInput();
  if (Game->Mouse) Game->Mouse->ClearButtons();
  Game->FixedRateLogic.Init();
}

void TScreen::Kill() {
  Image.reset();
  Header.reset();
  if (Menu) {
    Menu->KillPart();
    Menu.reset();
  }
}

void TScreen::Logic() {
  if (Menu) Menu->ManagePart(1);
}

void TScreen::Draw() {
  DrawBackground();
  platform::SetBlend(platform::Blend::Alpha);
  if (Header) Header->DrawPart(0, 0);
  if (Menu) Menu->DrawPart(0, 0);
}

void TScreen::DrawBackground() {
  if (!Image) return;
  platform::SetBlend(platform::Blend::Solid);
  platform::DrawImage(Image, 0, 0);
}

int TScreen::SetEscDestination() {
  Game->DestinationTScreen = Game->ExitScreen.get();
  return 0;
}
