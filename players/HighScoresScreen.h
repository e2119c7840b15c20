#pragma once
// The best-scores screen ("highscores"): the game's table as rows of level,
// name and moves that slide in one after another, from the left and the
// right in turn, in three columns, each flashing from white to green as it
// settles. OK or Escape leads to the screen's Destination (the title
// screen), or out of the program when it has none.
#include <memory>

#include "core/Screen.h"
#include "gfx/SlideLine.h"
#include "ui/Dialog.h"
#include "ui/MenuNew.h"

inline constexpr const char* kHighScoreOKButton = "highscore_ok_button";

class THighScoresScreen : public TScreen {
 public:
  std::unique_ptr<TSlideLineList> SlideLines;
  TMenuNewPtr NewMenu;
  int StartY = 120;
  int col1 = 93, col2 = 165, col3 = 245;
  int w = 0;
  int height = 0;
  TDialogPtr Question;   // never opened

  void Load() override;
  void Start() override;
  void Logic() override;
  void Draw() override;
  int SetEscDestination() override;
  void Kill() override;
  void SetSlideLines();

 private:
  TScreen* Next() const;
};

// The program's best-scores screen.
THighScoresScreen& HighScoresScreen();
