#pragma once
// The title screen, the hub of the game: the main menu (play, options, best
// scores, help, quit, change player), the current player's name beside the
// player's waving character, the first player's name prompt and the player
// manager. Every other menu screen comes back here.
#include <memory>
#include <string>

#include "core/Screen.h"
#include "gfx/Sprite.h"
#include "platform/Draw.h"
#include "ui/MenuNew.h"

class TDialogTextInputNew;
class TPlayerManagerNew;

// The main menu: manifest keys of the six buttons, in the order they are added.
inline constexpr const char* kTitleButtonKeys[6] = {
    "main_start_button_nobuy", "main_options_button_nobuy", "main_highscore_button_nobuy",
    "main_help_button_nobuy",  "main_quit_button_nobuy",    "main_changeplayer_button"};
inline constexpr const char* kStartButton = "main_start_button";
inline constexpr const char* kOptionsButton = "main_options_button";
inline constexpr const char* kHighScoreButton = "main_highscore_button";
inline constexpr const char* kHelpButton = "main_help_button";
inline constexpr const char* kQuitButton = "main_quit_button";
inline constexpr const char* kChangePlayerButton = "main_changeplayer_button";
// The heading "mainmenu": its place and shadow.
inline constexpr float kHeadingX = 250, kHeadingY = 80;

class TTitleScreen : public TScreen {
 public:
  std::shared_ptr<TDialogTextInputNew> EnterName;    // the first player's name prompt
  std::string sWelcome;                              // the current player's name, "" for none
  std::shared_ptr<TPlayerManagerNew> PlayerManager;  // while it is open
  platform::TexturePtr imageScreenTitle;             // the localised title artwork
  TMenuNewPtr NewMenu;
  TSpritePtr CharacterSprite;                        // the current player's character, waving

  // The first start: no player yet (the name prompt), or no last player
  // (the player manager), or the last player loaded.
  virtual void PromptForName();
  virtual void SetupPrompt();
  // The current player's name and waving character; 0 without a player.
  virtual int SetupWelcome();
  virtual void ShowPlayerManager();

  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;

  // The waving sprite of character `character` (0..5, others give 0).
  static TSpritePtr MakeCharacterSprite(int character);
};

// The number of characters (not bytes) of a UTF-8 text.
int CharacterCount(const std::string& text);
// Font sizes that keep a label inside its space: the change-player button
// (40, 30 over 10 characters, 22 over 18) and the heading (70, 42, 30).
int ChangePlayerFontSize(const std::string& label);
int HeadingFontSize(const std::string& heading);
