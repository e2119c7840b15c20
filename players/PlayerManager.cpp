/*
 * Runs a player-selection dialog over the profile folder. FillList builds the sorted name list.
 * Manage, called each tick, routes input either to the one open sub-dialog (message, delete
 * question or name entry) or to the list and buttons. OKClick and CancelClick settle which profile
 * the game holds as current before closing. A sub-dialog counts as open while its pointer is
 * non-null, and it is killed and reset as soon as it answers.
 */
#include "players/PlayerManager.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Input.h"
#include "gfx/DrawHelpers.h"
#include "platform/Files.h"
#include "players/GlimmerProfile.h"
#include "players/ProfileFile.h"
#include "players/SelectProfile.h"
#include "readers/Glimmer.h"
#include "readers/TextCase.h"
#include "core/PlayerName.h"

namespace {
// The ASCII Escape key code.
constexpr int kEscape = 27;
constexpr float kDim = 0.5f;

// Sorted without regard to letter case; names equal but for case (which
// the name check keeps out) still get one stable order.
bool LessNoCase(const std::string& a, const std::string& b) {
  const std::string la = AsciiLower(a), lb = AsciiLower(b);
  // Ties on the lowered name fall back to plain comparison, so "Ann" sorts before "ann" instead of
  // the two being equivalent.
  return la != lb ? la < lb : a < b;
}
}  // namespace

void TPlayerManager::Start() {
  TDialog::Start();
  // The list box is sized only after the dialog's own start has set its position and size.
  BoxSize();
}

void TPlayerManager::MenuPosition() {
  CalcAll();
  // Recomputes the layout without the buttons' hover sound.
  if (TMenu* menu = ButtonMenu()) menu->ManageNoSound();
}

void TPlayerManager::BoxSize() {
  if (!ListBox) return;
  const float captionH = CaptionHeight();
  const TMenu* menu = ButtonMenu();
  const float menuH = menu ? static_cast<float>(menu->h) : 0.0f;
  const float boxX = static_cast<float>(x + BoxBorderH);
  // BoxY of 0 means the box starts below the top border, the box border and the caption.
  const float boxY = BoxY != 0 ? static_cast<float>(BoxY)
                               : static_cast<float>(y + Border + BoxBorderV) + captionH;
  const float boxW = static_cast<float>(w - 2 * BoxBorderH);
  // The height removes both borders of each kind, the caption and the button row; it can go
  // negative on a small dialog.
  const float boxH = static_cast<float>(h - 2 * Border - 2 * BoxBorderV) - captionH - menuH;
  // The negative height is clamped to 0 here.
  ListBox->SetCoords(boxX, boxY, boxW, std::max(boxH, 0.0f));
  ListBox->CalcLineHeight();
}

std::string TPlayerManager::ProfileFolder() const {
  const TGlimmer* game = Glimmer();
  return game ? game->ProfilePath : std::string();
}

void TPlayerManager::FillList() {
  if (!ListBox) return;
  ListBox->Strings.clear();
  // The selection is cleared before the names change, so it never points past a shorter list.
  ListBox->ClearIndex();
  ListBox->TopIndex = 0;
  std::vector<std::string> names;
  for (const std::string& file : platform::ListFiles(ProfileFolder())) {
    const std::size_t dot = file.rfind('.');
    // Only names ending exactly in ".dat" count. rfind takes the last dot, so "a.b.dat" yields
    // "a.b", which must still pass the name check.
    if (dot == std::string::npos || file.compare(dot, std::string::npos, ".dat") != 0) continue;
    std::string name = file.substr(0, dot);
    if (IsValidPlayerName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), LessNoCase);
  ListBox->Strings = std::move(names);
  HighlightCurrentPlayer();
}

void TPlayerManager::HighlightCurrentPlayer() {
  if (!ListBox) return;
  // The selection is cleared first, so a player who is no longer current never stays selected.
  ListBox->ClearIndex();
  const TGlimmerProfile* profile = CurrentGlimmerProfile();
  if (!profile) return;
  const auto& names = ListBox->Strings;
  const auto it = std::find(names.begin(), names.end(), profile->Name);
  if (it != names.end()) ListBox->SetIndex(static_cast<int>(it - names.begin()));
}

const std::vector<std::string>& TPlayerManager::Names() const {
  // The static empty vector lets the returned reference stay valid without a list box.
  static const std::vector<std::string> none;
  return ListBox ? ListBox->Strings : none;
}

std::string TPlayerManager::SelectedName() const {
  // Returns "" when the index is -1 or otherwise outside the list.
  if (!ListBox || ListBox->Index < 0 || ListBox->Index >= static_cast<int>(ListBox->Strings.size())) return "";
  return ListBox->Strings[static_cast<std::size_t>(ListBox->Index)];
}

void TPlayerManager::OpenError(const std::string& message) {
  // Without a builder, DialogOK keeps any value it already had.
  if (ErrorDialogFunc) DialogOK = ErrorDialogFunc(message);
  if (DialogOK) DialogOK->ReenableEscapeKey = 0;
}

