/*
 * Keeps the title, options and character select screens as function-local statics that are reused
 * for the whole run, and records them in the game object at start-up. CreateGameScreens also calls
 * the play, mini map and high score accessors, has the journey screens link themselves, and sets
 * the action taken after a new player is named. ScreenNamed maps a name typed on the command line
 * to one of the journey screens or the high scores screen.
 */
#include "screens/GameScreens.h"

#include "core/Globals.h"
#include "gameplay/MiniMap.h"
#include "gameplay/PlayingGame.h"
#include "players/HighScoresScreen.h"
#include "screens/CharacterSelect.h"
#include "screens/Credits.h"
#include "screens/FinishedGame.h"
#include "screens/Help.h"
#include "screens/Intro1.h"
#include "screens/Journal.h"
#include "screens/JourneyScreens.h"
#include "screens/LevelSelect.h"
#include "readers/Glimmer.h"
#include "screens/Options.h"
#include "screens/TitleScreen.h"
#include "ui/GameDialogs.h"

TTitleScreen& TitleScreen() {
  static TTitleScreen screen;
  return screen;
}

TOptions& OptionsScreen() {
  static TOptions screen;
  return screen;
}

TCharacterSelect& CharacterSelectScreen() {
  static TCharacterSelect screen;
  return screen;
}

void CreateGameScreens() {
  TGlimmer& game = *Glimmer();
  game.TitleTScreen = &TitleScreen();
  game.OptionsTScreen = &OptionsScreen();
  game.CharacterSelectTScreen = &CharacterSelectScreen();
  // These two calls are made for their effect only; their results are not stored.
  PlayScreen();
  MiniMapScreen();
  game.HighScoresTScreen = &HighScoresScreen();
  LinkJourneyScreens();
  // The action looks the game object up again when it runs, instead of holding the reference taken
  // above.
  NewPlayerNamedAction() = [] {
    TGlimmer& g = *Glimmer();
    g.DestinationTScreen = g.CharacterSelectTScreen;
    g.CharacterSelectTScreen->Destination = g.TitleTScreen;
  };
}

// The match is exact and case-sensitive, so "Help" or "help " gives null.
TScreen* ScreenNamed(const std::string& name) {
  if (name == "highscores") return &HighScoresScreen();
  if (name == "levelselect") return &LevelSelectScreen();
  if (name == "intro") return &Intro1Screen();
  if (name == "journal") return &JournalScreen();
  if (name == "ending") return &FinishedGameScreen();
  if (name == "help") return &HelpScreen();
  if (name == "credits") return &CreditsScreen();
  return nullptr;
}
