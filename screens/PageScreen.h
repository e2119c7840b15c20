#pragma once
// What the story, help and credits pages share: a full-screen picture, a
// menu of one to three buttons, texts drawn over the picture, and screen
// changes that fade out in the default time while the page keeps animating.
// Escape leads back to where the page was opened from.
#include <string>
#include <vector>

#include "core/Screen.h"
#include "screens/PageText.h"
#include "ui/MenuNew.h"

class TPageScreen : public TScreen {
 public:
  TMenuNewPtr NewMenu;

  // The base start, then the page fades in.
  void Start() override;
  void Kill() override;
  // The base logic, the menu, then the page's button actions.
  void Logic() override;
  int SetEscDestination() override;

  // The texts the page draws over its picture, in the current language.
  virtual std::vector<PlacedText> Texts() const { return {}; }

 protected:
  // The page's background (flags 2) and a new menu with the game's button sounds.
  void LoadPage(const std::string& screenName, const std::string& background);
  // A plain button from the manifest entry `key`; a localised one in the size-40 font.
  void AddPlainButton(const std::string& key);
  void AddLocalizedButton(const std::string& key);
  // Ends the page's Load: the music is not faded with the screen.
  void EndLoad();
  virtual void ButtonActions() {}
  bool ClickedButton(const std::string& name) const;
  // Fades out towards `next`.
  static void FadeTo(TScreen* next);
  void DrawTexts() const;
};
