/*
 * Keeps each journey screen as a function-local static that is reused for the whole run, and
 * records these screens in the game object and in the play screen's links. TitleOrExit and
 * OptionsOrTitle give fallback destinations while the title or options screen does not exist yet.
 * StartMapMusic switches the music to the map's tune when needed.
 */
#include "screens/JourneyScreens.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "gameplay/PlayingGame.h"
#include "readers/Glimmer.h"
#include "screens/Credits.h"
#include "screens/FinishedGame.h"
#include "screens/Help.h"
#include "screens/Help2.h"
#include "screens/Intro1.h"
#include "screens/Intro2.h"
#include "screens/Journal.h"
#include "screens/LevelSelect.h"

TLevelSelect& LevelSelectScreen() {
  static TLevelSelect screen;
  return screen;
}

TIntro1& Intro1Screen() {
  static TIntro1 screen;
  return screen;
}

TIntro2& Intro2Screen() {
  static TIntro2 screen;
  return screen;
}

TJournal& JournalScreen() {
  static TJournal screen;
  return screen;
}

TFinishedGame& FinishedGameScreen() {
  static TFinishedGame screen;
  return screen;
}

THelp& HelpScreen() {
  static THelp screen;
  return screen;
}

THelp2& Help2Screen() {
  static THelp2 screen;
  return screen;
}

TCredits& CreditsScreen() {
  static TCredits screen;
  return screen;
}

TScreen* TitleOrExit() {
  // This needs both the game object and its title screen; if either is missing, the exit screen
  // held by Game is used.
  if (TGlimmer* game = Glimmer(); game && game->TitleTScreen) return game->TitleTScreen;
  return Game->ExitScreen.get();
}

TScreen* OptionsOrTitle() {
  if (TGlimmer* game = Glimmer(); game && game->OptionsTScreen) return game->OptionsTScreen;
  // Falls through to TitleOrExit, so with neither options nor title the result is the exit screen.
  return TitleOrExit();
}

void LinkJourneyScreens() {
  TGlimmer& game = *Glimmer();
  game.LevelSelectTScreen = &LevelSelectScreen();
  game.JournalTScreen = &JournalScreen();
  game.IntroTScreen = &Intro1Screen();
  game.HelpTScreen = &HelpScreen();
  game.CreditsTScreen = &CreditsScreen();
  PlayScreenLinks& links = PlayLinks();
  links.levelSelect = &LevelSelectScreen();
  links.story = &JournalScreen();
  links.finishedGame = &FinishedGameScreen();
}

void StartMapMusic() {
  // A music name of "none" leaves the music off. Because the map tune is only stopped, loaded and
  // played when another tune is set, moving between map screens does not restart it.
  if (Game->MusicName == "none" || Game->MusicName == kMapMusic) return;
  Game->MusicStop();
  Game->MusicLoad(kMapMusic, 1);
  Game->MusicPlay(1);
}