void TPlayerManager::OpenDeleteQuestion(const std::string& question) {
  if (DialogYesNoFunc) DialogYesNo = DialogYesNoFunc(question);
  if (DialogYesNo) DialogYesNo->ReenableEscapeKey = 0;
}

void TPlayerManager::OpenNameEntry() {
  if (!EnterNamePromptFunc) return;
  EnterName = EnterNamePromptFunc(1);
  if (!EnterName) return;
  // The name entry accepts only characters usable in a file name, because the name becomes the
  // profile file's name.
  if (EnterName->TextInput) EnterName->TextInput->MakeCharsFileNameSafe();
  EnterName->Start();
  EnterName->ReenableEscapeKey = 0;
}

void TPlayerManager::DeleteProfileCheck() {
  if (SelectedName().empty()) return;
  // With one name left, deleting is refused with a message instead of asking.
  if (Names().size() == 1)
    OpenError(CannotDeleteText());
  else
    OpenDeleteQuestion(ConfirmDeleteText());
}

void TPlayerManager::DeleteSelected() {
  const std::string path = ProfileFilePath(ProfileFolder(), SelectedName());
  // The path is "" for an invalid name or a missing folder, and then no file is touched.
  if (!path.empty()) platform::DeleteFile(path);
  const int k = ListBox->Index;
  ListBox->ClearIndex();
  FillList();
  const int count = static_cast<int>(Names().size());
  // The same row stays selected, or the one above when the last row went. Deleting row 2 of three
  // leaves two names and selects row 1; deleting the only name leaves -1 and clears the selection.
  const int select = k >= count ? k - 1 : k;
  if (select >= 0)
    ListBox->SetIndex(select);
  else
    ListBox->ClearIndex();
}

int TPlayerManager::OKClick() {
  const std::string name = SelectedName();
  if (name.empty()) return 0;
  TGlimmer* game = Glimmer();
  if (!game) return 0;
  // A profile object is made only when there is none; otherwise the existing one is reused under
  // the new name.
  if (!game->CurrentProfile) game->CurrentProfile = CreateGlimmerProfile(name);
  TGlimmerProfile& profile = *game->CurrentProfile;
  const std::string previous = profile.Name;
  profile.Name = name;
  // On a refused load, the old name is restored so the profile still matches its file, and the
  // list is rebuilt from the folder.
  if (profile.Load() < 0) {
    // The file changed under the list (it is no longer a plain file).
    profile.Name = previous;
    FillList();
    return 0;
  }
  game->ProfileName = name;
  // IniUpdate runs only after a successful load, so a refused profile is never recorded.
  game->IniUpdate(0);   // the player only: see SelectProfile
  Close(1);
  return 1;
}

int TPlayerManager::CancelClick() {
  TGlimmer* game = Glimmer();
  const auto& names = Names();
  // The fallback runs only when the current player's name is missing from the list, which means it
  // was deleted while the dialog was open.
  if (game && game->CurrentProfile &&
      std::find(names.begin(), names.end(), game->CurrentProfile->Name) == names.end()) {
    const std::string first = names.empty() ? std::string() : names.front();
    game->ProfileName = first;
    game->CurrentProfile->Name = first;
    // No names left, or a first profile that fails to load, leaves the game with no current
    // profile.
    if (first.empty() || game->CurrentProfile->Load() < 0) {
      game->CurrentProfile.reset();
      game->ProfileName.clear();
    }
    game->IniUpdate(0);   // the player only: see SelectProfile
  }
  Close(1);
  return 0;
}

void TPlayerManager::ClickSound() {
  if (TMenu* menu = ButtonMenu())
    if (auto ok = menu->FindButton(ButtonName(Button::OK))) ok->PlayClick();
}

bool TPlayerManager::RunSubDialog(TDialogPtr& dialog, int& closed) {
  // An answer of 0 means the sub-dialog is still open, and the buttons behind it only keep their
  // glow.
  closed = dialog->Manage();
  if (closed == 0) {
    if (TMenu* menu = ButtonMenu()) menu->ManageFixedGlowOnly();
    return true;
  }
  dialog->Kill();
  dialog.reset();
  // This runs after the reset, so SubDialogOpen no longer counts this sub-dialog.
  AfterSubDialog();
  return false;
}

void TPlayerManager::AfterSubDialog() {
  if (TMenu* menu = ButtonMenu()) {
    menu->ManageNoSound();
    menu->ClearMouseClick();
  }
  // The key that closed it (Escape, Enter) is the sub-dialog's alone.
  GameFlushKeys();
}

