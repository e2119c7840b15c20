/*
 * Holds the title-screen state shared with nearby screens and clamps character indices.
 */
#include "screens/TitleState.h"

int iChosenCharacter = 0;
int bShowingNamePrompt = 0;

int ClampCharacter(int character) { return character >= 0 && character <= 5 ? character : 0; }
