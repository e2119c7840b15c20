#pragma once
// The game's screen objects: made once at start-up, in the game's order,
// and kept for the whole run. Each is entered many times (Load and Start on
// every visit, Kill on every exit).
#include <string>

class TScreen;
class TTitleScreen;
class TOptions;
class TCharacterSelect;

TTitleScreen& TitleScreen();
TOptions& OptionsScreen();
TCharacterSelect& CharacterSelectScreen();

// Makes the screen objects, records them in the game object (whose other
// screen links stay empty until those screens exist, which sends their
// buttons to the title) and sends a newly named player on to the character
// select, which then returns to the title.
void CreateGameScreens();

// The screen a run may start on for a look at it (`--screen NAME`):
// "highscores", "levelselect", "intro", "journal", "ending", "help",
// "credits"; null for any other name. Its buttons lead on as usual.
TScreen* ScreenNamed(const std::string& name);
inline constexpr const char* kScreenNames = "highscores, levelselect, intro, journal, ending, help, credits";
