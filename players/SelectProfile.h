#pragma once
// Making a player current, and the game's hooks that act on the current
// player: the settings' PROFILE NAME checked at start-up, and the profile
// saved when the window is closed during play.
#include <string>

class TGlimmerProfile;

// Makes `name` the current player: the game's ProfileName, a new current
// profile loaded (its file is created for a new name) and the settings file
// saved. False, with nothing changed, for a name that is not a valid player
// name or whose file is refused (TGlimmerProfile::Load).
bool SelectProfile(const std::string& name);

// The game's current profile, or null.
TGlimmerProfile* CurrentGlimmerProfile();
// The current player's chosen character (0..5), 0 without a player.
int CurrentCharacter();

// Start-up, once the settings are read: an invalid PROFILE NAME is treated
// as empty (so the title opens the player manager), and closing the window
// on the play screen saves the current profile.
void SetupPlayers();
