/*
 * Builds the game's own dialogs on top of TDialog: an OK message, a grey hint, a Yes/No question
 * and a text prompt. Each keeps its buttons in NewMenu, a localized menu made by DialogMenu, and
 * releases it in Kill after the base teardown. Manage follows the base protocol: a zero from
 * ManageCore ends the tick, a stored CloseResult is passed on, and keys or clicks are read only
 * when no transition runs. The free functions at the end build, style and start ready-made
 * dialogs, with CheckNameFree as the name prompt's validator.
 */
#include "ui/GameDialogs.h"

#include <filesystem>
#include <system_error>

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "gfx/Text.h"
#include "platform/Files.h"
#include "readers/Glimmer.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "readers/TextCase.h"
#include "core/PlayerName.h"
#include "ui/WidgetSupport.h"

namespace {
constexpr int kEnter = 13, kEscape = 27, kKeyN = 78, kKeyY = 89;

// All dialog menus in this file are built here, so they share the same settings and button shadow.
TMenuNewPtr DialogMenu() {
  auto menu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 10);
  menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
  return menu;
}

// The button's text comes from the manifest value for the key, drawn in the 40-point game font.
TLocalizedButtonPtr AddDialogButton(TMenuNew& menu, const char* key) {
  return menu.AddNewLocalized(ManifestValue(key, -1), GameFont(40));
}

// Lines split at "|", centred on cx, the first at y, spaced by the font
// height - 1.
void DrawCentredLines(const std::string& text, const platform::FontPtr& font, float cx, float y) {
  // Empty text still draws one empty line, and a trailing bar adds an empty last line.
  platform::SetFont(font);
  // For a font 31 high the step is 30, so "A|B" puts A at y and B at y + 30.
  const float step = static_cast<float>(platform::FontHeight(font) - 1);
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    DrawTextAligned(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start), cx, y, 0, 1, 1);
    if (bar == std::string::npos) break;
    start = bar + 1;
    y += step;
  }
}

// Does nothing when there is no Game.
void RestartLogicTimer() {
  if (Game) Game->FixedRateLogic.Init();
}

platform::TexturePtr SmallFace() { return LoadImageOrFail(ui::ImageFile("dialog_small.png"), -1); }
}  // namespace

// ---- TDialogOKNew ----

std::shared_ptr<TDialogOKNew> TDialogOKNew::Create(const std::string& caption, const platform::TexturePtr& face,
                                                   int width, int height, int px) {
  // No menu is made until Init has set the caption and size, because MenuCreate positions the
  // buttons from them.
  auto d = std::make_shared<TDialogOKNew>();
  d->Init(caption, face, width, height, px, 0);
  d->MenuCreate();
  return d;
}

void TDialogOKNew::Init(const std::string& caption, const platform::TexturePtr& face, int width, int height, int px,
                        int py) {
  TDialog::Init(caption, face, width, height, px, py);
  // The text is also kept as given, since Draw writes it line by line instead of drawing the
  // Caption label.
  txtCaption = caption;
}

void TDialogOKNew::MenuCreate() {
  NewMenu = DialogMenu();
  // OKButton is set on the single button.
  AddDialogButton(*NewMenu, kDialogOKButton)->OKButton = 1;
  MenuPosition();
}

void TDialogOKNew::CalcSize() {
  TDialog::CalcSize();
  // With a face picture the picture's size stands; otherwise, for a 60-high menu, Gap 50, Border
  // 20 and a 40-high caption, h = 60 + 50 + 40 + 40 = 190.
  if (!Background) h = static_cast<int>(static_cast<float>(MenuHeight(NewMenu) + Gap + 2 * Border) + CaptionHeight());
}

void TDialogOKNew::MenuPosition() {
  CalcAll();
  if (NewMenu) NewMenu->ManageNoSound();
}

void TDialogOKNew::SimulateOK() {
  if (NewMenu) SimulateClick(*NewMenu, kDialogOKButton);
}

int TDialogOKNew::Manage() {
  // The menu is managed before CloseResult is checked, so it keeps updating during the closing
  // transition.
  if (ManageCore() == 0) return 0;
  if (NewMenu) NewMenu->Manage();
  if (CloseResult) return CloseResult;
  if (Transitioning) return 0;
  // Escape is checked before the mouse click and Enter after it; each key also presses the button,
  // so it shows the same press as a click.
  if (GameKeyHit(kEscape)) {
    SimulateOK();
    return OKClick();
  }
  if (NewMenu && NewMenu->Clicked(kDialogOKButton)) return OKClick();
  if (GameKeyHit(kEnter)) {
    SimulateOK();
    return OKClick();
  }
  return 0;
}

