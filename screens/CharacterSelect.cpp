/*
 * A TScreen that shows the character pictures under a moving selection frame. Load builds the menu
 * and loads the pictures. Logic runs each frame: it handles OK, the Left and Right keys and mouse
 * picks, stores the choice in iChosenCharacter and the current profile, and moves iSelectionX to
 * that character's frame position. Draw paints the menu, then the frame, the pictures and the
 * message. Kill releases all of them.
 */
#include "screens/CharacterSelect.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gameplay/LocalizedPicture.h"
#include "players/GlimmerProfile.h"
#include "readers/Glimmer.h"
#include "readers/Manifest.h"
#include "screens/TitleState.h"

namespace {

constexpr const char* kOKButton = "charselect_ok_button";
constexpr int kLeftKey = 37, kRightKey = 39;

// A picture of the image folder with white as the see-through colour.
platform::TexturePtr LoadMaskedPicture(const std::string& file) {
  const std::string path = Game->DataFile("data/graphics/" + file);
  auto t = platform::LoadTexture(path, 3, 0xFFFFFF);
  // A failed load is reported and a null texture is returned; Draw skips null pictures.
  if (!t) ReportError("Error loading file " + path, 1);
  if (t) platform::SetHandle(t, 0, 0);
  return t;
}

}  // namespace

int TCharacterSelect::CharacterAt(int x, int y, int w, int h) {
  // The comparisons are strict, so edges do not count. Rows kSelectionY+1 to kSelectionY+h-1 pick,
  // and x = 54 is outside character 0 while x = 55 is inside.
  if (y <= kSelectionY || y >= kSelectionY + h) return -1;
  for (int c = 0; c < kCharacters; ++c) {
    // For c = 2, left is 54 + 244 = 298, so x from 299 to 297 + w picks character 2.
    const int left = kPickLeft + kPickStep * c;
    if (x > left && x < left + w) return c;
  }
  return -1;
}

void TCharacterSelect::Load() {
  name = "characterselect";
  ImageLoad(ManifestValue("selectcharacterpath", 0), 2);
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 0);
  NewMenu->AddNewLocalized(ManifestValue(kOKButton, -1), GameFont(40))->OKButton = 1;
  NewMenu->KeyFocus = TMenu::kFocusTabOnly;   // Left and Right choose the character
  imgSelectionBox = LoadMaskedPicture("charselection.png");
  imgCharacters = LoadMaskedPicture("characters.png");
  imgChooseMessage = LoadLocalizedPicture("CharacterSelect.png");
  Glimmer()->FadeMusic = 0;
}

void TCharacterSelect::Start() { TScreen::Start(); }

void TCharacterSelect::Kill() {
  TScreen::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
  imgSelectionBox.reset();
  imgCharacters.reset();
  imgChooseMessage.reset();
}

void TCharacterSelect::Logic() {
  TGlimmer& game = *Glimmer();
  TScreen::Logic();
  if (!NewMenu) return;
  NewMenu->Manage();
  if (NewMenu->Clicked(kOKButton)) {
    game.IniUpdate(1);
    if (game.CurrentProfile) game.CurrentProfile->Save();
    // The title becomes the destination only when the fade actually starts.
    if (game.GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 1, 0))
      game.DestinationTScreen = game.TitleTScreen;
  }
  // The value is clamped before it indexes kSelectionX and enters the modulo below.
  iChosenCharacter = ClampCharacter(iChosenCharacter);
  // Left and Right (the pad's d-pad and stick) choose without a mouse.
  const int step = (GameKeyHit(kRightKey) ? 1 : 0) - (GameKeyHit(kLeftKey) ? 1 : 0);
  if (step != 0) {
    // Adding kCharacters keeps the sum non-negative, so the selection wraps: Left on 0 gives (0 -
    // 1 + 6) % 6 = 5, and Right on 5 gives 0.
    iChosenCharacter = (iChosenCharacter + step + kCharacters) % kCharacters;
    if (game.CurrentProfile) game.CurrentProfile->ChosenCharacter = iChosenCharacter;
  }
  iSelectionX = kSelectionX[iChosenCharacter];
  // Mouse picking needs the frame's size, so without the selection box picture only the keys
  // choose.
  if (!game.Mouse || !imgSelectionBox) return;
  const auto& frame = platform::Info(imgSelectionBox);
  const int c = CharacterAt(game.Mouse->x, game.Mouse->y, frame.width, frame.height);
  if (c >= 0 && game.Mouse->GetMb()) {
    iChosenCharacter = c;
    if (game.CurrentProfile) game.CurrentProfile->ChosenCharacter = c;
  }
}

void TCharacterSelect::Draw() {
  TScreen::Draw();
  if (NewMenu) NewMenu->Draw(0, 0);
  platform::SetBlend(platform::Blend::Alpha);
  if (imgSelectionBox)
    platform::DrawImage(imgSelectionBox, static_cast<float>(iSelectionX), static_cast<float>(iSelectionY));
  if (imgCharacters) platform::DrawImage(imgCharacters, kCharactersX, kCharactersY);
  if (imgChooseMessage) platform::DrawImage(imgChooseMessage, 0, kChooseMessageY);
  platform::SetColor(255, 255, 255);
}

int TCharacterSelect::SetEscDestination() {
  // Escape goes to Destination when one is set, otherwise to the title.
  Game->DestinationTScreen = Destination ? Destination : Glimmer()->TitleTScreen;
  return 0;
}
