#pragma once
// What the title screen and the screens around it share.

// The current player's character (0..5): copied from the profile when a
// player becomes current, changed by the character select screen.
extern int iChosenCharacter;
// Set while the first player's name prompt is on the title screen; the
// welcome name and the waving character stay hidden meanwhile.
extern int bShowingNamePrompt;

// A character index read from a file or a setting, kept to 0..5 (else 0).
int ClampCharacter(int character);
