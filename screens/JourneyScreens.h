#pragma once
// The screens of a player's journey through the game: the level select map,
// the two intro pages, the story journal, the ending, the two help pages and
// the credits. Each is made once and kept for the whole run.
class TScreen;
class TLevelSelect;
class TIntro1;
class TIntro2;
class TJournal;
class TFinishedGame;
class THelp;
class THelp2;
class TCredits;

TLevelSelect& LevelSelectScreen();
TIntro1& Intro1Screen();
TIntro2& Intro2Screen();
TJournal& JournalScreen();
TFinishedGame& FinishedGameScreen();
THelp& HelpScreen();
THelp2& Help2Screen();
TCredits& CreditsScreen();

// The title screen (the game object's TitleTScreen); the exit screen while
// the game has none.
TScreen* TitleOrExit();
// The options screen; the title screen (or the exit) while there is none.
TScreen* OptionsOrTitle();

// Records the journey's screens in the game object (level select, journal,
// first intro page, help, credits), so that the title and the options lead
// to them, and hands the play screen its way on: a finished level to the
// journal (the ending after the last level), leaving a level to the map.
void LinkJourneyScreens();

// The map's tune: "Happy Reflections.ogg", started unless music is switched
// off or that tune already plays.
inline constexpr const char* kMapMusic = "Happy Reflections.ogg";
void StartMapMusic();
