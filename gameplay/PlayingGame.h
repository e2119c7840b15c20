#pragma once
// The play screen ("game"): a level from its start to its end. It builds the
// level, runs the actors once per logic tick while no message, menu or
// overlay is open, draws the scene in its layers with the frame border and
// the heads-up display, and runs the message machine: the tutorial hints of
// the first six levels, the caught, missed-glimmer and lost-glimmer
// messages, level complete and best score. It owns the in-game menu
// (GameMenu.h) and the hint overlay (Hint.h) and opens the minimap
// (MiniMap.h), and plays the level's solution when the player asks to be
// shown it.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/Screen.h"
#include "gameplay/SolutionShow.h"
#include "ui/GameDialogs.h"
#include "ui/MenuNew.h"

class TGameMenu;
class THint;

class TPlayingGame : public TScreen {
 public:
  TPlayingGame();
  ~TPlayingGame() override;

  TMenuNewPtr NewMenu;   // "menuplaybuttonsettings" and "hintplaybuttonsettings"
  std::shared_ptr<TDialogOKNew> msgTheyGotMe, msgMissedGlimmer, msgWellDone;
  std::shared_ptr<TDialogOKHint> msgNewbieHints;
  std::shared_ptr<TDialogOKNew> msgBestScore, msgLostAGlimmer;
  std::array<std::shared_ptr<TDialogOKHint>, 11> msgHint;   // hint 1 .. hint 11
  std::unique_ptr<TGameMenu> GameMenu;
  std::unique_ptr<THint> Hint;
  bool bInputPause = false;
  float fInputPause = 0;

  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;
  void DrawBackground() override;
  int SetEscDestination() override;

  void SetInputPause(int ms);
  // "Show me" (SolutionShow.h): whether this level's solution can be shown,
  // and the request from the hint overlay: the level starts again and
  // plays it.
  bool CanShowSolution() const { return solutionShow_.Available(); }
  void ShowSolution();
  bool ShowingSolution() const { return solutionShow_.Running(); }
  void DrawScene();
  // True while any message dialog exists.
  bool AnyDialog() const;
  // The first message dialog that exists and is active, in drawing order.
  TDialog* ShownDialog() const;

 private:
  void RunMessages(bool& skipRest);
  void ShowHint(std::shared_ptr<TDialogOKHint>& field, const std::string& picture, const std::string& textKey,
                bool black);
  void ShowMessage(std::shared_ptr<TDialogOKNew>& field, const std::string& text, bool black);
  void LevelCompleteClosed();
  void LeaveFinishedLevel();
  void FadeTo(TScreen* next);
  // Ends a shown solution and starts the level again for the player.
  void EndShownSolution();
  bool finishReported_ = false;
  TSolutionShow solutionShow_;
};

// Where the caption of a shown solution ("showmeplaying") is centred.
inline constexpr float kShowCaptionX = 400, kShowCaptionY = 12;

// The screens the play screen leads to, set by the game at start-up. Where a
// pointer is empty (a program without those screens): exiting a level leaves
// the game, and a finished level goes straight on to the next level of the
// list, the last one back to the map or out of the game.
struct PlayScreenLinks {
  TScreen* levelSelect = nullptr;
  TScreen* story = nullptr;
  TScreen* finishedGame = nullptr;
};
PlayScreenLinks& PlayLinks();

// The program's play screen and minimap.
TPlayingGame& PlayScreen();
class TMiniMap;
TMiniMap& MiniMapScreen();

// Makes level `index` (0-based, a line of the level list) the level to play:
// iLevelIndex, txtMapFile, txtSeasonCode and txtLevelName. False (nothing
// changed) when the list has no such line or its map name is not usable.
bool SelectLevel(int index);

// What finishing a level records. The profile and the best-score table
// install these; without them nothing is recorded and no best score is
// reported.
struct LevelRecordHooks {
  std::function<void(int levelIndex)> unlockLevel;
  // Returns true when the moves made a new best score for that level
  // (numbered from 1, as the table keeps them).
  std::function<bool(const std::string& player, int moves, int levelNumber)> insertBestScore;
  std::function<std::string()> playerName;
  std::function<int()> chosenCharacter;   // 0..5, the character to walk with
};
LevelRecordHooks& LevelRecords();
