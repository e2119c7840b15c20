#pragma once
// The game's player manager: the framework's manager with the game's
// localised three-piece buttons where the resource manifest places them,
// localised messages, and the game's message, question and name-entry
// dialogs.
#include <memory>
#include <string>

#include "players/PlayerManager.h"
#include "ui/MenuNew.h"

// Manifest keys of the buttons, in the order they are added.
inline constexpr const char* kPlayerCancelButton = "player_cancel_button";
inline constexpr const char* kPlayerCreateButton = "player_create_button";
inline constexpr const char* kPlayerDeleteButton = "player_delete_button";
inline constexpr const char* kPlayerOKButton = "player_ok_button";
// Players the game allows.
inline constexpr int kGamePlayerLimit = 6;

class TPlayerManagerNew : public TPlayerManager {
 public:
  TMenuNewPtr NewMenu;

  // Not started: the owner styles it, then calls Start.
  static std::shared_ptr<TPlayerManagerNew> Create(const std::string& caption, const platform::TexturePtr& face,
                                                   int width, int px, int py, int limit);
  void BoxSize() override;
  void MenuCreate(int gap) override;
  int MenuGetCentredX() override;
  void Kill() override;

 protected:
  TMenu* ButtonMenu() override { return NewMenu.get(); }
  std::string ButtonName(Button b) const override;
  std::string CannotCreateText() const override;
  std::string CannotDeleteText() const override;
  std::string ConfirmDeleteText() const override;
  void OpenError(const std::string& message) override;
  void OpenDeleteQuestion(const std::string& question) override;
  void OpenNameEntry() override;
};
using TPlayerManagerNewPtr = std::shared_ptr<TPlayerManagerNew>;

// The manager as the title screen opens it: the large dialog face, the
// localised "chooseplayer" caption, six players at most, the game's fonts
// and colours, the game's dialogs and SelectProfile for new players.
// Started.
TPlayerManagerNewPtr OpenPlayerManager();