int TPlayerManager::NameEntered(const std::string& typed) {
  std::string name = typed;
  // Only an ASCII lowercase first letter is raised: subtracting 32 turns 'a' into 'A'.
  if (UpperFirstChar && !name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
  if (CreateProfileFunc) CreateProfileFunc(name);
  FillList();
  HighlightCurrentPlayer();
  if (PlayerCreatedFunc) PlayerCreatedFunc();
  // With AutoAcceptAfterCreate, the new player is accepted as if OK were pressed. OKClick uses the
  // selection that HighlightCurrentPlayer just set.
  return AutoAcceptAfterCreate ? OKClick() : 0;
}

int TPlayerManager::Manage() {
  TMenu* menu = ButtonMenu();
  if (!menu || !ListBox) return 0;
  // The buttons answer only while no message, question or name entry is up,
  // so that a press on a sub-dialog never reaches the buttons behind it.
  if (SubDialogOpen())
    menu->ManageFixedGlowOnly();
  else
    menu->Manage();
  // Delete is disabled whenever nothing is selected.
  if (auto del = menu->FindButton(ButtonName(Button::Delete))) del->Disabled = ListBox->Index < 0 ? 1 : 0;

  int closed = 0;
  // The sub-dialogs are served in a fixed order, and an open one ends the tick, so the list and
  // buttons see no input while any is up.
  if (DialogOK && RunSubDialog(DialogOK, closed)) return 0;
  if (DialogYesNo) {
    if (RunSubDialog(DialogYesNo, closed)) return 0;
    // An answer of 1 means yes; any other answer leaves the player in place.
    if (closed == 1) DeleteSelected();
  }
  if (EnterName) {
    const int answer = EnterName->Manage();
    if (answer == 0) {
      menu->ManageFixedGlowOnly();
      return 0;
    }
    // The typed text is taken before Kill, because the dialog and its input are dropped right
    // after.
    const std::string name = EnterName->TextInput ? EnterName->TextInput->Text : std::string();
    EnterName->Kill();
    EnterName.reset();
    AfterSubDialog();
    // Only an answer of 1 (accept) creates the player; cancelling falls through to the normal list
    // handling.
    if (answer == 1) {
      const int result = NameEntered(name);
      if (result != 0) return result;
    }
  }

  ListBox->Manage();
  // A double-click is consumed and reset to -1 here, and it acts as OK with the OK button's sound.
  if (ListBox->DoubleClicked >= 0) {
    ListBox->DoubleClicked = -1;
    ClickSound();
    return OKClick();
  }
  if (menu->Clicked(ButtonName(Button::OK))) return OKClick();
  // Escape always closes with -1, whatever CancelClick returns.
  if (GameKeyHit(kEscape)) {
    ClickSound();
    CancelClick();
    return -1;
  }
  if (menu->Clicked(ButtonName(Button::Cancel))) {
    CancelClick();
    return -1;
  }
  if (menu->Clicked(ButtonName(Button::Create))) {
    // The limit is checked against the listed files, so profiles whose names fail the name check
    // are not counted.
    if (Limit > 0 && static_cast<int>(Names().size()) >= Limit)
      OpenError(CannotCreateText());
    else
      OpenNameEntry();
    return 0;
  }
  if (menu->Clicked(ButtonName(Button::Delete))) DeleteProfileCheck();
  return 0;
}

int TPlayerManager::Draw() {
  // DrawDisabled hides only the manager itself; open sub-dialogs are still drawn below.
  if (!DrawDisabled) {
    if (Active && DimWhenActive) DimScreen(kDim);
    platform::SetBlend(platform::Blend::Alpha);
    if (Background)
      DrawImageWithShadow(Background, static_cast<float>(x) + OffsetX, static_cast<float>(y) + OffsetY,
                          Shadow.get());
    // The caption names the dialog above the list: the face has no words.
    if (Caption) Caption->Draw(OffsetX, OffsetY);
    if (ListBox) ListBox->Draw();
    // The blend mode is set again after the list, because drawing the list box may change it.
    platform::SetBlend(platform::Blend::Alpha);
    if (FrontFrame)
      platform::DrawImage(FrontFrame->image, static_cast<float>(FrontFrameX), static_cast<float>(FrontFrameY), 0);
    if (Header) platform::DrawImage(Header->image, static_cast<float>(HeaderX), static_cast<float>(HeaderY), 0);
    if (TMenu* menu = ButtonMenu(); menu && MenuShow) menu->Draw(OffsetX, OffsetY);
    // This dimming lies over the manager but under the sub-dialogs, which are drawn after it.
    if (DimWhenShowingDialogs && SubDialogOpen()) DimScreen(kDim);
  }
  // EnterName is drawn first, so the message and question sit on top of it.
  if (EnterName) EnterName->Draw();
  if (DialogOK) DialogOK->Draw();
  if (DialogYesNo) DialogYesNo->Draw();
  return 1;
}

void TPlayerManager::Kill() {
  // The sub-dialogs are killed before the base dialog, while the manager is still whole.
  for (TDialogPtr* d : {&DialogOK, &DialogYesNo}) {
    if (*d) (*d)->Kill();
    d->reset();
  }
  if (EnterName) EnterName->Kill();
  EnterName.reset();
  TDialog::Kill();
  if (ListBox) ListBox->Kill();
  FrontFrame.reset();
  Header.reset();
}
