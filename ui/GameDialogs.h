#pragma once
// The game's dialogs: the framework dialogs with localised three-piece
// buttons placed by the resource manifest, and the functions that build the
// message, question and name-entry dialogs of the title screen and the
// player manager.
#include <functional>
#include <memory>
#include <string>

#include "ui/Dialog.h"
#include "ui/MenuNew.h"

// Manifest keys of the dialogs' buttons (each a 14-field localised button).
inline constexpr const char* kDialogOKButton = "dialogOK_ok_button";
inline constexpr const char* kDialogYesButton = "dialogYESNO_yes_button";
inline constexpr const char* kDialogNoButton = "dialogYESNO_no_button";
inline constexpr const char* kDialogTextOKButton = "dialogTextInput_ok_button";
inline constexpr const char* kDialogTextCancelButton = "dialogTextInput_cancel_button";

// A message with one OK button (Enter, Space and Escape close it too). The
// text is drawn in the size-30 game font in TextColour (black unless set),
// centred on the screen from y 250, lines split at "|".
class TDialogOKNew : public TDialog {
 public:
  int Gap = 50;
  TMenuNewPtr NewMenu;
  std::string txtCaption;
  TColorPtr TextColour = TColor::Create(0, 0, 0, 1.0f);

  static std::shared_ptr<TDialogOKNew> Create(const std::string& caption, const platform::TexturePtr& face,
                                              int width, int height, int px);
  void Init(const std::string& caption, const platform::TexturePtr& face, int width, int height, int px,
            int py) override;
  virtual void MenuCreate();
  void CalcSize() override;
  void MenuPosition() override;
  int Manage() override;
  int Draw() override;
  void Kill() override;
  virtual int OKClick();

 protected:
  void SimulateOK();
};

// A hint pop-up: a picture, a message (size 22, black, centred on x 460
// from y 270) and one OK button. The owner sets Picture, PictureX/Y and
// txtCaption after Create.
class TDialogOKHint : public TDialogOKNew {
 public:
  static std::shared_ptr<TDialogOKHint> Create(const std::string& caption, const platform::TexturePtr& face,
                                               int width, int height, int px);
  void Init(const std::string& caption, const platform::TexturePtr& face, int width, int height, int px,
            int py) override;
  int Manage() override;
  int Draw() override;
};

// A question with Yes (Enter, Space, Y) and No (N, Escape).
class TDialogYesNoNew : public TDialog {
 public:
  int Gap = 50;
  int ButtonGap = 50;
  TMenuNewPtr NewMenu;

  static std::shared_ptr<TDialogYesNoNew> Create(const std::string& caption, const platform::TexturePtr& face,
                                                 int width, int height, int px, int makeMenu);
  virtual void MenuCreate(int gap);
  void CalcSize() override;
  void MenuPosition() override;
  int MenuGetCentredX() override;
  int Manage() override;
  int Draw() override;
  void Kill() override;
  virtual int YesClick();
  virtual int NoClick();
  virtual void ClickSound();
};

// The player-name entry: OK and optionally Cancel. Accepting a name goes on
// to the character select (see NewPlayerNamedAction).
class TDialogTextInputNew : public TDialogTextInput {
 public:
  TMenuNewPtr NewMenu;

  static std::shared_ptr<TDialogTextInputNew> Create(const std::string& caption, const std::string& text,
                                                     int maxLength, const platform::TexturePtr& face, int width,
                                                     int px, int py, int maxPixelWidth);
  void MenuCreate(int withCancel, int gap) override;
  int Draw() override;
  void Kill() override;

 protected:
  TMenu* ButtonMenu() override { return NewMenu.get(); }
  std::string OKName() const override { return kDialogTextOKButton; }
  std::string CancelName() const override { return kDialogTextCancelButton; }
  void Accepted() override;
};

// What accepting a new player's name leads to: the game's start-up installs
// an action that makes the character select the destination (returning to
// the title). The dialog then fades out towards it. Empty: no fade.
std::function<void()>& NewPlayerNamedAction();

// The name-entry dialog (not yet started): "pleaseenteryourname", at most
// 10 characters, none that a file name cannot hold.
std::shared_ptr<TDialogTextInputNew> CreateNamePrompt(int withCancel);
// 1 when no player of that name exists (message ""); -1 with the localised
// "profiletaken" when one does, when the name is not a valid player name,
// or when the profile folder cannot tell.
int CheckNameFree(const std::string& name, std::string& message);
// A started message dialog with the text in red.
std::shared_ptr<TDialogOKNew> ShowErrorDialog(const std::string& message);
// A started Yes/No question, in dark brown on the small face.
std::shared_ptr<TDialogYesNoNew> AskYesNo(const std::string& question);