// Returns whatever Close gives back, so the caller gets the result through the usual protocol.
int TDialogOKNew::OKClick() { return Close(1); }

int TDialogOKNew::Draw() {
  if (!Active) return 0;
  platform::SetBlend(platform::Blend::Alpha);
  if (Background) DrawImageWithShadow(Background, static_cast<float>(x) + OffsetX, static_cast<float>(y) + OffsetY,
                                      Shadow.get());
  if (TextColour) TextColour->Apply();
  // The caption lines are centred at fixed screen coordinates, shifted only by the slide offset.
  DrawCentredLines(txtCaption, GameFont(30), 400 + OffsetX, 250 + OffsetY);
  // Resets the colour so the menu is not tinted by the caption colour.
  TColor().Restore();
  if (NewMenu && MenuShow) NewMenu->Draw(OffsetX, OffsetY);
  return 1;
}

void TDialogOKNew::Kill() {
  TDialog::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

// ---- TDialogOKHint ----

std::shared_ptr<TDialogOKHint> TDialogOKHint::Create(const std::string& caption, const platform::TexturePtr& face,
                                                     int width, int height, int px) {
  auto d = std::make_shared<TDialogOKHint>();
  d->Init(caption, face, width, height, px, 0);
  d->MenuCreate();
  return d;
}

void TDialogOKHint::Init(const std::string& caption, const platform::TexturePtr& face, int width, int height, int px,
                         int py) {
  TDialogOKNew::Init(caption, face, width, height, px, py);
  // Grey replaces the dialog colour set by the base Init.
  DialogColor = TColor::Create(150, 150, 150, 1.0f);
}

int TDialogOKHint::Manage() {
  if (ManageCore() == 0) return 0;
  if (NewMenu) NewMenu->Manage();
  if (CloseResult) return CloseResult;
  if (Transitioning) return 0;
  // Escape and Enter both close the hint, checked before the mouse.
  if (GameKeyHit(kEscape) || GameKeyHit(kEnter)) {
    SimulateOK();
    return OKClick();
  }
  if (NewMenu && NewMenu->Clicked(kDialogOKButton)) return OKClick();
  return 0;
}

int TDialogOKHint::Draw() {
  if (!Active) return 0;
  platform::SetBlend(platform::Blend::Alpha);
  if (Background) DrawImageWithShadow(Background, static_cast<float>(x) + OffsetX, static_cast<float>(y) + OffsetY,
                                      Shadow.get());
  if (Picture) {
    // The picture is drawn with solid blending, then alpha blending is restored for the text and
    // menu.
    platform::SetBlend(platform::Blend::Solid);
    platform::DrawImage(Picture->image, static_cast<float>(PictureX) + OffsetX,
                        static_cast<float>(PictureY) + OffsetY, 0);
    platform::SetBlend(platform::Blend::Alpha);
  }
  if (TextColour) TextColour->Apply();
  // A smaller font and a different centre from the OK dialog, leaving room for the picture.
  DrawCentredLines(txtCaption, GameFont(22), 460 + OffsetX, 270 + OffsetY);
  TColor().Restore();
  if (NewMenu && MenuShow) NewMenu->Draw(OffsetX, OffsetY);
  return 1;
}

// ---- TDialogYesNoNew ----

std::shared_ptr<TDialogYesNoNew> TDialogYesNoNew::Create(const std::string& caption,
                                                         const platform::TexturePtr& face, int width, int height,
                                                         int px, int makeMenu) {
  auto d = std::make_shared<TDialogYesNoNew>();
  d->Init(caption, face, width, height, px, 0);
  // With makeMenu 0 NewMenu stays empty: MenuPosition then only recalculates the layout and Manage
  // never reads input.
  if (makeMenu) d->MenuCreate(d->ButtonGap);
  return d;
}

void TDialogYesNoNew::MenuCreate(int gap) {
  // The manifest places the buttons; the gap has no say.
  NewMenu = DialogMenu();
  // Yes is added first and marked as the OK button.
  AddDialogButton(*NewMenu, kDialogYesButton)->OKButton = 1;
  AddDialogButton(*NewMenu, kDialogNoButton);
  MenuPosition();
}

void TDialogYesNoNew::CalcSize() {
  TDialog::CalcSize();
  if (!Background) h = static_cast<int>(static_cast<float>(MenuHeight(NewMenu) + Gap + 2 * Border) + CaptionHeight());
}

void TDialogYesNoNew::MenuPosition() {
  if (NewMenu)
    PlaceMenuAtBottom(*NewMenu);
  else
    CalcAll();
}

// For x 100, w 600 and a menu 300 wide, this gives 100 + 150 = 250.
int TDialogYesNoNew::MenuGetCentredX() { return x + (w - (NewMenu ? NewMenu->CalcWidth() : 0)) / 2; }

int TDialogYesNoNew::Manage() {
  if (ManageCore() == 0) return 0;
  // Here the menu is managed only after the close and transition checks, so it is not updated
  // while the dialog closes.
  if (CloseResult) return CloseResult;
  if (Transitioning) return 0;
  if (!NewMenu) return 0;
  NewMenu->Manage();
  // Escape and N mean No (-1), Y means Yes (1); the keys are checked before mouse clicks, and No
  // before Yes.
  if (GameKeyHit(kEscape) || GameKeyHit(kKeyN)) {
    SimulateClick(*NewMenu, kDialogNoButton);
    return NoClick();
  }
  if (GameKeyHit(kKeyY)) {
    SimulateClick(*NewMenu, kDialogYesButton);
    return YesClick();
  }
  if (NewMenu->Clicked(kDialogNoButton)) return NoClick();
  if (NewMenu->Clicked(kDialogYesButton)) return YesClick();
  return 0;
}

int TDialogYesNoNew::YesClick() { return Close(1); }
int TDialogYesNoNew::NoClick() { return Close(-1); }

void TDialogYesNoNew::ClickSound() {
  if (!NewMenu) return;
  // Only the Yes button's click sound is played, and only when that button exists.
  if (auto yes = NewMenu->FindButton(kDialogYesButton)) yes->PlayClick();
}

int TDialogYesNoNew::Draw() {
  if (!Active) return 0;
  platform::SetBlend(platform::Blend::Alpha);
  if (Background) DrawImageWithShadow(Background, static_cast<float>(x) + OffsetX, static_cast<float>(y) + OffsetY,
                                      Shadow.get());
  if (Caption) Caption->Draw(OffsetX, OffsetY);
  if (NewMenu && MenuShow) NewMenu->Draw(OffsetX, OffsetY);
  return 1;
}

void TDialogYesNoNew::Kill() {
  TDialog::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

// ---- TDialogTextInputNew ----

std::shared_ptr<TDialogTextInputNew> TDialogTextInputNew::Create(const std::string& caption, const std::string& text,
                                                                 int maxLength, const platform::TexturePtr& face,
                                                                 int width, int px, int py, int maxPixelWidth) {
  auto d = std::make_shared<TDialogTextInputNew>();
  // Height 0 here; the menu is left to the caller, who must call MenuCreate before the dialog is
  // used.
  d->Init(caption, face, width, 0, px, py);
  d->InitText(text, maxLength, maxPixelWidth);
  return d;
}

void TDialogTextInputNew::MenuCreate(int withCancel, int gap) {
  NewMenu = DialogMenu();
  // With Cancel, it is added before OK.
  if (withCancel) AddDialogButton(*NewMenu, kDialogTextCancelButton);
  auto ok = AddDialogButton(*NewMenu, kDialogTextOKButton);
  ok->OKButton = 1;
  // Alone, OK is centred on the screen: for ScreenWidth 800 and a highlight 200 wide, Px is 300.
  if (!withCancel) ok->Px = (ScreenWidth - ok->HighlightWidth()) / 2;
  MenuPosition();
}

int TDialogTextInputNew::Draw() {
  if (!DrawDisabled) {
    // A zero from the base draw ends here, so the follow-up is not drawn either.
    if (!TDialog::Draw()) return 0;
    DrawEntry();
    // The menu is drawn without the slide offset, and the rejection dialog over everything else.
    if (NewMenu) NewMenu->Draw(0, 0);
    if (DialogOK) DialogOK->Draw();
  }
  // Drawn even while DrawDisabled hides the dialog itself.
  if (OKClickedScreen) OKClickedScreen->Draw();
  return 1;
}

void TDialogTextInputNew::Kill() {
  TDialogTextInput::Kill();
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

void TDialogTextInputNew::Accepted() {
  auto& action = NewPlayerNamedAction();
  // Without an action set, or without a Game, accepting a name does nothing extra.
  if (!action || !Game) return;
  action();
  // After the action runs, a game fade of the default length starts.
  Game->GameFade.Init(DefaultFadeLength, 1, TGameFade::NoChannel, 0, 0);
}

std::function<void()>& NewPlayerNamedAction() {
  // One action shared by every name prompt, empty until someone assigns it.
  static std::function<void()> action;
  return action;
}

// ---- building the game's dialogs ----

std::shared_ptr<TDialogTextInputNew> CreateNamePrompt(int withCancel) {
  // The logic timer is restarted both before and after building, around loading the face and
  // fonts.
  RestartLogicTimer();
  auto d = TDialogTextInputNew::Create(Localize("pleaseenteryourname"), "", kPlayerNameMaxLength, SmallFace(), 0, 0,
                                       0, 0);
  // Typed names become profile file names in CheckNameFree, so only file-name-safe characters are
  // accepted.
  d->TextInput->MakeCharsFileNameSafe();
  d->TrimSpaces = 1;
  d->Gap = 38;
  d->MenuCreate(withCancel, 50);
  d->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
  d->DrawHighlight = 0;
  d->SetupCaption(GameFont(30), TColor::Create(0, 255, 0, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f));
  d->SetupText(GameFont(30), TColor::Create(255, 255, 255, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f), 0);
  d->BoxBorderH = 90;
  // Its -1 result with a message makes the dialog open the rejection dialog built by
  // ErrorDialogFunc.
  d->ErrorCheckFunc = CheckNameFree;
  d->ErrorDialogFunc = [](const std::string& message) -> TDialogPtr { return ShowErrorDialog(message); };
  RestartLogicTimer();
  return d;
}

int CheckNameFree(const std::string& name, std::string& message) {
  // On success the message is left empty.
  message.clear();
  auto taken = [&] {
    message = Localize("profiletaken");
    return -1;
  };
  // Invalid names get the same "taken" message as names in use.
  if (!IsValidPlayerName(name)) return taken();
  const auto* glimmer = dynamic_cast<const TGlimmer*>(Game);
  // A TGlimmer game's own ProfilePath is used, and an empty folder when there is no Game.
  const std::string folder = glimmer ? glimmer->ProfilePath : (Game ? Game->ProfilePath : std::string());
  // Only "no such file" means free: a file we cannot look at may still be a player.
  std::error_code error;
  // The file checked is the folder followed directly by the name and ".dat"; with the error code,
  // a failed look yields a type other than not_found and counts as taken.
  const auto status = std::filesystem::symlink_status(folder + name + ".dat", error);
  if (status.type() != std::filesystem::file_type::not_found) return taken();
  // Names differing only in letter case would be one player on other systems.
  for (const auto& file : platform::ListFiles(folder)) {
    // Files shorter than four characters or without a ".dat" ending in any case are skipped;
    // "Bob.DAT" then blocks the name "bob".
    if (file.size() < 4 || !EqualNoCase(file.substr(file.size() - 4), ".dat")) continue;
    if (EqualNoCase(file.substr(0, file.size() - 4), name)) return taken();
  }
  return 1;
}

std::shared_ptr<TDialogOKNew> ShowErrorDialog(const std::string& message) {
  // Created without a face; the small face is set afterwards, and Start is called here, so callers
  // get an open dialog.
  auto d = TDialogOKNew::Create(message, nullptr, 0, 0, 0);
  d->Background = SmallFace();
  d->TextColour = TColor::Create(255, 0, 0, 1.0f);
  d->SetupCaption(GameFont(40), TColor::Create(255, 0, 0, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f));
  d->Start();
  RestartLogicTimer();
  return d;
}

std::shared_ptr<TDialogYesNoNew> AskYesNo(const std::string& question) {
  // The menu is made at once and the dialog is started before it is returned, so the caller only
  // calls Manage and Draw and acts on the first non-zero result.
  auto d = TDialogYesNoNew::Create(question, nullptr, 0, 0, 0, 1);
  d->Background = SmallFace();
  // Dark brown on the light face, where the message dialogs put their text:
  // white would hardly show on it.
  d->CaptionOffsetY = 80;
  d->SetupCaption(GameFont(30), TColor::Create(70, 45, 25, 1.0f), TShadow::Create(1.0f, 1.0f, 0.2f));
  d->Start();
  RestartLogicTimer();
  return d;
}
