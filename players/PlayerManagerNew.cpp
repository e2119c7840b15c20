/*
 * Specialises the player manager for the game. The four localised buttons are placed by the
 * resource manifest, the list box is fitted between a fixed top and the button row, and the
 * messages and sub-dialogs are restyled. Create builds the list and buttons unstarted.
 * OpenPlayerManager styles the manager, wires in the game's dialog builders and SelectProfile,
 * then starts it.
 */
#include "players/PlayerManagerNew.h"

#include <algorithm>

#include "core/ErrorReport.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "players/SelectProfile.h"
#include "readers/Glimmer.h"
#include "readers/Localization.h"
#include "readers/Manifest.h"
#include "ui/GameDialogs.h"
#include "ui/LocalizedButton.h"

namespace {
// The list's top on the screen, whatever the caption and the face.
constexpr float kListTop = 150;
// The y given to every button of the delete question.
constexpr int kQuestionButtonsY = 335;
}  // namespace

std::shared_ptr<TPlayerManagerNew> TPlayerManagerNew::Create(const std::string& caption,
                                                             const platform::TexturePtr& face, int width, int px,
                                                             int py, int limit) {
  auto m = std::make_shared<TPlayerManagerNew>();
  m->Init(caption, face, width, 0, px, py);
  m->ListBox = TListBox::Create(0, 5, 0, 1, 500);
  // The buttons are created before BoxSize, because BoxSize reads their positions to fit the list
  // above them.
  m->MenuCreate(m->ButtonGap);
  m->Limit = limit;
  // The list box's own limit is set here and narrowed later by BoxSize.
  m->ListBox->Limit = limit;
  m->BoxSize();
  m->FillList();
  // The position is set again after building, so px and py hold whatever the layout steps did.
  m->x = px;
  m->y = py;
  return m;
}

void TPlayerManagerNew::MenuCreate(int gap) {
  // The manifest places the four buttons in their row; the gap has no say.
  NewMenu = TMenuNew::Create("buttonMO", "buttonclick", 0, 0, 10);
  NewMenu->SetShadow(1, 3.0f, 3.0f, 0.4f);
  for (const char* key : {kPlayerCancelButton, kPlayerCreateButton, kPlayerDeleteButton, kPlayerOKButton})
    NewMenu->AddNewLocalized(ManifestValue(key, -1), GameFont(40));
  if (auto ok = NewMenu->FindButton(kPlayerOKButton)) ok->OKButton = 1;
  NewMenu->KeyFocus = TMenu::kFocusTabOnly;   // Up and Down move through the players
  // The menu height is computed before MenuPosition and BoxSize read it.
  NewMenu->CalcHeight();
  MenuPosition();
}

// Centres the menu's width in the dialog; with no menu it is centred as zero width.
int TPlayerManagerNew::MenuGetCentredX() { return x + (w - (NewMenu ? NewMenu->CalcWidth() : 0)) / 2; }

void TPlayerManagerNew::BoxSize() {
  TPlayerManager::BoxSize();
  if (!ListBox || !ListBox->Box) return;
  // The base layout is overridden with a fixed top, so the caption height does not move the list.
  ListBox->Box->Y = kListTop;
  // The list ends above the row of buttons; when fewer names fit than the
  // limit allows, it scrolls.
  float buttonsTop = static_cast<float>(ScreenHeight);
  // The list must end above the highest localised button, which is the smallest Py; with no such
  // button the limit stays at the screen height.
  if (NewMenu)
    for (const auto& item : NewMenu->Items)
      if (const auto* button = dynamic_cast<const TLocalizedButton*>(item.get()))
        buttonsTop = std::min(buttonsTop, static_cast<float>(button->Py));
  // With buttons at y 500 and a 20 border, the room is 500 - 20 - 150 = 330. The box is only ever
  // shrunk to that, never grown.
  const float room = buttonsTop - static_cast<float>(BoxBorderV) - kListTop;
  if (ListBox->Box->H > room) ListBox->Box->H = std::max(room, 0.0f);
  ListBox->CalcLineHeight();
  // The box can show up to Limit names, but no more than fit. A limit of 6 with 8 lines shows 6;
  // with no limit or no lines, it shows DisplayLines.
  ListBox->Limit = Limit > 0 && ListBox->DisplayLines > 0 ? std::min(Limit, ListBox->DisplayLines)
                                                          : ListBox->DisplayLines;
}

std::string TPlayerManagerNew::ButtonName(Button b) const {
  switch (b) {
    case Button::Cancel: return kPlayerCancelButton;
    case Button::Create: return kPlayerCreateButton;
    case Button::Delete: return kPlayerDeleteButton;
    case Button::OK: return kPlayerOKButton;
  }
  return "";
}

