#pragma once
// The map of levels: one button per line of the level list on the seasonal
// map, pink for a finished level, green for the first unfinished one, blue
// for those after it. Pointing at a button shows the level's name; a click
// on an open level starts it on the play screen. OK goes back to the title.
// Without a mouse: the arrow keys (the d-pad) move a focus over the open
// levels in the map's path order (the level list's), Enter (A) plays the
// focused level, Tab moves the focus to OK.
// The first visit of a program run shows a hint that explains the map.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Screen.h"
#include "platform/Draw.h"
#include "screens/PageText.h"
#include "ui/Button.h"
#include "ui/GameDialogs.h"
#include "ui/MenuNew.h"

// Set at program start; cleared once the map's hint has been shown.
extern bool bLevelSelectHintPending;

inline constexpr const char* kLevelSelectOK = "levelselect_ok_button";
// The opacity from which a level button's picture counts as its face.
inline constexpr uint32_t kFaceAlpha = 128;

class TLevelSelect : public TScreen {
 public:
  platform::TexturePtr imgTitle;
  std::vector<TButtonPtr> lvlButtonList;   // level-list order
  TMenuNewPtr NewMenu;
  std::shared_ptr<TDialogOKHint> msgSelectLevelMessage;

  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;
  int SetEscDestination() override;

  // One button per level of the level list, coloured by the level states.
  // An empty LevelStatus of the current player is rebuilt first.
  void BuildLevelButtons();

  // The level the keyboard focus is on (its index), or -1.
  int FocusedLevel() const { return focusLevel_; }
  // Whether level `index` can be played: the first one, and every level
  // after a finished one.
  static bool LevelOpen(int index);

 private:
  // Reads the arrow keys and Enter for the level focus; true when Enter
  // chose the focused level.
  bool ManageLevelFocus();
  int focusLevel_ = -1;
  int focusPointerX_ = 0, focusPointerY_ = 0;   // where the pointer was when the focus moved

  void ShowHint();
  void ChooseLevel(const TButton& button, int k);
};

// How the pointed level's name is drawn: grey, size 30, centred on x 100 at
// y 20, but never closer than 8 pixels to the screen's left edge (a long name
// starts there instead).
PageText LevelNameStyle(const std::string& levelName);

// The picture of a level's button by the level states: pink finished, green
// for the first level not finished, blue for later ones; "" for any other
// state. `firstOpen` is the index of the first level not finished.
std::string LevelButtonImage(int state, int index, int firstOpen);
