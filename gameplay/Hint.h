#pragma once
// The hint overlay: the level's hint text ("hint" + level number) on a
// panel over the dimmed scene, with a button back to the game and, where the
// level's solution ships with the game, "Show me", which restarts the level
// and plays the solution (SolutionShow.h). A lighter sibling of the in-game
// menu with the same fades and Escape handling.
#include <string>

#include "gameplay/PopupScreen.h"

class TPlayingGame;

// The manifest value and button name of "Show me".
inline constexpr const char* kShowSolutionButton = "showsolution";

class THint : public TPopupScreen {
 public:
  explicit THint(TPlayingGame* owner = nullptr) : TPopupScreen(owner) {}
  platform::TexturePtr imgSmallHint;

  void Load() override;
  void SetDefaultBehavior() override;
  void Logic() override;
  void Draw() override { DrawHint(); }
  int DrawHint();
  void Kill() override;
};

// The hint text of a level (0-based index): the localised "hint" + (index + 1).
std::string HintText(int levelIndex);
