#pragma once
// The player manager: a dialog listing the players (one per profile file)
// with Cancel, Create, Delete and OK. It creates a player through a name
// entry, deletes one after a question (never the last one), and makes the
// chosen player current. The owner calls Manage every logic tick while it
// is open: 0 while open, 1 after OK (or after creating a player, with
// AutoAcceptAfterCreate), -1 after Cancel or Escape; then it kills it.
//
// The framework class leaves the buttons to its subclass (MenuCreate,
// ButtonMenu, ButtonName); the texts of its messages are its Message fields.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/GameImage.h"
#include "ui/Dialog.h"
#include "ui/ListBox.h"

class TPlayerManager : public TDialog {
 public:
  enum class Button { Cancel, Create, Delete, OK };

  int Limit = 10;                  // most players; 0 or less: no limit
  int ButtonGap = 10;
  int BoxBorderH = 20, BoxBorderV = 20;
  int BoxY = 0;                    // y of the list box; 0: below the caption
  int DimWhenActive = 0;           // darken the screen behind the manager
  int DimWhenShowingDialogs = 0;   // darken the manager behind a sub-dialog
  int UpperFirstChar = 1;          // capitalise a new name's first letter
  TGameImagePtr FrontFrame;        // drawn over the list
  int FrontFrameX = 0, FrontFrameY = 0;
  // The manager's own header picture (the dialog's header sprite is unused).
  TGameImagePtr Header;
  int HeaderX = 0, HeaderY = 0;
  TListBoxPtr ListBox;
  // Builders of the sub-dialogs (started ones for the message and the
  // question, a fresh one for the name entry) and the one that is open.
  std::function<TDialogPtr(const std::string& message)> ErrorDialogFunc;
  TDialogPtr DialogOK;
  std::function<TDialogPtr(const std::string& question)> DialogYesNoFunc;
  TDialogPtr DialogYesNo;
  std::function<TDialogTextInputPtr(int withCancel)> EnterNamePromptFunc;
  TDialogTextInputPtr EnterName;
  // Creates the named player and makes it current (the game's SelectProfile).
  std::function<int(const std::string& name)> CreateProfileFunc;
  // Runs after a player was created (the title screen stops its prompt).
  std::function<void()> PlayerCreatedFunc;
  int DrawDisabled = 0;
  int AutoAcceptAfterCreate = 1;
  std::string MessageCannotCreate = "You cannot create any more players!";
  std::string MessageCannotDelete = "The list must contain at least one player!";
  std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

  // Places the list box below the caption, inside the borders.
  virtual void BoxSize();
  virtual void MenuCreate(int gap) = 0;
  // Lists the profile folder: every regular file "<name>.dat" whose name is
  // a valid player name, sorted without regard to letter case; then
  // HighlightCurrentPlayer.
  virtual void FillList();
  // Selects the current player's name, or nothing when it is not listed.
  virtual void HighlightCurrentPlayer();
  virtual void DeleteProfileCheck();
  // Makes the selected player current and closes (1); 0 without a selection.
  virtual int OKClick();
  // Closes; when the current player was deleted, the first listed player
  // becomes current (none when the list is empty). Returns 0.
  virtual int CancelClick();
  virtual void ClickSound();
  void Start() override;
  void MenuPosition() override;
  int Manage() override;
  int Draw() override;
  void Kill() override;

  // The listed names, in list order.
  const std::vector<std::string>& Names() const;
  // The selected name, "" when none.
  std::string SelectedName() const;
  bool SubDialogOpen() const { return DialogOK || DialogYesNo || EnterName; }

 protected:
  virtual TMenu* ButtonMenu() = 0;
  virtual std::string ButtonName(Button b) const = 0;
  virtual std::string CannotCreateText() const { return MessageCannotCreate; }
  virtual std::string CannotDeleteText() const { return MessageCannotDelete; }
  virtual std::string ConfirmDeleteText() const { return MessageConfirmDelete; }
  // Opens the sub-dialogs; the subclass styles them.
  virtual void OpenError(const std::string& message);
  virtual void OpenDeleteQuestion(const std::string& question);
  virtual void OpenNameEntry();
  // The folder the profiles are listed from.
  virtual std::string ProfileFolder() const;

 private:
  // A sub-dialog's tick: true while it stays open; on closing it is killed
  // and dropped, and `closed` holds its answer.
  bool RunSubDialog(TDialogPtr& dialog, int& closed);
  void AfterSubDialog();
  void DeleteSelected();
  int NameEntered(const std::string& name);
};