std::string TPlayerManagerNew::CannotCreateText() const { return Localize("cannotcreatemoreplayers"); }
std::string TPlayerManagerNew::CannotDeleteText() const { return Localize("listmustcontain"); }
std::string TPlayerManagerNew::ConfirmDeleteText() const { return Localize("areyousure"); }

void TPlayerManagerNew::OpenError(const std::string& message) {
  TPlayerManager::OpenError(message);
  if (!DialogOK) return;
  // The caption is rebuilt in the smaller game font, keeping its colour and shadow.
  if (DialogOK->Caption) DialogOK->SetupCaption(GameFont(30), DialogOK->Caption->Color, DialogOK->Caption->Shadow);
  DialogOK->ReenableEscapeKey = 0;
}

void TPlayerManagerNew::OpenDeleteQuestion(const std::string& question) {
  TPlayerManager::OpenDeleteQuestion(question);
  if (!DialogYesNo) return;
  DialogYesNo->CaptionOffsetY = 0;
  if (DialogYesNo->Caption)
    DialogYesNo->SetupCaption(GameFont(40), TColor::Create(150, 150, 150, 1.0f), DialogYesNo->Caption->Shadow);
  // The caption is moved down by 60, and the buttons below are pinned at kQuestionButtonsY.
  if (DialogYesNo->Caption) DialogYesNo->Caption->Y += 60;
  if (auto* yesNo = dynamic_cast<TDialogYesNoNew*>(DialogYesNo.get()); yesNo && yesNo->NewMenu) {
    for (const auto& item : yesNo->NewMenu->Items)
      if (auto* button = dynamic_cast<TLocalizedButton*>(item.get())) button->Py = kQuestionButtonsY;
    // The relayout after moving the buttons makes no sound.
    yesNo->NewMenu->ManageNoSound();
  }
  DialogYesNo->ReenableEscapeKey = 0;
}

void TPlayerManagerNew::OpenNameEntry() {
  if (!EnterNamePromptFunc) return;
  EnterName = EnterNamePromptFunc(1);
  if (!EnterName) return;
  if (EnterName->TextInput) EnterName->TextInput->MakeCharsFileNameSafe();
  // The menu is laid out before Start. The text, input and caption are moved after Start, so that
  // Start does not undo the offsets.
  if (auto* entry = dynamic_cast<TDialogTextInputNew*>(EnterName.get()); entry && entry->NewMenu)
    entry->NewMenu->ManageNoSound();
  EnterName->Start();
  if (EnterName->Text) EnterName->Text->Y += 40;
  if (EnterName->TextInput) EnterName->TextInput->Y += 40;
  if (EnterName->Caption) {
    EnterName->Caption->Y += 65;
    EnterName->Caption->Color = TColor::Create(100, 100, 100, 1.0f);
  }
  EnterName->ReenableEscapeKey = 0;
}

void TPlayerManagerNew::Kill() {
  TPlayerManager::Kill();
  // The button menu is killed after the base class, which never owns it.
  if (NewMenu) NewMenu->Kill();
  NewMenu.reset();
}

TPlayerManagerNewPtr OpenPlayerManager() {
  auto m = TPlayerManagerNew::Create(Localize("chooseplayer"),
                                     LoadImageOrFail(Game->ImageFile("dialog_large.png"), -1), 0, 0, 0,
                                     kGamePlayerLimit);
  m->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
  m->DrawHighlight = 0;
  m->SetupCaption(GameFont(40), TColor::Create(0, 255, 0, 1.0f), TShadow::Create(3.0f, 3.0f, 0.4f));
  // Six names in the game font at 30 fit between the caption and the buttons.
  m->ListBox->SetupFont(GameFont(30), TColor::Create(255, 255, 255, 1.0f), TShadow::Create(3.0f, 3.0f, 0.4f),
                        nullptr);
  m->ListBox->SetupBox(TColor::Create(100, 100, 100, 0.5f));
  m->ListBox->Centred = 1;
  m->ListBox->HighlightCol = TColor::Create(0, 0, 150, 0.2f);
  m->ListBox->HighlightUnder = 0;
  m->ErrorDialogFunc = [](const std::string& message) -> TDialogPtr { return ShowErrorDialog(message); };
  m->DialogYesNoFunc = [](const std::string& question) -> TDialogPtr { return AskYesNo(question); };
  m->EnterNamePromptFunc = [](int withCancel) -> TDialogTextInputPtr { return CreateNamePrompt(withCancel); };
  // The created profile is reported as 1 or 0 from SelectProfile's result.
  m->CreateProfileFunc = [](const std::string& name) { return SelectProfile(name) ? 1 : 0; };
  m->Start();
  // The fixed-rate logic timer is restarted so the ticks spent opening the manager are not caught
  // up.
  Game->FixedRateLogic.Init();
  return m;
}
